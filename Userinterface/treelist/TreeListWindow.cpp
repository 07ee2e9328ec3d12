// The tree-list's window class, the life of its state, the message dispatch
// and the notifications to the parent.
#include "treelist/TreeListInternal.h"
#include <algorithm>
#include <cstdlib>

namespace {

// Set only when RegisterClassExA succeeds, so a failed registration is tried again on the next
// call.
bool g_classRegistered = false;
// Counts the live tree-list windows, -1 while there are none.
LONG g_sharedUsers = -1;
// One set of GDI objects for all tree-list windows. It is filled when the first window is created
// and emptied again when the last one's state is freed.
TreeListSharedGdi g_shared = {};

void AcquireSharedGdi()
{
    // The count starts at -1, so the first window brings it to 0 and creates the pen; a second
    // brings it to 1 and returns here.
    if (++g_sharedUsers != 0)
        return;
    LOGBRUSH brush = { BS_SOLID, GetSysColor(COLOR_BTNSHADOW), 0 };
    // PS_ALTERNATE sets every other pixel and is valid only for cosmetic pens, which take their
    // colour from a solid brush. If no such pen can be made, a black PS_DOT pen stands in.
    g_shared.dottedPen = ExtCreatePen(PS_COSMETIC | PS_ALTERNATE, 1, &brush, 0, nullptr);
    if (!g_shared.dottedPen)
        g_shared.dottedPen = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
}

void ReleaseSharedGdi()
{
    // With two windows the count is 1: the first release leaves 0 and keeps the objects, the
    // second leaves -1 and deletes them.
    if (--g_sharedUsers >= 0)
        return;
    for (HGDIOBJ object : { static_cast<HGDIOBJ>(g_shared.normalFont),
                            static_cast<HGDIOBJ>(g_shared.boldFont),
                            static_cast<HGDIOBJ>(g_shared.dottedPen) })
        if (object)
            DeleteObject(object);
    // Clearing the handles keeps a later first window from finding objects that are already
    // deleted.
    g_shared = TreeListSharedGdi();
}

// Lines at the root count only together with buttons or lines; TVS_LINESATROOT alone gives 0.
BYTE RootLines(UINT style)
{
    return (style & TVS_LINESATROOT) && (style & (TVS_HASBUTTONS | TVS_HASLINES)) ? 1 : 0;
}

// Builds the state and ties it to the window. Returning -1 makes the window creation fail; at that
// point no state pointer is stored and no shared GDI user is counted, so there is nothing else to
// undo.
LRESULT OnCreate(HWND window)
{
    // Zeroed memory is the valid starting state: no items, no caret, no child windows, nothing
    // pending and no running calls.
    auto* s = static_cast<TreeListWindowState*>(calloc(1, sizeof(TreeListWindowState)));
    if (!s)
        return -1;
    if (!TreeListCreateTables(s)) {
        free(s);
        return -1;
    }
    AcquireSharedGdi();
    // From here on TreeListWndProc finds the state and dispatches messages to it. The lock and
    // s->window are therefore set up before the calls below that create windows or work on the
    // control.
    SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(s));

    s->indent = 19;
    s->buttonCentre = 7;
    s->windowStyle = static_cast<UINT>(GetWindowLongA(window, GWL_STYLE));
    TreeListLockInit(s);
    s->window = window;
    s->enabled = IsWindowEnabled(window) ? 1 : 0;
    s->rootLines = RootLines(s->windowStyle);

    if (!(s->windowStyle & TVS_NOTOOLTIPS))
        TreeListCreateTooltip(s);
    TreeListUpdateFonts(s);
    if (s->windowStyle & TVS_CHECKBOXES)
        TreeListCreateCheckBoxImages(s);
    TreeListUpdateRowHeight(s);
    TreeListSetDefaultColours(s);
    TreeListUpdateVScroll(s);
    // WM_CREATE does not pass through the dispatcher, whose end normally brings the scroll bars up
    // to date, so it is done by hand here.
    TreeListFlushScrollBars(s);
    return 0;
}

