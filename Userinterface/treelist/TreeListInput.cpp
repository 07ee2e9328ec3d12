// Repainting parts of the tree-list and keeping its scroll bars and scroll
// positions in step with the rows.
#include "TreeListInternal.h"

namespace {

// Shifts the header left by the scroll offset and widens it by the same amount, so its right end
// stays put: client width 400 and offset 150 give x -150 and width 549, ending at 399.
void MoveHeader(TreeListWindowState* s, bool redraw)
{
    if (!s->headerWindow)
        return;
    SetWindowPos(s->headerWindow, nullptr, -s->scrollOffsetX, 0,
                 static_cast<int>(s->clientWidth) + s->scrollOffsetX - 1, static_cast<int>(s->headerHeight),
                 SWP_NOZORDER | SWP_NOACTIVATE | (redraw ? 0 : SWP_NOREDRAW));
}

void SetScrollBar(TreeListWindowState* s, int bar, UINT range, UINT page, int position)
{
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    info.nMax = static_cast<int>(range);
    info.nPage = page;
    info.nPos = position;
    // Copied while the lock is still held; once it is lent out, s is not read until the loan ends.
    HWND window = s->window;
    TreeListLockLoan loan(s);
    SetScrollInfo(window, bar, &info, TRUE);
}

void SetScrollPosition(TreeListWindowState* s, int bar, int position)
{
    HWND window = s->window;
    TreeListLockLoan loan(s);
    SetScrollPos(window, bar, position, TRUE);
}

}

namespace {

// The caret's look depends on the focus; a multi-selection shows it on every
// selected row.
LRESULT ChangeFocus(TreeListWindowState* s, bool focus, int code)
{
    {
        // The inner block ends the guard before the parent is notified, so its handler does not
        // run under this lock.
        TreeListLockGuard guard(s);
        // A repeated message changes nothing and sends no second notification.
        if ((s->hasFocus != 0) == focus)
            return 0;
        s->hasFocus = focus ? 1 : 0;
        if (s->selectedCount > 1)
            TreeListInvalidateAll(s);
        else if (s->extendedStyle & TLXS_FULLROWSELECT)
            TreeListInvalidateRow(s, s->caretItem);
        else
            TreeListInvalidateCell(s, s->caretItem, s->caretColumn);
    }
    NMHDR header = {};
    TreeListNotify(s, &header, code);
    return 0;
}

}

LRESULT TreeListOnSetFocus(TreeListWindowState* s, WPARAM, LPARAM)
{
    return ChangeFocus(s, true, NM_SETFOCUS);
}

LRESULT TreeListOnKillFocus(TreeListWindowState* s, WPARAM, LPARAM)
{
    return ChangeFocus(s, false, NM_KILLFOCUS);
}

// A disabled control paints its rows in other colours.
LRESULT TreeListOnEnable(TreeListWindowState* s, WPARAM wParam, LPARAM)
{
    TreeListLockGuard guard(s);
    // Reduced to 0 or 1, so that another nonzero wParam does not count as a change.
    const BYTE enabled = wParam ? 1 : 0;
    if (enabled != s->enabled) {
        s->enabled = enabled;
        TreeListInvalidateAll(s);
    }
    return 0;
}

// The top and bottom of an item's row when it is on the page.
bool TreeListRowRect(const TreeListWindowState* s, UINT item, RECT* rect)
{
    const TreeListItemRecord* record = TreeListItem(s, item);
    if (!record || !record->rowPlusOne)
        return false;
    const UINT row = record->rowPlusOne - 1;
    // The first test also keeps the unsigned subtraction from wrapping. With a header of 20, rows
    // of 16 and first row 10, row 13 spans 68 to 84. Left and right are not set here; callers fill
    // them in.
    if (row < s->firstVisibleRow || row - s->firstVisibleRow >= s->pageRows)
        return false;
    rect->top = static_cast<int>(s->headerHeight) + s->rowHeight * static_cast<int>(row - s->firstVisibleRow);
    rect->bottom = rect->top + s->rowHeight;
    return true;
}

// False means the item has no row on the page and nothing was invalidated. The column is not
// checked, so columnEdges must hold an entry for column + 1.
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
    // A row at or above the top repaints the whole area below the header; one past the page needs
    // no repaint.
    if (row > s->firstVisibleRow) {
        if (row - s->firstVisibleRow >= s->pageRows)
            return;
        rect.top += s->rowHeight * static_cast<int>(row - s->firstVisibleRow);
    }
    InvalidateRect(s->window, &rect, FALSE);
}

void TreeListUpdateHScroll(TreeListWindowState* s)
{
    // The range includes its last value, so columns 600 pixels wide give 0 to 599.
    UINT range = s->columnCount ? static_cast<UINT>(s->columnEdges[s->columnCount] - 1)
                                : static_cast<UINT>(s->widestRow);
    if ((s->windowStyle & TVS_NOSCROLL) || (s->extendedStyle & TLXS_NOHSCROLL))
        range = 0;
    const UINT page = s->clientWidth;
    if (range == s->lastHScrollRange && page == s->lastHScrollPage)
        return;
    // Stored before SetScrollBar lends out the lock, so a nested call with the same sizes returns
    // early instead of setting the bar again.
    s->lastHScrollRange = range;
    s->lastHScrollPage = page;
    if (page >= range && s->scrollOffsetX) {
        s->scrollOffsetX = 0;
        TreeListInvalidateAll(s);
        MoveHeader(s, false);
    }
    SetScrollBar(s, SB_HORZ, range, page, s->scrollOffsetX);
}

void TreeListUpdateVScroll(TreeListWindowState* s)
{
    // The row count itself is the end of the range, not the last row number. The bar can thus
    // reach rowCount - page + 1, the same limit as TreeListLastFirstRow gives.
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
    SetScrollBar(s, SB_VERT, range, page, static_cast<int>(s->firstVisibleRow));
}

// The highest first visible row: rowCount - (fullRows - 1), computed so that
// neither subtraction can wrap round (a window shorter than one row counts as
// one row high).
UINT TreeListLastFirstRow(const TreeListWindowState* s)
{
    // 100 rows with 10 full ones give 91, which leaves one row blank at the end; 3 rows give 0.
    const UINT page = s->fullRows ? s->fullRows : 1;
    return s->rowCount >= page ? s->rowCount - page + 1 : 0;
}

void TreeListScrollToRow(TreeListWindowState* s, UINT row)
{
    // The row is taken as it comes, so the caller keeps it in range. It is stored before the lock
    // is lent out, so a paint meanwhile sees the new position.
    s->firstVisibleRow = row;
    SetScrollPosition(s, SB_VERT, static_cast<int>(row));
    TreeListInvalidateAll(s);
}

void TreeListScrollToX(TreeListWindowState* s, int x)
{
    // Not limited here either; TreeListEnsureVisible limits x before calling. The header then
    // follows, so its columns stay above the cells.
    s->scrollOffsetX = x;
    SetScrollPosition(s, SB_HORZ, x);
    TreeListInvalidateAll(s);
    MoveHeader(s, true);
}
