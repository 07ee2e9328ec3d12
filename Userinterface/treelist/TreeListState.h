// The tree-list's state: the per-window record, the item and cell records,
// and the lock that guards them. Item handles are small integers: the index
// of the item's slot in the item table (slot 0 is never used).
#pragma once
#include <windows.h>
#include <commctrl.h>
#include "treelist/TreeList.h"

enum {
    kTreeListMaxColumns = 32,
    kTreeListColourSlots = 11,
    kTreeListTextBufferSize = 260,
    kTreeListMaxTextLength = 65535,
    kTreeListMaxUserDataSize = 0x1000000
};

// Callback bits of items and cells.
enum : BYTE {
    kCallbackText = 0x01,
    kCallbackImage = 0x02,
    kCallbackSelectedImage = 0x20,
    kCallbackChildren = 0x40
};

// Flag bits of items and cells.
enum : BYTE {
    kFlagAutoChildren = 0x01,   // the button follows whether children exist
    kFlagButton = 0x02,
    kFlagImageShown = 0x04,     // set by painting
    kFlagDropHighlighted = 0x08,
    kFlagOwnTextColour = 0x10,
    kFlagOwnBackColour = 0x20,
    kFlagMarked = 0x40
};

// State bits that belong to the item and are shared by all its cells.
enum : UINT { kItemLevelStateBits = 0xE2 };

// The focused state bit (TVIS_FOCUSED, not declared by every header set).
enum : UINT { kStateFocused = 0x0001 };

// Colour slot of the insert-mark row.
enum { kColourInsertMark = 10 };

struct TreeListCellRecord {
    char* text;             // null: no text, or a callback text
    UINT state;             // the cell's own bits; 0xE2 come from the item
    int iImage;             // -2 none, -1 callback
    int textWidth;          // 0: to be measured
    WORD textLength;
    BYTE callbackBits;
    BYTE flags;
    COLORREF textColour;
    COLORREF backColour;
};

// Allocated together with the item's user-data block, which follows it.
struct TreeListItemRecord {
    LPARAM lParam;
    char* text;             // own copy; null for a callback text
    UINT state;
    int iImage;
    int iSelectedImage;
    UINT rowPlusOne;        // row index + 1; 0 when not in the row list
    UINT firstChild, lastChild;
    UINT prevSibling, nextSibling;
    UINT parent;            // 0 at the root level
    UINT level;
    int textWidth;          // 0: to be measured
    WORD textLength;
    BYTE callbackBits;
    BYTE flags;
    COLORREF textColour;
    COLORREF backColour;
};

// Guards the state against other threads, but never blocks the thread that
// holds it: the control's notification handlers send messages straight back.
struct TreeListLock {
    CRITICAL_SECTION section;
    UINT depth;             // times the holding thread has entered
};

