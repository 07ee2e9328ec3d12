// Entering and removing the driver server in the registry: its class with
// LocalServer32, and the type library embedded in RARIRU.EXE, whose
// registration lets the universal marshaller serve the interfaces.
#pragma once
#include <windows.h>

HRESULT RegisterServer(const char* exePath);
HRESULT UnregisterServer();
