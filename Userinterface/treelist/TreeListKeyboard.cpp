// Keys of the tree-list: Enter, the keys that move the caret (and with Shift
// a multi-selection), Ctrl with the keys that scroll, Space for check boxes,
// and the automatic edit that a typed key may start.
#include "treelist/TreeListInternal.h"
#include "AfxSeams.h"

namespace {

bool KeyHeld(int key)
{
    // Only a negative state counts as held. A low bit alone leaves the value positive and is
    // ignored.
    return AfxGetAsyncKeyState(key) < 0;
}

void SendKey(TreeListWindowState* s, int code, WPARAM key, LPARAM flags)
{
    // Both NM_RETURN and TVN_KEYDOWN travel in this structure, so a handler reads the key the same
    // way for either code.
    NMTVKEYDOWN nm = {};
    nm.wVKey = static_cast<WORD>(key);
    nm.flags = static_cast<UINT>(flags);
    TreeListNotify(s, &nm.hdr, code);
}

UINT RowOf(const TreeListItemRecord* record)
{
    // rowPlusOne is 0 for an item that has no row, and 5 means row 4. The answer 0 is also given
    // for a missing or hidden item, so a caller that must tell those from the first row has to
    // test rowPlusOne itself.
    return record && record->rowPlusOne ? record->rowPlusOne - 1 : 0;
}

// Ctrl with a key scrolls the rows or the columns; the caret stays.
void ScrollByKey(TreeListWindowState* s, WPARAM key)
{
    // The row is signed, so a step above the top gives -1 or less instead of wrapping. Nothing is
    // limited here; the target goes to TreeListScrollRows as it is.
    const INT_PTR first = s->firstVisibleRow;
    switch (key) {
    case VK_SPACE:
        if (const TreeListItemRecord* caret = TreeListItem(s, s->caretItem))
            if (caret->flags & kFlagButton)
                TreeListExpand(s, s->caretItem, 0);
        break;
    case VK_HOME: TreeListScrollRows(s, 0); break;
    // Both counts are made signed before the subtraction: 3 items and 10 full rows give -7, where
    // unsigned values would wrap to a huge row.
    case VK_END: TreeListScrollRows(s, static_cast<INT_PTR>(s->itemCount) - static_cast<INT_PTR>(s->fullRows)); break;
    case VK_UP: TreeListScrollRows(s, first - 1); break;
    case VK_DOWN: TreeListScrollRows(s, first + 1); break;
    case VK_PRIOR: TreeListScrollRows(s, first - static_cast<INT_PTR>(TreeListRowPage(s))); break;
    case VK_NEXT: TreeListScrollRows(s, first + static_cast<INT_PTR>(TreeListRowPage(s))); break;
    case VK_LEFT: TreeListScrollX(s, s->scrollOffsetX - 16); break;
    case VK_RIGHT: TreeListScrollX(s, s->scrollOffsetX + 16); break;
    default: break;
    }
}

// Space in column 0 of a control with check boxes: unchecked <-> checked,
// told to the parent as a click on the check box is.
void ToggleCheckBox(TreeListWindowState* s)
{
    const TreeListItemRecord* record = TreeListItem(s, s->caretItem);
    if (!record || s->caretColumn != 0 || !(s->windowStyle & TVS_CHECKBOXES))
        return;
    // Only state images 1 and 2 are toggled. An item with any other state image, or with none,
    // keeps it and no notification is sent.
    const UINT image = record->state & TVIS_STATEIMAGEMASK;
    if (image != INDEXTOSTATEIMAGEMASK(1) && image != INDEXTOSTATEIMAGEMASK(2))
        return;
    // The item is copied so that the state change and the notification name the same item, even if
    // the caret moves in between.
    const UINT item = s->caretItem;
    TreeListSetStateBits(s, item, image == INDEXTOSTATEIMAGEMASK(1) ? INDEXTOSTATEIMAGEMASK(2)
                                                                    : INDEXTOSTATEIMAGEMASK(1),
                         TVIS_STATEIMAGEMASK);
    TreeListNotifyCheckChanged(s, item);
}

// Both fields are signed because Target may step to -1 or beyond the end before MoveByKey limits
// the result.
struct Position {
    INT_PTR row;
    INT_PTR column;
};

// Where a key moves the caret from `from`; the row and column are limited
// afterwards.
Position Target(TreeListWindowState* s, WPARAM key, Position from)
{
    // Some keys act instead of moving: Space toggles the check box, and Left or Right may pass the
    // item to TreeListExpand. The position then comes back unchanged, which MoveByKey takes as no
    // move if there was a position before.
    Position to = from;
    // With no rows at all, row 0 is already out of range, so the table is not read and item 0,
    // which is no item, is used.
    const UINT item = from.row < static_cast<INT_PTR>(s->rowCount) ? s->rowItems[from.row] : 0;
    const TreeListItemRecord* record = TreeListItem(s, item);
    // With a single column there are no cells to step through, so Left and Right work on the tree
    // even when TLXS_CELLSELECT is set.
    const bool cells = (s->extendedStyle & TLXS_CELLSELECT) && s->columnCount > 1;
    // An item without a parent goes to row 0, so Backspace on any top-level item leads to the
    // first row.
    auto parentRow = [s, record, &to]() {
        const TreeListItemRecord* up = record ? TreeListItem(s, record->parent) : nullptr;
        to.row = up ? RowOf(up) : 0;
    };
    switch (key) {
    case VK_BACK:
        parentRow();
        break;
    case VK_SPACE:
        ToggleCheckBox(s);
        break;
    case VK_PRIOR: to.row -= TreeListRowPage(s); break;
    case VK_NEXT: to.row += TreeListRowPage(s); break;
    case VK_HOME: to.row = 0; break;
    case VK_END: to.row = static_cast<INT_PTR>(s->rowCount) - 1; break;
    case VK_UP: --to.row; break;
    case VK_DOWN: ++to.row; break;
    case VK_LEFT:
        // Outside cell mode Left first acts on an expanded item that has children and a button; in
        // the remaining cases it goes to the parent.
        if (cells)
            --to.column;
        else if (record && record->firstChild && (record->state & TVIS_EXPANDED) && (record->flags & kFlagButton))
            TreeListExpand(s, item, 0);
        else
            parentRow();
        break;
    case VK_RIGHT:
        // Right mirrors Left: an expanded item with children steps one row down, and otherwise an
        // item with a button is passed to TreeListExpand.
        if (cells)
            ++to.column;
        else if (record && (record->state & TVIS_EXPANDED) && record->firstChild)
            ++to.row;
        else if (record && (record->flags & kFlagButton))
            TreeListExpand(s, item, 0);
        break;
    default:
        break;
    }
    return to;
}

// Moves the caret as the key says and keeps a multi-selection in step.
void MoveByKey(TreeListWindowState* s, WPARAM key, bool shift)
{
    Position from = { 0, 0 };
    // While this stays false, a key that ends on the starting cell still selects it. Without a
    // caret or a marked item, Up gives row -1, which is limited to 0, and row 0 is selected.
    bool hadPosition = false;
    UINT start = 0;
    if (const TreeListItemRecord* caret = TreeListItem(s, s->caretItem)) {
        from = { static_cast<INT_PTR>(RowOf(caret)), static_cast<INT_PTR>(s->caretColumn) };
        hadPosition = true;
        start = s->caretItem;
    } else if (s->markedItem) {
        // The marked item may lie inside a collapsed branch, so the search climbs to the nearest
        // ancestor that has a row. It ends with 0 when there is none.
        UINT shown = s->markedItem;
        while (shown && !s->itemTable[shown]->rowPlusOne)
            shown = s->itemTable[shown]->parent;
        if (shown) {
            from = { static_cast<INT_PTR>(s->itemTable[shown]->rowPlusOne - 1), static_cast<INT_PTR>(s->markedColumn) };
            start = shown;
        }
        if (s->selectedCount < 2)
            TreeListClearAnchor(s);
        else
            hadPosition = true;
    }

    // Target runs before the row count is read, because it may expand or collapse an item.
    Position to = Target(s, key, from);
    const INT_PTR lastColumn = (s->extendedStyle & TLXS_CELLSELECT) && s->columnCount ? s->columnCount - 1 : 0;
    to.column = to.column < 0 ? 0 : to.column > lastColumn ? lastColumn : to.column;
    if (!s->rowCount)
        return;
    const INT_PTR lastRow = static_cast<INT_PTR>(s->rowCount) - 1;
    // Page Up from row 3 with a page of 10 gives -7 and ends on row 0.
    to.row = to.row < 0 ? 0 : to.row > lastRow ? lastRow : to.row;
    if (hadPosition && to.row == from.row && to.column == from.column)
        return;

    // With fewer than two selected items a new range starts at the item the caret leaves, or at 0
    // if there was none.
    if (s->selectedCount < 2)
        s->rangeBase = start;
    else
        TreeListClearAnchor(s);
    const UINT item = s->rowItems[to.row];
    const UINT column = static_cast<UINT>(to.column);
    const UINT unselectOthers = (!shift || s->rangeBaseValid) ? TLSEL_UNSELECTOTHERS : 0;
    // If the selection does not go through, the view is not scrolled and the multi-selection is
    // left alone.
    if (!TreeListSelectItem(s, item, column, TVC_BYKEYBOARD | unselectOthers))
        return;
    TreeListEnsureVisible(s, item, static_cast<int>(column));
    if (s->extendedStyle & TLXS_MULTISELECT)
        TreeListKeySelection(s, static_cast<UINT>(from.row), static_cast<UINT>(to.row), shift, TVC_BYKEYBOARD);
}

}

