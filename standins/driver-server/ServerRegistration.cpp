/*
 * Enters the server's class, the driver's own key and the type library in the registry, and
 * removes the class and the type library again. RegisterServer takes one step after another and
 * stops at the first failure, so the type library is registered last, once the keys stand.
 */
#include "ServerRegistration.h"
#include <oleauto.h>
#include <string>
#include "DriverServer.h"

const char kDriverKey[] = "Software\\Mervane\\Drivers\\KVB";

namespace {

const char kClassKey[] = "CLSID\\{88628473-3DE5-11D3-AFF2-006008576548}";
const char kTypeLibId[] = "{5358DDF7-FF8D-4E1D-8B9E-356966EBCC20}";

LONG SetKeyValue(const std::string& subKey, const char* name, const std::string& value)
{
    HKEY key = nullptr;
    LONG rc = RegCreateKeyExA(HKEY_CLASSES_ROOT, subKey.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr);
    if (rc != ERROR_SUCCESS)
        return rc;
    // The size of a REG_SZ counts its closing NUL; a null name writes the key's default value.
    rc = RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                        static_cast<DWORD>(value.size() + 1));
    RegCloseKey(key);
    return rc;
}

} // namespace

HRESULT RegisterServer(const char* exePath)
{
    const std::string classKey = kClassKey;
    LONG rc = SetKeyValue(classKey, nullptr, "KVB Driver Server");
    // The quotes keep a path with spaces together as one program name.
    if (rc == ERROR_SUCCESS)
        rc = SetKeyValue(classKey + "\\LocalServer32", nullptr, std::string("\"") + exePath + "\"");
    if (rc == ERROR_SUCCESS)
        rc = SetKeyValue(classKey + "\\TypeLib", nullptr, kTypeLibId);
    if (rc == ERROR_SUCCESS) {
        // Opens the key when it already exists, so values kept below it survive a new
        // registration.
        HKEY key = nullptr;
        rc = RegCreateKeyExA(HKEY_LOCAL_MACHINE, kDriverKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr);
        if (rc == ERROR_SUCCESS)
            RegCloseKey(key);
    }
    if (rc != ERROR_SUCCESS)
        return HRESULT_FROM_WIN32(rc);

    wchar_t widePath[MAX_PATH] = {};
    MultiByteToWideChar(CP_ACP, 0, exePath, -1, widePath, MAX_PATH);
    ITypeLib* typeLib = nullptr;
    HRESULT hr = LoadTypeLibEx(widePath, REGKIND_REGISTER, &typeLib);
    if (SUCCEEDED(hr))
        typeLib->Release();
    return hr;
}

HRESULT UnregisterServer()
{
    LONG rc = RegDeleteTreeA(HKEY_CLASSES_ROOT, kClassKey);
    HRESULT hr = UnRegisterTypeLib(LIBID_KVBDriverLib, 7, 0, LOCALE_NEUTRAL, SYS_WIN64);
    // A class key that is already gone counts as removed.
    if (rc != ERROR_SUCCESS && rc != ERROR_FILE_NOT_FOUND)
        return HRESULT_FROM_WIN32(rc);
    return hr == TYPE_E_REGISTRYACCESS ? S_OK : hr;
}
