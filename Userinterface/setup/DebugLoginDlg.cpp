#include "setup/DebugLoginDlg.h"
#include "setup/SetupPageSupport.h"

namespace {

// Overwrites the text's characters before letting it go.
void Wipe(CString& str)
{
    if (!str.IsEmpty()) {
        int nLength = str.GetLength();
        SecureZeroMemory(str.GetBuffer(nLength), nLength);
        str.ReleaseBuffer(0);
    }
    str.Empty();
}

// The pause in typing after which the text is checked. A check derives a
// key on purpose slowly, so it does not run on every keystroke.
const UINT kCheckDelay = 300;

} // namespace

IMPLEMENT_DYNAMIC(CDebugLoginDlg, CDialog)

BEGIN_MESSAGE_MAP(CDebugLoginDlg, CDialog)
    ON_EN_CHANGE(IDC_PASSWORD, OnChangePassword)
    ON_EN_KILLFOCUS(IDC_PASSWORD, OnKillFocusPassword)
    ON_BN_CLICKED(IDC_LOG_IN, OnClickedLogIn)
    ON_BN_CLICKED(IDC_LOGIN_CANCEL, OnCancel)
    ON_WM_HELPINFO()
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_PASSWORD_CHECKED, OnPasswordChecked)
END_MESSAGE_MAP()

CDebugLoginDlg::CDebugLoginDlg(CWnd* pParent)
    : CDialog(IDD, pParent), m_bAccepted(FALSE), m_bCheckPending(FALSE), m_nTicket(0), m_bLogInOnAnswer(FALSE)
{
}

CDebugLoginDlg::~CDebugLoginDlg()
{
    Wipe(m_strPassword);
}

void CDebugLoginDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PASSWORD, m_ctlPassword);
    DDX_Control(pDX, IDC_LOG_IN, m_ctlLogIn);
    DDX_Text(pDX, IDC_PASSWORD, m_strPassword);
}

BOOL CDebugLoginDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_accessCode.Load();
    GetDlgItem(IDC_LOGIN_NO_CODE)->ShowWindow(m_accessCode.IsSet() ? SW_HIDE : SW_SHOW);
    m_ctlLogIn.EnableWindow(FALSE);
    m_bAccepted = FALSE;
    // The empty edit the data exchange filled is nothing typed.
    m_bCheckPending = FALSE;
    KillTimer(CHECK_TIMER);
    m_ctlPassword.SetFocus();
    return FALSE;    // the focus is set
}

// A changed text is no longer the one checked: "Log in" waits for the
// check, which runs once the typing pauses.
void CDebugLoginDlg::OnChangePassword()
{
    m_bAccepted = FALSE;
    m_ctlLogIn.EnableWindow(FALSE);
    ++m_nTicket;
    m_bLogInOnAnswer = FALSE;
    m_bCheckPending = TRUE;
    SetTimer(CHECK_TIMER, kCheckDelay, nullptr);
}

void CDebugLoginDlg::OnKillFocusPassword()
{
    CheckPassword();
}

void CDebugLoginDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == CHECK_TIMER)
        CheckPassword();
    else
        CDialog::OnTimer(nIDEvent);
}

void CDebugLoginDlg::CheckPassword()
{
    if (!m_bCheckPending)
        return;
    m_bCheckPending = FALSE;
    KillTimer(CHECK_TIMER);
    Wipe(m_strPassword);
    UpdateData(TRUE);
    // Without a code no text is the code.
    if (m_accessCode.IsSet())
        m_check.Ask(m_hWnd, m_strPassword, m_nTicket);
}

LRESULT CDebugLoginDlg::OnPasswordChecked(WPARAM wParam, LPARAM lParam)
{
    if (wParam != m_nTicket)
        return 0;
    m_bAccepted = lParam != 0;
    m_ctlLogIn.EnableWindow(m_bAccepted);
    if (m_bAccepted && m_bLogInOnAnswer)
        OnClickedLogIn();
    return 0;
}

void CDebugLoginDlg::OnDestroy()
{
    m_check.Forget();
    CDialog::OnDestroy();
}

// The emptied edit is no text typed: the answer stays that of the last
// check, and nothing is checked later.
void CDebugLoginDlg::ClearPassword()
{
    Wipe(m_strPassword);
    if (!m_ctlPassword.m_hWnd)
        return;
    const BOOL bAccepted = m_bAccepted;
    m_ctlPassword.SetWindowText("");
    m_bCheckPending = FALSE;
    KillTimer(CHECK_TIMER);
    m_bAccepted = bAccepted;
}

void CDebugLoginDlg::OnClickedLogIn()
{
    UpdateData(TRUE);
    ClearPassword();
    EndDialog(IDOK);
}

void CDebugLoginDlg::OnOK()
{
    if (m_bAccepted)
        OnClickedLogIn();
}

// Enter before the pause checks the text first, so that the code logs in
// as soon as the answer accepts it.
BOOL CDebugLoginDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        CheckPassword();
        m_bLogInOnAnswer = !m_bAccepted;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

void CDebugLoginDlg::OnCancel()
{
    ClearPassword();
    EndDialog(IDCANCEL);
}

BOOL CDebugLoginDlg::OnHelpInfo(HELPINFO* pHelpInfo)
{
    if (ShowControlHelp(pHelpInfo))
        return TRUE;
    return CDialog::OnHelpInfo(pHelpInfo);
}
