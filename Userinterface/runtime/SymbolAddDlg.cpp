#include "runtime/SymbolAddDlg.h"
#include "runtime/MonitorText.h"
#include "runtime/SymbolList.h"
#include "core/UserInterfaceDoc.h"
#include "server/ServerLoss.h"

BEGIN_MESSAGE_MAP(CSymbolAddDlg, CDialog)
    ON_EN_CHANGE(IDC_SYMADD_NAME, OnChangeSymbolName)
    ON_EN_CHANGE(IDC_SYMADD_ADDRESS, OnChangePhysAddr)
    ON_BN_CLICKED(IDC_SYMADD_VALIDATE, OnSymValidate)
    ON_BN_CLICKED(IDC_SYMADD_OK, OnOK)
    ON_BN_CLICKED(IDC_SYMADD_GLOBAL, OnScopeClicked)
    ON_BN_CLICKED(IDC_SYMADD_DEVICE_RELATED, OnScopeClicked)
END_MESSAGE_MAP()

CSymbolAddDlg::CSymbolAddDlg(CWnd* pParent, int bEditMode)
    : CDialog(IDD, pParent), m_pDoc(nullptr), m_bEditMode(bEditMode), m_nScope(SCOPE_DEVICE_RELATED),
      m_nBlockId(-1)
{
    m_btnValidate.LoadBitmaps(IDB_VALIDATE, IDB_VALIDATE_DISABLED);
}

void CSymbolAddDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SYMADD_OK, m_btnOK);
    DDX_Radio(pDX, IDC_SYMADD_GLOBAL, m_nScope);
    DDX_Text(pDX, IDC_SYMADD_DEVICE, m_strDevice);
    DDX_Text(pDX, IDC_SYMADD_NAME, m_strSymbol);
    DDX_Text(pDX, IDC_SYMADD_ADDRESS, m_strAddress);
}

BOOL CSymbolAddDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    GetDlgItem(IDC_SYMADD_GLOBAL)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_SYMADD_DEVICE_RELATED)->ShowWindow(SW_HIDE);
    m_btnValidate.SubclassButton(IDC_SYMADD_VALIDATE, this);
    m_btnValidate.EnableButton(!m_strSymbol.IsEmpty() && !m_strAddress.IsEmpty());
    m_btnOK.EnableWindow(FALSE);

    const BOOL bPrefixMode = m_nScope == SCOPE_DEVICE_PREFIX;
    GetDlgItem(IDC_SYMADD_GLOBAL)->EnableWindow(!bPrefixMode);
    GetDlgItem(IDC_SYMADD_DEVICE_RELATED)->EnableWindow(!bPrefixMode);
    if (!m_bEditMode && !m_strDevice.IsEmpty()) {
        // A device symbol's name carries its device; a global symbol's
        // address names it.
        if (bPrefixMode)
            m_strSymbol = m_strDevice + ":";
        else
            m_strAddress = m_strDevice + ":";
        UpdateData(FALSE);
    }
    if (m_bEditMode)
        SetWindowText("Edit Symbol");
    return TRUE;
}

void CSymbolAddDlg::OnChangeSymbolName()
{
    TextsChanged();
}

void CSymbolAddDlg::OnChangePhysAddr()
{
    TextsChanged();
}

void CSymbolAddDlg::TextsChanged()
{
    // The first data exchange fills the edits before the buttons are bound;
    // the texts are read from the edits themselves, so that a change made
    // while the fields are written leaves the members alone.
    if (!m_btnValidate.m_hWnd || !m_btnOK.m_hWnd)
        return;
    CString strName, strAddress;
    GetDlgItemText(IDC_SYMADD_NAME, strName);
    GetDlgItemText(IDC_SYMADD_ADDRESS, strAddress);
    m_btnValidate.EnableButton(!strName.IsEmpty() && !strAddress.IsEmpty());
    m_btnOK.EnableWindow(FALSE);
}

void CSymbolAddDlg::OnScopeClicked()
{
}

void CSymbolAddDlg::Retype(UINT nID)
{
    CEdit* pEdit = static_cast<CEdit*>(GetDlgItem(nID));
    pEdit->SetSel(0, -1);
    pEdit->SetFocus();
    m_btnOK.EnableWindow(FALSE);
}

void CSymbolAddDlg::OnSymValidate()
{
    UpdateData(TRUE);
    if (!IsValidSymbolName(m_strSymbol)) {
        AfxMessageBox(kSymbolNameRefused, MB_OK);
        Retype(IDC_SYMADD_NAME);
        return;
    }
    if (m_isNameUsed && m_isNameUsed(m_strSymbol)) {
        AfxMessageBox(kSymbolInUse, MB_OK);
        Retype(IDC_SYMADD_NAME);
        return;
    }
    IDriverServer* pDriver = m_pDoc ? m_pDoc->m_pDriver : nullptr;
    if (!pDriver)
        return;
    // A device symbol's address is the device's unless it names its own.
    const CString strAddress =
        m_nScope == SCOPE_DEVICE_PREFIX ? AddressToResolve(m_strDevice, m_strAddress) : m_strAddress;
    long nBlockId = -1;
    const HRESULT hr = ResolveSymbolAddress(pDriver, strAddress, &nBlockId);
    // A lost server is no missing block: it has its own one message.
    if (TakeServerLoss(hr))
        return;
    if (hr != S_OK) {
        if (AfxMessageBox(kNoDataBlockQuestion, MB_YESNO | MB_ICONQUESTION) == IDYES) {
            m_nBlockId = -1;
            m_btnOK.EnableWindow(TRUE);
        } else {
            Retype(IDC_SYMADD_ADDRESS);
        }
        return;
    }
    m_nBlockId = nBlockId;
    m_btnOK.EnableWindow(TRUE);
}

// Enter reaches here too: without a validation of the texts as they stand
// the dialog stays.
void CSymbolAddDlg::OnOK()
{
    if (!m_btnOK.IsWindowEnabled() || !UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}
