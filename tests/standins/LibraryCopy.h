// A stand-in library copied into a fresh folder of its own, so that a test
// puts the text file it reads beside it without touching the build's
// folder. The folder goes with everything in it at the end.
#pragma once
#include <windows.h>
#include <string>

class LibraryCopy {
public:
    explicit LibraryCopy(const char* fileName);
    ~LibraryCopy();
    LibraryCopy(const LibraryCopy&) = delete;
    LibraryCopy& operator=(const LibraryCopy&) = delete;

    // Writes a file of these bytes beside the library.
    void WriteFile(const char* fileName, const std::string& bytes);
    // Loads the copy by its full path; null when it cannot be loaded.
    HMODULE Load();
    // An export by name or by MAKEINTRESOURCEA(ordinal) of the loaded copy,
    // as a function of type T; null when missing.
    template <typename T> T Proc(LPCSTR name)
    {
        return reinterpret_cast<T>(reinterpret_cast<void*>(Export(name)));
    }
    // Frees the loaded copy.
    void Unload();

private:
    FARPROC Export(LPCSTR name);

    std::string m_folder;
    std::string m_fileName;
    HMODULE m_hModule = nullptr;
};
