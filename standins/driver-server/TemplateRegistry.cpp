/*
 * Reads one template value from the driver's key in the registry and turns it into text. Each
 * failure answers false and leaves `text` untouched.
 */
#include "TemplateRegistry.h"
#include <windows.h>
#include "ServerRegistration.h"

bool ReadTemplateValue(ObjectKind kind, const std::string& valueName, std::string& text)
{
    // A kind without a template key has no values to read.
    const char* subKey = TemplateKeyOf(kind);
    if (!subKey)
        return false;
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, (std::string(kDriverKey) + "\\" + subKey).c_str(), 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
        return false;
    DWORD type = 0;
    BYTE data[1024] = {};
    // One byte short of the buffer: a text stored without its end still ends.
    DWORD size = sizeof(data) - 1;
    // A value longer than the given size fails here with ERROR_MORE_DATA and counts as missing.
    LONG rc = RegQueryValueExA(key, valueName.c_str(), nullptr, &type, data, &size);
    RegCloseKey(key);
    if (rc != ERROR_SUCCESS)
        return false;
    // A DWORD of 16 becomes the text "16".
    if (type == REG_DWORD && size == sizeof(DWORD)) {
        DWORD number = 0;
        memcpy(&number, data, sizeof(number));
        text = std::to_string(number);
        return true;
    }
    if (type != REG_SZ)
        return false;
    text = reinterpret_cast<const char*>(data);
    return true;
}
