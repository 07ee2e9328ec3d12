// Docking: the dock bars along a frame's sides, whose rows hold the docked
// bars; the small frame a floating bar sits in; and the dock context that
// moves a bar between them when the user drags or double-clicks it.
#pragma once
#include "AfxFrame.h"
#include <vector>

// The frame's sides, in the order they are laid out and offered to a dragged bar.
struct AfxDockSide {
    DWORD dwAlign;  // CBRS_ALIGN_*
    UINT nID;       // the dock bar's AFX_IDW_DOCKBAR_ id
};
extern const AfxDockSide afxDockSides[4];

class CDockBar : public CControlBar {
    DECLARE_DYNAMIC(CDockBar)
public:
    explicit CDockBar(BOOL bFloating = FALSE) : m_bFloating(bFloating) {}

    // dwStyle holds the side (CBRS_ALIGN_*); nID is an AFX_IDW_DOCKBAR_ id.
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID);

    // Takes the bar in: lpRect (screen coordinates) picks the row that holds
    // its top (its left side for a vertical dock bar) and the place in it,
    // else the bar starts a new last row.
    void DockControlBar(CControlBar* pBar, LPCRECT lpRect = nullptr);
    void RemoveControlBar(CControlBar* pBar);
    // The bars in their rows, for a frame that lists them.
    std::vector<std::vector<CControlBar*>> GetRows() const;

    // Its depth is the sum of its rows', each as deep as its deepest bar.
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    // Takes its side, as deep as its rows are when they wrap at the side's
    // length, then places its bars in their rows.
    void PlaceInParent(CRect& rectRemaining, BOOL bStretch) override;
    // Places the bars in the rows of the dock bar's client area; a row too
    // long for it wraps its bars into further lines, as docked toolbars do.
    void PlaceBars();

    const BOOL m_bFloating;

protected:
    // Dock bars are made with new by their frame and go with their window.
    void PostNcDestroy() override;

    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    struct Slot {
        CControlBar* pBar;
        int nOffset;  // the place the bar asks for along the row
        CSize size;   // as its last layout asked
    };
    typedef std::vector<Slot> Row;

    BOOL IsHorz() const { return (m_dwStyle & CBRS_ORIENT_HORZ) != 0; }
    DWORD LayoutMode(const CControlBar* pBar) const;
    // Asks each visible bar for its size.
    void MeasureRows();
    // The lines a row's visible bars take along a side of that length (the
    // indexes of their slots): a bar that no longer fits after those before
    // it starts a new line.
    std::vector<std::vector<size_t>> SplitRow(const Row& row, int nLength) const;
    int LineDepth(const Row& row, const std::vector<size_t>& line) const;
    // All rows' depth, measured anew, when they wrap at that length.
    int RowsDepth(int nLength);

    std::vector<Row> m_rows;
    // Where each row began and how deep it was at the last layout.
    std::vector<int> m_rowStart;
    std::vector<int> m_rowDepth;
};

// The frame of a floating bar: a small tool window owned by the bar's frame,
// as large as the bar asks. Closing it hides the bar; dragging its caption
// moves the bar (and may dock it), a double click on the caption docks it
// back where it was; its borders size a bar with CBRS_SIZE_DYNAMIC.
class CMiniDockFrameWnd : public CFrameWnd {
    DECLARE_DYNAMIC(CMiniDockFrameWnd)
public:
    // dwBarStyle: the floating side (CBRS_ALIGN_*), and CBRS_SIZE_DYNAMIC
    // for a bar whose size the user may drag.
    BOOL Create(CFrameWnd* pDockSite, DWORD dwBarStyle);
    // The floating bar; null once it has gone.
    CControlBar* GetBar() const;
    // Sizes the frame to the bar's floating size.
    void RecalcLayout(BOOL bNotify = TRUE) override;

    CDockBar* m_pFloatDockBar = nullptr;  // goes with the frame's window

protected:
    afx_msg void OnClose();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSizing(UINT fwSide, LPRECT pRect);
    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
    DECLARE_MESSAGE_MAP()
};

// How a bar moves: the drag of its gripper or background (or its floating
// frame's caption) and the double click that toggles between docked and
// floating. It remembers where the bar was docked and where it floated.
class CDockContext {
public:
    explicit CDockContext(CControlBar* pBar) : m_pBar(pBar) {}

    // Follows the mouse from ptScreen until the left button comes up: the
    // outline shows where the bar would go; released over a side that the
    // bar and its frame accept, the bar docks there, elsewhere it floats.
    // Esc, the right button or a lost capture cancel the move.
    void StartDrag(CPoint ptScreen);
    // Floating: docks the bar back where it was; docked: floats it where it floated last.
    void ToggleDocking();

    CControlBar* const m_pBar;
    UINT m_uMRUDockID = 0;        // the dock bar it left
    CRect m_rectMRUDockPos;       // its window there, in screen coordinates
    CPoint m_ptMRUFloatPos;       // where its floating frame stood
    BOOL m_bMRUFloatValid = FALSE;

private:
    // The dock bar that takes the bar when the pointer is at ptScreen, if any.
    CDockBar* DockBarAt(CPoint ptScreen) const;
    // The outline for the bar at ptScreen, docked in pDockBar or floating.
    CRect OutlineAt(CPoint ptScreen, CDockBar* pDockBar) const;
    void DrawOutline(const CRect& rect) const;

    CSize m_sizeHorz;    // the bar's size docked at the top or bottom
    CSize m_sizeVert;    // at the left or right
    CSize m_sizeFloat;   // floating
    CSize m_offset;      // from the bar's corner to the pointer that holds it
};
