/*
 * Shows driver settings from the registry and writes them back, steered by one table entry per
 * value that ties its name and form to a field, a control and a default. OnSetActive opens the
 * key, ReadValues fills the fields, and DoDataExchange carries them to the controls; OnKillActive
 * goes the other way and closes the key. The constructor, the reading and the exchange walk
 * kReadOrder while the writing walks kWriteOrder, so a new value needs its entry in both.
 */
#include "setup/PropertyPageAdvanced.h"
#include "setup/SetupPageSupport.h"
#include "setup/SetupRegistry.h"
#include <cstdlib>

namespace {

const char kAccessDenied[] =
    "Unable to write to registry! \n"
    "If you're working on Windows 7 or 2008 Server, restart the Ostrel with full administrator privileges!\n"
    "(Open context menu of KVB Ostrel, select 'Run as administrator')";
const char kDamaged[] = "These settings in the registry are damaged and are shown with their defaults: ";

// How a registry value is held on the page.
enum class Form {
    Number,    // REG_DWORD, held as decimal text
    Choice,    // REG_DWORD, the index of a radio pair
    Text,      // REG_SZ
};

// Exactly one of pText and pChoice is set, the one that the form calls for: the code picks the
// member by form and uses it without a null test. A new form needs its case in ReadValue,
// WriteValues and DoDataExchange.
struct RegistryValue {
    LPCSTR pszName;
    Form form;
    CString CPropertyPageAdvanced::*pText;    // Number and Text
    int CPropertyPageAdvanced::*pChoice;      // Choice
    int nIDC;                                 // the edit or the pair's first radio; 0 none
    LPCSTR pszMissing;                        // a Number that can't be read; null keeps the field
    int nDefault;                             // a Choice's button at first
};

typedef CPropertyPageAdvanced Page;

// With no pszMissing, an absent value leaves the field as it stood and a damaged one empties it. A
// field left empty is not written, so leaving the page does not create the value.
const RegistryValue kMaxSize = { "MaxSize", Form::Number, &Page::m_strMaxSize, nullptr, IDC_MAX_SIZE, nullptr, 0 };
const RegistryValue kGrowIncrement = { "GrowIncrement", Form::Number, &Page::m_strGrowIncrement, nullptr, 0, nullptr,
                                       0 };
const RegistryValue kOverrunBuffer = { "OverrunBuffer", Form::Number, &Page::m_strOverrunBuffer, nullptr, 0, nullptr,
                                       0 };
const RegistryValue kSimulationMode = { "SimulationMode", Form::Choice, nullptr, &Page::m_nSimulationMode,
                                        IDC_SIMULATION_OFF, nullptr, 0 };
// Default 1 is the second button. Each Choice is written when the page is left, so a value absent
// at the first visit is created as 1 unless the user picks the other button.
const RegistryValue kDriverAutoCreate = { "DriverAutoCreate", Form::Choice, nullptr, &Page::m_nDriverAutoCreate,
                                          IDC_AUTO_CREATE_OFF, nullptr, 1 };
const RegistryValue kDriverAutoStart = { "DriverAutoStart", Form::Choice, nullptr, &Page::m_nDriverAutoStart,
                                         IDC_AUTO_START_OFF, nullptr, 0 };
const RegistryValue kSignalDll = { "SignalDll", Form::Text, &Page::m_strSignalDll, nullptr, 0, nullptr, 0 };
const RegistryValue kDatablockGapMaxSize = { "DatablockGapMaxSize", Form::Number, &Page::m_strDatablockGapMaxSize,
                                             nullptr, IDC_DATABLOCK_GAP, nullptr, 0 };
const RegistryValue kShowServerWindow = { "ShowServerWindow", Form::Choice, nullptr, &Page::m_nShowServerWindow,
                                          IDC_SERVER_WINDOW_NO, nullptr, 1 };
const RegistryValue kDatablockAutoSort = { "DatablockAutoSort", Form::Choice, nullptr, &Page::m_nDatablockAutoSort,
                                           IDC_AUTO_SORT_OFF, nullptr, 1 };
const RegistryValue kRedNodeType = { "RedNodeType", Form::Choice, nullptr, &Page::m_nRedNodeType,
                                     IDC_RED_NODE_PRIMARY, nullptr, 0 };
// Both levels carry a text for the unreadable case, so their fields are filled after each read. An
// absent or damaged level that the user leaves alone goes into the registry as 1000 or 1500.
const RegistryValue kWarningLevel = { "WriteQueueLoadWarningLevel", Form::Number, &Page::m_strWriteQueueWarningLevel,
                                      nullptr, IDC_WQ_WARNING_LEVEL, "1000", 0 };
const RegistryValue kAlarmingLevel = { "WriteQueueLoadAlarmingLevel", Form::Number,
                                       &Page::m_strWriteQueueAlarmingLevel, nullptr, IDC_WQ_ALARM_LEVEL, "1500", 0 };
const RegistryValue kSuppressFloatCheck = { "SuppressFloatCheck", Form::Choice, nullptr, &Page::m_nSuppressFloatCheck,
                                            IDC_FLOAT_CHECK_NO, nullptr, 0 };

const RegistryValue* const kReadOrder[] = {
    &kMaxSize, &kGrowIncrement, &kOverrunBuffer, &kSimulationMode, &kDriverAutoCreate, &kDriverAutoStart,
    &kSignalDll, &kDatablockGapMaxSize, &kShowServerWindow, &kDatablockAutoSort, &kRedNodeType, &kWarningLevel,
    &kAlarmingLevel, &kSuppressFloatCheck,
};

// A refused node type ends the writing before the write-queue levels.
const RegistryValue* const kWriteOrder[] = {
    &kSimulationMode, &kDriverAutoCreate, &kDriverAutoStart, &kSignalDll, &kOverrunBuffer, &kMaxSize,
    &kGrowIncrement, &kDatablockGapMaxSize, &kShowServerWindow, &kDatablockAutoSort, &kSuppressFloatCheck,
    &kRedNodeType, &kWarningLevel, &kAlarmingLevel,
};

// A value that is there but not of its type or size (a text where a number
// belongs, a number where a text belongs).
bool IsDamaged(LONG nResult)
{
    // ERROR_MORE_DATA stands for a value larger than the room given, such as a SignalDll of more
    // than 260 bytes. An absent value answers with another code and is not reported.
    return nResult == ERROR_INVALID_DATA || nResult == ERROR_MORE_DATA;
}

// Reads the value into its field; false when it is of the wrong type or out
// of range, and the field then takes its default.
bool ReadValue(Page& page, const RegistryValue& value)
{
    switch (value.form) {
    case Form::Number: {
        DWORD dwValue = 0;
        CString& strField = page.*value.pText;
        const LONG nResult = page.QueryDwordValue(value.pszName, dwValue);
        // The number is shown as signed: a stored 4294967295 reads as -1, which strtoul in
        // WriteValues turns back into 4294967295.
        if (nResult == ERROR_SUCCESS)
            strField.Format("%d", static_cast<int>(dwValue));
        else if (IsDamaged(nResult) || value.pszMissing)
            strField = value.pszMissing ? value.pszMissing : "";
        return !IsDamaged(nResult);
    }
    case Form::Choice: {
        DWORD dwValue = 0;
        const LONG nResult = page.QueryDwordValue(value.pszName, dwValue);
        // Only 0 and 1 name a button. A stored 2 is read without error but falls to the next
        // branch, which sets the default and reports it; an absent value meets neither branch and
        // keeps the field's index.
        if (nResult == ERROR_SUCCESS && dwValue <= 1) {
            page.*value.pChoice = static_cast<int>(dwValue);
        } else if (nResult == ERROR_SUCCESS || IsDamaged(nResult)) {
            page.*value.pChoice = value.nDefault;
            return false;
        }
        return true;
    }
    case Form::Text:
        return !IsDamaged(page.QueryStringValue(value.pszName, page.*value.pText));
    }
    return true;
}

} // namespace

