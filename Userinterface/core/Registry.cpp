#include "core/Registry.h"
#include "AfxSeams.h"
#include <algorithm>
#include <iterator>
#include <cstdio>
#include <cstdlib>
#include <cstring>

CRegistry::CRegistry()
    : m_hRootKey(HKEY_LOCAL_MACHINE)
    , m_samAccess(KEY_READ)
    , m_hKey(nullptr)
    , m_dwIndex(0)
{
}

CRegistry::~CRegistry()
{
    CloseKey();
}

// Closes the open key and with it a remote root that OpenKey connected to.
void CRegistry::CloseKey()
{
    CloseOpenKey();
    ReleaseRemoteRoot();
}

void CRegistry::CloseOpenKey()
{
    if (!m_hKey)
        return;
    RegCloseKey(m_hKey);
    m_hKey = nullptr;
}

namespace {

bool IsPredefinedKey(HKEY hKey)
{
    static const HKEY predefined[] = {
        HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS, HKEY_PERFORMANCE_DATA,
        HKEY_PERFORMANCE_TEXT, HKEY_PERFORMANCE_NLSTEXT, HKEY_CURRENT_CONFIG, HKEY_DYN_DATA,
        HKEY_CURRENT_USER_LOCAL_SETTINGS,
    };
    return std::find(std::begin(predefined), std::end(predefined), hKey) != std::end(predefined);
}

} // namespace

void CRegistry::ReleaseRemoteRoot()
{
    if (IsPredefinedKey(m_hRootKey))
        return;
    RegCloseKey(m_hRootKey);
    m_hRootKey = HKEY_LOCAL_MACHINE;
}

// The path is taken below the root key, not below the open key.
LONG CRegistry::DeleteKey(LPCTSTR lpszSubKey)
{
    return RegDeleteKeyA(m_hRootKey, lpszSubKey);
}

REGSAM CRegistry::GetAccessLevel() const
{
    return m_samAccess;
}

HKEY CRegistry::GetKeyValue() const
{
    return m_hKey;
}

HKEY CRegistry::GetRootKey() const
{
    return m_hRootKey;
}

// Names the open key's subkeys one per call; at the end (or on any failure)
// the name is empty and the next call starts again from the first subkey.
LONG CRegistry::NextKeyName(LPTSTR lpszName)
{
    DWORD cchName = MAX_KEY_NAME;
    LONG lResult = RegEnumKeyExA(m_hKey, m_dwIndex, lpszName, &cchName, nullptr, nullptr, nullptr, nullptr);
    if (lResult == ERROR_SUCCESS) {
        ++m_dwIndex;
        return lResult;
    }
    lpszName[0] = '\0';
    m_dwIndex = 0;
    return lResult;
}

// Opens the subkey, creating it when it is missing, also for reading: callers
// rely on finding a fresh key. KEY_READ keeps an access level set before.
LONG CRegistry::OpenKey(LPCTSTR lpszSubKey, LPCTSTR lpszMachine, REGSAM samAccess)
{
    m_dwIndex = 0;
    if (samAccess != KEY_READ)
        m_samAccess = samAccess;
    CloseOpenKey();

    if (lpszMachine && *lpszMachine) {
        // An earlier connection is replaced by one made from the local machine's root.
        HKEY hLocalRoot = IsPredefinedKey(m_hRootKey) ? m_hRootKey : HKEY_LOCAL_MACHINE;
        HKEY hRemoteRoot = nullptr;
        LONG lResult = RegConnectRegistryA(lpszMachine, hLocalRoot, &hRemoteRoot);
        if (lResult != ERROR_SUCCESS)
            return lResult;
        ReleaseRemoteRoot();
        m_hRootKey = hRemoteRoot;
    }

    HKEY hKey = nullptr;
    LONG lResult = AfxRegCreateKey(m_hRootKey, lpszSubKey, m_samAccess, &hKey);
    if (lResult == ERROR_SUCCESS)
        m_hKey = hKey;
    return lResult;
}

