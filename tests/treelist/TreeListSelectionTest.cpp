// The caret, the selection, expanding and collapsing.
#include "TreeListFixture.h"
#include "treelist/TreeListInternal.h"

namespace {

// Changes the state bits named in mask through the same message a program would send. The bool
// says whether the control answered 0; answer receives the raw result for tests that need the
// exact failure value.
bool SetState(HWND tree, HTREEITEM item, UINT state, UINT mask, LRESULT* answer = nullptr)
{
    TVITEMA set = {};
    set.mask = TVIF_STATE;
    set.hItem = item;
    set.state = state;
    set.stateMask = mask;
    const LRESULT result = SendMessageA(tree, TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&set));
    if (answer)
        *answer = result;
    return result == 0;
}

}

// P with children a and b; Q with child c, which has child c1.
class TreeListSelectionTest : public TreeListTest {
protected:
    void SetUp() override
    {
        TreeListTest::SetUp();
        Build();
    }
    // Separate from SetUp so that tests which create another tree can fill it again. The handles
    // then refer to the new tree.
    void Build()
    {
        p = Insert(TVI_ROOT, TVI_LAST, "P", 1);
        a = Insert(p, TVI_LAST, "a", 2);
        b = Insert(p, TVI_LAST, "b", 3);
        q = Insert(TVI_ROOT, TVI_LAST, "Q", 4);
        c = Insert(q, TVI_LAST, "c", 5);
        c1 = Insert(c, TVI_LAST, "c1", 6);
        // Drops whatever the inserts reported, so the tests see just the notifications they cause.
        parent.ClearRecords();
    }
    HTREEITEM p, a, b, q, c, c1;
};

TEST_F(TreeListSelectionTest, SelectingAsksFirstAndAVetoKeepsTheCaret)
{
    ASSERT_TRUE(Select(a));
    ASSERT_TRUE(Select(b));
    // Installed after two selections have gone through, so the veto applies to q alone. The
    // request for q is still recorded, but no changed notification follows it.
    parent.OnNotify(TVN_SELCHANGINGA, [](NMHDR*) { return 1; });
    EXPECT_FALSE(Select(q));
    ExpectSequence(parent.Records(), {
        { TVN_SELCHANGINGA, a, nullptr },
        { TVN_SELCHANGEDA, a, nullptr },
        { TVN_SELCHANGINGA, b, a },
        { TVN_SELCHANGEDA, b, a },
        { TVN_SELCHANGINGA, q, b },
    });
    EXPECT_EQ(Next(TVGN_CARET), b);
    EXPECT_EQ(ItemState(b, TVIS_SELECTED), static_cast<UINT>(TVIS_SELECTED));
    EXPECT_EQ(ItemState(a, TVIS_SELECTED), 0u);
    EXPECT_EQ(ItemState(q, TVIS_SELECTED), 0u);
    const NotifyRecord& changing = parent.Records()[2];
    // The new item is reported as selected already in the asking notification, before the
    // selection has taken effect.
    EXPECT_EQ(changing.state & TVIS_SELECTED, static_cast<UINT>(TVIS_SELECTED));
    EXPECT_EQ(changing.column, 0);
}

TEST_F(TreeListSelectionTest, SelectingTheCaretAgainSendsNothing)
{
    ASSERT_TRUE(Select(a));
    parent.ClearRecords();
    EXPECT_TRUE(Select(a));
    EXPECT_TRUE(parent.Records().empty());
    // This call and the next must fail before the parent is asked, so the record list stays empty.
    EXPECT_FALSE(Select(H(999)));
    EXPECT_FALSE(Send(TVM_SELECTITEM, 0x8009, reinterpret_cast<LPARAM>(b)));
    EXPECT_TRUE(parent.Records().empty());
}

