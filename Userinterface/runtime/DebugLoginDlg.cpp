/*
 * Runs the modal login: each edit of the text is compared with the access code, and the result
 * enables "Log in" and lets Enter through. Both ways out, as well as the destructor, wipe the
 * typed text.
 */
#include "DebugLoginDlg.h"
#include "SetupPageSupport.h"

namespace {

// Overwrites the text's characters before letting it go.
void Wipe(CString& str)
{
    if (!str.IsEmpty()) {
        int nLength = str.GetLength();
        // The length in characters serves as the size in bytes, which holds for narrow characters.
        // SecureZeroMemory is used because a plain memset before a release may be optimised away.
        SecureZeroMemory(str.GetBuffer(nLength), nLength);
        str.ReleaseBuffer(0);
    }
    str.Empty();
}

} // namespace

IMPLEMENT_DYNAMIC(CDebugLoginDlg, CDialog)

BEGIN_MESSAGE_MAP(CDebugLoginDlg, CDialog)
    ON_EN_CHANGE(IDC_PASSWORD, OnChangePassword)
    ON_EN_KILLFOCUS(IDC_PASSWORD, OnKillFocusPassword)
    ON_BN_CLICKED(IDC_LOG_IN, OnClickedLogIn)
    ON_BN_CLICKED(IDC_LOGIN_CANCEL, OnCancel)
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

CDebugLoginDlg::CDebugLoginDlg(CWnd* pParent) : CDialog(IDD, pParent), m_bAccepted(FALSE)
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
    // The base call attaches m_ctlPassword and m_ctlLogIn through DoDataExchange, so it must
    // precede their use below.
    CDialog::OnInitDialog();
    m_accessCode.Load();
    m_ctlLogIn.EnableWindow(FALSE);
    m_bAccepted = FALSE;
    m_ctlPassword.SetFocus();
    return FALSE;    // the focus is set
}

void CDebugLoginDlg::OnChangePassword()
{
    CheckPassword();
}

void CDebugLoginDlg::OnKillFocusPassword()
{
    CheckPassword();
}

void CDebugLoginDlg::CheckPassword()
{
    CString strPrevious = m_strPassword;
    UpdateData(TRUE);
    if (m_strPassword != strPrevious) {
        m_bAccepted = m_accessCode.Matches(m_strPassword, m_strPassword.GetLength());
        m_ctlLogIn.EnableWindow(m_bAccepted);
    }
    Wipe(strPrevious);
}

void CDebugLoginDlg::ClearPassword()
{
    // The member is wiped before the edit is emptied. A change notice from the edit then finds
    // equal texts in CheckPassword and leaves m_bAccepted as it was.
    Wipe(m_strPassword);
    if (m_ctlPassword.m_hWnd)
        m_ctlPassword.SetWindowText("");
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
