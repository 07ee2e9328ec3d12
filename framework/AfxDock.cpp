/*
 * Lays control bars out in rows along the sides of a frame, floats them in small frames of their
 * own, and runs the drag that moves them between the two. A CDockBar holds rows of slots, each
 * with a bar and the offset it asks for; PlaceBars records where the rows ended up, and
 * DockControlBar uses that record to turn a drop rectangle into a row. A layout pass measures the
 * visible bars, wraps rows that are too long and then places them. CDockContext follows the mouse,
 * picks a target and leaves the docking or floating itself to the dock site.
 */
#include "AfxDock.h"
#include "AfxApp.h"
#include <algorithm>
#include <climits>
#include <stdlib.h>

namespace {

// How deep an empty side reaches into the frame for a bar dragged to it.
const int kDockBand = 16;
const int kOutlineWidth = 3;

const DWORD kMiniFrameStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
const DWORD kMiniFrameExStyle = WS_EX_TOOLWINDOW;

DWORD MiniFrameStyle(DWORD dwBarStyle)
{
    // Only a bar that can change its shape gets a sizing border. Creation and size calculation
    // both take the style from here, so that they agree on the border widths.
    return kMiniFrameStyle | ((dwBarStyle & CBRS_SIZE_DYNAMIC) ? WS_THICKFRAME : 0);
}

// What the floating frame's caption and borders add to a bar's size.
CSize MiniFrameFrameSize(DWORD dwBarStyle)
{
    // An empty client rectangle grows by the frame alone. With borders of 3 and a caption of 20 it
    // becomes (-3, -23, 3, 3), a size of 6 by 26.
    CRect rect(0, 0, 0, 0);
    ::AdjustWindowRectEx(&rect, MiniFrameStyle(dwBarStyle), FALSE, kMiniFrameExStyle);
    return rect.Size();
}

}

// DockBarAt tries the sides in this order, so where two of them overlap in a corner the earlier
// entry wins.
const AfxDockSide afxDockSides[4] = {
    { CBRS_ALIGN_TOP, AFX_IDW_DOCKBAR_TOP },
    { CBRS_ALIGN_BOTTOM, AFX_IDW_DOCKBAR_BOTTOM },
    { CBRS_ALIGN_LEFT, AFX_IDW_DOCKBAR_LEFT },
    { CBRS_ALIGN_RIGHT, AFX_IDW_DOCKBAR_RIGHT },
};

namespace {

// Along and Across let the row code serve both directions: a size of 100 by 24 is 100 along and 24
// across on a horizontal side, and the other way round on a vertical one.
int Along(const CSize& size, BOOL bHorz)
{
    return bHorz ? size.cx : size.cy;
}

int Across(const CSize& size, BOOL bHorz)
{
    return bHorz ? size.cy : size.cx;
}

}

// ---------------------------------------------------------------------------
// CDockBar

IMPLEMENT_DYNAMIC(CDockBar, CControlBar)

BEGIN_MESSAGE_MAP(CDockBar, CControlBar)
    ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CDockBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    LPCSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW),
                                           reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    return CreateBar(lpszClass, dwStyle, WS_CLIPCHILDREN, pParentWnd, nID);
}

// A docked bar's borders along the side run on to the ends of the dock
// bar, so that a row of bars is lined as a whole however long the side:
// drawn across the dock bar's length, they show only beside the bars.
void CDockBar::OnPaint()
{
    CPaintDC dc(this);
    if (m_bFloating)
        return;
    const BOOL bHorz = IsHorz();
    // Only the borders parallel to the side are carried on; those at a bar's ends are left out.
    const DWORD dwAlong = bHorz ? CBRS_BORDER_TOP | CBRS_BORDER_BOTTOM : CBRS_BORDER_LEFT | CBRS_BORDER_RIGHT;
    CRect rectClient;
    GetClientRect(&rectClient);
    for (const Row& row : m_rows) {
        for (const Slot& slot : row) {
            if (!slot.pBar->IsVisible() || !(slot.pBar->m_dwStyle & dwAlong))
                continue;
            // The bar's real window position gives the place across the side, so the bars of a
            // wrapped line get their lines at the right depth too.
            CRect rect;
            slot.pBar->GetWindowRect(&rect);
            ScreenToClient(&rect);
            if (bHorz) {
                rect.left = rectClient.left;
                rect.right = rectClient.right;
            } else {
                rect.top = rectClient.top;
                rect.bottom = rectClient.bottom;
            }
            DrawBorders(dc, rect, slot.pBar->m_dwStyle & dwAlong);
        }
    }
}

