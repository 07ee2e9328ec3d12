#include "AfxDialog.h"
#include "AfxApp.h"
#include "AfxCharGuard.h"
#include "AfxIPAddressFields.h"
#include "AfxSeams.h"
#include <float.h>
#include <limits.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <map>
#include <vector>

namespace {

// Thrown by CDataExchange::Fail, caught by UpdateData: the field whose
// entry was refused, 0 when the pass found no control.
struct DataExchangeFailure {
    UINT nIDField;
    BOOL bEdit;
};

// Save passes that are reporting a refused field. Their message box and the
// focus they put back take the focus from other fields, whose kill-focus
// handlers read the controls again: such a nested pass would refuse the
// same field once more, with a second message.
int g_nReportingPasses = 0;

struct ReportingPass {
    ReportingPass() { ++g_nReportingPasses; }
    ~ReportingPass() { --g_nReportingPasses; }
};

// The dialog manager needs a dialog procedure; the dialog's messages reach
// the object through its subclassed window procedure instead.
INT_PTR CALLBACK AfxDlgProc(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

bool IsIPAddressControl(HWND hWnd)
{
    // Known by the class's atom after the first control of a class: its
    // name would be copied out at every exchange.
    static std::map<ATOM, bool> s_isAddress;
    const ATOM atom = static_cast<ATOM>(::GetClassLongPtrA(hWnd, GCW_ATOM));
    auto known = s_isAddress.find(atom);
    if (atom && known != s_isAddress.end())
        return known->second;
    char className[32] = {};
    ::GetClassNameA(hWnd, className, sizeof(className));
    const bool bAddress = lstrcmpiA(className, WC_IPADDRESSA) == 0;
    if (atom)
        s_isAddress[atom] = bAddress;
    return bAddress;
}

// A control's text set only when it differs: setting the same text again
// notifies the dialog and redraws the control for nothing.
void SetTextIfChanged(HWND hWndCtrl, LPCSTR lpszText)
{
    const int nLength = lstrlenA(lpszText);
    if (::GetWindowTextLengthA(hWndCtrl) == nLength) {
        std::vector<char> current(nLength + 1);
        ::GetWindowTextA(hWndCtrl, current.data(), nLength + 1);
        if (lstrcmpA(current.data(), lpszText) == 0)
            return;
    }
    ::SetWindowTextA(hWndCtrl, lpszText);
}

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

// A whole decimal number with blanks around it and an optional sign,
// within [minValue, maxValue].
bool ParseWholeNumber(LPCSTR text, long long minValue, long long maxValue, long long& value)
{
    while (IsBlank(*text))
        ++text;
    bool bNegative = *text == '-';
    if (*text == '-' || *text == '+')
        ++text;
    if (*text < '0' || *text > '9')
        return false;
    unsigned long long magnitude = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        magnitude = magnitude * 10 + (*text - '0');
        if (magnitude > 0xFFFFFFFFull + 1)
            return false;
    }
    while (IsBlank(*text))
        ++text;
    if (*text)
        return false;
    long long result = bNegative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
    if (result < minValue || result > maxValue)
        return false;
    value = result;
    return true;
}

const char kEnterWholeNumber[] = "Enter a whole number.";
const char kEnterUnsignedNumber[] = "Enter a whole number of 0 or more.";

// Exchanges a whole number of a type's range with a text field.
template <class T>
void ExchangeWholeNumber(CDataExchange* pDX, int nIDC, T& value, LPCSTR lpszFormat, long long minValue,
                         long long maxValue, LPCSTR lpszMessage)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    CWnd* pCtrl = CWnd::FromHandle(hWndCtrl);
    if (pDX->m_bSaveAndValidate) {
        CString text;
        pCtrl->GetWindowText(text);
        long long number = 0;
        if (!ParseWholeNumber(text, minValue, maxValue, number))
            pDX->Fail(lpszMessage);
        value = static_cast<T>(number);
    } else {
        CString text;
        text.Format(lpszFormat, value);
        SetTextIfChanged(hWndCtrl, text);
    }
}

