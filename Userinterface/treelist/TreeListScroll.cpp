// Repainting parts of the tree-list and keeping its scroll bars and scroll
// positions in step with the rows.
#include "treelist/TreeListInternal.h"

namespace {

void MoveHeader(TreeListWindowState* s, bool redraw)
{
    if (!s->headerWindow)
        return;
    SetWindowPos(s->headerWindow, nullptr, -s->scrollOffsetX, 0,
                 static_cast<int>(s->clientWidth) + s->scrollOffsetX - 1, static_cast<int>(s->headerHeight),
                 SWP_NOZORDER | SWP_NOACTIVATE | (redraw ? 0 : SWP_NOREDRAW));
}

// The scroll bar's picture is drawn when the message loop comes round: a
// burst of changes paints it once.
void RequestScrollBarPaint(TreeListWindowState* s)
{
    if (s->scrollBarPaintPending)
        return;
    s->scrollBarPaintPending = 1;
    PostMessageA(s->window, kTreeListPaintScrollBars, 0, 0);
}

}

// The top and bottom of an item's row when it is on the page.
bool TreeListRowRect(const TreeListWindowState* s, UINT item, RECT* rect)
{
    const TreeListItemRecord* record = TreeListItem(s, item);
    if (!record || !record->rowPlusOne)
        return false;
    const UINT row = record->rowPlusOne - 1;
    if (row < s->firstVisibleRow || row - s->firstVisibleRow >= s->pageRows)
        return false;
    rect->top = static_cast<int>(s->headerHeight) + s->rowHeight * static_cast<int>(row - s->firstVisibleRow);
    rect->bottom = rect->top + s->rowHeight;
    return true;
}

bool TreeListInvalidateCell(TreeListWindowState* s, UINT item, UINT column)
{
    RECT rect;
    if (!TreeListRowRect(s, item, &rect))
        return false;
    rect.left = s->columnEdges[column] - s->scrollOffsetX;
    rect.right = s->columnEdges[column + 1] - s->scrollOffsetX;
    InvalidateRect(s->window, &rect, FALSE);
    return true;
}

bool TreeListInvalidateRow(TreeListWindowState* s, UINT item)
{
    RECT rect;
    if (!TreeListRowRect(s, item, &rect))
        return false;
    rect.left = 0;
    rect.right = static_cast<int>(s->clientWidth);
    InvalidateRect(s->window, &rect, FALSE);
    return true;
}

void TreeListInvalidateAll(TreeListWindowState* s)
{
    RECT rect = { 0, static_cast<int>(s->headerHeight), static_cast<int>(s->clientWidth),
                  static_cast<int>(s->clientHeight) };
    InvalidateRect(s->window, &rect, FALSE);
}

// From a row down to the bottom of the client area.
void TreeListInvalidateFromRow(TreeListWindowState* s, UINT row)
{
    RECT rect = { 0, static_cast<int>(s->headerHeight), static_cast<int>(s->clientWidth),
                  static_cast<int>(s->clientHeight) };
    if (row > s->firstVisibleRow) {
        if (row - s->firstVisibleRow >= s->pageRows)
            return;
        rect.top += s->rowHeight * static_cast<int>(row - s->firstVisibleRow);
    }
    InvalidateRect(s->window, &rect, FALSE);
}

void TreeListUpdateHScroll(TreeListWindowState* s)
{
    UINT range = s->columnCount ? static_cast<UINT>(s->columnEdges[s->columnCount] - 1)
                                : static_cast<UINT>(s->widestRow);
    if ((s->windowStyle & TVS_NOSCROLL) || (s->extendedStyle & TLXS_NOHSCROLL))
        range = 0;
    const UINT page = s->clientWidth;
    if (range == s->lastHScrollRange && page == s->lastHScrollPage)
        return;
    s->lastHScrollRange = range;
    s->lastHScrollPage = page;
    if (page >= range && s->scrollOffsetX) {
        s->scrollOffsetX = 0;
        TreeListInvalidateAll(s);
        MoveHeader(s, false);
    }
    s->hScrollPending = 1;
}

void TreeListUpdateVScroll(TreeListWindowState* s)
{
    const UINT range = (s->windowStyle & TVS_NOSCROLL) ? 0 : s->rowCount;
    const UINT page = s->fullRows;
    if (range == s->lastVScrollRange && page == s->lastVScrollPage)
        return;
    s->lastVScrollRange = range;
    s->lastVScrollPage = page;
    if (page >= range && s->firstVisibleRow) {
        s->firstVisibleRow = 0;
        TreeListInvalidateAll(s);
    }
    s->vScrollPending = 1;
}

