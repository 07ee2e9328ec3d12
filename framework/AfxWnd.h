// CWnd: a C++ object standing for one window, receiving the window's
// messages through its message map; the maps between window handles and
// objects; CCmdUI for command-update handlers.
#pragma once
#include "AfxObject.h"
#include "AfxGeometry.h"
#include "AfxString.h"
#include <map>
#include <uxtheme.h>

class CWnd;
class CDC;
class CMenu;
class CFont;
class CDataExchange;
class CFrameWnd;
struct CCreateContext;

// Sent at idle time to the main window and its descendants, so that bars
// and panes bring their command-update state up to date. wParam: non-zero
// to disable commands without a handler.
#define WM_IDLEUPDATECMDUI (WM_AFXFIRST + 3)

// The state of one command's user interface (a menu item, or a control or
// bar button in m_pOther) handed to update handlers.
class CCmdUI {
public:
    UINT m_nID = 0;
    UINT m_nIndex = 0;        // position in m_pMenu
    CMenu* m_pMenu = nullptr;
    CWnd* m_pOther = nullptr;
    UINT m_nIndexMax = 0;
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;

    virtual ~CCmdUI() = default;
    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);  // 0 clear, 1 checked
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCSTR lpszText);
    // Lets the next target in the route answer too.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Asks pTarget's update handler; with bDisableIfNoHndler, a command
    // that no update handler and no command handler serves is disabled.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
};

