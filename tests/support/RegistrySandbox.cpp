/*
 * Gives the test process scratch copies of its two predefined roots, kept under a key named after
 * the process id. The constructor opens the scratch keys and then redirects the roots; the
 * destructor brings the roots back before it closes and deletes anything. The setters and readers
 * take a root and go through the ordinary registry calls, so they see what the code under test
 * sees.
 */
#include "RegistrySandbox.h"
#include <gtest/gtest.h>

namespace {

bool g_bActive = false;

// Opens the key when it already exists. A failure is noted in the test, which runs on, and the
// null handle is returned.
HKEY CreateKey(HKEY hParent, const std::string& path)
{
    HKEY hKey = nullptr;
    EXPECT_EQ(RegCreateKeyExA(hParent, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &hKey, nullptr),
              ERROR_SUCCESS) << path;
    return hKey;
}

} // namespace

RegistrySandbox::RegistrySandbox()
    : m_scratch("Software\\OstrelTestRegistry\\" + std::to_string(GetCurrentProcessId()))
{
    EXPECT_FALSE(g_bActive) << "one registry sandbox at a time";
    g_bActive = true;
    // A process with the same id that ended without its destructor would have left values here,
    // and the sandbox has to start empty.
    RegDeleteTreeA(HKEY_CURRENT_USER, m_scratch.c_str());
    // Both scratch keys are opened before either root is redirected.
    m_hMachine = CreateKey(HKEY_CURRENT_USER, m_scratch + "\\Machine");
    // Once HKEY_CURRENT_USER is redirected, this path would be looked up inside the scratch key
    // itself.
    m_hUser = CreateKey(HKEY_CURRENT_USER, m_scratch + "\\User");
    EXPECT_EQ(RegOverridePredefKey(HKEY_LOCAL_MACHINE, m_hMachine), ERROR_SUCCESS);
    EXPECT_EQ(RegOverridePredefKey(HKEY_CURRENT_USER, m_hUser), ERROR_SUCCESS);
}

RegistrySandbox::~RegistrySandbox()
{
    // The roots come first, since m_scratch can only be found for deletion under the real
    // HKEY_CURRENT_USER.
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegCloseKey(m_hMachine);
    RegCloseKey(m_hUser);
    RegDeleteTreeA(HKEY_CURRENT_USER, m_scratch.c_str());
    // The parent goes when no other test process has a sandbox below it.
    RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\OstrelTestRegistry");
    g_bActive = false;
}

void RegistrySandbox::SetText(HKEY hRoot, const std::string& key, const std::string& name, const std::string& value)
{
    HKEY hKey = CreateKey(hRoot, key);
    // The size includes the terminating null: "ab" is stored as 3 bytes.
    EXPECT_EQ(RegSetValueExA(hKey, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                             static_cast<DWORD>(value.size() + 1)),
              ERROR_SUCCESS);
    RegCloseKey(hKey);
}

void RegistrySandbox::SetNumber(HKEY hRoot, const std::string& key, const std::string& name, DWORD value)
{
    HKEY hKey = CreateKey(hRoot, key);
    EXPECT_EQ(RegSetValueExA(hKey, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                             sizeof(value)),
              ERROR_SUCCESS);
    RegCloseKey(hKey);
}

std::string RegistrySandbox::Text(HKEY hRoot, const std::string& key, const std::string& name) const
{
    char text[1024] = {};
    // A text that doesn't fit with its terminator makes the call fail and reads as "(none)" too.
    DWORD cb = sizeof(text) - 1;
    DWORD type = REG_NONE;
    if (RegGetValueA(hRoot, key.c_str(), name.c_str(), RRF_RT_ANY, &type, text, &cb) != ERROR_SUCCESS ||
        type != REG_SZ)
        return "(none)";
    return text;
}

// The wide result keeps a stored 0xFFFFFFFF, read as 4294967295, apart from the -1 of a missing
// value or one of another type.
long long RegistrySandbox::Number(HKEY hRoot, const std::string& key, const std::string& name) const
{
    DWORD value = 0;
    DWORD cb = sizeof(value);
    if (RegGetValueA(hRoot, key.c_str(), name.c_str(), RRF_RT_REG_DWORD, nullptr, &value, &cb) != ERROR_SUCCESS)
        return -1;
    return value;
}

bool RegistrySandbox::KeyExists(HKEY hRoot, const std::string& key) const
{
    HKEY hKey = nullptr;
    if (RegOpenKeyExA(hRoot, key.c_str(), 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return false;
    RegCloseKey(hKey);
    return true;
}