IMPLEMENT_DYNCREATE(CPropertyPageAdvanced, CPropertyPage)

BEGIN_MESSAGE_MAP(CPropertyPageAdvanced, CPropertyPage)
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

CPropertyPageAdvanced::CPropertyPageAdvanced() : CPropertyPage(IDD), m_hKey(nullptr)
{
    // The indices are plain ints that start out undefined. They need a value here because the page
    // is also shown when the key can't be opened and nothing is read.
    for (const RegistryValue* pValue : kReadOrder) {
        if (pValue->form == Form::Choice)
            this->*pValue->pChoice = pValue->nDefault;
    }
}

CPropertyPageAdvanced::~CPropertyPageAdvanced()
{
    // A sheet cancelled while this page was in front never left it.
    CloseDriverKey(m_hKey);
}

void CPropertyPageAdvanced::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    for (const RegistryValue* pValue : kReadOrder) {
        if (pValue->nIDC == 0)
            continue;
        if (pValue->form == Form::Choice)
            ExchangeChoice(pDX, pValue->nIDC, this->*pValue->pChoice);
        else
            DDX_Text(pDX, pValue->nIDC, this->*pValue->pText);
    }
}

BOOL CPropertyPageAdvanced::OnSetActive()
{
    // Lets go of a key still held from an earlier activation before the next line overwrites its
    // handle.
    CloseDriverKey(m_hKey);
    if (OpenDriverKeyForWriting(&m_hKey) == ERROR_SUCCESS)
        ReadValues();
    UpdateData(FALSE);
    return CPropertyPage::OnSetActive();
}

