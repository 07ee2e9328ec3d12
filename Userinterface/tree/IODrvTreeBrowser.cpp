/*
 * Lays out a dialog bar around a tree and lets the user drag its inner edge while it is docked.
 * The mouse handlers share m_bTracking and m_rectTracker: a press in the edge band starts a drag,
 * moves draw an inverted band over the main window, and the release turns the pointer's position
 * into m_sizeDocked and asks the dock site for a new layout. CalcDynamicLayout then reports the
 * stored sizes, while LayOutTree fits the tree on size and erase messages. Create has to run
 * first, as it makes the tree's window and sets both sizes.
 */
#include "tree/IODrvTreeBrowser.h"
#include <algorithm>
#include "resource.h"

namespace {

const DWORD kTreeStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT
                         | TVS_SHOWSELALWAYS;
// The tree's margin in the bar.
const int kMargin = 10;
// How near the inner edge the pointer grabs it, and how wide the drag band is.
const int kEdgeBand = 15;
const int kBandWidth = 4;
// Twice kMargin, so the tree's width in CalcDynamicLayout, 20 - 2 * 10, ends at 0 and not below
// it.
const int kMinDockedWidth = 20;
const int kStretched = 32767;

// The profile keys of the bar's sizes, in the order they are written.
struct ProfileEntry {
    UINT nKey;
    int (*value)(const CIODrvTreeBrowser& bar);
};

// The mask 0xFF00 keeps the alignment and border bits of the bar style and drops the rest.
const ProfileEntry s_profileEntries[] = {
    { IDS_TREE_BAR_DOCKED_STATE, [](const CIODrvTreeBrowser& bar) { return static_cast<int>(bar.GetBarStyle() & 0xFF00); } },
    { IDS_TREE_BAR_FLOATING_CX, [](const CIODrvTreeBrowser& bar) { return static_cast<int>(bar.m_sizeFloating.cx); } },
    { IDS_TREE_BAR_FLOATING_CY, [](const CIODrvTreeBrowser& bar) { return static_cast<int>(bar.m_sizeFloating.cy); } },
    { IDS_TREE_BAR_DOCKED_CX, [](const CIODrvTreeBrowser& bar) { return static_cast<int>(bar.m_sizeDocked.cx); } },
    { IDS_TREE_BAR_DOCKED_CY, [](const CIODrvTreeBrowser& bar) { return static_cast<int>(bar.m_sizeDocked.cy); } },
};

CString LoadText(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text;
}

} // namespace

IMPLEMENT_DYNAMIC(CIODrvTreeBrowser, CDialogBar)

BEGIN_MESSAGE_MAP(CIODrvTreeBrowser, CDialogBar)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CIODrvTreeBrowser::CIODrvTreeBrowser()
    : m_bSyncDockedSize(FALSE), m_hSplitCursor(nullptr), m_rectTracker(0, 0, 0, 0), m_bTracking(FALSE)
{
}

BOOL CIODrvTreeBrowser::Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID, BOOL bSyncDockedSize)
{
    if (!CDialogBar::Create(pParentWnd, nIDTemplate, nStyle, nID))
        return FALSE;
    // The tree is a child of the bar, so the bar's window has to exist first. Its rectangle is
    // empty until the layout code places it.
    m_tree.Create(kTreeStyle, CRect(0, 0, 0, 0), this, IDC_CONFIG_TREE);
    m_sizeDocked = m_sizeDefault;
    m_sizeFloating = m_sizeDefault;
    m_bSyncDockedSize = bSyncDockedSize;
    m_rectTracker.SetRectEmpty();
    m_hSplitCursor = ::LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDC_TREE_SPLIT));
    return TRUE;
}

BOOL CIODrvTreeBrowser::SetTreeLines()
{
    m_tree.SetStyleBit(TVS_HASBUTTONS, TRUE);
    m_tree.SetStyleBit(TVS_HASLINES, TRUE);
    m_tree.SetStyleBit(TVS_LINESATROOT, TRUE);
    return TRUE;
}

