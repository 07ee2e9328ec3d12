/*
 * Reads the driver's debug word and log settings from the server into the page's fields and sends
 * back those that changed. OnSetActive closes both flag groups and reads; OnKillActive remembers
 * the shown values as the previous ones, takes the controls and lets ApplyToServer send each
 * difference by property name. Tables drive this: kDebugFlags ties bits to check boxes, and
 * Setting ties a property to its fields and messages. A login only enables the boxes of one group.
 * Without m_pDriver nothing is read or sent.
 */
#include "setup/PropertyPageDebug.h"
#include "setup/DebugLoginDlg.h"
#include "server/ServerCall.h"
#include "setup/SetupPageSupport.h"

namespace {

enum { GROUP_DUD, GROUP_DRV };

// An entry's place in the table is also its index in m_ctlFlags, m_bFlags and m_bPrevFlags. Each
// entry needs a bit of its own, since SendDebugFlags sets and clears the bits box by box.
struct DebugFlag {
    DWORD dwBit;
    int nIDC;
    int nGroup;
};

// The bits without a box (0x0400 and those from 0x4000 up) keep what the
// server gave.
const DebugFlag kDebugFlags[CPropertyPageDebug::FLAG_COUNT] = {
    { 0x0001, IDC_FLAG_GENERAL, GROUP_DUD },
    { 0x0002, IDC_FLAG_READ, GROUP_DUD },
    { 0x0004, IDC_FLAG_SEND, GROUP_DUD },
    { 0x0008, IDC_FLAG_PARSE_ADDR, GROUP_DUD },
    { 0x0010, IDC_FLAG_DISPLAY_ADDR, GROUP_DUD },
    { 0x2000, IDC_FLAG_ERRORS, GROUP_DUD },
    { 0x0200, IDC_FLAG_INTERFACES, GROUP_DRV },
    { 0x0020, IDC_FLAG_CHANNEL, GROUP_DRV },
    { 0x0080, IDC_FLAG_DEVICE, GROUP_DRV },
    { 0x0100, IDC_FLAG_DATABLOCK, GROUP_DRV },
    { 0x0040, IDC_FLAG_FMS_CHANNEL, GROUP_DRV },
    { 0x1000, IDC_FLAG_OUTPUT_PROCESS, GROUP_DRV },
    { 0x0800, IDC_FLAG_DIGITAL_SIGNALS, GROUP_DRV },
};

const char kDebugFlagsName[] = "DebugFlags";

typedef CPropertyPageDebug Page;

// A setting of the driver other than the flags: a text, or a 16-bit
// integer that travels as VT_I2.
struct Setting {
    LPCSTR pszName;
    // Decides which members are used: VT_BSTR the two texts, VT_I2 the two numbers. The other pair
    // is null and must not be followed.
    VARTYPE vt;                          // VT_BSTR or VT_I2
    CString Page::*pText;
    CString Page::*pPrevText;
    int Page::*pNumber;
    int Page::*pPrevNumber;
    LPCSTR pszReadFailed;                // null: pszFallback, without a message
    LPCSTR pszFallback;
    LPCSTR pszRefused;
    LPCSTR pszNoBstr;                    // null: the send is skipped without a message
};

// The only setting with a null pszReadFailed: an unreadable value becomes "10" silently. That path
// assigns to pText, so a number setting must have a message there.
const Setting kBlockScans = {
    "BlockScansPerSecond", VT_BSTR, &Page::m_strBlockScans, &Page::m_strPrevBlockScans, nullptr, nullptr,
    nullptr, "10",
    "Failed to set the block scans per second value on RARIRU server!",
    "Error creating bstring for block scans per second",
};
const Setting kLogToFile = {
    "LogToFile", VT_I2, nullptr, nullptr, &Page::m_nLogToFile, &Page::m_nPrevLogToFile,
    "Error getting Log to file flags", nullptr,
    "Failed to set the log to file flag on RARIRU server!",
    nullptr,
};
const Setting kLogFilePath = {
    "LogFilePath", VT_BSTR, &Page::m_strLogFilePath, &Page::m_strPrevLogFilePath, nullptr, nullptr,
    "Error getting Log file path", nullptr,
    "Failed to set the log file path on RARIRU server!",
    "Error creating bstring for log file path",
};
const Setting kLogFilePeriode = {
    "LogFilePeriode", VT_I2, nullptr, nullptr, &Page::m_nLogFilePeriode, &Page::m_nPrevLogFilePeriode,
    "Error getting Log file periode", nullptr,
    "Failed to set the log file periode on RARIRU server!",
    "Error creating bstring for log file periode",
};
const Setting kRingBufferSize = {
    "LogFileRingBufferSize", VT_I2, nullptr, nullptr, &Page::m_nRingBufferSize, &Page::m_nPrevRingBufferSize,
    "Error getting Log file ring buffer size", nullptr,
    "Failed to set the log file ring buffer size on RARIRU server!",
    "Error creating bstring for log file ring buffer size",
};
const Setting kUserDataLen = {
    "LogUserDataLen", VT_I2, nullptr, nullptr, &Page::m_nUserDataLen, &Page::m_nPrevUserDataLen,
    "Error getting Log user data size", nullptr,
    "Failed to set the log userdata size on RARIRU server!",
    "Error creating bstring for log user data size",
};

const Setting* const kReadOrder[] = {
    &kBlockScans, &kLogToFile, &kLogFilePath, &kLogFilePeriode, &kRingBufferSize, &kUserDataLen,
};
// ShownValues is indexed by this table, so it must list every setting of kReadOrder: one left out
// would be shown but neither remembered nor sent.
const Setting* const kSendOrder[] = {
    &kBlockScans, &kLogToFile, &kLogFilePeriode, &kLogFilePath, &kRingBufferSize, &kUserDataLen,
};
const size_t kSettingCount = sizeof(kSendOrder) / sizeof(kSendOrder[0]);

// The server's value in the form the page keeps. A 32-bit word may come
// signed or unsigned: its bit pattern is taken either way. A value without
// that form, or none at all, is no value.
BOOL ConvertValue(VARIANT& source, VARTYPE vt, VARIANT& value)
{
    VariantInit(&value);
    // VariantChangeType would make 0 or an empty text of an empty variant, and a property without
    // a value would pass for a setting.
    if (source.vt == VT_EMPTY || source.vt == VT_NULL || (source.vt & (VT_ARRAY | VT_BYREF)))
        return FALSE;
    // VariantChangeType refuses an unsigned number above 0x7FFFFFFF as an overflow. Taken over bit
    // by bit, 0x80000001 becomes -2147483647 here and 0x80000001 again through the cast in
    // ReadFromServer.
    if (vt == VT_I4 && source.vt == VT_UI4) {
        value.vt = VT_I4;
        value.lVal = static_cast<LONG>(source.ulVal);
        return TRUE;
    }
    // A number too large for the wanted type fails here and counts as unreadable, such as 40000
    // for a VT_I2.
    return SUCCEEDED(VariantChangeType(&value, &source, 0, vt));
}

} // namespace