TEST_F(TreeListSelectionTest, SelectedStateThroughSetItemMovesOrClearsTheCaret)
{
    ASSERT_TRUE(SetState(tree, a, TVIS_SELECTED, TVIS_SELECTED));
    EXPECT_EQ(Next(TVGN_CARET), a);
    // With single selection, setting the bit on b moves the caret, and a loses its bit without a
    // separate request.
    ASSERT_TRUE(SetState(tree, b, TVIS_SELECTED, TVIS_SELECTED));
    EXPECT_EQ(Next(TVGN_CARET), b);
    // Clearing the bit on the caret item selects nothing, which is reported with a null new item
    // and b as the old one.
    ASSERT_TRUE(SetState(tree, b, 0, TVIS_SELECTED));
    EXPECT_EQ(Next(TVGN_CARET), nullptr);
    EXPECT_EQ(ItemState(b, TVIS_SELECTED), 0u);
    ExpectSequence(parent.Records(), {
        { TVN_SELCHANGINGA, a, nullptr }, { TVN_SELCHANGEDA, a, nullptr },
        { TVN_SELCHANGINGA, b, a }, { TVN_SELCHANGEDA, b, a },
        { TVN_SELCHANGINGA, nullptr, b }, { TVN_SELCHANGEDA, nullptr, b },
    });
}

TEST_F(TreeListSelectionTest, CollapsingTheCaretsParentMovesTheCaretThere)
{
    Expand(p);
    ASSERT_TRUE(Select(b));
    parent.ClearRecords();
    ASSERT_TRUE(Expand(p, TVE_COLLAPSE));
    // The collapse is finished and reported before the caret moves. The move is an ordinary
    // selection with its own pair of notifications, needed because b is no longer visible.
    ExpectSequence(parent.Records(), {
        { TVN_ITEMEXPANDINGA, p, nullptr },
        { TVN_ITEMEXPANDEDA, p, nullptr },
        { TVN_SELCHANGINGA, p, b },
        { TVN_SELCHANGEDA, p, b },
    });
    EXPECT_EQ(Next(TVGN_CARET), p);
    EXPECT_EQ(ItemState(b, TVIS_SELECTED), 0u);
}

TEST_F(TreeListSelectionTest, ExpandActions)
{
    struct Case {
        const char* name;
        UINT startState;
        WPARAM action;
        LRESULT answer;
        UINT endState;          // of TVIS_EXPANDED | TVIS_EXPANDPARTIAL
        bool notified;
    };
    const UINT E = TVIS_EXPANDED;
    const UINT X = TVIS_EXPANDPARTIAL;
    // The parent is notified just when the expanded bit flips. Changes to the partial bit alone
    // are silent. Toggling an expanded partial item completes it, E | X to E, instead of
    // collapsing it.
    const Case cases[] = {
        { "collapse a collapsed item", 0, TVE_COLLAPSE, 1, 0, false },
        { "collapse a collapsed partial item", X, TVE_COLLAPSE, 1, 0, false },
        { "collapse an expanded item", E, TVE_COLLAPSE, 1, 0, true },
        { "expand a collapsed item", 0, TVE_EXPAND, 1, E, true },
        { "expand partially", 0, TVE_EXPAND | TVE_EXPANDPARTIAL, 1, E | X, true },
        { "expand an expanded partial item", E | X, TVE_EXPAND, 1, E, false },
        { "mark an expanded item partial", E, TVE_EXPAND | TVE_EXPANDPARTIAL, 1, E | X, false },
        { "toggle an expanded partial item", E | X, TVE_TOGGLE, 1, E, false },
        { "toggle an expanded item", E, TVE_TOGGLE, 1, 0, true },
        { "toggle a collapsed item", 0, TVE_TOGGLE, 1, E, true },
        { "no action", 0, 0, 0, 0, false },
        { "unknown action", 0, 4, 0, 0, false },
    };
    for (const Case& test : cases) {
        // A new tree for each case keeps state and records from carrying over.
        CreateTree(kTreeStyle);
        TVITEMA item = {};
        item.mask = TVIF_STATE | TVIF_TEXT;
        item.pszText = const_cast<char*>("P");
        item.state = test.startState;
        // A full mask lets the start state be stored as given, including zero bits.
        item.stateMask = ~0u;
        HTREEITEM x = InsertItem(TVI_ROOT, TVI_LAST, item);
        // The child makes the state visible in the row count: two rows when expanded, one when
        // not.
        Insert(x, TVI_LAST, "child");
        parent.ClearRecords();
        EXPECT_EQ(Send(TVM_EXPAND, test.action, reinterpret_cast<LPARAM>(x)), test.answer) << test.name;
        EXPECT_EQ(ItemState(x, E | X), test.endState) << test.name;
        // Two stands for the expanding and expanded pair.
        EXPECT_EQ(parent.Records().size(), test.notified ? 2u : 0u) << test.name;
        EXPECT_EQ(Rows().size(), (test.endState & E) ? 2u : 1u) << test.name;
    }
}

