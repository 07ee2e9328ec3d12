// Where items lie in the window: bringing an item into view, item and row
// rectangles, hit-testing and the rows shown.
#include "treelist/TreeListInternal.h"
#include <cstring>
// Expands the ancestors of an item as needed and scrolls it into view; column
// -2 makes its row the top row. Answers 1 when no expansion was needed, 0
// when it was (or was refused), -1 for a bad item.
int TreeListEnsureVisible(TreeListWindowState* s, UINT item, int column)
{
    TreeListItemRecord* record = TreeListItem(s, item);
    if (!record)
        return -1;
    int result = 1;
    // Zero means the item has no row, so its ancestors are opened from the nearest upwards until
    // parent is 0. One already expanded is passed over, as it may itself lie under a collapsed
    // one.
    if (!record->rowPlusOne) {
        result = 0;
        for (UINT ancestor = record->parent; ancestor;) {
            const TreeListItemRecord* up = TreeListItem(s, ancestor);
            if (!up)
                return 0;
            // Read before TreeListExpand runs, so the walk does not go back to a record the
            // expansion may have changed.
            const UINT next = up->parent;
            if (!(up->state & TVIS_EXPANDED) && TreeListExpand(s, ancestor, 0) != 0)
                return 0;
            ancestor = next;
        }
        record = TreeListItem(s, item);
        if (!record || !record->rowPlusOne)
            return 0;
    }

    const UINT row = record->rowPlusOne - 1;
    // In a window shorter than a row, a count of 0 would make the top row + 1 below, just past the
    // item.
    const UINT fullRows = s->fullRows ? s->fullRows : 1;
    UINT top = s->firstVisibleRow;
    if (column == -2 || row < top) {
        top = row;
    } else if (row >= top + fullRows) {
        // Scrolls just far enough to make the item the last full row: row 12 with 10 full rows
        // gives 3, showing rows 3 to 12.
        top = row - fullRows + 1;
        const UINT last = TreeListLastFirstRow(s);
        if (top > last)
            top = last;
    }
    if (top != s->firstVisibleRow)
        TreeListScrollToRow(s, top);

    if (column >= 0 && static_cast<UINT>(column) < s->columnCount) {
        // Later tests outrank earlier ones. With width 300, x 0 and a column from 200 to 600, x
        // first becomes 300 to show the right edge, then 200, since the left edge wins when the
        // column is too wide.
        const int width = static_cast<int>(s->clientWidth);
        const int left = s->columnEdges[column];
        const int right = s->columnEdges[column + 1];
        int x = s->scrollOffsetX;
        if (x + width < left)
            x = left;
        if (x >= right)
            x = left;
        if (x + width < right)
            x = right - width;
        if (x > left)
            x = left;
        // At most half a window stays empty past the last column. Narrow columns can make the
        // limit negative, so the test against 0 comes last.
        const int limit = s->columnEdges[s->columnCount] - width / 2;
        if (x > limit)
            x = limit;
        if (x < 0)
            x = 0;
        if (x != s->scrollOffsetX)
            TreeListScrollToX(s, x);
    }
    return result;
}

