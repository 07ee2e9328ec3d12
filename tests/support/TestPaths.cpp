/*
 * Derives the folder from the running program's own path, so the current directory of the test
 * doesn't matter.
 */
#include "TestPaths.h"
#include <windows.h>

std::string BinDir()
{
    char path[MAX_PATH] = {};
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string dir(path, n);
    size_t slash = dir.find_last_of("\\/");
    return slash == std::string::npos ? std::string(".") : dir.substr(0, slash);
}

std::string BinPath(const char* fileName)
{
    return BinDir() + "\\" + fileName;
}
