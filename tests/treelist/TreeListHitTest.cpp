// Hit-testing each part of a row, and item rectangles.
#include "TreeListFixture.h"

// Row 0: R (root item with a button), row 1: K (its child, no children).
class TreeListHitTest : public TreeListTest {
protected:
    void SetUp() override
    {
        TreeListTest::SetUp();
        Build();
    }
    // Kept apart from SetUp so that a test which creates a tree with another style can fill it
    // again. The handles, row height and width must come from the control in use.
    void Build()
    {
        r = Insert(TVI_ROOT, TVI_LAST, "R");
        k = Insert(r, TVI_LAST, "K");
        Expand(r);
        h = RowHeight();
        width = static_cast<int>(StateRecord()->clientWidth);
    }
    // Also checks on every call that the message's answer and the hItem field agree, then returns
    // the flags.
    UINT Hit(int x, int y, HTREEITEM* item = nullptr) const
    {
        TVHITTESTINFO info = {};
        info.pt = { x, y };
        const LRESULT answer = Send(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info));
        EXPECT_EQ(reinterpret_cast<HTREEITEM>(answer), info.hItem);
        if (item)
            *item = info.hItem;
        return info.flags;
    }
    // The handle's value is the index into the item table. Tests write measured values through
    // this record instead of painting.
    TreeListItemRecord* Record(HTREEITEM item) const
    {
        return StateRecord()->itemTable[TreeListHandleValue(item)];
    }
    HTREEITEM r, k;
    int h = 0;
    int width = 0;
};

TEST_F(TreeListHitTest, PartsOfATreeRow)
{
    const int mid = h / 2;
    struct Case {
        const char* name;
        int x, y;
        UINT flags;
        int row;                // -1: no item
    };
    // One indent is 19 pixels, so R's label starts at 19 and K's at 38. The button spans 1 to 13
    // around its centre 7, and mid - 7 is one pixel above it. Nothing has been painted, so the
    // text width counts as 0 and the label is just 5 pixels of padding, 19 to 23. K would have its
    // button centre at 19 + 7 = 26, but without children that place is indent.
    const Case cases[] = {
        { "left of the window", -1, mid, TVHT_TOLEFT, -1 },
        { "right of the window", width, mid, TVHT_TORIGHT, -1 },
        { "above", 5, -1, TVHT_ABOVE, -1 },
        { "below", 5, 100000, TVHT_BELOW, -1 },
        { "past the last row", 5, 2 * h + 1, TVHT_NOWHERE, -1 },
        { "indent left of the button", 0, mid, TVHT_ONITEMINDENT, 0 },
        { "button left edge", 1, mid, TVHT_ONITEMBUTTON, 0 },
        { "button centre", 7, mid, TVHT_ONITEMBUTTON, 0 },
        { "button right edge", 13, mid, TVHT_ONITEMBUTTON, 0 },
        { "indent right of the button", 14, mid, TVHT_ONITEMINDENT, 0 },
        { "above the button", 7, mid - 7, TVHT_ONITEMINDENT, 0 },
        { "label", 19, mid, TVHT_ONITEMLABEL, 0 },
        { "label end", 23, mid, TVHT_ONITEMLABEL, 0 },
        { "right of the label", 24, mid, TVHT_ONITEMRIGHT, 0 },
        { "child without button", 26, h + mid, TVHT_ONITEMINDENT, 1 },
        { "child label", 38, h + mid, TVHT_ONITEMLABEL, 1 },
    };
    const HTREEITEM rows[] = { r, k };
    for (const Case& c : cases) {
        HTREEITEM item = nullptr;
        EXPECT_EQ(Hit(c.x, c.y, &item), c.flags) << c.name;
        EXPECT_EQ(item, c.row < 0 ? nullptr : rows[c.row]) << c.name;
    }
}

