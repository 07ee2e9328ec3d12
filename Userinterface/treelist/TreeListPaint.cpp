// Painting of the tree-list. One pass draws the rows of the page: column 0
// with indentation, tree lines, buttons, images and text; the cells of the
// other columns; the space right of the columns and below the rows. Text
// widths are measured once and cached in the items and cells; hit-testing
// and the fit width of a column read them back.
#include "treelist/TreeListInternal.h"
#include <algorithm>
#include <climits>
#include <cstring>

namespace {

// A look word: the state bits of an item or cell with its flags above them.
enum : UINT {
    // The flags are a byte, so shifted by 16 they take bits 16 to 23 and leave the low 16 bits to
    // the state.
    kLookHot = static_cast<UINT>(kFlagDropHighlighted) << 16,
    kLookOwnTextColour = static_cast<UINT>(kFlagOwnTextColour) << 16,
    kLookMarked = static_cast<UINT>(kFlagMarked) << 16,
    // DrawCellText tests a look against this mask: one bit of it is enough to leave the quick
    // DrawPlain for DrawSpecial. TVIS_BOLD is not among the bits, since bold text only needs
    // another font.
    kSpecialLook = kLookMarked | kLookOwnTextColour | kLookHot | TVIS_DROPHILITED | TVIS_SELECTED | kStateFocused
};

// How many characters a cut text may keep, by kind of drawing.
enum { kCutTreeText = 509, kCutCellText = 253, kCutPlainText = 256 };

UINT LookOf(UINT state, BYTE flags)
{
    return state | (static_cast<UINT>(flags) << 16);
}

// Each channel is halved before the sum, so the result stays within a byte; two odd values lose
// one, as 255 and 255 give 127 + 127 = 254.
COLORREF Average(COLORREF a, COLORREF b)
{
    return RGB(GetRValue(a) / 2 + GetRValue(b) / 2, GetGValue(a) / 2 + GetGValue(b) / 2,
               GetBValue(a) / 2 + GetBValue(b) / 2);
}

// Leaves `colour` behind as the background colour of the device context, so code that relies on
// the background colour has to set it again after a fill.
void Fill(HDC dc, int left, int top, int right, int bottom, COLORREF colour)
{
    TreeListFill(dc, RECT{ left, top, right, bottom }, colour);
}

// Lines drawn with the shared dotted pen, which the pass keeps selected.
void DottedLine(HDC dc, int x1, int y1, int x2, int y2)
{
    // LineTo leaves out the end point, so callers pass the first coordinate after the line.
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
}

void DottedFrame(HDC dc, const RECT& rect)
{
    // Rectangle also fills its inside with the current brush; the null brush keeps the highlight
    // that was painted there before.
    HGDIOBJ old = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
    SelectObject(dc, old);
}

// Measures with the font selected at the moment, so DrawCellText has to choose bold or normal
// first. If the call fails, the width is 0.
int TextWidth(HDC dc, const char* text, int length)
{
    SIZE size = {};
    GetTextExtentPoint32A(dc, text, length, &size);
    return size.cx;
}

// How many of the first `limit` characters fit into `room` pixels, and their width.
int FitCharacters(HDC dc, const char* text, int length, int limit, int room, int* width)
{
    // Sized for the largest of the three limits; a caller must not pass a `limit` above
    // kCutTreeText, or the extents would run past the array.
    int extents[kCutTreeText];
    const int n = std::min(length, limit);
    int fit = 0;
    SIZE size = {};
    // extents[i] receives the width of the first i + 1 characters, so the width of the part that
    // fits is at fit - 1. With nothing fitting, or on failure, both answers are 0.
    GetTextExtentExPointA(dc, text, n, room, &fit, extents, &size);
    *width = fit > 0 ? extents[fit - 1] : 0;
    return fit;
}

// The working state of one PaintPass, handed by reference to each drawing step. Most of it is
// fixed before the first row; contentWidth grows and previousContentStart changes as column 0 is
// painted row by row.
struct Pass {
    TreeListWindowState* s;
    HDC dc;
    HRGN bands[kTreeListMaxColumns + 1];    // by column, the last right of the columns; null when empty
    COLORREF background;                    // of the indentation and below the rows
    COLORREF grid;
    COLORREF oddRow, evenRow;
    bool gridLines;
    int contentWidth;
    int previousContentStart;               // of column 0 in the row above
};

// What one text cell (column 0's text area or a cell of another column) shows.
struct TextCell {
    UINT item;
    UINT column;
    const char* text;
    int length;
    // Written through while drawing, so the measured width outlives the pass in the record that
    // owns it.
    int* textWidth;         // the cache of the item or cell
    UINT look;
    int x;                  // left of the text area
    int right;              // right edge of the column
    int top, bottom;        // of the content
    COLORREF background;
    COLORREF textColour;    // with kLookOwnTextColour
};

// Full-row selection goes before the stripes, and the stripes before the plain background.
// Striping goes by the row's index in the whole list, not by its place on the page, so an item
// keeps its stripe when the list scrolls. With both styles on, selected row 2 gets colours[9] and
// selected row 3 colours[8].
COLORREF RowBackground(const Pass& p, UINT row, UINT itemState)
{
    const TreeListWindowState* s = p.s;
    const bool odd = (row & 1) != 0;
    const bool striped = (s->extendedStyle & TLXS_STRIPEDROWS) != 0;
    if ((s->extendedStyle & TLXS_FULLROWSELECT) && (itemState & TVIS_SELECTED))
        return striped && !odd ? s->colours[9] : s->colours[8];
    if (striped)
        return odd ? p.oddRow : p.evenRow;
    return p.background;
}

bool FullRowSelected(const TreeListWindowState* s, UINT itemState)
{
    // When this holds, the callers ignore an item's or cell's own background colour, so that the
    // selection runs unbroken across the row.
    return (s->extendedStyle & TLXS_FULLROWSELECT) && (itemState & TVIS_SELECTED);
}

int EllipsisWidth(const TreeListWindowState* s, UINT look)
{
    return (look & TVIS_BOLD) ? s->boldEllipsisWidth : s->ellipsisWidth;
}

// Text with a highlight, an own colour, the hot or marked look, cut with
// "..." when it does not fit.
void DrawSpecial(Pass& p, TextCell& c)
{
    TreeListWindowState* s = p.s;
    HDC dc = p.dc;
    // The whole area is filled first because the text is drawn transparently later and the
    // highlight covers just the box around it.
    Fill(dc, c.x, c.top, c.right, c.bottom, c.background);

    // Centres the text line: a content height of 20 with a font height of 14 leaves 3 pixels above
    // it.
    const int textTop = c.top + (c.bottom - c.top - s->fontHeight) / 2;
    RECT box = { c.x + 4, textTop, c.right, c.bottom };
    if (c.length) {
        *c.textWidth = TextWidth(dc, c.text, c.length);
        box.right = box.left + *c.textWidth;
        box.bottom = box.top + s->fontHeight;
    } else {
        *c.textWidth = 0;
        // Without text the box takes the rest of the column. The mark built below adds 2 pixels at
        // the right and 1 at the bottom, so it ends exactly at c.right and c.bottom.
        box.right -= 2;
        box.bottom -= 1;
    }

    // Room for the longest kept text and three dots. No terminating zero is written, because the
    // length is passed along to DrawTextA.
    char cut[kCutTreeText + 4];
    const char* shown = c.text;
    int shownLength = c.length;
    // With c.x = 100, c.right = 160 and a text 60 wide, the box would end at 164, so the text is
    // cut. An ellipsis 9 wide leaves room for 160 - 104 - 2 - 9 = 45 pixels of it.
    if (c.length && box.left + *c.textWidth >= c.right) {
        const int room = c.right - box.left - 2 - EllipsisWidth(s, c.look);
        int width = 0;
        // Below 3 pixels of room no character is tried and the dots stand alone.
        const int fit = room >= 3 ? FitCharacters(dc, c.text, c.length, c.column ? kCutCellText : kCutTreeText,
                                                  room, &width) : 0;
        memcpy(cut, c.text, fit);
        memcpy(cut + fit, "...", 3);
        shown = cut;
        shownLength = fit + 3;
        box.right = c.right - 2;
    } else if (c.column >= 1 && s->columnAlignment[c.column]) {
        // The 6 are the 4 pixels left of the text and 2 right of it. For an area from 100 to 200
        // and a text 40 wide, 54 are spare: centred text starts at 104 + 27 = 131, right-aligned
        // text at 158.
        const int spare = c.right - c.x - *c.textWidth - 6;
        OffsetRect(&box, s->columnAlignment[c.column] == 1 ? spare / 2 : spare, 0);
    }

    // With several items selected, each shows its highlight in column 0, except that the caret
    // item shows it in the caret's column. The callers have already removed TVIS_SELECTED from the
    // looks of the other columns.
    const bool selected = (c.look & TVIS_SELECTED) && (c.column == 0 || c.item == s->caretItem);
    const bool caret = selected && s->hasFocus && c.item == s->caretItem && c.column == s->caretColumn;
    COLORREF textColour = s->colours[4];
    bool filled = true;
    COLORREF fill = GetSysColor(COLOR_HIGHLIGHT);
    if (caret || (c.look & TVIS_DROPHILITED) || (selected && s->hasFocus)) {
        textColour = GetSysColor(COLOR_HIGHLIGHTTEXT);
    } else if (selected) {
        // A selection without focus is shown in the menu colour. With full-row selection the row
        // background already shows it, so no box is filled.
        fill = GetSysColor(COLOR_MENU);
        filled = !(s->extendedStyle & TLXS_FULLROWSELECT);
    } else {
        filled = false;
        // The hot colour goes before the item's or cell's own text colour, and both give way to a
        // highlight.
        if (c.look & kLookHot)
            textColour = s->colours[7];
        else if (c.look & kLookOwnTextColour)
            textColour = c.textColour;
        // Text without a highlight moves one pixel left, nearer to the place where DrawPlain would
        // put it; the frame and the underline follow, as they are derived from the box afterwards.
        OffsetRect(&box, -1, 0);
    }
    const RECT mark = { box.left - 2, box.top - 1, box.right + 2, box.bottom + 1 };
    if (filled)
        Fill(dc, mark.left, mark.top, mark.right, mark.bottom, fill);
    if (caret || (c.look & kLookMarked))
        DottedFrame(dc, mark);

    SetTextColor(dc, textColour);
    RECT textBox = box;
    // Only the text is shifted by textOffset; the highlight and the frame stay where they are.
    OffsetRect(&textBox, s->textOffset, 0);
    // DT_NOPREFIX shows an ampersand as it is instead of underlining the next character.
    DrawTextA(dc, shown, shownLength, &textBox, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if ((c.look & (kLookHot | kStateFocused)) && c.length) {
        // The underline is a filled line one pixel high at the font's ascent, in the text's
        // colour. It follows the box, so it also runs under the dots of a cut text.
        const int y = box.top + s->fontAscent;
        Fill(dc, box.left, y, box.right - 1 - s->textOffset, y + 1, textColour);
    }
    // DrawPlain sets no text colour of its own and depends on this one being put back.
    SetTextColor(dc, s->colours[4]);
}

// Text on the background; measured only when the cache is empty.
void DrawPlain(Pass& p, TextCell& c)
{
    TreeListWindowState* s = p.s;
    HDC dc = p.dc;
    // A cached width is used until something sets it to 0, so code that changes a text or its font
    // must clear the width for it to be measured again here.
    if (!*c.textWidth && c.length)
        *c.textWidth = TextWidth(dc, c.text, c.length);
    const int textTop = c.top + (c.bottom - c.top - s->fontHeight) / 2;
    const RECT area = { c.x, c.top, c.right, c.bottom };
    // ETO_OPAQUE paints the area in this colour in the same call as the text, so no separate fill
    // is needed, and an empty text still clears its area.
    SetBkColor(dc, c.background);
    const UINT options = ETO_OPAQUE | ETO_CLIPPED;

    // For an area from 100 to 200 and a text 40 wide, the text starts at 102 when left-aligned, at
    // 150 - 20 = 130 when centred and at 158 when right-aligned. Column 0 stays left-aligned
    // whatever columnAlignment holds.
    if (c.x + *c.textWidth < c.right) {
        int textX = c.x + 2;
        const BYTE alignment = c.column >= 1 ? s->columnAlignment[c.column] : 0;
        if (alignment == 1)
            textX = (c.x + c.right) / 2 - *c.textWidth / 2;
        else if (alignment == 2)
            textX = c.right - 2 - *c.textWidth;
        ExtTextOutA(dc, textX, textTop, options, &area, c.text, static_cast<UINT>(c.length), nullptr);
        return;
    }
    const int room = c.right - c.x - EllipsisWidth(s, c.look);
    int width = 0;
    const int fit = room >= 3 ? FitCharacters(dc, c.text, c.length, kCutPlainText, room, &width) : 0;
    if (!fit) {
        ExtTextOutA(dc, c.x + 2, textTop, options, &area, "...", 3, nullptr);
        return;
    }
    // The head and the tail meet where the dots begin and together cover the area, so each pixel
    // is painted once. A single opaque area for both calls would wipe out the text with the dots.
    const RECT head = { c.x, c.top, c.x + 2 + width, c.bottom };
    ExtTextOutA(dc, c.x + 2, textTop, options, &head, c.text, static_cast<UINT>(fit), nullptr);
    const RECT tail = { head.right, c.top, c.right, c.bottom };
    ExtTextOutA(dc, head.right, textTop, options, &tail, "...", 3, nullptr);
}

void DrawCellText(Pass& p, TextCell& c, bool bold)
{
    // The font has to be chosen before either way of drawing, since both measure with it.
    // PaintPass puts the former font back at the end.
    SelectObject(p.dc, bold ? p.s->boldFont : p.s->normalFont);
    if (c.look & kSpecialLook)
        DrawSpecial(p, c);
    else
        DrawPlain(p, c);
}

// With grid lines the lowest pixel row belongs to the horizontal line, so images and text are
// centred in what is left above it.
int ContentHeight(const Pass& p)
{
    return p.s->rowHeight - (p.gridLines ? 1 : 0);
}

// Indentation with the ancestors' lines, and the item's own line column with
// its button. Answers where the item's content starts.
int DrawIndentation(Pass& p, const TreeListItemRecord* record, int x, int top)
{
    const TreeListWindowState* s = p.s;
    HDC dc = p.dc;
    const int bottom = top + s->rowHeight;
    // The number of columns before the content, the item's own included. A level 2 item with
    // rootLines 1 has three: two for its ancestors and, with lines or buttons, one for itself.
    int levels = static_cast<int>(record->level) + s->rootLines;
    if (levels <= 0)
        return x;
    const bool lines = (s->windowStyle & TVS_HASLINES) != 0;
    const bool buttons = (s->windowStyle & TVS_HASBUTTONS) != 0;
    // The last column is the item's own and is drawn separately below.
    if (lines || buttons)
        --levels;

    if (lines) {
        Fill(dc, x, top, x + 1 + levels * s->indent, bottom, p.background);
        UINT ancestor = record->parent;
        // Goes up from the parent while moving left, one column per level. An ancestor has a line
        // through this row just when a sibling follows it further down. The walk ends at the
        // leftmost column or at the root, so with rootLines 0 the top ancestor gets no line.
        for (int step = levels - 1; step >= 0 && ancestor; --step) {
            const TreeListItemRecord* up = s->itemTable[ancestor];
            if (up->nextSibling) {
                const int lx = x + 1 + step * s->indent + s->buttonCentre;
                // Each vertical line starts at an odd y, 21 for a top of 20 as well as of 21, so
                // the pen's pattern begins on the same parity in every row and the dots join up.
                DottedLine(dc, lx, top | 1, lx, bottom);
            }
            ancestor = up->parent;
        }
        x += 1 + levels * s->indent;
    } else {
        Fill(dc, x, top, x + levels * s->indent, bottom, p.background);
        x += levels * s->indent;
    }
    if (!lines && !buttons)
        return x;

    Fill(dc, x, top, x + s->indent, bottom, p.background);
    const int lx = x + s->buttonCentre;
    const int cy = top + s->rowHeight / 2;
    if (lines) {
        // Under the last sibling the line stops at the row's middle; otherwise it runs on to the
        // next row.
        DottedLine(dc, lx, top | 1, lx, record->nextSibling ? bottom : cy + 1);
        // The start depends on whether cy is odd, which keeps the dots of the branch in step with
        // those of the vertical line.
        DottedLine(dc, lx + (cy & 1) + 1, cy, x + s->indent, cy);
    }
    // Drawn after the lines so that it covers them: a 9 by 9 frame, a 7 by 7 inside and a bar 5
    // wide. The upright bar makes it a plus, for collapsed and for partly expanded items.
    if (buttons && (record->flags & kFlagButton)) {
        Fill(dc, lx - 4, cy - 4, lx + 5, cy + 5, s->colours[6]);
        Fill(dc, lx - 3, cy - 3, lx + 4, cy + 4, p.background);
        Fill(dc, lx - 2, cy, lx + 3, cy + 1, s->colours[5]);
        if (!(record->state & TVIS_EXPANDED) || (record->state & TVIS_EXPANDPARTIAL))
            Fill(dc, lx, cy - 2, lx + 1, cy + 3, s->colours[5]);
    }
    return x + s->indent;
}

// Column 0 of a row. Answers false when the item went away while its parent
// was asked for its text or image.
bool PaintTreeColumn(Pass& p, UINT row, int top)
{
    TreeListWindowState* s = p.s;
    HDC dc = p.dc;
    const UINT item = s->rowItems[row];
    TreeListItemRecord* record = TreeListItem(s, item);
    if (!record)
        return false;
    const bool selected = (record->state & TVIS_SELECTED) != 0;
    int image = selected ? record->iSelectedImage : record->iImage;
    const char* text = record->text;
    int length = record->textLength;
    // Asks the parent just for the parts marked as callbacks, and of the two images just for the
    // one that the selection state calls for.
    const UINT what = ((record->callbackBits & kCallbackText) ? TVIF_TEXT : 0) |
                      ((record->callbackBits & (selected ? kCallbackSelectedImage : kCallbackImage))
                           ? (selected ? TVIF_SELECTEDIMAGE : TVIF_IMAGE) : 0) |
                      ((record->callbackBits & kCallbackChildren) ? TVIF_CHILDREN : 0);
    if (what) {
        TreeListDispInfo info;
        if (!TreeListGetDispInfo(s, item, what, false, &info))
            return false;
        // The parent's handler may have changed the tree, so the record is fetched again before it
        // is used further.
        record = s->itemTable[item];
        if (what & TVIF_TEXT) {
            text = info.text;
            length = info.textLength;
        }
        if (what & (TVIF_IMAGE | TVIF_SELECTEDIMAGE))
            image = info.image;
    }
    // An empty text replaces a missing one, so the drawing code need not test for null.
    if (!text) {
        text = "";
        length = 0;
    }
    UINT look = LookOf(record->state, record->flags);
    // The highlight of the caret item then belongs to the caret's cell. Just the look changes; the
    // row background and the image still follow the real state.
    if (s->caretColumn != 0 && item == s->caretItem)
        look &= ~TVIS_SELECTED;

    const int bottom = top + s->rowHeight;
    const int contentBottom = top + ContentHeight(p);
    const int right = s->columnCount ? s->columnEdges[1] - s->scrollOffsetX : static_cast<int>(s->clientWidth);
    int x = DrawIndentation(p, record, -s->scrollOffsetX, top);
    const int contentStart = x;
    if (p.gridLines) {
        Fill(dc, x, top, x + 1, contentBottom, p.grid);
        ++x;
    }

    const COLORREF rowColour = RowBackground(p, row, record->state);
    const bool ownBack = !FullRowSelected(s, record->state) && (record->flags & kFlagOwnBackColour);
    const COLORREF background = ownBack ? record->backColour : rowColour;
    if (s->stateImageList) {
        Fill(dc, x, top, x + s->stateImageWidth, contentBottom, background);
        // The state image index sits in bits 12 to 15, so a state of 0x2000 draws image 2.
        ImageList_Draw(s->stateImageList, static_cast<int>((record->state & TVIS_STATEIMAGEMASK) >> 12), dc, x,
                       top + (ContentHeight(p) - s->stateImageHeight) / 2, ILD_TRANSPARENT);
        x += s->stateImageWidth;
    }
    // An image of -2 takes no space and the text moves left; -1 still takes up the width of an
    // image.
    if (s->normalImageList && image != -2) {
        // With grid lines the image keeps one pixel off the line before it.
        if (p.gridLines) {
            Fill(dc, x, top, x + 1, contentBottom, background);
            ++x;
        }
        Fill(dc, x, top, x + s->normalImageWidth, contentBottom, background);
        // The overlay index occupies the same bits in the item state and in the draw style, so it
        // is passed on without a shift.
        const UINT style = ILD_TRANSPARENT | (record->state & TVIS_OVERLAYMASK) |
                           ((record->state & TVIS_CUT) ? ILD_BLEND50 : 0);
        ImageList_Draw(s->normalImageList, image, dc, x, top + (ContentHeight(p) - s->normalImageHeight) / 2, style);
        record->flags |= kFlagImageShown;
        x += s->normalImageWidth;
    } else {
        record->flags &= ~kFlagImageShown;
    }

    TextCell cell = { item, 0, text, length, &record->textWidth, look, x, right, top, contentBottom,
                      background, record->textColour };
    DrawCellText(p, cell, (look & TVIS_BOLD) != 0);
    // Relies on DrawCellText having filled in textWidth. Adding the scroll offset gives the width
    // from the content's left edge, the same at every scroll position.
    p.contentWidth = std::max(p.contentWidth, x + s->scrollOffsetX + record->textWidth + 5);

    if (p.gridLines) {
        // A deeper row above leaves a gap in its bottom line: close it.
        if (p.previousContentStart > contentStart)
            Fill(dc, contentStart - 1, top - 1, right, top, p.grid);
        Fill(dc, contentStart, bottom - 1, right, bottom, p.grid);
    }
    p.previousContentStart = contentStart;
    return true;
}

// A cell of column 1 and up, or the space right of the columns (column ==
// columnCount). Answers false when the rest of the row is to be skipped.
bool PaintCell(Pass& p, UINT row, int top, UINT column)
{
    TreeListWindowState* s = p.s;
    HDC dc = p.dc;
    // Tested for each cell because the parent, asked while an earlier cell was drawn, may have
    // removed rows or columns.
    if (column > s->columnCount || row >= s->rowCount)
        return false;
    const UINT item = s->rowItems[row];
    const int bottom = top + s->rowHeight;
    const int contentBottom = top + ContentHeight(p);
    int x = s->columnEdges[column] - s->scrollOffsetX;
    // Column edges grow to the right, so once one lies outside the window the rest of the row can
    // be skipped.
    if (x > static_cast<int>(s->clientWidth))
        return false;
    const int right = column < s->columnCount ? s->columnEdges[column + 1] - s->scrollOffsetX
                                              : static_cast<int>(s->clientWidth);
    if (p.gridLines) {
        Fill(dc, x, top, x + 1, bottom, p.grid);
        Fill(dc, x, bottom - 1, right, bottom, p.grid);
        ++x;
    }

    TreeListCellRecord* cell = column < s->columnCount ? TreeListCell(s, item, column) : nullptr;
    // A cell without a record and the space right of the columns just get the row's background;
    // answering true lets the next columns go on.
    if (!cell) {
        const TreeListItemRecord* record = TreeListItem(s, item);
        Fill(dc, x, top, right, contentBottom, RowBackground(p, row, record ? record->state : 0));
        return true;
    }
    TreeListDispInfo info = {};
    const UINT what = ((cell->callbackBits & kCallbackText) ? TVIF_TEXT : 0) |
                      ((cell->callbackBits & kCallbackImage) ? TVIF_IMAGE : 0);
    if (what && !TreeListGetCellDispInfo(s, item, column, what, &info))
        return false;
    // Asking the parent may have moved or replaced the cell, so the pointer from before is not
    // used again.
    cell = TreeListCell(s, item, column);
    const TreeListItemRecord* record = s->itemTable[item];
    const char* text = (what & TVIF_TEXT) ? info.text : cell->text;
    int length = (what & TVIF_TEXT) ? info.textLength : cell->textLength;
    if (!text) {
        text = "";
        length = 0;
    }
    const int image = (what & TVIF_IMAGE) ? info.image : cell->iImage;

    // The item-level bits come from the item and all others from the cell.
    UINT look = LookOf((cell->state & ~kItemLevelStateBits) | (record->state & kItemLevelStateBits), cell->flags);
    // Outside the caret's column a cell shows no selection; DrawSpecial narrows it further to the
    // caret item.
    if (column != s->caretColumn)
        look &= ~TVIS_SELECTED;
    const COLORREF rowColour = RowBackground(p, row, record->state);
    const bool ownBack = !FullRowSelected(s, record->state) && (cell->flags & kFlagOwnBackColour);
    const COLORREF background = ownBack ? cell->backColour : rowColour;
    if (s->normalImageList && image >= -1) {
        // One pixel is kept free before the image. With x = 100 and an image 16 wide, 100 to 117
        // is filled, the image covers 101 to 116 and the text area starts at 117.
        Fill(dc, x, top, x + s->normalImageWidth + 2, contentBottom, background);
        ImageList_Draw(s->normalImageList, image, dc, x + 1, top + (ContentHeight(p) - s->normalImageHeight) / 2,
                       ILD_TRANSPARENT);
        cell->flags |= kFlagImageShown;
        x += s->normalImageWidth + 1;
    } else {
        cell->flags &= ~kFlagImageShown;
    }
    TextCell textCell = { item, column, text, length, &cell->textWidth, look, x, right, top, contentBottom,
                          background, cell->textColour };
    DrawCellText(p, textCell, (cell->state & TVIS_BOLD) != 0);
    return true;
}

// Column bands of the painted area: drawing in one column never spills into
// the next.
void CreateBands(Pass& p, const RECT& area)
{
    const TreeListWindowState* s = p.s;
    const UINT count = s->columnCount;
    // Goes one past the last column for the space to its right, whose band keeps the client's
    // right edge. Without columns there is just band 0, the whole client area.
    for (UINT c = 0; c <= count; ++c) {
        RECT band = { 0, 0, static_cast<int>(s->clientWidth), static_cast<int>(s->clientHeight) };
        if (count) {
            band.left = s->columnEdges[c] - s->scrollOffsetX;
            if (c < count)
                band.right = s->columnEdges[c + 1] - s->scrollOffsetX;
        }
        RECT visible;
        // A column outside the painted area gets null, and PaintPass then skips it without asking
        // the parent for its contents.
        p.bands[c] = IntersectRect(&visible, &band, &area) ? CreateRectRgnIndirect(&visible) : nullptr;
    }
}

void SetUpColours(Pass& p)
{
    const TreeListWindowState* s = p.s;
    if (s->enabled) {
        p.background = s->colours[0];
        p.oddRow = s->colours[1];
        p.evenRow = s->colours[2];
        p.grid = s->colours[3];
        return;
    }
    // A disabled window takes system colours. For a channel of 255 in the window colour and 200 in
    // the scroll bar colour, the grid gets (255 + 400) / 3 = 218 and odd rows 100 + 109 = 209.
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const COLORREF scrollBar = GetSysColor(COLOR_SCROLLBAR);
    p.background = p.evenRow = scrollBar;
    p.grid = RGB((GetRValue(window) + 2 * GetRValue(scrollBar)) / 3,
                 (GetGValue(window) + 2 * GetGValue(scrollBar)) / 3,
                 (GetBValue(window) + 2 * GetBValue(scrollBar)) / 3);
    p.oddRow = Average(p.background, p.grid);
}

void PaintPass(TreeListWindowState* s, HDC dc, const RECT& area)
{
    Pass p = {};
    p.s = s;
    p.dc = dc;
    p.gridLines = (s->extendedStyle & TLXS_GRIDLINES) != 0;
    // No content starts further left, so the first painted row closes no gap above itself.
    p.previousContentStart = INT_MIN;
    SetUpColours(p);
    CreateBands(p, area);
    // If column 0 is painted, the width starts at its edge and grows with the rows. Otherwise the
    // old value is kept, so the comparison at the end finds no change.
    p.contentWidth = p.bands[0] ? s->columnEdges[1] : s->widestRow;

    // Fonts, pen, colours and clipping change throughout the pass; the matching RestoreDC undoes
    // them all at once.
    const int saved = SaveDC(dc);
    SelectObject(dc, s->normalFont);
    SelectObject(dc, TreeListShared().dottedPen);
    SetBkColor(dc, p.background);
    // Keeps the gaps of dotted lines and the ground behind DrawTextA's text as they were painted
    // before.
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_LEFT | TA_TOP);
    SetTextColor(dc, s->colours[4]);

    int top = static_cast<int>(s->headerHeight);
    for (UINT n = 0, row = s->firstVisibleRow; n < s->pageRows && row < s->rowCount;
         ++n, ++row, top += s->rowHeight) {
        if (p.bands[0]) {
            SelectClipRgn(dc, p.bands[0]);
            // A failure here ends the row loop before `top` moves on, so the fill below covers
            // this row and all under it. A failure in PaintCell gives up just the rest of its row.
            if (!PaintTreeColumn(p, row, top))
                break;
        }
        for (UINT c = 1; c <= s->columnCount; ++c) {
            if (!p.bands[c])
                continue;
            SelectClipRgn(dc, p.bands[c]);
            if (!PaintCell(p, row, top, c))
                break;
        }
    }
    // Clipping still stands at the last column drawn and would cut off the fill below the rows.
    SelectClipRgn(dc, nullptr);
    RECT below = { 0, top, static_cast<int>(s->clientWidth), static_cast<int>(s->clientHeight) };
    if (IntersectRect(&below, &below, &area))
        Fill(dc, below.left, below.top, below.right, below.bottom, p.background);
    RestoreDC(dc, saved);
    // SelectClipRgn works with a copy of the region, so a band can be selected again for each row
    // and is still ours to delete here.
    for (HRGN band : p.bands)
        if (band)
            DeleteObject(band);

    if (p.contentWidth != s->widestRow) {
        s->widestRow = p.contentWidth;
        // Without columns the widest row sets the horizontal scroll range; this waits until the
        // device context is restored and the bands are freed.
        if (!s->columnCount)
            TreeListUpdateHScroll(s);
    }
}

}

// Fills without a brush: the background colour of an opaque empty text.
void TreeListFill(HDC dc, const RECT& rect, COLORREF colour)
{
    SetBkColor(dc, colour);
    // With no characters to draw, the call paints just the rectangle, leaving out its right and
    // bottom edges as GDI does.
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
}

// With a device context in wParam the whole client area is painted into it.
LRESULT TreeListOnPaint(TreeListWindowState* s, WPARAM wParam, LPARAM)
{
    // The caller owns this device context, so BeginPaint and EndPaint are left out and the
    // window's update region stays as it is.
    if (HDC given = reinterpret_cast<HDC>(wParam)) {
        TreeListLockGuard guard(s);
        const RECT client = { 0, 0, static_cast<int>(s->clientWidth), static_cast<int>(s->clientHeight) };
        PaintPass(s, given, client);
        return 0;
    }
    PAINTSTRUCT paint;
    // Kept in a local because EndPaint needs it after the guard is gone; from there on the state
    // is not read any more.
    HWND window = s->window;
    HDC dc = BeginPaint(window, &paint);
    {
        TreeListLockGuard guard(s);
        PaintPass(s, dc, paint.rcPaint);
    }
    EndPaint(window, &paint);
    return 0;
}
