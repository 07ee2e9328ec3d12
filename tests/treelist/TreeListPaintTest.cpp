// Painting: the control paints into a memory bitmap through WM_PAINT and the
// tests read pixels where the layout puts backgrounds, selections, grid
// lines, check boxes, tree lines and buttons. Pixels of text are never read:
// they depend on the font. Texts are mostly empty for that reason.
#include "TreeListFixture.h"

namespace {

// Magenta differs from the slot colours below, so a pixel that still has it was left out by the
// painting.
const COLORREF kUnpainted = RGB(255, 0, 255);

// A client rectangle starts at 0, 0, so its right and bottom are the width and height. Returned
// singly, they can be passed to the delegated constructor of Canvas.
int ClientSize(HWND window, bool height)
{
    RECT client;
    GetClientRect(window, &client);
    return height ? client.bottom : client.right;
}

// A 32-bit bitmap to paint into and read pixels from. Made from a window, it
// holds the window's client area painted through WM_PAINT, on a colour the
// control never uses.
class Canvas {
public:
    Canvas(int width, int height, COLORREF fill) : m_width(width), m_height(height)
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = m_width;
        // A negative height stores the top row first, so pixel (x, y) lies at index y * width + x.
        // With 32 bits a pixel the rows need no padding.
        info.bmiHeader.biHeight = -m_height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        m_dc = CreateCompatibleDC(nullptr);
        void* bits = nullptr;
        m_bitmap = CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        // The pixel memory belongs to the bitmap and is gone once the bitmap is deleted.
        m_bits = static_cast<const DWORD*>(bits);
        // The previous bitmap is kept for the destructor, which has to put it back before it
        // deletes this one.
        m_old = SelectObject(m_dc, m_bitmap);
        const RECT all = { 0, 0, m_width, m_height };
        HBRUSH brush = CreateSolidBrush(fill);
        FillRect(m_dc, &all, brush);
        DeleteObject(brush);
    }
    // The other constructor runs first, so the DC and the filled bitmap exist before the control
    // paints.
    explicit Canvas(HWND window) : Canvas(ClientSize(window, false), ClientSize(window, true), kUnpainted)
    {
        // The control takes the DC to paint into from wParam, so no visible window or update
        // region is needed.
        SendMessageA(window, WM_PAINT, reinterpret_cast<WPARAM>(m_dc), 0);
        // GDI may hold back drawing calls in a batch. Without the flush At could read the memory
        // before they have reached it.
        GdiFlush();
    }
    ~Canvas()
    {
        // A bitmap cannot be deleted properly while it is selected into a DC, so the old one goes
        // back first.
        SelectObject(m_dc, m_old);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
    }
    // A copy would delete the same bitmap and DC a second time.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    COLORREF At(int x, int y) const
    {
        // CLR_NONE has its high byte set, which no RGB value has, so a position outside the bitmap
        // fails a colour check and never reads foreign memory.
        if (x < 0 || y < 0 || x >= m_width || y >= m_height)
            return CLR_NONE;
        const DWORD pixel = m_bits[y * m_width + x];
        // The bitmap stores 0x00RRGGBB and a COLORREF is 0x00BBGGRR, so red and blue change
        // places: kRow is 0x00FAFAF0 in memory and 0x00F0FAFA here.
        return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }
    // Pixels in the rectangle that differ from the colour.
    int CountOther(const RECT& rect, COLORREF colour) const
    {
        int count = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                count += At(x, y) != colour;
        return count;
    }
    // For drawing into the canvas from a test, which then has to call GdiFlush before it reads
    // pixels.
    HDC Dc() const { return m_dc; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

private:
    int m_width;
    int m_height;
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
    const DWORD* m_bits = nullptr;
};

// Makes a failed comparison readable. The digits follow the COLORREF order, blue first: kGrid,
// RGB(200, 100, 50), prints as 3264C8.
std::string Hex(COLORREF colour)
{
    char text[16];
    snprintf(text, sizeof(text), "%06lX", static_cast<unsigned long>(colour));
    return text;
}

// Distinct colours for the slots, so that every pixel says where it came from.
const COLORREF kRow = RGB(250, 250, 240);
// Rows count from 0, so the first row of a striped tree has kEven and the second kOdd.
const COLORREF kOdd = RGB(230, 240, 250);
const COLORREF kEven = RGB(240, 250, 230);
const COLORREF kGrid = RGB(200, 100, 50);
const COLORREF kSign = RGB(10, 120, 10);
const COLORREF kButtonFrame = RGB(120, 10, 120);
// Also the colour of a full-row selection without stripes, whatever the row's number.
const COLORREF kSelectedOdd = RGB(180, 180, 250);
const COLORREF kSelectedEven = RGB(160, 160, 230);
const COLORREF kInsertMark = RGB(255, 255, 100);

}

