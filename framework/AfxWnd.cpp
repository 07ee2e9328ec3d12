/*
 * Ties window objects to their handles and carries messages from Windows to the objects' handlers.
 * A hook binds an object while its window is being created; from then on AfxWndProc finds the
 * object in the permanent map and calls WindowProc, which tries commands, notifications and the
 * message map and leaves the rest to the window's earlier procedure. Commands from menus climb the
 * chain of parents and owners, while control notifications are offered to the control's own object
 * first. At WM_NCDESTROY the object is unbound and may delete itself. The maps, the current
 * message and the hook state are shared without locks, so the code expects its windows on one
 * thread.
 */
#include "AfxWnd.h"
#include "AfxApp.h"
#include "AfxGdi.h"
#include "AfxMenu.h"
#include "AfxSeams.h"
#include "AfxTempMap.h"
#include <algorithm>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Wine's combo box keeps the text of its field selected when it loses the
// focus, so that every list chosen in shows a selection; Windows clears it,
// and only the control with the focus shows one.
void HideComboSelection(HWND hWndControl)
{
    // A longer class name is cut to 15 characters, which still can't equal the 8 of "ComboBox". A
    // start of -1 in CB_SETEDITSEL removes the selection.
    char szClass[16] = {};
    ::GetClassNameA(hWndControl, szClass, sizeof(szClass));
    if (lstrcmpiA(szClass, "ComboBox") == 0)
        ::SendMessageA(hWndControl, CB_SETEDITSEL, 0, MAKELPARAM(-1, 0));
}

// Never destroyed: windows that go while the program exits still look here.
std::unordered_map<HWND, CWnd*>& PermanentMap()
{
    static auto* map = new std::unordered_map<HWND, CWnd*>;
    return *map;
}

typedef AfxTempMap<CWnd, HWND, &CWnd::m_hWnd> TemporaryMap;

// The message being handled, for Default().
MSG g_currentMessage;

// Windows whose objects take no messages for the time being: the parent of
// a control that goes in its object's destructor.
std::vector<HWND> g_suspended;

bool IsSuspended(HWND hWnd)
{
    // The list works as a stack and may hold a parent twice when destructors nest; it takes
    // messages again only after its last entry is popped.
    return std::find(g_suspended.begin(), g_suspended.end(), hWnd) != g_suspended.end();
}

// The window creation hook: the next window created binds to g_pWndInit.
CWnd* g_pWndInit;
HHOOK g_hHookCreate;
// Creations nest when a window makes children in its WM_CREATE. The first one installs the hook
// and the last one to finish removes it.
int g_nHookDepth;

bool IsChildWindow(HWND hWnd)
{
    return (::GetWindowLongPtrA(hWnd, GWL_STYLE) & WS_CHILD) != 0;
}

HWND OwnerOf(HWND hWnd)
{
    // GetParent answers the owner only for WS_POPUP windows, so an owned overlapped window has to
    // be asked with GW_OWNER.
    return IsChildWindow(hWnd) ? ::GetParent(hWnd) : ::GetWindow(hWnd, GW_OWNER);
}

// Records the enable state that update handlers give a command.
class EnableProbe : public CCmdUI {
public:
    // Stays TRUE when no update handler speaks up, so a command without one counts as enabled.
    BOOL m_bEnabled = TRUE;
    void Enable(BOOL bOn) override
    {
        m_bEnabled = bOn;
        m_bEnableChanged = TRUE;
    }
    // Update handlers may also set checks and texts; a probe has no item to show them on and drops
    // them.
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCSTR) override {}
};

// A command target that offers each request along a window's owner chain.
class OwnerRoute : public CCmdTarget {
public:
    explicit OwnerRoute(CWnd* pWnd) : m_pWnd(pWnd) {}
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        return m_pWnd->RouteCommand(nID, nCode, pExtra, pHandlerInfo);
    }

private:
    CWnd* m_pWnd;
};

}

// ---------------------------------------------------------------------------
// CCmdUI

