// Reading and changing tree-list items and cells, display information from
// the parent, expanding, the caret and the selection, navigation and the
// insert mark.
#include "treelist/TreeListInternal.h"
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

// The handle arrives in lParam. Widening it to ULONG_PTR first lets TreeListHandleValue treat it
// like a handle taken from a structure or from wParam.
UINT ItemValue(LPARAM lParam)
{
    return TreeListHandleValue(static_cast<ULONG_PTR>(lParam));
}

const TVITEMA* ItemArgument(LPARAM lParam)
{
    return reinterpret_cast<const TVITEMA*>(lParam);
}

// The callback bit wins over the real child list, so an item set to I_CHILDRENCALLBACK reports
// that marker even while it has children.
int ChildrenAnswer(const TreeListItemRecord* record)
{
    if (record->callbackBits & kCallbackChildren)
        return I_CHILDRENCALLBACK;
    return record->firstChild ? 1 : 0;
}

// Answers a text as TVM_GETITEM does: the callback marker, the stored pointer,
// or a copy cut to the caller's buffer.
void GetText(TVITEMA* item, const char* text, UINT length, bool callback)
{
    if (callback) {
        item->pszText = LPSTR_TEXTCALLBACKA;
        return;
    }
    // With TLIF_STOREDTEXT the caller gets the control's own pointer, not a copy, so it must
    // neither write to it nor free it. cchTextMax then counts the terminator: a text of 5
    // characters answers 6, while 0 means that no text is stored and pszText points at an empty
    // literal.
    if (item->mask & TLIF_STOREDTEXT) {
        item->pszText = const_cast<char*>(text ? text : "");
        item->cchTextMax = text ? static_cast<int>(length) + 1 : 0;
        return;
    }
    // Without a buffer nothing is written. This also protects the n computation below, which needs
    // a size of at least 1.
    if (item->cchTextMax <= 0 || !item->pszText)
        return;
    UINT n = text ? length : 0;
    // One place is kept for the terminator. A 10-character text and cchTextMax 5 give n = 4, so
    // four characters and the zero fill the buffer exactly.
    if (static_cast<UINT>(item->cchTextMax) < n + 1)
        n = static_cast<UINT>(item->cchTextMax) - 1;
    if (n)
        memcpy(item->pszText, text, n);
    item->pszText[n] = '\0';
}

// Stores a text given to TVM_SETITEM in an item or a cell.
bool SetText(char** text, WORD* length, BYTE* callbackBits, const char* newText)
{
    // LPSTR_TEXTCALLBACKA is a marker and not a readable address, so it must be caught before
    // TreeListStoreText could take it for a string. The old text is freed and its length zeroed
    // together, which keeps pointer and length consistent.
    if (newText == LPSTR_TEXTCALLBACKA) {
        free(*text);
        *text = nullptr;
        *length = 0;
        *callbackBits |= kCallbackText;
        return true;
    }
    // When storing fails, the callback bit keeps its old value. It is cleared only once a real
    // text has taken its place.
    if (!TreeListStoreText(text, length, newText))
        return false;
    *callbackBits &= ~kCallbackText;
    return true;
}

void SetImage(int* image, BYTE* callbackBits, BYTE callbackBit, int newImage)
{
    *image = newImage;
    // The marker is kept in the image field as well as in the bit, so TreeListOnGetItem can hand
    // I_IMAGECALLBACK back simply by reading the field.
    if (newImage == I_IMAGECALLBACK)
        *callbackBits |= callbackBit;
    else
        *callbackBits &= ~callbackBit;
}

// 0 no button, 1 a button, anything else a button exactly while there are
// children.
void SetButtonByAnswer(TreeListItemRecord* record, int children)
{
    if (children == 0) {
        record->flags &= ~kFlagButton;
    } else if (children == 1) {
        record->flags |= kFlagButton;
    } else {
        // Besides an explicit automatic setting, this branch also takes the -1 that
        // TreeListGetDispInfo presets, so a parent that leaves cChildren alone gets a button that
        // follows the child list.
        record->flags |= kFlagAutoChildren;
        if (record->firstChild)
            record->flags |= kFlagButton;
        else
            record->flags &= ~kFlagButton;
    }
}

bool SetChildren(TreeListItemRecord* record, int children)
{
    // Both bytes are remembered so that the result tells whether anything changed. SetItemFields
    // repaints on that answer, so setting the same value again costs no redraw.
    const BYTE oldFlags = record->flags;
    const BYTE oldBits = record->callbackBits;
    if (children == I_CHILDRENCALLBACK) {
        record->callbackBits |= kCallbackChildren;
        // The button is unknown until the parent is asked. TreeListGetDispInfo sets it later
        // through SetButtonByAnswer.
        record->flags &= ~kFlagButton;
    } else {
        record->callbackBits &= ~kCallbackChildren;
        SetButtonByAnswer(record, children);
    }
    return record->flags != oldFlags || record->callbackBits != oldBits;
}

// Display-info requests offer one of the two 260-byte buffers for the text.
void OfferTextBuffer(TVITEMA* item, char* buffer)
{
    // The zero at the start makes an unanswered request read as an empty text. The one at the very
    // end lies beyond the size offered below: the parent is told 259, so even if it fills all of
    // those without a terminator, index 259 still ends the string.
    buffer[0] = '\0';
    buffer[kTreeListTextBufferSize - 1] = '\0';
    item->pszText = buffer;
    item->cchTextMax = kTreeListTextBufferSize - 1;
}