CSize CIODrvTreeBrowser::CalcDynamicLayout(int nLength, DWORD dwMode)
{
    if (dwMode & (LM_HORZDOCK | LM_VERTDOCK)) {
        if (dwMode & LM_STRETCH)
            return (dwMode & LM_HORZ) ? CSize(kStretched, m_sizeDocked.cy) : CSize(m_sizeDocked.cx, kStretched);
        // The docked height follows the dock site: a client height of 600 gives m_sizeDocked.cy =
        // 580 and a tree 560 high.
        if (m_pDockSite) {
            CRect client;
            m_pDockSite->GetClientRect(&client);
            m_sizeDocked.cy = client.Height() - 2 * kMargin;
        }
        if (m_tree.m_hWnd)
            m_tree.MoveWindow(kMargin, kMargin, m_sizeDocked.cx - 2 * kMargin, m_sizeDocked.cy - 2 * kMargin);
        return m_sizeDocked;
    }
    if (dwMode & LM_MRUWIDTH)
        return m_sizeFloating;
    // With LM_LENGTHY nLength is the new height, otherwise, further down, the new width. The other
    // dimension keeps its stored value.
    if (dwMode & LM_LENGTHY) {
        m_sizeFloating.cy = nLength;
        if (m_bSyncDockedSize)
            m_sizeDocked.cy = nLength;
        return CSize(m_sizeFloating.cx, nLength);
    }
    m_sizeFloating.cx = nLength;
    if (m_bSyncDockedSize)
        m_sizeDocked.cx = nLength;
    Invalidate(TRUE);
    return CSize(nLength, m_sizeFloating.cy);
}

// Both limits are exclusive: in a dock area 200 wide a left bar is grabbed at x from 186 to 199, a
// right bar at 1 to 14. Any other alignment gives FALSE, so no drag starts there.
BOOL CIODrvTreeBrowser::IsInEdgeBand(CPoint point) const
{
    CWnd* pDockArea = GetParent();
    if (!pDockArea)
        return FALSE;
    CRect area;
    pDockArea->GetClientRect(&area);
    if (m_dwStyle & CBRS_ALIGN_LEFT)
        return point.x > area.right - kEdgeBand && point.x < area.right;
    if (m_dwStyle & CBRS_ALIGN_RIGHT)
        return point.x > area.left && point.x < area.left + kEdgeBand;
    return FALSE;
}

void CIODrvTreeBrowser::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bTracking) {
        ::SetCursor(m_hSplitCursor);
        CWnd* pMainWnd = AfxGetMainWnd();
        if (pMainWnd) {
            CRect bar;
            GetWindowRect(&bar);
            pMainWnd->ScreenToClient(&bar);
            // The point comes in the bar's client coordinates, but the band is drawn in those of
            // the main window, so it is converted by way of the screen.
            CPoint pointer = point;
            ClientToScreen(&pointer);
            pMainWnd->ScreenToClient(&pointer);
            OnInvertTracker(CRect(pointer.x, bar.top, pointer.x + kBandWidth, bar.bottom));
        }
    } else if (!IsFloating()) {
        if (IsInEdgeBand(point)) {
            ::SetCursor(m_hSplitCursor);
            // The capture is taken while the pointer only hovers, so that the bar still gets the
            // move that leaves the band and can release it in the branch below.
            SetCapture();
        } else if (::GetCapture() == m_hWnd) {
            ::ReleaseCapture();
        }
    }
    CDialogBar::OnMouseMove(nFlags, point);
}

void CIODrvTreeBrowser::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (IsFloating()) {
        CDialogBar::OnLButtonDown(nFlags, point);
        return;
    }
    Invalidate(TRUE);
    if (m_pDockSite)
        m_pDockSite->RecalcLayout(TRUE);
    if (!IsInEdgeBand(point)) {
        CDialogBar::OnLButtonDown(nFlags, point);
        return;
    }
    ::SetCursor(m_hSplitCursor);
    m_bTracking = TRUE;
    // An empty rectangle tells OnInvertTracker that no band is on screen, so the first move has
    // none to erase.
    m_rectTracker.SetRectEmpty();
    SetCapture();
}

