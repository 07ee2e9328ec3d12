// Mouse buttons on the tree-list: the expand button, the check box, the
// caret and the multi-selection, double clicks, the start of a drag, hot
// tracking and the tooltips that follow the mouse.
#include "treelist/TreeListInternal.h"
#include <climits>

namespace {

// A mouse message's position: signed client coordinates.
POINT MousePoint(LPARAM lParam)
{
    // The casts to short keep the sign: with the mouse captured, a point left of the window
    // arrives as 0xFFFF and must read as -1, not 65535.
    return { static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)) };
}

enum : UINT {
    kOnItem = TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON,
    kOnCell = TLHT_ONCELLIMAGE | TLHT_ONCELLTEXT,
    kClickItemMask = TLIF_NOTIFYCOLUMN | TVIF_HANDLE | TVIF_STATE | TVIF_PARAM
};

// OnButton builds one for each press. TreeListOnLButtonUp builds a left press with no keys and
// deferred set, so the same path can finish a postponed click.
struct Click {
    UINT message;
    WPARAM keys;            // MK_ flags
    POINT point;
    bool deferred;          // a click completed at the button release
};

bool Left(const Click& c)
{
    return c.message == WM_LBUTTONDOWN || c.message == WM_LBUTTONDBLCLK;
}

// The item of a click or drag notification, with the column in cChildren.
void FillClickItem(const TreeListWindowState* s, TVITEMA* item, UINT handle, UINT column)
{
    // The mask does not include TVIF_TEXT, so the receiver gets no text here. For an item that no
    // longer exists the function stops early, and hItem stays null because the callers start from
    // a zeroed structure.
    item->mask = kClickItemMask;
    item->pszText = LPSTR_TEXTCALLBACKA;
    item->cchTextMax = -1;
    const TreeListItemRecord* record = TreeListItem(s, handle);
    if (!record)
        return;
    item->hItem = TreeListHandle(handle);
    item->state = record->state;
    item->stateMask = ~0u;
    item->lParam = record->lParam;
    item->cChildren = static_cast<int>(column);
}

void ExpandOrUnpartial(TreeListWindowState* s, UINT item)
{
    TreeListItemRecord* record = TreeListItem(s, item);
    if (!record)
        return;
    // A partly expanded item stays expanded and only loses the partial mark. Any other item goes
    // to TreeListExpand.
    if ((record->state & TVIS_EXPANDED) && (record->state & TVIS_EXPANDPARTIAL)) {
        record->state &= ~TVIS_EXPANDPARTIAL;
        TreeListInvalidateCell(s, item, 0);
        return;
    }
    TreeListExpand(s, item, 0);
}

void ClickCheckBox(TreeListWindowState* s, UINT item)
{
    const TreeListItemRecord* record = TreeListItem(s, item);
    if (!record)
        return;
    UINT bits;
    // The state image number sits in bits 12 to 15, so 0x1000 is its lowest bit. With
    // TLXS_CHECKTOGGLE that bit is flipped: 2 becomes 3 and 3 becomes 2. Without it, odd numbers
    // become 2 and even ones 1, so 1 and 2 alternate and 3 becomes 2.
    if (s->extendedStyle & TLXS_CHECKTOGGLE)
        bits = (record->state ^ 0x1000) & TVIS_STATEIMAGEMASK;
    else
        bits = (record->state & 0x1000) ? INDEXTOSTATEIMAGEMASK(2) : INDEXTOSTATEIMAGEMASK(1);
    TreeListSetStateBits(s, item, bits, TVIS_STATEIMAGEMASK);
    TreeListNotifyCheckChanged(s, item);
}

// A plain click: this item (in this column) becomes the caret; the other
// selected items go unless Ctrl is held.
void SelectByClick(TreeListWindowState* s, UINT item, UINT column, bool ctrl)
{
    TreeListClearAnchor(s);
    // The view is scrolled only if the selection went through.
    if (TreeListSelectItem(s, item, column, TVC_BYMOUSE | (ctrl ? 0 : TLSEL_UNSELECTOTHERS)))
        TreeListEnsureVisible(s, item, static_cast<int>(column));
}

