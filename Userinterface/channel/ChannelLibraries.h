// The outside libraries of the channel pages: "NetIdentCfg.dll", the search
// for NetLink adapters on the network, and "AGLink40.dll", the access points
// of the PC/CP interface. Each is loaded from the program's own folder, never
// through the search path, for one call and freed after it. A test puts
// entries of its own in place of the libraries' (SetChannelLibraryHook).
#pragma once
#include <windows.h>
#include <functional>
#include "AGLink40.h"
#include "NetIdentCfg.h"

// Runs the adapter search of "NetIdentCfg.dll" on the block (its entry
// "Start"); FALSE, and nothing called, when the library or its entry cannot
// be loaded.
BOOL NetIdentStart(HWND hwndOwner, NETIDENT_BLOCK* pBlock);

// Has "AGLink40.dll" fill the buffer with its access points and answers the
// bytes it says it used; 0 when the library or its entry cannot be loaded.
int AGLinkAccessPoints(char* buffer, int nSize);

// The entry of a library beside the program, by name or by ordinal
// (MAKEINTRESOURCEA); null stands for a missing library or entry.
typedef std::function<FARPROC(LPCSTR lpszLibrary, LPCSTR lpszEntry)> ChannelLibraryHook;
// The test's entries in place of the libraries; an empty hook puts the
// libraries back.
void SetChannelLibraryHook(ChannelLibraryHook hook);