class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
public:
    HWND m_hWnd = nullptr;

    CWnd() = default;
    // Destroys a window that still stands. While a child window goes this
    // way (a control member of a dialog or pane being deleted), its parent's
    // handlers do not run: that object may be half destroyed already.
    ~CWnd() override;

    operator HWND() const { return m_hWnd; }
    HWND GetSafeHwnd() const { return m_hWnd; }

    // The object of a window: the permanent one the program attached, or a
    // temporary wrapper that lives until the next idle time.
    static CWnd* FromHandle(HWND hWnd);
    static CWnd* FromHandlePermanent(HWND hWnd);
    static void DeleteTempMap();

    // Attach binds the object to a window without taking its messages;
    // SubclassWindow also routes them through the object's message map.
    BOOL Attach(HWND hWndNew);
    HWND Detach();
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    HWND UnsubclassWindow();

    // A child window; a view takes its document from the creation context.
    virtual BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, CCreateContext* pContext = nullptr);
    BOOL CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                  int x, int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu,
                  LPVOID lpParam = nullptr);
    BOOL CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                  const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
    virtual BOOL DestroyWindow();

    // Text, state and place
    void SetWindowText(LPCSTR lpszString);
    int GetWindowText(LPSTR lpszStringBuf, int nMaxCount) const;
    void GetWindowText(CString& rString) const;
    int GetWindowTextLength() const;
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    BOOL IsIconic() const;
    BOOL GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const;
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl);
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    void GetClientRect(LPRECT lpRect) const;
    void GetWindowRect(LPRECT lpRect) const;
    void ScreenToClient(LPPOINT lpPoint) const;
    void ScreenToClient(LPRECT lpRect) const;
    void ClientToScreen(LPPOINT lpPoint) const;
    void ClientToScreen(LPRECT lpRect) const;
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    void UpdateWindow();
    // WM_SETREDRAW: FALSE keeps the window and its children from drawing
    // until it is TRUE again (then the caller redraws).
    void SetRedraw(BOOL bRedraw = TRUE);
    BOOL RedrawWindow(LPCRECT lpRectUpdate = nullptr, HRGN hrgnUpdate = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    CWnd* SetFocus();
    static CWnd* GetFocus();
    CWnd* SetCapture();
    static CWnd* GetCapture();
    BOOL SetForegroundWindow();
    CWnd* SetActiveWindow();
    void BringWindowToTop();
    // Centres the window over its owner (or pAlternateOwner), else the screen.
    void CenterWindow(CWnd* pAlternateOwner = nullptr);
    HICON SetIcon(HICON hIcon, BOOL bBigIcon);
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    // With ETDT_ENABLETAB a dialog that lies on a tab control's body draws
    // that body behind its controls, as a property page does; without
    // visual styles it keeps its own background.
    HRESULT EnableThemeDialogTexture(DWORD dwFlags);
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetFont() const;
    CMenu* GetMenu() const;
    BOOL SetMenu(CMenu* pMenu);
    void DrawMenuBar();
    CDC* GetDC();
    int ReleaseDC(CDC* pDC);

    // Relatives
    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* pWndNewParent);
    // The parent of a child window, the owner of a popup.
    CWnd* GetOwner() const;
    CWnd* GetTopLevelParent() const;
    // The first frame window among the parents; null when there is none.
    CFrameWnd* GetParentFrame() const;
    CWnd* GetWindow(UINT nCmd) const;
    BOOL IsChild(const CWnd* pWnd) const;

    // Messages and timers
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // bOnlyPerm: only to the windows that have their CWnd (the plain
    // controls of a form can't take the framework's own messages).
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE,
                                  BOOL bOnlyPerm = FALSE);
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer = nullptr);
    BOOL KillTimer(UINT_PTR nIDEvent);
    // Shows a box through the message box seam; no caption means the application's name.
    int MessageBox(LPCSTR lpszText, LPCSTR lpszCaption = nullptr, UINT nType = MB_OK);

    // Dialog items
    CWnd* GetDlgItem(int nID) const;
    // The child window with the id; remembered, as Wine asks its server for
    // the list of children at every ::GetDlgItem.
    HWND GetDlgItemHandle(int nID) const;
    int GetDlgCtrlID() const;
    void SetDlgItemText(int nID, LPCSTR lpszString);
    int GetDlgItemText(int nID, CString& rString) const;
    void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
    UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const;
    void CheckDlgButton(int nIDButton, UINT nCheck);
    UINT IsDlgButtonChecked(int nIDButton) const;
    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
    LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;

    // Data exchange between the members and the controls (DoDataExchange);
    // FALSE when a field was refused, after its message was shown. A save
    // pass asked for while another reports its refused field answers FALSE
    // and reads nothing.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    // A form that writes each field to its object as the field is left (a
    // pane, a page on a pane) cannot hold an entry for the user to mend, as
    // the user may be on the way to another object. A save pass of it that
    // refuses an entry names the field in its message and shows what the
    // members hold again; the text typed into one of its editable
    // drop-downs is taken, when the box is left, as the choice of the entry
    // it names, and any other text is refused likewise.
    BOOL m_bWritesAsLeft = FALSE;
    // Fills list and combo boxes from the dialog-init resource of that name.
    BOOL ExecuteDlgInit(LPCSTR lpszResourceName);

    // Called for each message of the message loops before it is dispatched,
    // for the window it is addressed to and each of its parents; TRUE when
    // the window dealt with it (a dialog's keys, accelerators).
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Calls PreTranslateMessage from pMsg's window up through its parents,
    // stopping after hWndStop; TRUE when one of them took the message.
    static BOOL WalkPreTranslateTree(HWND hWndStop, MSG* pMsg);

    // Offers a command to this window, then to each window up its owner chain.
    BOOL RouteCommand(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // The message being handled, for Default().
    static const MSG* GetCurrentMessage();

protected:
    virtual BOOL PreCreateWindow(CREATESTRUCTA& cs);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // A WM_COMMAND or WM_NOTIFY that this control sent to its parent, offered
    // to the control's own map first (ON_CONTROL_REFLECT, ON_NOTIFY_REFLECT).
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual void DoDataExchange(CDataExchange* pDX);
    // Called once the window's handle is bound to the object by subclassing.
    virtual void PreSubclassWindow();
    // Called after the window is gone and the object is detached from it.
    virtual void PostNcDestroy();

    // The window's default handling of the message being handled.
    LRESULT Default();
    // Runs the update handlers of the popup's items, through RouteCommand.
    void UpdateMenuCommandUI(CMenu* pPopupMenu, BOOL bDisableIfNoHndler);

    // Default handlers: each passes the message to the window's default handling.
    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    // Also runs the update handlers of the popup's items.
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);

    DECLARE_MESSAGE_MAP()

    WNDPROC m_pfnSuper = nullptr;  // the window's own procedure, for DefWindowProc

private:
    // Children found by id; each is checked to be that child still before use.
    mutable std::map<int, HWND> m_dlgItems;

    BOOL ReflectChildNotify(HWND hWndChild, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    void ShowRefusedField(UINT nIDField, BOOL bEdit);
    // A drop-down of a form that writes as its fields are left, left with
    // a typed text: see m_bWritesAsLeft.
    void TakeTypedChoice(HWND hCombo);
    BOOL IsCommandEnabled(UINT nID);
    void OnFinalDestroy();

    friend LRESULT CALLBACK AfxWndProc(HWND, UINT, WPARAM, LPARAM);
};

// The window procedure of every subclassed window.
LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// Binds the next window that this thread creates to pWnd from its first
// message on; the unhook reports whether that happened.
void AfxHookWindowCreate(CWnd* pWnd);
BOOL AfxUnhookWindowCreate();

// The name of a registered window class with these attributes.
LPCSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr, HBRUSH hbrBackground = nullptr,
                           HICON hIcon = nullptr);