// Called when no message of the window is running any more, so without the
// lock. The bars may change the client area: WM_SIZE can come in meanwhile
// and ask for another update, which its own end carries out.
void TreeListFlushScrollBars(TreeListWindowState* s)
{
    struct Bar {
        int bar;
        BYTE* pending;
        const UINT* range;
        const UINT* page;
    };
    const Bar bars[] = {
        { SB_HORZ, &s->hScrollPending, &s->lastHScrollRange, &s->lastHScrollPage },
        { SB_VERT, &s->vScrollPending, &s->lastVScrollRange, &s->lastVScrollPage },
    };
    for (const Bar& bar : bars) {
        if (!*bar.pending || s->destroyed)
            continue;
        *bar.pending = 0;
        SCROLLINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
        info.nMax = static_cast<int>(*bar.range);
        info.nPage = *bar.page;
        info.nPos = bar.bar == SB_HORZ ? s->scrollOffsetX : static_cast<int>(s->firstVisibleRow);
        SetScrollInfo(s->window, bar.bar, &info, FALSE);
        RequestScrollBarPaint(s);
    }
}

LRESULT TreeListOnPaintScrollBars(TreeListWindowState* s, WPARAM, LPARAM)
{
    s->scrollBarPaintPending = 0;
    RedrawWindow(s->window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN);
    return 0;
}

// The highest first visible row: rowCount - (fullRows - 1), computed so that
// neither subtraction can wrap round (a window shorter than one row counts as
// one row high).
UINT TreeListLastFirstRow(const TreeListWindowState* s)
{
    const UINT page = s->fullRows ? s->fullRows : 1;
    return s->rowCount >= page ? s->rowCount - page + 1 : 0;
}

void TreeListScrollToRow(TreeListWindowState* s, UINT row)
{
    s->firstVisibleRow = row;
    s->vScrollPending = 1;
    TreeListInvalidateAll(s);
}

void TreeListScrollToX(TreeListWindowState* s, int x)
{
    s->scrollOffsetX = x;
    s->hScrollPending = 1;
    TreeListInvalidateAll(s);
    MoveHeader(s, true);
}

// A wanted first row, limited to the rows there are.
void TreeListScrollRows(TreeListWindowState* s, INT_PTR row)
{
    const INT_PTR last = static_cast<INT_PTR>(TreeListLastFirstRow(s));
    if (row > last)
        row = last;
    if (row < 0)
        row = 0;
    if (static_cast<UINT>(row) != s->firstVisibleRow)
        TreeListScrollToRow(s, static_cast<UINT>(row));
}

// A wanted horizontal offset: the content may scroll until half a page of
// it, or less, is left.
void TreeListScrollX(TreeListWindowState* s, int x)
{
    const int half = static_cast<int>(s->clientWidth) / 2;
    const int limit = s->columnCount ? s->columnEdges[s->columnCount] - half - half : s->widestRow - half;
    if (x > limit)
        x = limit;
    if (x < 0)
        x = 0;
    if (x != s->scrollOffsetX)
        TreeListScrollToX(s, x);
}

UINT TreeListRowPage(const TreeListWindowState* s)
{
    return s->fullRows > 1 ? s->fullRows - 1 : 1;
}

LRESULT TreeListOnVScroll(TreeListWindowState* s, WPARAM wParam, LPARAM)
{
    INT_PTR row = s->firstVisibleRow;
    const INT_PTR page = TreeListRowPage(s);
    switch (LOWORD(wParam)) {
    case SB_LINEUP: --row; break;
    case SB_LINEDOWN: ++row; break;
    case SB_PAGEUP: row -= page; break;
    case SB_PAGEDOWN: row += page; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: row = HIWORD(wParam); break;
    default: return 0;
    }
    TreeListScrollRows(s, row);
    return 0;
}

LRESULT TreeListOnHScroll(TreeListWindowState* s, WPARAM wParam, LPARAM)
{
    int x = s->scrollOffsetX;
    switch (LOWORD(wParam)) {
    case SB_LINELEFT: x -= 16; break;
    case SB_LINERIGHT: x += 16; break;
    case SB_PAGELEFT: x -= static_cast<int>(s->clientWidth); break;
    case SB_PAGERIGHT: x += static_cast<int>(s->clientWidth); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: x = HIWORD(wParam); break;
    default: return 0;
    }
    TreeListScrollX(s, x);
    return 0;
}

// A notch (120) moves two rows; nothing while a button or modifier is held.
LRESULT TreeListOnMouseWheel(TreeListWindowState* s, WPARAM wParam, LPARAM)
{
    if (LOWORD(wParam) & (MK_LBUTTON | MK_RBUTTON | MK_SHIFT | MK_CONTROL | MK_MBUTTON))
        return 0;
    const int delta = GET_WHEEL_DELTA_WPARAM(wParam);
    TreeListScrollRows(s, static_cast<INT_PTR>(s->firstVisibleRow) - delta / 60);
    return 1;
}
