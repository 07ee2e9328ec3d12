/*
 * Lets the user pick the driver server and connects to it. OnInitDialog fills the controls from
 * the document and may connect at once, hidden; OnConnect first stores the user's choice in the
 * document and the profile. Both go through TryConnect, which calls ConnectToServer and then
 * closes the dialog or shows it again. The connection and its settings live in the document and so
 * outlast the dialog. OnConnect saves the old settings there, and ConnectToServer puts them back
 * when the attempt fails.
 */
#include "core/OLEServerDlg.h"
#include "core/HtmlHelp.h"
#include "core/NetResourceNode.h"
#include "core/StatusDlg.h"
#include "core/ClientApp.h"
#include "core/UserInterfaceDoc.h"

namespace {

const char kLocalMachine[] = "LOCAL_MACHINE";
// How long an outgoing call may block before the busy-server handling begins.
const DWORD kMessagePendingDelay = 20000;
// How long the status window stays after an attempt, and after finding the
// chosen server connected already; the program goes on meanwhile.
const DWORD kStatusTime = 2000;
const DWORD kAlreadyLocalTime = 1500;
const DWORD kAlreadyRemoteTime = 2000;

CString LoadText(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text;
}

void WriteProfile(UINT nKey, LPCSTR lpszValue)
{
    // The section and the key are string resources: nKey is a resource ID, not the key's text.
    AfxGetApp()->WriteProfileString(LoadText(IDS_PROFILE_SECTION), LoadText(nKey), lpszValue);
}

CString PresetServer()
{
    CWinApp* pApp = AfxGetApp();
    // An application of another class counts as one without a preset server; the test also makes
    // the cast below valid.
    if (!pApp || !pApp->IsKindOf(RUNTIME_CLASS(CClientApp)))
        return CString();
    return static_cast<CClientApp*>(pApp)->GetPresetServer();
}

// A machine's name begins with two backslashes; machines are the leaves.
BOOL IsMachine(const CNetResourceNode* pNode)
{
    LPCSTR lpszName = pNode->GetDisplayName();
    // The second character is read only after a first backslash, so an empty name is no problem.
    // \\PC1 is a machine, Network is not.
    return lpszName[0] == '\\' && lpszName[1] == '\\';
}

CString NetworkErrorText(DWORD dwError)
{
    char text[1024] = {};
    // Without the ignore flag, a system message with placeholders would look for arguments that
    // are not passed.
    if (::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, dwError, 0, text,
                         sizeof(text), nullptr))
        return text;
    CString fallback;
    fallback.Format("Network enumeration failed.  \n\nError code: %lu.", dwError);
    return fallback;
}

} // namespace

BEGIN_MESSAGE_MAP(COLEServerDlg, CDialog)
    ON_BN_CLICKED(IDC_CONNECT, OnConnect)
    ON_BN_CLICKED(IDC_USE_LOCAL_SERVER, OnUseLocalServer)
    ON_BN_CLICKED(IDC_USE_REMOTE_SERVER, OnUseRemoteServer)
    ON_NOTIFY(TVN_ITEMEXPANDINGA, IDC_NETWORK_TREE, OnItemExpandingTree)
    ON_NOTIFY(TVN_SELCHANGEDA, IDC_NETWORK_TREE, OnSelChangedTree)
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

COLEServerDlg::COLEServerDlg(CWnd* pParent)
    : CDialog(IDD, pParent), m_bShowOnStartup(FALSE), m_nServerKind(-1), m_pDoc(nullptr), m_pNetRoot(nullptr)
{
}

COLEServerDlg::~COLEServerDlg()
{
    // The root owns the whole tree of nodes. The tree items hold plain pointers to them, so the
    // nodes have to stay until the dialog object itself goes.
    delete m_pNetRoot;
}

void COLEServerDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NETWORK_TREE, m_tree);
    // The machine box is bound twice: as a control, to enable it and set its text directly, and as
    // a string that UpdateData moves.
    DDX_Control(pDX, IDC_REMOTE_MACHINE, m_editMachine);
    DDX_Text(pDX, IDC_REMOTE_MACHINE, m_strMachine);
    DDX_Check(pDX, IDC_SHOW_ON_STARTUP, m_bShowOnStartup);
    DDX_Radio(pDX, IDC_USE_LOCAL_SERVER, m_nServerKind);
}