void CCmdUI::Enable(BOOL bOn)
{
    if (m_pMenu) {
        ::EnableMenuItem(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : MF_GRAYED));
    } else if (m_pOther) {
        // A control that loses the focus by being disabled hands it on first.
        if (!bOn && ::GetFocus() == m_pOther->m_hWnd) {
            // WM_NEXTDLGCTL with 0 and FALSE moves the focus to the next tab stop. A disabled
            // control that kept the focus would leave the keyboard without a target.
            HWND hParent = ::GetParent(m_pOther->m_hWnd);
            if (hParent)
                ::SendMessageA(hParent, WM_NEXTDLGCTL, 0, FALSE);
        }
        m_pOther->EnableWindow(bOn);
    }
    // Set for TRUE as well as FALSE: DoUpdate must not overrule a handler that has decided either
    // way.
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck)
{
    if (m_pMenu) {
        ::CheckMenuItem(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
    } else if (m_pOther) {
        // Only buttons understand BM_SETCHECK. They get nCheck unchanged, so 2 shows as
        // indeterminate, while a menu item shows any value but 0 as checked.
        if (m_pOther->SendMessage(WM_GETDLGCODE) & DLGC_BUTTON)
            m_pOther->SendMessage(BM_SETCHECK, nCheck);
    }
}

void CCmdUI::SetRadio(BOOL bOn)
{
    // First, last and checked item are all this one, so the bullet leaves the neighbours alone.
    // Each item of a group has to clear its own mark through a call with FALSE.
    if (m_pMenu && bOn)
        ::CheckMenuRadioItem(m_pMenu->m_hMenu, m_nIndex, m_nIndex, m_nIndex, MF_BYPOSITION);
    else
        SetCheck(bOn ? 1 : 0);
}

void CCmdUI::SetText(LPCSTR lpszText)
{
    if (m_pMenu) {
        // ModifyMenu replaces the item's state along with its text; without these bits a new text
        // would lose the check mark and the grey.
        UINT state = ::GetMenuState(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION)
                     & (MF_CHECKED | MF_GRAYED | MF_DISABLED);
        ::ModifyMenuA(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION | MF_STRING | state, m_nID, lpszText);
    } else if (m_pOther) {
        m_pOther->SetWindowText(lpszText);
    }
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    m_bEnableChanged = FALSE;
    BOOL bHandled = pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    // An item nobody updated is greyed only if nobody would carry it out either. The info argument
    // makes the CN_COMMAND request a question about a handler rather than an order to run it.
    if (!bHandled && bDisableIfNoHndler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO info = {};
        if (!pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info))
            Enable(FALSE);
    }
    return bHandled;
}

// ---------------------------------------------------------------------------
// Handle maps

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

CWnd::~CWnd()
{
    if (m_hWnd) {
        // Handling WM_NCDESTROY clears m_hWnd during the DestroyWindow call, so the handle is kept
        // for the comparison afterwards. Derived parts of the object are gone by now: virtual
        // calls made meanwhile reach CWnd's versions, and a derived PostNcDestroy doesn't delete
        // the object again.
        HWND hWnd = m_hWnd;
        // A control member goes before its dialog's window: the dialog's
        // kill-focus and notification handlers would run on members that
        // are gone already.
        HWND hParent = IsChildWindow(hWnd) ? ::GetParent(hWnd) : nullptr;
        // Only a parent that has an object could run handlers, so other parents need no
        // suspension.
        bool bSuspend = hParent && FromHandlePermanent(hParent);
        if (bSuspend)
            g_suspended.push_back(hParent);
        ::DestroyWindow(hWnd);
        if (bSuspend)
            g_suspended.pop_back();
        // A window bound by Attach passes no WM_NCDESTROY through this object.
        if (m_hWnd == hWnd)
            Detach();
    }
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    auto it = PermanentMap().find(hWnd);
    return it == PermanentMap().end() ? nullptr : it->second;
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    if (!hWnd)
        return nullptr;
    // The program's own object wins even if a temporary wrapper for the same handle was made
    // earlier.
    if (CWnd* pWnd = FromHandlePermanent(hWnd))
        return pWnd;
    return TemporaryMap::Get(hWnd);
}

void CWnd::DeleteTempMap()
{
    // Clear empties m_hWnd before each delete; otherwise the destructor of CWnd would destroy a
    // window the program doesn't own.
    TemporaryMap::Clear();
}

