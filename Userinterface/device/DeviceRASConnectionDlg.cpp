/*
 * Lets the user edit the dial-up settings of the document's current device. The m_props records,
 * indexed by the PROP_ enum, are the exchange buffer: opening fills them from the driver in one
 * call, then copies them to the dialog's text members and selects the modem; the exit button goes
 * the other way. Names and values travel as two arrays paired by position. Answer arrays are
 * walked by index, with DISP_E_BADINDEX serving as the end mark. Without a document or driver the
 * dialog opens unfilled and the exit button writes nothing.
 */
#include "device/DeviceRASConnectionDlg.h"
#include "model/DeviceObj.h"
#include "server/DrvError.h"
#include "model/PropertyExchange.h"
#include "server/ServerCall.h"
#include "core/UserInterfaceDoc.h"

namespace {

// Must keep the order of the PROP_ enum, since BuildPropNames pairs the two by index alone. The
// strings go to the driver as they stand.
const LPCSTR kPropNames[CDeviceRASConnectionDlg::PROP_COUNT] = {
    "RASDeviceName", "RASDeviceType", "RASUsedID", "RASPassword", "RASCountryCode", "RASPhoneNumber",
};

// Element nIndex of an answer array as text; DISP_E_BADINDEX past its end.
// Any other failure has been shown.
HRESULT TakeText(const VARIANT& answer, LONG nIndex, CString& strText)
{
    CCallVariant element;
    HRESULT hr = TakeReplyElement(answer, nIndex, &element.v);
    // Returned without a message, because running past the end is how ReadModemList recognises a
    // complete list.
    if (hr == DISP_E_BADINDEX)
        return hr;
    if (FAILED(hr)) {
        AfxMessageBox("SafeArrayGetElement () failed");
        return hr;
    }
    // Converts in place, so a numeric element is accepted as well: a VT_I2 of 49 becomes "49".
    hr = VariantChangeType(&element.v, &element.v, 0, VT_BSTR);
    if (FAILED(hr)) {
        AfxMessageBox("VariantChangeType () failed");
        return hr;
    }
    strText = V_BSTR(&element.v);
    return S_OK;
}

} // namespace

BEGIN_MESSAGE_MAP(CDeviceRASConnectionDlg, CDialog)
    ON_BN_CLICKED(IDC_RAS_EXIT, OnClickedExit)
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
END_MESSAGE_MAP()

CDeviceRASConnectionDlg::CDeviceRASConnectionDlg(CWnd* pParent)
    : CDialog(IDD, pParent),
      m_pDoc(nullptr),
      m_hIcon(::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDR_MAINFRAME)))
{
    // Needs no document or driver, so the names are ready before the opener sets m_pDoc.
    BuildPropNames();
}

void CDeviceRASConnectionDlg::BuildPropNames()
{
    for (int i = 0; i < PROP_COUNT; ++i)
        SetPropName(kPropNames[i], i, VT_BSTR);
}

// Leaves m_strValue alone; only ReadSettings and OnClickedExit put values into the records.
void CDeviceRASConnectionDlg::SetPropName(CString strName, int nIndex, VARTYPE vt)
{
    m_props[nIndex].m_strName = strName;
    m_props[nIndex].m_vt = vt;
}

// The first pass attaches m_cbModem to its window, so the list can't be filled before that. The
// chosen modem is not exchanged here: SelectModem sets it and OnClickedExit reads it.
void CDeviceRASConnectionDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RAS_MODEM, m_cbModem);
    DDX_Text(pDX, IDC_RAS_USER_ID, m_strUserId);
    DDX_Text(pDX, IDC_RAS_PASSWORD, m_strPassword);
    DDX_Text(pDX, IDC_RAS_PHONE_NUMBER, m_strPhoneNumber);
    DDX_Text(pDX, IDC_RAS_COUNTRY_CODE, m_strCountryCode);
}

// Null when either the document or its driver is missing. Callers test this before they use
// DeviceId, which dereferences m_pDoc unchecked.
IDriverServer* CDeviceRASConnectionDlg::Driver() const
{
    return m_pDoc ? m_pDoc->m_pDriver : nullptr;
}

// Requires a document with a current device.
long CDeviceRASConnectionDlg::DeviceId() const
{
    return m_pDoc->m_pCurDevice->GetId();
}