// The text is wherever the parent left pszText pointing; a delivered text
// must be measured again.
void TakeText(TreeListDispInfo* info, const TVITEMA& item, int* textWidth)
{
    // The pointer is kept, not the text. It may lead into one of the window's buffers or into the
    // parent's own memory, so it has to be used before the next request reuses that storage. A
    // null pointer gives length 0.
    info->text = item.pszText;
    info->textLength = info->text ? static_cast<int>(strlen(info->text)) : 0;
    *textWidth = 0;
}

void RepaintCaret(TreeListWindowState* s)
{
    // This works on the current caret fields. Code that moves the caret has to call it before
    // changing them, to repaint the old place, and again afterwards for the new one.
    if (s->extendedStyle & TLXS_FULLROWSELECT)
        TreeListInvalidateRow(s, s->caretItem);
    else
        TreeListInvalidateCell(s, s->caretItem, s->caretColumn);
}

void RepaintSelection(TreeListWindowState* s, UINT item, UINT column)
{
    if (s->extendedStyle & TLXS_FULLROWSELECT)
        TreeListInvalidateRow(s, item);
    else
        TreeListInvalidateCell(s, item, column);
}

// The state a cell shows: its own bits with the item's shared ones.
UINT CellLook(const TreeListWindowState* s, UINT item, UINT column)
{
    // The item must exist, as its record is used unchecked. FillSelectionItem and
    // TreeListGetCellDispInfo both check this before calling.
    const TreeListItemRecord* record = s->itemTable[item];
    const TreeListCellRecord* cell = TreeListCell(s, item, column);
    if (!cell)
        return record->state;
    return (cell->state & ~kItemLevelStateBits) | (record->state & kItemLevelStateBits);
}

void FillSelectionItem(const TreeListWindowState* s, TVITEMA* item, UINT handle, UINT column, bool selected)
{
    item->mask = TLIF_COLUMN | TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
    item->stateMask = ~0u;
    item->pszText = LPSTR_TEXTCALLBACKA;
    item->cchTextMax = -1;
    // For handle 0 or a deleted item only the mask and the text marker are filled in. The
    // remaining fields keep the zeros of the caller's structure, which is how the parent sees "no
    // item".
    if (!TreeListItem(s, handle))
        return;
    item->hItem = TreeListHandle(handle);
    item->state = CellLook(s, handle, column) | (selected ? TVIS_SELECTED : 0);
    item->lParam = s->itemTable[handle]->lParam;
    // With TLIF_COLUMN in the mask, cChildren carries the column number instead of a child count.
    item->cChildren = static_cast<int>(column);
}

void FillPlainItem(const TreeListWindowState* s, TVITEMA* item, UINT handle)
{
    const TreeListItemRecord* record = TreeListItem(s, handle);
    // A missing item leaves the structure untouched, so a zeroed NMTREEVIEWA stays zero there,
    // mask included.
    if (!record)
        return;
    item->mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
    item->hItem = TreeListHandle(handle);
    item->state = record->state;
    item->stateMask = ~0u;
    item->lParam = record->lParam;
}

// With TVS_SINGLEEXPAND the old caret's branch closes and the new one's opens,
// up to their common ancestor, unless the parent's answer keeps them.
void SingleExpand(TreeListWindowState* s, UINT action, UINT newItem, UINT oldItem)
{
    NMTREEVIEWA nm = {};
    nm.action = action;
    FillPlainItem(s, &nm.itemNew, newItem);
    FillPlainItem(s, &nm.itemOld, oldItem);
    const LRESULT keep = TreeListNotify(s, &nm.hdr, TVN_SINGLEEXPAND);

    // The parent may have deleted either item while handling the notification, so both handles are
    // checked again. 0 stands for the level above the top items.
    UINT a = TreeListItem(s, oldItem) ? oldItem : 0;
    UINT b = TreeListItem(s, newItem) ? newItem : 0;
    // The deeper side climbs first, and the old side at equal depth, until both meet at the common
    // ancestor or at 0. With the old item two levels below a shared ancestor and the new one
    // directly below it, the old side steps up twice and the new side once. The shared ancestor
    // itself is neither closed nor opened.
    while (a != b) {
        const TreeListItemRecord* oldSide = TreeListItem(s, a);
        const TreeListItemRecord* newSide = TreeListItem(s, b);
        if (oldSide && (!newSide || oldSide->level >= newSide->level)) {
            // The parent is read before TreeListExpand, because that call notifies the parent
            // window, whose handler could delete this item and leave the record unusable.
            const UINT parent = oldSide->parent;
            if (!(keep & TVNRET_SKIPOLD) && (oldSide->state & TVIS_EXPANDED))
                TreeListExpand(s, a, 0);
            a = TreeListItem(s, parent) ? parent : 0;
        } else {
            const UINT parent = newSide->parent;
            if (!(keep & TVNRET_SKIPNEW) && !(newSide->state & TVIS_EXPANDED))
                TreeListExpand(s, b, 0);
            b = TreeListItem(s, parent) ? parent : 0;
        }
    }
}

void ClearDescendantRows(TreeListWindowState* s, UINT item)
{
    // This is a depth-first walk without recursion, so deep trees cost no stack. The item's own
    // row is left alone; only what lies below it loses its row number.
    UINT h = s->itemTable[item]->firstChild;
    while (h) {
        TreeListItemRecord* record = s->itemTable[h];
        record->rowPlusOne = 0;
        if (record->firstChild) {
            h = record->firstChild;
            continue;
        }
        // After a leaf, climb until a node has a next sibling or the starting item is reached.
        // Stopping at the starting item keeps the walk from running on into its siblings.
        while (h != item && !s->itemTable[h]->nextSibling)
            h = s->itemTable[h]->parent;
        h = h == item ? 0 : s->itemTable[h]->nextSibling;
    }
}

