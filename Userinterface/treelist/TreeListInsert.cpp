// Insertion, deletion and sorting of tree-list items, and the row list that
// every change of the tree's shape brings up to date.
#include "treelist/TreeListInternal.h"
#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// The first- and last-child fields of a parent, or of the root level.
struct SiblingChain {
    UINT* first;
    UINT* last;
};

SiblingChain ChainOf(TreeListWindowState* s, UINT parent)
{
    if (!parent)
        return { &s->firstChild, &s->lastChild };
    TreeListItemRecord* record = s->itemTable[parent];
    return { &record->firstChild, &record->lastChild };
}

// Links item into its parent's chain after prev, or first when prev is 0.
void LinkAfter(TreeListWindowState* s, UINT item, UINT prev)
{
    TreeListItemRecord* record = s->itemTable[item];
    SiblingChain chain = ChainOf(s, record->parent);
    const UINT next = prev ? s->itemTable[prev]->nextSibling : *chain.first;
    record->prevSibling = prev;
    record->nextSibling = next;
    if (prev)
        s->itemTable[prev]->nextSibling = item;
    else
        *chain.first = item;
    if (next)
        s->itemTable[next]->prevSibling = item;
    else
        *chain.last = item;
}

void Unlink(TreeListWindowState* s, UINT item)
{
    TreeListItemRecord* record = s->itemTable[item];
    SiblingChain chain = ChainOf(s, record->parent);
    if (record->prevSibling)
        s->itemTable[record->prevSibling]->nextSibling = record->nextSibling;
    else
        *chain.first = record->nextSibling;
    if (record->nextSibling)
        s->itemTable[record->nextSibling]->prevSibling = record->prevSibling;
    else
        *chain.last = record->prevSibling;
}

// The item's own text, or the one its parent supplies for a callback text.
const char* ItemText(TreeListWindowState* s, UINT item, bool secondBuffer)
{
    TreeListItemRecord* record = s->itemTable[item];
    if (!(record->callbackBits & kCallbackText))
        return record->text ? record->text : "";
    TreeListDispInfo info;
    if (!TreeListGetDispInfo(s, item, TVIF_TEXT, secondBuffer, &info) || !info.text)
        return "";
    return info.text;
}

// Binary search over the linked siblings for the sorted insert: answers the
// sibling after which the new item goes (0: first). The siblings cannot
// change meanwhile: `busy` refuses inserts, deletes and sorts.
UINT SortedPosition(TreeListWindowState* s, UINT item)
{
    TreeListItemRecord* record = s->itemTable[item];
    SiblingChain chain = ChainOf(s, record->parent);
    UINT count = 0;
    for (UINT sibling = *chain.first; sibling; sibling = s->itemTable[sibling]->nextSibling)
        ++count;

    s->busy = 1;
    const char* newText = ItemText(s, item, true);
    UINT prev = 0;
    UINT start = *chain.first;
    while (count >= 1) {
        UINT middle = start;
        for (UINT i = 0; i < count / 2; ++i)
            middle = s->itemTable[middle]->nextSibling;
        const int c = _stricmp(newText, ItemText(s, middle, false));
        if (s->destroyed)
            break;
        if (c == 0) {
            prev = s->itemTable[middle]->prevSibling;
            break;
        }
        if (c < 0) {
            count -= (count + 1) / 2;
        } else {
            count -= count / 2 + 1;
            prev = middle;
            start = s->itemTable[middle]->nextSibling;
        }
    }
    s->busy = 0;
    return prev;
}

// The sibling after which an item inserted at the given position goes.
UINT PositionAfter(TreeListWindowState* s, UINT parent, UINT insertAfter)
{
    SiblingChain chain = ChainOf(s, parent);
    if (insertAfter == kHandleFirst)
        return 0;
    if (insertAfter >= kHandleAtPosition && insertAfter < kHandleAtPositionEnd) {
        UINT n = insertAfter - kHandleAtPosition;
        if (n == 0)
            return 0;
        UINT prev = *chain.first;
        while (--n && prev && s->itemTable[prev]->nextSibling)
            prev = s->itemTable[prev]->nextSibling;
        return prev;
    }
    TreeListItemRecord* after = TreeListItem(s, insertAfter);
    if (after && after->parent == parent)
        return insertAfter;
    return *chain.last;
}

