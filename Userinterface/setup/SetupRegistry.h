// The registry calls of the setup sheet's registry pages and of the debug
// login, in one table that a test may replace (to refuse a write, say); by
// default each entry is the system's own call. The pages work on the
// driver's key of the local machine, also when the program is connected to
// a driver server on another machine.
#pragma once
#include "Afx.h"
#include <functional>

struct SetupRegistryCalls {
    // Opens the key, creating it (non-volatile) when it is missing.
    std::function<LONG(HKEY hParent, LPCSTR lpszSubKey, REGSAM samAccess, HKEY* phKey)> createKey;
    // Opens an existing key.
    std::function<LONG(HKEY hParent, LPCSTR lpszSubKey, REGSAM samAccess, HKEY* phKey)> openKey;
    // As RegQueryValueExA: *pcbData is the room on entry, the value's size on return.
    std::function<LONG(HKEY hKey, LPCSTR lpszName, DWORD* pdwType, BYTE* pData, DWORD* pcbData)> queryValue;
    // As RegSetValueExA.
    std::function<LONG(HKEY hKey, LPCSTR lpszName, DWORD dwType, const BYTE* pData, DWORD cbData)> setValue;
    std::function<LONG(HKEY hKey)> closeKey;
};

// The calls in force.
SetupRegistryCalls& SetupRegistry();

// "Software\Mervane\Drivers\" followed by the driver's code (string 150).
CString DriverKeyPath();

// The driver key below HKEY_LOCAL_MACHINE, created when missing, for
// reading and writing; null and the error when it can't be opened.
LONG OpenDriverKeyForWriting(HKEY* phKey);
// The same, for reading only, without creating it.
LONG OpenDriverKeyForReading(HKEY* phKey);
// Closes a key opened here; a null key is left alone.
void CloseDriverKey(HKEY& hKey);

// A REG_DWORD value; one of another type or size answers ERROR_INVALID_DATA
// (ERROR_MORE_DATA when longer). On failure dwValue stays as it was.
LONG QueryDriverDword(HKEY hKey, LPCSTR lpszName, DWORD& dwValue);
LONG SetDriverDword(HKEY hKey, LPCSTR lpszName, DWORD dwValue);