// Temporary wrappers of handles, for the dispatch of handler arguments.
CDC* AfxTempDC(HDC hDC);
CMenu* AfxTempMenu(HMENU hMenu);

// ---------------------------------------------------------------------------
// Map entries of window messages, each with the handler signature it calls.

template <auto F> BOOL AfxCallCreate(CCmdTarget* p, AfxMsgCall& c)
{
    c.result = (AfxHandlerObject<F>(p)->*F)(reinterpret_cast<LPCREATESTRUCTA>(c.lParam));
    return TRUE;
}

// HCURSOR OnQueryDragIcon(): the icon of a minimised window being dragged
template <auto F> BOOL AfxCallQueryDragIcon(CCmdTarget* p, AfxMsgCall& c)
{
    c.result = reinterpret_cast<LRESULT>((AfxHandlerObject<F>(p)->*F)());
    return TRUE;
}

template <auto F> BOOL AfxCallTimer(CCmdTarget* p, AfxMsgCall& c)
{
    (AfxHandlerObject<F>(p)->*F)(static_cast<UINT_PTR>(c.wParam));
    return TRUE;
}

template <auto F> BOOL AfxCallSize(CCmdTarget* p, AfxMsgCall& c)
{
    (AfxHandlerObject<F>(p)->*F)(static_cast<UINT>(c.wParam), static_cast<short>(LOWORD(c.lParam)),
                                 static_cast<short>(HIWORD(c.lParam)));
    return TRUE;
}

template <auto F> BOOL AfxCallShowWindow(CCmdTarget* p, AfxMsgCall& c)
{
    (AfxHandlerObject<F>(p)->*F)(static_cast<BOOL>(c.wParam), static_cast<UINT>(c.lParam));
    return TRUE;
}

template <auto F> BOOL AfxCallHelpInfo(CCmdTarget* p, AfxMsgCall& c)
{
    c.result = (AfxHandlerObject<F>(p)->*F)(reinterpret_cast<HELPINFO*>(c.lParam));
    return TRUE;
}

template <auto F> BOOL AfxCallContextMenu(CCmdTarget* p, AfxMsgCall& c)
{
    (AfxHandlerObject<F>(p)->*F)(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam)), CPoint(c.lParam));
    return TRUE;
}

template <auto F> BOOL AfxCallMouse(CCmdTarget* p, AfxMsgCall& c)
{
    (AfxHandlerObject<F>(p)->*F)(static_cast<UINT>(c.wParam), CPoint(c.lParam));
    return TRUE;
}

template <auto F> BOOL AfxCallSetCursor(CCmdTarget* p, AfxMsgCall& c)
{
    c.result = (AfxHandlerObject<F>(p)->*F)(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam)),
                                            LOWORD(c.lParam), HIWORD(c.lParam));
    return TRUE;
}

template <auto F> BOOL AfxCallEraseBkgnd(CCmdTarget* p, AfxMsgCall& c)
{
    c.result = (AfxHandlerObject<F>(p)->*F)(AfxTempDC(reinterpret_cast<HDC>(c.wParam)));
    return TRUE;
}

template <auto F> BOOL AfxCallFocus(CCmdTarget* p, AfxMsgCall& c)
{
    (AfxHandlerObject<F>(p)->*F)(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam)));
    return TRUE;
}

template <auto F> BOOL AfxCallInitMenuPopup(CCmdTarget* p, AfxMsgCall& c)
{
    (AfxHandlerObject<F>(p)->*F)(AfxTempMenu(reinterpret_cast<HMENU>(c.wParam)), LOWORD(c.lParam),
                                 static_cast<BOOL>(HIWORD(c.lParam)));
    return TRUE;
}

// void OnX(UINT nSBCode, UINT nPos, CWnd* pScrollBar)
template <auto F> BOOL AfxCallScroll(CCmdTarget* p, AfxMsgCall& c)
{
    (AfxHandlerObject<F>(p)->*F)(LOWORD(c.wParam), HIWORD(c.wParam),
                                 CWnd::FromHandle(reinterpret_cast<HWND>(c.lParam)));
    return TRUE;
}

// void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu)
template <auto F> BOOL AfxCallMenuSelect(CCmdTarget* p, AfxMsgCall& c)
{
    (AfxHandlerObject<F>(p)->*F)(LOWORD(c.wParam), HIWORD(c.wParam), reinterpret_cast<HMENU>(c.lParam));
    return TRUE;
}

// LRESULT OnNcHitTest(CPoint point), in screen coordinates
template <auto F> BOOL AfxCallNcHitTest(CCmdTarget* p, AfxMsgCall& c)
{
    c.result = (AfxHandlerObject<F>(p)->*F)(CPoint(c.lParam));
    return TRUE;
}

