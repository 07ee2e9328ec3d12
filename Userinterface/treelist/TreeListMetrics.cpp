// Fonts, row height, colour defaults, the client size and the hot cell of the
// tree-list.
#include "treelist/TreeListInternal.h"
#include <algorithm>

namespace {

// This is the same value as CLR_NONE, so a colour slot cannot be set to "none"; such a request
// gives the slot back to the system colours.
const COLORREF kColourDefault = 0xFFFFFFFF;

void ClearTextWidths(TreeListWindowState* s)
{
    // Items are numbered from 1 up to and including tableCapacity, and free numbers hold null. The
    // width for column 0 is kept in the item record, which is why the inner loop starts at column
    // 1.
    for (UINT item = 1; item <= s->tableCapacity; ++item) {
        if (!s->itemTable[item])
            continue;
        s->itemTable[item]->textWidth = 0;
        for (UINT column = 1; column < s->columnCount; ++column)
            if (TreeListCellRecord* cell = s->cellTables[column][item])
                cell->textWidth = 0;
    }
}

int EllipsisWidth(HDC dc, HFONT font)
{
    // The font stays selected in the DC on return. The caller must put the original font back, as
    // TreeListUpdateFonts does once after both measurements.
    SelectObject(dc, font);
    SIZE size = {};
    GetTextExtentPoint32A(dc, "...", 3, &size);
    return size.cx;
}

// Selected rows mix 7/8 of the row colour with 1/8 of the highlight.
COLORREF SelectionMix(COLORREF row)
{
    // Each channel is divided before it is multiplied, so it is rounded down and cannot overflow a
    // byte. A row channel of 255 with a highlight channel of 255 gives 7 * 31 + 31 = 248; with a
    // highlight channel of 0 it gives 217.
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    return RGB(7 * (GetRValue(row) / 8) + GetRValue(highlight) / 8,
               7 * (GetGValue(row) / 8) + GetGValue(highlight) / 8,
               7 * (GetBValue(row) / 8) + GetBValue(highlight) / 8);
}

}

// Answers true when the measured font changed.
bool TreeListUpdateFonts(TreeListWindowState* s)
{
    TreeListSharedGdi& shared = TreeListShared();
    // The two default fonts are made once, by the first control that gets here, and kept in the
    // shared state for later ones. They differ only in weight.
    if (!shared.normalFont) {
        LOGFONTA font = {};
        SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof(font), &font, 0);
        font.lfWeight = FW_NORMAL;
        shared.normalFont = CreateFontIndirectA(&font);
        font.lfWeight = FW_BOLD;
        shared.boldFont = CreateFontIndirectA(&font);
    }
    // A null font, as WM_SETFONT may bring, falls back to the shared one.
    if (!s->normalFont)
        s->normalFont = shared.normalFont;
    // Only the shared font has a bold partner. With a caller's font, bold text is drawn and
    // measured in that same font.
    s->boldFont = s->normalFont == shared.normalFont ? shared.boldFont : s->normalFont;

    HDC dc = GetDC(s->window);
    HGDIOBJ oldFont = SelectObject(dc, s->normalFont);
    bool changed = false;
    // The handle is what is compared, so the metrics are read again only when a different font
    // handle arrives.
    if (s->normalFont != s->measuredFont) {
        s->measuredFont = s->normalFont;
        TEXTMETRICA metrics = {};
        GetTextMetricsA(dc, &metrics);
        s->fontHeight = metrics.tmHeight;
        s->fontAscent = metrics.tmAscent + 1;
        // The bit is set for a variable-pitch font.
        s->textOffset = (metrics.tmPitchAndFamily & TMPF_FIXED_PITCH) ? 0 : -1;
        // The cached widths were measured with the old font; 0 discards them.
        ClearTextWidths(s);
        changed = true;
    }
    s->ellipsisWidth = EllipsisWidth(dc, s->normalFont);
    s->boldEllipsisWidth = EllipsisWidth(dc, s->boldFont);
    // The original font must be back in the DC before the release, since a font still selected
    // into a DC cannot be deleted properly.
    SelectObject(dc, oldFont);
    ReleaseDC(s->window, dc);
    return changed;
}