BOOL COLEServerDlg::OnInitDialog()
{
    // The base call runs the data exchange that attaches the tree and the machine box, so it has
    // to come before they are used below.
    CDialog::OnInitDialog();
    m_nServerKind = m_pDoc->m_bUseRemote ? 1 : 0;
    m_bShowOnStartup = m_pDoc->m_bShowOnStartup;
    m_strMachine = m_pDoc->m_strRemoteMachine;
    EnableRemoteControls(m_pDoc->m_bUseRemote);
    UpdateData(FALSE);

    m_pNetRoot = new CNetResourceNode;
    // Just the root goes in; the levels below are read when the user expands them.
    InsertNetItem(m_pNetRoot, TVI_ROOT, TRUE);

    // With a server in the document no attempt is made by itself, and the dialog stays visible.
    if (m_pDoc->m_pDriver)
        return TRUE;
    CString preset = PresetServer();
    if (preset.IsEmpty()) {
        if (!m_bShowOnStartup) {
            ShowWindow(SW_HIDE);
            // This may end the dialog while it is still being initialised, which EndDialog allows.
            TryConnect();
        }
        return TRUE;
    }
    // LOCAL_MACHINE selects the first radio button, kind 0; a name such as PC1 selects kind 1 and
    // becomes the machine to connect to. The preset goes into the document but is not written to
    // the profile here.
    BOOL bRemote = preset != kLocalMachine;
    m_pDoc->m_bUseRemote = bRemote;
    m_nServerKind = bRemote ? 1 : 0;
    m_pDoc->m_strRemoteMachine = preset;
    m_strMachine = preset;
    // The controls must show the preset before the attempt, because TryConnect reads them back
    // into the members after a success.
    UpdateData(FALSE);
    ShowWindow(SW_HIDE);
    TryConnect();
    return TRUE;
}

void COLEServerDlg::OnConnect()
{
    if (!UpdateData(TRUE))
        return;
    CUserInterfaceDoc* pDoc = m_pDoc;
    // Nothing has been saved yet, so there is nothing to restore.
    pDoc->m_bRestoreOnFail = FALSE;
    BOOL bRemote = m_nServerKind == 1;
    // The remote case compares with the machine actually connected, not with the stored setting.
    // While PC1 is connected, choosing PC1 just closes the dialog; choosing PC2 goes on to a new
    // attempt.
    if ((!bRemote && pDoc->m_bConnectedLocal)
        || (bRemote && pDoc->m_pDriver && m_strMachine == pDoc->m_strConnectedMachine)) {
        ShowStatus("Connection Already Established", bRemote ? kAlreadyRemoteTime : kAlreadyLocalTime);
        EndDialog(IDOK);
        return;
    }

    // The copies must be taken before the document changes below; from here on a failed attempt
    // brings them back.
    pDoc->m_bRestoreOnFail = TRUE;
    pDoc->m_bSavedConnectedLocal = pDoc->m_bConnectedLocal;
    pDoc->m_bSavedShowOnStartup = pDoc->m_bShowOnStartup;
    pDoc->m_bSavedUseRemote = pDoc->m_bUseRemote;
    pDoc->m_strSavedRemoteMachine = pDoc->m_strRemoteMachine;

    pDoc->m_bShowOnStartup = m_bShowOnStartup;
    WriteShowOnStartup();
    if (bRemote != pDoc->m_bUseRemote) {
        pDoc->m_bUseRemote = bRemote;
        WriteProfile(IDS_PROFILE_REMOTE_LOCAL, bRemote ? "1" : "0");
    }
    // A local choice leaves the remembered machine name as it was.
    if (bRemote) {
        pDoc->m_strRemoteMachine = m_strMachine;
        WriteProfile(IDS_PROFILE_REMOTE_MACHINE, m_strMachine);
    }
    TryConnect();
}

void COLEServerDlg::OnCancel()
{
    // Without a server, closing means giving up, and nothing is stored.
    if (!m_pDoc->m_pDriver) {
        EndDialog(IDCANCEL);
        return;
    }
    // This reads all the controls, but only the start-up choice goes on to the document; a changed
    // server or machine name is dropped. The result is IDOK because the earlier server is still
    // connected.
    UpdateData(TRUE);
    m_pDoc->m_bSavedShowOnStartup = m_pDoc->m_bShowOnStartup;
    m_pDoc->m_bShowOnStartup = m_bShowOnStartup;
    WriteShowOnStartup();
    EndDialog(IDOK);
}

void COLEServerDlg::TryConnect()
{
    // Hidden for the attempt; the dialog comes back only if the user wants to choose again.
    ShowWindow(SW_HIDE);
    HRESULT hr = ConnectToServer();
    if (hr == S_OK) {
        UpdateData(TRUE);
        EndDialog(IDOK);
        return;
    }
    // The question repeats the code; the status window would stand in front of it.
    if (m_pDoc->m_pStatusDlg)
        m_pDoc->m_pStatusDlg->Hide();
    CString question;
    question.Format(LoadText(IDS_CONNECT_FAILED), static_cast<unsigned>(hr));
    if (AfxMessageBox(question, MB_YESNO) == IDYES) {
        ShowWindow(SW_SHOW);
        SetForegroundWindow();
        SetFocus();
        return;
    }
    // A failed attempt leaves the document's earlier server in place, so the result depends on
    // whether there is one.
    EndDialog(m_pDoc->m_pDriver ? IDOK : IDCANCEL);
}