// Ctrl on a selected item takes it out of the selection, with its hidden
// descendants; the anchor moves to the clicked cell.
void TakeOut(TreeListWindowState* s, UINT item, UINT column)
{
    if (item == s->caretItem)
        TreeListSelectItem(s, 0, 0, TVC_BYMOUSE);
    // The item is looked up again after the caret is given up, and its selected bit is read
    // afresh, because that call may have changed both.
    if (!TreeListItem(s, item))
        return;
    if (s->itemTable[item]->state & TVIS_SELECTED)
        TreeListSelectMulti(s, item, TVC_BYMOUSE);
    TreeListFollowHiddenChildren(s, item, TVC_BYMOUSE);
    TreeListSetAnchor(s, item, column);
}

void ShiftClick(TreeListWindowState* s, UINT item)
{
    // The range starts at the caret. Without one, the marked item serves, but only while
    // rangeBaseValid is set; otherwise there is no start and the click does nothing.
    const UINT start = s->caretItem ? s->caretItem : s->rangeBaseValid ? s->markedItem : 0;
    const TreeListItemRecord* startRecord = TreeListItem(s, start);
    const TreeListItemRecord* clicked = TreeListItem(s, item);
    if (!startRecord || !startRecord->rowPlusOne || !clicked || !clicked->rowPlusOne)
        return;
    const UINT startRow = startRecord->rowPlusOne - 1;
    const UINT clickedRow = clicked->rowPlusOne - 1;
    if (s->selectedCount < 2)
        s->rangeBase = start;

    // After a Ctrl click the span from rangeBase to the clicked item replaces the selection. The
    // flag is used up by this, so the next Shift click takes the other branch.
    if (s->rangeBaseValid) {
        if (TreeListSelectItem(s, item, 0, TVC_BYMOUSE | TLSEL_UNSELECTOTHERS))
            TreeListSelectBetween(s, s->rangeBase, item, TVC_BYMOUSE);
        s->rangeBaseValid = 0;
    } else if (TreeListSelectItem(s, item, 0, TVC_BYMOUSE)) {
        const TreeListItemRecord* base = TreeListItem(s, s->rangeBase);
        const UINT baseRow = base && base->rowPlusOne ? base->rowPlusOne - 1 : startRow;
        // This is true when the start row lies strictly between the base row and the clicked row.
        // Base 2, start 5 and clicked 9 pass row 5 on; with clicked 3 the test fails and UINT_MAX,
        // which is no row, is passed.
        const bool baseBeyond = (baseRow < startRow && startRow < clickedRow) ||
                                (baseRow > startRow && startRow > clickedRow);
        const UINT keepBase = base && (base->state & TVIS_SELECTED) ? baseRow : UINT_MAX;
        TreeListToggleRows(s, startRow, clickedRow, baseBeyond ? startRow : UINT_MAX, keepBase, TVC_BYMOUSE);
    }
    TreeListSetAnchor(s, item, 0);
}

// Column 0 of a control with TLXS_MULTISELECT. A plain click on a selected
// item waits for the button release: a drag may take the selection along.
void MultiClick(TreeListWindowState* s, const Click& c, UINT item)
{
    const bool selected = (s->itemTable[item]->state & TVIS_SELECTED) != 0;
    const bool ctrl = (c.keys & MK_CONTROL) != 0;
    const bool shift = (c.keys & MK_SHIFT) != 0;
    // A right click on one of several selected items keeps them all, so that a command can apply
    // to the whole selection.
    if (!Left(c) && selected && s->selectedCount > 1)
        return;
    // The deferred test lets the postponed click through at the release; without it the click
    // would only be postponed again.
    if (c.message == WM_LBUTTONDOWN && !c.deferred && !ctrl && !shift && selected) {
        s->deferredClick = 1;
        return;
    }
    if (ctrl && !shift) {
        // A Ctrl click sets the base for a following Shift click, whether the item is being added
        // or taken out.
        s->rangeBase = item;
        s->rangeBaseValid = 1;
        if (!selected) {
            TreeListClearAnchor(s);
            TreeListSelectItem(s, item, 0, TVC_BYMOUSE);
        } else if (Left(c)) {
            TakeOut(s, item, 0);
        }
        return;
    }
    // Shift counts only with the left button. A right click with Shift selects like a plain one.
    if (shift && Left(c))
        ShiftClick(s, item);
    else
        SelectByClick(s, item, 0, false);
}

void DoubleClick(TreeListWindowState* s, UINT item, UINT column)
{
    // With bit 0x10 in the column's edit mode a double click starts the edit with VK_RETURN, the
    // key that Enter passes too, and does not expand the item.
    if (s->columnEditMode[column] & 0x10)
        TreeListAutoEdit(s, column, VK_RETURN, 0);
    else if (column == 0)
        ExpandOrUnpartial(s, item);
    else
        TreeListExpand(s, item, 0);
}