void CDockBar::PostNcDestroy()
{
    // The object goes with its window, so it must come from new, and no pointer to it may be used
    // after the window is destroyed.
    delete this;
}

void CDockBar::DockControlBar(CControlBar* pBar, LPCRECT lpRect)
{
    // Side and floating state are taken over from this dock bar, and the bar's other style bits
    // stay. A former dock bar's rows are not touched here; RemoveControlBar does that.
    pBar->m_dwStyle = (pBar->m_dwStyle & ~(CBRS_ALIGN_ANY | CBRS_FLOATING)) | (m_dwStyle & CBRS_ALIGN_ANY)
                      | (m_bFloating ? CBRS_FLOATING : 0);
    pBar->m_pDockBar = this;
    if (::GetParent(pBar->m_hWnd) != m_hWnd)
        pBar->SetParent(this);

    // Without a rectangle, or past the rows of the last layout, a new last row.
    Slot slot = { pBar, 0, CSize() };
    size_t nRow = m_rows.size();
    BOOL bNewRow = TRUE;
    if (lpRect) {
        CRect rect(*lpRect);
        ScreenToClient(&rect);
        slot.nOffset = std::max<LONG>(0, IsHorz() ? rect.left : rect.top);
        int nAcross = IsHorz() ? rect.top : rect.left;
        // With rows starting at 0 and 26, each 26 deep, a drop at 30 joins the second row, one at
        // -5 opens a row before the first, and one at 60 falls through to a new last row. Rows
        // added since the last layout may have no recorded place yet, hence the second bound.
        for (size_t i = 0; i < m_rows.size() && i < m_rowStart.size(); ++i) {
            if (nAcross < m_rowStart[i]) {
                nRow = i;  // before this row: a new one
                break;
            }
            if (nAcross < m_rowStart[i] + m_rowDepth[i]) {
                nRow = i;
                bNewRow = FALSE;
                break;
            }
        }
    }
    if (bNewRow) {
        m_rows.insert(m_rows.begin() + nRow, Row{ slot });
        // Keeps both arrays in step with m_rows until PlaceBars rebuilds them. The new row has
        // depth 0, so no drop can hit it before it has been laid out; a row past the recorded ones
        // gets no entry.
        if (nRow < m_rowStart.size()) {
            m_rowStart.insert(m_rowStart.begin() + nRow, m_rowStart[nRow]);
            m_rowDepth.insert(m_rowDepth.begin() + nRow, 0);
        }
    } else {
        Row& row = m_rows[nRow];
        // Keeps the row sorted by offset, which the search relies on. A bar with the same offset
        // as another goes behind it.
        auto after = std::upper_bound(row.begin(), row.end(), slot.nOffset,
                                      [](int nOffset, const Slot& other) { return nOffset < other.nOffset; });
        row.insert(after, slot);
    }
    // The borders and gripper follow the new side.
    pBar->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CDockBar::RemoveControlBar(CControlBar* pBar)
{
    for (size_t nRow = 0; nRow < m_rows.size(); ++nRow) {
        Row& row = m_rows[nRow];
        auto it = std::find_if(row.begin(), row.end(), [pBar](const Slot& slot) { return slot.pBar == pBar; });
        if (it == row.end())
            continue;
        row.erase(it);
        // No row stays empty, and CMiniDockFrameWnd::GetBar counts on that when it takes the first
        // bar of the first row.
        if (row.empty()) {
            m_rows.erase(m_rows.begin() + nRow);
            if (nRow < m_rowStart.size()) {
                m_rowStart.erase(m_rowStart.begin() + nRow);
                m_rowDepth.erase(m_rowDepth.begin() + nRow);
            }
        }
        break;
    }
    // A bar that has already been docked elsewhere points to its new dock bar, and that pointer
    // must survive.
    if (pBar->m_pDockBar == this)
        pBar->m_pDockBar = nullptr;
}

std::vector<std::vector<CControlBar*>> CDockBar::GetRows() const
{
    std::vector<std::vector<CControlBar*>> rows;
    for (const Row& row : m_rows) {
        rows.emplace_back();
        for (const Slot& slot : row)
            rows.back().push_back(slot.pBar);
    }
    return rows;
}

DWORD CDockBar::LayoutMode(const CControlBar* pBar) const
{
    // A floating bar that can change its shape is asked for the width it last had; others get
    // their plain horizontal layout.
    if (m_bFloating)
        return (pBar->m_dwStyle & CBRS_SIZE_DYNAMIC) ? LM_HORZ | LM_MRUWIDTH : LM_HORZ;
    return IsHorz() ? LM_HORZ | LM_HORZDOCK : LM_VERTDOCK;
}

void CDockBar::MeasureRows()
{
    for (Row& row : m_rows) {
        for (Slot& slot : row) {
            // Hidden bars keep an old size, which does no harm because the layout loops pass over
            // them.
            if (slot.pBar->IsVisible())
                slot.size = slot.pBar->CalcDynamicLayout(-1, LayoutMode(slot.pBar));
        }
    }
}

std::vector<std::vector<size_t>> CDockBar::SplitRow(const Row& row, int nLength) const
{
    // The lines hold indexes into the row. There is at least one line, so a row with only hidden
    // bars yields an empty line of depth 0.
    std::vector<std::vector<size_t>> lines(1);
    int nLineLength = 0;
    for (size_t i = 0; i < row.size(); ++i) {
        if (!row[i].pBar->IsVisible())
            continue;
        const int nAlong = std::min(Along(row[i].size, IsHorz()), nLength);
        // A line takes its first bar whatever its length. On a side of 300, bars of 200, 80 and
        // 150 give a line of 280 and a second one with the last bar.
        if (!lines.back().empty() && nLineLength + nAlong > nLength) {
            lines.emplace_back();
            nLineLength = 0;
        }
        lines.back().push_back(i);
        nLineLength += nAlong;
    }
    return lines;
}

int CDockBar::LineDepth(const Row& row, const std::vector<size_t>& line) const
{
    int nDepth = 0;
    for (size_t i : line)
        nDepth = std::max(nDepth, Across(row[i].size, IsHorz()));
    return nDepth;
}

int CDockBar::RowsDepth(int nLength)
{
    // PlaceBars uses the sizes stored here without measuring again, so this has to run before it.
    MeasureRows();
    int nDepth = 0;
    for (const Row& row : m_rows) {
        for (const std::vector<size_t>& line : SplitRow(row, nLength))
            nDepth += LineDepth(row, line);
    }
    return nDepth;
}

CSize CDockBar::CalcFixedLayout(BOOL bStretch, BOOL)
{
    // With this length no row wraps, so each row counts as one line as deep as its deepest visible
    // bar.
    const int nDepth = RowsDepth(INT_MAX);
    int nLength = 0;
    for (const Row& row : m_rows) {
        int nRowLength = 0;
        for (const Slot& slot : row) {
            if (slot.pBar->IsVisible())
                nRowLength += Along(slot.size, IsHorz());
        }
        nLength = std::max(nLength, nRowLength);
    }
    if (bStretch)
        nLength = 32767;
    return IsHorz() ? CSize(nLength, nDepth) : CSize(nDepth, nLength);
}

void CDockBar::PlaceInParent(CRect& rectRemaining, BOOL)
{
    // Its rows wrap at the length of its side, which only the frame knows.
    const int nLength = Along(rectRemaining.Size(), IsHorz());
    const int nDepth = RowsDepth(nLength);
    // The side is taken before PlaceBars runs, because PlaceBars works from the dock bar's client
    // rectangle.
    TakeSide(rectRemaining, IsHorz() ? CSize(nLength, nDepth) : CSize(nDepth, nLength));
    PlaceBars();
}

void CDockBar::PlaceBars()
{
    const BOOL bHorz = IsHorz();
    CRect rectClient;
    GetClientRect(&rectClient);
    const int nLength = Along(rectClient.Size(), bHorz);
    m_rowStart.clear();
    m_rowDepth.clear();
    int nAcross = 0;
    for (Row& row : m_rows) {
        m_rowStart.push_back(nAcross);
        const std::vector<std::vector<size_t>> lines = SplitRow(row, nLength);
        for (size_t nLine = 0; nLine < lines.size(); ++nLine) {
            const std::vector<size_t>& line = lines[nLine];
            // Each bar of the first line at the place it asks for, after
            // the one before it; a wrapped line's bars one after the other
            // from the start of the side. Then pushed back from the end as
            // far as the line is too long.
            std::vector<int> positions(line.size());
            int nNext = 0;
            for (size_t k = 0; k < line.size(); ++k) {
                Slot& slot = row[line[k]];
                // A bar longer than its side (one that asks for all of it) gets the side.
                (bHorz ? slot.size.cx : slot.size.cy) = std::min(Along(slot.size, bHorz), nLength);
                // The offset is a wish: a bar starts there or right behind the one before it,
                // whichever is further along.
                positions[k] = std::max(nLine == 0 ? slot.nOffset : 0, nNext);
                nNext = positions[k] + Along(slot.size, bHorz);
            }
            int nLimit = nLength;
            // On a side of 300, two bars of 100 with offsets 150 and 160 are first put at 150 and
            // 250. Going backwards, the second is pulled to 200 and the first to 100, so both fit
            // without overlapping. Bars that fit already do not move.
            for (size_t k = line.size(); k-- > 0;) {
                positions[k] = std::max(0, std::min(positions[k], nLimit - Along(row[line[k]].size, bHorz)));
                nLimit = positions[k];
            }
            for (size_t k = 0; k < line.size(); ++k) {
                const CSize size = row[line[k]].size;
                CRect rect = bHorz ? CRect(CPoint(positions[k], nAcross), size)
                                   : CRect(CPoint(nAcross, positions[k]), size);
                row[line[k]].pBar->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                                                SWP_NOZORDER | SWP_NOACTIVATE);
            }
            nAcross += LineDepth(row, line);
        }
        // Covers all wrapped lines of the row, so a drop on any of them finds this row.
        m_rowDepth.push_back(nAcross - m_rowStart.back());
    }
}

