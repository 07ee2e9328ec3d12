/*
 * Sizes, places, paints and updates the bars that a frame lays out around its view. Layout enters
 * at PlaceInParent, which asks CalcDynamicLayout for a size, by default that of CalcFixedLayout,
 * and has TakeSide cut it off the remaining rectangle. The shared m_dwStyle chooses side, borders
 * and gripper; measuring and non-client painting both go through CalcInsideRect, so they agree.
 * Creating the window sets m_pDockSite and registers the bar with that frame, and destroying it
 * takes the bar out again. For command state, OnIdleUpdateCmdUI calls OnUpdateCmdUI, whose CCmdUI
 * objects turn a handler's answer into messages to the control.
 */
#include "AfxBars.h"
#include "AfxApp.h"
#include "AfxDialog.h"
#include "AfxDock.h"
#include "AfxFrame.h"
#include "AfxGdi.h"
#include <algorithm>

namespace {

const int kBorder = 2;          // an etched line: shadow and highlight
const int kGripper = 7;         // the raised line with room on both sides
// Not a real length: TakeSide cuts it down to the width or height that is left in the parent.
const int kStretched = 32767;   // the length of a bar that spans its side

// The toolbar resource as the resource compiler writes it: the button
// width and height, the number of items, then their command ids (0 a
// separator), each a DWORD.
struct ToolBarResource {
    DWORD dwWidth;
    DWORD dwHeight;
    DWORD dwItemCount;
    // Declared with one element, but dwItemCount ids follow in the resource.
    DWORD items[1];
};

// Enables and checks the buttons of a toolbar.
class CToolCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override
    {
        // The message takes the command id, not the button's index.
        m_pOther->SendMessage(TB_ENABLEBUTTON, m_nID, MAKELONG(bOn != FALSE, 0));
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int nCheck) override
    {
        // Both messages go out each time, so that moving between checked (1) and indeterminate (2)
        // clears the state left behind; 0 clears both.
        m_pOther->SendMessage(TB_CHECKBUTTON, m_nID, MAKELONG(nCheck == 1, 0));
        m_pOther->SendMessage(TB_INDETERMINATE, m_nID, MAKELONG(nCheck == 2, 0));
    }
    void SetText(LPCSTR) override {}
};

// A string resource with the id wins over the built-in words. An id with neither gives an empty
// text, and so a pane only as wide as its frame.
CString IndicatorText(UINT nID)
{
    CString text;
    if (text.LoadString(nID))
        return text;
    switch (nID) {
    case ID_INDICATOR_CAPS: return "CAP";
    case ID_INDICATOR_NUM: return "NUM";
    case ID_INDICATOR_SCRL: return "SCRL";
    default: return text;
    }
}

}

// ---------------------------------------------------------------------------
// CControlBar

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_NCHITTEST()
    ON_MESSAGE(WM_NCCALCSIZE, OnNcCalcSize)
    ON_MESSAGE(WM_NCPAINT, OnNcPaint)
END_MESSAGE_MAP()

CControlBar::~CControlBar()
{
    // Destroyed here, the window still reaches this class's handlers.
    if (m_hWnd)
        DestroyWindow();
    // Goes after the window, because the mouse handlers use the context as long as messages can
    // arrive.
    delete m_pDockContext;
}

// Splits the mixed style by CBRS_ALL: those bits go to m_dwStyle, the rest to the window.
// m_dwStyle is set first because the handlers that run once the window exists read it. The
// rectangle is empty since layout gives the bar its place later.
BOOL CControlBar::CreateBar(LPCSTR lpszClassName, DWORD dwStyle, DWORD dwCtrlStyle, CWnd* pParentWnd, UINT nID)
{
    m_dwStyle = dwStyle & CBRS_ALL;
    DWORD dwWindowStyle = (dwStyle & ~CBRS_ALL) | dwCtrlStyle | WS_CHILD | WS_CLIPSIBLINGS;
    return CreateEx(0, lpszClassName, nullptr, dwWindowStyle, CRect(0, 0, 0, 0), pParentWnd, nID);
}

