// Keys: moving the caret, scrolling with Ctrl, check boxes, Enter, the
// dialog code, and Shift ranges of a multi-selection.
#include "TreeListInputFixture.h"

namespace {

// Roots A (expanded, children a1 a2), B (collapsed, child b1), C to H:
// rows A a1 a2 B C D E F G H; five full rows.
class TreeListKeyTest : public TreeListInputTest {
protected:
    // The tests start with check boxes; the one that needs a plain tree calls Build again with its
    // own style.
    void SetUp() override
    {
        TreeListInputTest::SetUp();
        Build(kTreeStyle | TVS_CHECKBOXES);
    }
    // May be called again within a test: each call makes a new tree and replaces the stored
    // handles, so handles kept from the tree before are stale. B is never expanded, which leaves
    // b1 without a row and makes ten rows in all, 0 to 9.
    void Build(DWORD style)
    {
        CreateTree(style);
        A = Insert(TVI_ROOT, TVI_LAST, "A");
        a1 = Insert(A, TVI_LAST, "a1");
        a2 = Insert(A, TVI_LAST, "a2");
        B = Insert(TVI_ROOT, TVI_LAST, "B");
        b1 = Insert(B, TVI_LAST, "b1");
        for (const char* text : { "C", "D", "E", "F", "G" })
            Insert(TVI_ROOT, TVI_LAST, text);
        H = Insert(TVI_ROOT, TVI_LAST, "H");
        Expand(A);
        SetClientRows(5, 4);
        ShowAndFocus();
    }
    // Rows are counted from the top of the whole tree, not from the first one on screen, and
    // follow the current expansion: while A is open, row 4 is C.
    HTREEITEM Row(int row) const { return reinterpret_cast<HTREEITEM>(Send(TLM_GETROWITEM, 0, row)); }

    HTREEITEM A, a1, a2, B, b1, H;
};

}

TEST_F(TreeListKeyTest, KeysMoveTheCaretOrScroll)
{
    // The full order for a key that moves the caret; a case where it stays uses only the tail.
    const UINT kMoved[] = { TVN_SELCHANGINGA, TVN_SELCHANGEDA, TVN_KEYDOWN };
    struct Case {
        const char* name;
        int startRow;
        WPARAM key;
        bool ctrl;
        int caretRow;           // in the rows before the key
        UINT firstRow;
        bool moved;             // the selection notifications come before TVN_KEYDOWN
    };
    // With five full rows, page down goes from row 0 to 0 + 5 - 1 = 4. End scrolls just far enough
    // to show row 9, so the first row is 5, while ctrl end goes on to 6.
    const Case cases[] = {
        { "down", 0, VK_DOWN, false, 1, 0, true },
        { "up at the top stays", 0, VK_UP, false, 0, 0, false },
        { "backspace goes to the parent", 2, VK_BACK, false, 0, 0, true },
        { "left on a child goes to the parent", 1, VK_LEFT, false, 0, 0, true },
        { "right on an expanded item goes to its first child", 0, VK_RIGHT, false, 1, 0, true },
        { "page down moves a page less one row", 0, VK_NEXT, false, 4, 0, true },
        { "end goes to the last row and scrolls it in", 0, VK_END, false, 9, 5, true },
        { "ctrl down scrolls one row, the caret stays", 0, VK_DOWN, true, 0, 1, false },
        { "ctrl page down scrolls a page of rows", 0, VK_NEXT, true, 0, 4, false },
        { "ctrl end scrolls to the last page", 0, VK_END, true, 0, 6, false },
        { "ctrl home scrolls to the top", 0, VK_HOME, true, 0, 0, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new tree for each case, so that neither the caret nor the scroll position carries
        // over.
        Build(kTreeStyle);
        const HTREEITEM expected = Row(c.caretRow);
        ASSERT_TRUE(Select(Row(c.startRow)));
        // Select has sent its own selection notifications by now; they must not count as the
        // key's.
        parent.ClearRecords();
        if (c.ctrl)
            keys.Press(VK_CONTROL);
        Key(c.key);
        // Done for every case, pressed or not, so that Ctrl can't stay down for the next one.
        keys.Release(VK_CONTROL);
        EXPECT_EQ(Caret(), expected);
        EXPECT_EQ(FirstRow(), c.firstRow);
        // Skips the two selection codes when the caret stays, which leaves TVN_KEYDOWN alone. The
        // lists are compared whole, so an extra or missing notification fails too.
        std::vector<UINT> codes(std::begin(kMoved) + (c.moved ? 0 : 2), std::end(kMoved));
        EXPECT_EQ(parent.Codes(), codes);
    }
}

TEST_F(TreeListKeyTest, LeftCollapsesAndRightExpandsItemsWithButtons)
{
    ASSERT_TRUE(Select(A));
    Key(VK_LEFT);
    EXPECT_EQ(ItemState(A, TVIS_EXPANDED), 0u);
    EXPECT_EQ(Caret(), A);
    ASSERT_TRUE(Select(B));
    Key(VK_RIGHT);
    EXPECT_EQ(ItemState(B, TVIS_EXPANDED), static_cast<UINT>(TVIS_EXPANDED));
    EXPECT_EQ(Caret(), B);
    // B was opened by the right key just before, so this toggle closes it.
    keys.Press(VK_CONTROL);
    Key(VK_SPACE);
    EXPECT_EQ(ItemState(B, TVIS_EXPANDED), 0u) << "ctrl space toggles the caret's branch";
}

TEST_F(TreeListKeyTest, LeftAndRightMoveBetweenCellsWithCellSelection)
{
    ASSERT_EQ(InsertColumn(0, 100), 0);
    ASSERT_EQ(InsertColumn(1, 100), 1);
    SetExtendedStyle(TLXS_CELLSELECT);
    ASSERT_TRUE(Select(A));
    // Each pair is a key and the column expected after it. With columns 0 and 1 the second right
    // stays at 1 and the second left stays at 0, without going on to expand, collapse or change
    // the item.
    const std::pair<WPARAM, int> steps[] = { { VK_RIGHT, 1 }, { VK_RIGHT, 1 }, { VK_LEFT, 0 }, { VK_LEFT, 0 } };
    for (const auto& step : steps) {
        Key(step.first);
        EXPECT_EQ(Caret(), A);
        EXPECT_EQ(CaretColumn(), step.second);
    }
    EXPECT_EQ(ItemState(A, TVIS_EXPANDED), static_cast<UINT>(TVIS_EXPANDED)) << "never collapsed";
}

TEST_F(TreeListKeyTest, SpaceTogglesTheCheckBoxAndNotifiesItAsAClickDoes)
{
    ASSERT_TRUE(Select(B));
    parent.ClearRecords();
    Key(VK_SPACE);
    EXPECT_EQ(ItemState(B, TVIS_STATEIMAGEMASK), INDEXTOSTATEIMAGEMASK(2));
    Key(VK_SPACE);
    EXPECT_EQ(ItemState(B, TVIS_STATEIMAGEMASK), INDEXTOSTATEIMAGEMASK(1));
    const UINT changed = static_cast<UINT>(TLN_CHECKCHANGED);
    // The change of the check box is told before the key that caused it, once for each press.
    EXPECT_EQ(parent.Codes(), (std::vector<UINT>{ changed, TVN_KEYDOWN, changed, TVN_KEYDOWN }));
    const std::vector<NotifyRecord> changes = parent.RecordsOf(changed);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].item, B);
    // The record carries the state after the change: image 2 for the first press and image 1 for
    // the second.
    EXPECT_EQ(changes[0].state & TVIS_STATEIMAGEMASK, INDEXTOSTATEIMAGEMASK(2));
    EXPECT_EQ(changes[1].state & TVIS_STATEIMAGEMASK, INDEXTOSTATEIMAGEMASK(1));
}