void CIODrvTreeBrowser::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!m_bTracking) {
        CDialogBar::OnLButtonUp(nFlags, point);
        return;
    }
    ::ReleaseCapture();
    // point.x is measured from the bar's left edge. For a left bar it is the new width itself. A
    // right bar 200 wide grows to 250 when released at x = -50 and shrinks to 170 at x = 30.
    if (m_dwStyle & CBRS_ALIGN_LEFT)
        m_sizeDocked.cx = point.x;
    else if (m_dwStyle & CBRS_ALIGN_RIGHT)
        m_sizeDocked.cx -= point.x;
    m_sizeDocked.cx = std::max<LONG>(m_sizeDocked.cx, kMinDockedWidth);
    m_bTracking = FALSE;
    Invalidate(TRUE);
    // The pane under the band paints itself again too.
    if (CWnd* pMainWnd = AfxGetMainWnd())
        pMainWnd->RedrawWindow(&m_rectTracker, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    // Emptied only after the redraw above, which needs the band's last place.
    m_rectTracker.SetRectEmpty();
    if (m_pDockSite)
        m_pDockSite->RecalcLayout(TRUE);
}

void CIODrvTreeBrowser::OnInvertTracker(const CRect& rect)
{
    if (!m_rectTracker.IsRectEmpty())
        DrawBand(m_rectTracker);
    DrawBand(rect);
    m_rectTracker = rect;
}

void CIODrvTreeBrowser::DrawBand(const CRect& rect)
{
    CWnd* pMainWnd = AfxGetMainWnd();
    if (!pMainWnd)
        return;
    // Over the bar and the view alike, so the children are not clipped.
    HDC hDC = ::GetDCEx(pMainWnd->m_hWnd, nullptr, DCX_CACHE | DCX_LOCKWINDOWUPDATE);
    // R2_NOT inverts the pixels whatever the brush's colour, so drawing the same rectangle twice
    // restores them. The null pen leaves out the outline.
    int nOldRop = ::SetROP2(hDC, R2_NOT);
    HGDIOBJ hOldPen = ::SelectObject(hDC, ::GetStockObject(NULL_PEN));
    HGDIOBJ hOldBrush = ::SelectObject(hDC, ::GetStockObject(LTGRAY_BRUSH));
    ::Rectangle(hDC, rect.left, rect.top, rect.right, rect.bottom);
    ::SelectObject(hDC, hOldBrush);
    ::SelectObject(hDC, hOldPen);
    ::SetROP2(hDC, nOldRop);
    ::ReleaseDC(pMainWnd->m_hWnd, hDC);
}

BOOL CIODrvTreeBrowser::OnEraseBkgnd(CDC* pDC)
{
    // The zeros stand for an unknown size, so a floating bar uses m_sizeFloating. Each erase, such
    // as one after Invalidate(TRUE), thus fits the tree again.
    LayOutTree(0, 0);
    return CDialogBar::OnEraseBkgnd(pDC);
}

void CIODrvTreeBrowser::OnSize(UINT nType, int cx, int cy)
{
    CDialogBar::OnSize(nType, cx, cy);
    LayOutTree(cx, cy);
}

void CIODrvTreeBrowser::LayOutTree(int cx, int cy)
{
    if (!GetParentFrame())
        return;
    int nRight = 0;
    int nBottom = 0;
    if (IsFloating()) {
        // A floating bar of 220 by 300 gives nRight = 210 and nBottom = 290, hence a tree of 200
        // by 280 at (10, 10).
        nRight = (cx ? cx : m_sizeFloating.cx) - kMargin;
        nBottom = (cy ? cy : m_sizeFloating.cy) - kMargin;
    } else {
        CWnd* pDockArea = GetParent();
        CRect area, bar;
        pDockArea->GetClientRect(&area);
        GetWindowRect(&bar);
        pDockArea->ScreenToClient(&bar);
        bar.top = area.top - 1;
        bar.bottom = area.bottom + 1;
        // A changed height sends WM_SIZE and so enters this method again through OnSize. The
        // nested call finds the bar at its final size, which ends the recursion.
        SetWindowPos(nullptr, bar.left, bar.top, bar.Width(), bar.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        nRight = bar.right - kMargin;
        nBottom = bar.bottom - kMargin;
    }
    if (m_tree.m_hWnd)
        m_tree.MoveWindow(kMargin, kMargin, nRight - kMargin, nBottom - kMargin);
}

void CIODrvTreeBrowser::OnDestroy()
{
    // The section and key names come from the string table. Without an application object nothing
    // is written.
    CString strSection = LoadText(IDS_TREE_BAR_SECTION);
    if (CWinApp* pApp = AfxGetApp()) {
        for (const ProfileEntry& entry : s_profileEntries)
            pApp->WriteProfileInt(strSection, LoadText(entry.nKey), entry.value(*this));
    }
    CDialogBar::OnDestroy();
}
