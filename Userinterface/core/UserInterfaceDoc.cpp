// The document: its life from start-up to the end of the program, the
// configuration and statistics modes, the driver's start and stop, the
// cyclic refresh of the tree's state images, and when the commands on the
// objects of the tree (add, copy, delete, modify) are enabled; those
// commands open dialogs of the floors above and are the program's document's
// (CProgramDoc, shell/).
#include "core/UserInterfaceDocInternal.h"
#include "core/BaseDriverBrowser.h"
#include "model/ChannelObj.h"
#include "model/DataBlockObj.h"
#include "model/DeviceObj.h"
#include "core/DriverList.h"
#include "server/DrvError.h"
#include "core/EventLog.h"
#include "core/StatusDlg.h"
#include "core/TreeImages.h"
#include "resource.h"

// Ties the command handlers, the timers and the enabling of commands together through flags held
// in the document. Handlers set a flag and then call the server or update the views; the update
// handlers read the flags to check or grey the commands. The server watch also writes the running
// and locked flags from the server's answers, so the commands follow other clients too. Server and
// tree work is skipped while m_pDriver or g_pDriverBrowser is null. The timer callbacks have no
// object of their own and find the document through the main window.
CUserInterfaceDoc* g_pDoc = nullptr;
UINT_PTR g_nCyclicRefreshTimer = 0;

// A string missing from the resources comes back as an empty text, since LoadString then leaves
// the new CString empty.
CString LoadText(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text;
}

// A BSTR the server hands out, as text.
CString TakeBstr(BSTR bstr)
{
    // The text is copied before the BSTR is freed, so the caller gives up ownership and must not
    // free it again. A null BSTR, as after a failed call, gives an empty text, and SysFreeString
    // accepts null.
    CString text(bstr);
    SysFreeString(bstr);
    return text;
}

namespace {

// Must differ from the server watch's 7: both timers are on the main window, and setting a timer
// with an id already in use there replaces the earlier one.
const UINT_PTR kCyclicRefreshTimer = 6;

}

// Supplies the run-time class that FromMainWnd tests against. The macro also needs the constructor
// without arguments, because MFC creates the object through it.
IMPLEMENT_DYNCREATE(CUserInterfaceDoc, COleServerDoc)

BEGIN_MESSAGE_MAP(CUserInterfaceDoc, COleServerDoc)
    ON_COMMAND(ID_FILE_NEW, OnFileNew)
    ON_UPDATE_COMMAND_UI(ID_FILE_NEW, OnUpdateFileNew)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
    ON_UPDATE_COMMAND_UI(ID_FILE_OPEN, OnUpdateFileOpen)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
    ON_COMMAND(ID_CONFIG_MODE, OnConfigMode)
    ON_UPDATE_COMMAND_UI(ID_CONFIG_MODE, OnUpdateConfigMode)
    ON_COMMAND(ID_STATS_MODE, OnStatsMode)
    ON_UPDATE_COMMAND_UI(ID_STATS_MODE, OnUpdateStatsMode)
    ON_UPDATE_COMMAND_UI(ID_TEMPLATES, OnUpdateTemplates)
    ON_UPDATE_COMMAND_UI(ID_SETUP, OnUpdateSetup)
    ON_COMMAND(ID_OLE_SERVER, OnOleServer)
    ON_UPDATE_COMMAND_UI(ID_OLE_SERVER, OnUpdateOleServer)
    ON_COMMAND(ID_START, OnStart)
    ON_UPDATE_COMMAND_UI(ID_START, OnUpdateStart)
    ON_COMMAND(ID_STOP, OnStop)
    ON_UPDATE_COMMAND_UI(ID_STOP, OnUpdateStop)
    ON_COMMAND(ID_SERVER_LOST, OnServerLost)
    ON_COMMAND(ID_REFRESH_ONLINE_STATE, OnRefreshOnlineState)
    ON_COMMAND(ID_CYCLIC_TREE_REFRESH, OnCyclicTreeRefresh)
    ON_UPDATE_COMMAND_UI(ID_CYCLIC_TREE_REFRESH, OnUpdateCyclicTreeRefresh)
    ON_UPDATE_COMMAND_UI(ID_ADD_CHANNEL, OnUpdateAddChannel)
    ON_UPDATE_COMMAND_UI(ID_ADD_DEVICE, OnUpdateAddDevice)
    ON_UPDATE_COMMAND_UI(ID_ADD_DATABLOCK, OnUpdateAddDataBlock)
    ON_UPDATE_COMMAND_UI(ID_COPY_DEVICE, OnUpdateCopyDevice)
    ON_UPDATE_COMMAND_UI(ID_DELETE, OnUpdateDelete)
    ON_UPDATE_COMMAND_UI(ID_MODIFY, OnUpdateModify)