void FillFromItem(TreeListWindowState* s, TreeListItemRecord* record, const TVITEMA& item)
{
    if (item.mask & TVIF_STATE)
        record->state = item.state & item.stateMask & ~TVIS_SELECTED;
    else if (s->windowStyle & TVS_CHECKBOXES)
        record->state = INDEXTOSTATEIMAGEMASK(1);
    if (s->windowStyle & TVS_SINGLEEXPAND)
        record->state &= ~TVIS_EXPANDED;
    record->state |= TVIS_EXPANDEDONCE;
    if (item.mask & TVIF_PARAM)
        record->lParam = item.lParam;
    if (item.mask & TVIF_IMAGE) {
        record->iImage = item.iImage;
        if (item.iImage == I_IMAGECALLBACK)
            record->callbackBits |= kCallbackImage;
    }
    if (item.mask & TVIF_SELECTEDIMAGE) {
        record->iSelectedImage = item.iSelectedImage;
        if (item.iSelectedImage == I_IMAGECALLBACK)
            record->callbackBits |= kCallbackSelectedImage;
    }
    if (!(item.mask & TVIF_CHILDREN))
        record->flags |= kFlagAutoChildren;
    else if (item.cChildren == I_CHILDRENCALLBACK)
        record->callbackBits |= kCallbackChildren;
    else if (item.cChildren == 1)
        record->flags |= kFlagButton;
    else if (item.cChildren != 0)
        record->flags |= kFlagAutoChildren;
}

bool FillText(TreeListItemRecord* record, const TVITEMA& item)
{
    if ((item.mask & TVIF_TEXT) && item.pszText == LPSTR_TEXTCALLBACKA) {
        record->callbackBits |= kCallbackText;
        return true;
    }
    return TreeListStoreText(&record->text, &record->textLength,
                             (item.mask & TVIF_TEXT) ? item.pszText : "");
}

void SendSelectionLost(TreeListWindowState* s, UINT item)
{
    TreeListItemRecord* record = s->itemTable[item];
    NMTREEVIEWA nm = {};
    nm.itemOld.mask = TLIF_COLUMN | TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
    nm.itemOld.hItem = TreeListHandle(item);
    nm.itemOld.state = record->state & ~TVIS_SELECTED;
    nm.itemOld.stateMask = ~0u;
    nm.itemOld.lParam = record->lParam;
    nm.itemOld.pszText = LPSTR_TEXTCALLBACKA;
    nm.itemOld.cchTextMax = -1;
    nm.itemNew.mask = nm.itemOld.mask;
    nm.itemNew.stateMask = ~0u;
    nm.itemNew.pszText = LPSTR_TEXTCALLBACKA;
    nm.itemNew.cchTextMax = -1;
    TreeListNotify(s, &nm.hdr, TVN_SELCHANGEDA);
}

void SendDeleteItem(TreeListWindowState* s, UINT item)
{
    NMTREEVIEWA nm = {};
    nm.itemOld.mask = TVIF_HANDLE | TVIF_PARAM;
    nm.itemOld.hItem = TreeListHandle(item);
    nm.itemOld.lParam = s->itemTable[item]->lParam;
    TreeListNotify(s, &nm.hdr, TVN_DELETEITEMA);
}

// Deletes the children of an item (0: the root level), last first, without
// row update. Answers false when the item vanished meanwhile or a child could
// not be deleted.
bool DeleteChildren(TreeListWindowState* s, UINT parent)
{
    for (;;) {
        if (parent && !TreeListItem(s, parent))
            return false;
        const UINT child = *ChainOf(s, parent).last;
        if (!child)
            return true;
        if (!TreeListDeleteItem(s, child, false) && TreeListItem(s, child) &&
            *ChainOf(s, parent).last == child)
            return false;
    }
}