template <class T>
void CheckRange(CDataExchange* pDX, T value, T minVal, T maxVal)
{
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    CString message;
    message.Format("Enter a number between %s and %s.", std::to_string(minVal).c_str(),
                   std::to_string(maxVal).c_str());
    pDX->Fail(message);
}

// A dotted address of four fields 0..255 and nothing after it.
bool ParseDottedAddress(LPCSTR text, DWORD& address)
{
    unsigned field[4];
    char trailing;
    if (sscanf(text, "%u.%u.%u.%u%c", &field[0], &field[1], &field[2], &field[3], &trailing) != 4
        || field[0] > 255 || field[1] > 255 || field[2] > 255 || field[3] > 255)
        return false;
    address = MAKEIPADDRESS(field[0], field[1], field[2], field[3]);
    return true;
}

// The IP address control neither takes nor gives its address as window text.
// A held text that the control shows as it stands is kept on the way back:
// "192.168.001.010" stays as it is written, and a text that is no address
// (shown blank) is not emptied, unless the user changed the control.
void ExchangeIPAddress(CDataExchange* pDX, HWND hWndCtrl, CString& value)
{
    DWORD held = 0;
    const bool bHeldParses = ParseDottedAddress(value, held);
    if (!pDX->m_bSaveAndValidate) {
        // What the control shows already is not set again: IPM_GETADDRESS
        // answers the number of fields that are filled in.
        DWORD shown = 0;
        const LRESULT nFilled = ::SendMessageA(hWndCtrl, IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&shown));
        if (!bHeldParses) {
            if (nFilled != 0)
                ::SendMessageA(hWndCtrl, IPM_CLEARADDRESS, 0, 0);
        } else if (nFilled != 4 || shown != held) {
            ::SendMessageA(hWndCtrl, IPM_SETADDRESS, 0, held);
        }
        return;
    }
    if (::SendMessageA(hWndCtrl, IPM_ISBLANK, 0, 0)) {
        if (bHeldParses)
            value.Empty();
        return;
    }
    DWORD address = 0;
    ::SendMessageA(hWndCtrl, IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&address));
    if (bHeldParses && address == held)
        return;
    value.Format("%u.%u.%u.%u", static_cast<unsigned>(FIRST_IPADDRESS(address)),
                 static_cast<unsigned>(SECOND_IPADDRESS(address)), static_cast<unsigned>(THIRD_IPADDRESS(address)),
                 static_cast<unsigned>(FOURTH_IPADDRESS(address)));
}

}

// ---------------------------------------------------------------------------
// CDialog

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
    ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_pParentWnd(pParentWnd), m_lpszTemplateName(MAKEINTRESOURCEA(nIDTemplate))
{
}

CDialog::CDialog(LPCSTR lpszTemplateName, CWnd* pParentWnd)
    : m_pParentWnd(pParentWnd), m_lpszTemplateName(lpszTemplateName)
{
}

UINT CDialog::GetTemplateId() const
{
    return IS_INTRESOURCE(m_lpszTemplateName) ? static_cast<UINT>(reinterpret_cast<UINT_PTR>(m_lpszTemplateName)) : 0;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    return Create(MAKEINTRESOURCEA(nIDTemplate), pParentWnd);
}

BOOL CDialog::Create(LPCSTR lpszTemplateName, CWnd* pParentWnd)
{
    m_lpszTemplateName = lpszTemplateName;
    if (pParentWnd)
        m_pParentWnd = pParentWnd;
    m_bModal = FALSE;
    return AfxCreateDlgWindow(this, m_lpszTemplateName, m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr, FALSE);
}