class TreeListPaintTest : public TreeListTest {
protected:
    void SetUp() override
    {
        TreeListTest::SetUp();
        SetSlots();
    }
    // Here the wParam of TVM_SETBKCOLOR is a slot number. The slots that are not listed keep the
    // control's own colours.
    void SetSlots() const
    {
        const std::pair<int, COLORREF> slots[] = {
            { 0, kRow }, { 1, kOdd }, { 2, kEven }, { 3, kGrid }, { 5, kSign }, { 6, kButtonFrame },
            { 8, kSelectedOdd }, { 9, kSelectedEven }, { 10, kInsertMark },
        };
        for (const auto& slot : slots)
            Send(TVM_SETBKCOLOR, slot.first, slot.second);
    }
    // The colours belong to the window they were sent to, so a new tree needs them again.
    void Recreate(DWORD style)
    {
        CreateTree(style);
        SetSlots();
    }
    // The state is passed only with a nonzero stateMask. That keeps two cases apart: no mask
    // leaves the new item its default state, while state 0 with TVIS_STATEIMAGEMASK asks for an
    // item without a check box.
    HTREEITEM InsertEmpty(HTREEITEM parentItem, UINT state = 0, UINT stateMask = 0) const
    {
        TVITEMA item = {};
        item.mask = TVIF_TEXT | (stateMask ? TVIF_STATE : 0);
        item.pszText = const_cast<char*>("");
        item.state = state;
        item.stateMask = stateMask;
        return InsertItem(parentItem, TVI_LAST, item);
    }
    // Packs both into one wParam, the column from bit 24 up and the handle below it: handle 2 in
    // column 1 gives 0x01000002. This needs handles under 0x1000000.
    WPARAM Cell(HTREEITEM item, int column) const
    {
        return reinterpret_cast<WPARAM>(item) | (static_cast<WPARAM>(column) << 24);
    }
    // The middle of a row, in client coordinates.
    int RowMiddle(int row) const { return RowsTop() + row * RowHeight() + RowHeight() / 2; }
    // Row 0 is the topmost row of the window, which is the tree's first row only while nothing is
    // scrolled.
    int RowTop(int row) const { return RowsTop() + row * RowHeight(); }
    // Looks straight into the control's table with no range check, so the item has to exist.
    TreeListItemRecord* Record(HTREEITEM item) const
    {
        return StateRecord()->itemTable[TreeListHandleValue(item)];
    }
};

TEST_F(TreeListPaintTest, EveryPixelOfTheRowsAreaIsPainted)
{
    InsertColumns({ 120, 80 });
    Send(TVM_SETEXTENDEDSTYLE, 0, TLXS_GRIDLINES | TLXS_STRIPEDROWS);
    HTREEITEM r = Insert(TVI_ROOT, TVI_LAST, "a root item with a longer text than column 0 has room for");
    for (int i = 0; i < 4; ++i)
        Insert(r, TVI_LAST, "child");
    Expand(r);
    Canvas canvas(tree);
    const RECT rows = { 0, RowsTop(), canvas.Width(), canvas.Height() };
    // CountOther counts the pixels that lost the fill colour. One unpainted pixel makes the count
    // smaller than the area.
    EXPECT_EQ(canvas.CountOther(rows, kUnpainted), (rows.right - rows.left) * (rows.bottom - rows.top));
}

TEST_F(TreeListPaintTest, RowAndCellBackgrounds)
{
    InsertColumns({ 100, 80, 80 });
    HTREEITEM a = InsertEmpty(TVI_ROOT);
    HTREEITEM b = InsertEmpty(TVI_ROOT);
    const COLORREF itemBack = RGB(1, 2, 3);
    const COLORREF cellBack = RGB(4, 5, 6);
    EXPECT_EQ(Send(TLM_SETCELLBACKCOLOUR, Cell(a, 0), itemBack), -1);
    EXPECT_EQ(Send(TLM_SETCELLBACKCOLOUR, Cell(b, 2), cellBack), -1);

    Canvas canvas(tree);
    struct Case {
        const char* name;
        int x, y;
        COLORREF colour;
    };
    // The columns cover x 0 to 99, 100 to 179 and 180 to 259, so 90, 150 and 250 each lie in one
    // of them and 290 lies right of them all. Column 0 has the item's colour only after the
    // indentation, hence the probe at x 3.
    const Case cases[] = {
        { "item's own background", 90, RowMiddle(0), itemBack },
        { "indentation keeps the row colour", 3, RowMiddle(0), kRow },
        { "cell without a record", 150, RowMiddle(0), kRow },
        { "cell's own background", 250, RowMiddle(1), cellBack },
        { "column 0 of the other row", 90, RowMiddle(1), kRow },
        { "right of the columns", 290, RowMiddle(1), kRow },
        { "below the rows", 150, RowTop(2) + 2, kRow },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hex(canvas.At(c.x, c.y)), Hex(c.colour)) << c.name;
}