// The dispatcher holds the lock; notifications and SetFocus lend it out.
LRESULT TreeListOnKeyDown(TreeListWindowState* s, WPARAM wParam, LPARAM lParam)
{
    if (!s->enabled)
        return 0;
    // Taking the focus lends out the lock, so the window may be gone afterwards. The flag is
    // tested again after each such step before the state is used further.
    TreeListTakeFocus(s);
    if (s->destroyed)
        return 0;
    // Enter neither moves the caret nor sends TVN_KEYDOWN. The parent hears NM_RETURN first, and
    // the edit follows only if the window survived it.
    if (wParam == VK_RETURN) {
        SendKey(s, NM_RETURN, wParam, lParam);
        if (!s->destroyed && s->columnEditMode[s->caretColumn])
            TreeListAutoEdit(s, s->caretColumn, VK_RETURN, lParam);
        return 0;
    }
    const bool ctrl = KeyHeld(VK_CONTROL);
    const bool shift = KeyHeld(VK_SHIFT);
    // Ctrl together with Shift does not scroll; it moves the caret as Shift alone does.
    if (ctrl && !shift)
        ScrollByKey(s, wParam);
    else
        MoveByKey(s, wParam, shift);
    if (s->destroyed)
        return 0;
    // This is sent after the move, so a handler that asks for the caret gets the new one.
    SendKey(s, TVN_KEYDOWN, wParam, lParam);
    // A key pressed with Ctrl never starts an edit here. The caret column is read after the
    // notification, so a caret moved by the handler counts.
    if (!ctrl && !s->destroyed && s->columnEditMode[s->caretColumn])
        TreeListAutoEdit(s, s->caretColumn, wParam, lParam);
    return 0;
}

LRESULT TreeListOnKeyUp(TreeListWindowState* s, WPARAM wParam, LPARAM lParam)
{
    // The default handling runs, but its result is dropped and 1 is answered.
    DefWindowProcA(s->window, WM_KEYUP, wParam, lParam);
    return 1;
}

// Enter must reach the control in a dialog, which would take it for the
// default button otherwise.
LRESULT TreeListOnGetDlgCode(TreeListWindowState*, WPARAM, LPARAM lParam)
{
    // The pointer is null when the dialog asks in general and not about one message. Tab is not
    // claimed in either answer, so it still moves between the controls.
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN)
        return DLGC_WANTALLKEYS;
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}