TEST_F(TreeListHitTest, ImagesAndMeasuredTextWidenTheParts)
{
    // A 16-pixel state image list and a 20-pixel normal list; as painting
    // leaves them: an image shown on R, and R's measured text width.
    HIMAGELIST states = ImageList_Create(16, 16, ILC_COLOR32, 1, 1);
    HIMAGELIST images = ImageList_Create(20, 20, ILC_COLOR32, 1, 1);
    Send(TVM_SETIMAGELIST, TVSIL_STATE, reinterpret_cast<LPARAM>(states));
    Send(TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(images));
    // Read again because the image lists can change the row height.
    h = RowHeight();
    Record(r)->flags |= kFlagImageShown;
    Record(r)->textWidth = 30;
    const int mid = h / 2;
    struct Case { int x; UINT flags; };
    // The parts follow one another from the indent at 19: the state image takes 16 pixels (19 to
    // 34), the normal image 20 (35 to 54), and the label the text width 30 plus 5 (55 to 89).
    const Case cases[] = {
        { 19, TVHT_ONITEMSTATEICON }, { 34, TVHT_ONITEMSTATEICON },
        { 35, TVHT_ONITEMICON }, { 54, TVHT_ONITEMICON },
        { 55, TVHT_ONITEMLABEL }, { 89, TVHT_ONITEMLABEL },
        { 90, TVHT_ONITEMRIGHT },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hit(c.x, mid), c.flags) << c.x;
    // K shows no image: after the state image comes its label.
    EXPECT_EQ(Hit(38 + 16, h + mid), static_cast<UINT>(TVHT_ONITEMLABEL));
    // The window goes before the lists, so the control never refers to a destroyed image list.
    DestroyWindow(tree);
    ImageList_Destroy(states);
    ImageList_Destroy(images);
}

// Without TVS_LINESATROOT every level moves one indent to the left: R's label starts at 0 and K's
// at 19 instead of 38.
TEST_F(TreeListHitTest, WithoutRootLinesRootItemsHaveNoButtonColumn)
{
    CreateTree(TVS_HASBUTTONS | TVS_HASLINES);
    Build();
    EXPECT_EQ(Hit(0, h / 2), static_cast<UINT>(TVHT_ONITEMLABEL));
    EXPECT_EQ(Hit(7, h + h / 2), static_cast<UINT>(TVHT_ONITEMINDENT));
    EXPECT_EQ(Hit(19, h + h / 2), static_cast<UINT>(TVHT_ONITEMLABEL));
}

// x = 7 is the button's centre in the default style; here the same point counts as indent.
TEST_F(TreeListHitTest, WithoutButtonsTheButtonIsIndent)
{
    CreateTree(TVS_HASLINES | TVS_LINESATROOT);
    Build();
    EXPECT_EQ(Hit(7, h / 2), static_cast<UINT>(TVHT_ONITEMINDENT));
}