void CControlBar::SetBarStyle(DWORD dwStyle)
{
    DWORD dwOld = m_dwStyle;
    m_dwStyle = dwStyle;
    // Only borders and gripper change the non-client area. SWP_FRAMECHANGED makes Windows send
    // WM_NCCALCSIZE again, so that OnNcCalcSize sees the new style; without it the client area
    // would keep its old inset.
    if (m_hWnd && ((dwOld ^ dwStyle) & (CBRS_BORDER_ANY | CBRS_GRIPPER)))
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CControlBar::EnableDocking(DWORD dwDockStyle)
{
    // Only side bits are kept. The drag context is made at the first call that allows a side and
    // then stays until the destructor; the mouse handlers take its presence as the sign that the
    // bar can be moved.
    m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY;
    if (m_dwDockStyle && !m_pDockContext)
        m_pDockContext = new CDockContext(this);
}

BOOL CControlBar::IsFloating() const
{
    return m_pDockBar && m_pDockBar->m_bFloating;
}

BOOL CControlBar::IsVisible() const
{
    return m_hWnd && (GetStyle() & WS_VISIBLE);
}

CFrameWnd* CControlBar::GetDockingFrame() const
{
    if (IsFloating())
        return m_pDockBar->GetParentFrame();
    return m_pDockSite;
}

CSize CControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    // Starts from the borders and gripper alone; CToolBar adds the extent of its buttons to this.
    CSize size = GetNonClientSize(bHorz);
    if (bStretch)
        (bHorz ? size.cx : size.cy) = kStretched;
    return size;
}

CSize CControlBar::CalcDynamicLayout(int, DWORD dwMode)
{
    // The masked flags are passed on as they are, so bHorz arrives as 2 and not as TRUE. Overrides
    // must test it for non-zero, never compare it with TRUE.
    return CalcFixedLayout(dwMode & LM_STRETCH, dwMode & LM_HORZ);
}

void CControlBar::OnUpdateCmdUI(CFrameWnd*, BOOL)
{
}

void CControlBar::PlaceInParent(CRect& rectRemaining, BOOL bStretch)
{
    DWORD dwMode = bStretch ? LM_STRETCH : 0;
    // A bar needs both flags to be asked for its last floating size. Otherwise its side alone
    // decides between a horizontal and a vertical layout.
    if ((m_dwStyle & CBRS_SIZE_DYNAMIC) && (m_dwStyle & CBRS_FLOATING))
        dwMode |= LM_HORZ | LM_MRUWIDTH;
    else if (m_dwStyle & CBRS_ORIENT_HORZ)
        dwMode |= LM_HORZ | LM_HORZDOCK;
    else
        dwMode |= LM_VERTDOCK;
    TakeSide(rectRemaining, CalcDynamicLayout(-1, dwMode));
}