void SetPartial(TreeListWindowState* s, UINT item, bool partial)
{
    TreeListItemRecord* record = s->itemTable[item];
    const UINT old = record->state;
    if (partial)
        record->state |= TVIS_EXPANDPARTIAL;
    else
        record->state &= ~TVIS_EXPANDPARTIAL;
    // Repaint only when the bit really changed. Column 0 is enough, as this bit belongs to the
    // item.
    if (record->state != old)
        TreeListInvalidateCell(s, item, 0);
}

// The children go from the last one on; the rows are rebuilt only at the
// last remaining child.
void CollapseReset(TreeListWindowState* s, UINT item)
{
    // The item is looked up again on each pass, so the loop ends if it vanished during a deletion.
    // With children A, B and C, C and B are deleted with false and A with true, because only A is
    // then both first and last child.
    for (TreeListItemRecord* record = TreeListItem(s, item); record; record = TreeListItem(s, item)) {
        record->state &= ~TVIS_EXPANDEDONCE;
        const UINT child = record->lastChild;
        if (!child || !TreeListDeleteItem(s, child, child == record->firstChild))
            return;
    }
}

LRESULT SetCell(TreeListWindowState* s, UINT item, UINT column, const TVITEMA& in)
{
    // A negative column from cChildren becomes a huge unsigned number here and is refused by the
    // same test as one past the end.
    if (column >= s->columnCount)
        return -1;
    TreeListCellRecord* cell = TreeListEnsureCell(s, item, column);
    if (!cell)
        return -1;
    TreeListItemRecord* record = s->itemTable[item];
    bool redraw = false;
    // There is one lParam per item, not per cell, so setting it through any column changes it for
    // the whole row.
    if (in.mask & TVIF_PARAM)
        record->lParam = in.lParam;
    if ((in.mask & TVIF_IMAGE) && cell->iImage != in.iImage) {
        redraw = redraw || s->normalImageList != nullptr;
        SetImage(&cell->iImage, &cell->callbackBits, kCallbackImage, in.iImage);
    }
    if (in.mask & TVIF_TEXT) {
        if (!SetText(&cell->text, &cell->textLength, &cell->callbackBits, in.pszText))
            return -1;
        cell->textWidth = 0;
        redraw = true;
    }
    if (in.mask & TVIF_STATE) {
        // The state is split in two: bits belonging to this cell are stored in its own record,
        // while the shared ones go to the item below.
        const UINT cellBits = in.stateMask & ~kItemLevelStateBits;
        const UINT oldCell = cell->state;
        cell->state = (oldCell & ~cellBits) | (in.state & cellBits);
        // Bold changes how wide the text is, so the cached width is dropped along with the
        // repaint.
        if ((oldCell ^ cell->state) & (TVIS_BOLD | TVIS_DROPHILITED)) {
            cell->textWidth = 0;
            redraw = true;
        }
        redraw = redraw || s->normalImageList != nullptr;

        const UINT itemBits = in.stateMask & kItemLevelStateBits;
        const UINT wanted = (record->state & ~itemBits) | (in.state & itemBits);
        // These are the item bits that may be written straight into the record. Expansion is among
        // them only without children, since no rows depend on it then. With children it stays out,
        // so that the difference from wanted leads to TreeListExpand, which asks the parent and
        // rebuilds the rows.
        const UINT stored = TVIS_EXPANDEDONCE | TVIS_EXPANDPARTIAL | (record->firstChild ? 0 : TVIS_EXPANDED);
        record->state = (record->state & ~(itemBits & stored)) | (wanted & itemBits & stored);
        if (record->firstChild && ((wanted ^ record->state) & TVIS_EXPANDED)) {
            // Only a negative answer, meaning the item is gone, counts as failure. A veto answers
            // 1, leaves the item as it was, and the remaining changes still go on.
            if (TreeListExpand(s, item, 0) < 0)
                return -1;
            // The notifications sent while expanding may have deleted the item, so the old record
            // pointer can't be used any further.
            record = TreeListItem(s, item);
            if (!record)
                return -1;
        }
        if ((wanted ^ record->state) & TVIS_SELECTED) {
            const UINT selectColumn = (s->extendedStyle & TLXS_CELLSELECT) ? column : 0;
            // Unselecting is done by moving the caret to item 0. The call stands left of the || on
            // purpose: the other way round, an already set redraw would skip the selection
            // altogether.
            redraw = TreeListSelectItem(s, (wanted & TVIS_SELECTED) ? item : 0, selectColumn, 0) || redraw;
            if (!TreeListItem(s, item))
                return -1;
        }
    }
    if (redraw)
        TreeListInvalidateCell(s, item, column);
    return 0;
}