// void OnNcX(UINT nHitTest, CPoint point), in screen coordinates
template <auto F> BOOL AfxCallNcMouse(CCmdTarget* p, AfxMsgCall& c)
{
    (AfxHandlerObject<F>(p)->*F)(static_cast<UINT>(c.wParam), CPoint(c.lParam));
    return TRUE;
}

// void OnSizing(UINT fwSide, LPRECT pRect): the window rectangle being dragged
template <auto F> BOOL AfxCallSizing(CCmdTarget* p, AfxMsgCall& c)
{
    (AfxHandlerObject<F>(p)->*F)(static_cast<UINT>(c.wParam), reinterpret_cast<LPRECT>(c.lParam));
    c.result = TRUE;
    return TRUE;
}

#define AFX_ON_WM(message, dispatch, memberFxn) \
    { message, 0, 0, 0, &dispatch<&ThisClass::memberFxn> },

#define ON_WM_CREATE() AFX_ON_WM(WM_CREATE, AfxCallCreate, OnCreate)
#define ON_WM_DESTROY() AFX_ON_WM(WM_DESTROY, AfxCallVoid, OnDestroy)
#define ON_WM_CLOSE() AFX_ON_WM(WM_CLOSE, AfxCallVoid, OnClose)
#define ON_WM_PAINT() AFX_ON_WM(WM_PAINT, AfxCallVoid, OnPaint)
#define ON_WM_TIMER() AFX_ON_WM(WM_TIMER, AfxCallTimer, OnTimer)
#define ON_WM_SIZE() AFX_ON_WM(WM_SIZE, AfxCallSize, OnSize)
#define ON_WM_SHOWWINDOW() AFX_ON_WM(WM_SHOWWINDOW, AfxCallShowWindow, OnShowWindow)
#define ON_WM_HELPINFO() AFX_ON_WM(WM_HELP, AfxCallHelpInfo, OnHelpInfo)
#define ON_WM_CONTEXTMENU() AFX_ON_WM(WM_CONTEXTMENU, AfxCallContextMenu, OnContextMenu)
#define ON_WM_LBUTTONDOWN() AFX_ON_WM(WM_LBUTTONDOWN, AfxCallMouse, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_ON_WM(WM_LBUTTONUP, AfxCallMouse, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_ON_WM(WM_LBUTTONDBLCLK, AfxCallMouse, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_ON_WM(WM_RBUTTONDOWN, AfxCallMouse, OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_ON_WM(WM_RBUTTONUP, AfxCallMouse, OnRButtonUp)
#define ON_WM_MOUSEMOVE() AFX_ON_WM(WM_MOUSEMOVE, AfxCallMouse, OnMouseMove)
#define ON_WM_SETCURSOR() AFX_ON_WM(WM_SETCURSOR, AfxCallSetCursor, OnSetCursor)
#define ON_WM_ERASEBKGND() AFX_ON_WM(WM_ERASEBKGND, AfxCallEraseBkgnd, OnEraseBkgnd)
#define ON_WM_SETFOCUS() AFX_ON_WM(WM_SETFOCUS, AfxCallFocus, OnSetFocus)
#define ON_WM_KILLFOCUS() AFX_ON_WM(WM_KILLFOCUS, AfxCallFocus, OnKillFocus)
#define ON_WM_INITMENUPOPUP() AFX_ON_WM(WM_INITMENUPOPUP, AfxCallInitMenuPopup, OnInitMenuPopup)
#define ON_WM_HSCROLL() AFX_ON_WM(WM_HSCROLL, AfxCallScroll, OnHScroll)
#define ON_WM_VSCROLL() AFX_ON_WM(WM_VSCROLL, AfxCallScroll, OnVScroll)
#define ON_WM_MENUSELECT() AFX_ON_WM(WM_MENUSELECT, AfxCallMenuSelect, OnMenuSelect)
#define ON_WM_NCHITTEST() AFX_ON_WM(WM_NCHITTEST, AfxCallNcHitTest, OnNcHitTest)
#define ON_WM_NCLBUTTONDOWN() AFX_ON_WM(WM_NCLBUTTONDOWN, AfxCallNcMouse, OnNcLButtonDown)
#define ON_WM_NCLBUTTONDBLCLK() AFX_ON_WM(WM_NCLBUTTONDBLCLK, AfxCallNcMouse, OnNcLButtonDblClk)
#define ON_WM_SIZING() AFX_ON_WM(WM_SIZING, AfxCallSizing, OnSizing)
#define ON_WM_QUERYDRAGICON() AFX_ON_WM(WM_QUERYDRAGICON, AfxCallQueryDragIcon, OnQueryDragIcon)