TEST_F(TreeListKeyTest, EnterSendsOnlyNmReturnAndDisabledIgnoresKeys)
{
    ASSERT_TRUE(Select(A));
    parent.ClearRecords();
    Key(VK_RETURN);
    EXPECT_EQ(parent.Codes(), (std::vector<UINT>{ static_cast<UINT>(NM_RETURN) }));

    // The same key is sent while disabled and after enabling, so only the disabled state can
    // explain why the caret stays the first time.
    EnableWindow(tree, FALSE);
    parent.ClearRecords();
    Key(VK_DOWN);
    EXPECT_EQ(Caret(), A);
    EXPECT_TRUE(parent.Codes().empty());
    EnableWindow(tree, TRUE);
    Key(VK_DOWN);
    EXPECT_EQ(Caret(), a1);
}

TEST_F(TreeListKeyTest, DialogCodeAsksForEnterAndArrows)
{
    // The lParam of WM_GETDLGCODE points to the message being asked about. Enter is claimed so
    // that a dialog doesn't use it for its default button; Tab is not, so it can still move the
    // focus. A null lParam must get the general answer without being read.
    MSG enter = { tree, WM_KEYDOWN, VK_RETURN, 0, 0, { 0, 0 } };
    MSG tab = { tree, WM_KEYDOWN, VK_TAB, 0, 0, { 0, 0 } };
    EXPECT_EQ(Send(WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&enter)), DLGC_WANTALLKEYS);
    EXPECT_EQ(Send(WM_GETDLGCODE, VK_TAB, reinterpret_cast<LPARAM>(&tab)), DLGC_WANTARROWS | DLGC_WANTCHARS);
    EXPECT_EQ(Send(WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS | DLGC_WANTCHARS);
}

TEST_F(TreeListKeyTest, ShiftArrowsGrowAndShrinkAMultiSelection)
{
    SetExtendedStyle(TLXS_MULTISELECT);
    ASSERT_TRUE(Select(A));
    // Held through the next four keys, so all of them extend from the same base, A. Going up from
    // a2 therefore takes a2 out again.
    keys.Press(VK_SHIFT);
    Key(VK_DOWN);
    Key(VK_DOWN);
    EXPECT_EQ(SelectedItems(), (std::vector<HTREEITEM>{ A, a1, a2 }));
    EXPECT_EQ(Caret(), a2);
    Key(VK_UP);
    EXPECT_EQ(SelectedItems(), (std::vector<HTREEITEM>{ A, a1 }));
    // The caret is on a1, row 1, and a page less one row is 4, so the range now ends at row 5.
    Key(VK_NEXT);
    // B's hidden child follows B.
    EXPECT_EQ(SelectedItems(), (std::vector<HTREEITEM>{ A, a1, a2, B, b1, Row(4), Row(5) }));
    keys.Release(VK_SHIFT);
    Key(VK_HOME);
    EXPECT_EQ(SelectedItems(), (std::vector<HTREEITEM>{ A })) << "a plain key leaves only the caret selected";
}
