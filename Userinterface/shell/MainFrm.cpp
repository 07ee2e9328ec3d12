/*
 * Builds the main window's toolbars, status bar and tree bar, and handles the commands that belong
 * to the window rather than to the document. OnCreate sets up the bars and the global driver
 * browser; OnDestroy takes them down together with the timers, the log viewer and its sink.
 * Commands first let the document commit a pending edit, then go the framework's usual way. The
 * server and log viewer commands ask for the current state each time instead of keeping a copy.
 * Help requests travel from a window up through its parents and end at the frame, which shows the
 * help topics.
 */
#include "shell/MainFrm.h"
#include "core/BaseDriverBrowser.h"
#include "tree/ConfigTree.h"
#include "core/HtmlHelp.h"
#include "tree/IODrvTreeBrowser.h"
#include "tree/LocalDriverBrowser.h"
#include "core/LogViewerLib.h"
#include "core/LogViewerSink.h"
#include "core/UserInterfaceDoc.h"
#include "resource.h"

namespace {

const UINT kIndicators[] = { ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL };
const DWORD kToolBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP;
const DWORD kToolBarAdditions = CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
// What the system sends for F1 on a window: a help request of the window
// kind about it, which a window that does not answer it passes to its parent.
void SendHelpRequest(HWND hWnd)
{
    HELPINFO info = {};
    info.cbSize = sizeof(info);
    info.iContextType = HELPINFO_WINDOW;
    info.iCtrlId = ::GetDlgCtrlID(hWnd);
    info.hItemHandle = hWnd;
    info.dwContextId = ::GetWindowContextHelpId(hWnd);
    ::GetCursorPos(&info.MousePos);
    ::SendMessageA(hWnd, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
}

// The deepest visible window at a screen point below hWnd, disabled ones
// included, so that help also tells about a greyed field.
HWND DeepestWindowAt(HWND hWnd, POINT ptScreen)
{
    for (;;) {
        // Client coordinates differ from window to window, so each level converts the original
        // screen point again.
        POINT pt = ptScreen;
        ::ScreenToClient(hWnd, &pt);
        HWND hChild = ::ChildWindowFromPointEx(hWnd, pt, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
        // No child at the point, or the window itself, means that there is nothing deeper.
        if (!hChild || hChild == hWnd)
            return hWnd;
        hWnd = hChild;
    }
}

} // namespace

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_HELPINFO()
    ON_COMMAND(ID_VIEW_RUNTIME_TOOLBAR, OnViewRunTimeToolbar)
    ON_UPDATE_COMMAND_UI(ID_VIEW_RUNTIME_TOOLBAR, OnUpdateViewRunTimeToolbar)
    ON_COMMAND(ID_VIEW_TREE_BROWSER, OnViewTreeBrowser)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TREE_BROWSER, OnUpdateViewTreeBrowser)
    ON_COMMAND(ID_VIEW_CONFIG_TOOLBAR, OnViewConfigToolbar)
    ON_UPDATE_COMMAND_UI(ID_VIEW_CONFIG_TOOLBAR, OnUpdateViewConfigToolbar)
    ON_COMMAND(ID_SERVER_WINDOW, OnServerWindow)
    ON_UPDATE_COMMAND_UI(ID_SERVER_WINDOW, OnUpdateServerWindow)
    ON_COMMAND(ID_DATASCOPE, OnDatascope)
    ON_UPDATE_COMMAND_UI(ID_DATASCOPE, OnUpdateDatascope)
    ON_COMMAND(ID_HELP_FINDER, OnHelpTopics)
    ON_COMMAND(ID_DEFAULT_HELP, OnHelpTopics)
    ON_COMMAND(ID_HELP, OnHelp)
    ON_COMMAND(ID_CONTEXT_HELP, OnContextHelp)
END_MESSAGE_MAP()

CMainFrame::CMainFrame() : m_pTreeBar(nullptr)
{
}

// Null when there is no active document or it is of another class; callers must check.
CUserInterfaceDoc* CMainFrame::GetDocument()
{
    CDocument* pDoc = GetActiveDocument();
    return pDoc && pDoc->IsKindOf(RUNTIME_CLASS(CUserInterfaceDoc)) ? static_cast<CUserInterfaceDoc*>(pDoc) : nullptr;
}

// Menu, toolbar and accelerator commands pass here before their handlers run. A click on a toolbar
// does not move the focus, so an edit field would not notice by itself that its text is about to
// be used.
BOOL CMainFrame::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (CUserInterfaceDoc* pDoc = GetDocument())
        pDoc->CommitPendingEdit();
    return CFrameWnd::OnCommand(wParam, lParam);
}

