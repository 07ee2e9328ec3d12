/*
 * Opens, reads, writes and closes the driver's registry key through a replaceable table of calls.
 * Each helper fetches the table anew, so a replaced entry takes effect at the next call. A caller
 * opens the key, hands the handle to the value helpers and gives it back to CloseDriverKey.
 */
#include "setup/SetupRegistry.h"
#include "resource.h"

SetupRegistryCalls& SetupRegistry()
{
    // Built at the first call and handed out by reference, so a changed entry stays changed for
    // the rest of the process.
    static SetupRegistryCalls s_calls = {
        [](HKEY hParent, LPCSTR lpszSubKey, REGSAM samAccess, HKEY* phKey) {
            return static_cast<LONG>(::RegCreateKeyExA(hParent, lpszSubKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                                       samAccess, nullptr, phKey, nullptr));
        },
        [](HKEY hParent, LPCSTR lpszSubKey, REGSAM samAccess, HKEY* phKey) {
            return static_cast<LONG>(::RegOpenKeyExA(hParent, lpszSubKey, 0, samAccess, phKey));
        },
        [](HKEY hKey, LPCSTR lpszName, DWORD* pdwType, BYTE* pData, DWORD* pcbData) {
            return static_cast<LONG>(::RegQueryValueExA(hKey, lpszName, nullptr, pdwType, pData, pcbData));
        },
        [](HKEY hKey, LPCSTR lpszName, DWORD dwType, const BYTE* pData, DWORD cbData) {
            return static_cast<LONG>(::RegSetValueExA(hKey, lpszName, 0, dwType, pData, cbData));
        },
        [](HKEY hKey) { return static_cast<LONG>(::RegCloseKey(hKey)); },
    };
    return s_calls;
}

CString DriverKeyPath()
{
    CString strCode;
    strCode.LoadString(IDS_DRIVER_CODE);
    return "Software\\Mervane\\Drivers\\" + strCode;
}

LONG OpenDriverKeyForWriting(HKEY* phKey)
{
    *phKey = nullptr;
    LONG nResult = SetupRegistry().createKey(HKEY_LOCAL_MACHINE, DriverKeyPath(), KEY_READ | KEY_WRITE, phKey);
    if (nResult != ERROR_SUCCESS)
        *phKey = nullptr;
    return nResult;
}

LONG OpenDriverKeyForReading(HKEY* phKey)
{
    *phKey = nullptr;
    LONG nResult = SetupRegistry().openKey(HKEY_LOCAL_MACHINE, DriverKeyPath(), KEY_READ, phKey);
    if (nResult != ERROR_SUCCESS)
        *phKey = nullptr;
    return nResult;
}

// Takes the handle by reference and nulls it, so a second call on the same variable does nothing.
void CloseDriverKey(HKEY& hKey)
{
    if (!hKey)
        return;
    SetupRegistry().closeKey(hKey);
    hKey = nullptr;
}

// Reads into a local and copies it out only after type and size are checked. A REG_DWORD of 4
// bytes passes; a REG_BINARY of 3 bytes is read successfully but answers ERROR_INVALID_DATA.
LONG QueryDriverDword(HKEY hKey, LPCSTR lpszName, DWORD& dwValue)
{
    DWORD dwRead = 0;
    DWORD cbData = sizeof(dwRead);
    DWORD dwType = REG_NONE;
    LONG nResult = SetupRegistry().queryValue(hKey, lpszName, &dwType, reinterpret_cast<BYTE*>(&dwRead), &cbData);
    if (nResult != ERROR_SUCCESS)
        return nResult;
    if (dwType != REG_DWORD || cbData != sizeof(dwRead))
        return ERROR_INVALID_DATA;
    dwValue = dwRead;
    return ERROR_SUCCESS;
}

LONG SetDriverDword(HKEY hKey, LPCSTR lpszName, DWORD dwValue)
{
    return SetupRegistry().setValue(hKey, lpszName, REG_DWORD, reinterpret_cast<const BYTE*>(&dwValue),
                                    sizeof(dwValue));
}