BOOL CPropertyPageAdvanced::OnKillActive()
{
    UpdateData(TRUE);
    if (m_hKey) {
        WriteValues();
        CloseDriverKey(m_hKey);
    }
    return CPropertyPage::OnKillActive();
}

void CPropertyPageAdvanced::ReadValues()
{
    CString strDamaged;
    for (const RegistryValue* pValue : kReadOrder) {
        if (!ReadValue(*this, *pValue))
            strDamaged += (strDamaged.IsEmpty() ? "" : ", ") + CString(pValue->pszName);
    }
    if (!strDamaged.IsEmpty())
        AfxMessageBox(kDamaged + strDamaged + ".", MB_OK);
}

void CPropertyPageAdvanced::WriteValues()
{
    // Nothing is compared with what was read: each Choice and each text that is not empty is
    // written again at every leaving. Apart from the refused node type, a failed write does not
    // stop the ones after it.
    for (const RegistryValue* pValue : kWriteOrder) {
        LONG nResult = ERROR_SUCCESS;
        switch (pValue->form) {
        case Form::Number: {
            const CString& strField = this->*pValue->pText;
            // strtoul would make 0 of an empty text. Skipping it leaves the stored value alone,
            // even a damaged one, which is then reported again at the next visit.
            if (!strField.IsEmpty())
                nResult = SetDwordValue(pValue->pszName, strtoul(strField, nullptr, 10));
            break;
        }
        case Form::Choice:
            nResult = SetDwordValue(pValue->pszName, static_cast<DWORD>(this->*pValue->pChoice));
            break;
        case Form::Text: {
            const CString& strField = this->*pValue->pText;
            if (!strField.IsEmpty())
                nResult = SetStringValue(pValue->pszName, strField, strField.GetLength());
            break;
        }
        }
        // The entry is recognized by its address, so the table must point to kRedNodeType itself
        // and not to a copy. SetDwordValue has already shown the access-denied message.
        if (pValue == &kRedNodeType && nResult == ERROR_ACCESS_DENIED)
            return;
    }
}

LONG CPropertyPageAdvanced::QueryDwordValue(CString strName, DWORD& dwValue)
{
    return QueryDriverDword(m_hKey, strName, dwValue);
}

LONG CPropertyPageAdvanced::QueryStringValue(CString strName, CString& strValue)
{
    // One byte more than cbData offers, so that the NUL set below has room even after a full 260
    // bytes.
    char szText[MAX_PATH + 1] = {};
    DWORD cbData = MAX_PATH;
    DWORD dwType = REG_NONE;
    LONG nResult = SetupRegistry().queryValue(m_hKey, strName, &dwType, reinterpret_cast<BYTE*>(szText), &cbData);
    // A value of another type can be read with success; the changed code keeps its bytes from
    // being taken as text.
    if (nResult == ERROR_SUCCESS && dwType != REG_SZ)
        nResult = ERROR_INVALID_DATA;
    if (nResult != ERROR_SUCCESS) {
        strValue.Empty();
        return nResult;
    }
    // The stored text need not end in a NUL, and SetStringValue writes none, so the end comes from
    // the returned length: "abc.dll" gives cbData 7 and szText[7] becomes the NUL.
    szText[cbData < MAX_PATH ? cbData : MAX_PATH] = '\0';
    strValue = szText;
    return ERROR_SUCCESS;
}

LONG CPropertyPageAdvanced::SetDwordValue(CString strName, DWORD dwValue)
{
    LONG nResult = SetDriverDword(m_hKey, strName, dwValue);
    if (nResult == ERROR_ACCESS_DENIED)
        ShowRegistryAccessDenied();
    return nResult;
}

LONG CPropertyPageAdvanced::SetStringValue(CString strName, const char* pszText, int nLength)
{
    LONG nResult = SetupRegistry().setValue(m_hKey, strName, REG_SZ, reinterpret_cast<const BYTE*>(pszText),
                                            static_cast<DWORD>(nLength));
    if (nResult == ERROR_ACCESS_DENIED)
        ShowRegistryAccessDenied();
    return nResult;
}

void CPropertyPageAdvanced::ShowRegistryAccessDenied()
{
    AfxMessageBox(kAccessDenied, MB_OK);
}

BOOL CPropertyPageAdvanced::OnHelpInfo(HELPINFO* pHelpInfo)
{
    ShowControlHelp(pHelpInfo);
    return TRUE;
}
