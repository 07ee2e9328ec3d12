// Columns: insertion, deletion, the width rules of auto-width columns, the
// column messages and the header's notifications.
#include "TreeListFixture.h"

namespace {

// Used just as an input width. The lists of expected widths hold real pixels, so the tests see
// what the control made of an auto-width column.
const int kAuto = -1;

// Joins the widths into one text, {90, 120, 90} becoming "90 120 90 ". A failed comparison then
// prints both lists in full, and lists of different lengths compare as unequal without an index
// running past the end.
std::string Widths(const std::vector<int>& widths)
{
    std::string text;
    for (int width : widths)
        text += std::to_string(width) + " ";
    return text;
}

}

class TreeListColumnTest : public TreeListTest {
protected:
    void Resize(int width, int height = 200) const
    {
        SetWindowPos(tree, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    HWND Header() const { return reinterpret_cast<HWND>(Send(TLM_GETHEADER)); }
    std::string CellText(HTREEITEM item, int column) const
    {
        char buffer[64] = {};
        TVITEMA query = {};
        query.mask = TVIF_TEXT | TLIF_COLUMN;
        query.hItem = item;
        query.cChildren = column;
        query.pszText = buffer;
        query.cchTextMax = sizeof(buffer);
        return Send(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&query)) ? buffer : "<none>";
    }
    // A failing ASSERT leaves just this helper: the failure is recorded, but the calling test goes
    // on. The control answers 0 when it took the text.
    void SetCellText(HTREEITEM item, int column, const char* text) const
    {
        TVITEMA set = {};
        set.mask = TVIF_TEXT | TLIF_COLUMN;
        set.hItem = item;
        set.cChildren = column;
        set.pszText = const_cast<char*>(text);
        ASSERT_EQ(Send(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&set)), 0);
    }
    std::string Caption(int column) const
    {
        char buffer[64] = {};
        LVCOLUMNA query = {};
        query.mask = LVCF_TEXT;
        query.pszText = buffer;
        query.cchTextMax = sizeof(buffer);
        return Send(TLM_GETCOLUMN, column, reinterpret_cast<LPARAM>(&query)) ? buffer : "<none>";
    }
    // A click (or double click) on the header at a point of its client area.
    void ClickHeader(int x, bool twice) const
    {
        // The point is in the header's client coordinates, so x counts from the left edge of
        // column 0.
        const LPARAM at = MAKELPARAM(x, 5);
        // A double click arrives as WM_LBUTTONDBLCLK in place of the second button-down. The
        // release must follow in both cases, because the header holds the mouse from the press on
        // and reports a plain click on the release.
        SendMessageA(Header(), twice ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageA(Header(), WM_LBUTTONUP, 0, at);
    }
};

TEST_F(TreeListColumnTest, InsertedColumnsShareTheFreeWidth)
{
    struct Case {
        const char* name;
        int clientWidth;
        std::vector<int> inserted;      // widths, kAuto for an auto-width column
        std::vector<int> widths;
    };
    // The free width is the window less the fixed columns: for "auto, fixed, auto" (300 - 120) / 2
    // = 90. With 280 of 300 pixels fixed, the share would be 10 and is raised to 16, so the
    // columns may be wider than the window. Inserting a fixed column shares nothing out again: 300
    // stays beside 120. At 301 pixels, the odd pixel goes to column 1, because column 2 is the one
    // just inserted.
    const Case cases[] = {
        { "three auto-width columns", 300, { kAuto, kAuto, kAuto }, { 100, 100, 100 } },
        { "auto, fixed, auto", 300, { kAuto, 120, kAuto }, { 90, 120, 90 } },
        { "a fixed column leaves the auto column as it was", 300, { kAuto, 120 }, { 300, 120 } },
        { "fixed first", 300, { 50, kAuto, kAuto }, { 50, 125, 125 } },
        { "the remainder goes to the last other auto column", 301, { kAuto, kAuto, kAuto }, { 100, 101, 100 } },
        { "at least 16 pixels each", 40, { kAuto, kAuto, kAuto }, { 16, 16, 16 } },
        { "fixed columns wider than the window", 300, { 280, kAuto, kAuto }, { 280, 16, 16 } },
    };
    for (const Case& c : cases) {
        CreateTree(kTreeStyle, c.clientWidth);
        // The current count is the index after the last column, so the columns are appended in the
        // order of the list.
        for (int width : c.inserted)
            InsertColumn(Send(TLM_GETCOLUMNCOUNT), width);
        EXPECT_EQ(Widths(ColumnWidths()), Widths(c.widths)) << c.name;
    }
}

TEST_F(TreeListColumnTest, TheFirstColumnBringsTheHeaderAndMovesTheRowsDown)
{
    HTREEITEM item = Insert(TVI_ROOT, TVI_LAST, "row");
    EXPECT_EQ(Header(), nullptr);
    EXPECT_EQ(Send(TLM_GETCOLUMNWIDTH, 0), 0);
    RECT rect;
    ASSERT_EQ(ItemRect(item, 0, &rect), 1);
    EXPECT_EQ(rect.top, 0);

    EXPECT_EQ(InsertColumn(0, kAuto, "Tree"), 0);
    HWND header = Header();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(GetParent(header), tree);
    // The header sends its notifications with this id, which is why
    // DividerTrackingResizesTheColumn passes 1 as wParam.
    EXPECT_EQ(GetDlgCtrlID(header), 1);
    EXPECT_EQ(RowsTop(), GetSystemMetrics(SM_CYHSCROLL));
    ASSERT_EQ(ItemRect(item, 0, &rect), 1);
    EXPECT_EQ(rect.top, RowsTop());
    EXPECT_EQ(Send(TLM_GETCOLUMNCOUNT), 1);
    EXPECT_EQ(Caption(0), "Tree");
}

TEST_F(TreeListColumnTest, InsertingAtAPositionKeepsTheItemsInColumnZero)
{
    Send(TVM_SETEXTENDEDSTYLE, 0, TLXS_CELLSELECT);
    InsertColumn(0, 100, "Tree");
    InsertColumn(1, 100, "A");
    HTREEITEM item = Insert(TVI_ROOT, TVI_LAST, "item");
    SetCellText(item, 1, "a");
    // The caret starts in the cell with the text "a", so the checks below can follow both through
    // the two insertions.
    ASSERT_EQ(Send(TLM_SELECTCELL, 1, reinterpret_cast<LPARAM>(item)), 1);

    // Between: the cells of column 1 move to 2, and the caret with them.
    EXPECT_EQ(InsertColumn(1, 100, "B"), 1);
    EXPECT_EQ(CellText(item, 1), "");
    EXPECT_EQ(CellText(item, 2), "a");
    EXPECT_EQ(Send(TVM_GETNEXTITEM, TLGN_CARETCOLUMN), 2);

    // At 0: the caption goes first, but the items stay column 0 and the new
    // empty cells are column 1.
    EXPECT_EQ(InsertColumn(0, 100, "C"), 0);
    EXPECT_EQ(Caption(0), "C");
    EXPECT_EQ(Caption(1), "Tree");
    EXPECT_EQ(Text(item), "item");
    EXPECT_EQ(CellText(item, 1), "");
    // The captions are now C, Tree, B, A and the cells "item", "", "", "a". The text "a" is still
    // under its caption A, while "item" has come to stand under C instead of Tree.
    EXPECT_EQ(CellText(item, 3), "a");
    EXPECT_EQ(Send(TVM_GETNEXTITEM, TLGN_CARETCOLUMN), 3);
}

TEST_F(TreeListColumnTest, InsertRefusals)
{
    for (int c = 0; c < 32; ++c)
        ASSERT_EQ(InsertColumn(c, 20), c);
    EXPECT_EQ(InsertColumn(32, 20), -1);
    EXPECT_EQ(Send(TLM_GETCOLUMNCOUNT), 32);
    // The header keeps its own list of columns. Asking it as well shows that the refused column
    // left no extra caption behind.
    EXPECT_EQ(SendMessageA(Header(), HDM_GETITEMCOUNT, 0, 0), 32);
    EXPECT_EQ(Send(TLM_INSERTCOLUMN, 0, 0), -1);
}

TEST_F(TreeListColumnTest, DeletedColumnsGiveTheirWidthToTheAutoColumns)
{
    struct Case {
        const char* name;
        std::vector<int> inserted;
        int deleted;
        std::vector<int> widths;
    };
    // The width that becomes free goes to the remaining auto columns. Deleting column 0 of { auto,
    // 120, auto } leaves 300 - 120 = 180 for the last one. Beside a fixed column of 400 pixels
    // nothing is free, so the auto column keeps the minimum of 16.
    const Case cases[] = {
        { "an auto column", { kAuto, kAuto, kAuto }, 1, { 150, 150 } },
        { "the fixed column", { kAuto, 120, kAuto }, 1, { 150, 150 } },
        { "column 0", { kAuto, 120, kAuto }, 0, { 120, 180 } },
        { "no auto column left to share", { 100, kAuto }, 1, { 100 } },
        { "a fixed column wider than the window", { 400, kAuto, kAuto }, 1, { 400, 16 } },
    };
    for (const Case& c : cases) {
        CreateTree(kTreeStyle, 300);
        for (int width : c.inserted)
            InsertColumn(Send(TLM_GETCOLUMNCOUNT), width);
        EXPECT_EQ(Send(TLM_DELETECOLUMN, c.deleted), 1) << c.name;
        EXPECT_EQ(Widths(ColumnWidths()), Widths(c.widths)) << c.name;
    }
    // The tree of the last case still has columns 0 and 1, so 2 is the first index past the end.
    EXPECT_EQ(Send(TLM_DELETECOLUMN, 2), 0);
    EXPECT_EQ(Send(TLM_DELETECOLUMN, -1), 0);
}

TEST_F(TreeListColumnTest, DeletingMovesTheCellsAndTheCaret)
{
    Send(TVM_SETEXTENDEDSTYLE, 0, TLXS_CELLSELECT);
    InsertColumns({ 100, 60, 60, 60 });
    HTREEITEM item = Insert(TVI_ROOT, TVI_LAST, "item");
    SetCellText(item, 1, "one");
    SetCellText(item, 3, "three");
    ASSERT_EQ(Send(TLM_SELECTCELL, 3, reinterpret_cast<LPARAM>(item)), 1);
    // Column 2 lies between the two texts: "one" on its left stays where it is, while "three" and
    // the caret on its right move from 3 to 2.
    ASSERT_EQ(Send(TLM_DELETECOLUMN, 2), 1);
    EXPECT_EQ(CellText(item, 1), "one");
    EXPECT_EQ(CellText(item, 2), "three");
    EXPECT_EQ(Send(TVM_GETNEXTITEM, TLGN_CARETCOLUMN), 2);

    // The caret's own column: the caret moves to column 0 of its item.
    parent.ClearRecords();
    ASSERT_EQ(Send(TLM_DELETECOLUMN, 2), 1);
    EXPECT_EQ(Next(TVGN_CARET), item);
    EXPECT_EQ(Send(TVM_GETNEXTITEM, TLGN_CARETCOLUMN), 0);
    // The move out of the deleted column is announced like any change of the selection, although
    // the caret item stays the same. The records were cleared just before, so both codes come from
    // this deletion.
    EXPECT_EQ(parent.Codes(), (std::vector<UINT>{ TVN_SELCHANGINGA, TVN_SELCHANGEDA }));

    // A parent that refuses the move keeps its caret item, in column 0.
    ASSERT_EQ(Send(TLM_SELECTCELL, 1, reinterpret_cast<LPARAM>(item)), 1);
    // The answer 1 refuses the change. The column is deleted all the same, so the caret cannot
    // stay in it and ends in column 0 despite the refusal.
    parent.OnNotify(TVN_SELCHANGINGA, [](NMHDR*) { return 1; });
    ASSERT_EQ(Send(TLM_DELETECOLUMN, 1), 1);
    EXPECT_EQ(Next(TVGN_CARET), item);
    EXPECT_EQ(Send(TVM_GETNEXTITEM, TLGN_CARETCOLUMN), 0);
}

TEST_F(TreeListColumnTest, DeletingTheLastColumnRemovesTheHeader)
{
    HTREEITEM item = Insert(TVI_ROOT, TVI_LAST, "row");
    InsertColumns({ kAuto });
    // Set while the header exists, so that the check below shows the row height surviving the
    // removal of the header.
    Send(TVM_SETITEMHEIGHT, 30);
    ASSERT_NE(Header(), nullptr);
    ASSERT_EQ(Send(TLM_DELETECOLUMN, 0), 1);
    EXPECT_EQ(Header(), nullptr);
    EXPECT_EQ(Send(TLM_GETCOLUMNCOUNT), 0);
    RECT rect;
    ASSERT_EQ(ItemRect(item, 0, &rect), 1);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(RowHeight(), 30);
    // A plain tree again: the item's column-0 cell spans the window.
    ASSERT_EQ(ItemRect(item, 0x80, &rect), 1);
    EXPECT_EQ(rect.right, 300);
}

TEST_F(TreeListColumnTest, AutoColumnsShareAChangeOfTheWindowWidth)
{
    struct Case {
        const char* name;
        std::vector<int> inserted;
        std::vector<int> newWidths;     // the window, one after the other
        std::vector<int> widths;
    };
    // Here the change of the window width is shared out, not the free width. From 300 to 400 the
    // two auto columns get 50 each, 90 + 50 = 140. In the 30, 20, 90 case the columns stand at 16
    // when the window grows by 70, and become 16 + 23, 16 + 23 and 16 + 24. Their sum is 118, more
    // than the window's 90.
    const Case cases[] = {
        { "wider", { kAuto, kAuto, kAuto }, { 360 }, { 120, 120, 120 } },
        { "narrower again", { kAuto, kAuto, kAuto }, { 360, 301 }, { 101, 100, 100 } },
        { "fixed columns keep their width", { kAuto, 120, kAuto }, { 400 }, { 140, 120, 140 } },
        { "never below 16", { kAuto, kAuto, kAuto }, { 30 }, { 16, 16, 16 } },
        { "16-pixel columns wait for more room", { kAuto, kAuto, kAuto }, { 30, 20, 90 }, { 39, 39, 40 } },
        { "without auto columns nothing changes", { 100, 50 }, { 500 }, { 100, 50 } },
    };
    for (const Case& c : cases) {
        CreateTree(kTreeStyle, 300);
        for (int width : c.inserted)
            InsertColumn(Send(TLM_GETCOLUMNCOUNT), width);
        // The sizes must be applied one by one on the same tree, since the result depends on the
        // way there: 300, 360, 301 ends in 101, 100, 100, while columns inserted at 301 get 100,
        // 101, 100.
        for (int width : c.newWidths)
            Resize(width);
        EXPECT_EQ(Widths(ColumnWidths()), Widths(c.widths)) << c.name;
    }
}

TEST_F(TreeListColumnTest, ColumnAttributesGoThroughTheHeader)
{
    // Without columns there is no header to ask, and setting a width, reading a column and
    // changing a column all answer 0.
    EXPECT_EQ(Send(TLM_SETCOLUMNWIDTH, 0, 50), 0);
    LVCOLUMNA none = {};
    none.mask = LVCF_WIDTH;
    EXPECT_EQ(Send(TLM_GETCOLUMN, 0, reinterpret_cast<LPARAM>(&none)), 0);
    EXPECT_EQ(Send(TLM_SETCOLUMN, 0, reinterpret_cast<LPARAM>(&none)), 0);

    InsertColumns({ 100, 80 });
    HTREEITEM item = Insert(TVI_ROOT, TVI_LAST, "row");
    EXPECT_NE(Send(TLM_SETCOLUMNWIDTH, 1, 120), 0);
    EXPECT_EQ(Send(TLM_GETCOLUMNWIDTH, 1), 120);
    RECT rect;
    // The flag 0x80 asks for the rectangle of a single cell, and the top byte holds its column,
    // here 1.
    ASSERT_EQ(ItemRect(item, 0x80 | (1u << 24), &rect), 1);
    EXPECT_EQ(rect.right - rect.left, 120);

    LVCOLUMNA set = {};
    set.mask = LVCF_TEXT | LVCF_FMT | LVCF_WIDTH;
    set.pszText = const_cast<char*>("Value");
    set.fmt = LVCFMT_RIGHT;
    set.cx = 70;
    EXPECT_NE(Send(TLM_SETCOLUMN, 1, reinterpret_cast<LPARAM>(&set)), 0);
    ASSERT_EQ(ItemRect(item, 0x80 | (1u << 24), &rect), 1);
    EXPECT_EQ(rect.right - rect.left, 70);

    // The values put in beforehand show what the call writes: the text and cx must be replaced,
    // while iImage, which the mask does not ask for, must still be 77. The additional mask bit
    // 0x100 must be gone from the answer.
    char text[32] = "junk";
    LVCOLUMNA get = {};
    get.mask = LVCF_TEXT | LVCF_FMT | LVCF_WIDTH | 0x100;
    get.pszText = text;
    get.cchTextMax = sizeof(text);
    get.cx = -5;
    get.iImage = 77;
    EXPECT_NE(Send(TLM_GETCOLUMN, 1, reinterpret_cast<LPARAM>(&get)), 0);
    EXPECT_EQ(get.mask, static_cast<UINT>(LVCF_TEXT | LVCF_FMT | LVCF_WIDTH));
    EXPECT_STREQ(text, "Value");
    EXPECT_EQ(get.fmt & LVCFMT_JUSTIFYMASK, LVCFMT_RIGHT);
    EXPECT_EQ(get.cx, 70);
    EXPECT_EQ(get.iImage, 77);
}

TEST_F(TreeListColumnTest, CaptionClicksGoToTheParent)
{
    InsertColumns({ 100, 80 });
    // With columns of 100 and 80 pixels, x = 120 is inside column 1 and well away from the
    // dividers at 100 and 180.
    ClickHeader(120, false);
    ClickHeader(120, true);
    const std::vector<NotifyRecord> clicks = parent.RecordsOf(HDN_ITEMCLICKA);
    const std::vector<NotifyRecord> doubles = parent.RecordsOf(HDN_ITEMDBLCLICKA);
    // The release that ends the double click must not count as a second click.
    ASSERT_EQ(clicks.size(), 1u);
    ASSERT_EQ(doubles.size(), 1u);

    // The header's record itself, with the control as sender.
    NMHEADERA seen = {};
    parent.OnNotify(HDN_ITEMCLICKA, [&](NMHDR* header) {
        // Copied during the notification, because the record belongs to the sender and need not
        // outlive the call.
        seen = *reinterpret_cast<NMHEADERA*>(header);
        return 0;
    });
    ClickHeader(20, false);
    EXPECT_EQ(seen.hdr.hwndFrom, tree);
    EXPECT_EQ(seen.hdr.idFrom, static_cast<UINT_PTR>(kTreeListId));
    EXPECT_EQ(seen.iItem, 0);
    EXPECT_EQ(seen.iButton, 0);
}

TEST_F(TreeListColumnTest, DividerDoubleClickFitsTheColumn)
{
    // The dividers are at 100, 180 and 260. The points 178 and 99 used below lie just left of the
    // second and the first one, so a double click there is meant for column 1 and column 0.
    InsertColumns({ 100, 80, 80 });
    // No rows: nothing changes.
    ClickHeader(178, true);
    EXPECT_EQ(Widths(ColumnWidths()), Widths({ 100, 80, 80 }));

    // Rows never painted: 8 pixels for a cell, the indentation plus 8 for
    // the tree.
    Insert(TVI_ROOT, TVI_LAST, "row");
    ClickHeader(178, true);
    EXPECT_EQ(Widths(ColumnWidths()), Widths({ 100, 8, 80 }));
    ClickHeader(99, true);
    EXPECT_EQ(Widths(ColumnWidths()), Widths({ 19 + 8, 8, 80 }));
    // The rectangles follow.
    RECT rect;
    ASSERT_EQ(ItemRect(Next(TVGN_ROOT), 0x80 | (2u << 24), &rect), 1);
    // Column 2 starts after 27 + 8 pixels, less the one pixel by which the cells after column 0
    // are shifted to the left: 34.
    EXPECT_EQ(rect.left, 19 + 8 + 8 - 1);
}

TEST_F(TreeListColumnTest, DividerTrackingResizesTheColumn)
{
    InsertColumns({ 100, 80 });
    HTREEITEM item = Insert(TVI_ROOT, TVI_LAST, "row");
    HDITEMA width = {};
    width.mask = HDI_WIDTH;
    width.cxy = 140;
    NMHEADERA track = {};
    track.hdr.hwndFrom = Header();
    track.hdr.idFrom = 1;
    track.hdr.code = HDN_TRACKA;
    track.iItem = 0;
    track.pitem = &width;
    // The record is sent by hand in the header's name, so no real mouse drag is needed. The cells
    // must follow during the drag, before any HDN_ENDTRACKA.
    Send(WM_NOTIFY, 1, reinterpret_cast<LPARAM>(&track));
    RECT rect;
    ASSERT_EQ(ItemRect(item, 0x80 | (1u << 24), &rect), 1);
    EXPECT_EQ(rect.left, 139);
    EXPECT_EQ(Send(TLM_GETCOLUMNWIDTH, 0), 140);

    // The end of the drag also gives the control the focus.
    ShowWindow(parent.Window(), SW_SHOW);
    // The focus starts on the parent, so finding it on the tree afterwards shows that the control
    // took it.
    SetFocus(parent.Window());
    track.hdr.code = HDN_ENDTRACKA;
    width.cxy = 60;
    Send(WM_NOTIFY, 1, reinterpret_cast<LPARAM>(&track));
    EXPECT_EQ(Send(TLM_GETCOLUMNWIDTH, 0), 60);
    EXPECT_EQ(GetFocus(), tree);
    // Notifications of other senders are not the header's.
    track.hdr.code = HDN_TRACKA;
    width.cxy = 90;
    // Just the wParam differs from the header's id, while the record still names the header. The
    // width must stay at 60 and not become 90.
    Send(WM_NOTIFY, 2, reinterpret_cast<LPARAM>(&track));
    EXPECT_EQ(Send(TLM_GETCOLUMNWIDTH, 0), 60);
}