TEST_F(TreeListSelectionTest, ExpandNotificationsCarryTheNewState)
{
    ASSERT_TRUE(Expand(p));
    ASSERT_TRUE(Expand(p, TVE_COLLAPSE));
    const auto& r = parent.Records();
    // Asserted because the checks below index all four records: two for the expansion, two for the
    // collapse.
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].action, static_cast<UINT>(TVE_EXPAND));
    // The expanding notification already carries the state the item will have, although it is sent
    // before the change.
    EXPECT_EQ(r[0].state & (TVIS_EXPANDED | TVIS_EXPANDEDONCE), static_cast<UINT>(TVIS_EXPANDED | TVIS_EXPANDEDONCE));
    EXPECT_EQ(r[1].state & TVIS_EXPANDED, static_cast<UINT>(TVIS_EXPANDED));
    EXPECT_EQ(r[2].action, static_cast<UINT>(TVE_COLLAPSE));
    // The collapse notifications leave out the expanded-once bit as well, yet the item itself
    // keeps it, as the last check shows. The reported state is not a plain copy of the item's
    // state.
    EXPECT_EQ(r[2].state & (TVIS_EXPANDED | TVIS_EXPANDEDONCE), 0u);
    EXPECT_EQ(r[3].state & (TVIS_EXPANDED | TVIS_EXPANDEDONCE), 0u);
    EXPECT_EQ(ItemState(p, TVIS_EXPANDEDONCE), static_cast<UINT>(TVIS_EXPANDEDONCE));
}

TEST_F(TreeListSelectionTest, VetoedExpansionKeepsTheItem)
{
    parent.OnNotify(TVN_ITEMEXPANDINGA, [](NMHDR*) { return 1; });
    EXPECT_FALSE(Expand(p));
    EXPECT_EQ(ItemState(p, TVIS_EXPANDED), 0u);
    // After a veto there is no expanded notification, and the rows stay at P and Q.
    EXPECT_EQ(parent.Codes(), (std::vector<UINT>{ TVN_ITEMEXPANDINGA }));
    EXPECT_EQ(Rows().size(), 2u);
}

TEST_F(TreeListSelectionTest, ExpandedStateThroughSetItem)
{
    // Without children the bit is only stored; with children it expands.
    ASSERT_TRUE(SetState(tree, a, TVIS_EXPANDED, TVIS_EXPANDED));
    EXPECT_EQ(ItemState(a, TVIS_EXPANDED), static_cast<UINT>(TVIS_EXPANDED));
    EXPECT_TRUE(parent.Records().empty());
    ASSERT_TRUE(SetState(tree, p, TVIS_EXPANDED, TVIS_EXPANDED));
    EXPECT_EQ(parent.Codes(), (std::vector<UINT>{ TVN_ITEMEXPANDINGA, TVN_ITEMEXPANDEDA }));
    // P, a, b and Q. The bit stored on the childless a adds no row.
    EXPECT_EQ(Rows().size(), 4u);
    // A handler that deletes the item makes the change answer -1.
    parent.OnNotify(TVN_ITEMEXPANDINGA, [this](NMHDR*) {
        Delete(q);
        return 0;
    });
    LRESULT answer = 0;
    SetState(tree, q, TVIS_EXPANDED, TVIS_EXPANDED, &answer);
    EXPECT_EQ(answer, -1);
}