// The mask is passed apart from the structure because callers narrow it: TreeListOnSetItem removes
// TVIF_CHILDREN when cChildren holds a column, and TreeListSetStateBits fills in nothing but the
// state.
LRESULT SetItemFields(TreeListWindowState* s, UINT item, UINT mask, const TVITEMA& in)
{
    TreeListItemRecord* record = s->itemTable[item];
    bool redraw = false;
    if (mask & TVIF_PARAM)
        record->lParam = in.lParam;
    if ((mask & TVIF_IMAGE) && record->iImage != in.iImage) {
        // The normal image shows only while the item is unselected, and the selected image only
        // while it is selected, so changing the hidden one needs no repaint.
        redraw = redraw || (!(record->state & TVIS_SELECTED) && s->normalImageList != nullptr);
        SetImage(&record->iImage, &record->callbackBits, kCallbackImage, in.iImage);
    }
    if ((mask & TVIF_SELECTEDIMAGE) && record->iSelectedImage != in.iSelectedImage) {
        redraw = redraw || ((record->state & TVIS_SELECTED) && s->normalImageList != nullptr);
        SetImage(&record->iSelectedImage, &record->callbackBits, kCallbackSelectedImage, in.iSelectedImage);
    }
    if ((mask & TVIF_CHILDREN) && SetChildren(record, in.cChildren))
        redraw = true;
    if (mask & TVIF_TEXT) {
        if (!SetText(&record->text, &record->textLength, &record->callbackBits, in.pszText))
            return -1;
        record->textWidth = 0;
        redraw = true;
    }
    if (mask & TVIF_STATE) {
        UINT stateMask = in.stateMask;
        // Under TVS_SINGLEEXPAND the expansion follows the caret, so a request to change it here
        // is dropped without an error.
        if (s->windowStyle & TVS_SINGLEEXPAND)
            stateMask &= ~TVIS_EXPANDED;
        const UINT old = record->state;
        const UINT wanted = (old & ~stateMask) | (in.state & stateMask);
        // Selection never goes directly into the record, and expansion only for an item without
        // children. For an item with children and a stateMask of TVIS_BOLD, TVIS_EXPANDED and
        // TVIS_SELECTED, just the bold bit is written here; the other two are compared with wanted
        // and handled below by the functions that notify the parent and keep the count and rows
        // right.
        const UINT direct = stateMask & ~TVIS_SELECTED & ~(record->firstChild ? TVIS_EXPANDED : 0);
        record->state = (old & ~direct) | (in.state & direct);
        const UINT changed = old ^ record->state;
        // Cut and overlay bits affect the image alone, so without an image list there is nothing
        // to repaint.
        if ((changed & (TVIS_CUT | TVIS_OVERLAYMASK)) && s->normalImageList)
            redraw = true;
        if ((changed & TVIS_STATEIMAGEMASK) && s->stateImageList)
            redraw = true;
        if (changed & (TVIS_BOLD | TVIS_DROPHILITED)) {
            record->textWidth = 0;
            redraw = true;
        }
        if ((wanted ^ old) & TVIS_SELECTED) {
            // Selecting runs first in the expression so that it happens whatever redraw already
            // holds. It notifies the parent, hence the fresh lookup of the record afterwards.
            redraw = TreeListSelectItem(s, (wanted & TVIS_SELECTED) ? item : 0, 0, 0) || redraw;
            record = TreeListItem(s, item);
            if (!record)
                return -1;
        }
        if (record->firstChild && ((wanted ^ record->state) & TVIS_EXPANDED)) {
            // This branch returns without reaching the invalidation at the end, so a pending
            // repaint is issued here. It also has to precede TreeListExpand, whose notifications
            // may delete the item.
            if (redraw)
                TreeListInvalidateCell(s, item, 0);
            return TreeListExpand(s, item, 0) < 0 ? -1 : 0;
        }
    }
    if (redraw)
        TreeListInvalidateCell(s, item, 0);
    return 0;
}

}

bool TreeListGetDispInfo(TreeListWindowState* s, UINT item, UINT what, bool secondBuffer,
                         TreeListDispInfo* info)
{
    // Asks the parent for the parts named in what. False means the item did not exist or was
    // deleted while the parent answered; info is then left unchanged.
    TreeListItemRecord* record = TreeListItem(s, item);
    if (!record)
        return false;
    NMTVDISPINFOA nm = {};
    nm.item.mask = what | TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
    nm.item.hItem = TreeListHandle(item);
    nm.item.state = record->state;
    nm.item.stateMask = ~0u;
    // The answer may keep pointing into the buffer, so a caller that needs two texts at the same
    // time has to ask for the second one with the other buffer.
    if (what & TVIF_TEXT)
        OfferTextBuffer(&nm.item, secondBuffer ? s->secondTextBuffer : s->textBuffer);
    // Presetting -1 makes an unanswered image recognisable, and sends unanswered children to the
    // automatic branch of SetButtonByAnswer.
    nm.item.iImage = nm.item.iSelectedImage = nm.item.cChildren = -1;
    nm.item.lParam = record->lParam;
    TreeListNotify(s, &nm.hdr, TVN_GETDISPINFOA);

    // The handler runs the parent's code, which may delete the item, so the record is fetched
    // again before anything is written to it.
    record = TreeListItem(s, item);
    if (!record)
        return false;
    *info = TreeListDispInfo{ nullptr, 0, -1 };
    if (what & TVIF_TEXT)
        TakeText(info, nm.item, &record->textWidth);
    // The selection is read after the notification, so the image handed back matches the item's
    // present state even if the handler changed it.
    const bool selected = (record->state & TVIS_SELECTED) != 0;
    if ((what & TVIF_IMAGE) && !selected)
        info->image = nm.item.iImage;
    if ((what & TVIF_SELECTEDIMAGE) && selected)
        info->image = nm.item.iSelectedImage;
    if (what & TVIF_CHILDREN)
        SetButtonByAnswer(record, nm.item.cChildren);
    return true;
}