// The parent may destroy the control from inside a notification or a sort
// callback: every item is deleted (each with its TVN_DELETEITEM) and the
// window let go here, but the state is freed only when the outermost message
// handler running on it has returned.
LRESULT OnDestroy(TreeListWindowState* s, WPARAM, LPARAM)
{
    if (s->destroyed)
        return 0;
    // The guard ends with this handler, before TreeListWndProc can reach FreeState, which deletes
    // the lock.
    TreeListLockGuard guard(s);
    // A handler may destroy the window once more while its items go: the
    // rest of them are still reported, to the parent known now.
    s->destroyedParent = GetParent(s->window);
    s->destroyedId = static_cast<UINT_PTR>(GetWindowLongPtrA(s->window, GWLP_ID));
    // Set only after the parent and the id are saved, because TreeListNotify uses the saved values
    // from now on. It also stops a second WM_DESTROY above and keeps TreeListFlushScrollBars off
    // the window.
    s->destroyed = 1;
    s->busy = 0;
    // The window still points to the state here, so a parent that handles a deletion notification
    // can still send messages to the control and get answers.
    TreeListDeleteItem(s, kHandleRoot, false);
    // The same id as kTooltipTimer in TreeListTooltip.cpp, which is local to that file: change
    // both together.
    KillTimer(s->window, 0x3912);
    // The list holds copies of the handles, so a message handled during DestroyWindow may change
    // the fields without disturbing the loop. A tooltip window handed in with TVM_SETTOOLTIPS is
    // destroyed here too.
    for (HWND child : { s->editorWindow, s->headerWindow, s->tooltipWindow })
        if (child)
            DestroyWindow(child);
    s->editorWindow = s->headerWindow = s->tooltipWindow = nullptr;
    TreeListDestroyOwnStateImages(s);
    // Later messages to the window find no state and go to DefWindowProcA. Handlers still running
    // further out keep their own pointer, which stays valid until FreeState.
    SetWindowLongPtrA(s->window, 0, 0);
    return 0;
}

// Runs when no handler is left on the state and the lock is not held. It sends no notifications:
// any record still in the table is simply released.
void FreeState(TreeListWindowState* s)
{
    // Handles run from 1 up to and including tableCapacity; slot 0 is never used.
    for (UINT item = 1; item <= s->tableCapacity; ++item) {
        if (TreeListItemRecord* record = s->itemTable[item]) {
            TreeListFreeCells(s, item);
            free(record->text);
            // The user-data block lies in the same allocation and goes with the record; the text
            // is a block of its own.
            free(record);
        }
    }
    TreeListFreeTables(s);
    TreeListLockDelete(s);
    free(s);
    // Matches the AcquireSharedGdi in OnCreate, which ran only for windows whose state was
    // completely allocated.
    ReleaseSharedGdi();
}

LRESULT OnStyleChanged(TreeListWindowState* s, WPARAM wParam, LPARAM lParam)
{
    // WM_STYLECHANGED also reports extended window styles (GWL_EXSTYLE), which are ignored here.
    if (static_cast<int>(wParam) != GWL_STYLE)
        return 0;
    const UINT oldStyle = s->windowStyle;
    const UINT newStyle = reinterpret_cast<const STYLESTRUCT*>(lParam)->styleNew;
    const UINT changed = oldStyle ^ newStyle;
    // Stored before anything is updated, because the scroll-bar functions below read TVS_NOSCROLL
    // from the state and not from the message.
    s->windowStyle = newStyle;

    if (changed & (TVS_CHECKBOXES | TVS_NONEVENHEIGHT)) {
        // A state image list that is already there is kept and no check-box images are made.
        if ((newStyle & TVS_CHECKBOXES) && !s->stateImageList)
            TreeListCreateCheckBoxImages(s);
        if (!(newStyle & TVS_CHECKBOXES))
            TreeListDestroyOwnStateImages(s);
        TreeListUpdateRowHeight(s);
        // Comes after the row height, since the vertical page is counted in full rows.
        TreeListUpdateVScroll(s);
    }
    if (changed & (TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_RTLREADING |
                   TVS_CHECKBOXES | TVS_TRACKSELECT)) {
        s->rootLines = RootLines(newStyle);
        TreeListInvalidateAll(s);
    }
    // Setting TVS_NOSCROLL makes both ranges 0, which also moves the view back to the start: with
    // 40 rows, a page of 10 and first row 12, 10 >= 0 resets the first row to 0. Clearing the
    // style brings the range of 40 back, but not the old position.
    if (changed & TVS_NOSCROLL) {
        TreeListUpdateHScroll(s);
        TreeListUpdateVScroll(s);
    }
    if (changed & TVS_NOTOOLTIPS) {
        // Only the tip is hidden; the tooltip window stays. If the style is cleared later,
        // TreeListCreateTooltip finds that window and returns at once.
        if (newStyle & TVS_NOTOOLTIPS)
            TreeListHideTooltip(s);
        else
            TreeListCreateTooltip(s);
    }
    return 0;
}