// Works in the parent's client coordinates. With 600 by 400 left, a bottom bar that asks for 32767
// by 20 is cut to 600 by 20 and moved down by 380, and rectRemaining ends at 380 for the next bar.
// The order in which bars are placed therefore decides which one gets the corners.
void CControlBar::TakeSide(CRect& rectRemaining, CSize size)
{
    size.cx = std::min<LONG>(size.cx, rectRemaining.Width());
    size.cy = std::min<LONG>(size.cy, rectRemaining.Height());
    CRect rect(rectRemaining.TopLeft(), size);
    switch (m_dwStyle & CBRS_ALIGN_ANY) {
    case CBRS_ALIGN_BOTTOM:
        rect.OffsetRect(0, rectRemaining.Height() - size.cy);
        rectRemaining.bottom -= size.cy;
        break;
    case CBRS_ALIGN_LEFT:
        rectRemaining.left += size.cx;
        break;
    case CBRS_ALIGN_RIGHT:
        rect.OffsetRect(rectRemaining.Width() - size.cx, 0);
        rectRemaining.right -= size.cx;
        break;
    // The top side, and also a bar with no side set.
    default:
        rectRemaining.top += size.cy;
        break;
    }
    // The present place comes in screen coordinates and is mapped to the parent before the
    // comparison. A bar that is already in place is left alone, which spares it a needless move
    // and repaint.
    CRect rectNow;
    GetWindowRect(&rectNow);
    ::MapWindowPoints(nullptr, ::GetParent(m_hWnd), reinterpret_cast<LPPOINT>(&rectNow), 2);
    if (rectNow != rect)
        SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

CSize CControlBar::GetNonClientSize(BOOL bHorz) const
{
    // Insetting an empty rectangle turns its size negative by just the space taken. A horizontal
    // bar with a gripper and a bottom border gives left 7 and bottom -2, so width -7 and height
    // -2, returned as 7 by 2.
    CRect rect(0, 0, 0, 0);
    CalcInsideRect(rect, bHorz);
    return CSize(-rect.Width(), -rect.Height());
}

// The one place that decides how much the frame takes; GetNonClientSize, OnNcCalcSize and
// OnNcPaint rely on it. The gripper lies inside the border, at the left end of a horizontal bar
// and at the top of a vertical one.
void CControlBar::CalcInsideRect(CRect& rect, BOOL bHorz) const
{
    if (IsFloating())
        return;  // the floating frame is border enough
    if (m_dwStyle & CBRS_BORDER_LEFT)
        rect.left += kBorder;
    if (m_dwStyle & CBRS_BORDER_TOP)
        rect.top += kBorder;
    if (m_dwStyle & CBRS_BORDER_RIGHT)
        rect.right -= kBorder;
    if (m_dwStyle & CBRS_BORDER_BOTTOM)
        rect.bottom -= kBorder;
    if (m_dwStyle & CBRS_GRIPPER)
        (bHorz ? rect.left : rect.top) += kGripper;
}

int CControlBar::HitTestTool(CPoint) const
{
    return -1;
}

int CControlBar::OnCreate(LPCREATESTRUCTA lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Runs while the window is being created, so m_pDockSite is already set when CreateBar
    // returns; CToolBar::Create depends on that.
    m_pDockSite = GetParentFrame();
    if (m_pDockSite)
        m_pDockSite->AddControlBar(this);
    return 0;
}

void CControlBar::OnDestroy()
{
    // The dock bar and the frame each hold the bar, so both must let go of it before the window is
    // gone.
    if (m_pDockBar)
        m_pDockBar->RemoveControlBar(this);
    if (m_pDockSite)
        m_pDockSite->RemoveControlBar(this);
    CWnd::OnDestroy();
}

LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    // A hidden bar is passed over and keeps its old state until an update finds it visible. wParam
    // carries bDisableIfNoHndler.
    if (IsVisible() && m_pDockSite)
        OnUpdateCmdUI(m_pDockSite, static_cast<BOOL>(wParam));
    return 0;
}

void CControlBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    // A press on a button goes on to the control. Anywhere else it starts a drag, in screen
    // coordinates, and the control never sees the click.
    if (m_pDockContext && HitTestTool(point) < 0) {
        ClientToScreen(&point);
        m_pDockContext->StartDrag(point);
        return;
    }
    CWnd::OnLButtonDown(nFlags, point);
}

void CControlBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (m_pDockContext && HitTestTool(point) < 0) {
        m_pDockContext->ToggleDocking();
        return;
    }
    CWnd::OnLButtonDblClk(nFlags, point);
}

// HTCLIENT makes a press on the frame arrive as WM_LBUTTONDOWN, where OnLButtonDown can start the
// drag; otherwise it would come as WM_NCLBUTTONDOWN. A bar without a context keeps the default
// answer.
LRESULT CControlBar::OnNcHitTest(CPoint)
{
    // The gripper and the borders move a bar as its background does.
    return m_pDockContext ? HTCLIENT : Default();
}