BOOL CWnd::Attach(HWND hWndNew)
{
    // Keeps objects and handles one to one: neither an object that holds a window nor a window
    // that has an object can be bound again. Attach leaves the window procedure as it is, so
    // messages don't pass through the object.
    if (!hWndNew || m_hWnd || FromHandlePermanent(hWndNew))
        return FALSE;
    m_hWnd = hWndNew;
    PermanentMap()[hWndNew] = this;
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND hWnd = m_hWnd;
    if (hWnd) {
        auto it = PermanentMap().find(hWnd);
        // A temporary wrapper holds a handle without being in this map; the check keeps it from
        // removing the entry of another object.
        if (it != PermanentMap().end() && it->second == this)
            PermanentMap().erase(it);
    }
    m_hWnd = nullptr;
    return hWnd;
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (!Attach(hWnd))
        return FALSE;
    // Runs with the handle bound but the old procedure still in place, so messages sent from here
    // don't reach the object's handlers yet.
    PreSubclassWindow();
    WNDPROC pfnOld = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    // A window whose procedure is AfxWndProc already must not get it as its super procedure:
    // DefWindowProc would call back into AfxWndProc without end.
    if (pfnOld != &AfxWndProc)
        m_pfnSuper = pfnOld;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    // An id without a control gives null and the call answers FALSE. pParent must not be null and
    // must have its window.
    HWND hWndControl = pParent->GetDlgItemHandle(nID);
    return hWndControl && SubclassWindow(hWndControl);
}

HWND CWnd::UnsubclassWindow()
{
    // The window lives on with its former procedure; this is for objects that go before their
    // window does.
    if (m_pfnSuper)
        ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    return Detach();
}

// ---------------------------------------------------------------------------
// Creation and destruction

static LRESULT CALLBACK AfxCbtFilterHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    // This hook code comes before the window's first message, so the object sees WM_NCCREATE and
    // WM_CREATE too. The pending object is cleared before it is bound, so that a window created
    // from within SubclassWindow doesn't take the same object.
    if (nCode == HCBT_CREATEWND && g_pWndInit) {
        CWnd* pWnd = g_pWndInit;
        g_pWndInit = nullptr;
        pWnd->SubclassWindow(reinterpret_cast<HWND>(wParam));
    }
    return ::CallNextHookEx(g_hHookCreate, nCode, wParam, lParam);
}

void AfxHookWindowCreate(CWnd* pWnd)
{
    // Each call needs one AfxUnhookWindowCreate. With a child created during its parent's
    // WM_CREATE the depth goes 1, 2, 1, 0, and the parent is bound before the child's call sets
    // g_pWndInit anew.
    if (g_nHookDepth++ == 0)
        g_hHookCreate = ::SetWindowsHookExA(WH_CBT, &AfxCbtFilterHook, nullptr, ::GetCurrentThreadId());
    g_pWndInit = pWnd;
}

BOOL AfxUnhookWindowCreate()
{
    // The hook clears g_pWndInit when it binds a window; if it is still set, no window was created
    // since the hook call.
    BOOL bHooked = g_pWndInit == nullptr;
    g_pWndInit = nullptr;
    if (--g_nHookDepth == 0) {
        ::UnhookWindowsHookEx(g_hHookCreate);
        g_hHookCreate = nullptr;
    }
    return bHooked;
}

LPCSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    static std::set<std::string> registered;
    char name[128];
    snprintf(name, sizeof(name), "Afx:%p:%x:%p:%p:%p", static_cast<void*>(AfxGetInstanceHandle()), nClassStyle,
             static_cast<void*>(hCursor), static_cast<void*>(hbrBackground), static_cast<void*>(hIcon));
    // The name is built from all the arguments, so equal arguments find the class already
    // registered and share it. A set never moves its strings, which keeps the returned pointer
    // valid for the rest of the run.
    auto inserted = registered.insert(name);
    if (inserted.second) {
        WNDCLASSA wc = {};
        wc.style = nClassStyle;
        wc.lpfnWndProc = ::DefWindowProcA;
        wc.hInstance = AfxGetInstanceHandle();
        wc.hIcon = hIcon;
        wc.hCursor = hCursor;
        wc.hbrBackground = hbrBackground;
        wc.lpszClassName = inserted.first->c_str();
        if (!::RegisterClassA(&wc)) {
            // The name is taken out again so that a later call retries instead of returning a
            // class that doesn't exist.
            registered.erase(inserted.first);
            return nullptr;
        }
    }
    return inserted.first->c_str();
}

BOOL CWnd::PreCreateWindow(CREATESTRUCTA&)
{
    return TRUE;
}