TEST_F(TreeListPaintTest, AlternatingRowsAndFullRowSelection)
{
    InsertColumns({ 100, 80 });
    HTREEITEM rows[4];
    for (HTREEITEM& row : rows)
        row = InsertEmpty(TVI_ROOT);
    Send(TLM_SETCELLBACKCOLOUR, Cell(rows[2], 1), RGB(9, 9, 9));
    struct Case {
        const char* name;
        UINT style;
        // With -1 nothing is selected.
        int selected;               // row index
        COLORREF colours[4];        // of column 1, row by row
    };
    // Row 2 has a cell colour of its own in column 1. It wins over the stripes, but a full-row
    // selection wins over it, as the second and fourth cases show. With stripes the selection
    // colour follows the row number; without them row 2 gets kSelectedOdd.
    const Case cases[] = {
        { "striped", TLXS_STRIPEDROWS, -1, { kEven, kOdd, RGB(9, 9, 9), kOdd } },
        { "full-row selection", TLXS_FULLROWSELECT, 2, { kRow, kRow, kSelectedOdd, kRow } },
        { "both", TLXS_STRIPEDROWS | TLXS_FULLROWSELECT, 1, { kEven, kSelectedOdd, RGB(9, 9, 9), kOdd } },
        { "both on an even row", TLXS_STRIPEDROWS | TLXS_FULLROWSELECT, 2, { kEven, kOdd, kSelectedEven, kOdd } },
    };
    for (const Case& c : cases) {
        Send(TVM_SETEXTENDEDSTYLE, 0, c.style);
        // The tree is kept from case to case, so a null item has to clear the selection
        // explicitly.
        Select(c.selected >= 0 ? rows[c.selected] : nullptr);
        Canvas canvas(tree);
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(Hex(canvas.At(150, RowMiddle(row))), Hex(c.colours[row])) << c.name << " row " << row;
    }
}

TEST_F(TreeListPaintTest, SelectionHighlightFollowsTheFocus)
{
    // An empty text in the special look: the highlight reaches the column's
    // right edge less 2 pixels.
    InsertColumns({ 100, 80, 80 });
    Send(TVM_SETEXTENDEDSTYLE, 0, TLXS_CELLSELECT);
    HTREEITEM a = InsertEmpty(TVI_ROOT);
    InsertEmpty(TVI_ROOT);
    ASSERT_TRUE(Select(a));
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    const COLORREF menu = GetSysColor(COLOR_MENU);
    {
        Canvas canvas(tree);
        EXPECT_EQ(Hex(canvas.At(90, RowMiddle(0))), Hex(menu)) << "without the focus";
        EXPECT_EQ(Hex(canvas.At(90, RowMiddle(1))), Hex(kRow));
    }
    parent.ClearRecords();
    // Sent directly, so the look changes with the message and does not depend on whether the
    // test's window can really get the focus.
    Send(WM_SETFOCUS);
    EXPECT_EQ(parent.Codes(), (std::vector<UINT>{ static_cast<UINT>(NM_SETFOCUS) }));
    {
        Canvas canvas(tree);
        EXPECT_EQ(Hex(canvas.At(90, RowMiddle(0))), Hex(highlight)) << "with the focus";
        EXPECT_EQ(Hex(canvas.At(150, RowMiddle(0))), Hex(kRow)) << "other columns";
    }
    // The caret in column 2: column 0 of its row is not drawn selected.
    ASSERT_EQ(Send(TLM_SELECTCELL, 2, reinterpret_cast<LPARAM>(a)), 1);
    {
        Canvas canvas(tree);
        EXPECT_EQ(Hex(canvas.At(90, RowMiddle(0))), Hex(kRow));
        EXPECT_EQ(Hex(canvas.At(150, RowMiddle(0))), Hex(kRow));
        // Column 2 ends at x 260. Less the 2 pixels the highlight stops before 258, so 256 is
        // inside it and 259 outside.
        EXPECT_EQ(Hex(canvas.At(256, RowMiddle(0))), Hex(highlight)) << "to the column's right edge";
        EXPECT_EQ(Hex(canvas.At(259, RowMiddle(0))), Hex(kRow)) << "right of the columns";
    }
    parent.ClearRecords();
    Send(WM_KILLFOCUS);
    // The second message finds the focus already gone and must not be reported again: one
    // NM_KILLFOCUS is expected for the two.
    Send(WM_KILLFOCUS);
    EXPECT_EQ(parent.Codes(), (std::vector<UINT>{ static_cast<UINT>(NM_KILLFOCUS) }));
    Canvas canvas(tree);
    EXPECT_EQ(Hex(canvas.At(250, RowMiddle(0))), Hex(menu));
}