LRESULT CControlBar::OnNcCalcSize(WPARAM, LPARAM lParam)
{
    // lParam points to a RECT or to an NCCALCSIZE_PARAMS, depending on wParam. The latter begins
    // with the proposed window rectangle, so the cast holds for both.
    RECT* pRect = reinterpret_cast<RECT*>(lParam);
    CRect rect(*pRect);
    CalcInsideRect(rect, (m_dwStyle & CBRS_ORIENT_HORZ) != 0);
    *pRect = rect;
    return 0;
}

// Each line is a shadow pixel followed by a highlight pixel, together as thick as kBorder; the two
// must change together. For a bottom edge at 30, row 28 is shadow and row 29 highlight. The left
// and right lines are drawn last and so cover the corners.
void CControlBar::DrawBorders(CDC& dc, const CRect& rect, DWORD dwBorders)
{
    const COLORREF crShadow = ::GetSysColor(COLOR_BTNSHADOW);
    const COLORREF crHighlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    if (dwBorders & CBRS_BORDER_TOP) {
        dc.FillSolidRect(CRect(rect.left, rect.top, rect.right, rect.top + 1), crShadow);
        dc.FillSolidRect(CRect(rect.left, rect.top + 1, rect.right, rect.top + 2), crHighlight);
    }
    if (dwBorders & CBRS_BORDER_BOTTOM) {
        dc.FillSolidRect(CRect(rect.left, rect.bottom - 2, rect.right, rect.bottom - 1), crShadow);
        dc.FillSolidRect(CRect(rect.left, rect.bottom - 1, rect.right, rect.bottom), crHighlight);
    }
    if (dwBorders & CBRS_BORDER_LEFT) {
        dc.FillSolidRect(CRect(rect.left, rect.top, rect.left + 1, rect.bottom), crShadow);
        dc.FillSolidRect(CRect(rect.left + 1, rect.top, rect.left + 2, rect.bottom), crHighlight);
    }
    if (dwBorders & CBRS_BORDER_RIGHT) {
        dc.FillSolidRect(CRect(rect.right - 2, rect.top, rect.right - 1, rect.bottom), crShadow);
        dc.FillSolidRect(CRect(rect.right - 1, rect.top, rect.right, rect.bottom), crHighlight);
    }
}

LRESULT CControlBar::OnNcPaint(WPARAM, LPARAM)
{
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    CRect rectClient;
    GetClientRect(&rectClient);
    ClientToScreen(&rectClient);
    // Moves the client area to window coordinates, whose origin is the window's corner. This must
    // come before the next line, which sets the corner in rectWindow to zero.
    rectClient.OffsetRect(-rectWindow.left, -rectWindow.top);
    rectWindow.OffsetRect(-rectWindow.left, -rectWindow.top);

    // The client area is clipped out, so that filling the whole window rectangle does not paint
    // over the control.
    CWindowDC dc(this);
    ::ExcludeClipRect(dc, rectClient.left, rectClient.top, rectClient.right, rectClient.bottom);
    dc.FillSolidRect(rectWindow, ::GetSysColor(COLOR_BTNFACE));
    if (IsFloating())
        return 0;

    DrawBorders(dc, rectWindow, m_dwStyle);
    if (m_dwStyle & CBRS_GRIPPER) {
        // CalcInsideRect gives the inner edge of the gripper strip, and the grip is measured back
        // from there. Without a left border that edge is at 7, so the grip runs from 2 to 5: three
        // pixels with two free on either side.
        CRect rectInside = rectWindow;
        CalcInsideRect(rectInside, (m_dwStyle & CBRS_ORIENT_HORZ) != 0);
        CRect rectGrip;
        if (m_dwStyle & CBRS_ORIENT_HORZ)
            rectGrip.SetRect(rectInside.left - kGripper + 2, rectInside.top + 2, rectInside.left - kGripper + 5,
                             rectInside.bottom - 2);
        else
            rectGrip.SetRect(rectInside.left + 2, rectInside.top - kGripper + 2, rectInside.right - 2,
                             rectInside.top - kGripper + 5);
        dc.DrawEdge(rectGrip, BDR_RAISEDINNER, BF_RECT);
    }
    return 0;
}

// ---------------------------------------------------------------------------
// CToolBar

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