TEST_F(TreeListSelectionTest, CollapseResetDeletesTheChildren)
{
    Expand(p);
    parent.ClearRecords();
    EXPECT_TRUE(Expand(p, TVE_COLLAPSE | TVE_COLLAPSERESET));
    // The collapse is reported in full before the children go, last to first. A deletion names the
    // item in both the new and the old place.
    ExpectSequence(parent.Records(), {
        { TVN_ITEMEXPANDINGA, p, nullptr },
        { TVN_ITEMEXPANDEDA, p, nullptr },
        { TVN_DELETEITEMA, b, b },
        { TVN_DELETEITEMA, a, a },
    });
    EXPECT_EQ(Next(TVGN_CHILD, p), nullptr);
    // A plain collapse keeps the expanded-once bit; the reset clears it too.
    EXPECT_EQ(ItemState(p, TVIS_EXPANDEDONCE | TVIS_EXPANDED), 0u);
}

TEST_F(TreeListSelectionTest, SingleExpandClosesTheOldBranchAndOpensTheNew)
{
    // The style is given at creation, so the fixture's tree is replaced and filled again.
    CreateTree(kTreeStyle | TVS_SINGLEEXPAND);
    Build();
    ASSERT_TRUE(Expand(p));
    // The new caret itself is opened too, also when it has no children.
    ASSERT_TRUE(Select(a));
    EXPECT_EQ(ItemState(a, TVIS_EXPANDED), static_cast<UINT>(TVIS_EXPANDED));
    parent.ClearRecords();
    EXPECT_TRUE(Select(c));
    // The work goes outward from the two carets: old caret a closes, new caret c opens, then a's
    // parent P closes and c's parent Q opens. It all follows the finished selection change and the
    // single-expand question.
    ExpectSequence(parent.Records(), {
        { TVN_SELCHANGINGA, c, a },
        { TVN_SELCHANGEDA, c, a },
        { TVN_SINGLEEXPAND, c, a },
        { TVN_ITEMEXPANDINGA, a, nullptr },
        { TVN_ITEMEXPANDEDA, a, nullptr },
        { TVN_ITEMEXPANDINGA, c, nullptr },
        { TVN_ITEMEXPANDEDA, c, nullptr },
        { TVN_ITEMEXPANDINGA, p, nullptr },
        { TVN_ITEMEXPANDEDA, p, nullptr },
        { TVN_ITEMEXPANDINGA, q, nullptr },
        { TVN_ITEMEXPANDEDA, q, nullptr },
    });
    EXPECT_EQ(ItemState(p, TVIS_EXPANDED), 0u);
    EXPECT_EQ(ItemState(q, TVIS_EXPANDED), static_cast<UINT>(TVIS_EXPANDED));
    EXPECT_EQ(ItemState(c, TVIS_EXPANDED), static_cast<UINT>(TVIS_EXPANDED));

    // Skipping the old side keeps Q open when the caret goes back to a.
    parent.OnNotify(TVN_SINGLEEXPAND, [](NMHDR*) { return TVNRET_SKIPOLD; });
    EXPECT_TRUE(Select(a));
    EXPECT_EQ(ItemState(q, TVIS_EXPANDED), static_cast<UINT>(TVIS_EXPANDED));
    EXPECT_EQ(ItemState(p, TVIS_EXPANDED), static_cast<UINT>(TVIS_EXPANDED));
}