void SendClick(TreeListWindowState* s, const Click& c, UINT item, UINT column)
{
    // A left press keeps NM_CLICK, so the parent hears of a click when the button goes down, not
    // when it is released.
    int code = NM_CLICK;
    switch (c.message) {
    case WM_LBUTTONDBLCLK: code = NM_DBLCLK; break;
    case WM_RBUTTONDOWN: code = NM_RCLICK; break;
    case WM_RBUTTONDBLCLK: code = NM_RDBLCLK; break;
    default: break;
    }
    NMTREEVIEWA nm = {};
    FillClickItem(s, &nm.itemNew, item, column);
    nm.ptDrag = c.point;
    TreeListNotify(s, &nm.hdr, code);
}

void OnClick(TreeListWindowState* s, const Click& c)
{
    TVHITTESTINFO hit = {};
    hit.pt = c.point;
    const UINT item = TreeListHitTest(s, &hit);
    const UINT flags = hit.flags;
    // The hit test puts the column in the top 8 bits of the flags, and it is read only for a hit
    // on a cell or right of its text: 0x03 there means column 3. Other hits count as column 0.
    const UINT hitColumn = (flags & kOnCell) || (flags & TLHT_RIGHTOFCELLTEXT) ? flags >> 24 : 0;
    const bool fullRow = (s->windowStyle & TVS_FULLROWSELECT) != 0;
    const bool onItem = item && ((flags & kOnItem) || (fullRow && (flags & TVHT_ONITEMRIGHT)));
    const bool onCell = item && ((flags & kOnCell) || (fullRow && (flags & TLHT_RIGHTOFCELLTEXT)));

    // The button and the state icon are tested before the item as a whole. kOnItem includes the
    // state icon, so in another order a click on a check box would select the item instead of
    // toggling it.
    if (item && (flags & TVHT_ONITEMBUTTON)) {
        if (Left(c))
            ExpandOrUnpartial(s, item);
    } else if (item && (flags & TVHT_ONITEMSTATEICON)) {
        if ((s->windowStyle & TVS_CHECKBOXES) && Left(c))
            ClickCheckBox(s, item);
    } else if (onItem || onCell) {
        // Without cell selection the caret goes to column 0, while the notification below still
        // reports the column that was hit.
        const UINT column = onCell && (s->extendedStyle & TLXS_CELLSELECT) ? hitColumn : 0;
        // The pressed item is remembered as the possible start of a drag. A postponed click runs
        // when the button is already up, so it must not set this.
        if (!(s->windowStyle & TVS_DISABLEDRAGDROP) && !c.deferred) {
            s->dragButtons = Left(c) ? 1 : 2;
            s->dragItem = item;
            s->dragColumn = column;
        }
        const bool multi = (s->extendedStyle & TLXS_MULTISELECT) != 0;
        const bool ctrl = (c.keys & MK_CONTROL) != 0;
        const bool shift = (c.keys & MK_SHIFT) != 0;
        if (onItem && multi) {
            MultiClick(s, c, item);
        } else if (onCell && multi && ctrl && !shift && Left(c) && (s->itemTable[item]->state & TVIS_SELECTED)) {
            TakeOut(s, item, column);
        } else {
            SelectByClick(s, item, column, ctrl);
        }
        // The selection may have led to the item being deleted or the window destroyed, so both
        // are checked before the double click is acted on.
        if (c.message == WM_LBUTTONDBLCLK && TreeListItem(s, item) && !s->destroyed)
            DoubleClick(s, item, column);
    }
    // For a postponed click NM_CLICK was already sent at the press, so it is not sent again at the
    // release.
    if (!c.deferred && !s->destroyed)
        SendClick(s, c, item, hitColumn);
}

LRESULT OnButton(TreeListWindowState* s, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!s->enabled)
        return 0;
    // The focus change may destroy the window, so the flag is tested before the click is worked
    // out.
    TreeListTakeFocus(s);
    if (s->destroyed)
        return 0;
    const Click c = { message, wParam, MousePoint(lParam), false };
    OnClick(s, c);
    return 0;
}

}