END_MESSAGE_MAP()

CUserInterfaceDoc::CUserInterfaceDoc()
    : m_bConfigMode(TRUE),
      m_nCurObjKind(KIND_ROOT),
      m_bDriverRunning(FALSE),
      m_bConnectedLocal(FALSE),
      m_bConfigLocked(FALSE),
      m_nLastChangeCount(-1),
      m_nOwnChanges(0),
      m_pRegistry(nullptr),
      m_bShowOnStartup(FALSE),
      m_bUseRemote(FALSE),
      m_bRestoreOnFail(FALSE),
      m_bSavedConnectedLocal(FALSE),
      m_bSavedShowOnStartup(FALSE),
      m_bSavedUseRemote(FALSE),
      m_pStatusDlg(nullptr),
      m_pChannelTemplate(nullptr),
      m_pDeviceTemplate(nullptr),
      m_pDataBlockTemplate(nullptr),
      m_pCurChannel(nullptr),
      m_pCurDevice(nullptr),
      m_pCurDataBlock(nullptr),
      m_pDriver(nullptr),
      m_bServerLost(FALSE),
      m_pLogSource(nullptr),
      m_pEventLog(nullptr),
      m_nRefreshRate(0),
      m_bRefreshRateChanged(FALSE),
      m_bTreeHasButtons(FALSE),
      m_bTreeHasLines(FALSE),
      m_bTreeLinesAtRoot(FALSE),
      m_nChannelInsertMode(0),
      m_bTreeLoaded(FALSE),
      m_bCanAddChannel(FALSE),
      m_bCanAddDevice(FALSE),
      m_bCanAddDataBlock(FALSE),
      m_bCanCopyDevice(FALSE),
      m_bCanModify(FALSE),
      m_bCanDelete(FALSE),
      m_bLocalEdit(FALSE),
      m_bCyclicRefresh(FALSE),
      m_bSetupLocked(FALSE)
{
    LoadConnectionSettings();

    // Hidden until a connection attempt tells its progress in it.
    m_pStatusDlg = new CStatusDlg;
    m_pStatusDlg->Create(CStatusDlg::IDD);

    m_pChannelTemplate = new CChannelObj;
    m_pDeviceTemplate = new CDeviceObj;
    m_pDataBlockTemplate = new CDataBlockObj;
    m_pCurChannel = new CChannelObj;
    m_pCurDevice = new CDeviceObj;
    m_pCurDataBlock = new CDataBlockObj;
    m_pCurChannel->m_pHost = this;
    m_pCurDevice->m_pHost = this;
    m_pCurDataBlock->m_pHost = this;

    m_pEventLog = new CEventLog(LoadText(IDS_DRIVER_CODE));
    SetDrvErrorLog(m_pEventLog);
    // Registered last, when the members are set, so a report of a lost server finds a complete
    // object.
    SetServerLossHandler(this);
}