LRESULT OnSetExtendedStyle(TreeListWindowState* s, WPARAM wParam, LPARAM lParam)
{
    // A mask of 0 means all bits. Otherwise only the masked bits change: old style 5, mask 4 and
    // value 0 give 1.
    const UINT mask = wParam ? static_cast<UINT>(wParam) : ~0u;
    const UINT oldStyle = s->extendedStyle;
    const UINT newStyle = (oldStyle & ~mask) | (static_cast<UINT>(lParam) & mask);
    // A call that changes nothing returns without taking the lock. In either case the answer is
    // the style now in force, not the previous one.
    if (newStyle == oldStyle)
        return newStyle;

    TreeListLockGuard guard(s);
    s->extendedStyle = newStyle;
    const UINT changed = oldStyle ^ newStyle;
    if (changed & TLXS_NOHSCROLL)
        TreeListUpdateHScroll(s);
    if (changed & TLXS_GRIDLINES) {
        TreeListUpdateRowHeight(s);
        TreeListUpdateVScroll(s);
    }
    if (changed & 0xE1000)
        TreeListInvalidateAll(s);
    // Needed only when cell selection is switched off while there is a caret item; switching it on
    // does not touch the selection here.
    if ((changed & TLXS_CELLSELECT) && !(newStyle & TLXS_CELLSELECT) && s->caretItem)
        TreeListSelectItem(s, s->caretItem, 0, 0);
    return newStyle;
}

LRESULT OnGetExtendedStyle(TreeListWindowState* s, WPARAM, LPARAM)
{
    return s->extendedStyle;
}

LRESULT OnGetCount(TreeListWindowState* s, WPARAM, LPARAM)
{
    return s->itemCount;
}

LRESULT OnSetUserDataSize(TreeListWindowState* s, WPARAM, LPARAM lParam)
{
    // Sizes from 0 to kTreeListMaxUserDataSize inclusive are accepted. The check comes before the
    // cast to UINT, which would turn a negative size into a huge one.
    if (lParam < 0 || lParam > kTreeListMaxUserDataSize)
        return -1;
    TreeListLockGuard guard(s);
    // The block is allocated together with each item record, so its size is fixed as long as items
    // exist. The answer 0 therefore means refused, or that a size of 0 was accepted.
    if (s->itemCount)
        return 0;
    s->userDataSize = static_cast<UINT>(lParam);
    return lParam;
}

LRESULT OnGetUserDataSize(TreeListWindowState* s, WPARAM, LPARAM)
{
    return s->userDataSize;
}

// Answers a pointer straight into the item's record, so the caller may use it only while the item
// lives. The answer is 0 for an unknown handle or when no user data is configured.
LRESULT OnGetItemUserData(TreeListWindowState* s, WPARAM, LPARAM lParam)
{
    TreeListItemRecord* record = TreeListItem(s, TreeListHandleValue(static_cast<ULONG_PTR>(lParam)));
    if (!s->userDataSize || !record)
        return 0;
    return reinterpret_cast<LRESULT>(TreeListUserData(record));
}

// kLockHeld: the dispatcher holds the lock while the handler runs.
// kLockByHandler: the handler takes it itself, only where it changes state.
// kLockNone: the handler reads or writes single fields without it.
enum LockRule { kLockHeld, kLockByHandler, kLockNone };

// A message without an entry goes to DefWindowProcA. A new entry must stand at its place in the
// order and name the lock rule its handler is written for.
struct DispatchEntry {
    UINT message;
    LockRule lock;
    TreeListHandler handler;
};