BOOL AfxCreateDlgWindow(CWnd* pWnd, LPCSTR lpszTemplateName, HWND hWndParent, BOOL bHidden)
{
    AfxInitCommonControls();
    HINSTANCE hInstance = AfxGetResourceHandle();
    HRSRC hResource = ::FindResourceA(hInstance, lpszTemplateName, RT_DIALOG);
    if (!hResource) {
        TRACE("AfxCreateDlgWindow: no dialog template %p\n", static_cast<const void*>(lpszTemplateName));
        return FALSE;
    }
    const BYTE* pResource = static_cast<const BYTE*>(::LockResource(::LoadResource(hInstance, hResource)));
    std::vector<BYTE> dialogTemplate(pResource, pResource + ::SizeofResource(hInstance, hResource));

    if (bHidden && dialogTemplate.size() >= 16) {
        WORD signature;
        memcpy(&signature, &dialogTemplate[2], sizeof(signature));
        size_t styleOffset = signature == 0xFFFF ? 12 : 0;  // extended or classic template
        DWORD style;
        memcpy(&style, &dialogTemplate[styleOffset], sizeof(style));
        style &= ~WS_VISIBLE;
        memcpy(&dialogTemplate[styleOffset], &style, sizeof(style));
    }

    AfxHookWindowCreate(pWnd);
    HWND hWnd = ::CreateDialogIndirectParamA(hInstance, reinterpret_cast<LPCDLGTEMPLATEA>(dialogTemplate.data()),
                                             hWndParent, AfxDlgProc, 0);
    AfxUnhookWindowCreate();
    if (!hWnd)
        return FALSE;
    for (HWND hChild = ::GetWindow(hWnd, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        if (IsIPAddressControl(hChild))
            AfxHookIPAddressFields(hChild);
    }
    return TRUE;
}

HWND AfxModalOwner(CWnd* pParentWnd)
{
    if (pParentWnd && pParentWnd->m_hWnd)
        return ::GetAncestor(pParentWnd->m_hWnd, GA_ROOT);
    CWnd* pMainWnd = AfxGetMainWnd();
    if (!pMainWnd || !pMainWnd->m_hWnd)
        return nullptr;
    return ::GetLastActivePopup(pMainWnd->m_hWnd);
}

namespace {

// A message for the modal loop: any message, or only the window's own
// (hWndOnly and its children) and paint.
BOOL PeekModalMessage(MSG& msg, HWND hWndOnly, UINT nRemove)
{
    if (!hWndOnly)
        return ::PeekMessageA(&msg, nullptr, 0, 0, nRemove);
    return ::PeekMessageA(&msg, hWndOnly, 0, 0, nRemove) ||
           ::PeekMessageA(&msg, nullptr, WM_PAINT, WM_PAINT, nRemove);
}

// Waits for the next such message; FALSE when the program is ending.
BOOL GetModalMessage(MSG& msg, HWND hWndOnly)
{
    if (!hWndOnly)
        return ::GetMessageA(&msg, nullptr, 0, 0);
    while (!PeekModalMessage(msg, hWndOnly, PM_REMOVE))
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, INFINITE, QS_ALLINPUT);
    return TRUE;
}

}