CToolBar::~CToolBar()
{
    // The window goes before the bitmap, since its buttons draw from it. Destroying it here also
    // lets the last messages find the overrides of this class.
    if (m_hWnd)
        DestroyWindow();
    if (m_hbmImageWell)
        ::DeleteObject(m_hbmImageWell);
}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    // The tooltips exist from the start, so that each button gets its tool;
    // the bar style turns them on and off.
    DWORD dwToolStyle = TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER;
    // The CCS_ styles keep the control from placing and sizing itself, which is the work of
    // TakeSide.
    if (!CreateBar(TOOLBARCLASSNAMEA, dwStyle, dwToolStyle, pParentWnd, nID))
        return FALSE;
    // The control must know the size of TBBUTTON before any button is added.
    SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    // Buttons, tooltips and hot items report to the frame, wherever the bar docks.
    if (m_pDockSite)
        SendMessage(TB_SETPARENT, reinterpret_cast<WPARAM>(m_pDockSite->m_hWnd));
    // The style itself is unchanged, so the base class does nothing; the call is there to switch
    // the tooltips to match CBRS_TOOLTIPS.
    SetBarStyle(m_dwStyle);
    return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT nIDResource)
{
    HINSTANCE hInstance = AfxGetResourceHandle();
    HRSRC hResource = ::FindResourceA(hInstance, MAKEINTRESOURCEA(nIDResource), MAKEINTRESOURCEA(241));
    if (!hResource)
        return FALSE;
    const ToolBarResource* pData =
        static_cast<const ToolBarResource*>(::LockResource(::LoadResource(hInstance, hResource)));
    DWORD dwSize = ::SizeofResource(hInstance, hResource);
    if (!pData || dwSize < 3 * sizeof(DWORD) || dwSize < (3 + pData->dwItemCount) * sizeof(DWORD))
        return FALSE;

    HBITMAP hbmImageWell = ::CreateMappedBitmap(hInstance, nIDResource, 0, nullptr, 0);
    if (!hbmImageWell)
        return FALSE;
    if (m_hbmImageWell)
        ::DeleteObject(m_hbmImageWell);
    m_hbmImageWell = hbmImageWell;

    std::vector<TBBUTTON> buttons;
    // Counts buttons only, as separators have no image in the bitmap. The ids 101, 0, 102 get
    // image 0, none and image 1, and the final count of 2 goes to TB_ADDBITMAP.
    int nImage = 0;
    for (DWORD i = 0; i < pData->dwItemCount; ++i) {
        TBBUTTON button = {};
        // Means no text; the zero from the initializer would name the first string in the
        // control's list.
        button.iString = -1;
        if (pData->items[i] == ID_SEPARATOR) {
            button.fsStyle = BTNS_SEP;
        } else {
            button.iBitmap = nImage++;
            button.idCommand = pData->items[i];
            button.fsState = TBSTATE_ENABLED;
            button.fsStyle = BTNS_BUTTON;
        }
        buttons.push_back(button);
    }

    // Has to precede TB_ADDBITMAP, because the control cuts the bitmap into images of this size.
    SendMessage(TB_SETBITMAPSIZE, 0, MAKELONG(pData->dwWidth, pData->dwHeight));
    // The extra room holds the button's edge around the image: a 16 by 15 image gets a 23 by 22
    // button.
    SendMessage(TB_SETBUTTONSIZE, 0, MAKELONG(pData->dwWidth + 7, pData->dwHeight + 7));
    TBADDBITMAP bitmap = { nullptr, reinterpret_cast<UINT_PTR>(m_hbmImageWell) };
    SendMessage(TB_ADDBITMAP, nImage, reinterpret_cast<LPARAM>(&bitmap));
    return SendMessage(TB_ADDBUTTONSA, buttons.size(), reinterpret_cast<LPARAM>(buttons.data())) != 0;
}

int CToolBar::GetCount() const
{
    return static_cast<int>(SendMessage(TB_BUTTONCOUNT));
}