// code bit 0: the text part only; (code & 0xFE) == 0x80: the column is in
// bits 24-31.
bool TreeListGetItemRect(TreeListWindowState* s, UINT item, WPARAM code, RECT* rect)
{
    SetRectEmpty(rect);
    if (!TreeListRowRect(s, item, rect))
        return false;
    const TreeListItemRecord* record = s->itemTable[item];
    UINT column = 0;
    if ((code & 0xFE) == 0x80) {
        // The mask ignores bit 0, so 0x03000081 asks for the text part of column 3.
        column = (code >> 24) & 0xFF;
        if (column >= s->columnCount)
            column = 0;
        rect->left = s->columnEdges[column] - s->scrollOffsetX;
        rect->right = s->columnEdges[column + 1] - s->scrollOffsetX;
    } else {
        rect->left = -s->scrollOffsetX;
        rect->right = static_cast<int>(s->clientWidth);
    }
    if (!(code & 1))
        return true;

    if (column >= 1) {
        const TreeListCellRecord* cell = TreeListCell(s, item, column);
        if (cell && (cell->flags & kFlagImageShown))
            rect->left += s->normalImageWidth;
    } else {
        const bool image = (record->flags & kFlagImageShown) != 0;
        // Column 0 begins with the tree part. Level 2, indent 16, root lines, a state image of 16
        // and an image of 18, with tree lines and no grid, put the text 32 + 16 + 16 + 18 = 82
        // pixels in.
        int left = rect->left + s->indent * static_cast<int>(record->level);
        if (s->rootLines)
            left += s->indent;
        if (s->stateImageList)
            left += s->stateImageWidth;
        if (!(s->windowStyle & TVS_HASLINES))
            left -= 1;
        if (s->extendedStyle & TLXS_GRIDLINES)
            left += image ? 2 : 1;
        if (image)
            left += s->normalImageWidth;
        rect->left = left;
    }
    // A column too narrow for its indent and images gives an empty text part, not an inverted
    // rectangle.
    if (rect->left > rect->right)
        rect->left = rect->right;
    return true;
}

// Returns the item number, or 0 when no item is hit. A point beside the text still returns its
// item; the flags tell where it lies.
UINT TreeListHitTest(TreeListWindowState* s, TVHITTESTINFO* info)
{
    const int x = info->pt.x;
    const int y = info->pt.y;
    info->hItem = nullptr;
    if (x < 0 || x >= static_cast<int>(s->clientWidth)) {
        info->flags = x < 0 ? TVHT_TOLEFT : TVHT_TORIGHT;
        return 0;
    }
    const int rowsY = y - static_cast<int>(s->headerHeight);
    if (rowsY < 0 || rowsY >= static_cast<int>(s->clientHeight)) {
        info->flags = rowsY < 0 ? TVHT_ABOVE : TVHT_BELOW;
        return 0;
    }
    // With a header of 20, rows of 16 and first row 10, y = 70 gives rowsY 50 and row 3 + 10 = 13.
    const UINT row = static_cast<UINT>(rowsY / s->rowHeight) + s->firstVisibleRow;
    // During a deletion the rows may still name items already deleted.
    const UINT item = row < s->rowCount ? s->rowItems[row] : 0;
    const TreeListItemRecord* record = TreeListItem(s, item);
    if (!record) {
        info->flags = TVHT_NOWHERE;
        return 0;
    }
    info->hItem = TreeListHandle(item);
    int contentX = x + s->scrollOffsetX;

    if (s->columnCount <= 1 || contentX < s->columnEdges[1]) {
        // Without root lines level 0 has no button space. Adding one indent lets the same sums
        // serve both cases: from d = indent on lies the content, below it the button or the
        // indent.
        if (!s->rootLines)
            contentX += s->indent;
        const int d = contentX - s->indent * static_cast<int>(record->level);
        const int grid = (s->extendedStyle & TLXS_GRIDLINES) ? 1 : 0;
        if (d >= s->indent) {
            // e loses the width of each part passed and turns negative inside the part hit: 20
            // with a state image of 16 and an image of 18 becomes 4, then -14, so the icon is hit.
            int e = d - s->indent - grid;
            if (s->stateImageList) {
                e -= s->stateImageWidth;
                if (e < 0) {
                    info->flags = TVHT_ONITEMSTATEICON;
                    return item;
                }
            }
            if (record->flags & kFlagImageShown) {
                e -= s->normalImageWidth + grid;
                if (e < 0) {
                    info->flags = TVHT_ONITEMICON;
                    return item;
                }
            }
            info->flags = e >= record->textWidth + 5 ? TVHT_ONITEMRIGHT : TVHT_ONITEMLABEL;
            return item;
        }
        // The button answers in a square of 13 by 13 pixels, from 6 before to 6 after its centre;
        // dy is the distance from the middle of the row.
        const int dy = rowsY % s->rowHeight - s->rowHeight / 2;
        const bool onButton = (s->windowStyle & TVS_HASBUTTONS) && (record->flags & kFlagButton) &&
                              d >= s->buttonCentre - 6 && d < s->buttonCentre + 7 && dy >= -6 && dy < 7;
        info->flags = onButton ? TVHT_ONITEMBUTTON : TVHT_ONITEMINDENT;
        return item;
    }

    UINT column = 1;
    // A shared edge belongs to the column on its right: with edges 0, 100, 180 and 300, contentX
    // 180 ends at column 2.
    while (column < s->columnCount && s->columnEdges[column + 1] <= contentX)
        ++column;
    if (column >= s->columnCount) {
        info->flags = TLHT_RIGHTOFCOLUMNS;
        return item;
    }
    info->flags = column << 24;
    const int offset = contentX - s->columnEdges[column];
    const TreeListCellRecord* cell = TreeListCell(s, item, column);
    const int image = cell && (cell->flags & kFlagImageShown) ? s->normalImageWidth : 0;
    if (offset < image) {
        info->flags |= TLHT_ONCELLIMAGE;
        return item;
    }
    if (!cell || !cell->text) {
        info->flags |= TLHT_ONCELLTEXT;
        return item;
    }
    const int textWidth = cell->textWidth;
    const int width = s->columnEdges[column + 1] - s->columnEdges[column];
    bool inside;
    switch (s->columnAlignment[column]) {
    case 1: {
        // The text is centred in the space right of the image: width 100 and image 16 give 58, so
        // a text of 40 is hit from 35 to 81.
        const int centre = (width + image) / 2;
        inside = offset >= centre - textWidth / 2 - 3 && offset <= centre + textWidth / 2 + 3;
        break;
    }
    case 2:
        inside = offset >= width - textWidth - 5;
        break;
    default:
        inside = offset - image < textWidth + 5;
        break;
    }
    info->flags |= inside ? TLHT_ONCELLTEXT : TLHT_RIGHTOFCELLTEXT;
    return item;
}