// Sorted by message number.
constexpr DispatchEntry kDispatch[] = {
    { WM_DESTROY,                 kLockByHandler, OnDestroy },
    { WM_SIZE,                    kLockByHandler, TreeListOnSize },
    { WM_SETFOCUS,                kLockByHandler, TreeListOnSetFocus },
    { WM_KILLFOCUS,               kLockByHandler, TreeListOnKillFocus },
    { WM_ENABLE,                  kLockByHandler, TreeListOnEnable },
    { WM_PAINT,                   kLockByHandler, TreeListOnPaint },
    { WM_SYSCOLORCHANGE,          kLockHeld,      TreeListOnSysColorChange },
    { WM_SETFONT,                 kLockHeld,      TreeListOnSetFont },
    { WM_NOTIFY,                  kLockByHandler, TreeListOnNotify },
    { WM_STYLECHANGED,            kLockHeld,      OnStyleChanged },
    { WM_GETDLGCODE,              kLockNone,      TreeListOnGetDlgCode },
    { WM_KEYDOWN,                 kLockHeld,      TreeListOnKeyDown },
    { WM_KEYUP,                   kLockNone,      TreeListOnKeyUp },
    { WM_COMMAND,                 kLockByHandler, TreeListOnCommand },
    { WM_TIMER,                   kLockByHandler, TreeListOnTimer },
    { WM_HSCROLL,                 kLockNone,      TreeListOnHScroll },
    { WM_VSCROLL,                 kLockNone,      TreeListOnVScroll },
    { WM_MOUSEMOVE,               kLockByHandler, TreeListOnMouseMove },
    { WM_LBUTTONDOWN,             kLockHeld,      TreeListOnLButtonDown },
    { WM_LBUTTONUP,               kLockByHandler, TreeListOnLButtonUp },
    { WM_LBUTTONDBLCLK,           kLockHeld,      TreeListOnLButtonDblClk },
    { WM_RBUTTONDOWN,             kLockHeld,      TreeListOnRButtonDown },
    { WM_RBUTTONUP,               kLockNone,      TreeListOnRButtonUp },
    { WM_RBUTTONDBLCLK,           kLockHeld,      TreeListOnRButtonDblClk },
    { WM_MOUSEWHEEL,              kLockNone,      TreeListOnMouseWheel },
    { TVM_INSERTITEMA,            kLockHeld,      TreeListOnInsertItem },
    { TVM_DELETEITEM,             kLockHeld,      TreeListOnDeleteItem },
    { TVM_EXPAND,                 kLockHeld,      TreeListOnExpand },
    { TVM_GETITEMRECT,            kLockHeld,      TreeListOnGetItemRect },
    { TVM_GETCOUNT,               kLockNone,      OnGetCount },
    { TVM_GETINDENT,              kLockNone,      TreeListOnGetIndent },
    { TVM_SETINDENT,              kLockByHandler, TreeListOnSetIndent },
    { TVM_GETIMAGELIST,           kLockNone,      TreeListOnGetImageList },
    { TVM_SETIMAGELIST,           kLockHeld,      TreeListOnSetImageList },
    { TVM_GETNEXTITEM,            kLockHeld,      TreeListOnGetNextItem },
    { TVM_SELECTITEM,             kLockHeld,      TreeListOnSelectItem },
    { TVM_GETITEMA,               kLockHeld,      TreeListOnGetItem },
    { TVM_SETITEMA,               kLockHeld,      TreeListOnSetItem },
    { TVM_EDITLABELA,             kLockHeld,      TreeListOnEditLabel },
    { TVM_GETEDITCONTROL,         kLockNone,      TreeListOnGetEditControl },
    { TVM_GETVISIBLECOUNT,        kLockNone,      TreeListOnGetVisibleCount },
    { TVM_HITTEST,                kLockHeld,      TreeListOnHitTest },
    { TVM_CREATEDRAGIMAGE,        kLockHeld,      TreeListOnCreateDragImage },
    { TVM_SORTCHILDREN,           kLockHeld,      TreeListOnSortChildren },
    { TVM_ENSUREVISIBLE,          kLockHeld,      TreeListOnEnsureVisible },
    { TVM_SORTCHILDRENCB,         kLockHeld,      TreeListOnSortChildrenCB },
    { TVM_SETTOOLTIPS,            kLockNone,      TreeListOnSetTooltips },
    { TVM_GETTOOLTIPS,            kLockNone,      TreeListOnGetTooltips },
    { TVM_SETINSERTMARK,          kLockHeld,      TreeListOnSetInsertMark },
    { TVM_SETITEMHEIGHT,          kLockByHandler, TreeListOnSetItemHeight },
    { TVM_GETITEMHEIGHT,          kLockNone,      TreeListOnGetItemHeight },
    { TVM_SETBKCOLOR,             kLockHeld,      TreeListOnSetBkColor },
    { TVM_SETTEXTCOLOR,           kLockHeld,      TreeListOnSetSlotColour<4> },
    { TVM_GETBKCOLOR,             kLockNone,      TreeListOnGetBkColor },
    { TVM_GETTEXTCOLOR,           kLockNone,      TreeListOnGetSlotColour<4> },
    { TVM_SETINSERTMARKCOLOR,     kLockHeld,      TreeListOnSetSlotColour<kColourInsertMark> },
    { TVM_GETINSERTMARKCOLOR,     kLockNone,      TreeListOnGetSlotColour<kColourInsertMark> },
    { TVM_GETITEMSTATE,           kLockHeld,      TreeListOnGetItemState },
    { TVM_SETLINECOLOR,           kLockHeld,      TreeListOnSetSlotColour<5> },
    { TVM_GETLINECOLOR,           kLockNone,      TreeListOnGetSlotColour<5> },
    { TVM_SETEXTENDEDSTYLE,       kLockByHandler, OnSetExtendedStyle },
    { TVM_GETEXTENDEDSTYLE,       kLockNone,      OnGetExtendedStyle },
    { TLM_SETCOLUMNIMAGEBASE,     kLockHeld,      TreeListOnSetColumnImageBase },
    { TLM_SETCOLUMNEDITMODE,      kLockHeld,      TreeListOnSetColumnEditMode },
    { TLM_SORTCHILDRENBYCALLBACK, kLockHeld,      TreeListOnSortChildrenByCallback },
    { TLM_GETITEMUSERDATA,        kLockNone,      OnGetItemUserData },
    { TLM_GETUSERDATASIZE,        kLockNone,      OnGetUserDataSize },
    { TLM_SETUSERDATASIZE,        kLockByHandler, OnSetUserDataSize },
    { TLM_GETCOLUMNWIDTH,         kLockNone,      TreeListOnGetColumnWidth },
    { TLM_SETCOLUMNWIDTH,         kLockNone,      TreeListOnSetColumnWidth },
    { TLM_GETCOLUMN,              kLockNone,      TreeListOnGetColumn },
    { TLM_SETCOLUMN,              kLockNone,      TreeListOnSetColumn },
    { TLM_GETITEMROW,             kLockHeld,      TreeListOnGetItemRow },
    { TLM_GETROWCOUNT,            kLockNone,      TreeListOnGetRowCount },
    { TLM_GETROWITEM,             kLockHeld,      TreeListOnGetRowItem },
    { TLM_GETCELLTEXTCOLOUR,      kLockHeld,      TreeListOnGetCellTextColour },
    { TLM_SETCELLTEXTCOLOUR,      kLockHeld,      TreeListOnSetCellTextColour },
    { TLM_GETCELLBACKCOLOUR,      kLockHeld,      TreeListOnGetCellBackColour },
    { TLM_SETCELLBACKCOLOUR,      kLockHeld,      TreeListOnSetCellBackColour },
    { TLM_DROPHIGHLIGHTCELL,      kLockHeld,      TreeListOnDropHighlightCell },
    { TLM_SELECTCELL,             kLockHeld,      TreeListOnSelectCell },
    { TLM_INSERTCOLUMN,           kLockHeld,      TreeListOnInsertColumn },
    { TLM_DELETECOLUMN,           kLockHeld,      TreeListOnDeleteColumn },
    { TLM_GETCOLUMNCOUNT,         kLockNone,      TreeListOnGetColumnCount },
    { TLM_GETHEADER,              kLockNone,      TreeListOnGetHeader },
    { kTreeListPaintScrollBars,   kLockNone,      TreeListOnPaintScrollBars },
};