LRESULT TreeListOnLButtonDown(TreeListWindowState* s, WPARAM wParam, LPARAM lParam)
{
    return OnButton(s, WM_LBUTTONDOWN, wParam, lParam);
}

LRESULT TreeListOnLButtonDblClk(TreeListWindowState* s, WPARAM wParam, LPARAM lParam)
{
    return OnButton(s, WM_LBUTTONDBLCLK, wParam, lParam);
}

LRESULT TreeListOnRButtonDown(TreeListWindowState* s, WPARAM wParam, LPARAM lParam)
{
    return OnButton(s, WM_RBUTTONDOWN, wParam, lParam);
}

LRESULT TreeListOnRButtonDblClk(TreeListWindowState* s, WPARAM wParam, LPARAM lParam)
{
    return OnButton(s, WM_RBUTTONDBLCLK, wParam, lParam);
}

// A click on a selected item of a multi-selection is carried out here, as a
// plain click at the release position.
LRESULT TreeListOnLButtonUp(TreeListWindowState* s, WPARAM, LPARAM lParam)
{
    TreeListLockGuard guard(s);
    s->dragButtons &= ~1u;
    if (!s->deferredClick)
        return 0;
    // The mark is cleared before the click is carried out. The keys are passed as 0, so Ctrl or
    // Shift held at the release makes no difference.
    s->deferredClick = 0;
    const Click c = { WM_LBUTTONDOWN, 0, MousePoint(lParam), true };
    OnClick(s, c);
    return 0;
}

LRESULT TreeListOnRButtonUp(TreeListWindowState* s, WPARAM, LPARAM)
{
    s->dragButtons &= ~2u;
    return 0;
}

LRESULT TreeListOnMouseMove(TreeListWindowState* s, WPARAM wParam, LPARAM lParam)
{
    TVHITTESTINFO hit = {};
    hit.pt = MousePoint(lParam);
    {
        TreeListLockGuard guard(s);
        if (!s->enabled)
            return 0;
        const UINT item = TreeListHitTest(s, &hit);
        if (!(s->windowStyle & TVS_NOTOOLTIPS))
            TreeListUpdateTooltip(s, item, hit.flags);
        // The hot cell is changed only when the mouse is on an item or a cell; over empty space
        // the last one stays highlighted.
        if ((s->windowStyle & TVS_TRACKSELECT) && item &&
            (hit.flags & (kOnItem | kOnCell)))
            TreeListSetHotCell(s, item, hit.flags & kOnCell ? hit.flags >> 24 : 0);
    }

    TreeListLockGuard guard(s);
    // A drag needs both the remembered press and the button still down in this message. If the
    // button was released outside the window, the remembered bit alone does not start one.
    const bool left = (s->dragButtons & 1) && (wParam & MK_LBUTTON);
    const bool right = (s->dragButtons & 2) && (wParam & MK_RBUTTON);
    const TreeListItemRecord* record = TreeListItem(s, s->dragItem);
    if ((!left && !right) || !record)
        return 0;
    // Both marks are cleared before the parent is told, so one press starts at most one drag, and
    // the release no longer reduces the selection to the clicked item.
    s->dragButtons = 0;
    s->deferredClick = 0;
    NMTREEVIEWA nm = {};
    nm.action = (record->state & TVIS_EXPANDED) ? 1 : 2;
    FillClickItem(s, &nm.itemNew, s->dragItem, s->dragColumn);
    nm.ptDrag = hit.pt;
    TreeListNotify(s, &nm.hdr, left ? TVN_BEGINDRAGA : TVN_BEGINRDRAGA);
    return 0;
}

void TreeListNotifyCheckChanged(TreeListWindowState* s, UINT item)
{
    const TreeListItemRecord* record = TreeListItem(s, item);
    if (!record)
        return;
    NMTREEVIEWA nm = {};
    // The column is cChildren, left at 0 by the zeroed structure, as check boxes belong to column
    // 0. pszText points at the record's own text, not at a copy, so a receiver that wants to keep
    // it must copy it.
    nm.itemNew.mask = TLIF_COLUMN | TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
    nm.itemNew.hItem = TreeListHandle(item);
    nm.itemNew.state = record->state;
    nm.itemNew.stateMask = ~0u;
    nm.itemNew.pszText = record->text;
    nm.itemNew.cchTextMax = record->textLength;
    nm.itemNew.lParam = record->lParam;
    TreeListNotify(s, &nm.hdr, TLN_CHECKCHANGED);
}