// Nothing may name a deleted item: its handle can come back for a new one.
void ForgetItem(TreeListWindowState* s, UINT item)
{
    if (s->caretItem == item)
        s->caretItem = s->caretColumn = 0;
    if (s->dropItem == item)
        s->dropItem = s->dropColumn = 0;
    if (s->insertMarkItem == item)
        s->insertMarkItem = 0;
    if (s->markedItem == item)
        s->markedItem = s->markedColumn = 0;
    if (s->rangeBase == item) {
        s->rangeBase = 0;
        s->rangeBaseValid = 0;
    }
    if (s->dragItem == item) {
        s->dragItem = s->dragColumn = 0;
        s->dragButtons = 0;
    }
    if (s->tooltipItem == item)
        TreeListHideTooltip(s);
    if (s->editItem == item) {
        s->editItem = s->editColumn = 0;
        if (s->editorWindow)
            ShowWindow(s->editorWindow, SW_HIDE);
    }
}

void ClampFirstRow(TreeListWindowState* s)
{
    const UINT last = TreeListLastFirstRow(s);
    if (s->firstVisibleRow > last)
        TreeListScrollToRow(s, last);
}

// The item of the row after the given item's row: its first child when it is
// expanded, else the next sibling of it or of its nearest ancestor.
UINT NextRowItem(const TreeListWindowState* s, UINT item)
{
    const TreeListItemRecord* record = s->itemTable[item];
    if (record->firstChild && (record->state & TVIS_EXPANDED))
        return record->firstChild;
    for (; item; item = s->itemTable[item]->parent)
        if (s->itemTable[item]->nextSibling)
            return s->itemTable[item]->nextSibling;
    return 0;
}

enum : WPARAM { kNestedSort = 1234567 };

enum SortKind { kSortByText, kSortByCompareFunction, kSortByTreeListCallback };

struct SortOrder {
    SortKind kind;
    PFNTVCOMPARE compare;
    TLSORTCALLBACK callback;
    LPARAM lParam;
};

// After the control was destroyed by a callback, every comparison answers
// "equal" and the sort runs out without looking at the items.
int Compare(TreeListWindowState* s, const SortOrder& order, UINT item, UINT pivot)
{
    const TreeListItemRecord* a = TreeListItem(s, item);
    const TreeListItemRecord* b = TreeListItem(s, pivot);
    if (!a || !b)
        return 0;
    switch (order.kind) {
    case kSortByCompareFunction:
        return order.compare(a->lParam, b->lParam, order.lParam);
    case kSortByTreeListCallback:
        return order.callback(s->window, TreeListHandle(item), TreeListHandle(pivot),
                              a->lParam, b->lParam, order.lParam);
    case kSortByText:
        break;
    }
    const char* pivotText = ItemText(s, pivot, false);
    const char* itemText = TreeListItem(s, item) ? ItemText(s, item, true) : "";
    return s->destroyed ? 0 : _stricmp(itemText, pivotText);
}

// Quicksort without recursion: the smaller part is sorted first, the larger
// waits on an explicit stack, so the stack never holds more than log2(n).
void QuickSort(TreeListWindowState* s, const SortOrder& order, UINT* a, int count)
{
    struct Range { int lo, hi; };
    Range stack[64];
    int depth = 0;
    stack[depth++] = { 0, count - 1 };
    while (depth) {
        Range range = stack[--depth];
        int lo = range.lo;
        int hi = range.hi;
        while (lo < hi) {
            std::swap(a[lo], a[(lo + hi) / 2]);
            const UINT pivot = a[lo];
            int i = lo;
            int j = hi + 1;
            for (;;) {
                do ++i; while (i <= hi && Compare(s, order, a[i], pivot) <= 0);
                do --j; while (j > lo && Compare(s, order, a[j], pivot) >= 0);
                if (j < i)
                    break;
                std::swap(a[i], a[j]);
            }
            std::swap(a[lo], a[j]);
            const int leftSize = j - lo;
            const int rightSize = hi - i + 1;
            if (leftSize < rightSize) {
                if (rightSize >= 2)
                    stack[depth++] = { i, hi };
                hi = j - 1;
            } else {
                if (leftSize >= 2)
                    stack[depth++] = { lo, j - 1 };
                lo = i;
            }
        }
    }
}