// ---------------------------------------------------------------------------
// CMiniDockFrameWnd

IMPLEMENT_DYNAMIC(CMiniDockFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMiniDockFrameWnd, CFrameWnd)
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_WM_SIZING()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_NCLBUTTONDBLCLK()
END_MESSAGE_MAP()

BOOL CMiniDockFrameWnd::Create(CFrameWnd* pDockSite, DWORD dwBarStyle)
{
    // The frame starts without a size and gets one from RecalcLayout once it holds a visible bar.
    // As a popup it is owned by the dock site and stays above it.
    if (!CreateEx(kMiniFrameExStyle, nullptr, "", MiniFrameStyle(dwBarStyle), 0, 0, 0, 0, pDockSite->m_hWnd, nullptr))
        return FALSE;
    m_pFloatDockBar = new CDockBar(TRUE);
    // The dock bar is given the bar's own alignment, because DockControlBar later copies the dock
    // bar's alignment into the bar.
    if (m_pFloatDockBar->Create(this, WS_CHILD | WS_VISIBLE | (dwBarStyle & CBRS_ALIGN_ANY), AFX_IDW_DOCKBAR_FLOAT))
        return TRUE;
    delete m_pFloatDockBar;
    // Cleared before the window goes, so that the messages sent by DestroyWindow find no dock bar.
    m_pFloatDockBar = nullptr;
    DestroyWindow();
    return FALSE;
}

