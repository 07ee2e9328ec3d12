/*
 * Lets the user type an address, has the driver resolve it, and enables OK only once a result is
 * accepted. Typing enables Validate and disables OK; validating fills the block id and the two
 * words and enables OK; a later edit disables it again. The enabled state of the OK button is the
 * only record that the address was validated, and OnOK relies on it.
 */
#include "runtime/VariableAddDlg.h"
#include "runtime/MonitorCalls.h"
#include "runtime/MonitorText.h"
#include "core/UserInterfaceDoc.h"
#include "server/ServerLoss.h"

BEGIN_MESSAGE_MAP(CVariableAddDlg, CDialog)
    ON_EN_CHANGE(IDC_VARADD_ADDRESS, OnChangePhysAddr)
    ON_BN_CLICKED(IDC_VARADD_VALIDATE, OnSymValidate)
    ON_BN_CLICKED(IDC_VARADD_OK, OnOK)
    ON_BN_CLICKED(IDC_VARADD_CANCEL, OnCancel)
    ON_BN_CLICKED(IDC_VARADD_HELP, OnHelp)
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

CVariableAddDlg::CVariableAddDlg(CWnd* pParent)
    : CDialog(IDD, pParent), m_pDoc(nullptr), m_nBlockId(-1), m_nAddress(0), m_nType(0)
{
    m_btnValidate.LoadBitmaps(IDB_VALIDATE, IDB_VALIDATE_DISABLED);
}

void CVariableAddDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARADD_OK, m_btnOK);
    DDX_Text(pDX, IDC_VARADD_DEVICE, m_strDevice);
    DDX_Text(pDX, IDC_VARADD_ADDRESS, m_strAddress);
}

BOOL CVariableAddDlg::OnInitDialog()
{
    // The base call runs the first data exchange, which attaches m_btnOK; before that there is no
    // window for it to disable.
    CDialog::OnInitDialog();
    m_btnValidate.SubclassButton(IDC_VARADD_VALIDATE, this);
    m_btnOK.EnableWindow(FALSE);
    m_btnValidate.EnableButton(FALSE);
    return TRUE;
}

void CVariableAddDlg::OnChangePhysAddr()
{
    // The first data exchange fills the edit before the buttons are bound.
    if (!m_btnValidate.m_hWnd || !m_btnOK.m_hWnd)
        return;
    UpdateData(TRUE);
    m_btnValidate.EnableButton(!m_strAddress.IsEmpty());
    // The block id and words still belong to the earlier text, so they must not be accepted until
    // the new text is validated.
    m_btnOK.EnableWindow(FALSE);
}

void CVariableAddDlg::RetypeAddress()
{
    CEdit* pEdit = static_cast<CEdit*>(GetDlgItem(IDC_VARADD_ADDRESS));
    pEdit->SetSel(0, -1);
    pEdit->SetFocus();
    m_btnOK.EnableWindow(FALSE);
}

void CVariableAddDlg::OnSymValidate()
{
    UpdateData(TRUE);
    if (!m_pDoc || !m_pDoc->m_pDriver)
        return;
    ResolvedWords resolved;
    const HRESULT hr = ResolveDriverAddress(m_pDoc->m_pDriver, AddressToResolve(m_strDevice, m_strAddress), resolved);
    // A lost server is no missing block: it has its own one message.
    if (TakeServerLoss(hr))
        return;
    if (hr != S_OK) {
        if (AfxMessageBox(kNoDataBlockQuestion, MB_YESNO | MB_ICONQUESTION) == IDYES) {
            // Yes keeps an address that was not resolved; -1, 0 and 0 replace what an earlier
            // validation may have left.
            m_nBlockId = -1;
            m_nAddress = 0;
            m_nType = 0;
            m_btnOK.EnableWindow(TRUE);
        } else {
            RetypeAddress();
        }
        return;
    }
    // An address word of 0 is refused only together with a control tag type; with another type it
    // is accepted.
    if (resolved.nAddressWord == 0 && IsControlTagType(static_cast<DWORD>(resolved.nTypeWord))) {
        AfxMessageBox("Control Tag address is not allowed!", MB_OK);
        RetypeAddress();
        return;
    }
    m_nBlockId = resolved.nBlockId;
    m_nAddress = resolved.nAddressWord;
    m_nType = resolved.nTypeWord;
    m_btnOK.EnableWindow(TRUE);
}

// Enter reaches here too: without a validation of the text as it stands
// the dialog stays.
void CVariableAddDlg::OnOK()
{
    if (!m_btnOK.IsWindowEnabled() || !UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CVariableAddDlg::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CVariableAddDlg::OnHelp()
{
    ShowHelpTopic(m_hWnd, IDC_VARADD_HELP);
}

BOOL CVariableAddDlg::OnHelpInfo(HELPINFO* pHelpInfo)
{
    return ShowControlHelp(pHelpInfo) || CDialog::OnHelpInfo(pHelpInfo);
}
