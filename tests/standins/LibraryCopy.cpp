/*
 * Gives a test a private copy of a library, loaded on first demand and removed at the end. The
 * constructor only copies, so files can be written before Load or the first Export maps the
 * library. The handle stays in m_hModule until Unload clears it, after which the next Load loads
 * the copy anew.
 */
#include "LibraryCopy.h"
#include "TestPaths.h"
#include <gtest/gtest.h>
#include <fstream>

LibraryCopy::LibraryCopy(const char* fileName) : m_fileName(fileName)
{
    char temp[MAX_PATH];
    char unique[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    // With 0 as its number this call also creates an empty file of that name, which has to go
    // before a folder can take the name.
    GetTempFileNameA(temp, "sti", 0, unique);
    DeleteFileA(unique);
    CreateDirectoryA(unique, nullptr);
    m_folder = unique;
    EXPECT_TRUE(CopyFileA(BinPath(fileName).c_str(), (m_folder + "\\" + fileName).c_str(), FALSE))
        << "copy of " << fileName;
}

LibraryCopy::~LibraryCopy()
{
    // Windows refuses to delete the file of a loaded library, so freeing comes first.
    Unload();
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((m_folder + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            // The entries "." and ".." are directories too and are skipped here.
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                DeleteFileA((m_folder + "\\" + found.cFileName).c_str());
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(m_folder.c_str());
}

void LibraryCopy::WriteFile(const char* fileName, const std::string& bytes)
{
    std::ofstream out(m_folder + "\\" + fileName, std::ios::binary);
    out << bytes;
    EXPECT_TRUE(out.good()) << "writing " << fileName;
}

HMODULE LibraryCopy::Load()
{
    if (!m_hModule)
        m_hModule = LoadLibraryA((m_folder + "\\" + m_fileName).c_str());
    return m_hModule;
}

void LibraryCopy::Unload()
{
    if (m_hModule)
        FreeLibrary(m_hModule);
    m_hModule = nullptr;
}

FARPROC LibraryCopy::Export(LPCSTR name)
{
    HMODULE module = Load();
    return module ? GetProcAddress(module, name) : nullptr;
}
