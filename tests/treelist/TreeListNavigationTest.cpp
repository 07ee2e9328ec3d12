// Every TVM_GETNEXTITEM code and the row messages.
#include "TreeListFixture.h"

// Rows 0 R1, 1 A, 2 A1, 3 B, 4 R2 (R2's child C is hidden); the window
// shows three full rows from row 1 on.
class TreeListNavigationTest : public TreeListTest {
protected:
    void SetUp() override
    {
        TreeListTest::SetUp();
        // Three and a half rows: with row 1 on top, rows 1 to 3 are full and R2 in row 4 is cut
        // off. The visible-item codes count full rows only, and the half row puts that to the
        // test.
        SetClientRows(3, RowHeight() / 2);
        ASSERT_EQ(StateRecord()->fullRows, 3u);
        r1 = Insert(TVI_ROOT, TVI_LAST, "R1");
        a = Insert(r1, TVI_LAST, "A");
        a1 = Insert(a, TVI_LAST, "A1");
        b = Insert(r1, TVI_LAST, "B");
        r2 = Insert(TVI_ROOT, TVI_LAST, "R2");
        c = Insert(r2, TVI_LAST, "C");
        Expand(r1);
        Expand(a);
        // Needs the two expansions above: with five rows and three full ones the top can go down
        // to row 2, so A in row 1 can be the top. R2 stays collapsed, which keeps C out of the
        // rows.
        ASSERT_TRUE(Send(TVM_SELECTITEM, TVGN_FIRSTVISIBLE, reinterpret_cast<LPARAM>(a)));
    }
    HTREEITEM r1, a, a1, b, r2, c;
};

TEST_F(TreeListNavigationTest, StandardCodes)
{
    // Caret and drop target are different items, so an answer that mixes up the two codes shows.
    ASSERT_TRUE(Select(a1));
    ASSERT_TRUE(Send(TVM_SELECTITEM, TVGN_DROPHILITE, reinterpret_cast<LPARAM>(b)));
    struct Case {
        WPARAM code;
        HTREEITEM item;
        HTREEITEM expected;
    };
    // TVGN_NEXT and TVGN_PREVIOUS stay among siblings: B is the last child of R1, so its next is
    // null and not R2. The visible codes keep to the full rows 1 to 3, whereas TVGN_LASTVISIBLE
    // names the last row of the whole tree, R2, even though it is cut off. Codes 11 and 18 give
    // null for a valid item, and so does a handle that names no item.
    const Case cases[] = {
        { TVGN_ROOT, nullptr, r1 },
        { TVGN_NEXT, a, b }, { TVGN_NEXT, b, nullptr }, { TVGN_NEXT, r1, r2 },
        { TVGN_PREVIOUS, b, a }, { TVGN_PREVIOUS, a, nullptr },
        { TVGN_PARENT, a1, a }, { TVGN_PARENT, r1, nullptr },
        { TVGN_CHILD, r1, a }, { TVGN_CHILD, TVI_ROOT, r1 }, { TVGN_CHILD, a1, nullptr },
        { TVGN_CHILD, r2, c },
        { TVGN_FIRSTVISIBLE, nullptr, a },
        { TVGN_NEXTVISIBLE, a, a1 }, { TVGN_NEXTVISIBLE, a1, b },
        { TVGN_NEXTVISIBLE, b, nullptr },       // the last full row
        { TVGN_NEXTVISIBLE, r1, nullptr },      // above the first visible row
        { TVGN_NEXTVISIBLE, c, nullptr },       // not in the rows
        { TVGN_NEXTVISIBLE, TVI_ROOT, r1 },
        { TVGN_PREVIOUSVISIBLE, a1, a }, { TVGN_PREVIOUSVISIBLE, b, a1 },
        { TVGN_PREVIOUSVISIBLE, a, nullptr },   // the first visible row
        { TVGN_PREVIOUSVISIBLE, r2, nullptr },  // below the full rows
        { TVGN_PREVIOUSVISIBLE, TVI_ROOT, r1 },
        { TVGN_DROPHILITE, nullptr, b },
        { TVGN_CARET, nullptr, a1 },
        { TVGN_LASTVISIBLE, nullptr, r2 },
        { 11, a, nullptr }, { 18, a, nullptr },
        { TVGN_NEXT, H(999), nullptr }, { TVGN_CHILD, nullptr, nullptr },
    };
    for (const Case& test : cases)
        EXPECT_EQ(Next(test.code, test.item), test.expected) << test.code << " " << test.item;
}

TEST_F(TreeListNavigationTest, SelectedItemCodesWalkAllBranches)
{
    Send(TVM_SETEXTENDEDSTYLE, 0, TLXS_MULTISELECT);
    // With TLXS_MULTISELECT each Select adds to the selection, so all three stay selected and C,
    // the last, becomes the caret.
    for (HTREEITEM item : { a1, b, c })
        ASSERT_TRUE(Select(item));
    struct Case {
        WPARAM code;
        HTREEITEM item;
        HTREEITEM expected;
    };
    // The search follows the tree order and not the rows, so it finds C without a row of its own.
    // The subtree code stops at the end of the given branch: from B it gives null although C is
    // selected further down.
    const Case cases[] = {
        { TLGN_NEXTSELECTED, TVI_ROOT, a1 },
        { TLGN_NEXTSELECTED, a1, b },
        { TLGN_NEXTSELECTED, b, c },            // inside the collapsed R2
        { TLGN_NEXTSELECTED, c, nullptr },
        { TLGN_NEXTSELECTED, H(999), nullptr },
        { TLGN_NEXTSELECTEDINSUBTREE, r1, a1 },
        { TLGN_NEXTSELECTEDINSUBTREE, a, a1 },
        { TLGN_NEXTSELECTEDINSUBTREE, a1, nullptr },
        { TLGN_NEXTSELECTEDINSUBTREE, b, nullptr },
        { TLGN_NEXTSELECTEDINSUBTREE, r2, c },
        { TLGN_NEXTSELECTEDINSUBTREE, TVI_ROOT, a1 },
        { TLGN_MARKORCARET, nullptr, c },
    };
    for (const Case& test : cases)
        EXPECT_EQ(Next(test.code, test.item), test.expected) << test.code << " " << test.item;
    EXPECT_EQ(Send(TVM_GETNEXTITEM, TLGN_MARKORCARETCOLUMN), 0);

    // The first root item itself counts when it is selected.
    ASSERT_TRUE(Select(r1));
    // From TVI_ROOT the search begins with R1 itself; from an item it begins after that item, as
    // the step from a1 to b shows.
    EXPECT_EQ(Next(TLGN_NEXTSELECTED, TVI_ROOT), r1);
}