// Colours travel in results as 32-bit values; "none" (0xFFFFFFFF) reads as -1.
LRESULT TreeListColourResult(COLORREF colour)
{
    // The step through LONG extends the sign. A direct cast of the unsigned value would give
    // 4294967295 in a 64-bit LRESULT, and a comparison with -1 would fail.
    return static_cast<LRESULT>(static_cast<LONG>(colour));
}

void TreeListUpdatePageRows(TreeListWindowState* s)
{
    // A header taller than the client area leaves an area of 0, not a negative one that would
    // become a huge unsigned count.
    const int area = std::max(static_cast<int>(s->clientHeight) - static_cast<int>(s->headerHeight), 0);
    // pageRows rounds up and so counts a row that is cut off at the bottom, while fullRows counts
    // whole rows only. An area of 100 with rows of 18 gives 117 / 18 = 6 and 100 / 18 = 5. The row
    // height must not be 0 here.
    s->pageRows = static_cast<UINT>((area + s->rowHeight - 1) / s->rowHeight);
    s->fullRows = static_cast<UINT>(area / s->rowHeight);
}

// The automatic row height fits the images and the font.
void TreeListUpdateRowHeight(TreeListWindowState* s)
{
    // A height set by the caller wins over the automatic one until TreeListOnSetItemHeight
    // receives -1.
    if (s->fixedRowHeight)
        return;
    // The height is at least 10, and each image or font needs 2 more than its own height. A font
    // height of 13 gives 15; grid lines make that 16, and without them the rounding to an even
    // height does, unless TVS_NONEVENHEIGHT is set.
    int height = 10;
    if (s->stateImageList)
        height = std::max(height, s->stateImageHeight + 2);
    height = std::max(height, s->normalImageHeight + 2);
    height = std::max(height, s->fontHeight + 2);
    if (s->extendedStyle & TLXS_GRIDLINES)
        ++height;
    if (!(s->windowStyle & TVS_NONEVENHEIGHT) && (height & 1))
        ++height;
    if (height == s->rowHeight)
        return;
    s->rowHeight = height;
    // The row counts depend on the height and are renewed here, but the vertical scroll bar is
    // not. The callers in these handlers call TreeListUpdateVScroll afterwards.
    TreeListUpdatePageRows(s);
    InvalidateRect(s->window, nullptr, FALSE);
}

// The header came or went: the rows start elsewhere.
void TreeListRowsAreaChanged(TreeListWindowState* s)
{
    // The counts are renewed explicitly because TreeListUpdateRowHeight returns early when the
    // height is fixed or stays the same. The scroll bar comes last, when both are settled.
    TreeListUpdatePageRows(s);
    TreeListUpdateRowHeight(s);
    TreeListUpdateVScroll(s);
    InvalidateRect(s->window, nullptr, FALSE);
}

// Slots the caller has not set follow the system colours.
void TreeListSetDefaultColours(TreeListWindowState* s)
{
    auto follow = [s](int slot, COLORREF colour) {
        if (!s->colourSetByUser[slot])
            s->colours[slot] = colour;
    };
    follow(0, GetSysColor(COLOR_WINDOW));
    follow(6, GetSysColor(COLOR_BTNSHADOW));
    follow(2, GetSysColor(COLOR_WINDOW));
    follow(4, GetSysColor(COLOR_WINDOWTEXT));
    follow(5, GetSysColor(COLOR_WINDOWTEXT));
    follow(3, GetSysColor(COLOR_BTNFACE));
    // A COLORREF keeps blue in its third byte, so the XOR inverts only blue: black window text
    // (0x000000) gives pure blue (0xFF0000).
    follow(7, GetSysColor(COLOR_WINDOWTEXT) ^ 0xFF0000);
    follow(kColourInsertMark, GetSysColor(COLOR_INFOBK));
    follow(1, GetSysColor(COLOR_INFOBK));
    // Slots 8 and 9 are mixed from what slots 1 and 2 now hold, be it a caller's colour or the
    // system's, so these two lines must stay after those slots are filled.
    follow(8, SelectionMix(s->colours[1]));
    follow(9, SelectionMix(s->colours[2]));
}