CControlBar* CMiniDockFrameWnd::GetBar() const
{
    if (!m_pFloatDockBar || !m_pFloatDockBar->m_hWnd)
        return nullptr;
    std::vector<std::vector<CControlBar*>> rows = m_pFloatDockBar->GetRows();
    return rows.empty() ? nullptr : rows.front().front();
}

void CMiniDockFrameWnd::RecalcLayout(BOOL)
{
    CControlBar* pBar = GetBar();
    if (!pBar || !pBar->IsVisible())
        return;
    // The size is that of the contents; the window rectangle around it is worked out from the
    // styles the frame really has.
    CSize size = m_pFloatDockBar->CalcFixedLayout(FALSE, TRUE);
    CRect rect(0, 0, size.cx, size.cy);
    ::AdjustWindowRectEx(&rect, GetStyle(), FALSE, GetExStyle());
    SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // A frame of that size already gets no WM_SIZE.
    OnSize(SIZE_RESTORED, size.cx, size.cy);
}

void CMiniDockFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // The first WM_SIZE can arrive while the window is being created, before there is a dock bar.
    if (!m_pFloatDockBar || !m_pFloatDockBar->m_hWnd || nType == SIZE_MINIMIZED)
        return;
    CRect rect;
    GetClientRect(&rect);
    m_pFloatDockBar->MoveWindow(&rect);
    // The bar takes the whole frame: its size was agreed while the user dragged.
    CControlBar* pBar = GetBar();
    if (pBar)
        pBar->MoveWindow(&rect);
}