bool TreeListGetCellDispInfo(TreeListWindowState* s, UINT item, UINT column, UINT what,
                             TreeListDispInfo* info)
{
    if (!TreeListCell(s, item, column))
        return false;
    NMTVDISPINFOA nm = {};
    nm.item.mask = what | TLIF_COLUMN | TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
    nm.item.hItem = TreeListHandle(item);
    nm.item.state = CellLook(s, item, column);
    nm.item.stateMask = ~0u;
    if (what & TVIF_TEXT)
        OfferTextBuffer(&nm.item, s->textBuffer);
    nm.item.iImage = nm.item.iSelectedImage = -1;
    // The column travels in cChildren, so unlike the item version this one never reads a children
    // answer from that field.
    nm.item.cChildren = static_cast<int>(column);
    nm.item.lParam = s->itemTable[item]->lParam;
    TreeListNotify(s, &nm.hdr, TVN_GETDISPINFOA);

    // Fetched again because the handler may have removed the item or the cell; the width reset
    // below must not touch an old record.
    TreeListCellRecord* cell = TreeListCell(s, item, column);
    if (!cell)
        return false;
    *info = TreeListDispInfo{ nullptr, 0, -1 };
    if (what & TVIF_TEXT)
        TakeText(info, nm.item, &cell->textWidth);
    if (what & TVIF_IMAGE)
        info->image = nm.item.iImage;
    return true;
}

// Flips the expansion of an item after asking the parent. Answers 0 done,
// 1 vetoed, -1 the item is gone.
int TreeListExpand(TreeListWindowState* s, UINT item, UINT extraState)
{
    TreeListItemRecord* record = TreeListItem(s, item);
    if (!record)
        return -1;
    const bool collapsing = (record->state & TVIS_EXPANDED) != 0;
    // On a collapse TVIS_EXPANDEDONCE is masked out of the state reported in both notifications,
    // although the record itself keeps the bit.
    const UINT notified = collapsing ? ~static_cast<UINT>(TVIS_EXPANDEDONCE) : ~0u;
    NMTREEVIEWA nm = {};
    nm.action = collapsing ? TVE_COLLAPSE : TVE_EXPAND;
    FillPlainItem(s, &nm.itemNew, item);
    // The parent is shown the state the item is about to have, while the record still holds the
    // old one. A veto therefore needs nothing undone.
    nm.itemNew.state = (record->state ^ TVIS_EXPANDED) & notified;
    nm.itemNew.pszText = LPSTR_TEXTCALLBACKA;
    nm.itemNew.cchTextMax = -1;
    const LRESULT veto = TreeListNotify(s, &nm.hdr, TVN_ITEMEXPANDINGA);
    record = TreeListItem(s, item);
    if (!record)
        return -1;
    if (veto)
        return 1;

    // The caret is noted after the parent agreed and before the rows change, to tell later whether
    // this collapse took away its row.
    const UINT caret = s->caretItem;
    const TreeListItemRecord* caretRecord = TreeListItem(s, caret);
    const bool caretInRows = caretRecord && caretRecord->rowPlusOne;
    // The toggle also drops an old partial mark; extraState then puts it back for an expansion
    // requested with TVE_EXPANDPARTIAL.
    record->state = ((record->state ^ TVIS_EXPANDED) & ~TVIS_EXPANDPARTIAL) | extraState;
    // An item without a row has no visible descendants, so flipping its bit is enough and no rows
    // need rebuilding.
    if (record->rowPlusOne) {
        if (record->state & TVIS_EXPANDED)
            ClearDescendantRows(s, item);
        TreeListRebuildRows(s, item);
    }

    NMTREEVIEWA done = {};
    done.action = nm.action;
    FillPlainItem(s, &done.itemNew, item);
    done.itemNew.state &= notified;
    done.itemNew.pszText = LPSTR_TEXTCALLBACKA;
    done.itemNew.cchTextMax = -1;
    TreeListNotify(s, &done.hdr, TVN_ITEMEXPANDEDA);
    if (!TreeListItem(s, item))
        return -1;

    // A collapse that hid the caret moves it up to the nearest visible ancestor.
    caretRecord = TreeListItem(s, s->caretItem);
    // The caret moves only if it had a row before, is still the same item and has no row now. If a
    // handler moved the caret during the notification, that choice stands.
    if (caretInRows && s->caretItem == caret && caretRecord && !caretRecord->rowPlusOne) {
        UINT ancestor = caretRecord->parent;
        while (ancestor && !s->itemTable[ancestor]->rowPlusOne)
            ancestor = s->itemTable[ancestor]->parent;
        if (ancestor)
            TreeListSelectItem(s, ancestor, s->caretColumn, 0);
    }
    return 0;
}

