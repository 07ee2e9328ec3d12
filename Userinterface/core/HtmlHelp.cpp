/*
 * Forwards help calls to the HTML Help library, loaded at first use. HtmlHelpA takes the hook when
 * one is set, else the entry from LoadEntry, which keeps the outcome of its one attempt until
 * SetHtmlHelpLibrary resets it.
 */
#include "core/HtmlHelp.h"
#include <string>

namespace {

HtmlHelpProc s_pfnHook = nullptr;
HtmlHelpProc s_pfnEntry = nullptr;
bool s_bTried = false;
std::string s_libraryPath;

// Only the system folder's copy is taken, so a file of that name in the
// current folder is never loaded.
std::string SystemLibraryPath()
{
    char szPath[MAX_PATH];
    UINT nLen = GetSystemDirectoryA(szPath, MAX_PATH);
    // The suffix takes 12 bytes with its null, so a folder of up to 248 characters passes. For a
    // buffer that is too small the call returns the size needed, which fails this test too.
    if (nLen == 0 || nLen + sizeof("\\hhctrl.ocx") > MAX_PATH)
        return std::string();
    return std::string(szPath, nLen) + "\\hhctrl.ocx";
}

// The library's entry by ordinal.
HtmlHelpProc LoadEntry()
{
    if (s_bTried)
        return s_pfnEntry;
    // Set before loading, so a failure is remembered too and later calls get the null entry at
    // once.
    s_bTried = true;
    std::string path = s_libraryPath.empty() ? SystemLibraryPath() : s_libraryPath;
    if (path.empty())
        return nullptr;
    HMODULE hLib = LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!hLib)
        return nullptr;
    s_pfnEntry = reinterpret_cast<HtmlHelpProc>(
        reinterpret_cast<void*>(GetProcAddress(hLib, MAKEINTRESOURCEA(14))));
    return s_pfnEntry;
}

} // namespace

HWND HtmlHelpA(HWND hwndCaller, LPCSTR pszFile, UINT uCommand, DWORD_PTR dwData)
{
    if (s_pfnHook)
        return s_pfnHook(hwndCaller, pszFile, uCommand, dwData);
    HtmlHelpProc pfn = LoadEntry();
    return pfn ? pfn(hwndCaller, pszFile, uCommand, dwData) : nullptr;
}

void SetHtmlHelpHook(HtmlHelpProc pfnHook)
{
    s_pfnHook = pfnHook;
}

void SetHtmlHelpLibrary(LPCSTR pszPath)
{
    s_libraryPath = pszPath ? pszPath : "";
    s_pfnEntry = nullptr;
    s_bTried = false;
}