void AfxRunModalLoop(CWnd& wnd, const std::function<BOOL()>& continueModal, const std::function<void()>& opened,
                     BOOL bHoldOtherMessages)
{
    BOOL bIdle = TRUE;
    BOOL bOpened = FALSE;
    MSG msg;
    const HWND hWndOnly = bHoldOtherMessages ? wnd.m_hWnd : nullptr;
    while (continueModal() && wnd.m_hWnd) {
        if (bIdle && !PeekModalMessage(msg, hWndOnly, PM_NOREMOVE)) {
            bIdle = FALSE;
            if (!bOpened) {
                bOpened = TRUE;
                if (!wnd.IsWindowVisible())
                    wnd.ShowWindow(SW_SHOWNORMAL);
                opened();
            }
            AfxDeleteTempMaps();
            continue;
        }
        if (!GetModalMessage(msg, hWndOnly)) {
            // The program is ending: the quit goes on to the outer loop.
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (!AfxPreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        if (AfxIsIdleMessage(&msg))
            bIdle = TRUE;
    }
}

void AfxEndModal(CWnd& wnd, HWND hOwner, BOOL bEnableOwner)
{
    if (bEnableOwner)
        ::EnableWindow(hOwner, TRUE);
    if (wnd.m_hWnd) {
        ::SetWindowPos(wnd.m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        if (hOwner && ::GetActiveWindow() == wnd.m_hWnd)
            ::SetActiveWindow(hOwner);
        wnd.DestroyWindow();
    }
}

INT_PTR CDialog::DoModal()
{
    HWND hOwner = AfxModalOwner(m_pParentWnd);
    BOOL bEnableOwner = hOwner && ::IsWindowEnabled(hOwner);
    if (bEnableOwner)
        ::EnableWindow(hOwner, FALSE);

    m_bModal = TRUE;
    m_bEnded = FALSE;
    m_nModalResult = -1;
    // A modal dialog comes on screen when its loop first waits for the
    // user, after OnInitDialog has had its way with it.
    if (AfxCreateDlgWindow(this, m_lpszTemplateName, hOwner, TRUE) && !m_bEnded)
        AfxRunModalLoop(*this, [this] { return !m_bEnded; }, [this] { AfxModalDialogOpened(*this); },
                        m_bHoldOtherMessages);

    AfxEndModal(*this, hOwner, bEnableOwner);
    m_bModal = FALSE;
    return m_nModalResult;
}

void CDialog::EndDialog(int nResult)
{
    if (m_bModal) {
        m_nModalResult = nResult;
        m_bEnded = TRUE;
    } else if (m_hWnd) {
        ShowWindow(SW_HIDE);
    }
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM)
{
    return OnInitDialog();
}

BOOL CDialog::OnInitDialog()
{
    ExecuteDlgInit(m_lpszTemplateName);
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && ::IsDialogMessageA(m_hWnd, pMsg))
        return TRUE;
    return CWnd::PreTranslateMessage(pMsg);
}

void CDialog::NextDlgCtrl() const { ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, 0, FALSE); }
void CDialog::PrevDlgCtrl() const { ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, 1, FALSE); }

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pWndCtrl->m_hWnd), TRUE);
}

void CDialog::SetDefID(UINT nID) { ::SendMessageA(m_hWnd, DM_SETDEFID, nID, 0); }
DWORD CDialog::GetDefID() const { return static_cast<DWORD>(::SendMessageA(m_hWnd, DM_GETDEFID, 0, 0)); }
void CDialog::MapDialogRect(LPRECT lpRect) const { ::MapDialogRect(m_hWnd, lpRect); }

// ---------------------------------------------------------------------------
// Data exchange

// The label's text as the user reads it: no mnemonic marks, no colon.
static CString LabelText(HWND hLabel)
{
    char text[256] = {};
    ::GetWindowTextA(hLabel, text, sizeof(text));
    std::string name;
    for (const char* p = text; *p; ++p) {
        if (*p == '&' && *++p == '\0')
            break;
        name += *p;
    }
    while (!name.empty() && (name.back() == ':' || IsBlank(name.back())))
        name.pop_back();
    return CString(name.c_str()).TrimLeft();
}