BOOL CDeviceRASConnectionDlg::OnInitDialog()
{
    // Has to come first: the base class runs the data exchange that attaches m_cbModem, which
    // ReadModemList then fills.
    CDialog::OnInitDialog();
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
    if (!Driver())
        return TRUE;
    // A failed settings read skips the modem list, so the user gets one message. FALSE here only
    // tells Windows not to set the default focus; it does not close the dialog.
    if (!ReadSettings() || !ReadModemList())
        return FALSE;
    m_strUserId = m_props[PROP_USER_ID].m_strValue;
    m_strPassword = m_props[PROP_PASSWORD].m_strValue;
    m_strCountryCode = m_props[PROP_COUNTRY_CODE].m_strValue;
    m_strPhoneNumber = m_props[PROP_PHONE_NUMBER].m_strValue;
    // Works only after ReadModemList has added the rows. The UpdateData call that follows leaves
    // the selection as it is, since only the text fields are copied.
    SelectModem(m_props[PROP_DEVICE_NAME].m_strValue);
    UpdateData(FALSE);
    return TRUE;
}

// Both kinds of array are built in the same index order, which is what ties value i to name i in a
// write.
BOOL CDeviceRASConnectionDlg::BuildRequest(BOOL bValues, VARIANT* pRequest) const
{
    CString texts[PROP_COUNT];
    for (int i = 0; i < PROP_COUNT; ++i)
        texts[i] = bValues ? m_props[i].m_strValue : m_props[i].m_strName;
    return BuildTextArray(texts, PROP_COUNT, VT_VARIANT, pRequest);
}