UINT CToolBar::GetItemID(int nIndex) const
{
    // Zeroed first, so an index that the control rejects gives 0, the same answer as for a
    // separator.
    TBBUTTON button = {};
    SendMessage(TB_GETBUTTON, nIndex, reinterpret_cast<LPARAM>(&button));
    return (button.fsStyle & BTNS_SEP) ? ID_SEPARATOR : button.idCommand;
}

int CToolBar::CommandToIndex(UINT nIDFind) const
{
    return static_cast<int>(SendMessage(TB_COMMANDTOINDEX, nIDFind));
}

void CToolBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    SendMessage(TB_GETITEMRECT, nIndex, reinterpret_cast<LPARAM>(lpRect));
}

void CToolBar::SetBarStyle(DWORD dwStyle)
{
    CControlBar::SetBarStyle(dwStyle);
    HWND hWndTips = reinterpret_cast<HWND>(SendMessage(TB_GETTOOLTIPS));
    if (hWndTips)
        ::SendMessageA(hWndTips, TTM_ACTIVATE, (dwStyle & CBRS_TOOLTIPS) != 0, 0);
}

// Measuring changes the live control: wrap states and CCS_VERT are set for the orientation asked
// about, and they stay so afterwards. The last call should therefore be for the orientation in
// which the bar is shown.
CSize CToolBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    // A vertical bar breaks its row after every button.
    int nCount = GetCount();
    BOOL bChanged = FALSE;
    for (int i = 0; i < nCount; ++i) {
        TBBUTTON button = {};
        SendMessage(TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&button));
        BYTE fsState = bHorz ? (button.fsState & ~TBSTATE_WRAP) : (button.fsState | TBSTATE_WRAP);
        // Only buttons whose wrap state differs are touched, so asking again for the same
        // orientation causes no new layout in the control.
        if (fsState != button.fsState) {
            TBBUTTONINFOA info = { sizeof(info), TBIF_BYINDEX | TBIF_STATE };
            info.fsState = fsState;
            SendMessage(TB_SETBUTTONINFOA, i, reinterpret_cast<LPARAM>(&info));
            bChanged = TRUE;
        }
    }
    // A vertical toolbar draws its separators across.
    if (ModifyStyle(bHorz ? CCS_VERT : 0, bHorz ? 0 : CCS_VERT) || bChanged)
        SendMessage(TB_AUTOSIZE);

    // The farthest right and bottom edges of the items give the extent. Three 23 by 22 buttons in
    // a row reach 69 by 22, in a column 23 by 66.
    CRect extent(0, 0, 0, 0);
    for (int i = 0; i < nCount; ++i) {
        CRect rect;
        GetItemRect(i, &rect);
        extent.right = std::max(extent.right, rect.right);
        extent.bottom = std::max(extent.bottom, rect.bottom);
    }
    CSize size = CControlBar::CalcFixedLayout(bStretch, bHorz);
    // The stretched direction already holds kStretched and must not grow. A stretched horizontal
    // bar adds only its height, a stretched vertical one only its width, an unstretched one both.
    if (!bStretch || !bHorz)
        size.cx += extent.right;
    if (!bStretch || bHorz)
        size.cy += extent.bottom;
    return size;
}

// One state object walks along the buttons, with m_nIndex and m_nID set anew before each DoUpdate.
// Separators have no command and are skipped.
void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CToolCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = GetCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = GetItemID(state.m_nIndex);
        if (state.m_nID != ID_SEPARATOR)
            state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}

int CToolBar::HitTestTool(CPoint point) const
{
    // The control answers with a negative number for separators as well as for empty space, so a
    // press on either moves the bar.
    return static_cast<int>(SendMessage(TB_HITTEST, 0, reinterpret_cast<LPARAM>(&point)));
}

// ---------------------------------------------------------------------------
// CStatusBar