LRESULT SortChildren(TreeListWindowState* s, UINT parentValue, const SortOrder& order, WPARAM recurse)
{
    if (s->busy)
        return 0;
    UINT parent = parentValue;
    if (parentValue > s->tableCapacity) {
        if (parentValue != kHandleRoot)
            return 0;
        parent = 0;
    } else if (!TreeListItem(s, parentValue)) {
        return 0;
    }

    const UINT first = *ChainOf(s, parent).first;
    if (!first)
        return 1;
    if (first == *ChainOf(s, parent).last) {
        SortChildren(s, first, order, recurse);
        return 1;
    }
    if (recurse) {
        for (UINT child = first; child; child = s->itemTable[child]->nextSibling) {
            SortChildren(s, child, order, kNestedSort);
            if (s->destroyed)
                return 0;
        }
    }

    UINT onStack[128];
    UINT* children = onStack;
    int count = 0;
    for (UINT child = *ChainOf(s, parent).first; child; child = s->itemTable[child]->nextSibling)
        ++count;
    if (count > 128) {
        children = static_cast<UINT*>(malloc(count * sizeof(UINT)));
        if (!children)
            return 0;
    }
    count = 0;
    for (UINT child = *ChainOf(s, parent).first; child; child = s->itemTable[child]->nextSibling)
        children[count++] = child;

    s->busy = 1;
    {
        TreeListLockLoan loan(s);
        QuickSort(s, order, children, count);
    }
    s->busy = 0;
    if (s->destroyed) {
        if (children != onStack)
            free(children);
        return 0;
    }

    SiblingChain chain = ChainOf(s, parent);
    *chain.first = children[0];
    *chain.last = children[count - 1];
    for (int i = 0; i < count; ++i) {
        TreeListItemRecord* record = s->itemTable[children[i]];
        record->prevSibling = i > 0 ? children[i - 1] : 0;
        record->nextSibling = i + 1 < count ? children[i + 1] : 0;
    }
    if (children != onStack)
        free(children);

    if (recurse != kNestedSort) {
        if (!parent)
            TreeListRebuildRows(s, 0);
        else if (s->itemTable[parent]->rowPlusOne)
            TreeListRebuildRows(s, parent);
        if ((s->windowStyle & TVS_SHOWSELALWAYS) && s->caretItem)
            TreeListEnsureVisible(s, s->caretItem, static_cast<int>(s->caretColumn));
    }
    return 1;
}

}