// Closing by the caption button does not come through OnCommand, so the commit is repeated here.
// It must precede the base call, which may ask about saving and then destroy the frame.
void CMainFrame::OnClose()
{
    if (CUserInterfaceDoc* pDoc = GetDocument())
        pDoc->CommitPendingEdit();
    CFrameWnd::OnClose();
}

// Any failure returns -1, which makes the creation of the window fail. The main toolbar must be
// docked before the run-time bar, whose place is worked out from it.
int CMainFrame::OnCreate(LPCREATESTRUCTA lpCreateStruct)
{
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndToolBar.Create(this, kToolBarStyle, AFX_IDW_TOOLBAR) || !m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
        return -1;
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(kIndicators, ARRAYSIZE(kIndicators)))
        return -1;
    // All three toolbars have the framework's toolbar id, so that "Main
    // Toolbar" finds the first of them, the main toolbar.
    if (!m_wndRunTimeBar.Create(this, kToolBarStyle, AFX_IDW_TOOLBAR)
        || !m_wndRunTimeBar.LoadToolBar(IDR_RUNTIME_TOOLBAR))
        return -1;
    if (!m_wndConfigBar.Create(this, kToolBarStyle, AFX_IDW_TOOLBAR) || !m_wndConfigBar.LoadToolBar(IDR_CONFIG_TOOLBAR))
        return -1;

    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | kToolBarAdditions);
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    // The frame needs its own docking enabled before the first DockControlBar, besides that of
    // each bar.
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);

    m_wndRunTimeBar.SetBarStyle(m_wndRunTimeBar.GetBarStyle() | kToolBarAdditions);
    m_wndRunTimeBar.EnableDocking(CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM);
    DockControlBarLeftOf(&m_wndRunTimeBar, &m_wndToolBar);

    m_wndConfigBar.SetBarStyle(m_wndConfigBar.GetBarStyle() | kToolBarAdditions);
    m_wndConfigBar.EnableDocking(CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM);
    DockControlBar(&m_wndConfigBar, AFX_IDW_DOCKBAR_BOTTOM);

    CTreeCtrl* pTree = CreateTreeBar();
    if (!pTree)
        return -1;
    // Global, but owned by the frame: OnDestroy deletes it.
    g_pDriverBrowser = new CLocalDriverBrowser(pTree);
    return 0;
}

// The returned control is a member of the bar and lives only as long as the bar does; null when
// the bar's window can't be created.
CTreeCtrl* CMainFrame::CreateTreeBar()
{
    m_pTreeBar = new CIODrvTreeBrowser;
    if (!m_pTreeBar->Create(this, IDD_TREE_BAR, CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT | CBRS_SIZE_DYNAMIC, 0, TRUE))
        return nullptr;
    m_pTreeBar->EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
    DockControlBar(m_pTreeBar);
    m_pTreeBar->SetTreeLines();
    SetConfigTree(&m_pTreeBar->m_tree);
    return &m_pTreeBar->m_tree;
}

void CMainFrame::OnDestroy()
{
    // The document's timers on this window reach the tree and the server:
    // none may tick after the frame.
    for (UINT_PTR* pTimer : { &g_nServerWatchTimer, &g_nCyclicRefreshTimer }) {
        // An id of 0 stands for a timer that is not running.
        if (*pTimer)
            KillTimer(*pTimer);
        *pTimer = 0;
    }
    // The bar writes its sizes to the profile as its window goes.
    SetConfigTree(nullptr);
    // The window goes before the object is deleted: during the base class destructor its messages
    // would no longer reach the derived class's handlers.
    if (m_pTreeBar)
        m_pTreeBar->DestroyWindow();
    delete m_pTreeBar;
    m_pTreeBar = nullptr;
    delete g_pDriverBrowser;
    g_pDriverBrowser = nullptr;
    if (DSIsScopeOpen())
        DSCloseScope();
    delete g_pLogViewerSink;
    g_pLogViewerSink = nullptr;
    CFrameWnd::OnDestroy();
}