TEST_F(TreeListPaintTest, HotAndDropHighlightedCells)
{
    HTREEITEM a = InsertEmpty(TVI_ROOT);
    HTREEITEM b = InsertEmpty(TVI_ROOT);
    TVITEMA set = {};
    set.mask = TVIF_STATE;
    set.hItem = b;
    set.state = set.stateMask = TVIS_DROPHILITED;
    Send(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&set));
    // The rows get their marks in different ways: b has the state bit set by TVM_SETITEM, while a
    // becomes the drop target. At x 200, far right of the empty texts, only b's row shows a
    // highlight.
    ASSERT_EQ(Send(TVM_SELECTITEM, TVGN_DROPHILITE, reinterpret_cast<LPARAM>(a)), 1);
    Canvas canvas(tree);
    // The hot cell has no rectangle; a drop-highlighted item has one.
    EXPECT_EQ(Hex(canvas.At(200, RowMiddle(0))), Hex(kRow));
    EXPECT_EQ(Hex(canvas.At(200, RowMiddle(1))), Hex(GetSysColor(COLOR_HIGHLIGHT)));
}

TEST_F(TreeListPaintTest, GridLines)
{
    InsertColumns({ 100, 80 });
    Send(TVM_SETEXTENDEDSTYLE, 0, TLXS_GRIDLINES);
    const int h = RowHeight();
    HTREEITEM r = InsertEmpty(TVI_ROOT);
    HTREEITEM a = InsertEmpty(r);
    InsertEmpty(a);
    HTREEITEM b = InsertEmpty(r);
    Expand(r);
    Expand(a);
    (void)b;
    // Rows: R (level 0), A (1), A1 (2), B (1). Content starts after the
    // line column and the button column: 1 + 19 × (level + 1).
    Canvas canvas(tree);
    // B is on level 1, so its content starts at 1 + 19 × 2 = 39. A1 above it is on level 2 and
    // starts at 58.
    const int bStart = 1 + 19 * 2;
    struct Case {
        const char* name;
        int x, y;
        COLORREF colour;
    };
    // A column's line is the last pixel of the column before it: x 99 for column 1, and 179 for
    // the space after column 1. The bottom line of A1 would start at 58 by itself, but B below
    // starts at 39, so it is drawn from 38 on: 38 and 42 have the grid colour and 36 does not.
    const Case cases[] = {
        { "bottom line of a row", 150, RowTop(0) + h - 1, kGrid },
        { "above the bottom line", 150, RowTop(0) + h - 2, kRow },
        { "column 1's left edge", 99, RowMiddle(0), kGrid },
        { "right of it", 100, RowMiddle(0), kRow },
        { "left edge of the right space", 179, RowMiddle(1), kGrid },
        { "line left of the content", bStart, RowMiddle(3), kGrid },
        { "bottom line stops at the content", bStart - 1, RowTop(3) + h - 1, kRow },
        // B is shallower than A1 above it: the gap in A1's bottom line is closed.
        { "closed gap", bStart + 3, RowTop(3) - 1, kGrid },
        { "closed gap starts one pixel left", bStart - 1, RowTop(3) - 1, kGrid },
        { "indentation left of it", bStart - 3, RowTop(3) - 1, kRow },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hex(canvas.At(c.x, c.y)), Hex(c.colour)) << c.name;
}

