/*
 * Builds the application's main frame window and keeps its parts in step: title, menu,
 * accelerators, view, control bars and status text. LoadFrame takes the resources and creates the
 * window, OnCreate makes the view from the creation context, and InitialUpdateFrame then picks the
 * active view, shows the frame and sets the caption. From there the active view decides which
 * document is closed, who sees a command first and who gets the focus. Bars are found by window id
 * in m_controlBars; docking, floating, showing and sizing end in RecalcLayout, which gives the
 * view what the bars leave, or mark a layout for the next idle update.
 */
#include "AfxFrame.h"
#include "AfxApp.h"
#include "AfxDock.h"
#include "AfxDoc.h"
#include "AfxMenu.h"
#include "AfxSeams.h"
#include "AfxView.h"
#include <algorithm>

namespace {

// The string of a command: "prompt\ntip"; each part may be missing.
CString CommandString(UINT nID, BOOL bTip)
{
    CString text;
    if (!text.LoadString(nID))
        return text;
    // For "Open a file\nOpen" the newline is at 11, so the tip is Mid(12), "Open", and the prompt
    // Left(11), "Open a file". Without a newline the whole text is the prompt and the tip is
    // empty.
    int nNewLine = text.Find('\n');
    if (bTip)
        return nNewLine < 0 ? CString() : text.Mid(nNewLine + 1);
    return nNewLine < 0 ? text : text.Left(nNewLine);
}

CString IdleMessage()
{
    CString text;
    return text.LoadString(AFX_IDS_IDLEMESSAGE) ? text : CString("Ready");
}

// The command a tooltip asks for: the tool's id, or the id of the tool's window.
UINT ToolCommand(const NMHDR* pNMHDR, UINT uFlags)
{
    // With TTF_IDISHWND idFrom holds a window handle, so the command is that window's control id.
    if (uFlags & TTF_IDISHWND)
        return ::GetDlgCtrlID(reinterpret_cast<HWND>(pNMHDR->idFrom));
    return static_cast<UINT>(pNMHDR->idFrom);
}

}

CFrameWnd* CWnd::GetParentFrame() const
{
    // The search starts at the parent, so a frame never finds itself, and it ends at the first
    // window without WS_CHILD. For a bar inside a floating frame the nearest frame is the floating
    // one, not the frame that owns it.
    for (HWND hWnd = m_hWnd; hWnd && (::GetWindowLongPtrA(hWnd, GWL_STYLE) & WS_CHILD);) {
        hWnd = ::GetParent(hWnd);
        CWnd* pWnd = FromHandlePermanent(hWnd);
        if (pWnd && pWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            return static_cast<CFrameWnd*>(pWnd);
    }
    return nullptr;
}

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_INITMENUPOPUP()
    ON_WM_MENUSELECT()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_COMMAND_RANGE(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI_RANGE(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI_RANGE(ID_INDICATOR_CAPS, ID_INDICATOR_SCRL, OnUpdateKeyIndicator)
    ON_NOTIFY_RANGE(TTN_GETDISPINFOA, 0, 0xFFFF, OnToolTipTextA)
    ON_NOTIFY_RANGE(TTN_GETDISPINFOW, 0, 0xFFFF, OnToolTipTextW)
    ON_NOTIFY_RANGE(TBN_HOTITEMCHANGE, 0, 0xFFFF, OnToolbarHotItemChange)
END_MESSAGE_MAP()

// ---------------------------------------------------------------------------
// Creation

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    // One resource id serves the string, icon, menu and accelerators. The caption is the string's
    // first line: "Editor\nText" gives "Editor".
    CString strDocString;
    strDocString.LoadString(nIDResource);
    int nNewLine = strDocString.Find('\n');
    m_strTitle = nNewLine < 0 ? strDocString : strDocString.Left(nNewLine);

    HINSTANCE hInstance = AfxGetResourceHandle();
    HICON hIcon = ::LoadIconA(hInstance, MAKEINTRESOURCEA(nIDResource));
    HMENU hMenu = ::LoadMenuA(hInstance, MAKEINTRESOURCEA(nIDResource));
    m_hAccelTable = ::LoadAcceleratorsA(hInstance, MAKEINTRESOURCEA(nIDResource));
    LPCSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW),
                                           reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), hIcon);
    // A window that is made and then refused by OnCreate takes the object
    // with it: nothing of it may be touched after a failure.
    return CreateEx(0, lpszClass, m_strTitle, dwDefaultStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                    CW_USEDEFAULT, pParentWnd ? pParentWnd->m_hWnd : nullptr, hMenu, pContext);
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCTA& cs)
{
    // Erasing the frame's background must not wipe out the bars and the view.
    cs.style |= WS_CLIPCHILDREN;
    // Fills in a class only when the caller named none; LoadFrame names its own, which carries the
    // icon.
    if (!cs.lpszClass)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW),
                                           reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    return TRUE;
}