// Docks pBar in the same row as pLeftOf, directly after it, by giving the framework a rectangle as
// if the bar had been dropped there.
void CMainFrame::DockControlBarLeftOf(CControlBar* pBar, CControlBar* pLeftOf)
{
    // Brings the window positions up to date; a bar docked just before has no final rectangle yet.
    RecalcLayout(TRUE);
    CRect rect;
    pLeftOf->GetWindowRect(&rect);
    // One pixel is enough to sort the new bar behind the other: with pLeftOf starting at 100, the
    // rectangle starts at 101. An equal left edge would not count as being after it.
    rect.OffsetRect(1, 0);
    DWORD dwStyle = pLeftOf->GetBarStyle();
    // 0 leaves the choice of side to the framework, for a bar that has none of the four
    // alignments.
    UINT nDockBarID = 0;
    if (dwStyle & CBRS_ALIGN_TOP)
        nDockBarID = AFX_IDW_DOCKBAR_TOP;
    else if (dwStyle & CBRS_ALIGN_BOTTOM)
        nDockBarID = AFX_IDW_DOCKBAR_BOTTOM;
    else if (dwStyle & CBRS_ALIGN_LEFT)
        nDockBarID = AFX_IDW_DOCKBAR_LEFT;
    else if (dwStyle & CBRS_ALIGN_RIGHT)
        nDockBarID = AFX_IDW_DOCKBAR_RIGHT;
    DockControlBar(pBar, nDockBarID, &rect);
}

// Does nothing until the document has a log source. The sink belongs to the frame from here on,
// and OnDestroy deletes it.
void CMainFrame::CreateLogSink()
{
    CUserInterfaceDoc* pDoc = GetDocument();
    if (pDoc && pDoc->m_pLogSource)
        g_pLogViewerSink = CLogViewerSink::Create(pDoc->m_pLogSource);
}

// ---------------------------------------------------------------------------
// Bars

void CMainFrame::ToggleBar(CControlBar* pBar)
{
    // The last argument asks for the change at once, not delayed.
    ShowControlBar(pBar, !pBar->IsVisible(), FALSE);
}

void CMainFrame::OnViewRunTimeToolbar()
{
    ToggleBar(&m_wndRunTimeBar);
}

void CMainFrame::OnUpdateViewRunTimeToolbar(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_wndRunTimeBar.IsVisible());
}

void CMainFrame::OnViewTreeBrowser()
{
    if (m_pTreeBar)
        ToggleBar(m_pTreeBar);
}

void CMainFrame::OnUpdateViewTreeBrowser(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(m_pTreeBar && m_pTreeBar->IsVisible());
}

void CMainFrame::OnViewConfigToolbar()
{
    ToggleBar(&m_wndConfigBar);
}

void CMainFrame::OnUpdateViewConfigToolbar(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_wndConfigBar.IsVisible());
}

// ---------------------------------------------------------------------------
// The driver server's window and the log viewer

void CMainFrame::OnServerWindow()
{
    // The new state is the opposite of what the server reports now; if that can't be read, nothing
    // is sent.
    CUserInterfaceDoc* pDoc = GetDocument();
    if (!pDoc || !pDoc->m_pDriver)
        return;
    VARIANT_BOOL bVisible = VARIANT_FALSE;
    if (FAILED(pDoc->m_pDriver->GetServerWindowVisible(&bVisible)))
        return;
    // VARIANT_TRUE is -1, so the value is chosen explicitly; a plain ! would turn VARIANT_FALSE
    // into 1.
    pDoc->m_pDriver->PutServerWindowVisible(bVisible ? VARIANT_FALSE : VARIANT_TRUE);
}