TEST_F(TreeListPaintTest, TreeLinesAndButtons)
{
    const int h = RowHeight();
    // The vertical lines have their dots on odd y values. The cases below, such as h + 1 and 2 * h
    // - 1, are odd only if h is even.
    ASSERT_EQ(h % 2, 0);
    HTREEITEM r1 = InsertEmpty(TVI_ROOT);
    InsertEmpty(r1);
    InsertEmpty(r1);
    HTREEITEM r2 = InsertEmpty(TVI_ROOT);
    InsertEmpty(r2);
    Expand(r1);
    // Rows: R1 (expanded), A, B (last child), R2 (collapsed, last root).
    const COLORREF pen = GetSysColor(COLOR_BTNSHADOW);
    const int root = 1 + 7;         // line column of the root level
    const int child = 1 + 19 + 7;   // of the level below
    const int cy = h / 2;
    struct Case {
        const char* name;
        int x, y;
        COLORREF colour;
    };
    // Paints anew at each call, so a second call sees what changed in between. Without columns
    // there is no header, and the y values count from 0.
    auto check = [&](const Case* cases, size_t count) {
        Canvas canvas(tree);
        for (size_t i = 0; i < count; ++i)
            EXPECT_EQ(Hex(canvas.At(cases[i].x, cases[i].y)), Hex(cases[i].colour)) << cases[i].name;
    };
    // The terms with cy & 1 pick a pixel of the dotted line whether cy is odd or even. For h = 18,
    // cy is 9: B's line is checked at offset 7, where it has a dot, and at 11, where it would have
    // one if it went on. The button is 9 pixels wide around the line, from -4 to +4, and the sign
    // in it reaches 2 pixels to each side.
    const Case cases[] = {
        { "R1's line goes on to R2", root, 1, pen },
        { "dotted", root, 2, kRow },
        { "through A's indentation", root, h + 1, pen },
        { "through B's indentation", root, 2 * h + h - 1, pen },
        { "A's line goes on to B", child, h + h - 1, pen },
        { "B's line ends in its middle", child, 2 * h + cy + 2 + ((cy + 1) & 1), kRow },
        { "B's line reaches its middle", child, 2 * h + (cy | 1) - 2, pen },
        { "A's horizontal line", child + (cy & 1) + 1, h + cy, pen },
        { "dotted across", child + (cy & 1) + 2, h + cy, kRow },
        { "R2's line ends in its middle", root, 3 * h + h - 1, kRow },
        { "button frame", root - 4, cy, kButtonFrame },
        { "button frame bottom", root + 4, cy + 4, kButtonFrame },
        { "button inside", root - 3, cy - 3, kRow },
        { "minus", root - 2, cy, kSign },
        { "minus right end", root + 2, cy, kSign },
        { "expanded: no plus", root, cy - 2, kRow },
        { "collapsed: plus", root, 3 * h + cy - 2, kSign },
        { "plus bottom end", root, 3 * h + cy + 2, kSign },
        { "no button without children", child - 4, h + cy, kRow },
    };
    check(cases, sizeof(cases) / sizeof(cases[0]));

    // Partially expanded shows a plus too.
    ASSERT_TRUE(Expand(r1, TVE_EXPAND | TVE_EXPANDPARTIAL));
    // The same pixel had the row colour in the list above, while R1 was fully expanded.
    const Case partial[] = { { "partially expanded: plus", root, cy - 2, kSign } };
    check(partial, 1);
    (void)r2;
}

TEST_F(TreeListPaintTest, RootItemsWithoutRootLinesHaveNoLineColumn)
{
    // Without TVS_LINESATROOT the root level gets no line column. Everything moves left by one
    // level, so the child's line is at x 1 + 7 = 8, where a root's line is otherwise.
    Recreate(TVS_HASBUTTONS | TVS_HASLINES);
    HTREEITEM r = InsertEmpty(TVI_ROOT);
    InsertEmpty(r);
    InsertEmpty(TVI_ROOT);
    Expand(r);
    const int h = RowHeight();
    Canvas canvas(tree);
    EXPECT_EQ(Hex(canvas.At(8, 1)), Hex(kRow)) << "no root line";
    EXPECT_EQ(Hex(canvas.At(8, h / 2)), Hex(kRow)) << "no root button";
    // The child's line column is the first one.
    EXPECT_EQ(Hex(canvas.At(8, h + 1)), Hex(GetSysColor(COLOR_BTNSHADOW)));
}