void CFrameWnd::PostNcDestroy()
{
    // Frames must be made with new, and no member may be used once the window is destroyed.
    delete this;
}

int CFrameWnd::OnCreate(LPCREATESTRUCTA lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Whoever creates a frame must pass a CCreateContext or null as the creation parameter, since
    // it is cast unchecked. A result of -1 makes Windows abandon the new window.
    return OnCreateClient(lpCreateStruct, static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams)) ? 0 : -1;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCTA, CCreateContext* pContext)
{
    // A frame without a view class is valid: creation goes on and the frame has no view.
    if (!pContext || !pContext->m_pNewViewClass)
        return TRUE;
    return CreateView(pContext) != nullptr;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    CObject* pObject = pContext->m_pNewViewClass->CreateObject();
    // The class comes from run-time data, so the object must prove to be a CWnd before the cast.
    // Deleting a null object is harmless.
    if (!pObject || !pObject->IsKindOf(RUNTIME_CLASS(CWnd))) {
        TRACE("CFrameWnd: %s is not a creatable window\n", pContext->m_pNewViewClass->m_lpszClassName);
        delete pObject;
        return nullptr;
    }
    CWnd* pView = static_cast<CWnd*>(pObject);
    // The view starts with an empty rectangle; RecalcLayout sizes it later, provided its id is
    // AFX_IDW_PANE_FIRST.
    if (!pView->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this, nID, pContext))
        return nullptr;
    return pView;
}

// ---------------------------------------------------------------------------
// View, document and caption

void CFrameWnd::SetActiveView(CView* pViewNew)
{
    m_pViewActive = pViewNew;
}

CDocument* CFrameWnd::GetActiveDocument()
{
    return m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL bMakeVisible)
{
    // An active view that is already set is kept. This must come before the caption is made,
    // because the document is reached through the active view.
    if (!m_pViewActive) {
        CWnd* pPane = GetDlgItem(AFX_IDW_PANE_FIRST);
        if (pPane && pPane->IsKindOf(RUNTIME_CLASS(CView)))
            SetActiveView(static_cast<CView*>(pPane));
    }
    if (bMakeVisible) {
        // The views get their initial update before the frame is shown. With bMakeVisible false
        // neither happens here.
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE);
        ActivateFrame();
    }
    OnUpdateFrameTitle(TRUE);
    SetMessageText(AFX_IDS_IDLEMESSAGE);
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    CWinApp* pApp = AfxGetApp();
    // -1 stands for the default: the application's main window opens as the program was told to
    // start, any other frame with SW_SHOW. m_pMainWnd must therefore be set before the main frame
    // is activated.
    if (nCmdShow == -1)
        nCmdShow = pApp && pApp->m_pMainWnd == this ? pApp->m_nCmdShow : SW_SHOW;
    ShowWindow(nCmdShow);
    UpdateWindow();
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    // The caption is built anew from m_strTitle, so document names never pile up: "Notes" and
    // "Editor" give "Notes - Editor". With either part empty the other stands alone.
    CString title = m_strTitle;
    CDocument* pDoc = GetActiveDocument();
    if (bAddToTitle && pDoc && !pDoc->GetTitle().IsEmpty())
        title = m_strTitle.IsEmpty() ? pDoc->GetTitle() : pDoc->GetTitle() + " - " + m_strTitle;
    CString current;
    GetWindowText(current);
    // Setting the same text again would redraw the caption for nothing.
    if (current != title)
        SetWindowText(title);
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd)
{
    // The frame hands the keyboard focus on, so that typing reaches the view.
    if (m_pViewActive && m_pViewActive->m_hWnd)
        m_pViewActive->SetFocus();
    else
        CWnd::OnSetFocus(pOldWnd);
}

