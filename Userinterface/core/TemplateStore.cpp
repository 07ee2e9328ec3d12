/*
 * Moves template values between an open registry key and a template object by walking a table of
 * rows, so that one reader and one writer serve channels, devices and data blocks alike. A row
 * tells whether its value is a number or a text and how the object holds it; PutNumber, TakeNumber
 * and TakeText turn that into access to the object. The key has to be open before a reader or
 * writer runs, for instance through OpenServerMachineKey.
 */
#include "core/TemplateStore.h"
#include "model/ChannelObj.h"
#include "model/DataBlockObj.h"
#include "model/DeviceObj.h"
#include "model/Dictionary.h"
#include "core/Registry.h"
#include "core/UserInterfaceDoc.h"
#include "resource.h"
#include <cstring>

namespace {

// The longest text the store keeps; a longer one counts as missing.
const size_t kMaxTemplateText = 127;

// A text value: REG_SZ or REG_NONE of at most kMaxTemplateText characters,
// or a REG_DWORD as the decimal text of its number; FALSE for anything else.
BOOL ReadTemplateText(CRegistry& registry, LPCSTR lpszName, CString& strText)
{
    DWORD dwNumber = 0;
    // The number is tried first because the text form of ReadValue gives a REG_DWORD in
    // hexadecimal: 31 would arrive as "1f" instead of "31".
    if (registry.ReadValue(lpszName, &dwNumber) == ERROR_SUCCESS) {
        strText.Format("%lu", dwNumber);
        return TRUE;
    }
    // Room for one character more than the longest text: the wrapper cuts a
    // text to its buffer, and a cut text must show as too long.
    char szText[kMaxTemplateText + 2];
    DWORD dwSize = sizeof(szText);
    // The buffer has 129 bytes, so a text of 128 characters still arrives whole and fails the
    // length test.
    if (registry.ReadValue(lpszName, szText, &dwSize) != ERROR_SUCCESS || strlen(szText) > kMaxTemplateText)
        return FALSE;
    strText = szText;
    return TRUE;
}

// The record of a property key in an object's records; null for none.
template <class TRecords>
auto FindRecord(TRecords& records, LPCSTR pszKey) -> decltype(&records[0])
{
    if (pszKey) {
        for (auto& record : records) {
            if (record.m_strName == pszKey)
                return &record;
        }
    }
    return nullptr;
}

template <class TObj>
void PutNumber(TObj& obj, const TemplateValue<TObj>& row, int nValue)
{
    // An accessor row is settled before the lookup, since it needs no property key.
    if (row.held == HELD_BY_ACCESSOR) {
        row.set(obj, nValue);
        return;
    }
    CDataObj* pProp = FindRecord(obj.m_props, row.pszProperty);
    if (!pProp)
        return;
    if (row.held == HELD_FLAG)
        pProp->SetFlag(nValue != 0);
    else
        pProp->SetNumber(nValue);
}

template <class TObj>
int TakeNumber(const TObj& obj, const TemplateValue<TObj>& row)
{
    if (row.held == HELD_BY_ACCESSOR)
        return row.get(obj);
    const CDataObj* pProp = FindRecord(obj.m_props, row.pszProperty);
    // A missing property counts as 0, and the writer stores that 0 like any other number.
    if (!pProp)
        return 0;
    return row.held == HELD_FLAG ? pProp->IsFlag() : pProp->GetNumber();
}

template <class TObj>
CString TakeText(const TObj& obj, const TemplateValue<TObj>& row)
{
    // The object holds the type as a number, while the registry gets its dictionary text.
    if (row.held == HELD_PLC_TYPE)
        return DctTextFromValue(KVB_TCP_PLCType_dct, TakeNumber(obj, row));
    const CDataObj* pProp = FindRecord(obj.m_props, row.pszProperty);
    return pProp ? pProp->m_strValue : CString();
}

template <class TObj>
void ReadValues(CRegistry& registry, const TemplateTable<TObj>& table, TObj& obj)
{
    for (int i = 0; i < table.nRows; ++i) {
        const TemplateValue<TObj>& row = table.pRows[i];
        if (!row.bRead)
            continue;
        // Only a REG_DWORD is accepted here; a number kept as text gives the row's default.
        if (row.bDword) {
            DWORD dwValue = 0;
            BOOL bFound = registry.ReadValue(row.pszName, &dwValue) == ERROR_SUCCESS;
            PutNumber(obj, row, bFound ? static_cast<int>(dwValue) : row.nDefault);
            continue;
        }
        CString text;
        BOOL bFound = ReadTemplateText(registry, row.pszName, text);
        // The default is already a type code, so only a text that was found goes through the
        // dictionary.
        if (row.held == HELD_PLC_TYPE) {
            PutNumber(obj, row, bFound ? DctValueFromText(KVB_TCP_PLCType_dct, text) : row.nDefault);
            continue;
        }
        if (!bFound || (text.IsEmpty() && row.bEmptyIsMissing))
            text = row.pszDefault;
        // This comes after the default is filled in, so an empty default turns into the word too:
        // with the word "None", a missing value whose default is "" reads as "None".
        if (text.IsEmpty() && row.bEmptyReadsAsWord)
            text = row.pszEmptyWord;
        if (CDataObj* pProp = FindRecord(obj.m_props, row.pszProperty))
            pProp->SetText(text);
    }
}

template <class TObj>
void WriteValues(CRegistry& registry, const TemplateTable<TObj>& table, const TObj& obj)
{
    for (int i = 0; i < table.nRows; ++i) {
        const TemplateValue<TObj>& row = table.pRows[i];
        if (row.write == NOT_WRITTEN)
            continue;
        LONG lResult;
        if (row.bDword) {
            int nValue = row.write == WRITES_CONSTANT ? row.nConstant : TakeNumber(obj, row);
            lResult = registry.WriteValue(row.pszName, static_cast<DWORD>(nValue));
        } else {
            CString text = row.write == WRITES_CONSTANT ? CString(row.pszConstant) : TakeText(obj, row);
            // The word is stored as the empty text even when the row's reader does not turn it
            // back.
            if (row.pszEmptyWord && text == row.pszEmptyWord)
                text.Empty();
            lResult = registry.WriteValue(row.pszName, static_cast<LPCSTR>(text));
        }
        if (lResult != ERROR_SUCCESS)
            AfxMessageBox(row.pszFailure, MB_OK);
    }
}

} // namespace