constexpr bool IsSortedByMessage()
{
    // Using >= also rejects two entries for the same message, of which FindEntry could only ever
    // find the first.
    for (size_t i = 1; i < sizeof(kDispatch) / sizeof(kDispatch[0]); ++i)
        if (kDispatch[i - 1].message >= kDispatch[i].message)
            return false;
    return true;
}
static_assert(IsSortedByMessage(), "the dispatch table must be sorted by message number");

const DispatchEntry* FindEntry(UINT message)
{
    const DispatchEntry* end = kDispatch + sizeof(kDispatch) / sizeof(kDispatch[0]);
    // Gives the first entry whose number is not below the message. WM_CHAR (0x102), which has no
    // entry, lands on WM_COMMAND (0x111), so the numbers must still be compared; a message above
    // the last entry gives end.
    const DispatchEntry* entry = std::lower_bound(kDispatch, end, message,
        [](const DispatchEntry& e, UINT m) { return e.message < m; });
    return entry != end && entry->message == message ? entry : nullptr;
}

LRESULT CALLBACK TreeListWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE)
        return OnCreate(window);
    // Zero before OnCreate has stored the state and again after OnDestroy, so messages at either
    // end of the window's life get the default handling.
    auto* s = reinterpret_cast<TreeListWindowState*>(GetWindowLongPtrA(window, 0));
    const DispatchEntry* entry = s ? FindEntry(message) : nullptr;
    if (!entry)
        return DefWindowProcA(window, message, wParam, lParam);
    // Handlers can be nested: a click runs at 1, and if its notification makes the parent destroy
    // the control, WM_DESTROY runs at 2. Coming back to 1 frees nothing; the state goes when the
    // click handler has returned as well.
    ++s->activeCalls;
    LRESULT result;
    // kLockByHandler and kLockNone are treated alike here; the difference only tells the reader
    // who is responsible for the lock.
    if (entry->lock != kLockHeld) {
        result = entry->handler(s, wParam, lParam);
    } else {
        // The inner scope releases the lock before the count drops, because FreeState deletes it
        // and TreeListFlushScrollBars must run without it.
        TreeListLockGuard guard(s);
        result = entry->handler(s, wParam, lParam);
    }
    // The end of the outermost message: the scroll bars take what it changed.
    if (--s->activeCalls == 0) {
        // This must be looked at after the handler, which may itself have been the one that
        // destroyed the window.
        if (s->destroyed)
            FreeState(s);
        else
            TreeListFlushScrollBars(s);
    }
    return result;
}

}

