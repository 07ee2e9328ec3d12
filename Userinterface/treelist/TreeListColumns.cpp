// The tree-list's columns: the header control that carries their widths,
// captions and formats, the column edges that painting and hit-testing use,
// the auto-width columns that share the free width of the window, and the
// header's notifications.
#include "treelist/TreeListInternal.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

const UINT kHeaderId = 1;
const int kMinAutoWidth = 16;
const int kNoEdgeChange = 0x10000;     // the edges answer when none moved

// Widths are always read from the header; the control keeps no copy.
int HeaderWidth(const TreeListWindowState* s, UINT column)
{
    HDITEMA item = {};
    item.mask = HDI_WIDTH;
    if (!SendMessageA(s->headerWindow, HDM_GETITEMA, column, reinterpret_cast<LPARAM>(&item)))
        return 0;
    return item.cxy;
}

LRESULT SetHeaderWidth(HWND header, UINT column, int width)
{
    HDITEMA item = {};
    item.mask = HDI_WIDTH;
    item.cxy = width;
    return SendMessageA(header, HDM_SETITEMA, column, reinterpret_cast<LPARAM>(&item));
}

// The client width less the widths of the fixed-width columns, leaving one
// column out of the count (none when `except` is not a column).
int FreeWidth(const TreeListWindowState* s, UINT except)
{
    int width = static_cast<int>(s->clientWidth);
    for (UINT c = 0; c < s->columnCount; ++c)
        if (c != except && !s->columnAutoWidth[c])
            width -= HeaderWidth(s, c);
    return width;
}

struct WidthShare {
    int share;
    int remainder;      // given to the last auto-width column
};

WidthShare ShareOf(int freeWidth, UINT count)
{
    if (!count)
        return { 0, 0 };
    const int n = static_cast<int>(count);
    if (freeWidth / n < kMinAutoWidth)
        return { kMinAutoWidth, 0 };
    return { freeWidth / n, freeWidth % n };
}

// Answers the left end of the change, or kNoEdgeChange.
int UpdateColumnEdges(TreeListWindowState* s)
{
    int change = kNoEdgeChange;
    s->columnEdges[0] = 0;
    for (UINT c = 0; c < s->columnCount; ++c) {
        RECT rect = {};
        SendMessageA(s->headerWindow, HDM_GETITEMRECT, c, reinterpret_cast<LPARAM>(&rect));
        const int edge = rect.right - 1;
        if (change == kNoEdgeChange && edge != s->columnEdges[c + 1]) {
            change = s->columnEdges[c];
            // A grown column may now show more of the caret's or the hot text.
            const int old = s->columnEdges[c + 1] ? s->columnEdges[c + 1] : rect.left;
            if (old < edge) {
                if (s->caretColumn == c)
                    TreeListInvalidateCell(s, s->caretItem, c);
                if (s->dropColumn == c)
                    TreeListInvalidateCell(s, s->dropItem, c);
            }
        }
        s->columnEdges[c + 1] = edge;
    }
    s->columnEdges[s->columnCount + 1] = static_cast<int>(s->clientWidth);
    return change;
}

void InvalidateFromX(TreeListWindowState* s, int x, bool belowHeader)
{
    if (x >= kNoEdgeChange)
        return;
    RECT rect = { x - s->scrollOffsetX, belowHeader ? static_cast<int>(s->headerHeight) : 0,
                  static_cast<int>(s->clientWidth), static_cast<int>(s->clientHeight) };
    InvalidateRect(s->window, &rect, FALSE);
}