void CMiniDockFrameWnd::OnSizing(UINT fwSide, LPRECT pRect)
{
    CControlBar* pBar = GetBar();
    if (!pBar || !(pBar->m_dwStyle & CBRS_SIZE_DYNAMIC))
        return;
    CSize frame = MiniFrameFrameSize(pBar->m_dwStyle);
    // The bar chooses from the client size, and the frame is added back afterwards. If the frame
    // adds 6 by 26 and the user drags the right edge to a width of 206, the bar is asked for 200;
    // an answer of 180 by 48 makes the window 186 by 74.
    CSize client(pRect->right - pRect->left - frame.cx, pRect->bottom - pRect->top - frame.cy);
    // Only a drag of the top or bottom edge alone fixes the height; sides and corners go by the
    // width, and the other measure follows from the bar's answer.
    BOOL bHeight = fwSide == WMSZ_TOP || fwSide == WMSZ_BOTTOM;
    CSize size = bHeight ? pBar->CalcDynamicLayout(client.cy, LM_HORZ | LM_LENGTHY)
                         : pBar->CalcDynamicLayout(client.cx, LM_HORZ);
    // The edges the user does not drag stay where they are.
    if (fwSide == WMSZ_LEFT || fwSide == WMSZ_TOPLEFT || fwSide == WMSZ_BOTTOMLEFT)
        pRect->left = pRect->right - size.cx - frame.cx;
    else
        pRect->right = pRect->left + size.cx + frame.cx;
    if (fwSide == WMSZ_TOP || fwSide == WMSZ_TOPLEFT || fwSide == WMSZ_TOPRIGHT)
        pRect->top = pRect->bottom - size.cy - frame.cy;
    else
        pRect->bottom = pRect->top + size.cy + frame.cy;
}

void CMiniDockFrameWnd::OnClose()
{
    CControlBar* pBar = GetBar();
    // Closing hides the bar through the dock site. The base handler is not called, so this does
    // not destroy the frame.
    if (pBar && pBar->m_pDockSite)
        pBar->m_pDockSite->ShowControlBar(pBar, FALSE, FALSE);
}

void CMiniDockFrameWnd::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    CControlBar* pBar = GetBar();
    if (nHitTest == HTCAPTION && pBar && pBar->m_pDockContext) {
        // Replaces the system's own move loop, which Default() would start and which knows nothing
        // of docking.
        pBar->m_pDockContext->StartDrag(point);
        return;
    }
    Default();
}

void CMiniDockFrameWnd::OnNcLButtonDblClk(UINT nHitTest, CPoint)
{
    CControlBar* pBar = GetBar();
    if (nHitTest == HTCAPTION && pBar && pBar->m_pDockContext) {
        pBar->m_pDockContext->ToggleDocking();
        return;
    }
    Default();
}

// ---------------------------------------------------------------------------
// CDockContext