// The fields as they stood before the controls were taken.
struct CPropertyPageDebug::ShownValues {
    int flags[FLAG_COUNT];
    // Slot i belongs to kSendOrder[i]. A text setting fills texts[i] and leaves numbers[i] at 0; a
    // number setting leaves texts[i] empty.
    CString texts[kSettingCount];
    int numbers[kSettingCount];
};

IMPLEMENT_DYNCREATE(CPropertyPageDebug, CPropertyPage)

BEGIN_MESSAGE_MAP(CPropertyPageDebug, CPropertyPage)
    ON_BN_CLICKED(IDC_LOGIN_DUD, OnLoginDud)
    ON_BN_CLICKED(IDC_LOGIN_DRV, OnLoginDrv)
    ON_EN_KILLFOCUS(IDC_BLOCK_SCANS, OnKillFocusBlockScans)
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

CPropertyPageDebug::CPropertyPageDebug()
    : CPropertyPage(IDD),
      m_pDriver(nullptr),
      m_nDebugFlags(0),
      m_bHasDebugFlags(FALSE),
      m_bFlags(),
      m_nLogToFile(1),
      m_nLogFilePeriode(1),
      m_nRingBufferSize(0),
      m_nUserDataLen(0),
      m_bPrevFlags(),
      m_nPrevLogToFile(1),
      m_nPrevLogFilePeriode(1),
      m_nPrevRingBufferSize(0),
      m_nPrevUserDataLen(0)
{
}