void CFrameWnd::OnClose()
{
    CDocument* pDoc = GetActiveDocument();
    if (!pDoc) {
        DestroyWindow();
        return;
    }
    // SaveModified may refuse, and then the frame stays open. After OnCloseDocument the frame may
    // be deleted, so nothing may follow it.
    if (!pDoc->SaveModified())
        return;
    // The document takes this frame with it.
    pDoc->OnCloseDocument();
}

// ---------------------------------------------------------------------------
// Commands

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The active view comes first, then the frame, then the application; the first that handles
    // the command ends the search. A view can thus override a command of the frame.
    if (m_pViewActive && m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* pApp = AfxGetApp();
    return pApp && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    // Accelerators send their command to the frame whichever child has the focus. TRUE means the
    // key is used up and must not be dispatched again.
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && m_hAccelTable)
        return ::TranslateAcceleratorA(m_hWnd, m_hAccelTable, pMsg);
    return FALSE;
}

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu)
{
    Default();
    // The system menu's items belong to Windows and are left alone.
    if (!bSysMenu)
        UpdateMenuCommandUI(pPopupMenu, m_bAutoMenuEnable);
}

void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu)
{
    // This test must come first: 0xFFFF has all flag bits set, so the next branch would also match
    // and blank the text instead of restoring the idle message.
    if (nFlags == 0xFFFF && !hSysMenu)
        SetMessageText(AFX_IDS_IDLEMESSAGE);  // the menu closed
    else if (nFlags & (MF_POPUP | MF_SEPARATOR | MF_SYSMENU))
        SetMessageText("");
    else
        SetMessageText(nItemID);
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam)
{
    // However many delayed requests came in since the last layout, they are met by one.
    if (m_bLayoutPending)
        RecalcLayout();
    // Floating bars sit in frames of their own, outside this one.
    std::vector<CControlBar*> bars = m_controlBars;
    // Runs over a copy, since a handler may add or remove bars and so invalidate iterators into
    // m_controlBars.
    for (CControlBar* pBar : bars) {
        if (pBar->IsFloating())
            pBar->SendMessage(WM_IDLEUPDATECMDUI, wParam, lParam);
    }
    return 0;
}

