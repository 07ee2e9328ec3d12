#include "DriverKey.h"
#include <gtest/gtest.h>

DriverKey::DriverKey(const char* pszName, bool bOwnKey) : m_name(pszName)
{
    if (bOwnKey)
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, Path().c_str());
    m_bCreated = !Exists();
}

DriverKey::~DriverKey()
{
    if (m_bValueSet)
        RemoveErrorDll();
    if (m_bCreated)
        RegDeleteKeyA(HKEY_LOCAL_MACHINE, Path().c_str());
}

std::string DriverKey::Path() const
{
    return "Software\\Mervane\\Drivers\\" + m_name;
}

bool DriverKey::Exists() const
{
    HKEY hKey = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, Path().c_str(), 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return false;
    RegCloseKey(hKey);
    return true;
}

void DriverKey::SetErrorDll(const std::string& value)
{
    HKEY hKey = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, Path().c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &hKey, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExA(hKey, "ErrorDll", 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                             static_cast<DWORD>(value.size() + 1)),
              ERROR_SUCCESS);
    RegCloseKey(hKey);
    m_bValueSet = true;
}

void DriverKey::RemoveErrorDll()
{
    HKEY hKey = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, Path().c_str(), 0, KEY_WRITE, &hKey) != ERROR_SUCCESS)
        return;
    RegDeleteValueA(hKey, "ErrorDll");
    RegCloseKey(hKey);
}