BOOL CWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    // The context travels as the creation parameter and reaches WM_CREATE in lpCreateParams.
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    // The fields stand in the order of CREATESTRUCT, height before width and y before x. For a
    // child window the menu field carries the control id.
    CREATESTRUCTA cs = { lpParam, AfxGetInstanceHandle(), nIDorHMenu, hWndParent, nHeight, nWidth, y, x,
                         static_cast<LONG>(dwStyle), lpszWindowName, lpszClassName, dwExStyle };
    // An object holds one window at a time. PreCreateWindow may change anything in cs, which is
    // why the call below reads its values from there, or cancel with FALSE.
    if (m_hWnd || !PreCreateWindow(cs))
        return FALSE;
    AfxInitCommonControls();
    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y, cs.cx, cs.cy,
                                  cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    AfxUnhookWindowCreate();
    // Answers from the local handle: if WM_CREATE was refused, the window is destroyed again and
    // an object that deletes itself in PostNcDestroy is gone.
    return hWnd != nullptr;
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    HWND hWnd = m_hWnd;
    // A window whose messages pass through its object detaches at
    // WM_NCDESTROY, where the object may delete itself: it is not touched
    // again. One bound by Attach is detached here.
    BOOL bDetachesItself =
        reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(hWnd, GWLP_WNDPROC)) == &AfxWndProc;
    BOOL bResult = ::DestroyWindow(hWnd);
    // The flag was read while the window still existed. It is tested first so that m_hWnd isn't
    // read from an object that may have deleted itself.
    if (!bDetachesItself && m_hWnd == hWnd)
        Detach();
    return bResult;
}

void CWnd::PreSubclassWindow()
{
}

void CWnd::PostNcDestroy()
{
}

void CWnd::OnFinalDestroy()
{
    WNDPROC pfnCurrent = reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC));
    // If someone else has subclassed the window since, writing the old procedure back would cut
    // theirs out of the chain, so it is left alone.
    if (m_pfnSuper && pfnCurrent == &AfxWndProc)
        ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    // Must come before PostNcDestroy: an object deleted there with its handle still set would
    // destroy the window again.
    Detach();

    // The program ends when its main window goes.
    CWinApp* pApp = AfxGetApp();
    if (pApp && pApp->m_pMainWnd == this) {
        pApp->m_pMainWnd = nullptr;
        ::PostQuitMessage(0);
    }
    // Stays last, since the object may no longer exist when it returns.
    PostNcDestroy();
}

// ---------------------------------------------------------------------------
// Message dispatch

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (!pWnd)
        return ::DefWindowProcA(hWnd, message, wParam, lParam);

    // The window's own procedure still gets the message; only the object's handlers are passed
    // over.
    if (IsSuspended(hWnd)) {
        if (pWnd->m_pfnSuper)
            return ::CallWindowProcA(pWnd->m_pfnSuper, hWnd, message, wParam, lParam);
        return ::DefWindowProcA(hWnd, message, wParam, lParam);
    }

    // While the wait cursor is shown, TRUE ends the handling of WM_SETCURSOR, so neither a handler
    // nor the window class puts another cursor back.
    if (message == WM_SETCURSOR && AfxWaitCursorShown()) {
        ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
        return TRUE;
    }

    // Handlers send messages that come through here again. Restoring the outer message afterwards
    // lets a handler that moves a window first and calls Default() later still pass on its own
    // message.
    MSG previous = g_currentMessage;
    g_currentMessage.hwnd = hWnd;
    g_currentMessage.message = message;
    g_currentMessage.wParam = wParam;
    g_currentMessage.lParam = lParam;
    LRESULT lResult = pWnd->WindowProc(message, wParam, lParam);
    // Comes after WindowProc, so handlers see WM_NCDESTROY with the object still bound. pWnd may
    // be deleted by this call and must not be used below it.
    if (message == WM_NCDESTROY)
        pWnd->OnFinalDestroy();
    g_currentMessage = previous;
    return lResult;
}

const MSG* CWnd::GetCurrentMessage()
{
    return &g_currentMessage;
}

