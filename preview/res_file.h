// Resources in a compiled resource file (.res, as windres -O res and rc.exe
// write it): a run of records, each a header then its data, both padded to
// four bytes.
//
//   DWORD DataSize, HeaderSize
//   TYPE, NAME       each 0xFFFF and a WORD id, or a NUL-ended UTF-16 string
//   (pad to 4)       DWORD DataVersion; WORD MemoryFlags, LanguageId;
//                    DWORD Version, Characteristics
//   data             DataSize bytes, then padding to 4
//
// The file opens with one empty record (type 0, name 0).
#ifndef TENSILO_PREVIEW_RES_FILE_H
#define TENSILO_PREVIEW_RES_FILE_H

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

// A resource type or name: a number, or a string (upper case, as the
// resource compiler stores a name that is not a number).
struct ResourceId {
    bool bNumeric;
    uint16_t nId;
    std::u16string name;

    static ResourceId Number(uint16_t nId);
    static ResourceId Name(const std::string& name);    // ASCII; upper-cased
    bool operator==(const ResourceId& other) const;
};

struct ResourceRecord {
    ResourceId type;
    ResourceId name;
    uint16_t nLanguage;
    size_t nDataOffset;     // from the start of the file
    size_t nDataSize;
};

// Every record with data, in file order; false when a header runs past the
// end, is not a multiple of four bytes long, or does not hold together (nothing is read outside [pData, pData + n)).
bool ReadResourceRecords(const uint8_t* pData, size_t nSize,
                         std::vector<ResourceRecord>& records);

// The first record of that type and name, whatever its language; null when
// there is none.
const ResourceRecord* FindResourceRecord(const std::vector<ResourceRecord>& records,
                                   const ResourceId& type, const ResourceId& name);

enum { RES_TYPE_DIALOG = 5 };

#endif