// Shows a pane's text while its handler enables it; sets its text.
class CStatusBar::CStatusCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override
    {
        CStatusBar* pBar = static_cast<CStatusBar*>(m_pOther);
        // The flag is stored apart from the text, so a pane that was blanked gets its text back
        // when it is enabled again.
        pBar->m_panes[m_nIndex].bEnabled = bOn;
        pBar->ShowPane(m_nIndex);
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int) override {}
    void SetText(LPCSTR lpszText) override { static_cast<CStatusBar*>(m_pOther)->SetPaneText(m_nIndex, lpszText); }
};

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
    ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    // The bar draws its own edges; it sizes itself once, to its font.
    DWORD dwCtrlStyle = CCS_NOPARENTALIGN | CCS_NOMOVEY | CCS_NODIVIDER;
    // A size grip makes sense only where the parent has a sizing border.
    if (pParentWnd && (pParentWnd->GetStyle() & WS_THICKFRAME))
        dwCtrlStyle |= SBARS_SIZEGRIP;
    if (!CreateBar(STATUSCLASSNAMEA, dwStyle & ~CBRS_BORDER_ANY, dwCtrlStyle, pParentWnd, nID))
        return FALSE;
    // Measured while the control still picks its own height. CCS_NORESIZE then stops that, so
    // later sizes come from TakeSide, and m_cyBar keeps the height for CalcFixedLayout.
    CRect rect;
    GetWindowRect(&rect);
    m_cyBar = rect.Height();
    ModifyStyle(0, CCS_NORESIZE);
    return TRUE;
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    // The texts are measured in the font the bar draws with, or the widths would not fit them.
    HFONT hFont = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
    CClientDC dc(this);
    HGDIOBJ hOldFont = ::SelectObject(dc, hFont ? hFont : ::GetStockObject(DEFAULT_GUI_FONT));
    // A new set replaces the old one, texts set earlier included.
    m_panes.clear();
    for (int i = 0; i < nIDCount; ++i) {
        Pane pane = { lpIDArray[i], 0, CString(), TRUE };
        if (pane.nID != ID_SEPARATOR) {
            pane.strText = IndicatorText(pane.nID);
            pane.cxWidth = dc.GetTextExtent(pane.strText).cx;
        }
        m_panes.push_back(pane);
    }
    ::SelectObject(dc, hOldFont);
    // The parts must exist before ShowPane can put text into them.
    UpdateParts();
    for (int i = 0; i < GetCount(); ++i)
        ShowPane(i);
    return TRUE;
}

// Changes the text but not the pane's width, which stays as SetIndicators measured it; longer text
// does not widen the pane. While the pane is disabled the new text is kept and shown later.
BOOL CStatusBar::SetPaneText(int nIndex, LPCSTR lpszNewText, BOOL)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    m_panes[nIndex].strText = lpszNewText;
    ShowPane(nIndex);
    return TRUE;
}

void CStatusBar::ShowPane(int nIndex)
{
    // Indexes without a check, so callers must pass a valid pane. Message panes are drawn without
    // a border.
    const Pane& pane = m_panes[nIndex];
    UINT nType = pane.nID == ID_SEPARATOR ? SBT_NOBORDERS : 0;
    SendMessage(SB_SETTEXTA, nIndex | nType,
                reinterpret_cast<LPARAM>(pane.bEnabled ? static_cast<LPCSTR>(pane.strText) : ""));
}