// Header widths 100, 80, 80: each column starts at the last pixel of the
// header item before it, column 1 at 99 and column 2 at 179.
TEST_F(TreeListHitTest, PartsOfCells)
{
    InsertColumns({ 100, 80, 80 });
    const int left2 = 179;
    TreeListWindowState* s = StateRecord();
    TVITEMA set = {};
    // TLIF_COLUMN makes the control read the column from cChildren.
    set.mask = TVIF_TEXT | TLIF_COLUMN;
    set.hItem = r;
    set.cChildren = 2;
    set.pszText = const_cast<char*>("abc");
    ASSERT_EQ(Send(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&set)), 0);
    // Cells are found by column first, then by handle value. The record exists here because a text
    // was just set for this cell.
    TreeListCellRecord* cell = s->cellTables[2][TreeListHandleValue(r)];
    ASSERT_NE(cell, nullptr);
    cell->textWidth = 30;
    const int mid = RowsTop() + h / 2;
    struct Case {
        const char* name;
        BYTE alignment;
        bool image;
        int x;
        UINT flags;
    };
    // The text needs 30 + 5 = 35 of the column's 80 pixels. Left-aligned it covers offsets 0 to
    // 34, centred it starts at (80 - 35) / 2 = 22, right-aligned at 80 - 35 = 45. A 20-pixel image
    // takes offsets 0 to 19 and moves left-aligned text to 20. The columns end at 179 + 80 = 259.
    // The top byte of the flags holds the column.
    const Case cases[] = {
        { "cell never set", 0, false, 120, (1u << 24) | TLHT_ONCELLTEXT },
        { "left text", 0, false, left2 + 34, (2u << 24) | TLHT_ONCELLTEXT },
        { "right of left text", 0, false, left2 + 35, (2u << 24) | TLHT_RIGHTOFCELLTEXT },
        { "image", 0, true, left2 + 19, (2u << 24) | TLHT_ONCELLIMAGE },
        { "text after the image", 0, true, left2 + 20, (2u << 24) | TLHT_ONCELLTEXT },
        { "centred text", 1, false, left2 + 22, (2u << 24) | TLHT_ONCELLTEXT },
        { "left of centred text", 1, false, left2 + 21, (2u << 24) | TLHT_RIGHTOFCELLTEXT },
        { "right text", 2, false, left2 + 45, (2u << 24) | TLHT_ONCELLTEXT },
        { "left of right text", 2, false, left2 + 44, (2u << 24) | TLHT_RIGHTOFCELLTEXT },
        { "right of the columns", 0, false, 259, TLHT_RIGHTOFCOLUMNS },
    };
    for (const Case& c : cases) {
        // Alignment, image width and image flag are all written for each case, so nothing carries
        // over from the one before.
        s->columnAlignment[2] = c.alignment;
        s->normalImageWidth = c.image ? 20 : 0;
        cell->flags = c.image ? kFlagImageShown : 0;
        HTREEITEM item = nullptr;
        EXPECT_EQ(Hit(c.x, mid, &item), c.flags) << c.name;
        EXPECT_EQ(item, r) << c.name;
    }
    // The last case left the cell left-aligned without an image, so offset 10 is on its text. The
    // literal pins the numeric layout: column 2 in the top byte, the text flag below it.
    EXPECT_EQ(Hit(left2 + 10, mid), 0x02400000u);
}

TEST_F(TreeListHitTest, ItemRectangles)
{
    struct Case {
        const char* name;
        HTREEITEM item;
        WPARAM code;
        RECT expected;
    };
    InsertColumns({ 100, 80, 80 });
    const int top = RowsTop();
    ASSERT_GT(top, 0);
    // Code 0 asks for the whole row and 1 for the part from the text on. Adding 0x80 limits either
    // to the column in the top byte, so 0x81 on K runs from its text at 38 to the end of column 0
    // at 99. Column 7 does not exist and falls back to column 0.
    const Case cases[] = {
        { "row", r, 0, { 0, top, width, top + h } },
        { "text of a root item", r, 1, { 19, top, width, top + h } },
        { "text of a child", k, 1, { 38, top + h, width, top + 2 * h } },
        { "column 0", k, 0x80, { 0, top + h, 99, top + 2 * h } },
        { "text in column 0", k, 0x81, { 38, top + h, 99, top + 2 * h } },
        { "column 2", k, 0x80 | (2u << 24), { 179, top + h, 259, top + 2 * h } },
        { "column out of range is column 0", k, 0x80 | (7u << 24), { 0, top + h, 99, top + 2 * h } },
    };
    for (const Case& c : cases) {
        RECT rect;
        EXPECT_EQ(ItemRect(c.item, c.code, &rect), 1) << c.name;
        EXPECT_TRUE(EqualRect(&rect, &c.expected)) << c.name << ": " << rect.left << "," << rect.top << ","
                                                   << rect.right << "," << rect.bottom;
    }

    // Collapsing R takes K out of the rows. The control must then answer 0 and also empty the
    // rectangle, which starts uninitialized here.
    Expand(r, TVE_COLLAPSE);
    RECT hidden;
    EXPECT_EQ(ItemRect(k, 0, &hidden), 0);
    EXPECT_TRUE(IsRectEmpty(&hidden));
    RECT bad;
    EXPECT_EQ(ItemRect(H(999), 0, &bad), 0);
}

TEST_F(TreeListHitTest, TextRectangleWithoutLinesStartsOnePixelLeft)
{
    CreateTree(TVS_HASBUTTONS | TVS_LINESATROOT);
    Build();
    RECT rect;
    ASSERT_EQ(ItemRect(k, 1, &rect), 1);
    // With TVS_HASLINES the same edge is at 38.
    EXPECT_EQ(rect.left, 37);
}