void CDockContext::StartDrag(CPoint ptScreen)
{
    CFrameWnd* pDockSite = m_pBar->m_pDockSite;
    if (!pDockSite)
        return;
    // A floating bar is moved by its frame, so the grip offset is measured from the frame's
    // corner, caption included.
    CWnd* pMoving = m_pBar->IsFloating() ? static_cast<CWnd*>(m_pBar->GetDockingFrame()) : m_pBar;
    CRect rectStart;
    pMoving->GetWindowRect(&rectStart);
    m_offset = ptScreen - rectStart.TopLeft();

    // The outlines of the bar on each kind of side it may go to.
    DWORD dwAllowed = m_pBar->m_dwDockStyle & pDockSite->GetDockStyle();
    BOOL bDynamic = (m_pBar->m_dwStyle & CBRS_SIZE_DYNAMIC) != 0;
    m_sizeFloat = m_pBar->CalcDynamicLayout(-1, LM_HORZ | (bDynamic ? LM_MRUWIDTH : 0));
    CSize frame = MiniFrameFrameSize(m_pBar->m_dwStyle);
    m_sizeFloat.cx += frame.cx;
    m_sizeFloat.cy += frame.cy;
    // A size is worked out only for allowed directions. That is enough, since DockBarAt applies
    // the same mask and OutlineAt reads only the size that fits the target.
    if (dwAllowed & CBRS_ORIENT_HORZ)
        m_sizeHorz = m_pBar->CalcDynamicLayout(-1, LM_HORZ | LM_HORZDOCK);
    if (dwAllowed & CBRS_ORIENT_VERT)
        m_sizeVert = m_pBar->CalcDynamicLayout(-1, LM_VERTDOCK);

    // The drag runs in a loop of its own: the bar's handlers see none of its mouse moves.
    m_pBar->SetCapture();
    BOOL bMoved = FALSE;
    BOOL bDone = FALSE;
    BOOL bCancel = FALSE;
    CRect rectOutline;
    CDockBar* pTarget = nullptr;
    MSG msg;
    while (!bDone) {
        // Another window may take the capture at any time; the button release would then not
        // arrive here, so the drag is given up.
        if (::GetCapture() != m_pBar->m_hWnd) {
            bCancel = TRUE;
            break;
        }
        if (!::GetMessageA(&msg, nullptr, 0, 0)) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));  // for the loop outside
            bCancel = TRUE;
            break;
        }
        switch (msg.message) {
        case WM_MOUSEMOVE:
        case WM_LBUTTONUP: {
            // The release is handled like a last move, so target and outline belong to the place
            // where the button went up.
            bDone = msg.message == WM_LBUTTONUP;
            CPoint pt(msg.lParam);
            ::ClientToScreen(msg.hwnd, &pt);
            // Leaves the switch only. With a drag width of 4, a move by 4 still counts as a click
            // and one by 5 starts the drag; from then on the limit no longer applies, even back at
            // the start.
            if (!bMoved && abs(pt.x - ptScreen.x) <= ::GetSystemMetrics(SM_CXDRAG)
                && abs(pt.y - ptScreen.y) <= ::GetSystemMetrics(SM_CYDRAG))
                break;  // a click, not yet a move
            bMoved = TRUE;
            pTarget = DockBarAt(pt);
            CRect rect = OutlineAt(pt, pTarget);
            // DrawOutline inverts the screen, so drawing the old outline again removes it. An
            // unchanged outline is left alone to avoid flicker.
            if (rect != rectOutline) {
                if (!rectOutline.IsRectNull())
                    DrawOutline(rectOutline);
                DrawOutline(rect);
                rectOutline = rect;
            }
            break;
        }
        case WM_KEYDOWN:
            // Other keys set both flags to FALSE and are swallowed; the drag goes on.
            bCancel = bDone = msg.wParam == VK_ESCAPE;
            break;
        case WM_RBUTTONDOWN:
            bCancel = bDone = TRUE;
            break;
        default:
            ::DispatchMessageA(&msg);
            break;
        }
    }
    // Wipes the last outline, after a cancel too, before docking or floating changes what lies
    // beneath it.
    if (!rectOutline.IsRectNull())
        DrawOutline(rectOutline);
    if (::GetCapture() == m_pBar->m_hWnd)
        ::ReleaseCapture();
    if (bCancel || !bMoved)
        return;
    // The outline is in screen coordinates, the form in which CDockBar::DockControlBar reads a
    // drop rectangle.
    if (pTarget)
        pDockSite->DockControlBar(m_pBar, pTarget, rectOutline);
    else
        pDockSite->FloatControlBar(m_pBar, rectOutline.TopLeft());
}