void CPropertyPageDebug::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    for (int i = 0; i < FLAG_COUNT; ++i) {
        DDX_Control(pDX, kDebugFlags[i].nIDC, m_ctlFlags[i]);
        DDX_Check(pDX, kDebugFlags[i].nIDC, m_bFlags[i]);
    }
    DDX_Control(pDX, IDC_BLOCK_SCANS, m_ctlBlockScans);
    DDX_Text(pDX, IDC_BLOCK_SCANS, m_strBlockScans);
    ExchangeChoice(pDX, IDC_LOG_TO_FILE_OFF, m_nLogToFile);
    ExchangeChoice(pDX, IDC_LOG_PERIOD_HOUR, m_nLogFilePeriode);
    DDX_Text(pDX, IDC_LOG_FILE_PATH, m_strLogFilePath);
    // Both travel as 16-bit integers.
    DDX_Text(pDX, IDC_RING_BUFFER_SIZE, m_nRingBufferSize);
    // 32767 is the largest number a VT_I2 holds. The check has to follow its own DDX_Text
    // directly, because a failure sends the focus to the control exchanged last.
    DDV_MinMaxInt(pDX, m_nRingBufferSize, 0, 32767);
    DDX_Text(pDX, IDC_USER_DATA_LEN, m_nUserDataLen);
    DDV_MinMaxInt(pDX, m_nUserDataLen, 0, 32767);
}

CPropertyPageDebug::ShownValues CPropertyPageDebug::Fields() const
{
    ShownValues values = {};
    for (int i = 0; i < FLAG_COUNT; ++i)
        values.flags[i] = m_bFlags[i];
    for (size_t i = 0; i < kSettingCount; ++i) {
        const Setting& setting = *kSendOrder[i];
        if (setting.vt == VT_BSTR)
            values.texts[i] = this->*setting.pText;
        else
            values.numbers[i] = this->*setting.pNumber;
    }
    return values;
}

// The counterpart of Fields. With bPrevious FALSE it restores the fields after a failed exchange;
// with TRUE it sets the values that ApplyToServer compares the fields with.
void CPropertyPageDebug::PutValues(const ShownValues& values, BOOL bPrevious)
{
    int* pFlags = bPrevious ? m_bPrevFlags : m_bFlags;
    for (int i = 0; i < FLAG_COUNT; ++i)
        pFlags[i] = values.flags[i];
    for (size_t i = 0; i < kSettingCount; ++i) {
        const Setting& setting = *kSendOrder[i];
        if (setting.vt == VT_BSTR)
            this->*(bPrevious ? setting.pPrevText : setting.pText) = values.texts[i];
        else
            this->*(bPrevious ? setting.pPrevNumber : setting.pNumber) = values.numbers[i];
    }
}

BOOL CPropertyPageDebug::OnSetActive()
{
    // A login holds only until the page is left.
    EnableFlagGroup(GROUP_DUD, FALSE);
    EnableFlagGroup(GROUP_DRV, FALSE);
    ReadFromServer();
    UpdateData(FALSE);
    // Relies on ReadFromServer having just set m_bHasDebugFlags: without a word from the server
    // there is nothing a login could open.
    GetDlgItem(IDC_LOGIN_DUD)->EnableWindow(m_bHasDebugFlags);
    GetDlgItem(IDC_LOGIN_DRV)->EnableWindow(m_bHasDebugFlags);
    return CPropertyPage::OnSetActive();
}