CUserInterfaceDoc::~CUserInterfaceDoc()
{
    delete m_pChannelTemplate;
    delete m_pDeviceTemplate;
    delete m_pDataBlockTemplate;
    delete m_pCurChannel;
    delete m_pCurDevice;
    delete m_pCurDataBlock;
    if (m_pStatusDlg) {
        // A modeless dialog's window has to go before its C++ object does.
        m_pStatusDlg->DestroyWindow();
        delete m_pStatusDlg;
    }
    // The global hooks are withdrawn before what they point to disappears: no lost-server report
    // may reach a document half destroyed, and no error may be written to the deleted event log.
    SetServerLossHandler(nullptr);
    SetDrvErrorLog(nullptr);
    delete m_pEventLog;
    if (m_pDriver)
        m_pDriver->Release();
    if (m_pLogSource)
        m_pLogSource->Release();
}

// Asks each form view in turn. ServerWatchTick calls this before it rebuilds the tree, so that a
// half-typed value still goes to the object it was typed for. Reconnect does the opposite and
// makes the panes forget their objects.
void CUserInterfaceDoc::CommitPendingEdit()
{
    ForEachFormView(*this, [](CPaneView& view) { view.CommitPendingEdit(); });
}

// The type is tested before each cast, so a main window that is no frame, or an active document of
// another class, gives null; a class derived from this one passes. Callers must expect null, and
// the timer callbacks then let the tick go by.
CUserInterfaceDoc* CUserInterfaceDoc::FromMainWnd()
{
    CWnd* pMainWnd = AfxGetMainWnd();
    if (!pMainWnd || !pMainWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
        return nullptr;
    CDocument* pDoc = static_cast<CFrameWnd*>(pMainWnd)->GetActiveDocument();
    if (!pDoc || !pDoc->IsKindOf(RUNTIME_CLASS(CUserInterfaceDoc)))
        return nullptr;
    return static_cast<CUserInterfaceDoc*>(pDoc);
}

// Without a server or a tree maintainer the old tree stays as it is. The order matters: the old
// items go first, then the root is added, and only then are the levels below it filled. A caller
// that wants branches open again collects their ids beforehand, as ServerWatchTick does; the
// others pass none and get the tree collapsed.
void CUserInterfaceDoc::RebuildTree(const TreeIdSet& expanded)
{
    if (!m_pDriver || !g_pDriverBrowser)
        return;
    g_pDriverBrowser->ClearTree();
    g_pDriverBrowser->AddRoot(FALSE);
    FillTreeSelectRoot(expanded);
}

void CUserInterfaceDoc::SelectTreeRoot()
{
    if (g_pDriverBrowser)
        g_pDriverBrowser->SelectRoot(TRUE);
}

void CUserInterfaceDoc::OnConfigMode()
{
    m_bConfigMode = TRUE;
    // Null as the sender excludes no view, so every view is told of the new mode.
    UpdateAllViews(nullptr);
}

void CUserInterfaceDoc::OnUpdateConfigMode(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(m_bConfigMode != 0);
}

void CUserInterfaceDoc::OnStatsMode()
{
    m_bConfigMode = FALSE;
    UpdateAllViews(nullptr);
}

void CUserInterfaceDoc::OnUpdateStatsMode(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(m_bConfigMode == 0);
}

void CUserInterfaceDoc::OnUpdateTemplates(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bSetupLocked != 1);
}

void CUserInterfaceDoc::OnStart()
{
    // Set at once, so the Start command shows its check mark without waiting for a tick. The
    // server has the last word: the next successful watch tick overwrites the flag with what
    // GetRunning reports.
    m_bDriverRunning = TRUE;
    if (!m_pDriver)
        return;
    HRESULT hr;
    {
        // The inner block ends the wait cursor before an error message can appear.
        CWaitCursor wait;
        hr = m_pDriver->StartDriver();
    }
    if (FAILED(hr))
        ShowDrvError(hr);
    UpdateAllViews(nullptr);
}

void CUserInterfaceDoc::OnUpdateStart(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(m_bDriverRunning == 1);
}

