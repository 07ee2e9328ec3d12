// CRegistry: one open key of the system registry, on the local machine or on
// another machine of the network. Every operation that touches the registry
// returns the system's error code (0 = success). The program exports the
// wrapper, so that modules loaded into its process can use it too.
#pragma once
#include <windows.h>

class CRegistry
{
public:
    // Room that NextKeyName needs in the caller's buffer, in characters.
    enum { MAX_KEY_NAME = 512 };

    CRegistry();
    ~CRegistry();

    void CloseKey();
    LONG DeleteKey(LPCTSTR lpszSubKey);
    REGSAM GetAccessLevel() const;
    HKEY GetKeyValue() const;
    HKEY GetRootKey() const;
    LONG NextKeyName(LPTSTR lpszName);
    LONG OpenKey(LPCTSTR lpszSubKey, LPCTSTR lpszMachine, REGSAM samAccess);
    LONG ReadValue(LPCTSTR lpszName, LPTSTR lpszBuffer, LPDWORD lpdwSize);
    LONG ReadValue(LPCTSTR lpszName, LPDWORD lpdwValue);
    void SetAccessLevel(REGSAM samAccess);
    void SetRootKey(HKEY hRootKey);
    LONG WriteValue(LPCTSTR lpszName, LPCTSTR lpszValue);
    LONG WriteValue(LPCTSTR lpszName, DWORD dwValue);

    // A number kept either as REG_DWORD or as decimal text (a text without
    // leading digits reads as 0). The text form of ReadValue gives a
    // REG_DWORD as hexadecimal, which a decimal reader would misread.
    LONG ReadNumber(LPCTSTR lpszName, int* pnValue);

private:
    CRegistry(const CRegistry&) = delete;
    CRegistry& operator=(const CRegistry&) = delete;

    void CloseOpenKey();
    // A root that is none of the predefined keys is a remote machine's
    // connection: it is closed, and the root is the local machine again.
    void ReleaseRemoteRoot();

    // Exactly these fields, in this order: modules that use the exported
    // methods allocate the object by this layout.
    HKEY m_hRootKey;
    REGSAM m_samAccess;
    HKEY m_hKey;
    DWORD m_dwIndex;
};