// A server running as a service gets the item greyed and unchecked. When there is no driver or a
// call fails, the item is left as the framework set it.
void CMainFrame::OnUpdateServerWindow(CCmdUI* pCmdUI)
{
    CUserInterfaceDoc* pDoc = GetDocument();
    if (!pDoc || !pDoc->m_pDriver)
        return;
    VARIANT_BOOL bService = VARIANT_FALSE;
    if (FAILED(pDoc->m_pDriver->GetIsService(&bService)))
        return;
    if (bService) {
        pCmdUI->Enable(FALSE);
        pCmdUI->SetCheck(0);
        return;
    }
    VARIANT_BOOL bVisible = VARIANT_FALSE;
    if (SUCCEEDED(pDoc->m_pDriver->GetServerWindowVisible(&bVisible)))
        pCmdUI->SetCheck(bVisible ? 1 : 0);
}

// The sink is connected before the viewer opens and disconnected before it closes. If Advise
// fails, no viewer opens.
void CMainFrame::OnDatascope()
{
    if (!g_pLogViewerSink)
        return;
    if (DSIsScopeOpen()) {
        g_pLogViewerSink->Unadvise();
        DSCloseScope();
    } else if (g_pLogViewerSink->Advise()) {
        DSOpenScope(0);
    }
}

void CMainFrame::OnUpdateDatascope(CCmdUI* pCmdUI)
{
    if (!g_pLogViewerSink) {
        pCmdUI->Enable(FALSE);
        return;
    }
    // The check comes from the viewer itself, so it is also right after the viewer was closed by
    // other means.
    pCmdUI->SetCheck(DSIsScopeOpen() ? 1 : 0);
}

// ---------------------------------------------------------------------------
// Help

void CMainFrame::OnHelpTopics()
{
    // Without an owner window the help window can go behind the frame.
    HtmlHelpA(nullptr, AfxGetApp()->m_pszHelpFilePath, HH_DISPLAY_TOPIC, 0);
}

// Asks for help about the window with the focus. A focus outside the frame, or none, leads
// straight to the topics.
void CMainFrame::OnHelp()
{
    HWND hFocus = ::GetFocus();
    if (hFocus && (hFocus == m_hWnd || ::IsChild(m_hWnd, hFocus)))
        SendHelpRequest(hFocus);
    else
        OnHelpTopics();
}

void CMainFrame::OnContextHelp()
{
    HWND hWnd = PickWindowForHelp();
    if (hWnd)
        SendHelpRequest(hWnd);
}

// Last stop for requests that no window below has answered, including those sent by OnHelp and
// OnContextHelp.
BOOL CMainFrame::OnHelpInfo(HELPINFO*)
{
    OnHelpTopics();
    return TRUE;
}

// Runs its own message loop until the user clicks, cancels with Escape or the right button, or the
// frame loses the mouse capture. Null when nothing was picked or the click fell outside the frame.
HWND CMainFrame::PickWindowForHelp()
{
    HCURSOR hHelpCursor = ::LoadCursor(nullptr, IDC_HELP);
    SetCapture();
    ::SetCursor(hHelpCursor);
    HWND hPicked = nullptr;
    MSG msg;
    while (::GetCapture() == m_hWnd) {
        // WM_QUIT has been taken from the queue here, so it is posted again for the application's
        // main loop to end on.
        if (!::GetMessageA(&msg, nullptr, 0, 0)) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (msg.message == WM_LBUTTONDOWN || msg.message == WM_NCLBUTTONDOWN) {
            // A client click carries coordinates relative to its window, a non-client click
            // already has screen ones. With the client area's origin at (200, 150), a click at
            // (10, 20) becomes (210, 170).
            CPoint pt(msg.lParam);
            if (msg.message == WM_LBUTTONDOWN)
                ::ClientToScreen(msg.hwnd, &pt);
            HWND hHit = ::WindowFromPoint(pt);
            if (hHit && (hHit == m_hWnd || ::IsChild(m_hWnd, hHit)))
                hPicked = DeepestWindowAt(hHit, pt);
            // The click is not dispatched, so the picked control is not pressed as well.
            break;
        }
        if (msg.message == WM_RBUTTONDOWN || (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE))
            break;
        if (msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE) {
            ::SetCursor(hHelpCursor);
            continue;
        }
        // Other input waits for the choice; painting and timers go on.
        if ((msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST)
            || (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST))
            continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    // If the loop ended because the capture was lost, another window may hold it now and must keep
    // it.
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    return hPicked;
}