// Moves the caret (and with it the selection) to an item and column, asking
// the parent first. Answers 1 done, 2 done with single-expand, 0 refused.
LRESULT TreeListSelectItem(TreeListWindowState* s, UINT item, UINT column, UINT action)
{
    // Item 0 is valid and means no caret. Column 0 is accepted even when there are no columns. The
    // capacity test has to come before the table is indexed.
    if ((column != 0 && column >= s->columnCount) || item > s->tableCapacity ||
        (item && !s->itemTable[item]))
        return 0;
    const bool multi = (s->extendedStyle & TLXS_MULTISELECT) != 0;
    // Selecting the caret again succeeds without notifying. With several items selected in
    // multi-select mode it goes on, because the others may still have to be unselected.
    if (item == s->caretItem && column == s->caretColumn && !(multi && s->selectedCount > 1))
        return 1;

    // In a multi-selection the old caret either stays selected (forgotten)
    // or every other selected item is unselected.
    bool forgotten = false;
    // Without TLSEL_UNSELECTOTHERS the old item stops being the caret but keeps its selected bit
    // and its place in the count. With A as caret, B also selected and C chosen, all three end up
    // selected and the count goes from 2 to 3.
    if (multi && !(action & TLSEL_UNSELECTOTHERS)) {
        if (s->caretItem)
            RepaintCaret(s);
        s->caretItem = s->caretColumn = 0;
        forgotten = true;
    } else if (multi && s->selectedCount >= 2) {
        // Counting down to 1 keeps the unsigned index from wrapping. The caret is skipped because
        // TreeListSelectMulti refuses it; it is unselected further down. The parent is asked for
        // each of the others and may keep one selected.
        for (UINT h = s->tableCapacity; h >= 1; --h) {
            const TreeListItemRecord* other = TreeListItem(s, h);
            if (other && (other->state & TVIS_SELECTED) && h != s->caretItem)
                TreeListSelectMulti(s, h, action);
        }
    }

    // If the caret was forgotten above, this is 0 and the parent is told of no old item.
    const UINT oldCaret = s->caretItem;
    NMTREEVIEWA nm = {};
    // TLSEL_UNSELECTOTHERS steers only this code, so it is removed from the action the parent
    // sees.
    nm.action = action & ~TLSEL_UNSELECTOTHERS;
    FillSelectionItem(s, &nm.itemNew, item, column, true);
    FillSelectionItem(s, &nm.itemOld, oldCaret, s->caretColumn, false);
    // The parent receives a copy. Whatever its handler writes into the structure can't leak into
    // the second notification, which is sent from the untouched nm.
    NMTREEVIEWA sent = nm;
    if (TreeListNotify(s, &sent.hdr, TVN_SELCHANGINGA))
        return 0;
    // The handler may have deleted the target or removed columns, so both are checked again before
    // the caret is set.
    if ((item && !TreeListItem(s, item)) || (column != 0 && column >= s->columnCount))
        return 0;

    if (!forgotten && s->caretItem) {
        // Repaint first, since RepaintCaret finds the old place through the caret fields that are
        // cleared below.
        RepaintCaret(s);
        TreeListItemRecord* old = TreeListItem(s, s->caretItem);
        if (old && (old->state & TVIS_SELECTED)) {
            old->state &= ~TVIS_SELECTED;
            --s->selectedCount;
        }
        s->caretItem = s->caretColumn = 0;
    }
    if (item) {
        if (column >= 1)
            TreeListEnsureCell(s, item, column);
        TreeListItemRecord* record = s->itemTable[item];
        // In a multi-selection the item may already be selected. Counting only when the bit is
        // newly set keeps selectedCount equal to the number of selected items.
        if (!(record->state & TVIS_SELECTED)) {
            record->state |= TVIS_SELECTED;
            ++s->selectedCount;
        }
        s->caretItem = item;
        s->caretColumn = column;
        RepaintCaret(s);
    }
    sent = nm;
    TreeListNotify(s, &sent.hdr, TVN_SELCHANGEDA);

    LRESULT result = 1;
    if (s->windowStyle & TVS_SINGLEEXPAND) {
        SingleExpand(s, nm.action, item, oldCaret);
        result = 2;
    }
    // The caret is read from the state again instead of using item, because the notifications and
    // the single-expand step may have moved it.
    if ((s->windowStyle & TVS_SHOWSELALWAYS) && s->caretItem)
        TreeListEnsureVisible(s, s->caretItem, static_cast<int>(s->caretColumn));
    return result;
}

// Flips the selection of one item other than the caret, asking the parent.
LRESULT TreeListSelectMulti(TreeListWindowState* s, UINT item, UINT action)
{
    const TreeListItemRecord* record = TreeListItem(s, item);
    // The caret is refused because its selection belongs to TreeListSelectItem, which changes the
    // caret fields together with the bit.
    if (!record || item == s->caretItem)
        return 0;
    NMTREEVIEWA nm = {};
    nm.action = action & ~TLSEL_UNSELECTOTHERS;
    FillSelectionItem(s, &nm.itemNew, item, 0, false);
    // The reported state holds the coming selection. The record keeps the old bit until both
    // notifications are over, so a handler that queries the item still sees the old value.
    nm.itemNew.state ^= TVIS_SELECTED;
    FillSelectionItem(s, &nm.itemOld, 0, 0, false);
    NMTREEVIEWA sent = nm;
    if (TreeListNotify(s, &sent.hdr, TVN_SELCHANGINGA) || !TreeListItem(s, item))
        return 0;
    sent = nm;
    TreeListNotify(s, &sent.hdr, TVN_SELCHANGEDA);
    TreeListItemRecord* changed = TreeListItem(s, item);
    if (!changed)
        return 0;
    changed->state ^= TVIS_SELECTED;
    if (changed->state & TVIS_SELECTED)
        ++s->selectedCount;
    else
        --s->selectedCount;
    RepaintSelection(s, item, 0);
    return 1;
}

