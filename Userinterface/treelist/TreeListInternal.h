// Operations that the tree-list's source files share. Unless said otherwise
// each is called with the lock held; those that call out of the control lend
// the lock out around the call, so callers look records up again afterwards.
#pragma once
#include "treelist/TreeListState.h"

// Posted to the control itself: its scroll bars are to be painted.
enum : UINT { kTreeListPaintScrollBars = 0x115F };

// A handler unpacks wParam and lParam itself, and what it returns is the message's result. The
// meaning of lParam differs by message: the insert and the two callback sorts read it as a pointer
// and answer 0 for null, while the delete and the plain sort read it as an item handle.
typedef LRESULT (*TreeListHandler)(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);

// Data model.
bool TreeListCreateTables(TreeListWindowState* s);
void TreeListFreeTables(TreeListWindowState* s);
// The insert calls this when itemCount + 1 exceeds tableCapacity, before it has allocated
// anything, so on false it can just return 0. Handles run up to and including tableCapacity: with
// a capacity of 16, handle 16 is still looked up in itemTable, and the 17th item asks for growth.
bool TreeListGrowTables(TreeListWindowState* s);
// Needs a free slot, because the insert does not test the result; the growth check has to come
// first. The caller puts the record into itemTable and counts it in itemCount. The insert works
// out an unsorted position before this call, so a reused handle value cannot be taken for the new
// item's own neighbour.
UINT TreeListAllocateHandle(TreeListWindowState* s);
TreeListCellRecord* TreeListEnsureCell(TreeListWindowState* s, UINT item, UINT column);
// The deletion calls this after unlinking the item but while its record is still in itemTable; the
// slot is cleared straight afterwards.
void TreeListFreeCells(TreeListWindowState* s, UINT item);
// On false the insert frees the new record and fails, so no item is left half filled. The stored
// text is later released with free(), so it must come from the malloc family. newText is "" for an
// item inserted without TVIF_TEXT.
bool TreeListStoreText(char** text, WORD* length, const char* newText);
void TreeListLockInit(TreeListWindowState* s);
void TreeListLockDelete(TreeListWindowState* s);

// Window class and notifications.
struct TreeListSharedGdi {
    HPEN dottedPen;
    HFONT normalFont;
    HFONT boldFont;
};
TreeListSharedGdi& TreeListShared();
// The parent's handler may delete items or destroy the control before this returns. A record
// pointer taken earlier may then dangle, so keep the handle and look it up again, as the deletion
// does after TVN_SELCHANGED.
LRESULT TreeListNotify(TreeListWindowState* s, NMHDR* header, int code);
// TLN_CHECKCHANGED for an item whose check box the user changed, by mouse
// or by key.
void TreeListNotifyCheckChanged(TreeListWindowState* s, UINT item);