CString AfxFieldName(HWND hField)
{
    HWND hLabel = hField ? ::GetWindow(hField, GW_HWNDPREV) : nullptr;
    char className[16] = {};
    if (!hLabel || !::GetClassNameA(hLabel, className, sizeof(className)) || lstrcmpiA(className, "Static") != 0)
        return CString();
    const LONG_PTR nType = ::GetWindowLongPtrA(hLabel, GWL_STYLE) & SS_TYPEMASK;
    if (nType != SS_LEFT && nType != SS_CENTER && nType != SS_RIGHT && nType != SS_LEFTNOWORDWRAP
        && nType != SS_SIMPLE)
        return CString();
    return LabelText(hLabel);
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    if (bSaveAndValidate && g_nReportingPasses > 0)
        return FALSE;
    CDataExchange dx(this, bSaveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (const DataExchangeFailure& failure) {
        if (failure.nIDField)
            ShowRefusedField(failure.nIDField, failure.bEdit);
        return FALSE;
    }
    return TRUE;
}

// The field takes the focus for the user to mend it. A form that writes as
// its fields are left keeps no entry it refused: the controls show what the
// members hold, as after a value the object refused. A field out of sight
// never takes the focus.
void CWnd::ShowRefusedField(UINT nIDField, BOOL bEdit)
{
    ReportingPass reporting;
    if (m_bWritesAsLeft)
        UpdateData(FALSE);
    HWND hField = GetDlgItemHandle(nIDField);
    if (!hField || !::IsWindowVisible(hField))
        return;
    ::SetFocus(hField);
    if (bEdit)
        ::SendMessageA(hField, EM_SETSEL, 0, -1);
}

void CWnd::TakeTypedChoice(HWND hCombo)
{
    if ((::GetWindowLongPtrA(hCombo, GWL_STYLE) & 0x3) != CBS_DROPDOWN)
        return;
    CString strTyped;
    CWnd::FromHandle(hCombo)->GetWindowText(strTyped);
    const int nChosen = static_cast<int>(::SendMessageA(hCombo, CB_GETCURSEL, 0, 0));
    CString strChosen;
    if (nChosen != CB_ERR) {
        const int nLength = static_cast<int>(::SendMessageA(hCombo, CB_GETLBTEXTLEN, nChosen, 0));
        ::SendMessageA(hCombo, CB_GETLBTEXT, nChosen,
                       reinterpret_cast<LPARAM>(strChosen.GetBufferSetLength(nLength)));
        strChosen.ReleaseBuffer();
    }
    if (strTyped == strChosen)
        return;
    CString strEntry = strTyped;
    strEntry.Trim();
    const int nNamed = strEntry.IsEmpty() ? CB_ERR
                                          : static_cast<int>(::SendMessageA(hCombo, CB_FINDSTRINGEXACT,
                                                                            static_cast<WPARAM>(-1),
                                                                            reinterpret_cast<LPARAM>(
                                                                                static_cast<LPCSTR>(strEntry))));
    if (nNamed != CB_ERR) {
        ::SendMessageA(hCombo, CB_SETCURSEL, static_cast<WPARAM>(nNamed), 0);
        if (nNamed != nChosen)
            ::SendMessageA(m_hWnd, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(hCombo), CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(hCombo));
        return;
    }
    ReportingPass reporting;
    // The choice the form holds comes back first (typing took the box's
    // selection away), so that the focus the message takes finds nothing
    // typed.
    UpdateData(FALSE);
    CString strMessage;
    strMessage.Format("\"%s\" is not in the list. Choose one of its entries.", static_cast<LPCSTR>(strTyped));
    const CString strField = AfxFieldName(hCombo);
    if (!strField.IsEmpty())
        strMessage = strField + ": " + strMessage;
    AfxMessageBox(strMessage, MB_ICONEXCLAMATION);
    if (::IsWindowVisible(hCombo))
        ::SetFocus(hCombo);
}

BOOL CWnd::ExecuteDlgInit(LPCSTR lpszResourceName)
{
    HINSTANCE hInstance = AfxGetResourceHandle();
    HRSRC hResource = lpszResourceName ? ::FindResourceA(hInstance, lpszResourceName, AFX_RT_DLGINIT) : nullptr;
    if (!hResource)
        return TRUE;
    const char* pData = static_cast<const char*>(::LockResource(::LoadResource(hInstance, hResource)));
    const char* pEnd = pData + ::SizeofResource(hInstance, hResource);
    while (pEnd - pData >= static_cast<ptrdiff_t>(sizeof(WORD))) {
        WORD nID;
        memcpy(&nID, pData, sizeof(nID));
        pData += sizeof(nID);
        if (nID == 0)
            return TRUE;
        size_t nLength = strnlen(pData, pEnd - pData);
        if (pData + nLength == pEnd)
            break;
        HWND hWndCtrl = ::GetDlgItem(m_hWnd, nID);
        char className[16] = {};
        ::GetClassNameA(hWndCtrl, className, sizeof(className));
        UINT nMessage = lstrcmpiA(className, WC_COMBOBOXA) == 0 ? CB_ADDSTRING : LB_ADDSTRING;
        ::SendMessageA(hWndCtrl, nMessage, 0, reinterpret_cast<LPARAM>(pData));
        pData += nLength + 1;
    }
    TRACE("ExecuteDlgInit: the dialog-init resource is not terminated\n");
    return FALSE;
}

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
{
}

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    HWND hWndCtrl = m_pDlgWnd->GetDlgItemHandle(nIDC);
    if (!hWndCtrl) {
        TRACE("CDataExchange: no control %d\n", nIDC);
        throw DataExchangeFailure();
    }
    m_idLastControl = nIDC;
    m_bEditLastControl = FALSE;
    return hWndCtrl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    HWND hWndCtrl = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return hWndCtrl;
}