void CUserInterfaceDoc::OnStop()
{
    m_bDriverRunning = FALSE;
    if (!m_pDriver)
        return;
    HRESULT hr;
    {
        CWaitCursor wait;
        hr = m_pDriver->StopDriver();
    }
    if (FAILED(hr))
        ShowDrvError(hr);
}

void CUserInterfaceDoc::OnUpdateStop(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(m_bDriverRunning == 0);
}

void CUserInterfaceDoc::OnRefreshOnlineState()
{
    if (m_pDriver && g_pDriverBrowser)
        g_pDriverBrowser->RefreshStateImages();
}

// Both the toggle command and the document's reconnection paths start the timer here; without a
// main window nothing is started.
void CUserInterfaceDoc::StartCyclicRefreshTimer()
{
    CWnd* pMainWnd = AfxGetMainWnd();
    if (!pMainWnd || !pMainWnd->m_hWnd)
        return;
    // The period is fixed at this call: with m_nRefreshRate at 1000 the images refresh about once
    // a second, and a later change of the rate counts only from the next start. Starting again
    // while the timer runs replaces it, because the id is the same.
    g_nCyclicRefreshTimer = pMainWnd->SetTimer(kCyclicRefreshTimer, m_nRefreshRate, CyclicRefreshTimerProc);
}

// Leaves m_bCyclicRefresh alone, so Reconnect and OnOleServer can pause the timer and start it
// again afterwards if the user had the refresh switched on.
void CUserInterfaceDoc::StopCyclicRefreshTimer()
{
    CWnd* pMainWnd = AfxGetMainWnd();
    if (g_nCyclicRefreshTimer && pMainWnd && pMainWnd->m_hWnd)
        pMainWnd->KillTimer(g_nCyclicRefreshTimer);
    // Cleared even when the window is gone, since Windows removes a window's timers along with it.
    g_nCyclicRefreshTimer = 0;
}

void CALLBACK CUserInterfaceDoc::CyclicRefreshTimerProc(HWND, UINT, UINT_PTR, DWORD)
{
    CUserInterfaceDoc* pDoc = FromMainWnd();
    if (pDoc)
        pDoc->OnRefreshOnlineState();
}

// A toggle: the first call switches the refresh on and returns, the next stops the timer, clears
// the flag and has the tree set its enable images once more.
void CUserInterfaceDoc::OnCyclicTreeRefresh()
{
    if (!m_bCyclicRefresh) {
        m_bCyclicRefresh = TRUE;
        StartCyclicRefreshTimer();
        return;
    }
    StopCyclicRefreshTimer();
    m_bCyclicRefresh = FALSE;
    if (m_pDriver && g_pDriverBrowser)
        g_pDriverBrowser->RefreshEnableImages();
}

void CUserInterfaceDoc::OnUpdateCyclicTreeRefresh(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(m_bCyclicRefresh != 0);
}

void CUserInterfaceDoc::OnUpdateAddChannel(CCmdUI* pCmdUI)
{
    // The lock is kept as 0 or 1: the watch turns the server's VARIANT_TRUE, which is -1, into 1
    // and counts a failed query as unlocked. The m_bCan flags start at FALSE, so the command stays
    // grey until one is set.
    pCmdUI->Enable(m_bConfigLocked == 0 && m_bCanAddChannel == 1);
}

void CUserInterfaceDoc::OnUpdateAddDevice(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bConfigLocked == 0 && m_bCanAddDevice == 1);
}

void CUserInterfaceDoc::OnUpdateAddDataBlock(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bConfigLocked == 0 && m_bCanAddDataBlock == 1);
}

void CUserInterfaceDoc::OnUpdateCopyDevice(CCmdUI* pCmdUI)
{
    // Unlike adding, deleting and modifying, copying does not depend on the configuration lock.
    pCmdUI->Enable(m_bCanCopyDevice == 1);
}

void CUserInterfaceDoc::OnUpdateDelete(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bConfigLocked == 0 && m_bCanDelete == 1);
}

void CUserInterfaceDoc::OnUpdateModify(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bCanModify == 1 && m_bConfigLocked == 0);
}
