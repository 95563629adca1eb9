/*
 * Walks a compiled resource file record by record and looks records up by type and name.
 * ReadResourceRecords checks each size against the bytes left before using it. It stores offsets
 * into the caller's buffer, not copies, so that buffer must be kept for as long as a record's data
 * is needed.
 */
#include "preview/res_file.h"

namespace {

uint32_t ReadDword(const uint8_t* p)
{
    // The top byte is widened first: shifted as an int, 0x80 or more would reach the sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

uint16_t ReadWord(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

size_t PadTo4(size_t n)
{
    return (n + 3) & ~static_cast<size_t>(3);
}

// A TYPE or NAME field at pos inside [0, end); pos moves past it.
bool ReadId(const uint8_t* pData, size_t end, size_t& pos, ResourceId& id)
{
    // The unsigned subtraction cannot wrap, because pos never passes end: each advance follows a
    // check of the bytes left.
    if (end - pos < 2)
        return false;
    if (ReadWord(pData + pos) == 0xFFFF) {
        if (end - pos < 4)
            return false;
        id = ResourceId::Number(ReadWord(pData + pos + 2));
        pos += 4;
        return true;
    }
    id.bNumeric = false;
    id.nId = 0;
    id.name.clear();
    for (;;) {
        if (end - pos < 2)
            return false;
        const uint16_t c = ReadWord(pData + pos);
        pos += 2;
        if (c == 0)
            return true;
        id.name += static_cast<char16_t>(c);
    }
}

}  // namespace

ResourceId ResourceId::Number(uint16_t nId)
{
    ResourceId id;
    id.bNumeric = true;
    id.nId = nId;
    return id;
}

ResourceId ResourceId::Name(const std::string& name)
{
    ResourceId id;
    id.bNumeric = false;
    id.nId = 0;
    for (char c : name)
        id.name += static_cast<char16_t>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return id;
}

bool ResourceId::operator==(const ResourceId& other) const
{
    // A number and a string never match, not even 5 and "5".
    return bNumeric == other.bNumeric && (bNumeric ? nId == other.nId : name == other.name);
}

bool ReadResourceRecords(const uint8_t* pData, size_t nSize, std::vector<ResourceRecord>& records)
{
    records.clear();
    size_t pos = 0;
    while (pos < nSize) {
        if (nSize - pos < 8)
            return false;
        const uint32_t nDataSize = ReadDword(pData + pos);
        const uint32_t nHeaderSize = ReadDword(pData + pos + 4);
        // The fixed fields alone take 24 bytes after the two sizes' 8.
        // The data is DWORD-aligned: the header's size is a multiple of four.
        if (nHeaderSize < 32 || nHeaderSize > nSize - pos || nHeaderSize % 4 != 0)
            return false;
        const size_t headerEnd = pos + nHeaderSize;
        if (nDataSize > nSize - headerEnd)
            return false;
        ResourceRecord record;
        size_t field = pos + 8;
        if (!ReadId(pData, headerEnd, field, record.type)
            || !ReadId(pData, headerEnd, field, record.name))
            return false;
        // Padding counts from the record's start: two numeric ids end at 16, while a number and
        // the name AB end at 18 and pad to 20. This can step past headerEnd, so the next test
        // compares before it subtracts.
        field = pos + PadTo4(field - pos);
        if (headerEnd < field || headerEnd - field < 16)
            return false;
        // The language follows DataVersion (4 bytes) and MemoryFlags (2 bytes).
        record.nLanguage = ReadWord(pData + field + 6);
        record.nDataOffset = headerEnd;
        record.nDataSize = nDataSize;
        if (nDataSize > 0)
            records.push_back(record);
        const size_t next = headerEnd + nDataSize;
        // The last record may lack its padding; pos then lands beyond nSize and the loop ends.
        pos = next + (PadTo4(next) - next);
    }
    return true;
}

const ResourceRecord* FindResourceRecord(const std::vector<ResourceRecord>& records,
                                   const ResourceId& type, const ResourceId& name)
{
    for (const ResourceRecord& record : records)
        if (record.type == type && record.name == name)
            return &record;
    return NULL;
}