void CFrameWnd::OnBarCheck(UINT nID)
{
    // The menu command's id is also the bar's window id. The layout is done at once, not delayed.
    CControlBar* pBar = GetControlBar(nID);
    if (pBar)
        ShowControlBar(pBar, !pBar->IsVisible(), FALSE);
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    CControlBar* pBar = GetControlBar(pCmdUI->m_nID);
    if (!pBar) {
        // No bar has this id, so another handler may still answer for the command.
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->SetCheck(pBar->IsVisible());
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI)
{
    // Any id in the range other than the first two is read as Scroll Lock, so an indicator added
    // to the range needs its own case.
    int nVirtKey = pCmdUI->m_nID == ID_INDICATOR_CAPS ? VK_CAPITAL
                   : pCmdUI->m_nID == ID_INDICATOR_NUM ? VK_NUMLOCK
                                                       : VK_SCROLL;
    // The low bit is the key's toggle state, not whether it is held down.
    pCmdUI->Enable(AfxGetKeyState(nVirtKey) & 1);
}

void CFrameWnd::OnToolTipTextA(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    NMTTDISPINFOA* pInfo = reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
    // Copies into the notification's own buffer, so the text outlives the temporary string; a
    // longer tip is cut to fit with its terminator.
    lstrcpynA(pInfo->szText, CommandString(ToolCommand(pNMHDR, pInfo->uFlags), TRUE), sizeof(pInfo->szText));
    pInfo->lpszText = pInfo->szText;
    *pResult = 0;
}

void CFrameWnd::OnToolTipTextW(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    NMTTDISPINFOW* pInfo = reinterpret_cast<NMTTDISPINFOW*>(pNMHDR);
    CString tip = CommandString(ToolCommand(pNMHDR, pInfo->uFlags), TRUE);
    int nLength = ::MultiByteToWideChar(CP_ACP, 0, tip, -1, pInfo->szText, ARRAYSIZE(pInfo->szText));
    // The conversion returns 0 when the tip does not fit and may then leave no terminator, so the
    // last character is made one.
    if (nLength == 0)
        pInfo->szText[ARRAYSIZE(pInfo->szText) - 1] = L'\0';
    pInfo->lpszText = pInfo->szText;
    *pResult = 0;
}

void CFrameWnd::OnToolbarHotItemChange(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    CWnd* pWnd = FromHandlePermanent(pNMHDR->hwndFrom);
    // Only bars with CBRS_FLYBY describe the tool under the pointer in the message pane.
    if (!pWnd || !pWnd->IsKindOf(RUNTIME_CLASS(CControlBar))
        || !(static_cast<CControlBar*>(pWnd)->m_dwStyle & CBRS_FLYBY))
        return;
    const NMTBHOTITEM* pHot = reinterpret_cast<NMTBHOTITEM*>(pNMHDR);
    // When the pointer leaves the bar there is no new tool, so idNew is not looked at.
    if (pHot->dwFlags & HICF_LEAVING)
        SetMessageText(AFX_IDS_IDLEMESSAGE);
    else
        SetMessageText(static_cast<UINT>(pHot->idNew));
}

// ---------------------------------------------------------------------------
// The message pane

void CFrameWnd::SetMessageText(LPCSTR lpszText)
{
    CWnd* pBar = GetMessageBar();
    // Without a status bar the message is silently dropped.
    if (pBar && pBar->IsKindOf(RUNTIME_CLASS(CStatusBar)))
        static_cast<CStatusBar*>(pBar)->SetPaneText(0, lpszText);
}

void CFrameWnd::SetMessageText(UINT nID)
{
    SetMessageText(nID == AFX_IDS_IDLEMESSAGE ? IdleMessage() : CommandString(nID, FALSE));
}

CWnd* CFrameWnd::GetMessageBar() const
{
    return GetControlBar(AFX_IDW_STATUS_BAR);
}

// ---------------------------------------------------------------------------
// Layout and control bars

void CFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A minimized frame has no useful client area, so the layout waits until it is restored.
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

void CFrameWnd::RecalcLayout(BOOL)
{
    // Moving children can lead back here through size messages; the flag stops a nested layout
    // from working on a half-divided rectangle.
    if (m_bInRecalcLayout || !m_hWnd)
        return;
    m_bInRecalcLayout = TRUE;
    m_bLayoutPending = FALSE;
    CRect rect;
    GetClientRect(&rect);
    // Each visible bar cuts its part off rect, so the children's Z order decides who takes space
    // first. In a client area of 800 by 600, a top bar 30 deep and a status bar 20 deep leave the
    // view 800 by 550. Bars inside a dock bar are not direct children and are placed by it.
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        CWnd* pWnd = FromHandlePermanent(hChild);
        if (pWnd && pWnd->IsKindOf(RUNTIME_CLASS(CControlBar)) && static_cast<CControlBar*>(pWnd)->IsVisible())
            static_cast<CControlBar*>(pWnd)->PlaceInParent(rect, TRUE);
    }
    HWND hView = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST);
    if (hView)
        ::SetWindowPos(hView, nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                       SWP_NOZORDER | SWP_NOACTIVATE);
    m_bInRecalcLayout = FALSE;
}

void CFrameWnd::DelayRecalcLayout(BOOL)
{
    // Only marks the layout as due; OnIdleUpdateCmdUI carries it out.
    m_bLayoutPending = TRUE;
}

void CFrameWnd::AddControlBar(CControlBar* pBar)
{
    m_controlBars.push_back(pBar);
}

void CFrameWnd::RemoveControlBar(CControlBar* pBar)
{
    m_controlBars.erase(std::remove(m_controlBars.begin(), m_controlBars.end(), pBar), m_controlBars.end());
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) const
{
    for (CControlBar* pBar : m_controlBars) {
        // Bars whose window is not yet made or already gone are passed over. If two share an id,
        // the one added first is found.
        if (pBar->m_hWnd && static_cast<UINT>(pBar->GetDlgCtrlID()) == nID)
            return pBar;
    }
    return nullptr;
}

CDockBar* CFrameWnd::GetDockBar(UINT nDockBarID) const
{
    CControlBar* pBar = GetControlBar(nDockBarID);
    // An id that belongs to another kind of bar gives null, not a wrong cast.
    return pBar && pBar->IsKindOf(RUNTIME_CLASS(CDockBar)) ? static_cast<CDockBar*>(pBar) : nullptr;
}

void CFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    // The sides add up over several calls, and a side that has its dock bar does not get a second
    // one.
    m_dwDockStyle |= dwDockStyle & CBRS_ALIGN_ANY;
    for (const AfxDockSide& side : afxDockSides) {
        if (!(dwDockStyle & side.dwAlign) || GetDockBar(side.nID))
            continue;
        CDockBar* pDockBar = new CDockBar;
        if (!pDockBar->Create(this, WS_CHILD | WS_VISIBLE | side.dwAlign, side.nID))
            delete pDockBar;
    }
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    CDockBar* pDockBar = nullptr;
    if (nDockBarID) {
        pDockBar = GetDockBar(nDockBarID);
    } else {
        // The side the bar is aligned to.
        for (const AfxDockSide& side : afxDockSides) {
            // The first matching side in the table's order wins, and the search ends there even if
            // that side has no dock bar; the bar then stays where it is.
            if (pBar->m_dwStyle & side.dwAlign) {
                pDockBar = GetDockBar(side.nID);
                break;
            }
        }
    }
    if (!pDockBar) {
        TRACE("CFrameWnd: no dock bar %x for the bar %d\n", nDockBarID, pBar->GetDlgCtrlID());
        return;
    }
    DockControlBar(pBar, pDockBar, lpRect);
}

void CFrameWnd::DockControlBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect)
{
    CDockBar* pOldDockBar = pBar->m_pDockBar;
    // Looked up before the bar moves, because afterwards the bar no longer leads to its old
    // floating frame.
    CFrameWnd* pOldMiniFrame = pBar->IsFloating() ? pBar->GetDockingFrame() : nullptr;
    if (pOldMiniFrame && pBar->m_pDockContext) {
        CRect rectFloat;
        pOldMiniFrame->GetWindowRect(&rectFloat);
        // Remembered while the floating frame still stands, so that a later toggle can float the
        // bar at the same place.
        pBar->m_pDockContext->m_ptMRUFloatPos = rectFloat.TopLeft();
        pBar->m_pDockContext->m_bMRUFloatValid = TRUE;
    }
    if (pOldDockBar)
        pOldDockBar->RemoveControlBar(pBar);
    pDockBar->DockControlBar(pBar, lpRect);
    // Destroying a window destroys its children, so the floating frame may go only after the bar
    // has moved out of it.
    if (pOldMiniFrame)
        pOldMiniFrame->DestroyWindow();
    RecalcLayout();
}

void CFrameWnd::FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle)
{
    // A bar that already floats is only moved; it keeps its frame and size.
    if (pBar->IsFloating()) {
        pBar->GetDockingFrame()->SetWindowPos(nullptr, point.x, point.y, 0, 0,
                                              SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    CMiniDockFrameWnd* pMiniFrame = new CMiniDockFrameWnd;
    if (!pMiniFrame->Create(this, (dwStyle & CBRS_ALIGN_ANY) | (pBar->m_dwStyle & CBRS_SIZE_DYNAMIC)))
        return;
    if (pBar->m_pDockBar) {
        if (pBar->m_pDockContext) {
            // The dock bar's id and the bar's screen rectangle must be noted before the removal,
            // since they are what docks it back in the same place.
            pBar->m_pDockContext->m_uMRUDockID = pBar->m_pDockBar->GetDlgCtrlID();
            pBar->GetWindowRect(&pBar->m_pDockContext->m_rectMRUDockPos);
        }
        pBar->m_pDockBar->RemoveControlBar(pBar);
    }
    pMiniFrame->m_pFloatDockBar->DockControlBar(pBar);
    CString caption;
    pBar->GetWindowText(caption);
    pMiniFrame->SetWindowText(caption);
    // The frame takes the bar's floating size and then its position before it is shown. A hidden
    // bar's frame is not shown.
    pMiniFrame->RecalcLayout();
    pMiniFrame->SetWindowPos(nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (pBar->IsVisible())
        pMiniFrame->ShowWindow(SW_SHOWNA);
    RecalcLayout();
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay)
{
    pBar->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    if (pBar->IsFloating()) {
        CFrameWnd* pMiniFrame = pBar->GetDockingFrame();
        // Sized before it is shown, so the floating frame appears at the bar's size.
        if (bShow)
            pMiniFrame->RecalcLayout();
        pMiniFrame->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    }
    // The main frame needs a layout as well, because a hidden bar gives up its space and a shown
    // one claims it.
    if (bDelay)
        DelayRecalcLayout();
    else
        RecalcLayout();
}