LRESULT TreeListOnGetItem(TreeListWindowState* s, WPARAM, LPARAM lParam)
{
    auto* item = reinterpret_cast<TVITEMA*>(lParam);
    if (!item)
        return 0;
    const UINT handle = TreeListHandleValue(item->hItem);
    const TreeListItemRecord* record = TreeListItem(s, handle);
    if (!record)
        return 0;
    UINT mask = item->mask;
    if (mask & TLIF_COLUMN) {
        // On input cChildren names the column. Anything negative turns into a huge unsigned value
        // and fails the range test below.
        const UINT column = static_cast<UINT>(item->cChildren);
        if (column >= 1) {
            if (column >= s->columnCount)
                return 0;
            // Reading a cell that has no record yet creates one, so this query can allocate and
            // answers 0 if that fails.
            const TreeListCellRecord* cell = TreeListEnsureCell(s, handle, column);
            if (!cell)
                return 0;
            if (mask & TVIF_PARAM)
                item->lParam = record->lParam;
            if (mask & TVIF_IMAGE)
                item->iImage = cell->iImage;
            // The shared item bits are left out for a cell; a caller has to query column 0 or the
            // item itself to get them.
            if (mask & TVIF_STATE)
                item->state = cell->state & ~kItemLevelStateBits & item->stateMask;
            if (mask & TVIF_TEXT)
                GetText(item, cell->text, cell->textLength, (cell->callbackBits & kCallbackText) != 0);
            return 1;
        }
        // For column 0 the input column is replaced by the children answer even if TVIF_CHILDREN
        // was not asked for. Clearing that bit avoids answering twice.
        item->cChildren = ChildrenAnswer(record);
        mask &= ~TVIF_CHILDREN;
    }
    if (mask & TVIF_PARAM)
        item->lParam = record->lParam;
    if (mask & TVIF_IMAGE)
        item->iImage = record->iImage;
    if (mask & TVIF_SELECTEDIMAGE)
        item->iSelectedImage = record->iSelectedImage;
    if (mask & TVIF_CHILDREN)
        item->cChildren = ChildrenAnswer(record);
    if (mask & TVIF_STATE)
        item->state = record->state & item->stateMask;
    if (mask & TVIF_TEXT)
        GetText(item, record->text, record->textLength, (record->callbackBits & kCallbackText) != 0);
    return 1;
}

LRESULT TreeListOnSetItem(TreeListWindowState* s, WPARAM, LPARAM lParam)
{
    const TVITEMA* item = ItemArgument(lParam);
    if (!item)
        return -1;
    const UINT handle = TreeListHandleValue(item->hItem);
    if (!TreeListItem(s, handle))
        return -1;
    if (!(item->mask & TLIF_COLUMN))
        return SetItemFields(s, handle, item->mask, *item);
    if (item->cChildren != 0)
        return SetCell(s, handle, static_cast<UINT>(item->cChildren), *item);
    // Here cChildren holds column 0, not a child count. Leaving TVIF_CHILDREN in the mask would
    // take that 0 as "no children" and remove the button.
    return SetItemFields(s, handle, item->mask & ~TVIF_CHILDREN, *item);
}

LRESULT TreeListSetStateBits(TreeListWindowState* s, UINT item, UINT state, UINT stateMask)
{
    if (!TreeListItem(s, item))
        return -1;
    TVITEMA in = {};
    in.state = state;
    in.stateMask = stateMask;
    return SetItemFields(s, item, TVIF_STATE, in);
}

LRESULT TreeListOnGetItemState(TreeListWindowState* s, WPARAM wParam, LPARAM lParam)
{
    const TreeListItemRecord* record = TreeListItem(s, TreeListHandleValue(static_cast<ULONG_PTR>(wParam)));
    return record ? (record->state & static_cast<UINT>(lParam)) : 0;
}

LRESULT TreeListOnExpand(TreeListWindowState* s, WPARAM wParam, LPARAM lParam)
{
    const UINT item = ItemValue(lParam);
    const TreeListItemRecord* record = TreeListItem(s, item);
    if (!record)
        return 0;
    const bool expanded = (record->state & TVIS_EXPANDED) != 0;
    const bool partial = (record->state & TVIS_EXPANDPARTIAL) != 0;
    // The low four bits hold the action and the flags lie above them: 0x8001 is TVE_COLLAPSE with
    // TVE_COLLAPSERESET.
    switch (wParam & 0x0F) {
    case TVE_COLLAPSE: {
        LRESULT result = 1;
        // Only 0 from TreeListExpand is success; both a veto and a vanished item are reported as 0
        // to the caller.
        if (expanded)
            result = TreeListExpand(s, item, 0) == 0 ? 1 : 0;
        else
            SetPartial(s, item, false);
        // The children are deleted only after a successful collapse, so a veto saves them too. An
        // item that was already collapsed counts as success and is still reset.
        if ((wParam & TVE_COLLAPSERESET) && result)
            CollapseReset(s, item);
        return result;
    }
    case TVE_EXPAND:
        if (!expanded)
            return TreeListExpand(s, item, (wParam & TVE_EXPANDPARTIAL) ? TVIS_EXPANDPARTIAL : 0) == 0 ? 1 : 0;
        // An item that is already open sends no notifications; just its partial mark is set or
        // cleared.
        SetPartial(s, item, (wParam & TVE_EXPANDPARTIAL) != 0);
        return 1;
    case TVE_TOGGLE:
        // Toggling a partly expanded item makes it fully expanded first; the next toggle then
        // collapses it.
        if (expanded && partial) {
            SetPartial(s, item, false);
            return 1;
        }
        return TreeListExpand(s, item, 0) == 0 ? 1 : 0;
    default:
        return 0;
    }
}

LRESULT TreeListOnSelectItem(TreeListWindowState* s, WPARAM wParam, LPARAM lParam)
{
    const UINT item = ItemValue(lParam);
    switch (wParam) {
    case TVGN_CARET:
        // TreeListSelectItem may answer 2 under single-expand, which is reduced to the plain 1 of
        // a success.
        return TreeListSelectItem(s, item, 0, 0) ? 1 : 0;
    case TVGN_DROPHILITE:
        return TreeListSetHotCell(s, item, 0);
    case TVGN_FIRSTVISIBLE:
        return TreeListEnsureVisible(s, item, -2) >= 0 ? 1 : 0;
    default:
        return 0;
    }
}