TEST_F(TreeListNavigationTest, ColumnCodesFollowTheCaretAndDropCells)
{
    InsertColumns({ 100, 80, 80 });
    Send(TVM_SETEXTENDEDSTYLE, 0, TLXS_CELLSELECT);
    EXPECT_EQ(Send(TLM_SELECTCELL, 2, reinterpret_cast<LPARAM>(b)), 1);
    EXPECT_EQ(Next(TVGN_CARET), b);
    EXPECT_EQ(Send(TVM_GETNEXTITEM, TLGN_CARETCOLUMN), 2);
    EXPECT_EQ(Send(TVM_GETNEXTITEM, TLGN_MARKORCARETCOLUMN), 2);
    // The selected cell exists now; a drop-highlight may go there.
    EXPECT_EQ(Send(TLM_DROPHIGHLIGHTCELL, 2, reinterpret_cast<LPARAM>(b)), 1);
    EXPECT_EQ(Send(TVM_GETNEXTITEM, TLGN_DROPCOLUMN), 2);
    // Refused because the cell of B in column 1 was never created, unlike the one in column 2.
    EXPECT_EQ(Send(TLM_DROPHIGHLIGHTCELL, 1, reinterpret_cast<LPARAM>(b)), 0);
    // Three columns are numbered 0 to 2, so column 3 is refused and the caret column keeps its 2.
    EXPECT_EQ(Send(TLM_SELECTCELL, 3, reinterpret_cast<LPARAM>(b)), 0);
    EXPECT_EQ(Send(TVM_GETNEXTITEM, TLGN_CARETCOLUMN), 2);

    // Without cell selection the column is always 0.
    Send(TVM_SETEXTENDEDSTYLE, TLXS_CELLSELECT, 0);
    EXPECT_EQ(Send(TVM_GETNEXTITEM, TLGN_CARETCOLUMN), 0);
    // Still succeeds without cell selection, but the caret column reads 0 and not the 2 that was
    // passed.
    EXPECT_EQ(Send(TLM_SELECTCELL, 2, reinterpret_cast<LPARAM>(a)), 1);
    EXPECT_EQ(Send(TVM_GETNEXTITEM, TLGN_CARETCOLUMN), 0);
}

TEST_F(TreeListNavigationTest, RowMessages)
{
    EXPECT_EQ(Send(TLM_GETROWCOUNT), 5);
    EXPECT_EQ(Rows(), (std::vector<HTREEITEM>{ r1, a, a1, b, r2 }));
    // The rows are numbered 0 to 4, so 5 is the first number past the end.
    EXPECT_EQ(Send(TLM_GETROWITEM, 0, 5), 0);
    EXPECT_EQ(Send(TLM_GETROWITEM, 0, -1), 0);
    EXPECT_EQ(Send(TLM_GETITEMROW, 0, reinterpret_cast<LPARAM>(b)), 3);
    // An item hidden in a collapsed branch gets the same -1 as a handle that names no item.
    EXPECT_EQ(Send(TLM_GETITEMROW, 0, reinterpret_cast<LPARAM>(c)), -1);
    EXPECT_EQ(Send(TLM_GETITEMROW, 0, 999), -1);
}

TEST_F(TreeListNavigationTest, EnsureVisibleExpandsAndScrolls)
{
    // The result is 1 when no branch had to be opened, whether or not the tree scrolled, 0 when
    // the item lay in a collapsed branch, and -1 for an unknown item.
    EXPECT_EQ(Send(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(a1)), 1);
    EXPECT_EQ(Next(TVGN_FIRSTVISIBLE), a);
    EXPECT_EQ(Send(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(c)), 0);
    EXPECT_EQ(ItemState(r2, TVIS_EXPANDED), static_cast<UINT>(TVIS_EXPANDED));
    // c is row 5: the last full row, so the top is row 3.
    EXPECT_EQ(Next(TVGN_FIRSTVISIBLE), b);
    EXPECT_EQ(Send(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(r1)), 1);
    EXPECT_EQ(Next(TVGN_FIRSTVISIBLE), r1);
    EXPECT_EQ(Send(TVM_ENSUREVISIBLE, 0, 999), -1);

    Expand(r2, TVE_COLLAPSE);
    // A parent that returns 1 forbids the expansion. C then gets no row, so neither message can
    // scroll to it and R1 stays on top.
    parent.OnNotify(TVN_ITEMEXPANDINGA, [](NMHDR*) { return 1; });
    EXPECT_EQ(Send(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(c)), 0);
    EXPECT_EQ(Send(TVM_SELECTITEM, TVGN_FIRSTVISIBLE, reinterpret_cast<LPARAM>(c)), 1);
    EXPECT_EQ(Next(TVGN_FIRSTVISIBLE), r1);
}