void CDockContext::ToggleDocking()
{
    CFrameWnd* pDockSite = m_pBar->m_pDockSite;
    if (!pDockSite)
        return;
    if (m_pBar->IsFloating()) {
        // With no remembered side the id is 0 and the bar stays afloat.
        if (m_uMRUDockID)
            pDockSite->DockControlBar(m_pBar, m_uMRUDockID, &m_rectMRUDockPos);
        return;
    }
    CPoint point = m_ptMRUFloatPos;
    if (!m_bMRUFloatValid) {
        CRect rect;
        m_pBar->GetWindowRect(&rect);
        // Without a remembered place the frame opens a little down and to the right of the bar, so
        // that the change can be seen.
        point = rect.TopLeft() + CSize(::GetSystemMetrics(SM_CXSIZE), ::GetSystemMetrics(SM_CYSIZE));
    }
    pDockSite->FloatControlBar(m_pBar, point);
}

CDockBar* CDockContext::DockBarAt(CPoint ptScreen) const
{
    CFrameWnd* pDockSite = m_pBar->m_pDockSite;
    DWORD dwAllowed = m_pBar->m_dwDockStyle & pDockSite->GetDockStyle();
    for (const AfxDockSide& side : afxDockSides) {
        CDockBar* pDockBar = dwAllowed & side.dwAlign ? pDockSite->GetDockBar(side.nID) : nullptr;
        if (!pDockBar)
            continue;
        // A side reaches at least a band's depth into the frame.
        CRect rect;
        // An empty dock bar has no depth. At the top of a frame at 100 it would reach to 116,
        // while one that is 52 deep keeps its 52.
        pDockBar->GetWindowRect(&rect);
        switch (side.dwAlign) {
        case CBRS_ALIGN_TOP: rect.bottom = std::max<LONG>(rect.bottom, rect.top + kDockBand); break;
        case CBRS_ALIGN_BOTTOM: rect.top = std::min<LONG>(rect.top, rect.bottom - kDockBand); break;
        case CBRS_ALIGN_LEFT: rect.right = std::max<LONG>(rect.right, rect.left + kDockBand); break;
        default: rect.left = std::min<LONG>(rect.left, rect.right - kDockBand); break;
        }
        if (rect.PtInRect(ptScreen))
            return pDockBar;
    }
    return nullptr;
}

CRect CDockContext::OutlineAt(CPoint ptScreen, CDockBar* pDockBar) const
{
    CSize size = m_sizeFloat;
    if (pDockBar) {
        CRect rectSide;
        pDockBar->GetParent()->GetClientRect(&rectSide);
        BOOL bHorz = (pDockBar->m_dwStyle & CBRS_ORIENT_HORZ) != 0;
        size = bHorz ? m_sizeHorz : m_sizeVert;
        // A bar that spans its side shows as long as the side.
        size.cx = std::min<LONG>(size.cx, rectSide.Width());
        size.cy = std::min<LONG>(size.cy, rectSide.Height());
    }
    // Keeps the pointer inside the outline when that is smaller than the window gripped: an offset
    // of 250 in an outline 30 wide becomes 29.
    CSize offset(std::min<LONG>(m_offset.cx, size.cx - 1), std::min<LONG>(m_offset.cy, size.cy - 1));
    return CRect(ptScreen - offset, size);
}

void CDockContext::DrawOutline(const CRect& rect) const
{
    static const WORD pattern[8] = { 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA };
    HBITMAP hbmPattern = ::CreateBitmap(8, 8, 1, 1, pattern);
    HBRUSH hbrHalftone = ::CreatePatternBrush(hbmPattern);
    // The DC of the whole screen lets the outline cross window borders.
    HDC hdc = ::GetDC(nullptr);
    // The old brush has to go back into the DC before the pattern brush is deleted, as a selected
    // brush must not be deleted.
    HGDIOBJ hOldBrush = ::SelectObject(hdc, hbrHalftone);
    // The upright strips leave out the corners. Inverting a corner twice would make it vanish.
    const int w = kOutlineWidth;
    ::PatBlt(hdc, rect.left, rect.top, rect.Width(), w, PATINVERT);
    ::PatBlt(hdc, rect.left, rect.bottom - w, rect.Width(), w, PATINVERT);
    ::PatBlt(hdc, rect.left, rect.top + w, w, rect.Height() - 2 * w, PATINVERT);
    ::PatBlt(hdc, rect.right - w, rect.top + w, w, rect.Height() - 2 * w, PATINVERT);
    ::SelectObject(hdc, hOldBrush);
    ::ReleaseDC(nullptr, hdc);
    ::DeleteObject(hbrHalftone);
    ::DeleteObject(hbmPattern);
}
