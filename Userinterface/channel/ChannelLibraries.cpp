/*
 * Calls one entry of each of two DLLs. Each call builds a CLibraryEntry on the stack, casts its
 * entry to the library's signature and runs it, and the destructor frees the DLL when the function
 * returns. When s_hook is set it supplies the entry instead, and no DLL is loaded or freed.
 */
#include "channel/ChannelLibraries.h"
#include "core/ProgramFolder.h"

namespace {

ChannelLibraryHook s_hook;

// One entry of a library of the program's folder, loaded for the life of
// the object.
class CLibraryEntry {
public:
    CLibraryEntry(LPCSTR lpszLibrary, LPCSTR lpszEntry)
    {
        if (s_hook) {
            // m_hLib stays null on this path, so the destructor leaves the hook's module alone.
            m_pfn = s_hook(lpszLibrary, lpszEntry);
            return;
        }
        CString path = GetProgramFolderFile(lpszLibrary);
        // The altered search path makes the loader look for the DLL's own dependencies beside it,
        // which needs a full path.
        m_hLib = path.IsEmpty() ? nullptr : ::LoadLibraryExA(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
        m_pfn = m_hLib ? ::GetProcAddress(m_hLib, lpszEntry) : nullptr;
    }
    ~CLibraryEntry()
    {
        if (m_hLib)
            ::FreeLibrary(m_hLib);
    }
    CLibraryEntry(const CLibraryEntry&) = delete;
    CLibraryEntry& operator=(const CLibraryEntry&) = delete;

    template <class T>
    T As() const
    {
        return reinterpret_cast<T>(reinterpret_cast<void*>(m_pfn));
    }

private:
    HMODULE m_hLib = nullptr;
    FARPROC m_pfn = nullptr;
};

} // namespace

BOOL NetIdentStart(HWND hwndOwner, NETIDENT_BLOCK* pBlock)
{
    CLibraryEntry entry(NETIDENTCFG_DLL, NETIDENTCFG_START);
    PFN_NetIdentStart pfnStart = entry.As<PFN_NetIdentStart>();
    if (!pfnStart)
        return FALSE;
    pfnStart(hwndOwner, pBlock);
    return TRUE;
}

int AGLinkAccessPoints(char* buffer, int nSize)
{
    // The ordinal travels inside the pointer value, so a hook must not read this lpszEntry as a
    // string.
    CLibraryEntry entry(AGLINK40_DLL, MAKEINTRESOURCEA(AGLINK40_ORDINAL_ACCESSPOINTS));
    PFN_AGLinkAccessPoints pfnAccessPoints = entry.As<PFN_AGLinkAccessPoints>();
    return pfnAccessPoints ? pfnAccessPoints(buffer, nSize) : 0;
}

void SetChannelLibraryHook(ChannelLibraryHook hook)
{
    s_hook = std::move(hook);
}