TEST_F(TreeListPaintTest, CheckBoxes)
{
    Recreate(kTreeStyle | TVS_CHECKBOXES);
    EXPECT_NE(Send(TVM_GETIMAGELIST, TVSIL_STATE), 0);
    // Room for the 16 pixel state images and 2 pixels more.
    EXPECT_GE(RowHeight(), 18);
    // Rows: unchecked (the state a new item gets), checked, no box.
    HTREEITEM first = InsertEmpty(TVI_ROOT);
    InsertEmpty(TVI_ROOT, INDEXTOSTATEIMAGEMASK(2), TVIS_STATEIMAGEMASK);
    InsertEmpty(TVI_ROOT, 0, TVIS_STATEIMAGEMASK);
    EXPECT_EQ(ItemState(first, TVIS_STATEIMAGEMASK), static_cast<UINT>(INDEXTOSTATEIMAGEMASK(1)));

    // The state image follows the line and button columns: x 20..35.
    Canvas canvas(tree);
    const int h = RowHeight();
    // The image is centred in the row: for h = 18 it starts 1 pixel below the row's top. The
    // rectangle is the 13 by 13 part of it that holds the box.
    auto box = [&](int row) {
        const int top = row * h + (h - 16) / 2;
        return RECT{ 21, top + 2, 34, top + 15 };
    };
    const RECT unchecked = box(0);
    const RECT checked = box(1);
    // A loose lower limit, so the test does not depend on how exactly the box is drawn.
    EXPECT_GT(canvas.CountOther(unchecked, kRow), 30) << "a box";
    int mark = 0;
    // Both rectangles have the same size, so pixels are compared pair by pair and only the check
    // mark makes a difference.
    for (int y = 0; y < unchecked.bottom - unchecked.top; ++y)
        for (int x = 0; x < unchecked.right - unchecked.left; ++x)
            mark += canvas.At(unchecked.left + x, unchecked.top + y) != canvas.At(checked.left + x, checked.top + y);
    EXPECT_GT(mark, 5) << "the same box with a check mark";
    EXPECT_EQ(canvas.CountOther(box(2), kRow), 0) << "image 0 is blank";
    // Around the box the images are transparent.
    for (int row = 0; row < 3; ++row) {
        const int top = row * h + (h - 16) / 2;
        // The first and the last pixel of the 16 by 16 image, both outside the box.
        EXPECT_EQ(Hex(canvas.At(20, top)), Hex(kRow)) << row;
        EXPECT_EQ(Hex(canvas.At(35, top + 15)), Hex(kRow)) << row;
    }
}

TEST_F(TreeListPaintTest, CheckBoxImagesFollowTheStyle)
{
    const LONG style = GetWindowLongA(tree, GWL_STYLE);
    // Changing the style of a live window sends it the style messages, and the control makes or
    // drops its image list in answer to them.
    SetWindowLongA(tree, GWL_STYLE, style | TVS_CHECKBOXES);
    HIMAGELIST own = reinterpret_cast<HIMAGELIST>(Send(TVM_GETIMAGELIST, TVSIL_STATE));
    ASSERT_NE(own, nullptr);
    int width = 0;
    int height = 0;
    ImageList_GetIconSize(own, &width, &height);
    EXPECT_EQ(width, 16);
    EXPECT_EQ(height, 16);
    // The blank image 0, the empty box and the checked box.
    EXPECT_EQ(ImageList_GetImageCount(own), 3);
    SetWindowLongA(tree, GWL_STYLE, style);
    EXPECT_EQ(Send(TVM_GETIMAGELIST, TVSIL_STATE), 0);

    // A caller's state list replaces the own one, which is destroyed and not
    // handed back; the caller's list is kept when the style goes.
    SetWindowLongA(tree, GWL_STYLE, style | TVS_CHECKBOXES);
    HIMAGELIST mine = ImageList_Create(12, 12, ILC_COLOR32, 1, 1);
    // The result is 0 and not the list that was in use, so a caller cannot take the control's own
    // list for one of his.
    EXPECT_EQ(Send(TVM_SETIMAGELIST, TVSIL_STATE, reinterpret_cast<LPARAM>(mine)), 0);
    SetWindowLongA(tree, GWL_STYLE, style);
    EXPECT_EQ(reinterpret_cast<HIMAGELIST>(Send(TVM_GETIMAGELIST, TVSIL_STATE)), mine);
    // The window goes first, so the control never holds a list that has been destroyed.
    DestroyWindow(tree);
    ImageList_Destroy(mine);
}

TEST_F(TreeListPaintTest, DisabledControlsUseTheScrollBarColour)
{
    Recreate(kTreeStyle | WS_DISABLED);
    InsertColumns({ 100, 80 });
    InsertEmpty(TVI_ROOT);
    Canvas canvas(tree);
    const COLORREF scrollBar = GetSysColor(COLOR_SCROLLBAR);
    EXPECT_EQ(Hex(canvas.At(150, RowMiddle(0))), Hex(scrollBar));
    EXPECT_EQ(Hex(canvas.At(150, RowTop(3))), Hex(scrollBar)) << "below the rows";

    // Only the message is sent and WS_DISABLED stays set, so the colours follow what the control
    // was last told and not the window style.
    Send(WM_ENABLE, TRUE);
    Canvas enabled(tree);
    EXPECT_EQ(Hex(enabled.At(150, RowMiddle(0))), Hex(kRow));
}

TEST_F(TreeListPaintTest, InsertMarkRow)
{
    InsertColumns({ 100, 80 });
    HTREEITEM a = InsertEmpty(TVI_ROOT);
    // A wParam of 1 puts the mark after the item. The mark takes up a row of its own across all
    // columns: row 0 stays the item and row 1 is the mark.
    ASSERT_NE(Send(TVM_SETINSERTMARK, 1, reinterpret_cast<LPARAM>(a)), 0);
    Canvas canvas(tree);
    EXPECT_EQ(Hex(canvas.At(90, RowMiddle(1))), Hex(kInsertMark));
    EXPECT_EQ(Hex(canvas.At(150, RowMiddle(1))), Hex(kInsertMark));
    EXPECT_EQ(Hex(canvas.At(150, RowMiddle(0))), Hex(kRow));
}