// The width that shows every visible row's text in the column, as measured
// by the last painting; 0 without rows or for a column that does not exist.
int FitWidth(const TreeListWindowState* s, UINT column)
{
    if (column >= s->columnCount)
        return 0;
    const bool images = s->normalImageList != nullptr;
    int widest = 0;
    for (UINT row = 0; row < s->rowCount; ++row) {
        const UINT item = s->rowItems[row];
        const TreeListItemRecord* record = s->itemTable[item];
        int width;
        if (column >= 1) {
            const TreeListCellRecord* cell = s->cellTables[column][item];
            width = 8;
            if (cell) {
                width += cell->textWidth;
                if (images && (cell->flags & kFlagImageShown))
                    width += s->normalImageWidth;
            }
        } else {
            width = static_cast<int>(record->level) * s->indent + record->textWidth + 8;
            if (record->flags & kFlagImageShown)
                width += s->normalImageWidth;
        }
        widest = std::max(widest, width);
    }
    if (column == 0 && widest > 0) {
        if (s->extendedStyle & TLXS_GRIDLINES)
            widest += 1;
        if (s->rootLines)
            widest += s->indent;
        if (s->stateImageList)
            widest += s->stateImageWidth;
    }
    return widest;
}

// Descriptor fields (list-view column layout) as a header item.
HDITEMA HeaderItemOf(const LVCOLUMNA& column)
{
    HDITEMA item = {};
    if (column.mask & LVCF_FMT) {
        item.mask |= HDI_FORMAT;
        item.fmt = column.fmt;
    }
    if (column.mask & LVCF_IMAGE) {
        item.mask |= HDI_IMAGE;
        item.iImage = column.iImage;
    }
    if (column.mask & LVCF_WIDTH) {
        item.mask |= HDI_WIDTH;
        item.cxy = column.cx;
    }
    if (column.mask & LVCF_TEXT) {
        item.mask |= HDI_TEXT;
        item.pszText = column.pszText;
        item.cchTextMax = column.cchTextMax;
    }
    return item;
}

BYTE AlignmentOf(const LVCOLUMNA& column)
{
    if (!(column.mask & LVCF_FMT))
        return 0;
    switch (column.fmt & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT:
        return 2;
    case LVCFMT_CENTER:
        return 1;
    default:
        return 0;
    }
}

// The rows start below the header: it changes the rows area when it comes
// and goes.
bool CreateHeader(TreeListWindowState* s)
{
    const int height = GetSystemMetrics(SM_CYHSCROLL);
    HWND header = CreateWindowExA(0, WC_HEADERA, "", WS_CHILD | WS_VISIBLE | HDS_BUTTONS, 0, 0,
                                  static_cast<int>(s->clientWidth), height, s->window,
                                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kHeaderId)),
                                  reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(s->window, GWLP_HINSTANCE)),
                                  nullptr);
    if (!header)
        return false;
    s->headerWindow = header;
    s->headerHeight = static_cast<UINT>(height);
    TreeListRowsAreaChanged(s);
    SendMessageA(header, HDM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(s->normalImageList));
    SendMessageA(header, WM_SETFONT, reinterpret_cast<WPARAM>(TreeListShared().normalFont), 0);
    return true;
}

void DestroyHeader(TreeListWindowState* s)
{
    HWND header = s->headerWindow;
    s->headerWindow = nullptr;
    s->headerHeight = 0;
    DestroyWindow(header);
    TreeListRowsAreaChanged(s);
}

void FreeCellTable(TreeListWindowState* s, UINT column)
{
    TreeListCellRecord** table = s->cellTables[column];
    for (UINT item = 1; item <= s->tableCapacity; ++item) {
        if (TreeListCellRecord* cell = table[item]) {
            free(cell->text);
            free(cell);
        }
    }
    free(table);
}

// Columns at or above `from` move up by one (insertion) or down by one
// (deletion of the column below `from`).
void ShiftColumnUp(UINT* column, UINT from)
{
    if (*column != 0 && *column >= from)
        ++*column;
}

void ShiftColumnDown(UINT* column, UINT deleted)
{
    if (*column > deleted)
        --*column;
}