void CStatusBar::UpdateParts()
{
    // WM_SIZE can arrive before SetIndicators has run, and edges.back() below needs at least one
    // pane.
    if (m_panes.empty())
        return;
    // Each indicator as wide as its text and its frame; the message panes share the rest.
    int borders[3] = {};
    SendMessage(SB_GETBORDERS, 0, reinterpret_cast<LPARAM>(borders));
    // The control's outer borders, the gap between parts and six pixels of room. Borders of 0 and
    // a gap of 2 give 8.
    const int cxFrame = 2 * borders[0] + borders[2] + 6;
    CRect rect;
    GetClientRect(&rect);
    int cxFixed = 0;
    int nStretching = 0;
    for (const Pane& pane : m_panes) {
        if (pane.nID == ID_SEPARATOR)
            ++nStretching;
        else
            cxFixed += pane.cxWidth + cxFrame;
    }
    if (GetStyle() & SBARS_SIZEGRIP)
        cxFixed += ::GetSystemMetrics(SM_CXVSCROLL);
    // In a window 400 wide without a grip, texts of 30, 28 and 32 with a frame of 8 take 114 and
    // leave 286 for one message pane. The edges become 286, 324, 360 and -1. In a window too
    // narrow for the indicators the message pane shrinks to nothing, not below.
    int cxStretch = nStretching ? std::max(0, (rect.Width() - cxFixed) / nStretching) : 0;

    std::vector<int> edges;
    int x = 0;
    for (const Pane& pane : m_panes) {
        x += pane.nID == ID_SEPARATOR ? cxStretch : pane.cxWidth + cxFrame;
        edges.push_back(x);
    }
    edges.back() = -1;  // the last pane reaches the end, its grip included
    SendMessage(SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
}

// Always a horizontal bar, so bHorz is ignored. Message panes add nothing to the unstretched
// width, as their cxWidth is 0.
CSize CStatusBar::CalcFixedLayout(BOOL bStretch, BOOL)
{
    int cx = 0;
    for (const Pane& pane : m_panes)
        cx += pane.cxWidth;
    return CSize(bStretch ? kStretched : cx, m_cyBar);
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL)
{
    CStatusCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = GetCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = m_panes[state.m_nIndex].nID;
        // A pane without a handler keeps showing its text.
        if (state.m_nID != ID_SEPARATOR)
            state.DoUpdate(pTarget, FALSE);
    }
}

void CStatusBar::OnSize(UINT nType, int cx, int cy)
{
    // The base class handles the size first; the parts are then computed from the new client
    // width, because the control holds fixed edges.
    CControlBar::OnSize(nType, cx, cy);
    UpdateParts();
}

// ---------------------------------------------------------------------------
// CDialogBar

IMPLEMENT_DYNAMIC(CDialogBar, CControlBar)

BOOL CDialogBar::Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID)
{
    return Create(pParentWnd, MAKEINTRESOURCEA(nIDTemplate), nStyle, nID);
}

// pParentWnd must not be null. Only the bar style is taken from nStyle; the window style comes
// from the template.
BOOL CDialogBar::Create(CWnd* pParentWnd, LPCSTR lpszTemplateName, UINT nStyle, UINT nID)
{
    m_dwStyle = nStyle & CBRS_ALL;
    if (!AfxCreateDlgWindow(this, lpszTemplateName, pParentWnd->m_hWnd, TRUE))
        return FALSE;
    ::SetWindowLongPtrA(m_hWnd, GWLP_ID, nID);
    // The template's size has to be read now, before layout stretches the window.
    CRect rect;
    GetWindowRect(&rect);
    m_sizeDefault = rect.Size();
    ModifyStyle(0, WS_CLIPSIBLINGS);
    // Loads the initial contents of the controls first, so that UpdateData can then select among
    // them. The bar is shown last, already filled.
    ExecuteDlgInit(lpszTemplateName);
    UpdateData(FALSE);
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

CSize CDialogBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    if (!bStretch)
        return m_sizeDefault;
    return bHorz ? CSize(kStretched, m_sizeDefault.cy) : CSize(m_sizeDefault.cx, kStretched);
}

// The bar's own handlers go first. A command passed on counts as handled whatever the frame does
// with it; without a frame it is reported as not handled.
BOOL CDialogBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (CControlBar::OnCommand(wParam, lParam))
        return TRUE;
    if (!m_pDockSite)
        return FALSE;
    m_pDockSite->SendMessage(WM_COMMAND, wParam, lParam);
    return TRUE;
}

// Follows the same path as OnCommand, but the frame's answer also goes back through pResult, since
// the sender of a notification may act on it.
BOOL CDialogBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (CControlBar::OnNotify(wParam, lParam, pResult))
        return TRUE;
    if (!m_pDockSite)
        return FALSE;
    *pResult = m_pDockSite->SendMessage(WM_NOTIFY, wParam, lParam);
    return TRUE;
}
