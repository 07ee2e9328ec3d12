// HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER of the test process redirected
// to scratch keys for the sandbox's life: what the code under test reads
// and writes there starts empty and goes afterwards, and the prefix's own
// keys are neither read nor changed. One sandbox at a time.
//
//   RegistrySandbox registry;
//   registry.SetText(HKEY_LOCAL_MACHINE, "Software\\Mervane\\Drivers\\KVB", "ErrorDll", "Other.dll");
//   ... the code under test runs ...
//   registry.Text(HKEY_LOCAL_MACHINE, "Software\\Mervane\\Drivers\\KVB\\DriverDefaults", "RefreshRate")
//   registry.Number(...)            // a REG_DWORD; -1 when there is none
#pragma once
#include <windows.h>
#include <string>

class RegistrySandbox {
public:
    RegistrySandbox();
    // The real keys come back and the scratch keys go.
    ~RegistrySandbox();
    RegistrySandbox(const RegistrySandbox&) = delete;
    RegistrySandbox& operator=(const RegistrySandbox&) = delete;

    // Values under the redirected roots (hRoot HKEY_LOCAL_MACHINE or
    // HKEY_CURRENT_USER); keys are created as needed.
    void SetText(HKEY hRoot, const std::string& key, const std::string& name, const std::string& value);
    void SetNumber(HKEY hRoot, const std::string& key, const std::string& name, DWORD value);
    // "(none)" when the value is missing or no text.
    std::string Text(HKEY hRoot, const std::string& key, const std::string& name) const;
    long long Number(HKEY hRoot, const std::string& key, const std::string& name) const;
    bool KeyExists(HKEY hRoot, const std::string& key) const;

private:
    std::string m_scratch;   // below the real HKEY_CURRENT_USER
    HKEY m_hMachine = nullptr;
    HKEY m_hUser = nullptr;
};
