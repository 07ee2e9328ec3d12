// A driver key "Software\Mervane\Drivers\<name>" below HKEY_LOCAL_MACHINE
// of the test prefix, for the tests of the error-text library: it puts the
// "ErrorDll" value a test needs and puts back what was there before. A key
// of the test's own goes before and after the test with all it holds; the
// driver's own key "KVB", which the stand-in server's registration enters
// as well, gets its value back, and goes only when the test made it.
#pragma once
#include <windows.h>
#include <string>

class DriverKey {
public:
    DriverKey(const char* pszName, bool bOwnKey);
    ~DriverKey();
    DriverKey(const DriverKey&) = delete;
    DriverKey& operator=(const DriverKey&) = delete;

    std::string Path() const;
    bool Exists() const;
    // The value "ErrorDll" as text; the earlier value comes back on destruction.
    void SetErrorDll(const std::string& value);

private:
    void RestoreErrorDll();

    std::string m_name;
    bool m_bCreated;
    bool m_bValueSet = false;
    // The value as the test found it.
    bool m_bHadValue = false;
    DWORD m_dwOldType = REG_NONE;
    std::string m_oldData;
};
