// The document's connection to the driver server: the connection dialog at
// start-up and on the Server command, and the server watch, which follows the
// driver's state and the server's count of changes to its tree on a timer,
// rebuilds the tree for the changes of other clients and connects again when
// the server process has gone or the user gave up a call on a server that
// did not answer. Any call that finds the server gone leads to the same
// lost-server path, which says so once.
#include "core/UserInterfaceDocInternal.h"
#include "core/LogViewerSink.h"
#include "core/OLEServerDlg.h"
#include "resource.h"

UINT_PTR g_nServerWatchTimer = 0;

namespace {

const UINT_PTR kServerWatchTimer = 7;

// A modal dialog, sheet, file dialog or message box of the program stands:
// each disables the main window, its owner, while it runs.
BOOL IsModalLoopRunning()
{
    CWnd* pMainWnd = AfxGetMainWnd();
    return pMainWnd && pMainWnd->m_hWnd && !pMainWnd->IsWindowEnabled();
}

}

BOOL CUserInterfaceDoc::OnNewDocument()
{
    if (!COleServerDoc::OnNewDocument())
        return FALSE;
    if (RunServerDialog() != IDOK)
        return FALSE;
    ReadChannelDefaults();
    ReadDeviceDefaults();
    ReadDataBlockDefaults();
    ReadDefaultPaths();
    ReadStatisticsRefreshRate();
    return TRUE;
}

int CUserInterfaceDoc::RunServerDialog()
{
    COLEServerDlg dialog;
    dialog.m_pDoc = this;
    return static_cast<int>(dialog.DoModal());
}

void CUserInterfaceDoc::StartServerWatchTimer()
{
    CWnd* pMainWnd = AfxGetMainWnd();
    if (!pMainWnd || !pMainWnd->m_hWnd)
        return;
    if (g_nServerWatchTimer)
        pMainWnd->KillTimer(g_nServerWatchTimer);
    g_nServerWatchTimer = pMainWnd->SetTimer(kServerWatchTimer, m_nRefreshRate, ServerWatchTimerProc);
}

void CUserInterfaceDoc::StopServerWatchTimer()
{
    CWnd* pMainWnd = AfxGetMainWnd();
    if (g_nServerWatchTimer && pMainWnd && pMainWnd->m_hWnd)
        pMainWnd->KillTimer(g_nServerWatchTimer);
    g_nServerWatchTimer = 0;
}

void CALLBACK CUserInterfaceDoc::ServerWatchTimerProc(HWND, UINT, UINT_PTR, DWORD)
{
    CUserInterfaceDoc* pDoc = FromMainWnd();
    if (pDoc)
        pDoc->ServerWatchTick();
}

void CUserInterfaceDoc::ServerWatchTick()
{
    if (!m_pDriver)
        return;
    // A call of the program may have found the server gone first; a server
    // the user gave up on in the not-responding dialog is lost as one that
    // is gone, and is not asked again.
    if (m_bServerLost || AfxOleGetMessageFilter()->IsServerGivenUp()) {
        m_bServerLost = TRUE;
        OnServerLost();
        return;
    }
    VARIANT_BOOL bRunning = VARIANT_FALSE;
    HRESULT hr = m_pDriver->GetRunning(&bRunning);
    if (IsServerGone(hr)) {
        m_bServerLost = TRUE;
        OnServerLost();
        return;
    }
    if (hr != S_OK)
        return;

    m_bDriverRunning = bRunning != VARIANT_FALSE;
    VARIANT_BOOL bLocked = VARIANT_FALSE;
    m_bConfigLocked = m_pDriver->GetConfigLocked(&bLocked) == S_OK && bLocked == VARIANT_TRUE;
    long nCount = 0;
    if (m_pDriver->GetConfigChangeCount(&nCount) != S_OK)
        return;
    if (m_nLastChangeCount == -1) {
        m_nLastChangeCount = nCount;
        return;
    }
    // A reload moves the current objects: not under a dialog that works on
    // them. Nor while a command of the program changes the tree or a fill
    // runs: a call out of process runs the timers while it waits, and a
    // reload then would fill the tree inside the fill under way. The count
    // stays, so a later tick reloads what another client changed.
    if (nCount == m_nLastChangeCount || IsModalLoopRunning() || m_nOwnChanges > 0 || m_bTreeLoaded != TRUE)
        return;
    CommitPendingEdit();
    RebuildTree(g_pDriverBrowser ? g_pDriverBrowser->ExpandedIds() : TreeIdSet());
    m_nLastChangeCount = nCount;
}