struct TreeListWindowState {
    HWND window;
    TreeListLock lock;
    HIMAGELIST stateImageList;
    HIMAGELIST normalImageList;
    HFONT normalFont;
    HFONT boldFont;
    HFONT measuredFont;
    HFONT tooltipFont;
    HWND editorWindow;
    HWND headerWindow;
    HWND tooltipWindow;
    COLORREF colours[kTreeListColourSlots];
    int fontHeight;
    int fontAscent;
    int textOffset;
    UINT ownsStateImages;
    int stateImageWidth, stateImageHeight;
    int normalImageWidth, normalImageHeight;
    int rowHeight;
    int indent;
    int buttonCentre;
    int widestRow;
    UINT rowCount;
    UINT* rowItems;             // visible items in display order
    TreeListItemRecord** itemTable;                     // by handle
    TreeListCellRecord** cellTables[kTreeListMaxColumns];  // by column (1 and up), then handle
    UINT tableCapacity;         // highest possible handle
    UINT itemCount;
    UINT lastHandle;
    UINT userDataSize;
    UINT firstChild, lastChild; // of the root level
    UINT firstVisibleRow;
    int scrollOffsetX;
    UINT clientWidth, clientHeight;
    UINT windowStyle;
    UINT extendedStyle;
    UINT headerHeight;
    UINT pageRows;
    UINT fullRows;
    UINT columnCount;
    UINT autoWidthColumnCount;
    UINT selectedCount;
    UINT rangeBase;
    UINT caretItem, caretColumn;
    UINT markedItem, markedColumn;
    UINT tooltipItem, tooltipCountdown, tooltipColumn;
    int tooltipX, tooltipY;
    UINT editorKind, editItem, editColumn;
    UINT lastHScrollPage, lastHScrollRange;
    UINT lastVScrollPage, lastVScrollRange;
    int boldEllipsisWidth, ellipsisWidth;
    UINT dropItem, dropColumn;
    UINT insertMarkItem;
    UINT dragButtons, dragItem, dragColumn;
    char textBuffer[kTreeListTextBufferSize];
    char secondTextBuffer[kTreeListTextBufferSize];
    char tooltipText[kTreeListTextBufferSize];
    BYTE columnEditMode[kTreeListMaxColumns];
    BYTE columnListCount[kTreeListMaxColumns];
    BYTE columnSeparator[kTreeListMaxColumns];
    int columnImageBase[kTreeListMaxColumns];
    const void* columnList[kTreeListMaxColumns];
    int columnEdges[kTreeListMaxColumns + 2];
    BYTE columnAutoWidth[kTreeListMaxColumns];
    BYTE columnAlignment[kTreeListMaxColumns];
    BYTE colourSetByUser[kTreeListColourSlots];
    BYTE fixedRowHeight;
    BYTE busy;                  // a sorted insert or a sort has lent the lock out
    BYTE rootLines;
    BYTE hasFocus;
    BYTE enabled;
    BYTE editTextFromCallback;
    BYTE deferredClick;
    BYTE rangeBaseValid;
    // Frames of the window procedure running on this state: a window
    // destroyed from inside a notification is freed when the outermost
    // frame returns.
    UINT activeCalls;
    BYTE destroyed;
    HWND destroyedParent;       // where the deletions at destruction are told
    UINT_PTR destroyedId;
    // Scroll-bar ranges and positions wait for the end of the message; their
    // painting waits for the message loop.
    BYTE hScrollPending, vScrollPending, scrollBarPaintPending;
    // Counts the edits started, so that the end of one edit can tell whether
    // the parent started another meanwhile.
    UINT editGeneration;
};

// The record of a live item, or null.
inline TreeListItemRecord* TreeListItem(const TreeListWindowState* s, UINT item)
{
    return item != 0 && item <= s->tableCapacity ? s->itemTable[item] : nullptr;
}

// The cell record of a live item in column 1 and up, or null.
inline TreeListCellRecord* TreeListCell(const TreeListWindowState* s, UINT item, UINT column)
{
    if (column == 0 || column >= s->columnCount || !TreeListItem(s, item))
        return nullptr;
    return s->cellTables[column][item];
}

// The user-data block that follows an item record.
inline BYTE* TreeListUserData(TreeListItemRecord* record)
{
    return reinterpret_cast<BYTE*>(record + 1);
}

// Handles and the special insert positions are 32-bit values; the upper half
// of a pointer-sized handle is not looked at, so TVI_ROOT and the like match
// whether or not the caller sign-extended them.
inline UINT TreeListHandleValue(ULONG_PTR value)
{
    return static_cast<UINT>(value);
}
inline UINT TreeListHandleValue(HTREEITEM item)
{
    return static_cast<UINT>(reinterpret_cast<ULONG_PTR>(item));
}
inline HTREEITEM TreeListHandle(UINT item)
{
    return reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(item));
}

enum : UINT {
    kHandleRoot = 0xFFFF0000,
    kHandleFirst = 0xFFFF0001,
    kHandleLast = 0xFFFF0002,
    kHandleSort = 0xFFFF0003,
    kHandleAfterItem = 0xFFFF0005,
    kHandleBeforeItem = 0xFFFF0006,
    kHandleAtPosition = 0xFFE00000,
    kHandleAtPositionEnd = 0xFFF00000
};

// Holds the lock for a scope.
class TreeListLockGuard {
public:
    explicit TreeListLockGuard(TreeListWindowState* s);
    ~TreeListLockGuard();
    TreeListLockGuard(const TreeListLockGuard&) = delete;
    TreeListLockGuard& operator=(const TreeListLockGuard&) = delete;
private:
    TreeListWindowState* m_state;
};

// Lends the lock out for a scope (a call out of the control) and takes it back
// afterwards. Whatever was read from the state before must be read again.
class TreeListLockLoan {
public:
    explicit TreeListLockLoan(TreeListWindowState* s);
    ~TreeListLockLoan();
    TreeListLockLoan(const TreeListLockLoan&) = delete;
    TreeListLockLoan& operator=(const TreeListLockLoan&) = delete;
private:
    TreeListWindowState* m_state;
    UINT m_depth;
};