UINT TreeListInsertItem(TreeListWindowState* s, const TVINSERTSTRUCTA* insert)
{
    if (s->busy)
        return 0;
    const UINT parentValue = TreeListHandleValue(insert->hParent);
    const UINT insertAfter = TreeListHandleValue(insert->hInsertAfter);
    UINT parent = parentValue;
    if (parentValue > s->tableCapacity) {
        if (parentValue != kHandleRoot)
            return 0;
        parent = 0;
    } else if (parentValue && !s->itemTable[parentValue]) {
        return 0;
    }

    if (s->itemCount + 1 > s->tableCapacity && !TreeListGrowTables(s))
        return 0;
    auto* record = static_cast<TreeListItemRecord*>(calloc(1, sizeof(TreeListItemRecord) + s->userDataSize));
    if (!record)
        return 0;
    FillFromItem(s, record, insert->item);
    if (!FillText(record, insert->item)) {
        free(record);
        return 0;
    }

    // Beside an item X, the new item is X's sibling; at the root position it
    // goes to the root level whatever parent was given. The position is found
    // before the new item takes its slot, so it never names itself.
    UINT prev = 0;
    if (insertAfter == kHandleRoot) {
        parent = 0;
        prev = s->lastChild;
    } else if (insertAfter == kHandleAfterItem || insertAfter == kHandleBeforeItem) {
        const UINT beside = parent;
        parent = beside ? s->itemTable[beside]->parent : 0;
        if (insertAfter == kHandleAfterItem)
            prev = beside ? beside : s->lastChild;
        else
            prev = beside ? s->itemTable[beside]->prevSibling : 0;
    } else if (insertAfter != kHandleSort) {
        prev = PositionAfter(s, parent, insertAfter);
    }

    const UINT handle = TreeListAllocateHandle(s);
    s->itemTable[handle] = record;
    ++s->itemCount;
    record->parent = parent;
    TreeListItemRecord* parentRecord = parent ? s->itemTable[parent] : nullptr;
    const bool parentHadChildren = parentRecord && parentRecord->firstChild;
    if (parentRecord) {
        record->level = parentRecord->level + 1;
        if (parentRecord->flags & kFlagAutoChildren)
            parentRecord->flags |= kFlagButton;
    }
    if (insertAfter == kHandleSort)
        prev = SortedPosition(s, handle);
    if (s->destroyed) {
        // The parent destroyed the control while it was asked for a text.
        s->itemTable[handle] = nullptr;
        --s->itemCount;
        free(record->text);
        free(record);
        return 0;
    }
    LinkAfter(s, handle, prev);

    parentRecord = parent ? s->itemTable[parent] : nullptr;
    if (!parentRecord || !parentHadChildren || (parentRecord->state & TVIS_EXPANDED)) {
        const UINT from = record->prevSibling ? record->prevSibling : parent;
        if (!from)
            TreeListRebuildRows(s, 0);
        else if (s->itemTable[from]->rowPlusOne)
            TreeListRebuildRows(s, from);
    }

    if ((insert->item.mask & TVIF_STATE) && (insert->item.state & insert->item.stateMask & TVIS_SELECTED))
        TreeListSelectItem(s, handle, 0, 0);
    return handle;
}

// Children go first, last child first, so a subtree is deleted bottom-up and
// from the end. The parent sees TVN_SELCHANGED when the caret goes and
// TVN_DELETEITEM for every item; it may change the tree in both, so the item
// is looked up again after each.
LRESULT TreeListDeleteItem(TreeListWindowState* s, UINT item, bool updateRows)
{
    if (s->busy)
        return 0;
    // The edit of a cell that goes ends first, before any notification of
    // the deletion.
    if (s->editItem && (item == 0 || item == kHandleRoot || TreeListItem(s, item)))
        TreeListCancelEditIn(s, item);
    if (item == 0 || item == kHandleRoot) {
        if (!s->firstChild)
            return 0;
        DeleteChildren(s, 0);
        if (updateRows)
            TreeListRebuildRows(s, 0);
        return 1;
    }
    if (!TreeListItem(s, item) || !DeleteChildren(s, item))
        return 0;

    if (s->caretItem == item) {
        SendSelectionLost(s, item);
        if (!TreeListItem(s, item))
            return 0;
        if (s->caretItem == item)
            s->caretItem = s->caretColumn = 0;
    }
    SendDeleteItem(s, item);
    // The handlers may have given the item new children or the caret again.
    if (!DeleteChildren(s, item))
        return 0;
    ForgetItem(s, item);

    TreeListItemRecord* record = s->itemTable[item];
    const UINT parent = record->parent;
    const UINT prev = record->prevSibling;
    const bool wasInRows = record->rowPlusOne != 0;
    Unlink(s, item);
    if (parent && !s->itemTable[parent]->firstChild)
        s->itemTable[parent]->flags &= ~kFlagButton;
    TreeListFreeCells(s, item);
    s->itemTable[item] = nullptr;
    if (record->state & TVIS_SELECTED)
        --s->selectedCount;
    free(record->text);
    free(record);
    --s->itemCount;

    if (updateRows && wasInRows)
        TreeListRebuildRows(s, prev ? prev : parent);
    ClampFirstRow(s);
    return 1;
}

