/*
 * Turns resource records into a loadable module: copies a host file, writes the records into the
 * copy, and loads that as data only, so none of its code runs. The object owns the module handle
 * and frees it on destruction.
 */
#include "preview/resource_module.h"

namespace {

// MAKEINTRESOURCE for a number; the string itself (kept alive in storage)
// for a name.
LPCWSTR IdPointer(const ResourceId& id, std::wstring& storage)
{
    if (id.bNumeric)
        return MAKEINTRESOURCEW(id.nId);
    storage.assign(id.name.begin(), id.name.end());
    return storage.c_str();
}

}  // namespace

ResourceModule::ResourceModule() : m_hModule(NULL)
{
}

ResourceModule::~ResourceModule()
{
    if (m_hModule)
        FreeLibrary(m_hModule);
}

bool ResourceModule::Load(const std::string& hostPath, const std::string& workPath,
                          const std::vector<uint8_t>& resFile,
                          const std::vector<ResourceRecord>& records)
{
    if (!CopyFileA(hostPath.c_str(), workPath.c_str(), FALSE))
        return false;
    HANDLE hUpdate = BeginUpdateResourceA(workPath.c_str(), FALSE);
    if (!hUpdate)
        return false;
    bool bWritten = true;
    for (const ResourceRecord& record : records) {
        std::wstring type, name;
        void* pData = const_cast<uint8_t*>(resFile.data() + record.nDataOffset);
        // The call stands left of &&, so later records are still tried after a failure, while one
        // failure keeps bWritten false.
        bWritten = UpdateResourceW(hUpdate, IdPointer(record.type, type),
                                   IdPointer(record.name, name), record.nLanguage, pData,
                                   static_cast<DWORD>(record.nDataSize)) && bWritten;
    }
    // Called even after a failure, since it also closes the update handle; the second argument
    // then discards the changes.
    if (!EndUpdateResourceA(hUpdate, !bWritten) || !bWritten)
        return false;
    m_hModule = LoadLibraryExA(workPath.c_str(), NULL, LOAD_LIBRARY_AS_DATAFILE);
    return m_hModule != NULL;
}