// Text form: REG_SZ and REG_NONE as they are, REG_DWORD as lower-case
// hexadecimal text; the stored text needs no terminating zero, the buffer
// always gets one (the last byte when the data fills it).
LONG CRegistry::ReadValue(LPCTSTR lpszName, LPTSTR lpszBuffer, LPDWORD lpdwSize)
{
    const DWORD dwSize = *lpdwSize;
    ZeroMemory(lpszBuffer, dwSize);

    BYTE data[1024];
    DWORD dwType = REG_NONE;
    DWORD cbData = std::min<DWORD>(dwSize, sizeof(data));
    LONG lResult = RegQueryValueExA(m_hKey, lpszName, nullptr, &dwType, data, &cbData);
    *lpdwSize = cbData;
    if (lResult != ERROR_SUCCESS)
        return lResult;

    switch (dwType) {
    case REG_SZ:
    case REG_NONE:
        if (dwSize > 0) {
            memcpy(lpszBuffer, data, cbData);
            lpszBuffer[std::min(cbData, dwSize - 1)] = '\0';
        }
        return ERROR_SUCCESS;
    case REG_DWORD: {
        DWORD dwValue = 0;
        memcpy(&dwValue, data, std::min<DWORD>(cbData, sizeof(dwValue)));
        snprintf(lpszBuffer, dwSize, "%lx", dwValue);
        return ERROR_SUCCESS;
    }
    default:
        return ERROR_INVALID_PARAMETER;
    }
}

LONG CRegistry::ReadValue(LPCTSTR lpszName, LPDWORD lpdwValue)
{
    DWORD dwType = REG_NONE;
    DWORD dwValue = 0;
    DWORD cbData = sizeof(dwValue);
    LONG lResult = RegQueryValueExA(m_hKey, lpszName, nullptr, &dwType,
                                    reinterpret_cast<LPBYTE>(&dwValue), &cbData);
    if (lResult != ERROR_SUCCESS)
        return lResult;
    if (dwType != REG_DWORD)
        return ERROR_INVALID_PARAMETER;
    *lpdwValue = dwValue;
    return ERROR_SUCCESS;
}

LONG CRegistry::ReadNumber(LPCTSTR lpszName, int* pnValue)
{
    DWORD dwType = REG_NONE;
    LONG lResult = RegQueryValueExA(m_hKey, lpszName, nullptr, &dwType, nullptr, nullptr);
    if (lResult != ERROR_SUCCESS)
        return lResult;

    if (dwType == REG_DWORD) {
        DWORD dwValue = 0;
        lResult = ReadValue(lpszName, &dwValue);
        if (lResult == ERROR_SUCCESS)
            *pnValue = static_cast<int>(dwValue);
        return lResult;
    }

    char szText[128];
    DWORD dwSize = sizeof(szText);
    lResult = ReadValue(lpszName, szText, &dwSize);
    if (lResult == ERROR_SUCCESS)
        *pnValue = static_cast<int>(strtol(szText, nullptr, 10));
    return lResult;
}

void CRegistry::SetAccessLevel(REGSAM samAccess)
{
    m_samAccess = samAccess;
}

// A remote root connected before is released; the new root replaces it
// (and is released in its turn when it is none of the predefined keys).
void CRegistry::SetRootKey(HKEY hRootKey)
{
    ReleaseRemoteRoot();
    m_hRootKey = hRootKey;
}

// Stored without the terminating zero; ReadValue ends the text itself.
LONG CRegistry::WriteValue(LPCTSTR lpszName, LPCTSTR lpszValue)
{
    return RegSetValueExA(m_hKey, lpszName, 0, REG_SZ, reinterpret_cast<const BYTE*>(lpszValue),
                          static_cast<DWORD>(strlen(lpszValue)));
}

LONG CRegistry::WriteValue(LPCTSTR lpszName, DWORD dwValue)
{
    return RegSetValueExA(m_hKey, lpszName, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dwValue),
                          sizeof(dwValue));
}
