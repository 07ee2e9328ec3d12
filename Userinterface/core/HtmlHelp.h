// HTML Help. The entry comes from the system's "hhctrl.ocx", loaded from the
// system folder at the first call; when the library or the entry can't be
// loaded, every call answers null, shows nothing and never tries again.
// A test replaces the entry with its own function (null puts the library's
// back), or names another library to load the entry from.
#pragma once
#include <windows.h>

#define HH_DISPLAY_TOPIC 0x0000
#define HH_HELP_CONTEXT  0x000F

typedef HWND (WINAPI* HtmlHelpProc)(HWND hwndCaller, LPCSTR pszFile, UINT uCommand, DWORD_PTR dwData);

HWND HtmlHelpA(HWND hwndCaller, LPCSTR pszFile, UINT uCommand, DWORD_PTR dwData);
void SetHtmlHelpHook(HtmlHelpProc pfnHook);
// The library's full path (null: the system folder's "hhctrl.ocx"); what
// was loaded before is forgotten, so the next call loads anew.
void SetHtmlHelpLibrary(LPCSTR pszPath);