LRESULT CWnd::Default()
{
    // Uses the parameters as the message brought them, so a handler can't alter them by changing
    // its arguments. It has meaning only while a message is being handled.
    return DefWindowProc(g_currentMessage.message, g_currentMessage.wParam, g_currentMessage.lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    // FALSE covers both a message without a handler and a handler that declined; either way the
    // default procedure decides the result.
    if (!OnWndMsg(message, wParam, lParam, &lResult))
        lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // CallWindowProc is needed because the value may be a special handle for ANSI and Unicode
    // conversion and not a plain function address.
    if (m_pfnSuper)
        return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 0;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        LRESULT lResult = 0;
        // Without a header in lParam there is nothing to route, so the message goes to the default
        // procedure.
        if (!lParam || !OnNotify(wParam, lParam, &lResult))
            return FALSE;
        *pResult = lResult;
        return TRUE;
    }

    const AfxMsgEntry* pEntry = FindMessageEntry(message, 0, 0);
    if (!pEntry)
        return FALSE;
    AfxMsgCall call = { message, wParam, lParam, 0, nullptr, 0 };
    if (!pEntry->pfnHandler(this, call))
        return FALSE;
    *pResult = call.result;
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The low word is the id, the high word the notification code. With lParam 0 it is a menu
    // command or accelerator: wParam 0x00010064 is command 100 from an accelerator.
    UINT nID = LOWORD(wParam);
    HWND hWndControl = reinterpret_cast<HWND>(lParam);
    if (hWndControl) {
        // Other kinds of control use the same number for codes of their own, BN_DISABLE for one,
        // so HideComboSelection looks at the class name before it acts.
        if (HIWORD(wParam) == CBN_KILLFOCUS) {
            if (m_bWritesAsLeft)
                TakeTypedChoice(hWndControl);
            HideComboSelection(hWndControl);
        }
        if (ReflectChildNotify(hWndControl, WM_COMMAND, wParam, lParam, nullptr))
            return TRUE;
        // Notifications stop at this window and its OnCmdMsg; unlike menu commands they don't
        // climb to the owners, where the same control id may mean something else.
        return OnCmdMsg(nID, HIWORD(wParam), nullptr, nullptr);
    }

    // A menu command or accelerator that the update handlers disable is not
    // carried out: an accelerator works even while its menu item is grey.
    if (!IsCommandEnabled(nID))
        return TRUE;
    return RouteCommand(nID, CN_COMMAND, nullptr, nullptr);
}

BOOL CWnd::IsCommandEnabled(UINT nID)
{
    EnableProbe probe;
    probe.m_nID = nID;
    // Runs the update handlers along the same chain that the command itself would take, so the
    // answer fits the window that would carry it out.
    RouteCommand(nID, CN_UPDATE_COMMAND_UI, &probe, nullptr);
    return probe.m_bEnabled;
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    if (pNMHDR->hwndFrom && ReflectChildNotify(pNMHDR->hwndFrom, WM_NOTIFY, 0, lParam, pResult))
        return TRUE;
    // Handlers get the result pointer along with the header and write their answer directly
    // through it.
    AFX_NOTIFY notify = { pResult, pNMHDR };
    return OnCmdMsg(static_cast<UINT>(pNMHDR->idFrom), AfxNotifyCode(pNMHDR->code), &notify, nullptr);
}

BOOL CWnd::ReflectChildNotify(HWND hWndChild, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    CWnd* pChild = FromHandlePermanent(hWndChild);
    // Only controls with an object can take their own notifications. A window that notifies itself
    // is excluded, or it would be asked twice.
    if (!pChild || pChild == this)
        return FALSE;
    // WM_COMMAND comes with no result pointer; the local one spares OnChildNotify a null check.
    LRESULT lResult = 0;
    return pChild->OnChildNotify(message, wParam, lParam, pResult ? pResult : &lResult);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
        // Reflected entries are filed under a shifted message number, so a control's handler for
        // its own notification is kept apart from its handlers for notifications of its children.
        // If the handler answers FALSE the parent still gets its turn.
        const AfxMsgEntry* pEntry = FindMessageEntry(AFX_WM_REFLECT_BASE + WM_COMMAND, HIWORD(wParam), 0);
        if (!pEntry)
            return FALSE;
        AfxMsgCall call = { message, wParam, lParam, LOWORD(wParam), nullptr, 0 };
        return pEntry->pfnHandler(this, call);
    }
    if (message == WM_NOTIFY) {
        NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
        const AfxMsgEntry* pEntry = FindMessageEntry(AFX_WM_REFLECT_BASE + WM_NOTIFY, pNMHDR->code, 0);
        if (!pEntry)
            return FALSE;
        AFX_NOTIFY notify = { pResult, pNMHDR };
        AfxMsgCall call = { message, wParam, lParam, static_cast<UINT>(pNMHDR->idFrom), &notify, 0 };
        return pEntry->pfnHandler(this, call);
    }
    return FALSE;
}