HRESULT COLEServerDlg::ConnectToServer()
{
    CUserInterfaceDoc* pDoc = m_pDoc;
    BOOL bRemote = pDoc->m_bUseRemote;
    CString status = bRemote ? "Connecting to Remote Server on " + pDoc->m_strRemoteMachine : CString("Connecting to Local Server");
    ShowStatus(status + "...");

    // For a local server the name stays null; SysFreeString accepts null, so the one call below
    // serves both cases.
    COSERVERINFO serverInfo = {};
    if (bRemote)
        serverInfo.pwszName = pDoc->m_strRemoteMachine.AllocSysString();
    // A new connection waits for its server again, also after a server
    // that the user gave up on.
    AfxOleGetMessageFilter()->SetMessagePendingDelay(kMessagePendingDelay);
    AfxOleGetMessageFilter()->ResumeCalls();
    // Both interfaces are requested in one call, which saves a second trip to a remote machine.
    MULTI_QI results[2] = { { &IID_IDriverServer, nullptr, S_OK }, { &IID_IDriverLogSource, nullptr, S_OK } };
    HRESULT hr = AfxCoCreateInstanceEx(CLSID_DriverServer, CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER, &serverInfo,
                                       2, results);
    ::SysFreeString(serverInfo.pwszName);

    // The call can succeed as a whole with one interface missing, so each result is tested by
    // itself. That gives three cases below: no object, an object without the driver interface, and
    // a connection.
    IDriverServer* pDriver = SUCCEEDED(hr) && SUCCEEDED(results[0].hr)
        ? static_cast<IDriverServer*>(results[0].pItf) : nullptr;
    IDriverLogSource* pLogSource = SUCCEEDED(hr) && SUCCEEDED(results[1].hr)
        ? static_cast<IDriverLogSource*>(results[1].pItf) : nullptr;
    if (FAILED(hr)) {
        CString failure;
        failure.Format("Connection Not Established! Error code = %x", static_cast<unsigned>(hr));
        ShowStatus(failure);
        // Set only by OnConnect; an attempt made at start-up has no saved settings to go back to.
        if (pDoc->m_bRestoreOnFail)
            RestoreSettings();
    } else if (!pDriver) {
        // The earlier connection stays whole: its server, its log source
        // and what the document says about it.
        ShowStatus("Error Connecting to Server");
        if (pDoc->m_bRestoreOnFail)
            RestoreSettings();
        // The log source may have been delivered although the driver was not; nothing keeps it, so
        // its reference is given back.
        if (pLogSource)
            pLogSource->Release();
        // The overall code reports success here, while the caller's question needs the code of the
        // missing interface.
        hr = results[0].hr;
    } else {
        if (pDoc->m_pDriver)
            pDoc->m_pDriver->Release();
        // The reference that came with the creation passes to the document, so no AddRef is
        // needed. The old server is let go only now that its successor is there.
        pDoc->m_pDriver = pDriver;
        // A server found gone before is replaced: no question about it is due.
        pDoc->m_bServerLost = FALSE;
        ShowStatus("Connection Established");
        // OnConnect reads these two to recognise a server that is already connected; the machine
        // name is empty for a local one.
        pDoc->m_bConnectedLocal = !bRemote;
        pDoc->m_strConnectedMachine = bRemote ? pDoc->m_strRemoteMachine : CString();
        // A server without a log source leaves the earlier one in place.
        if (pLogSource) {
            if (pDoc->m_pLogSource)
                pDoc->m_pLogSource->Release();
            pDoc->m_pLogSource = pLogSource;
        }
        // With no log source the overall code is a success code other than S_OK. TryConnect
        // compares with S_OK, and the driver alone counts as connected.
        hr = S_OK;
    }

    // The saved settings belong to this attempt alone; a later one must not bring them back.
    pDoc->m_bRestoreOnFail = FALSE;
    ShowStatus(nullptr, kStatusTime);
    return hr;
}

HTREEITEM COLEServerDlg::InsertNetItem(CNetResourceNode* pNode, HTREEITEM hParent, BOOL bMayHaveChildren)
{
    TVINSERTSTRUCTA insert = {};
    insert.hParent = hParent;
    insert.hInsertAfter = TVI_SORT;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_CHILDREN;
    insert.item.pszText = const_cast<LPSTR>(pNode->GetDisplayName());
    // The item carries its node, which the expand and selection handlers read back.
    insert.item.lParam = reinterpret_cast<LPARAM>(pNode);
    // Shows the expand button before any child exists; pressing it is what makes
    // OnItemExpandingTree read the children.
    insert.item.cChildren = pNode->IsContainer() && bMayHaveChildren ? 1 : 0;
    return m_tree.InsertItem(&insert);
}

