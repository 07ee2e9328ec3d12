// Multi-selection (TLXS_MULTISELECT): the marked anchor, the walks over the
// tree in pre-order, and the ranges that Shift clicks and Shift keys select.
// Every item is selected or unselected through TreeListSelectMulti, which
// asks the parent; an item the parent refuses or deletes is skipped.
#include "treelist/TreeListInternal.h"
#include <climits>
#include <utility>
#include <vector>

namespace {

// The next item after `item` in pre-order, through collapsed branches too,
// within the subtree of `stop` (0: the whole tree).
UINT NextInOrder(const TreeListWindowState* s, UINT item, UINT stop)
{
    const TreeListItemRecord* record = s->itemTable[item];
    if (record->firstChild)
        return record->firstChild;
    UINT h = item;
    while (h && h != stop && !s->itemTable[h]->nextSibling)
        h = s->itemTable[h]->parent;
    return h && h != stop ? s->itemTable[h]->nextSibling : 0;
}

UINT NextWithSelection(const TreeListWindowState* s, UINT item, UINT stop, bool selected)
{
    auto qualifies = [s, selected](UINT h) { return ((s->itemTable[h]->state & TVIS_SELECTED) != 0) == selected; };
    UINT h = item;
    if (item == kHandleRoot) {
        h = s->firstChild;
        if (!h || qualifies(h))
            return h;
    } else if (!TreeListItem(s, item)) {
        return 0;
    }
    while ((h = NextInOrder(s, h, stop)) != 0)
        if (qualifies(h))
            return h;
    return 0;
}

bool IsSelected(const TreeListWindowState* s, UINT item)
{
    const TreeListItemRecord* record = TreeListItem(s, item);
    return record && (record->state & TVIS_SELECTED);
}

// Selects or unselects an item other than the caret, when it differs.
void SetSelected(TreeListWindowState* s, UINT item, bool selected, UINT action)
{
    if (TreeListItem(s, item) && IsSelected(s, item) != selected)
        TreeListSelectMulti(s, item, action);
}

void Toggle(TreeListWindowState* s, UINT item, UINT action)
{
    if (TreeListSelectMulti(s, item, action))
        TreeListFollowHiddenChildren(s, item, action);
}

UINT RowOf(const TreeListWindowState* s, UINT item)
{
    const TreeListItemRecord* record = TreeListItem(s, item);
    return record && record->rowPlusOne ? record->rowPlusOne - 1 : UINT_MAX;
}

}

UINT TreeListNextSelected(const TreeListWindowState* s, UINT item, UINT stop)
{
    return NextWithSelection(s, item, stop, true);
}

UINT TreeListNextUnselected(const TreeListWindowState* s, UINT item, UINT stop)
{
    return NextWithSelection(s, item, stop, false);
}

void TreeListClearAnchor(TreeListWindowState* s)
{
    if (!s->markedItem)
        return;
    if (TreeListItemRecord* record = TreeListItem(s, s->markedItem)) {
        record->flags &= ~kFlagMarked;
        if (TreeListCellRecord* cell = TreeListCell(s, s->markedItem, s->markedColumn))
            cell->flags &= ~kFlagMarked;
        TreeListInvalidateCell(s, s->markedItem, s->markedColumn);
    }
    s->markedItem = s->markedColumn = 0;
}

void TreeListSetAnchor(TreeListWindowState* s, UINT item, UINT column)
{
    TreeListClearAnchor(s);
    TreeListItemRecord* record = TreeListItem(s, item);
    if (!record)
        return;
    BYTE* flags = &record->flags;
    if (column >= 1) {
        TreeListCellRecord* cell = TreeListEnsureCell(s, item, column);
        if (!cell)
            return;
        flags = &cell->flags;
    }
    *flags |= kFlagMarked;
    s->markedItem = item;
    s->markedColumn = column;
    TreeListInvalidateCell(s, item, column);
}

// The descendants of a collapsed item take its selection state.
void TreeListFollowHiddenChildren(TreeListWindowState* s, UINT item, UINT action)
{
    const TreeListItemRecord* record = TreeListItem(s, item);
    if (!record || !record->firstChild || (record->state & TVIS_EXPANDED))
        return;
    const bool selected = (record->state & TVIS_SELECTED) != 0;
    std::vector<UINT> descendants;
    for (UINT h = record->firstChild; h; h = NextInOrder(s, h, item))
        descendants.push_back(h);
    for (UINT h : descendants)
        SetSelected(s, h, selected, action);
}

// Selects `base` and every item between it and `end` in pre-order.
void TreeListSelectBetween(TreeListWindowState* s, UINT base, UINT end, UINT action)
{
    if (!TreeListItem(s, base) || !TreeListItem(s, end))
        return;
    UINT first = base;
    UINT last = end;
    if (RowOf(s, end) < RowOf(s, base))
        std::swap(first, last);
    std::vector<UINT> between;
    for (UINT h = first; h && h != last; h = NextInOrder(s, h, 0))
        between.push_back(h);
    between.push_back(last);
    SetSelected(s, base, true, action);
    for (UINT h : between)
        SetSelected(s, h, true, action);
}

// Toggles the rows from `from` to `to` (both included), starting at `from`;
// the rows of `skip1` and `skip2` stay as they are.
void TreeListToggleRows(TreeListWindowState* s, UINT from, UINT to, UINT skip1, UINT skip2, UINT action)
{
    std::vector<UINT> items;
    const int step = from <= to ? 1 : -1;
    for (UINT row = from;; row += step) {
        if (row < s->rowCount && row != skip1 && row != skip2)
            items.push_back(s->rowItems[row]);
        if (row == to)
            break;
    }
    for (UINT item : items)
        if (TreeListItem(s, item) && item != s->caretItem)
            Toggle(s, item, action);
}

// After the caret moved by a key: a range started by a Ctrl click is filled
// up to the new caret; with Shift the rows passed over follow the move,
// growing or shrinking the range that starts at rangeBase.
void TreeListKeySelection(TreeListWindowState* s, UINT oldRow, UINT newRow, bool shift, UINT action)
{
    if (s->rangeBaseValid && TreeListItem(s, s->rangeBase)) {
        TreeListSelectBetween(s, s->rangeBase, s->caretItem, action);
        s->rangeBaseValid = 0;
        return;
    }
    if (!shift || oldRow == newRow || oldRow >= s->rowCount)
        return;
    UINT base = RowOf(s, s->rangeBase);
    if (base == UINT_MAX)
        base = oldRow;
    const UINT low = base < newRow ? base : newRow;
    const UINT high = base < newRow ? newRow : base;
    // The old row goes with the rows passed over when it lies outside the
    // range from the base to the new caret.
    const bool withOld = oldRow < low || oldRow > high;
    const int step = oldRow < newRow ? 1 : -1;
    const UINT from = withOld ? oldRow : oldRow + step;
    if (from == newRow)
        return;
    TreeListToggleRows(s, from, newRow - step, newRow, base, action);
}