void CUserInterfaceDoc::ServerLost()
{
    if (!m_pDriver || m_bServerLost)
        return;
    m_bServerLost = TRUE;
    // Posted, so that the path starts when the handler of the call is over,
    // before any input that comes after.
    if (CWnd* pMainWnd = AfxGetMainWnd())
        pMainWnd->PostMessage(WM_COMMAND, ID_SERVER_LOST);
}

void CUserInterfaceDoc::OnServerLost()
{
    // A dialog of another command may hold the server or the current
    // objects: the new connection waits until it has closed, and the
    // watch's next tick after that makes it.
    if (m_bServerLost && !IsModalLoopRunning())
        Reconnect();
}

void CUserInterfaceDoc::Reconnect()
{
    // An edit still in a pane field belongs to an object of the lost
    // server: it goes nowhere, least of all to an object of the new one.
    ForEachFormView(*this, [](CPaneView& view) { view.ForgetPaneObjects(); });
    StopServerWatchTimer();
    // The cyclic refresh would ask the server for the old tree's objects.
    StopCyclicRefreshTimer();
    // The proxy of a server that is gone is not called again: while the
    // message stands, the panes' timers find no server rather than a failing one.
    m_pDriver = nullptr;
    m_bServerLost = FALSE;
    m_bConnectedLocal = FALSE;
    m_strConnectedMachine.Empty();
    AfxMessageBox("The RARIRU server background process is unavailable!\r\nPress OK to reconnect...",
                  MB_OK | MB_ICONEXCLAMATION);
    if (!OnNewDocument()) {
        if (CWnd* pMainWnd = AfxGetMainWnd())
            pMainWnd->PostMessage(WM_CLOSE);
        return;
    }
    RenewLogSink();
    // The base's new document emptied the path: the new server's file it is.
    CString strName;
    if (AskConfigFileName(strName))
        TakeConfigFileName(strName);
    m_nLastChangeCount = -1;
    RebuildTree();
    if (CWnd* pMainWnd = AfxGetMainWnd())
        pMainWnd->SetActiveWindow();
    StartServerWatchTimer();
    if (m_bCyclicRefresh)
        StartCyclicRefreshTimer();
}

void CUserInterfaceDoc::RenewLogSink()
{
    // A sink on the log source in force serves on; its subscription stays.
    if (g_pLogViewerSink && g_pLogViewerSink->GetLogSource() == m_pLogSource)
        return;
    CLogViewerSink* pSink = CLogViewerSink::Create(m_pLogSource);
    // The earlier sink's source may no longer answer: a failing Unadvise
    // does not keep it, and no call from that source reaches it afterwards.
    if (CLogViewerSink* pOldSink = g_pLogViewerSink) {
        pOldSink->Unadvise();
        CoDisconnectObject(static_cast<ILogViewerSink*>(pOldSink), 0);
        delete pOldSink;
    }
    g_pLogViewerSink = pSink;
}

void CUserInterfaceDoc::OnOleServer()
{
    // The tree's objects belong to the connection in force until the tree
    // has been rebuilt: no cyclic refresh asks a new server about them.
    StopCyclicRefreshTimer();
    if (!OnNewDocument()) {
        if (CWnd* pMainWnd = AfxGetMainWnd())
            pMainWnd->PostMessage(WM_CLOSE);
        return;
    }
    RenewLogSink();

    m_strPathName.Empty();
    CString strName;
    if (m_pDriver && AskConfigFileName(strName)) {
        TakeConfigFileName(strName);
        m_nLastChangeCount = -1;
        RebuildTree();
        StartServerWatchTimer();
    }
    if (m_bCyclicRefresh)
        StartCyclicRefreshTimer();
}

void CUserInterfaceDoc::OnUpdateOleServer(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