// Insertion, deletion, sorting and the row list.
UINT TreeListInsertItem(TreeListWindowState* s, const TVINSERTSTRUCTA* insert);
// With updateRows false the row list is left stale, which lets a whole subtree go with one rebuild
// at the end by the outermost call. Both 0 and kHandleRoot empty the tree. The answer is 0 while
// busy is set, for a tree that is already empty, and when the item vanished during a notification.
LRESULT TreeListDeleteItem(TreeListWindowState* s, UINT item, bool updateRows);
// Passing 0 rebuilds every row. With rows A, B, C, D and from = B, rowPlusOne is 2, so C and D are
// dropped, the walk refills from index 2, and repainting starts at row 1, B's own. An item outside
// the list has rowPlusOne 0 and would make the walk overwrite from row 0, so callers test that
// field first. A new item has no row yet, so the insert passes its previous sibling or its parent.
void TreeListRebuildRows(TreeListWindowState* s, UINT from);
// The result is the new item's handle, or 0 on failure.
LRESULT TreeListOnInsertItem(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnDeleteItem(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
// Any non-zero wParam sorts the deeper levels too. It is reduced to 1 so that a caller's value can
// never equal kNestedSort, which marks the inner calls and would skip the row rebuild.
LRESULT TreeListOnSortChildren(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
// The compare function gets the two items' lParam values, not their handles. The lock is lent out
// once around the whole sort of one sibling list, while busy stays set so that the function cannot
// insert, delete or sort items.
LRESULT TreeListOnSortChildrenCB(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
// Unlike the plain compare function, this callback also gets the window and both item handles. The
// new order is written to the sibling links only after the last comparison, so during the sort the
// callback still sees the old order.
LRESULT TreeListOnSortChildrenByCallback(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);

// Items, selection and navigation.
struct TreeListDispInfo {
    // May be null even after a successful call; the sort then uses an empty string. The characters
    // must outlive this struct, since ItemText returns the pointer from a local one.
    const char* text;
    int textLength;
    int image;
};
// Comparing two callback texts needs both alive at once, so one side is fetched with secondBuffer
// true and the other with false. The sorted insert fetches the new item's text once into the
// second buffer and keeps it through all the probes of its binary search. The parent may destroy
// the control here, so test destroyed before reading items again.
bool TreeListGetDispInfo(TreeListWindowState* s, UINT item, UINT what, bool secondBuffer,
                         TreeListDispInfo* info);
bool TreeListGetCellDispInfo(TreeListWindowState* s, UINT item, UINT column, UINT what,
                             TreeListDispInfo* info);
// The row walk enters an item's children only while TVIS_EXPANDED is set, so after that bit
// changes the row list is out of date until TreeListRebuildRows runs.
int TreeListExpand(TreeListWindowState* s, UINT item, UINT extraState);
// The insert strips TVIS_SELECTED from the given state and calls this last, once the item is
// linked and the rows are rebuilt. The deletion lowers selectedCount for an item with that bit, so
// the bit and the count must change together.
LRESULT TreeListSelectItem(TreeListWindowState* s, UINT item, UINT column, UINT action);
LRESULT TreeListSelectMulti(TreeListWindowState* s, UINT item, UINT action);
// Sets state bits of an item as TVM_SETITEM does (selection and expansion
// through their own rules).
LRESULT TreeListSetStateBits(TreeListWindowState* s, UINT item, UINT state, UINT stateMask);
LRESULT TreeListOnGetItem(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnSetItem(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnGetItemState(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnExpand(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnSelectItem(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnSelectCell(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnGetNextItem(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnSetInsertMark(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);

// Where items lie: bringing one into view, rectangles, hit-testing, rows.
int TreeListEnsureVisible(TreeListWindowState* s, UINT item, int column);
bool TreeListGetItemRect(TreeListWindowState* s, UINT item, WPARAM code, RECT* rect);
UINT TreeListHitTest(TreeListWindowState* s, TVHITTESTINFO* info);
LRESULT TreeListOnHitTest(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnGetItemRect(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnEnsureVisible(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnGetItemRow(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnGetRowCount(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnGetRowItem(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);

// Columns and the header.
void TreeListShareWidthChange(TreeListWindowState* s, int delta);
LRESULT TreeListOnInsertColumn(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnDeleteColumn(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnGetColumnCount(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnGetHeader(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnGetColumnWidth(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnSetColumnWidth(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnGetColumn(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnSetColumn(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnNotify(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);

// Metrics, fonts and colours.
bool TreeListUpdateFonts(TreeListWindowState* s);
void TreeListUpdateRowHeight(TreeListWindowState* s);
void TreeListUpdatePageRows(TreeListWindowState* s);
void TreeListRowsAreaChanged(TreeListWindowState* s);
void TreeListSetDefaultColours(TreeListWindowState* s);
LRESULT TreeListColourResult(COLORREF colour);
LRESULT TreeListSetHotCell(TreeListWindowState* s, UINT item, UINT column);
LRESULT TreeListOnSize(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnSetFont(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnSysColorChange(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnDropHighlightCell(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnGetIndent(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnSetIndent(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnGetItemHeight(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnSetItemHeight(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnGetVisibleCount(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnGetImageList(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnSetImageList(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnGetBkColor(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnSetBkColor(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnGetCellTextColour(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnSetCellTextColour(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnGetCellBackColour(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnSetCellBackColour(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);

// The messages that name one colour slot each.
LRESULT TreeListGetColourSlot(const TreeListWindowState* s, WPARAM slot);
LRESULT TreeListSetColourSlot(TreeListWindowState* s, WPARAM slot, COLORREF colour);
// The slot is a template argument, so every instance has the plain TreeListHandler signature and
// can stand beside the other handlers. A negative kSlot would turn into a huge WPARAM.
template <int kSlot>
LRESULT TreeListOnGetSlotColour(TreeListWindowState* s, WPARAM, LPARAM)
{
    return TreeListGetColourSlot(s, kSlot);
}
template <int kSlot>
LRESULT TreeListOnSetSlotColour(TreeListWindowState* s, WPARAM, LPARAM lParam)
{
    // COLORREF has 32 bits, so in a 64-bit build the upper half of lParam is dropped: -1 arrives
    // as 0xFFFFFFFF.
    return TreeListSetColourSlot(s, kSlot, static_cast<COLORREF>(lParam));
}

// Multi-selection.
UINT TreeListNextSelected(const TreeListWindowState* s, UINT item, UINT stop);
UINT TreeListNextUnselected(const TreeListWindowState* s, UINT item, UINT stop);
void TreeListClearAnchor(TreeListWindowState* s);
void TreeListSetAnchor(TreeListWindowState* s, UINT item, UINT column);
void TreeListFollowHiddenChildren(TreeListWindowState* s, UINT item, UINT action);
void TreeListSelectBetween(TreeListWindowState* s, UINT base, UINT end, UINT action);
void TreeListToggleRows(TreeListWindowState* s, UINT from, UINT to, UINT skip1, UINT skip2, UINT action);
void TreeListKeySelection(TreeListWindowState* s, UINT oldRow, UINT newRow, bool shift, UINT action);

// Keyboard and mouse.
void TreeListTakeFocus(TreeListWindowState* s);
LRESULT TreeListOnKeyDown(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnKeyUp(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnGetDlgCode(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnLButtonDown(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnLButtonDblClk(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnRButtonDown(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnRButtonDblClk(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnLButtonUp(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnRButtonUp(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnMouseMove(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);

// Tooltips.
void TreeListCreateTooltip(TreeListWindowState* s);
// When the tooltip's item is deleted, ForgetItem calls this and does not reset tooltipItem itself,
// unlike the other fields that name the item.
void TreeListHideTooltip(TreeListWindowState* s);
void TreeListUpdateTooltip(TreeListWindowState* s, UINT item, UINT flags);
LRESULT TreeListOnTimer(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnSetTooltips(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnGetTooltips(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListTooltipText(TreeListWindowState* s, NMHDR* header);

// In-place editing.
HWND TreeListStartEdit(TreeListWindowState* s, UINT item, UINT column, UINT kind);
LRESULT TreeListEndEdit(TreeListWindowState* s, bool store);
// Runs before the deletion sends its own notifications. The item may be 0 or kHandleRoot when the
// whole tree goes, and it is looked up again afterwards.
void TreeListCancelEditIn(TreeListWindowState* s, UINT item);
LRESULT TreeListAutoEdit(TreeListWindowState* s, UINT column, WPARAM key, LPARAM flags);
LRESULT TreeListOnEditLabel(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnGetEditControl(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnSetColumnEditMode(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnSetColumnImageBase(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnCommand(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);

// Focus and enabling.
LRESULT TreeListOnSetFocus(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnKillFocus(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnEnable(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);

// Repainting and scrolling.
bool TreeListRowRect(const TreeListWindowState* s, UINT item, RECT* rect);
bool TreeListInvalidateCell(TreeListWindowState* s, UINT item, UINT column);
bool TreeListInvalidateRow(TreeListWindowState* s, UINT item);
void TreeListInvalidateAll(TreeListWindowState* s);
// The row may equal the new row count. When a full rebuild shrinks A, B, C, D to A, B, C, no
// remaining row differs, so row 3 is passed to repaint the place D left.
void TreeListInvalidateFromRow(TreeListWindowState* s, UINT row);
void TreeListUpdateHScroll(TreeListWindowState* s);
// The rebuild calls this only when the number of rows changed, and after storing the new rowCount.
void TreeListUpdateVScroll(TreeListWindowState* s);
void TreeListFlushScrollBars(TreeListWindowState* s);
LRESULT TreeListOnPaintScrollBars(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
// The upper limit for firstVisibleRow. If this answers 25 after a collapse while row 40 is on top,
// the rebuild scrolls back to row 25.
UINT TreeListLastFirstRow(const TreeListWindowState* s);
void TreeListScrollToRow(TreeListWindowState* s, UINT row);
void TreeListScrollToX(TreeListWindowState* s, int x);
void TreeListScrollRows(TreeListWindowState* s, INT_PTR row);
void TreeListScrollX(TreeListWindowState* s, int x);
UINT TreeListRowPage(const TreeListWindowState* s);
LRESULT TreeListOnVScroll(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnHScroll(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
LRESULT TreeListOnMouseWheel(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);

// Painting and the images the control builds itself.
LRESULT TreeListOnPaint(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
void TreeListFill(HDC dc, const RECT& rect, COLORREF colour);
// With TVS_CHECKBOXES, an item inserted without TVIF_STATE starts at state image 1, held in its
// state as 1 << 12, or 0x1000. An item that passes TVIF_STATE gets only the state image it names.
bool TreeListCreateCheckBoxImages(TreeListWindowState* s);
void TreeListDestroyOwnStateImages(TreeListWindowState* s);
LRESULT TreeListOnCreateDragImage(TreeListWindowState* s, WPARAM wParam, LPARAM lParam);