LONG OpenServerMachineKey(CRegistry& registry, const CUserInterfaceDoc& doc, LPCSTR lpszSubKey)
{
    CString code;
    code.LoadString(IDS_DRIVER_CODE);
    CString key = "Software\\Mervane\\Drivers\\" + code + "\\" + lpszSubKey;
    // An empty machine name makes OpenKey skip the connection and keep the root that the registry
    // object already has, which is the local machine for a new object.
    CString machine = doc.m_bUseRemote ? doc.m_strRemoteMachine : CString();
    return registry.OpenKey(key, machine, KEY_ALL_ACCESS);
}

void ReadChannelTemplate(CRegistry& registry, CChannelObj& channel)
{
    ReadValues(registry, g_channelTemplateValues, channel);
}

void ReadDeviceTemplate(CRegistry& registry, CDeviceObj& device)
{
    ReadValues(registry, g_deviceTemplateValues, device);
}

void ReadDataBlockTemplate(CRegistry& registry, CDataBlockObj& block)
{
    ReadValues(registry, g_dataBlockTemplateValues, block);
}

// A constant row stores its constant whatever the channel holds, and the channel itself stays
// unchanged.
void WriteChannelTemplate(CRegistry& registry, const CChannelObj& channel)
{
    WriteValues(registry, g_channelTemplateValues, channel);
}

void WriteDeviceTemplate(CRegistry& registry, const CDeviceObj& device)
{
    WriteValues(registry, g_deviceTemplateValues, device);
}

// The data block key must be the open one: the rows name values only, and these go into whichever
// key is open.
void WriteDataBlockTemplate(CRegistry& registry, const CDataBlockObj& block)
{
    WriteValues(registry, g_dataBlockTemplateValues, block);
}