// The answer's elements fill the records in order; the walk ends with the
// results' last element, and never goes past the six records.
BOOL CDeviceRASConnectionDlg::ReadSettings()
{
    CCallVariant names, values, results;
    if (!BuildRequest(FALSE, &names.v))
        return FALSE;
    HRESULT hr = GetMany(Driver(), DeviceId(), names.v, &values.v, &results.v);
    // S_FALSE passes this test on purpose of the loop below, which looks at each property's own
    // result code.
    if (FAILED(hr)) {
        AfxMessageBox("GetPropertyData() failed");
        return FALSE;
    }
    // An answer with four results ends at i = 4 with DISP_E_BADINDEX and still counts as read;
    // records 4 and 5 then keep the values they had.
    for (LONG i = 0; i < PROP_COUNT; ++i) {
        HRESULT code = S_OK;
        hr = ReadResultCode(results.v, i, &code);
        if (hr == DISP_E_BADINDEX)
            break;
        if (FAILED(hr)) {
            AfxMessageBox("SafeArrayGetElement () failed");
            return FALSE;
        }
        // Stricter than FAILED: any code other than S_OK stops the read. Records filled by earlier
        // passes keep their new values.
        if (code != S_OK) {
            AfxMessageBox("Property error");
            return FALSE;
        }
        hr = TakeText(values.v, i, m_props[i].m_strValue);
        if (FAILED(hr)) {
            // A value missing beside its result is a broken answer too.
            if (hr == DISP_E_BADINDEX)
                AfxMessageBox("SafeArrayGetElement () failed");
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CDeviceRASConnectionDlg::ReadModemList()
{
    CCallVariant name, values, results;
    name.SetText("RASDeviceList");
    // Asks with a single text instead of an array. S_FALSE counts as failure here, unlike in
    // ReadSettings, because the per-element results are not examined afterwards.
    if (GetMany(Driver(), DeviceId(), name.v, &values.v, &results.v) != S_OK) {
        AfxMessageBox("Error getting RAS device list");
        return FALSE;
    }
    // Has no upper bound of its own; it ends when TakeText reports the end or fails. Modems added
    // before a failure stay in the list.
    for (LONG i = 0;; ++i) {
        CString strEntry;
        HRESULT hr = TakeText(values.v, i, strEntry);
        if (hr == DISP_E_BADINDEX)
            return TRUE;
        if (FAILED(hr))
            return FALSE;
        AddModem(strEntry);
    }
}

// An entry is a device name, ";" and a device type; without ";" it is all
// type. A name or type too long for its field leaves the entry out.
void CDeviceRASConnectionDlg::AddModem(const CString& strEntry)
{
    // Splits at the first ";" only. "Modem1;isdn" gives nSplit 6, name "Modem1" and type "isdn"; a
    // second ";" would stay in the type.
    int nSplit = strEntry.Find(';');
    CString strName = nSplit < 0 ? CString() : strEntry.Left(nSplit);
    CString strType = nSplit < 0 ? strEntry : strEntry.Mid(nSplit + 1);
    RASDEVINFOA device = {};
    // The >= keeps one byte for the terminating null. Without this test lstrcpynA would cut the
    // text short, and OnClickedExit would send the driver a name it never listed.
    if (strName.GetLength() >= static_cast<int>(sizeof(device.szDeviceName))
        || strType.GetLength() >= static_cast<int>(sizeof(device.szDeviceType)))
        return;
    device.dwSize = sizeof(device);
    lstrcpynA(device.szDeviceName, strName, sizeof(device.szDeviceName));
    lstrcpynA(device.szDeviceType, strType, sizeof(device.szDeviceType));
    INT_PTR nIndex = m_devices.Add(device);
    // Sorting makes the row differ from the m_devices index, hence the item data. Adding "Zeta"
    // and then "Alpha" gives them indexes 0 and 1 but rows 1 and 0.
    int nItem = m_cbModem.AddString(strName);
    if (nItem >= 0)
        m_cbModem.SetItemData(nItem, static_cast<DWORD_PTR>(nIndex));
}

// The list is sorted and its own search ignores case: the name is compared
// exactly, item by item.
void CDeviceRASConnectionDlg::SelectModem(const CString& strName)
{
    int nCount = m_cbModem.GetCount();
    for (int i = 0; i < nCount; ++i) {
        CString strItem;
        m_cbModem.GetLBText(i, strItem);
        // CString's comparison is case-sensitive. With duplicate names the first row wins.
        if (strItem == strName) {
            m_cbModem.SetCurSel(i);
            return;
        }
    }
    // Clears the selection when the stored modem is not in the list; OnClickedExit then writes
    // nothing until the user picks one.
    m_cbModem.SetCurSel(-1);
}

// Closes only once the driver took all six settings; a refusal is shown
// and the user's values stay for another try.
void CDeviceRASConnectionDlg::OnClickedExit()
{
    // Brings the edit fields into the text members before they are copied to the records.
    UpdateData(TRUE);
    int nItem = m_cbModem.GetCurSel();
    if (nItem < 0 || !Driver())
        return;
    // Name and type both come from this one entry, so the pair sent always belongs together.
    const RASDEVINFOA& device = m_devices[static_cast<INT_PTR>(m_cbModem.GetItemData(nItem))];
    m_props[PROP_DEVICE_NAME].m_strValue = device.szDeviceName;
    m_props[PROP_DEVICE_TYPE].m_strValue = device.szDeviceType;
    m_props[PROP_USER_ID].m_strValue = m_strUserId;
    m_props[PROP_PASSWORD].m_strValue = m_strPassword;
    m_props[PROP_COUNTRY_CODE].m_strValue = m_strCountryCode;
    m_props[PROP_PHONE_NUMBER].m_strValue = m_strPhoneNumber;

    CCallVariant names, values, results;
    if (!BuildRequest(FALSE, &names.v) || !BuildRequest(TRUE, &values.v))
        return;
    HRESULT hr = SetMany(Driver(), DeviceId(), names.v, values.v, &results.v);
    // S_FALSE is a success code that FAILED would let through, so it is tested by itself; the
    // results array then tells which properties were refused.
    if (hr == S_FALSE) {
        ShowRejectedResults(results.v, PROP_COUNT);
        return;
    }
    // Only S_OK gets past this point. As the dialog ends through OnCancel, DoModal returns
    // IDCANCEL after a successful write too.
    if (hr != S_OK) {
        ShowDrvError(hr);
        return;
    }
    // Ends as the window's close command does.
    OnCancel();
}

// Draws the icon by hand while the dialog is minimised; otherwise the default painting applies.
void CDeviceRASConnectionDlg::OnPaint()
{
    if (!IsIconic()) {
        CDialog::OnPaint();
        return;
    }
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    CRect rect;
    GetClientRect(&rect);
    // Centres the icon, with the + 1 rounding up: a width of 37 and an icon of 32 give x = 3.
    int x = (rect.Width() - GetSystemMetrics(SM_CXICON) + 1) / 2;
    int y = (rect.Height() - GetSystemMetrics(SM_CYICON) + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
}

HCURSOR CDeviceRASConnectionDlg::OnQueryDragIcon()
{
    return static_cast<HCURSOR>(m_hIcon);
}
