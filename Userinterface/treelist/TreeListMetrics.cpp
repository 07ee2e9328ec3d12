// Fonts, row height, colour defaults, the client size and the hot cell of the
// tree-list.
#include "TreeListInternal.h"
#include <algorithm>

namespace {

void ClearTextWidths(TreeListWindowState* s)
{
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
    SelectObject(dc, font);
    SIZE size = {};
    GetTextExtentPoint32A(dc, "...", 3, &size);
    return size.cx;
}

// Selected rows mix 7/8 of the row colour with 1/8 of the highlight.
COLORREF SelectionMix(COLORREF row)
{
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
    if (!shared.normalFont) {
        LOGFONTA font = {};
        SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof(font), &font, 0);
        font.lfWeight = FW_NORMAL;
        shared.normalFont = CreateFontIndirectA(&font);
        font.lfWeight = FW_BOLD;
        shared.boldFont = CreateFontIndirectA(&font);
    }
    if (!s->normalFont)
        s->normalFont = shared.normalFont;
    s->boldFont = s->normalFont == shared.normalFont ? shared.boldFont : s->normalFont;

    HDC dc = GetDC(s->window);
    HGDIOBJ oldFont = SelectObject(dc, s->normalFont);
    bool changed = false;
    if (s->normalFont != s->measuredFont) {
        s->measuredFont = s->normalFont;
        TEXTMETRICA metrics = {};
        GetTextMetricsA(dc, &metrics);
        s->fontHeight = metrics.tmHeight;
        s->fontAscent = metrics.tmAscent + 1;
        // The bit is set for a variable-pitch font.
        s->textOffset = (metrics.tmPitchAndFamily & TMPF_FIXED_PITCH) ? 0 : -1;
        ClearTextWidths(s);
        changed = true;
    }
    s->ellipsisWidth = EllipsisWidth(dc, s->normalFont);
    s->boldEllipsisWidth = EllipsisWidth(dc, s->boldFont);
    SelectObject(dc, oldFont);
    ReleaseDC(s->window, dc);
    return changed;
}

void TreeListUpdatePageRows(TreeListWindowState* s)
{
    const int area = std::max(static_cast<int>(s->clientHeight) - static_cast<int>(s->headerHeight), 0);
    s->pageRows = static_cast<UINT>((area + s->rowHeight - 1) / s->rowHeight);
    s->fullRows = static_cast<UINT>(area / s->rowHeight);
}

// The automatic row height fits the images and the font.
void TreeListUpdateRowHeight(TreeListWindowState* s)
{
    if (s->fixedRowHeight)
        return;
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
    TreeListUpdatePageRows(s);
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
    follow(7, GetSysColor(COLOR_WINDOWTEXT) ^ 0xFF0000);
    follow(kColourInsertMark, GetSysColor(COLOR_INFOBK));
    follow(1, GetSysColor(COLOR_INFOBK));
    follow(8, SelectionMix(s->colours[1]));
    follow(9, SelectionMix(s->colours[2]));
}

// The hot (drop-highlighted) cell. Answers 1 when set (or already so), 0 when
// cleared by a bad column or item, or when the cell does not exist.
LRESULT TreeListSetHotCell(TreeListWindowState* s, UINT item, UINT column)
{
    bool clearing = false;
    if (!(s->extendedStyle & TLXS_CELLSELECT))
        column = 0;
    else if (column != 0 && column >= s->columnCount)
        clearing = true;
    if (item > s->tableCapacity)
        clearing = true;
    if (clearing)
        item = column = 0;
    if (item == s->dropItem && column == s->dropColumn)
        return clearing ? 0 : 1;

    if (TreeListItemRecord* old = TreeListItem(s, s->dropItem)) {
        if (TreeListCellRecord* cell = TreeListCell(s, s->dropItem, s->dropColumn))
            cell->flags &= ~kFlagDropHighlighted;
        else if (s->dropColumn == 0)
            old->flags &= ~kFlagDropHighlighted;
        TreeListInvalidateCell(s, s->dropItem, s->dropColumn);
    }
    s->dropItem = s->dropColumn = 0;
    if (!item)
        return clearing ? 0 : 1;

    BYTE* flags = nullptr;
    if (column >= 1) {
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
    return TreeListSetHotCell(s, TreeListHandleValue(static_cast<ULONG_PTR>(lParam)), static_cast<UINT>(wParam));
}

LRESULT TreeListOnSize(TreeListWindowState* s, WPARAM, LPARAM lParam)
{
    const UINT width = LOWORD(lParam);
    const UINT height = HIWORD(lParam);
    if (width > s->clientWidth) {
        RECT strip = { static_cast<int>(s->clientWidth), 0, static_cast<int>(width), static_cast<int>(height) };
        InvalidateRect(s->window, &strip, FALSE);
    }
    s->clientWidth = width;
    s->columnEdges[s->columnCount + 1] = static_cast<int>(width);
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
        s->clientHeight = height;
        TreeListUpdatePageRows(s);
        TreeListUpdateVScroll(s);
    }
    return 0;
}

LRESULT TreeListOnSetFont(TreeListWindowState* s, WPARAM wParam, LPARAM)
{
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
