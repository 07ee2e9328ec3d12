// AGLink40.dll: the access points of the PC/CP interface.
//
// The program loads the library from its own folder by full path and finds
// the one function by its ordinal: GetProcAddress(module,
// MAKEINTRESOURCEA(AGLINK40_ORDINAL_ACCESSPOINTS)).
#pragma once
#include <windows.h>

#define AGLINK40_DLL "AGLink40.dll"
#define AGLINK40_ORDINAL_ACCESSPOINTS 197

// Fills buffer, never past size bytes, with the access points: one entry
// each, "name" TAB "device" (or "name" alone when the access point names no
// device), each entry followed by a NUL. Only whole entries are written,
// in their order, as many as fit. Answers the bytes of the entries written,
// NULs included (0 when none fits, or for a null buffer or a size below 1);
// one more NUL follows them when the buffer has room for it.
typedef int (WINAPI* PFN_AGLinkAccessPoints)(char* buffer, int size);