LRESULT TreeListOnHitTest(TreeListWindowState* s, WPARAM, LPARAM lParam)
{
    auto* info = reinterpret_cast<TVHITTESTINFO*>(lParam);
    return info ? TreeListHitTest(s, info) : 0;
}

LRESULT TreeListOnGetItemRect(TreeListWindowState* s, WPARAM wParam, LPARAM lParam)
{
    auto* rect = reinterpret_cast<RECT*>(lParam);
    if (!rect)
        return 0;
    HTREEITEM item;
    // The caller passes the item handle in the first bytes of the rectangle, so it must be copied
    // out before TreeListGetItemRect empties it.
    memcpy(&item, rect, sizeof(item));
    return TreeListGetItemRect(s, TreeListHandleValue(item), wParam, rect) ? 1 : 0;
}

LRESULT TreeListOnEnsureVisible(TreeListWindowState* s, WPARAM wParam, LPARAM lParam)
{
    return TreeListEnsureVisible(s, TreeListHandleValue(static_cast<ULONG_PTR>(lParam)), static_cast<int>(wParam));
}

LRESULT TreeListOnGetItemRow(TreeListWindowState* s, WPARAM, LPARAM lParam)
{
    const TreeListItemRecord* record = TreeListItem(s, TreeListHandleValue(static_cast<ULONG_PTR>(lParam)));
    return record && record->rowPlusOne ? static_cast<LRESULT>(record->rowPlusOne - 1) : -1;
}

LRESULT TreeListOnGetRowCount(TreeListWindowState* s, WPARAM, LPARAM)
{
    return s->rowCount;
}

LRESULT TreeListOnGetRowItem(TreeListWindowState* s, WPARAM, LPARAM lParam)
{
    // The unsigned comparison turns away negative rows as well.
    return static_cast<ULONG_PTR>(lParam) < s->rowCount ? s->rowItems[lParam] : 0;
}
