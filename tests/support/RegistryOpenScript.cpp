/*
 * Makes chosen registry keys fail to open. The constructor only saves the createRegistryKey hook;
 * Refuse installs the replacement, and the destructor restores the saved one.
 */
#include "RegistryOpenScript.h"

namespace {

// The size test must come first, or the unsigned subtraction would wrap for a short text. For
// "AB\Ports" and "Ports", comparison starts at 8 - 5 = 3.
bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

RegistryOpenScript::RegistryOpenScript() : m_previous(AfxSeams().createRegistryKey)
{
}

RegistryOpenScript::~RegistryOpenScript()
{
    AfxSeams().createRegistryKey = m_previous;
}

void RegistryOpenScript::Refuse(std::vector<std::string> endings)
{
    // The list is captured by copy, and a second Refuse replaces the first list instead of adding
    // to it.
    AfxSeams().createRegistryKey = [endings](HKEY hKey, LPCSTR lpszSubKey, REGSAM sam, HKEY* phResult) {
        for (const std::string& end : endings) {
            if (EndsWith(lpszSubKey, end))
                return static_cast<LONG>(ERROR_ACCESS_DENIED);
        }
        return RegCreateKeyExA(hKey, lpszSubKey, 0, nullptr, REG_OPTION_NON_VOLATILE, sam, nullptr, phResult,
                               nullptr);
    };
}