// The per-column settings of the columns from `at` on move up by one for a
// column inserted there (which starts with none), or down by one over the
// column deleted there; `count` is the number of columns before the change.
void ShiftColumnSettings(TreeListWindowState* s, UINT at, UINT count, bool insert)
{
    auto shift = [at, count, insert](auto* values, auto cleared) {
        if (insert) {
            memmove(&values[at + 1], &values[at], (count - at) * sizeof(values[0]));
            values[at] = cleared;
        } else {
            memmove(&values[at], &values[at + 1], (count - 1 - at) * sizeof(values[0]));
            values[count - 1] = cleared;
        }
    };
    shift(s->columnAutoWidth, BYTE(0));
    shift(s->columnAlignment, BYTE(0));
    shift(s->columnEditMode, BYTE(0));
    shift(s->columnSeparator, BYTE(0));
    shift(s->columnListCount, BYTE(0));
    shift(s->columnList, static_cast<const void*>(nullptr));
    shift(s->columnImageBase, -1);
}

// Edges, repaint from the change and the horizontal range after widths changed.
void RefreshColumns(TreeListWindowState* s, bool belowHeader)
{
    InvalidateFromX(s, UpdateColumnEdges(s), belowHeader);
    TreeListUpdateHScroll(s);
}

// A divider drag, or a fitted width after a divider double click.
void ResizeColumn(TreeListWindowState* s, UINT column, int width)
{
    SetHeaderWidth(s->headerWindow, column, width);
    RefreshColumns(s, false);
}

void FocusControl(HWND window)
{
    if (GetFocus() != window)
        SetFocus(window);
}

}

// The auto-width columns share a change of the window width, in column
// order, none narrower than 16 pixels.
void TreeListShareWidthChange(TreeListWindowState* s, int delta)
{
    int n = static_cast<int>(s->autoWidthColumnCount);
    for (UINT c = 0; c < s->columnCount && n > 0; ++c) {
        if (!s->columnAutoWidth[c])
            continue;
        const int current = HeaderWidth(s, c);
        const int proposed = delta / n + current;
        --n;
        if (current <= kMinAutoWidth && proposed < kMinAutoWidth)
            continue;
        const int width = std::max(proposed, static_cast<int>(kMinAutoWidth));
        SetHeaderWidth(s->headerWindow, c, width);
        delta -= width - current;
    }
    InvalidateFromX(s, UpdateColumnEdges(s), true);
}

LRESULT TreeListOnInsertColumn(TreeListWindowState* s, WPARAM wParam, LPARAM lParam)
{
    const auto* column = reinterpret_cast<const LVCOLUMNA*>(lParam);
    if (!column)
        return -1;
    const bool newHeader = !s->headerWindow;
    if (newHeader && !CreateHeader(s))
        return -1;
    if (s->columnCount >= kTreeListMaxColumns)
        return -1;

    const int freeWidth = FreeWidth(s, kTreeListMaxColumns);
    const UINT otherAuto = s->autoWidthColumnCount;
    const bool autoWidth = !(column->mask & LVCF_WIDTH);
    HDITEMA item = HeaderItemOf(*column);
    item.mask |= HDI_WIDTH;
    const WidthShare share = ShareOf(freeWidth, otherAuto + (autoWidth ? 1 : 0));
    if (autoWidth)
        item.cxy = share.share;

    const LRESULT inserted = SendMessageA(s->headerWindow, HDM_INSERTITEMA, wParam, reinterpret_cast<LPARAM>(&item));
    if (inserted < 0) {
        if (newHeader)
            DestroyHeader(s);
        return -1;
    }
    const UINT index = static_cast<UINT>(inserted);
    const UINT count = s->columnCount;

    // Column 0 is always the items themselves: a new table goes to 1 at least.
    if (count >= 1) {
        auto* table = static_cast<TreeListCellRecord**>(calloc(s->tableCapacity + 1, sizeof(TreeListCellRecord*)));
        if (!table) {
            SendMessageA(s->headerWindow, HDM_DELETEITEM, index, 0);
            return -1;
        }
        const UINT at = std::max(index, 1u);
        memmove(&s->cellTables[at + 1], &s->cellTables[at], (count - at) * sizeof(s->cellTables[0]));
        s->cellTables[at] = table;
    }
    ShiftColumnSettings(s, index, count, true);
    s->columnAutoWidth[index] = autoWidth ? 1 : 0;
    s->columnAlignment[index] = AlignmentOf(*column);
    s->autoWidthColumnCount += autoWidth ? 1 : 0;
    s->columnCount = count + 1;
    for (UINT* shifted : { &s->caretColumn, &s->dropColumn, &s->markedColumn, &s->editColumn })
        ShiftColumnUp(shifted, index);

    UINT lastOther = kTreeListMaxColumns;
    for (UINT c = 0; c < s->columnCount; ++c) {
        if (c != index && s->columnAutoWidth[c]) {
            SetHeaderWidth(s->headerWindow, c, share.share);
            lastOther = c;
        }
    }
    if (lastOther < kTreeListMaxColumns && share.remainder)
        SetHeaderWidth(s->headerWindow, lastOther, share.share + share.remainder);
    RefreshColumns(s, true);

    if (s->insertMarkItem) {
        if (TreeListCellRecord* cell = TreeListEnsureCell(s, s->insertMarkItem, std::max(index, 1u))) {
            cell->flags |= kFlagOwnBackColour;
            cell->backColour = s->colours[kColourInsertMark];
        }
    }
    return index;
}