void COLEServerDlg::OnItemExpandingTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const NMTREEVIEWA* pTreeView = reinterpret_cast<const NMTREEVIEWA*>(pNMHDR);
    // Collapsing is announced through the same notification. An item expanded before has its
    // children already, and inserting them again would double them.
    if (pTreeView->action != TVE_EXPAND || (pTreeView->itemNew.state & TVIS_EXPANDEDONCE))
        return;
    HTREEITEM hItem = pTreeView->itemNew.hItem;
    CNetResourceNode* pNode = reinterpret_cast<CNetResourceNode*>(m_tree.GetItemData(hItem));
    if (!pNode)
        return;
    DWORD dwResult;
    {
        // The inner block ends the wait cursor before a message box can appear.
        CWaitCursor wait;
        dwResult = pNode->Enumerate();
    }
    int nInserted = 0;
    if (dwResult != 0) {
        AfxShowMessageBox(m_hWnd, NetworkErrorText(dwResult), "Error", MB_OK | MB_ICONEXCLAMATION);
    } else if (!IsMachine(pNode)) {
        for (int i = 0; i < pNode->GetChildCount(); ++i) {
            CNetResourceNode* pChild = pNode->GetChild(i);
            if (InsertNetItem(pChild, hItem, !IsMachine(pChild)))
                ++nInserted;
        }
    }
    // Holds after an error as well as for an empty or machine node: the button is taken away and
    // TRUE refuses the expansion.
    if (nInserted == 0) {
        TVITEMA item = {};
        item.mask = TVIF_CHILDREN;
        item.hItem = hItem;
        item.cChildren = 0;
        m_tree.SetItem(&item);
        *pResult = TRUE;
    }
}

void COLEServerDlg::OnSelChangedTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const NMTREEVIEWA* pTreeView = reinterpret_cast<const NMTREEVIEWA*>(pNMHDR);
    const CNetResourceNode* pNode = reinterpret_cast<const CNetResourceNode*>(pTreeView->itemNew.lParam);
    // The root and other nodes without a remote name empty the box. A machine's name goes in as
    // listed, with its leading backslashes.
    LPCSTR lpszName = pNode ? pNode->GetRemoteName() : nullptr;
    m_editMachine.SetWindowText(lpszName ? lpszName : "");
}

void COLEServerDlg::OnUseLocalServer()
{
    UpdateData(TRUE);
    EnableRemoteControls(FALSE);
}

void COLEServerDlg::OnUseRemoteServer()
{
    UpdateData(TRUE);
    EnableRemoteControls(TRUE);
}

BOOL COLEServerDlg::OnHelpInfo(HELPINFO* pHelpInfo)
{
    // Help for anything but a control, a menu item for instance, is left to the base class. For a
    // control the handle is its window, and its ID serves as the help context.
    if (pHelpInfo->iContextType != HELPINFO_WINDOW)
        return CDialog::OnHelpInfo(pHelpInfo);
    HtmlHelpA(static_cast<HWND>(pHelpInfo->hItemHandle), AfxGetApp()->m_pszHelpFilePath, HH_HELP_CONTEXT,
              static_cast<DWORD_PTR>(pHelpInfo->iCtrlId));
    return TRUE;
}

void COLEServerDlg::EnableRemoteControls(BOOL bEnable)
{
    m_editMachine.EnableWindow(bEnable);
    m_tree.EnableWindow(bEnable);
}

void COLEServerDlg::WriteShowOnStartup()
{
    // Stored as the words TRUE and FALSE, unlike the local or remote choice, which is stored as 0
    // or 1; whoever reads the profile has to match each form.
    WriteProfile(IDS_PROFILE_SHOW_ON_STARTUP, m_pDoc->m_bShowOnStartup ? "TRUE" : "FALSE");
}

void COLEServerDlg::ShowStatus(LPCSTR lpszText, DWORD dwShownFor)
{
    CStatusDlg* pStatus = m_pDoc->m_pStatusDlg;
    if (!pStatus)
        return;
    pStatus->ShowText(lpszText);
    // With a time of 0 no hiding is set up, so the text stays until a later call.
    if (dwShownFor)
        pStatus->HideAfter(dwShownFor);
}

void COLEServerDlg::RestoreSettings()
{
    // These are the four settings that OnConnect saves; one added there has to be put back here
    // too. The profile is not written.
    m_pDoc->m_bConnectedLocal = m_pDoc->m_bSavedConnectedLocal;
    m_pDoc->m_bShowOnStartup = m_pDoc->m_bSavedShowOnStartup;
    m_pDoc->m_bUseRemote = m_pDoc->m_bSavedUseRemote;
    m_pDoc->m_strRemoteMachine = m_pDoc->m_strSavedRemoteMachine;
}