LRESULT TreeListOnSelectCell(TreeListWindowState* s, WPARAM wParam, LPARAM lParam)
{
    // Without TLXS_CELLSELECT the requested column is ignored and the whole item is selected
    // through column 0.
    const UINT column = (s->extendedStyle & TLXS_CELLSELECT) ? static_cast<UINT>(wParam) : 0;
    return TreeListSelectItem(s, ItemValue(lParam), column, 0) ? 1 : 0;
}

LRESULT TreeListOnGetNextItem(TreeListWindowState* s, WPARAM wParam, LPARAM lParam)
{
    const UINT item = ItemValue(lParam);
    const TreeListItemRecord* record = TreeListItem(s, item);
    const bool root = item == kHandleRoot;
    // rowPlusOne is 0 for an item without a row, so UINT_MAX marks both that case and an unknown
    // handle.
    const UINT row = record && record->rowPlusOne ? record->rowPlusOne - 1 : UINT_MAX;
    const UINT first = s->firstVisibleRow;
    switch (wParam) {
    case TVGN_ROOT:
        return s->firstChild;
    case TVGN_NEXT:
        return record ? record->nextSibling : 0;
    case TVGN_PREVIOUS:
        return record ? record->prevSibling : 0;
    case TVGN_PARENT:
        return record ? record->parent : 0;
    case TVGN_CHILD:
        return root ? s->firstChild : record ? record->firstChild : 0;
    case TVGN_FIRSTVISIBLE:
        return first < s->rowCount ? s->rowItems[first] : 0;
    case TVGN_NEXTVISIBLE:
        if (root)
            return s->firstChild;
        // Both the item and its successor must lie on the fully visible page. With first = 10 and
        // fullRows = 5, row 13 answers the item in row 14, but row 14 answers 0 because row 15 is
        // off the page.
        if (row != UINT_MAX && row >= first && row + 1 < first + s->fullRows && row + 1 < s->rowCount)
            return s->rowItems[row + 1];
        return 0;
    case TVGN_PREVIOUSVISIBLE:
        if (root)
            return s->firstChild;
        // Testing row >= 1 first keeps row - 1 from wrapping. With first = 10, row 11 answers the
        // item in row 10, and row 10 answers 0.
        if (row != UINT_MAX && row >= 1 && row - 1 >= first && row < first + s->fullRows)
            return s->rowItems[row - 1];
        return 0;
    case TVGN_DROPHILITE:
        return s->dropItem;
    case TVGN_CARET:
        return s->caretItem;
    case TVGN_LASTVISIBLE:
        // This is the last row of the whole list, not the last one on the page.
        return s->rowCount ? s->rowItems[s->rowCount - 1] : 0;
    case TLGN_DROPCOLUMN:
        return s->dropColumn;
    case TLGN_CARETCOLUMN:
        return s->caretColumn;
    case TLGN_NEXTSELECTED:
        return root || record ? TreeListNextSelected(s, item, 0) : 0;
    case TLGN_MARKORCARET:
        // A marked item takes precedence over the caret, and the column query below follows the
        // same choice so that the two answers belong together.
        return s->markedItem ? s->markedItem : s->caretItem;
    case TLGN_MARKORCARETCOLUMN:
        return s->markedItem ? s->markedColumn : s->caretColumn;
    case TLGN_NEXTSELECTEDINSUBTREE:
        return root || record ? TreeListNextSelected(s, item, root ? 0 : item) : 0;
    default:
        return 0;
    }
}

// The insert mark is a placeholder item in the insert-mark colour, before the
// item, or after it when wParam is non-zero.
LRESULT TreeListOnSetInsertMark(TreeListWindowState* s, WPARAM wParam, LPARAM lParam)
{
    bool removed = false;
    if (s->insertMarkItem) {
        const UINT mark = s->insertMarkItem;
        // The handle is cleared before the deletion, so the state does not name a dying item while
        // TreeListDeleteItem runs.
        s->insertMarkItem = 0;
        removed = TreeListDeleteItem(s, mark, true) != 0;
    }
    const UINT item = ItemValue(lParam);
    // Item 0 just takes the mark away, and the answer tells whether one was removed.
    if (!item)
        return removed ? 1 : 0;
    // The neighbour is looked up after the old mark is gone, so its sibling links no longer lead
    // to that mark.
    const TreeListItemRecord* beside = TreeListItem(s, item);
    if (!beside)
        return 0;

    TVINSERTSTRUCTA insert = {};
    insert.hParent = beside->parent ? TreeListHandle(beside->parent) : TVI_ROOT;
    if (wParam)
        insert.hInsertAfter = TreeListHandle(item);
    else
        insert.hInsertAfter = beside->prevSibling ? TreeListHandle(beside->prevSibling) : TVI_FIRST;
    insert.item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.item.iImage = insert.item.iSelectedImage = -2;
    const UINT mark = TreeListInsertItem(s, &insert);
    if (!mark)
        return 0;

    const COLORREF colour = s->colours[kColourInsertMark];
    TreeListItemRecord* record = s->itemTable[mark];
    record->flags |= kFlagOwnBackColour;
    record->backColour = colour;
    // Column 0 takes its colour from the item record, the others from their cells, so both must be
    // set for the mark to span the row. A cell that can't be created is skipped and the mark still
    // stands.
    for (UINT column = 1; column < s->columnCount; ++column) {
        TreeListCellRecord* cell = TreeListEnsureCell(s, mark, column);
        if (cell) {
            cell->flags |= kFlagOwnBackColour;
            cell->backColour = colour;
        }
    }
    // The handle is stored only after the insertion succeeded; on the failing paths above it stays
    // 0, meaning that there is no mark.
    s->insertMarkItem = mark;
    return mark;
}
