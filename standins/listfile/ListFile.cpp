/*
 * Finds the module this code is linked into and reads a filtered list of lines from its folder.
 */
#include "ListFile.h"
#include <fstream>

HMODULE ThisModule()
{
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&ThisModule), &module);
    return module;
}

bool ReadListBeside(const char* fileName, std::vector<std::string>& lines)
{
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(ThisModule(), path, MAX_PATH);
    // A length equal to the buffer size means that the path was cut off.
    if (length == 0 || length >= MAX_PATH)
        return false;
    std::string file(path, length);
    file = file.substr(0, file.find_last_of("\\/") + 1) + fileName;

    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    lines.clear();
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The blank test comes first, so line[0] exists; an indented '#' does not start a comment.
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#')
            continue;
        lines.push_back(line);
    }
    return true;
}
