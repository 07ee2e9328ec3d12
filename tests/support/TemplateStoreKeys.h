// The template store's keys as the tests find them in the sandboxed
// registry, and a template property's text by its key.
//
//   registry.Text(HKEY_LOCAL_MACHINE, kDeviceDefaultsPath, "DeviceName");
//   Prop(*Doc().m_pDeviceTemplate, "PrimaryStation") = "";
#pragma once
#include <gtest/gtest.h>
#include <string>
#include "model/DataObj.h"

const std::string kChannelDefaultsPath = "Software\\Mervane\\Drivers\\KVB\\ChannelDefaults";
const std::string kDeviceDefaultsPath = "Software\\Mervane\\Drivers\\KVB\\DeviceDefaults";
const std::string kDataBlockDefaultsPath = "Software\\Mervane\\Drivers\\KVB\\DataBlockDefaults";

template <class TObj>
CString& Prop(TObj& obj, const char* pszKey)
{
    for (CDataObj& prop : obj.m_props) {
        if (prop.m_strName == pszKey)
            return prop.m_strValue;
    }
    ADD_FAILURE() << "no property " << pszKey;
    static CString none;
    return none;
}