// Rows up to and including F's stay; the walk goes on after F in pre-order
// through expanded items. F must be in the row list.
void TreeListRebuildRows(TreeListWindowState* s, UINT from)
{
    const UINT oldCount = s->rowCount;
    UINT row = from ? s->itemTable[from]->rowPlusOne : 0;
    for (UINT i = row; i < oldCount; ++i) {
        // Rows may still name items deleted without row update.
        TreeListItemRecord* gone = TreeListItem(s, s->rowItems[i]);
        if (gone && gone->rowPlusOne == i + 1)
            gone->rowPlusOne = 0;
    }

    // From F on (F's own look may change too), or from the first row that
    // differs when all rows are rebuilt.
    UINT firstChanged = from ? row - 1 : UINT_MAX;
    UINT item = from ? NextRowItem(s, from) : s->firstChild;
    for (; item; item = NextRowItem(s, item), ++row) {
        if (firstChanged == UINT_MAX && (row >= oldCount || s->rowItems[row] != item))
            firstChanged = row;
        s->rowItems[row] = item;
        s->itemTable[item]->rowPlusOne = row + 1;
    }
    s->rowCount = row;
    if (row < oldCount && firstChanged > row)
        firstChanged = row;

    if (firstChanged != UINT_MAX)
        TreeListInvalidateFromRow(s, firstChanged);
    if (row != oldCount)
        TreeListUpdateVScroll(s);
    // Fewer rows (a collapse) must not leave the view scrolled past them.
    if (s->firstVisibleRow > TreeListLastFirstRow(s))
        TreeListScrollToRow(s, TreeListLastFirstRow(s));
}

LRESULT TreeListOnInsertItem(TreeListWindowState* s, WPARAM, LPARAM lParam)
{
    const auto* insert = reinterpret_cast<const TVINSERTSTRUCTA*>(lParam);
    return insert ? TreeListInsertItem(s, insert) : 0;
}

LRESULT TreeListOnDeleteItem(TreeListWindowState* s, WPARAM, LPARAM lParam)
{
    return TreeListDeleteItem(s, TreeListHandleValue(static_cast<ULONG_PTR>(lParam)), true);
}

LRESULT TreeListOnSortChildren(TreeListWindowState* s, WPARAM wParam, LPARAM lParam)
{
    SortOrder order = { kSortByText, nullptr, nullptr, 0 };
    return SortChildren(s, TreeListHandleValue(static_cast<ULONG_PTR>(lParam)), order, wParam ? 1 : 0);
}

LRESULT TreeListOnSortChildrenCB(TreeListWindowState* s, WPARAM wParam, LPARAM lParam)
{
    const auto* sort = reinterpret_cast<const TVSORTCB*>(lParam);
    if (!sort || !sort->lpfnCompare)
        return 0;
    SortOrder order = { kSortByCompareFunction, sort->lpfnCompare, nullptr, sort->lParam };
    return SortChildren(s, TreeListHandleValue(sort->hParent), order, wParam ? 1 : 0);
}

LRESULT TreeListOnSortChildrenByCallback(TreeListWindowState* s, WPARAM wParam, LPARAM lParam)
{
    const auto* sort = reinterpret_cast<const TLSORTBLOCK*>(lParam);
    if (!sort || !sort->lpfnCompare)
        return 0;
    SortOrder order = { kSortByTreeListCallback, nullptr, sort->lpfnCompare, sort->lParam };
    return SortChildren(s, TreeListHandleValue(sort->hParent), order, wParam ? 1 : 0);
}