BOOL CWnd::RouteCommand(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // A dialog's unhandled command goes on to the frame that owns it. Windows without an object
    // are stepped over, and the first TRUE ends the walk.
    for (HWND hWnd = m_hWnd; hWnd; hWnd = OwnerOf(hWnd)) {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        if (pWnd && pWnd->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
    }
    return FALSE;
}

void CWnd::UpdateMenuCommandUI(CMenu* pPopupMenu, BOOL bDisableIfNoHndler)
{
    OwnerRoute route(this);
    CCmdUI state;
    state.m_pMenu = pPopupMenu;
    state.m_nIndexMax = pPopupMenu->GetMenuItemCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = pPopupMenu->GetMenuItemID(state.m_nIndex);
        // Separators report id 0 and submenus -1. A submenu's items get their update when it
        // opens, with a WM_INITMENUPOPUP of its own.
        if (state.m_nID == 0 || state.m_nID == static_cast<UINT>(-1))
            continue;  // separators and submenus
        state.DoUpdate(&route, bDisableIfNoHndler);
    }
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

BOOL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    // Starts at the window the message is meant for and climbs through child windows up to the
    // first window that isn't a child; it doesn't go on to the owner. hWndStop itself still gets
    // its turn. A message without a window answers FALSE.
    for (HWND hWnd = pMsg->hwnd; hWnd; hWnd = IsChildWindow(hWnd) ? ::GetParent(hWnd) : nullptr) {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        if (pWnd && pWnd->PreTranslateMessage(pMsg))
            return TRUE;
        if (hWnd == hWndStop)
            break;
    }
    return FALSE;
}

void CWnd::DoDataExchange(CDataExchange*)
{
}

// ---------------------------------------------------------------------------
// Default handlers

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_INITMENUPOPUP()
END_MESSAGE_MAP()

int CWnd::OnCreate(LPCREATESTRUCTA)
{
    // Handlers call this base version first and give up if it answers -1, the value that makes
    // Windows cancel the creation.
    return static_cast<int>(Default());
}

// These give derived handlers a base version to call. They ignore their arguments and pass the
// current message on, so they belong only inside the handler of that same message.
void CWnd::OnDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
BOOL CWnd::OnHelpInfo(HELPINFO*) { return static_cast<BOOL>(Default()); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }

void CWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu)
{
    Default();
    // The items of the system menu belong to Windows. For other menus FALSE leaves an item enabled
    // even when nothing handles it.
    if (!bSysMenu)
        UpdateMenuCommandUI(pPopupMenu, FALSE);
}

// ---------------------------------------------------------------------------
// Thin calls

void CWnd::SetWindowText(LPCSTR lpszString) { ::SetWindowTextA(m_hWnd, lpszString); }
HRESULT CWnd::EnableThemeDialogTexture(DWORD dwFlags) { return ::EnableThemeDialogTexture(m_hWnd, dwFlags); }

int CWnd::GetWindowText(LPSTR lpszStringBuf, int nMaxCount) const
{
    return ::GetWindowTextA(m_hWnd, lpszStringBuf, nMaxCount);
}

void CWnd::GetWindowText(CString& rString) const
{
    // The reported length may be larger than the text; ReleaseBuffer then cuts the string at the
    // terminator. For a length of 3 the count is 4, since it includes the terminator.
    int nLength = ::GetWindowTextLengthA(m_hWnd);
    ::GetWindowTextA(m_hWnd, rString.GetBufferSetLength(nLength), nLength + 1);
    rString.ReleaseBuffer();
}

int CWnd::GetWindowTextLength() const { return ::GetWindowTextLengthA(m_hWnd); }
BOOL CWnd::EnableWindow(BOOL bEnable) { return ::EnableWindow(m_hWnd, bEnable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
BOOL CWnd::IsIconic() const { return ::IsIconic(m_hWnd); }

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const
{
    // Windows requires the length field to be filled in, so the caller need not do it.
    lpwndpl->length = sizeof(WINDOWPLACEMENT);
    return ::GetWindowPlacement(m_hWnd, lpwndpl);
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl)
{
    // Works on a copy, as the caller's structure is const and its length field may not be set.
    WINDOWPLACEMENT placement = *lpwndpl;
    placement.length = sizeof(WINDOWPLACEMENT);
    return ::SetWindowPlacement(m_hWnd, &placement);
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint)
{
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    // A null window is the same value as HWND_TOP, so callers that don't want to raise the window
    // pass SWP_NOZORDER.
    return ::SetWindowPos(m_hWnd, pWndInsertAfter ? pWndInsertAfter->m_hWnd : nullptr, x, y, cx, cy, nFlags);
}

void CWnd::GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }
void CWnd::GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }
void CWnd::ScreenToClient(LPPOINT lpPoint) const { ::ScreenToClient(m_hWnd, lpPoint); }
void CWnd::ClientToScreen(LPPOINT lpPoint) const { ::ClientToScreen(m_hWnd, lpPoint); }

