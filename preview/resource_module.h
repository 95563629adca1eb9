// A module that holds a compiled resource file's resources, so that a dialog
// made from one of its templates finds the icons and bitmaps it names, as it
// would in the program that links the script.
#ifndef TENSILO_PREVIEW_RESOURCE_MODULE_H
#define TENSILO_PREVIEW_RESOURCE_MODULE_H

#include <windows.h>

#include <stdint.h>

#include <string>
#include <vector>

#include "preview/res_file.h"

class ResourceModule {
public:
    ResourceModule();
    ~ResourceModule();
    ResourceModule(const ResourceModule&) = delete;
    ResourceModule& operator=(const ResourceModule&) = delete;

    // Copies hostPath (a PE file) to workPath, writes every record into the
    // copy and loads it as a data file.
    bool Load(const std::string& hostPath, const std::string& workPath,
              const std::vector<uint8_t>& resFile, const std::vector<ResourceRecord>& records);
    HINSTANCE Handle() const { return m_hModule; }

private:
    HMODULE m_hModule;
};

#endif