LRESULT TreeListOnDeleteColumn(TreeListWindowState* s, WPARAM wParam, LPARAM)
{
    if (wParam >= s->columnCount)
        return 0;
    const UINT column = static_cast<UINT>(wParam);
    if (column >= 1) {
        if (s->caretItem && s->caretColumn == column) {
            TreeListSelectItem(s, s->caretItem, 0, 0);
            if (column >= s->columnCount)
                return 0;
            // A parent that refused the move keeps its caret item, in column 0.
            if (s->caretColumn == column)
                s->caretColumn = 0;
        }
        if (s->markedColumn == column)
            TreeListClearAnchor(s);
    }
    // The edited cell goes with the column (column 0's cells are the items,
    // but the cells of the column after it go).
    if (s->editItem && (s->editColumn == column || s->editColumn == std::max(column, 1u))) {
        TreeListEndEdit(s, false);
        if (column >= s->columnCount)
            return 0;
    }
    if (s->dropItem && s->dropColumn == column)
        TreeListSetHotCell(s, 0, 0);

    int freeWidth = FreeWidth(s, column);
    SendMessageA(s->headerWindow, HDM_DELETEITEM, column, 0);
    const UINT remaining = s->columnCount - 1;
    s->columnCount = remaining;
    if (remaining) {
        const UINT at = std::max(column, 1u);
        FreeCellTable(s, at);
        memmove(&s->cellTables[at], &s->cellTables[at + 1], (remaining - at) * sizeof(s->cellTables[0]));
        s->cellTables[remaining] = nullptr;
    }
    if (s->columnAutoWidth[column])
        --s->autoWidthColumnCount;
    ShiftColumnSettings(s, column, remaining + 1, false);

    int n = static_cast<int>(s->autoWidthColumnCount);
    for (UINT c = 0; c < remaining && n > 0; ++c) {
        if (!s->columnAutoWidth[c])
            continue;
        const int width = std::max(freeWidth / n, static_cast<int>(kMinAutoWidth));
        SetHeaderWidth(s->headerWindow, c, width);
        freeWidth -= width;
        --n;
    }
    for (UINT* shifted : { &s->caretColumn, &s->editColumn, &s->markedColumn, &s->dropColumn })
        ShiftColumnDown(shifted, column);
    if (!remaining)
        DestroyHeader(s);
    RefreshColumns(s, true);
    return 1;
}

LRESULT TreeListOnGetColumnCount(TreeListWindowState* s, WPARAM, LPARAM)
{
    return s->columnCount;
}

LRESULT TreeListOnGetHeader(TreeListWindowState* s, WPARAM, LPARAM)
{
    return reinterpret_cast<LRESULT>(s->headerWindow);
}