BOOL TreeListRegisterClass()
{
    if (g_classRegistered)
        return TRUE;
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    // Without CS_DBLCLKS Windows would not send the double-click messages that the dispatch table
    // handles.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = TreeListWndProc;
    // Room for the state pointer at offset 0. Windows fills the extra bytes with zeros, which
    // TreeListWndProc takes as no state yet.
    wc.cbWndExtra = sizeof(TreeListWindowState*);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = WC_TREELISTA;
    g_classRegistered = RegisterClassExA(&wc) != 0;
    return g_classRegistered;
}

// The handles are good only while at least one tree-list window lives. Fonts stored through this
// reference are deleted by ReleaseSharedGdi along with the pen.
TreeListSharedGdi& TreeListShared()
{
    return g_shared;
}

// Sends WM_NOTIFY to the parent and waits for the answer; what the parent writes into the
// structure behind the header is there for the caller afterwards. The caller must hold the lock
// and look its items up again on return, since the parent may have deleted them.
LRESULT TreeListNotify(TreeListWindowState* s, NMHDR* header, int code)
{
    HWND window = s->window;
    header->hwndFrom = window;
    // Once destruction has begun, the id and the parent come from the values saved by OnDestroy,
    // so that all deletions are reported to the same place.
    header->idFrom = s->destroyed ? s->destroyedId : static_cast<UINT_PTR>(GetWindowLongPtrA(window, GWLP_ID));
    header->code = static_cast<UINT>(code);
    HWND parent = s->destroyed ? s->destroyedParent : GetParent(window);
    // Everything needed from the state is read before the lock is lent. Taking it back needs the
    // state alive, which the activeCalls count of the running handler ensures even if the parent
    // destroys the window.
    TreeListLockLoan loan(s);
    return SendMessageA(parent, WM_NOTIFY, header->idFrom, reinterpret_cast<LPARAM>(header));
}
