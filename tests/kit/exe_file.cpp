/*
 * Reads the start of a file and follows its DOS header to the PE file header, returning 0 at the
 * first check that fails.
 */
#include "kit/exe_file.h"

#include <cstring>

#include "demo/remote/tensilo_remote.h"

WORD ExeMachine(const std::string& path)
{
    HANDLE hFile = ::CreateFileA(tensilo_remote::WindowsPath(path).c_str(), GENERIC_READ,
                                 FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (hFile == INVALID_HANDLE_VALUE)
        return 0;
    BYTE header[4096];
    DWORD nRead = 0;
    const BOOL bRead = ::ReadFile(hFile, header, sizeof header, &nRead, NULL);
    ::CloseHandle(hFile);
    IMAGE_DOS_HEADER dos;
    if (!bRead || nRead < sizeof dos)
        return 0;
    std::memcpy(&dos, header, sizeof dos);
    if (dos.e_magic != IMAGE_DOS_SIGNATURE || dos.e_lfanew < 0)
        return 0;
    // The file header follows the four-byte signature "PE\0\0".
    const size_t signature = static_cast<size_t>(dos.e_lfanew);
    IMAGE_FILE_HEADER file;
    // Everything used must lie within the bytes read: with e_lfanew 128 and a 20-byte file header,
    // at least 128 + 4 + 20 = 152.
    if (signature + 4 + sizeof file > nRead ||
        std::memcmp(header + signature, "PE\0\0", 4) != 0)
        return 0;
    std::memcpy(&file, header + signature + 4, sizeof file);
    return file.Machine;
}