void CPropertyPageDebug::ReadFromServer()
{
    // Cleared first, so that a word read at an earlier visit does not count when this read fails
    // or there is no driver.
    m_bHasDebugFlags = FALSE;
    if (!m_pDriver)
        return;

    CCallVariant value;
    if (ReadProperty(kDebugFlagsName, VT_I4, value)) {
        m_nDebugFlags = static_cast<DWORD>(value.v.lVal);
        m_bHasDebugFlags = TRUE;
        for (int i = 0; i < FLAG_COUNT; ++i)
            m_bFlags[i] = (m_nDebugFlags & kDebugFlags[i].dwBit) ? 1 : 0;
    } else {
        AfxMessageBox("Error getting Debug Flags");
    }

    for (const Setting* pSetting : kReadOrder) {
        // When a read fails and has a message, the field keeps what it held, and that is what the
        // page shows.
        if (ReadProperty(pSetting->pszName, pSetting->vt, value)) {
            if (pSetting->vt == VT_BSTR)
                this->*pSetting->pText = CString(value.v.bstrVal);
            else
                this->*pSetting->pNumber = value.v.iVal;
        } else if (pSetting->pszReadFailed) {
            AfxMessageBox(pSetting->pszReadFailed);
        } else {
            this->*pSetting->pText = pSetting->pszFallback;
        }
    }
}

BOOL CPropertyPageDebug::ReadProperty(LPCSTR pszName, VARTYPE vt, CCallVariant& value)
{
    // ReadFromServer passes the same variant for one property after another. The last value has to
    // be freed here, because ConvertValue starts with VariantInit, which would drop a text without
    // freeing it.
    VariantClear(&value.v);
    CCallVariant name, values, codes;
    if (!name.SetText(pszName))
        return FALSE;
    HRESULT hr = GetMany(m_pDriver, 0, name.v, &values.v, &codes.v);
    return hr >= 0 && ConvertValue(values.v, vt, value.v);
}

HRESULT CPropertyPageDebug::SendProperty(const CCallVariant& name, const CCallVariant& value)
{
    CCallVariant codes;
    return SetMany(m_pDriver, 0, name.v, value.v, &codes.v);
}

BOOL CPropertyPageDebug::OnKillActive()
{
    // Must come before UpdateData, while the fields still hold what the page last showed.
    ShownValues shown = Fields();
    // The exchange stops at the first bad entry, with earlier fields already overwritten. A ring
    // buffer size of 40000 fails after the flags and the path are taken; if those stayed, the next
    // attempt would remember them as the previous values and find no change to send.
    if (!UpdateData(TRUE)) {
        // The field's message has shown; nothing goes to the server.
        PutValues(shown, FALSE);
        // FALSE keeps the page in front, with the user's entries still in the controls.
        return FALSE;
    }
    PutValues(shown, TRUE);
    ApplyToServer();
    return CPropertyPage::OnKillActive();
}

void CPropertyPageDebug::ApplyToServer()
{
    if (!m_pDriver)
        return;
    SendDebugFlags();
    for (const Setting* pSetting : kSendOrder) {
        const Setting& setting = *pSetting;
        BOOL bText = setting.vt == VT_BSTR;
        if (bText ? this->*setting.pText == this->*setting.pPrevText
                  : this->*setting.pNumber == this->*setting.pPrevNumber)
            continue;

        CCallVariant name, value;
        BOOL bMade = name.SetText(setting.pszName);
        if (bMade && bText)
            bMade = value.SetText(this->*setting.pText);
        else if (bMade)
            value.SetShort(this->*setting.pNumber);
        if (!bMade) {
            if (setting.pszNoBstr)
                AfxMessageBox(setting.pszNoBstr);
            continue;
        }
        // Only S_OK counts as accepted: S_FALSE, though a success code, is treated as a refusal.
        if (SendProperty(name, value) == S_OK)
            continue;
        // A refused setting goes back to its previous value in the field and on the page, and the
        // settings after it are still sent.
        AfxMessageBox(setting.pszRefused);
        if (bText)
            this->*setting.pText = this->*setting.pPrevText;
        else
            this->*setting.pNumber = this->*setting.pPrevNumber;
        UpdateData(FALSE);
    }
}