LRESULT TreeListOnGetColumnWidth(TreeListWindowState* s, WPARAM wParam, LPARAM)
{
    if (!s->headerWindow)
        return 0;
    return HeaderWidth(s, static_cast<UINT>(wParam));
}

// The header call runs without the lock; the refresh after it with it.
LRESULT TreeListOnSetColumnWidth(TreeListWindowState* s, WPARAM wParam, LPARAM lParam)
{
    HWND header = s->headerWindow;
    if (!header)
        return 0;
    const LRESULT answer = SetHeaderWidth(header, static_cast<UINT>(wParam), static_cast<int>(lParam));
    TreeListLockGuard guard(s);
    RefreshColumns(s, false);
    return answer;
}

LRESULT TreeListOnSetColumn(TreeListWindowState* s, WPARAM wParam, LPARAM lParam)
{
    HWND header = s->headerWindow;
    const auto* column = reinterpret_cast<const LVCOLUMNA*>(lParam);
    if (!header || !column)
        return 0;
    HDITEMA item = HeaderItemOf(*column);
    const LRESULT answer = SendMessageA(header, HDM_SETITEMA, wParam, reinterpret_cast<LPARAM>(&item));
    TreeListLockGuard guard(s);
    RefreshColumns(s, false);
    return answer;
}

// Only the attributes the caller asked for are copied back, and the mask
// says which those were.
LRESULT TreeListOnGetColumn(TreeListWindowState* s, WPARAM wParam, LPARAM lParam)
{
    HWND header = s->headerWindow;
    auto* column = reinterpret_cast<LVCOLUMNA*>(lParam);
    if (!header || !column)
        return 0;
    HDITEMA item = HeaderItemOf(*column);
    const LRESULT answer = SendMessageA(header, HDM_GETITEMA, wParam, reinterpret_cast<LPARAM>(&item));
    column->mask &= LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_IMAGE;
    if (column->mask & LVCF_FMT)
        column->fmt = item.fmt;
    if (column->mask & LVCF_WIDTH)
        column->cx = item.cxy;
    if (column->mask & LVCF_IMAGE)
        column->iImage = item.iImage;
    return answer;
}

// Notifications from the header (control id 1): widths follow the dividers,
// clicks on captions go on to the parent.
LRESULT TreeListOnNotify(TreeListWindowState* s, WPARAM wParam, LPARAM lParam)
{
    const auto* header = reinterpret_cast<const NMHEADERA*>(lParam);
    if (!header)
        return 0;
    if (header->hdr.hwndFrom && header->hdr.hwndFrom == s->tooltipWindow) {
        if (header->hdr.code == TTN_GETDISPINFOA)
            return TreeListTooltipText(s, reinterpret_cast<NMHDR*>(lParam));
        return 0;
    }
    if (wParam != kHeaderId)
        return 0;
    HWND window = s->window;
    const UINT code = header->hdr.code;
    switch (code) {
    case HDN_ITEMCLICKA:
    case HDN_ITEMDBLCLICKA: {
        NMHEADERA passed = *header;
        return TreeListNotify(s, &passed.hdr, static_cast<int>(code));
    }
    case HDN_DIVIDERDBLCLICKA: {
        {
            TreeListLockGuard guard(s);
            const int width = header->iItem >= 0 ? FitWidth(s, static_cast<UINT>(header->iItem)) : 0;
            if (!width)
                return 0;
            ResizeColumn(s, static_cast<UINT>(header->iItem), width);
        }
        FocusControl(window);
        return 0;
    }
    case HDN_TRACKA:
    case HDN_ENDTRACKA:
        if (!header->pitem || !(header->pitem->mask & HDI_WIDTH))
            return 0;
        {
            TreeListLockGuard guard(s);
            ResizeColumn(s, static_cast<UINT>(header->iItem), header->pitem->cxy);
        }
        if (code == HDN_ENDTRACKA)
            FocusControl(window);
        return 0;
    default:
        return 0;
    }
}