TEST_F(TreeListPaintTest, OnlyThePageIsMeasured)
{
    SetClientRows(3, 0);
    HTREEITEM items[10];
    for (HTREEITEM& item : items)
        item = Insert(TVI_ROOT, TVI_LAST, "text");
    Send(TVM_SELECTITEM, TVGN_FIRSTVISIBLE, reinterpret_cast<LPARAM>(items[4]));
    Canvas canvas(tree);
    // With items[4] on top and three full rows, painting measures items 4 to 6. The others keep a
    // width of 0, so code that needs a width has to paint or measure first.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Record(items[i])->textWidth > 0, i >= 4 && i < 7) << i;
}

TEST_F(TreeListPaintTest, WidestRowOfAPlainTreeIsTheHorizontalRange)
{
    HTREEITEM item = Insert(TVI_ROOT, TVI_LAST, "short");
    { Canvas canvas(tree); }
    // The short text needs far less, so 300 acts as a lower limit here; the wide text below goes
    // beyond it.
    EXPECT_EQ(StateRecord()->widestRow, 300);

    const std::string wide(120, 'W');
    TVITEMA set = {};
    set.mask = TVIF_TEXT;
    set.hItem = item;
    set.pszText = const_cast<char*>(wide.c_str());
    Send(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&set));
    { Canvas canvas(tree); }
    const TreeListWindowState* s = StateRecord();
    // The text starts after the line and button columns.
    EXPECT_EQ(s->widestRow, 20 + Record(item)->textWidth + 5);
    EXPECT_GT(s->widestRow, 300);
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE;
    GetScrollInfo(tree, SB_HORZ, &info);
    EXPECT_EQ(info.nMax, s->widestRow);
}

TEST_F(TreeListPaintTest, DividerDoubleClickFitsThePaintedTexts)
{
    InsertColumns({ 100, 80 });
    HTREEITEM item = Insert(TVI_ROOT, TVI_LAST, "a fairly long text");
    TVITEMA set = {};
    set.mask = TVIF_TEXT | TLIF_COLUMN;
    set.hItem = item;
    // With TLIF_COLUMN in the mask, cChildren carries the column number.
    set.cChildren = 1;
    set.pszText = const_cast<char*>("x");
    Send(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&set));
    { Canvas canvas(tree); }
    // Valid only after the paint above, which measures the cell.
    const int cellWidth = StateRecord()->cellTables[1][TreeListHandleValue(item)]->textWidth;
    ASSERT_GT(cellWidth, 0);
    NMHEADERA divider = {};
    divider.hdr.code = HDN_DIVIDERDBLCLICKA;
    divider.iItem = 1;
    // Plays the part of the header, which would send this to its parent, the tree, on a real
    // double click.
    Send(WM_NOTIFY, 1, reinterpret_cast<LPARAM>(&divider));
    EXPECT_EQ(Send(TLM_GETCOLUMNWIDTH, 1), cellWidth + 8);
    divider.iItem = 0;
    Send(WM_NOTIFY, 1, reinterpret_cast<LPARAM>(&divider));
    // Column 0 needs 19 pixels more than the text and the 8 of margin, for the line and button
    // column of a root item.
    EXPECT_EQ(Send(TLM_GETCOLUMNWIDTH, 0), 19 + Record(item)->textWidth + 8);
}

TEST_F(TreeListPaintTest, CallbackTextsAreAskedForWhilePainting)
{
    InsertColumns({ 100, 80 });
    TVITEMA item = {};
    item.mask = TVIF_TEXT;
    item.pszText = LPSTR_TEXTCALLBACKA;
    HTREEITEM a = InsertItem(TVI_ROOT, TVI_LAST, item);
    TVITEMA cell = {};
    cell.mask = TVIF_TEXT | TLIF_COLUMN;
    cell.hItem = a;
    cell.cChildren = 1;
    cell.pszText = LPSTR_TEXTCALLBACKA;
    Send(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&cell));
    // Static, because the control reads the text after the handler has returned, and so the
    // handler needs no capture.
    static char answer[] = "from the parent";
    parent.OnNotify(TVN_GETDISPINFOA, [](NMHDR* header) {
        reinterpret_cast<NMTVDISPINFOA*>(header)->item.pszText = answer;
        return 0;
    });
    // Leaves only the requests of the next paint: one for the item's text and one for the cell, in
    // column order.
    parent.ClearRecords();
    { Canvas canvas(tree); }
    const std::vector<NotifyRecord> asked = parent.RecordsOf(TVN_GETDISPINFOA);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].column, 0);
    EXPECT_EQ(asked[1].column, 1);
    EXPECT_GT(Record(a)->textWidth, 0);

    // A parent that deletes the item while asked: the pass stops there.
    parent.OnNotify(TVN_GETDISPINFOA, [this, a](NMHDR*) {
        Delete(a);
        return 0;
    });
    { Canvas canvas(tree); }
    EXPECT_EQ(Send(TVM_GETCOUNT), 0);
}