void CDataExchange::Fail()
{
    throw DataExchangeFailure{ m_bSaveAndValidate ? m_idLastControl : 0, m_bEditLastControl };
}

void CDataExchange::Fail(LPCSTR lpszMessage)
{
    ReportingPass reporting;
    CString strMessage = lpszMessage;
    // A form that writes as its fields are left may already show another
    // object when the message comes: the message says which field it means.
    const CString strField = m_pDlgWnd->m_bWritesAsLeft && m_idLastControl
                                 ? AfxFieldName(m_pDlgWnd->GetDlgItemHandle(m_idLastControl))
                                 : CString();
    if (!strField.IsEmpty())
        strMessage = strField + ": " + strMessage;
    AfxMessageBox(strMessage, MB_ICONEXCLAMATION);
    Fail();
}

int AfxFieldMessageBox(LPCSTR lpszText)
{
    ReportingPass reporting;
    return AfxMessageBox(lpszText, MB_ICONEXCLAMATION);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    if (rControl.m_hWnd)
        return;
    if (!rControl.SubclassWindow(pDX->PrepareCtrl(nIDC)))
        TRACE("DDX_Control: control %d is bound to another object\n", nIDC);
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (IsIPAddressControl(hWndCtrl)) {
        ExchangeIPAddress(pDX, hWndCtrl, value);
        return;
    }

    if (!pDX->m_bSaveAndValidate) {
        SetTextIfChanged(hWndCtrl, value);
        return;
    }
    // A pasted text keeps characters that the field's ANSI text would
    // give as "?". They are asked of the control's own procedure: the
    // framework's subclass hears every request in its ANSI form.
    const WNDPROC pfnControl = reinterpret_cast<WNDPROC>(::GetClassLongPtrW(hWndCtrl, GCLP_WNDPROC));
    std::vector<WCHAR> text(::CallWindowProcW(pfnControl, hWndCtrl, WM_GETTEXTLENGTH, 0, 0) + 1);
    const int nLength = static_cast<int>(::CallWindowProcW(pfnControl, hWndCtrl, WM_GETTEXT, text.size(),
                                                           reinterpret_cast<LPARAM>(text.data())));
    if (!AfxCodePageHolds(text.data(), nLength))
        pDX->Fail("The text holds characters that cannot be stored: the program keeps its texts in the characters "
                  "of the system's code page.");
    CWnd::FromHandle(hWndCtrl)->GetWindowText(value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    ExchangeWholeNumber(pDX, nIDC, value, "%d", INT_MIN, INT_MAX, kEnterWholeNumber);
}

void DDX_Text(CDataExchange* pDX, int nIDC, long& value)
{
    ExchangeWholeNumber(pDX, nIDC, value, "%ld", LONG_MIN, LONG_MAX, kEnterWholeNumber);
}

void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    ExchangeWholeNumber(pDX, nIDC, value, "%u", 0, UINT_MAX, kEnterUnsignedNumber);
}

void DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value)
{
    ExchangeWholeNumber(pDX, nIDC, value, "%lu", 0, ULONG_MAX, kEnterUnsignedNumber);
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    CWnd* pCtrl = CWnd::FromHandle(hWndCtrl);
    CString text;
    if (!pDX->m_bSaveAndValidate) {
        text.Format("%.*g", DBL_DIG, value);
        SetTextIfChanged(hWndCtrl, text);
        return;
    }
    pCtrl->GetWindowText(text);
    char* end = nullptr;
    double number = strtod(text, &end);
    while (end && IsBlank(*end))
        ++end;
    if (end == static_cast<LPCSTR>(text) || *end || !isfinite(number))
        pDX->Fail("Enter a number.");
    value = number;
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessageA(hWndCtrl, BM_GETCHECK, 0, 0));
    else if (::SendMessageA(hWndCtrl, BM_GETCHECK, 0, 0) != value)
        ::SendMessageA(hWndCtrl, BM_SETCHECK, value, 0);
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWndFirst = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = -1;
    int nIndex = 0;
    // The group: the radio buttons from the first up to the next control with WS_GROUP.
    for (HWND hWnd = hWndFirst; hWnd; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
        if (hWnd != hWndFirst && (::GetWindowLongPtrA(hWnd, GWL_STYLE) & WS_GROUP))
            break;
        if (!(::SendMessageA(hWnd, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON))
            continue;
        if (pDX->m_bSaveAndValidate) {
            if (::SendMessageA(hWnd, BM_GETCHECK, 0, 0) == BST_CHECKED)
                value = nIndex;
        } else {
            ::SendMessageA(hWnd, BM_SETCHECK, nIndex == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        ++nIndex;
    }
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        index = static_cast<int>(::SendMessageA(hWndCtrl, CB_GETCURSEL, 0, 0));
        return;
    }
    // An index past the rows selects none; Wine would keep the old row.
    const int nRow = index >= 0 && index < static_cast<int>(::SendMessageA(hWndCtrl, CB_GETCOUNT, 0, 0)) ? index : -1;
    // The row a list shows already is not selected again; a combo with an
    // edit is always set, as that also puts the row's text into the edit.
    const bool bList = (::GetWindowLongPtrA(hWndCtrl, GWL_STYLE) & 0x3) == CBS_DROPDOWNLIST;
    if (!bList || static_cast<int>(::SendMessageA(hWndCtrl, CB_GETCURSEL, 0, 0)) != nRow)
        ::SendMessageA(hWndCtrl, CB_SETCURSEL, static_cast<WPARAM>(nRow), 0);
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessageA(hWndCtrl, LB_GETCURSEL, 0, 0));
    else
        ::SendMessageA(hWndCtrl, LB_SETCURSEL, index, 0);
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    CWnd* pCtrl = CWnd::FromHandle(hWndCtrl);
    bool bDropList = (pCtrl->GetStyle() & 0x3) == CBS_DROPDOWNLIST;
    if (pDX->m_bSaveAndValidate) {
        int nIndex = static_cast<int>(::SendMessageA(hWndCtrl, CB_GETCURSEL, 0, 0));
        if (!bDropList) {
            pCtrl->GetWindowText(value);
        } else if (nIndex == CB_ERR) {
            value.Empty();
        } else {
            int nLength = static_cast<int>(::SendMessageA(hWndCtrl, CB_GETLBTEXTLEN, nIndex, 0));
            ::SendMessageA(hWndCtrl, CB_GETLBTEXT, nIndex, reinterpret_cast<LPARAM>(value.GetBufferSetLength(nLength)));
            value.ReleaseBuffer();
        }
        return;
    }
    if (::SendMessageA(hWndCtrl, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(static_cast<LPCSTR>(value))) == CB_ERR
        && !bDropList)
        pCtrl->SetWindowText(value);
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars)
{
    if (!pDX->m_bSaveAndValidate) {
        if (pDX->m_bEditLastControl)
            pDX->m_pDlgWnd->SendDlgItemMessage(pDX->m_idLastControl, EM_LIMITTEXT, nChars);
        return;
    }
    if (value.GetLength() <= nChars)
        return;
    CString message;
    message.Format("Enter at most %d characters.", nChars);
    pDX->Fail(message);
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    CheckRange(pDX, value, minVal, maxVal);
}

void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal)
{
    CheckRange(pDX, value, minVal, maxVal);
}

void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal)
{
    CheckRange(pDX, value, minVal, maxVal);
}

void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal)
{
    CheckRange(pDX, value, minVal, maxVal);
}