// The hot (drop-highlighted) cell. Answers 1 when set (or already so), 0 when
// cleared by a bad column or item, or when the cell does not exist.
LRESULT TreeListSetHotCell(TreeListWindowState* s, UINT item, UINT column)
{
    bool clearing = false;
    // Without cell selection the column asked for is ignored and the whole request applies to
    // column 0.
    if (!(s->extendedStyle & TLXS_CELLSELECT))
        column = 0;
    else if (column != 0 && column >= s->columnCount)
        clearing = true;
    if (item > s->tableCapacity)
        clearing = true;
    // Item 0 within range is a plain request to clear and answers 1. A bad item or column also
    // clears the highlight, but answers 0.
    if (clearing)
        item = column = 0;
    if (item == s->dropItem && column == s->dropColumn)
        return clearing ? 0 : 1;

    if (TreeListItemRecord* old = TreeListItem(s, s->dropItem)) {
        // Column 0 keeps its flag in the item record, the other columns keep theirs in the cell
        // record. The old flag must go before the new one is set, so that only one cell is
        // highlighted.
        if (TreeListCellRecord* cell = TreeListCell(s, s->dropItem, s->dropColumn))
            cell->flags &= ~kFlagDropHighlighted;
        else if (s->dropColumn == 0)
            old->flags &= ~kFlagDropHighlighted;
        TreeListInvalidateCell(s, s->dropItem, s->dropColumn);
    }
    // The stored position is reset before the new cell is looked up. If that cell does not exist,
    // nothing is highlighted and no stale position remains.
    s->dropItem = s->dropColumn = 0;
    if (!item)
        return clearing ? 0 : 1;

    BYTE* flags = nullptr;
    if (column >= 1) {
        // A cell without a record is not created just to be highlighted; the call answers 0
        // instead.
        if (TreeListCellRecord* cell = TreeListCell(s, item, column))
            flags = &cell->flags;
    } else if (TreeListItemRecord* record = TreeListItem(s, item)) {
        flags = &record->flags;
    }
    if (!flags)
        return 0;
    *flags |= kFlagDropHighlighted;
    s->dropItem = item;
    s->dropColumn = column;
    TreeListInvalidateCell(s, item, column);
    return 1;
}

LRESULT TreeListOnDropHighlightCell(TreeListWindowState* s, WPARAM wParam, LPARAM lParam)
{
    // The message carries the column in wParam and the item handle in lParam.
    return TreeListSetHotCell(s, TreeListHandleValue(static_cast<ULONG_PTR>(lParam)), static_cast<UINT>(wParam));
}