// A RECT is laid out as two points, which lets one call convert both corners.
void CWnd::ScreenToClient(LPRECT lpRect) const
{
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CWnd::ClientToScreen(LPRECT lpRect) const
{
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CWnd::Invalidate(BOOL bErase) { ::InvalidateRect(m_hWnd, nullptr, bErase); }
void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) { ::InvalidateRect(m_hWnd, lpRect, bErase); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }
// Turning drawing on again doesn't repaint what changed meanwhile; the caller invalidates the
// window for that.
void CWnd::SetRedraw(BOOL bRedraw) { ::SendMessageA(m_hWnd, WM_SETREDRAW, bRedraw, 0); }

BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, HRGN hrgnUpdate, UINT flags)
{
    return ::RedrawWindow(m_hWnd, lpRectUpdate, hrgnUpdate, flags);
}

// Answers the window that had the focus before, as null or a temporary wrapper where no object
// exists, so the result isn't one to keep.
CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }
CWnd* CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
CWnd* CWnd::GetCapture() { return FromHandle(::GetCapture()); }
BOOL CWnd::SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
CWnd* CWnd::SetActiveWindow() { return FromHandle(::SetActiveWindow(m_hWnd)); }
void CWnd::BringWindowToTop() { ::BringWindowToTop(m_hWnd); }

void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    HWND hCenter = pAlternateOwner ? pAlternateOwner->m_hWnd : OwnerOf(m_hWnd);
    CRect bounds;
    if (IsChildWindow(m_hWnd)) {
        ::GetClientRect(::GetParent(m_hWnd), &bounds);
        // A child is placed in its parent's client coordinates, so a window rectangle in screen
        // coordinates can't serve as its area.
        hCenter = nullptr;
    } else {
        ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &bounds, 0);
    }
    CRect area = bounds;
    // A hidden or minimized owner has no useful place on the screen; the window is then centred in
    // the work area.
    if (hCenter && ::IsWindowVisible(hCenter) && !::IsIconic(hCenter))
        ::GetWindowRect(hCenter, &area);

    // Over an owner near the edge of the screen the window stays on it whole.
    CRect window;
    GetWindowRect(&window);
    int x = area.left + (area.Width() - window.Width()) / 2;
    int y = area.top + (area.Height() - window.Height()) / 2;
    // With an owner from 1800 to 2000, a window 400 wide and a work area ending at 1920, x is 1700
    // at first and becomes 1520. A window wider than the bounds starts at their left edge, because
    // the outer max has the last word.
    x = std::max<int>(bounds.left, std::min<int>(x, bounds.right - window.Width()));
    y = std::max<int>(bounds.top, std::min<int>(y, bounds.bottom - window.Height()));
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon)
{
    return reinterpret_cast<HICON>(
        SendMessage(WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(hIcon)));
}

DWORD CWnd::GetStyle() const { return static_cast<DWORD>(::GetWindowLongPtrA(m_hWnd, GWL_STYLE)); }
DWORD CWnd::GetExStyle() const { return static_cast<DWORD>(::GetWindowLongPtrA(m_hWnd, GWL_EXSTYLE)); }

static BOOL ModifyWindowLong(HWND hWnd, int nIndex, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    DWORD dwOld = static_cast<DWORD>(::GetWindowLongPtrA(hWnd, nIndex));
    // Bits are removed before others are added, so one named in both ends up set: 5 without 1 and
    // with 2 gives 6.
    DWORD dwNew = (dwOld & ~dwRemove) | dwAdd;
    if (dwNew == dwOld)
        return FALSE;
    ::SetWindowLongPtrA(hWnd, nIndex, dwNew);
    // A changed frame style shows only once the frame is recalculated; callers ask for that with
    // SWP_FRAMECHANGED.
    if (nFlags)
        ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyWindowLong(m_hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyWindowLong(m_hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    // The window doesn't take the font over: the CFont must live as long as the window uses it.
    // Null brings back the system font.
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pFont ? pFont->m_hObject : nullptr), bRedraw);
}

CFont* CWnd::GetFont() const
{
    return CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
}

CMenu* CWnd::GetMenu() const { return CMenu::FromHandle(::GetMenu(m_hWnd)); }
BOOL CWnd::SetMenu(CMenu* pMenu) { return ::SetMenu(m_hWnd, pMenu ? pMenu->m_hMenu : nullptr); }
void CWnd::DrawMenuBar() { ::DrawMenuBar(m_hWnd); }
// Each DC taken here has to be given back with ReleaseDC on the same window.
CDC* CWnd::GetDC() { return CDC::FromHandle(::GetDC(m_hWnd)); }
int CWnd::ReleaseDC(CDC* pDC) { return ::ReleaseDC(m_hWnd, pDC->m_hDC); }

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