TEST_F(TreeListSelectionTest, ShowSelectionAlwaysScrollsAndExpandsToTheCaret)
{
    CreateTree(kTreeStyle | TVS_SHOWSELALWAYS);
    SetClientRows(3, 2);
    // Asserted first because the expected scroll position below is worked out from three full
    // rows.
    ASSERT_EQ(StateRecord()->fullRows, 3u);
    Build();
    // Each filler goes in at the front, which moves P to row 6 and Q to row 7 and puts c1 out of
    // the first view.
    for (int i = 0; i < 6; ++i)
        Insert(TVI_ROOT, TVI_FIRST, "filler");
    ASSERT_TRUE(Select(c1));
    EXPECT_EQ(ItemState(q, TVIS_EXPANDED), static_cast<UINT>(TVIS_EXPANDED));
    EXPECT_EQ(ItemState(c, TVIS_EXPANDED), static_cast<UINT>(TVIS_EXPANDED));
    // Rows: six fillers, P, Q, c, c1; c1 is now the last full row.
    EXPECT_EQ(Send(TLM_GETITEMROW, 0, reinterpret_cast<LPARAM>(c1)), 9);
    // P stays collapsed, so c1 is row 9 and the first row is 9 - 3 + 1 = 7.
    EXPECT_EQ(StateRecord()->firstVisibleRow, 7u);
}

TEST_F(TreeListSelectionTest, MultiSelectionKeepsOldItemsSelected)
{
    Send(TVM_SETEXTENDEDSTYLE, 0, TLXS_MULTISELECT);
    ASSERT_TRUE(Select(a));
    ASSERT_TRUE(Select(b));
    ASSERT_TRUE(Select(c1));
    EXPECT_EQ(Next(TVGN_CARET), c1);
    for (HTREEITEM item : { a, b, c1 })
        EXPECT_EQ(ItemState(item, TVIS_SELECTED), static_cast<UINT>(TVIS_SELECTED));
    EXPECT_EQ(StateRecord()->selectedCount, 3u);

    // Selecting with the flag that unselects the others toggles each other
    // selected item off, from the highest handle down, asking the parent.
    parent.ClearRecords();
    TreeListWindowState* s = StateRecord();
    {
        // The selection function is called directly here instead of through a message, so the test
        // takes the lock itself.
        TreeListLockGuard guard(s);
        EXPECT_EQ(TreeListSelectItem(s, TreeListHandleValue(a), 0, TLSEL_UNSELECTOTHERS), 1);
    }
    // c1 is the caret and is left out of the first pass, so b and then a are toggled off with no
    // old item. Then a is selected as the new caret, and that move takes the selection from c1.
    ExpectSequence(parent.Records(), {
        { TVN_SELCHANGINGA, b, nullptr }, { TVN_SELCHANGEDA, b, nullptr },
        { TVN_SELCHANGINGA, a, nullptr }, { TVN_SELCHANGEDA, a, nullptr },
        { TVN_SELCHANGINGA, a, c1 }, { TVN_SELCHANGEDA, a, c1 },
    });
    // The missing selected bit is what tells the parent that b is being unselected, since the
    // notification names b as the new item.
    EXPECT_EQ(parent.Records()[0].state & TVIS_SELECTED, 0u);
    EXPECT_EQ(Next(TVGN_CARET), a);
    EXPECT_EQ(ItemState(b, TVIS_SELECTED), 0u);
    EXPECT_EQ(ItemState(c1, TVIS_SELECTED), 0u);
    // The count must follow the toggles down and back up: a was unselected and then selected
    // again, leaving one.
    EXPECT_EQ(s->selectedCount, 1u);
}

TEST_F(TreeListSelectionTest, DropHighlightMovesAndClears)
{
    EXPECT_EQ(Send(TVM_SELECTITEM, TVGN_DROPHILITE, reinterpret_cast<LPARAM>(a)), 1);
    EXPECT_EQ(Next(TVGN_DROPHILITE), a);
    // A null item clears the highlight and still counts as success.
    EXPECT_EQ(Send(TVM_SELECTITEM, TVGN_DROPHILITE, 0), 1);
    EXPECT_EQ(Next(TVGN_DROPHILITE), nullptr);
    // Set once more so that the deletion below has a highlight to clear; a handle left behind
    // would refer to an item that no longer exists.
    EXPECT_EQ(Send(TVM_SELECTITEM, TVGN_DROPHILITE, reinterpret_cast<LPARAM>(a)), 1);
    EXPECT_EQ(Next(TVGN_DROPHILITE), a);
    Delete(a);
    EXPECT_EQ(Next(TVGN_DROPHILITE), nullptr);
}