// The auto-width columns share a change of the width; the header is redrawn
// at once afterwards, with the lock given back.
LRESULT TreeListOnSize(TreeListWindowState* s, WPARAM, LPARAM lParam)
{
    const UINT width = LOWORD(lParam);
    const UINT height = HIWORD(lParam);
    // This is set only when the columns shared a change of width. The redraw waits until the
    // guard's block has ended, because RDW_UPDATENOW paints the header before it returns.
    HWND sharedHeader = nullptr;
    {
        TreeListLockGuard guard(s);
        if (width != s->clientWidth && s->autoWidthColumnCount) {
            // The old client width is still needed for the difference, so it is stored only
            // further down. The casts let a shrinking window give a negative share: 340 to 300
            // passes -40.
            TreeListShareWidthChange(s, static_cast<int>(width) - static_cast<int>(s->clientWidth));
            sharedHeader = s->headerWindow;
        }
        // Only the newly uncovered strip needs painting. Growing from 300 to 340 invalidates x
        // from 300 to 340; shrinking invalidates nothing.
        if (width > s->clientWidth) {
            RECT strip = { static_cast<int>(s->clientWidth), 0, static_cast<int>(width), static_cast<int>(height) };
            InvalidateRect(s->window, &strip, FALSE);
        }
        s->clientWidth = width;
        // The entry after the last column's edge holds the client width, so the array needs room
        // for at least columnCount + 2 entries.
        s->columnEdges[s->columnCount + 1] = static_cast<int>(width);
        // The header is shifted left by the scroll offset and widened by the same amount. With an
        // offset of 50 and a width of 300 it starts at -50, is 349 wide and ends at 299.
        if (s->headerWindow)
            SetWindowPos(s->headerWindow, nullptr, -s->scrollOffsetX, 0,
                         static_cast<int>(width) + s->scrollOffsetX - 1, static_cast<int>(s->headerHeight),
                         SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
        TreeListUpdateHScroll(s);

        if (height != s->clientHeight) {
            if (height > s->clientHeight) {
                RECT strip = { 0, static_cast<int>(s->clientHeight), static_cast<int>(s->clientWidth), static_cast<int>(height) };
                InvalidateRect(s->window, &strip, FALSE);
            }
            // The new height must be stored before the next two calls, since
            // TreeListUpdatePageRows works from clientHeight.
            s->clientHeight = height;
            TreeListUpdatePageRows(s);
            TreeListUpdateVScroll(s);
        }
    }
    if (sharedHeader)
        RedrawWindow(sharedHeader, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return 0;
}

LRESULT TreeListOnSetFont(TreeListWindowState* s, WPARAM wParam, LPARAM)
{
    // The handle itself is kept, not a copy, so the font must outlive its use here. Null brings
    // back the shared font. The redraw flag in lParam is not looked at; a changed font always
    // redraws.
    s->normalFont = reinterpret_cast<HFONT>(wParam);
    if (TreeListUpdateFonts(s)) {
        TreeListUpdateRowHeight(s);
        TreeListUpdateVScroll(s);
        TreeListInvalidateAll(s);
    }
    return 0;
}

LRESULT TreeListOnSysColorChange(TreeListWindowState* s, WPARAM wParam, LPARAM lParam)
{
    // The system sends this message to top-level windows only, so the header, a child, has to be
    // told by its parent.
    if (s->headerWindow)
        SendMessageA(s->headerWindow, WM_SYSCOLORCHANGE, wParam, lParam);
    TreeListSetDefaultColours(s);
    TreeListInvalidateAll(s);
    return 0;
}

LRESULT TreeListOnGetIndent(TreeListWindowState* s, WPARAM, LPARAM)
{
    return s->indent;
}

LRESULT TreeListOnGetItemHeight(TreeListWindowState* s, WPARAM, LPARAM)
{
    return s->rowHeight;
}

LRESULT TreeListOnSetIndent(TreeListWindowState* s, WPARAM wParam, LPARAM)
{
    // The value is compared as signed, so a negative one becomes 5 and not 64. 3 gives 5, 100
    // gives 64.
    const int indent = static_cast<int>(std::min<INT_PTR>(std::max<INT_PTR>(static_cast<INT_PTR>(wParam), 5), 64));
    TreeListLockGuard guard(s);
    const int previous = s->indent;
    if (indent != previous) {
        s->indent = indent;
        TreeListInvalidateAll(s);
    }
    return previous;
}

// -1 returns to the automatic height; any other height is made even (unless
// TVS_NONEVENHEIGHT) and kept within 1..256.
LRESULT TreeListOnSetItemHeight(TreeListWindowState* s, WPARAM wParam, LPARAM)
{
    TreeListLockGuard guard(s);
    const int previous = s->rowHeight;
    // The cut to 32 bits makes -1 compare equal to 0xFFFFFFFF in a 64-bit build too.
    const UINT value = static_cast<UINT>(wParam);
    if (value == 0xFFFFFFFF) {
        // The flag must be cleared first, because TreeListUpdateRowHeight does nothing while it is
        // set.
        s->fixedRowHeight = 0;
        TreeListUpdateRowHeight(s);
        TreeListUpdateVScroll(s);
        return previous;
    }
    UINT height = value;
    // Rounding comes before the lower limit: 21 becomes 20, while 1 becomes 0 and is then raised
    // to 1 again. So 1 is the one odd height possible without TVS_NONEVENHEIGHT. 300 ends as 256.
    if ((height & 1) && !(s->windowStyle & TVS_NONEVENHEIGHT))
        --height;
    if (height == 0)
        height = 1;
    if (height > 256)
        height = 256;
    if (static_cast<int>(height) == previous)
        return previous;
    s->fixedRowHeight = 1;
    s->rowHeight = static_cast<int>(height);
    TreeListUpdatePageRows(s);
    TreeListUpdateVScroll(s);
    TreeListInvalidateAll(s);
    return previous;
}

LRESULT TreeListOnGetVisibleCount(TreeListWindowState* s, WPARAM, LPARAM)
{
    // Only whole rows count: an area of 100 with rows of 18 gives 5. A header that fills the
    // client area gives 0.
    const int area = static_cast<int>(s->clientHeight) - static_cast<int>(s->headerHeight);
    return area > 0 ? area / s->rowHeight : 0;
}

LRESULT TreeListOnGetImageList(TreeListWindowState* s, WPARAM wParam, LPARAM)
{
    switch (wParam) {
    case TVSIL_NORMAL:
        return reinterpret_cast<LRESULT>(s->normalImageList);
    case TVSIL_STATE:
        return reinterpret_cast<LRESULT>(s->stateImageList);
    default:
        return 0;
    }
}

// The previous list is answered, except the control's own check boxes, which
// are destroyed: their handle is no use to the caller.
LRESULT TreeListOnSetImageList(TreeListWindowState* s, WPARAM wParam, LPARAM lParam)
{
    HIMAGELIST list = reinterpret_cast<HIMAGELIST>(lParam);
    HIMAGELIST previous;
    int width = 0;
    int height = 0;
    // For a null list the size stays 0 by 0, so removing the images lets the automatic row height
    // shrink again.
    if (list)
        ImageList_GetIconSize(list, &width, &height);
    if (wParam == TVSIL_NORMAL) {
        previous = s->normalImageList;
        if (list == previous)
            return reinterpret_cast<LRESULT>(previous);
        s->normalImageList = list;
        s->normalImageWidth = width;
        s->normalImageHeight = height;
        // The header shares the normal image list, so it is given the new one as well.
        if (s->headerWindow)
            SendMessageA(s->headerWindow, HDM_SETIMAGELIST, 0, lParam);
    } else if (wParam == TVSIL_STATE) {
        previous = s->stateImageList;
        if (list == previous)
            return reinterpret_cast<LRESULT>(previous);
        // The control's own list is destroyed before its handle is overwritten, and null replaces
        // the handle in the answer so that the caller cannot use it.
        if (s->ownsStateImages) {
            TreeListDestroyOwnStateImages(s);
            previous = nullptr;
        }
        s->stateImageList = list;
        s->stateImageWidth = width;
        s->stateImageHeight = height;
    } else {
        return 0;
    }
    TreeListUpdateRowHeight(s);
    TreeListUpdateVScroll(s);
    // This is needed even after the row height update, which invalidates nothing when the height
    // stays the same or is fixed.
    TreeListInvalidateAll(s);
    return reinterpret_cast<LRESULT>(previous);
}

LRESULT TreeListGetColourSlot(const TreeListWindowState* s, WPARAM slot)
{
    // The slot is unsigned, so a negative number from a caller is out of range as well and answers
    // -1.
    if (slot >= kTreeListColourSlots)
        return TreeListColourResult(CLR_NONE);
    return TreeListColourResult(s->colours[slot]);
}

// A caller's colour stays until 0xFFFFFFFF (or the header's CLR_DEFAULT,
// 0xFF000000) gives the slot back to the system colours.
LRESULT TreeListSetColourSlot(TreeListWindowState* s, WPARAM slot, COLORREF colour)
{
    if (slot >= kTreeListColourSlots)
        return TreeListColourResult(CLR_NONE);
    const COLORREF previous = s->colours[slot];
    if (colour == kColourDefault || colour == CLR_DEFAULT) {
        // The flag has to be cleared first, since TreeListSetDefaultColours skips slots that are
        // marked as set. That call refreshes the other unmarked slots too.
        s->colourSetByUser[slot] = 0;
        TreeListSetDefaultColours(s);
        TreeListInvalidateAll(s);
    } else {
        // The mark is set even if the colour is the same as before, so a later change of the
        // system colours leaves this slot alone.
        s->colourSetByUser[slot] = 1;
        s->colours[slot] = colour;
        if (colour != previous)
            TreeListInvalidateAll(s);
    }
    return TreeListColourResult(previous);
}

LRESULT TreeListOnGetBkColor(TreeListWindowState* s, WPARAM wParam, LPARAM)
{
    return TreeListGetColourSlot(s, wParam);
}

LRESULT TreeListOnSetBkColor(TreeListWindowState* s, WPARAM wParam, LPARAM lParam)
{
    return TreeListSetColourSlot(s, wParam, static_cast<COLORREF>(lParam));
}

namespace {

// The own text or background colour of an item (column 0) or of a cell, with
// the flag that says whether it is set.
struct OwnColour {
    // The pointers lead into the item or cell record itself, so they are good only as long as that
    // record stays in place. They are filled only when FindOwnColour answers true.
    BYTE* flags;
    COLORREF* colour;
    BYTE flag;
};

bool FindOwnColour(TreeListWindowState* s, UINT item, ULONG_PTR column, bool back, bool create, OwnColour* own)
{
    TreeListItemRecord* record = TreeListItem(s, item);
    if (!record)
        return false;
    own->flag = back ? kFlagOwnBackColour : kFlagOwnTextColour;
    if (column == 0) {
        own->flags = &record->flags;
        own->colour = back ? &record->backColour : &record->textColour;
        return true;
    }
    // The column is still pointer-sized here, so a negative or very large one fails this test
    // instead of being cut down to a valid number.
    if (column >= s->columnCount)
        return false;
    const UINT c = static_cast<UINT>(column);
    // Setting a colour makes the cell record if there is none. Reading passes create as false,
    // leaves the table as it is and reports no colour.
    TreeListCellRecord* cell = create ? TreeListEnsureCell(s, item, c) : TreeListCell(s, item, c);
    if (!cell)
        return false;
    own->flags = &cell->flags;
    own->colour = back ? &cell->backColour : &cell->textColour;
    return true;
}

COLORREF ColourOf(const OwnColour& own)
{
    // The flag decides, not the stored value: removing a colour clears only the flag, so an old
    // colour may still be in the field.
    return (*own.flags & own.flag) ? *own.colour : CLR_NONE;
}

LRESULT GetCellColour(TreeListWindowState* s, WPARAM wParam, LPARAM lParam, bool back)
{
    OwnColour own;
    if (!FindOwnColour(s, TreeListHandleValue(static_cast<ULONG_PTR>(wParam)), static_cast<ULONG_PTR>(lParam),
                       back, false, &own))
        return TreeListColourResult(CLR_NONE);
    return TreeListColourResult(ColourOf(own));
}

// wParam carries the item in bits 0-23 and the column in bits 24-31.
LRESULT SetCellColour(TreeListWindowState* s, WPARAM wParam, LPARAM lParam, bool back)
{
    // 0x02000005 means item 5 in column 2. The packing limits a caller to items up to 16777215 and
    // columns up to 255, unlike the reading messages, which use both parameters in full.
    const UINT item = static_cast<UINT>(wParam & 0xFFFFFF);
    const UINT column = static_cast<UINT>((wParam >> 24) & 0xFF);
    OwnColour own;
    if (!FindOwnColour(s, item, column, back, true, &own))
        return TreeListColourResult(CLR_NONE);
    // The previous colour must be read before the flag and the field are changed, because own
    // points at the live record.
    const COLORREF previous = ColourOf(own);
    const COLORREF colour = static_cast<COLORREF>(lParam);
    // CLR_NONE takes the own colour away, after which ColourOf reports none again.
    if (colour == CLR_NONE) {
        *own.flags &= ~own.flag;
    } else {
        *own.flags |= own.flag;
        *own.colour = colour;
    }
    if (colour != previous)
        TreeListInvalidateCell(s, item, column);
    return TreeListColourResult(previous);
}

}

// The four handlers from here on differ in reading or writing and in the last argument: false
// picks the text colour, true the background.
LRESULT TreeListOnGetCellTextColour(TreeListWindowState* s, WPARAM wParam, LPARAM lParam)
{
    return GetCellColour(s, wParam, lParam, false);
}

LRESULT TreeListOnSetCellTextColour(TreeListWindowState* s, WPARAM wParam, LPARAM lParam)
{
    return SetCellColour(s, wParam, lParam, false);
}

LRESULT TreeListOnGetCellBackColour(TreeListWindowState* s, WPARAM wParam, LPARAM lParam)
{
    return GetCellColour(s, wParam, lParam, true);
}

LRESULT TreeListOnSetCellBackColour(TreeListWindowState* s, WPARAM wParam, LPARAM lParam)
{
    return SetCellColour(s, wParam, lParam, true);
}
