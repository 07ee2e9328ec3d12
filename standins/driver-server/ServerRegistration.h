// Entering and removing the driver server in the registry: its class with
// LocalServer32, and the type library embedded in RARIRU.EXE, whose
// registration lets the universal marshaller serve the interfaces. The
// driver's own key "Software\Mervane\Drivers\KVB" is created as well: the
// program looks for the error-text library only when that key exists, and
// without an "ErrorDll" value takes KVBErr.dll from its own folder.
#pragma once
#include <windows.h>

// The driver's key below HKEY_LOCAL_MACHINE.
extern const char kDriverKey[];

HRESULT RegisterServer(const char* exePath);
HRESULT UnregisterServer();