void CPropertyPageDebug::SendDebugFlags()
{
    if (!m_bHasDebugFlags)
        return;
    // Starts from the server's whole word, so that bits without a box survive: 0x4001 with the
    // 0x0002 box newly checked becomes 0x4003 and goes out as the text "16387".
    DWORD dwWord = m_nDebugFlags;
    BOOL bChanged = FALSE;
    for (int i = 0; i < FLAG_COUNT; ++i) {
        if (m_bFlags[i] == m_bPrevFlags[i])
            continue;
        bChanged = TRUE;
        if (m_bFlags[i] == 1)
            dwWord |= kDebugFlags[i].dwBit;
        else
            dwWord &= ~kDebugFlags[i].dwBit;
    }
    if (!bChanged)
        return;

    CString strWord;
    strWord.Format("%d", static_cast<int>(dwWord));
    CCallVariant name, value;
    if (!name.SetText(kDebugFlagsName) || !value.SetText(strWord))
        return;
    if (SendProperty(name, value) == S_OK) {
        m_nDebugFlags = dwWord;
        return;
    }
    AfxMessageBox("Failed to set the debug flags on RARIRU server!");
    // m_nDebugFlags still holds the old word, so resetting the boxes makes the page agree with it
    // again.
    for (int i = 0; i < FLAG_COUNT; ++i)
        m_bFlags[i] = m_bPrevFlags[i];
    UpdateData(FALSE);
}

void CPropertyPageDebug::OnKillFocusBlockScans()
{
    if (!m_pDriver)
        return;
    // Only this edit is taken: the page's other fields go to the server,
    // as changes against their previous values, when the page is left.
    CString strRemembered = m_strBlockScans;
    m_ctlBlockScans.GetWindowText(m_strBlockScans);
    if (m_strBlockScans == strRemembered)
        return;

    CCallVariant name, value;
    if (!name.SetText("BlockScansPerSecondVal") || !value.SetText(m_strBlockScans)) {
        AfxMessageBox("Error creating bstring for block scans per second value");
        return;
    }
    if (SendProperty(name, value) == S_OK)
        return;
    AfxMessageBox("Block scans per second is out of range!");
    // When "10" was changed to "500" and refused, "10" returns to both the field and the edit.
    // Otherwise Fields would later remember the refused text as the previous value.
    m_strBlockScans = strRemembered;
    m_ctlBlockScans.SetWindowText(m_strBlockScans);
}

void CPropertyPageDebug::OnLoginDud()
{
    Login(GROUP_DUD);
}

void CPropertyPageDebug::OnLoginDrv()
{
    Login(GROUP_DRV);
}

void CPropertyPageDebug::Login(int nGroup)
{
    if (!m_bHasDebugFlags)
        return;
    CDebugLoginDlg dialog(this);
    // A cancelled login changes nothing: a group opened earlier in this visit stays open.
    if (dialog.DoModal() != IDOK)
        return;
    // The dialog empties its edit before it ends but keeps m_bAccepted, so the answer can still be
    // asked for here.
    EnableFlagGroup(nGroup, dialog.IsPasswordAccepted());
}

// Acts on the windows only. A disabled box still takes part in the exchange and keeps its state,
// so a group that was not opened counts as unchanged when the page is left.
void CPropertyPageDebug::EnableFlagGroup(int nGroup, BOOL bEnable)
{
    for (int i = 0; i < FLAG_COUNT; ++i) {
        if (kDebugFlags[i].nGroup == nGroup)
            GetDlgItem(kDebugFlags[i].nIDC)->EnableWindow(bEnable);
    }
}

BOOL CPropertyPageDebug::OnHelpInfo(HELPINFO* pHelpInfo)
{
    ShowControlHelp(pHelpInfo);
    return TRUE;
}