CWnd* CWnd::SetParent(CWnd* pWndNewParent)
{
    return FromHandle(::SetParent(m_hWnd, pWndNewParent ? pWndNewParent->m_hWnd : nullptr));
}

CWnd* CWnd::GetOwner() const { return FromHandle(OwnerOf(m_hWnd)); }
CWnd* CWnd::GetTopLevelParent() const { return FromHandle(::GetAncestor(m_hWnd, GA_ROOT)); }
CWnd* CWnd::GetWindow(UINT nCmd) const { return FromHandle(::GetWindow(m_hWnd, nCmd)); }
BOOL CWnd::IsChild(const CWnd* pWnd) const { return ::IsChild(m_hWnd, pWnd->m_hWnd); }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::PostMessageA(m_hWnd, message, wParam, lParam);
}

static void SendToChildren(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm)
{
    // The next sibling is looked up after the child has handled the message, so a handler must not
    // destroy its own window or change its place in the order.
    for (HWND hChild = ::GetTopWindow(hWnd); hChild; hChild = ::GetNextWindow(hChild, GW_HWNDNEXT)) {
        if (!bOnlyPerm || CWnd::FromHandlePermanent(hChild))
            ::SendMessageA(hChild, message, wParam, lParam);
        // Goes down through children without an object too, since windows of the program may lie
        // beneath them.
        if (bDeep)
            SendToChildren(hChild, message, wParam, lParam, bDeep, bOnlyPerm);
    }
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm)
{
    SendToChildren(m_hWnd, message, wParam, lParam, bDeep, bOnlyPerm);
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer)
{
    return AfxSetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) { return AfxKillTimer(m_hWnd, nIDEvent); }

int CWnd::MessageBox(LPCSTR lpszText, LPCSTR lpszCaption, UINT nType)
{
    return AfxShowMessageBox(m_hWnd, lpszText, lpszCaption ? lpszCaption : AfxGetAppName(), nType);
}

CWnd* CWnd::GetDlgItem(int nID) const { return FromHandle(GetDlgItemHandle(nID)); }

HWND CWnd::GetDlgItemHandle(int nID) const
{
    auto known = m_dlgItems.find(nID);
    if (known != m_dlgItems.end()) {
        HWND hWnd = known->second;
        // A remembered handle may be stale: the control may be destroyed, moved to another parent
        // or given another id, or Windows may have reused the handle. Such an entry is dropped and
        // the id looked up afresh.
        if (::IsWindow(hWnd) && ::GetParent(hWnd) == m_hWnd && ::GetDlgCtrlID(hWnd) == nID)
            return hWnd;
        m_dlgItems.erase(known);
    }
    HWND hWnd = ::GetDlgItem(m_hWnd, nID);
    // Ids that many controls share (the statics' -1) are looked up each time.
    if (hWnd && nID != -1 && nID != 0xFFFF)
        m_dlgItems[nID] = hWnd;
    // A miss isn't remembered, so a control created later under this id is found.
    return hWnd;
}
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
void CWnd::SetDlgItemText(int nID, LPCSTR lpszString) { ::SetDlgItemTextA(m_hWnd, nID, lpszString); }

int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    // Emptied first, so that a missing control gives an empty string and length 0 instead of the
    // caller's old text.
    rString.Empty();
    HWND hItem = GetDlgItemHandle(nID);
    if (hItem)
        FromHandle(hItem)->GetWindowText(rString);
    return rString.GetLength();
}

void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned) { ::SetDlgItemInt(m_hWnd, nID, nValue, bSigned); }

UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const
{
    return ::GetDlgItemInt(m_hWnd, nID, lpTrans, bSigned);
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck) { ::CheckDlgButton(m_hWnd, nIDButton, nCheck); }
UINT CWnd::IsDlgButtonChecked(int nIDButton) const { return ::IsDlgButtonChecked(m_hWnd, nIDButton); }

void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
    ::CheckRadioButton(m_hWnd, nIDFirstButton, nIDLastButton, nIDCheckButton);
}

LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendDlgItemMessageA(m_hWnd, nID, message, wParam, lParam);
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    return FromHandle(::GetNextDlgTabItem(m_hWnd, pWndCtl ? pWndCtl->m_hWnd : nullptr, bPrevious));
}
