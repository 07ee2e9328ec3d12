#include "OLEServerDlg.h"
#include "UserInterfaceDoc.h"

BEGIN_MESSAGE_MAP(COLEServerDlg, CDialog)
    ON_BN_CLICKED(IDC_CONNECT, OnConnect)
END_MESSAGE_MAP()

COLEServerDlg::COLEServerDlg(CWnd* pParent)
    : CDialog(IDD, pParent), m_bShowOnStartup(FALSE), m_nServerKind(-1), m_pDoc(nullptr)
{
}

void COLEServerDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_USE_LOCAL_SERVER, m_nServerKind);
    DDX_Text(pDX, IDC_REMOTE_MACHINE, m_strMachine);
    DDX_Check(pDX, IDC_SHOW_ON_STARTUP, m_bShowOnStartup);
}

BOOL COLEServerDlg::OnInitDialog()
{
    m_nServerKind = m_pDoc->m_bUseRemote ? 1 : 0;
    m_bShowOnStartup = m_pDoc->m_bShowOnStartup;
    m_strMachine = m_pDoc->m_strRemoteMachine;
    CDialog::OnInitDialog();
    if (!m_pDoc->m_pDriver && !m_bShowOnStartup) {
        ShowWindow(SW_HIDE);
        TryConnect();
    }
    return TRUE;
}

void COLEServerDlg::OnConnect()
{
    UpdateData(TRUE);
    m_pDoc->m_bShowOnStartup = m_bShowOnStartup;
    m_pDoc->m_bUseRemote = m_nServerKind == 1;
    if (m_pDoc->m_bUseRemote)
        m_pDoc->m_strRemoteMachine = m_strMachine;
    TryConnect();
}

void COLEServerDlg::OnCancel()
{
    // A connection made before stays.
    EndDialog(m_pDoc->m_pDriver ? IDOK : IDCANCEL);
}

void COLEServerDlg::TryConnect()
{
    ShowWindow(SW_HIDE);
    HRESULT hr = ConnectToServer();
    if (SUCCEEDED(hr)) {
        EndDialog(IDOK);
        return;
    }
    CString question;
    question.Format(IDS_CONNECT_FAILED, static_cast<unsigned>(hr));
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES) {
        ShowWindow(SW_SHOW);
        SetFocus();
        return;
    }
    EndDialog(m_pDoc->m_pDriver ? IDOK : IDCANCEL);
}

HRESULT COLEServerDlg::ConnectToServer()
{
    BOOL bRemote = m_pDoc->m_bUseRemote;
    COSERVERINFO serverInfo = {};
    BSTR bstrMachine = bRemote ? m_pDoc->m_strRemoteMachine.AllocSysString() : nullptr;
    serverInfo.pwszName = bstrMachine;
    MULTI_QI interfaces[2] = { { &IID_IDriverServer, nullptr, S_OK }, { &IID_IDriverLogSource, nullptr, S_OK } };
    HRESULT hr = AfxCoCreateInstanceEx(CLSID_DriverServer, CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER,
                                       bRemote ? &serverInfo : nullptr, 2, interfaces);
    SysFreeString(bstrMachine);
    if (FAILED(hr))
        return hr;
    IDriverServer* pDriver = static_cast<IDriverServer*>(interfaces[0].pItf);
    IDriverLogSource* pLogSource = static_cast<IDriverLogSource*>(interfaces[1].pItf);
    if (FAILED(interfaces[0].hr) || !pDriver) {
        // Nothing of a server that can't be driven replaces the connection in force.
        if (pLogSource)
            pLogSource->Release();
        return FAILED(interfaces[0].hr) ? interfaces[0].hr : E_NOINTERFACE;
    }
    if (m_pDoc->m_pDriver)
        m_pDoc->m_pDriver->Release();
    m_pDoc->m_pDriver = pDriver;
    m_pDoc->m_bConnectedLocal = !bRemote;
    m_pDoc->m_strConnectedMachine = bRemote ? m_pDoc->m_strRemoteMachine : CString();
    if (SUCCEEDED(interfaces[1].hr) && pLogSource) {
        if (m_pDoc->m_pLogSource)
            m_pDoc->m_pLogSource->Release();
        m_pDoc->m_pLogSource = pLogSource;
    }
    return S_OK;
}
