/*
 * Borrows a registry key for one test and undoes the changes on destruction. The constructor
 * records whether the key existed and what "ErrorDll" held, SetErrorDll overwrites the value, and
 * the destructor uses those records to restore or remove.
 */
#include "DriverKey.h"
#include <gtest/gtest.h>

DriverKey::DriverKey(const char* pszName, bool bOwnKey) : m_name(pszName)
{
    // Must precede Exists: once wiped, the key counts as created here, so the destructor removes
    // it.
    if (bOwnKey)
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, Path().c_str());
    m_bCreated = !Exists();
    char data[2048];
    DWORD cbData = sizeof(data);
    // RRF_NOEXPAND and the saved type keep the raw bytes, so an expandable string goes back
    // unexpanded.
    if (RegGetValueA(HKEY_LOCAL_MACHINE, Path().c_str(), "ErrorDll", RRF_RT_ANY | RRF_NOEXPAND, &m_dwOldType, data,
                     &cbData) == ERROR_SUCCESS) {
        m_bHadValue = true;
        m_oldData.assign(data, cbData);
    }
}

DriverKey::~DriverKey()
{
    if (m_bValueSet)
        RestoreErrorDll();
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

void DriverKey::RestoreErrorDll()
{
    HKEY hKey = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, Path().c_str(), 0, KEY_WRITE, &hKey) != ERROR_SUCCESS)
        return;
    // Without an earlier value, the added one is deleted instead of being left empty.
    if (m_bHadValue)
        RegSetValueExA(hKey, "ErrorDll", 0, m_dwOldType, reinterpret_cast<const BYTE*>(m_oldData.data()),
                       static_cast<DWORD>(m_oldData.size()));
    else
        RegDeleteValueA(hKey, "ErrorDll");
    RegCloseKey(hKey);
}