TEST_F(TreeListPaintTest, DragImages)
{
    InsertColumns({ 100, 80 });
    HTREEITEM item = Insert(TVI_ROOT, TVI_LAST, "drag me");
    const int fontHeight = StateRecord()->fontHeight;
    // Gives the size of the drag image, or -1 for both sides when the control made none. The
    // returned list belongs to the caller, so it is destroyed here.
    auto size = [&](WPARAM column) {
        HIMAGELIST list = reinterpret_cast<HIMAGELIST>(Send(TVM_CREATEDRAGIMAGE, column, reinterpret_cast<LPARAM>(item)));
        SIZE result = { -1, -1 };
        if (list) {
            int cx = 0;
            int cy = 0;
            ImageList_GetIconSize(list, &cx, &cy);
            result = { cx, cy };
            EXPECT_EQ(ImageList_GetImageCount(list), 1);
            ImageList_Destroy(list);
        }
        return result;
    };
    // The item's text alone, measured even before any painting.
    SIZE text = size(0);
    EXPECT_GT(text.cx, 0);
    EXPECT_EQ(text.cy, fontHeight);
    // Creating the drag image also stores the measured width in the item, although nothing has
    // been painted yet.
    EXPECT_EQ(Record(item)->textWidth, text.cx);
    // A cell that does not exist: "????", four font heights wide.
    SIZE missing = size(1);
    EXPECT_EQ(missing.cx, 4 * fontHeight);
    EXPECT_EQ(missing.cy, fontHeight);
    // Only columns 0 and 1 exist. This differs from the missing cell above, which lies in a valid
    // column and still gets an image.
    EXPECT_EQ(size(2).cx, -1) << "no such column";
    EXPECT_EQ(Send(TVM_CREATEDRAGIMAGE, 0, 999), 0);

    // With an image: the image, 2 pixels, then the text; at most 240 x 32.
    HIMAGELIST images = ImageList_Create(24, 40, ILC_COLOR32 | ILC_MASK, 1, 1);
    ImageList_SetBkColor(images, CLR_NONE);
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 24, 40);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all = { 0, 0, 24, 40 };
    HBRUSH red = CreateSolidBrush(RGB(200, 0, 0));
    FillRect(dc, &all, red);
    DeleteObject(red);
    // The bitmap has to leave the DC before ImageList_Add can use it.
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    ImageList_Add(images, bitmap, nullptr);
    // The image list has its own copy of the pixels.
    DeleteObject(bitmap);
    Send(TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(images));
    TVITEMA set = {};
    set.mask = TVIF_IMAGE;
    set.hItem = item;
    set.iImage = 0;
    Send(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&set));
    HIMAGELIST drag = reinterpret_cast<HIMAGELIST>(Send(TVM_CREATEDRAGIMAGE, 0, reinterpret_cast<LPARAM>(item)));
    ASSERT_NE(drag, nullptr);
    int cx = 0;
    int cy = 0;
    ImageList_GetIconSize(drag, &cx, &cy);
    // For a text 50 pixels wide this is 24 + 2 + 50 = 76; from 214 pixels on the limit of 240
    // holds.
    EXPECT_EQ(cx, std::min(24 + 2 + Record(item)->textWidth, 240));
    EXPECT_EQ(cy, 32);

    // Drawn on white: the image where it was put, the key colour transparent
    // in the gap before the text.
    Canvas target(cx, cy, RGB(255, 255, 255));
    ImageList_Draw(drag, 0, target.Dc(), 0, 0, ILD_TRANSPARENT);
    GdiFlush();
    EXPECT_EQ(Hex(target.At(5, 5)), Hex(RGB(200, 0, 0)));
    // The image covers x 0 to 23 and the gap 24 and 25, so the white background shows through
    // here.
    EXPECT_EQ(Hex(target.At(25, 5)), Hex(RGB(255, 255, 255)));
    ImageList_Destroy(drag);
    // As with the state list, the window is destroyed before the images it uses.
    DestroyWindow(tree);
    ImageList_Destroy(images);
}
