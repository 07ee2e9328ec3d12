// Deletion: its order, its notifications, and what the parent may do to the
// tree from inside them.
#include "TreeListFixture.h"
#include "Watchdog.h"

// Root R with children A (children A1, A2) and B (child B1).
class TreeListDeleteTest : public TreeListTest {
protected:
    void SetUp() override
    {
        TreeListTest::SetUp();
        r = Insert(TVI_ROOT, TVI_LAST, "R");
        a = Insert(r, TVI_LAST, "A");
        a1 = Insert(a, TVI_LAST, "A1");
        a2 = Insert(a, TVI_LAST, "A2");
        b = Insert(r, TVI_LAST, "B");
        b1 = Insert(b, TVI_LAST, "B1");
        parent.ClearRecords();
    }
    HTREEITEM r, a, a1, a2, b, b1;
};

TEST_F(TreeListDeleteTest, SubtreeGoesBottomUpFromTheEnd)
{
    ASSERT_TRUE(Select(r));
    parent.ClearRecords();
    ASSERT_TRUE(Delete(r));
    ExpectSequence(parent.Records(), {
        { TVN_DELETEITEMA, b1, b1 },
        { TVN_DELETEITEMA, b, b },
        { TVN_DELETEITEMA, a2, a2 },
        { TVN_DELETEITEMA, a1, a1 },
        { TVN_DELETEITEMA, a, a },
        { TVN_SELCHANGEDA, nullptr, r },
        { TVN_DELETEITEMA, r, r },
    });
    EXPECT_EQ(Send(TVM_GETCOUNT), 0);
    EXPECT_EQ(Next(TVGN_CARET), nullptr);
    EXPECT_EQ(parent.RecordsOf(TVN_SELCHANGEDA)[0].state, 0u);
}

TEST_F(TreeListDeleteTest, SelectionLossReportsTheOldStateWithoutSelected)
{
    ASSERT_TRUE(Select(a1));
    parent.ClearRecords();
    bool caretSeenCleared = true;
    parent.OnNotify(TVN_SELCHANGEDA, [&](NMHDR* header) {
        const auto* nm = reinterpret_cast<NMTREEVIEWA*>(header);
        EXPECT_EQ(nm->itemOld.hItem, a1);
        EXPECT_EQ(nm->itemOld.state & TVIS_SELECTED, 0u);
        EXPECT_EQ(nm->itemOld.mask, static_cast<UINT>(TLIF_COLUMN | TVIF_HANDLE | TVIF_STATE | TVIF_PARAM));
        EXPECT_EQ(nm->itemNew.hItem, nullptr);
        caretSeenCleared = Next(TVGN_CARET) == nullptr;
        return 0;
    });
    ASSERT_TRUE(Delete(a1));
    EXPECT_FALSE(caretSeenCleared);
    EXPECT_EQ(Next(TVGN_CARET), nullptr);
}

TEST_F(TreeListDeleteTest, DeletingTheOnlyChildRemovesTheButton)
{
    Expand(r);
    RECT rect;
    ASSERT_TRUE(ItemRect(b, 0, &rect));
    TVHITTESTINFO hit = {};
    hit.pt = { 19 + 7, (rect.top + rect.bottom) / 2 };
    Send(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    EXPECT_EQ(hit.flags, static_cast<UINT>(TVHT_ONITEMBUTTON));
    ASSERT_TRUE(Delete(b1));
    Send(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    EXPECT_EQ(hit.flags, static_cast<UINT>(TVHT_ONITEMINDENT));
}

TEST_F(TreeListDeleteTest, DeletingAllAnswersOneThenZero)
{
    EXPECT_EQ(Send(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT)), 1);
    EXPECT_EQ(Send(TVM_GETCOUNT), 0);
    EXPECT_EQ(Send(TLM_GETROWCOUNT), 0);
    EXPECT_EQ(parent.RecordsOf(TVN_DELETEITEMA).size(), 6u);
    EXPECT_EQ(Send(TVM_DELETEITEM, 0, 0), 0);
    EXPECT_EQ(Send(TVM_DELETEITEM, 0, 999), 0);
    EXPECT_EQ(Send(TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(a), ~0u), 0);
}

TEST_F(TreeListDeleteTest, ParentDeletingTheItemFromItsOwnNotificationEndsTheDeletion)
{
    parent.OnNotify(TVN_DELETEITEMA, [&](NMHDR* header) {
        const auto* nm = reinterpret_cast<NMTREEVIEWA*>(header);
        if (nm->itemOld.hItem == b)
            Delete(b);
        return 0;
    });
    EXPECT_EQ(Send(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(b)), 0);
    EXPECT_EQ(ChildTexts(r), (std::vector<std::string>{ "A" }));
    EXPECT_EQ(Send(TVM_GETCOUNT), 4);
}

// The handlers delete the item's parent, or the item itself, while the
// control still has work to do on them.
TEST_F(TreeListDeleteTest, ItemAndParentAreLookedUpAgainAfterEachNotification)
{
    struct Case {
        const char* name;
        UINT code;          // the notification during which the handler deletes
        int whenItem;       // index of the item the notification is about
        int deleteItem;     // index of the item it deletes
        int deleting;       // index of the item the test deletes
        LRESULT answer;
        std::vector<std::string> rootChildren;
        LRESULT count;
    };
    // A tree left inconsistent could send a walk round in circles.
    Watchdog watchdog(20000, "deletions changed from their notifications");
    const Case cases[] = {
        { "parent deleted while a child goes", TVN_DELETEITEMA, 2, 1, 1, 0, { "B" }, 3 },
        { "grandparent deleted while a grandchild goes", TVN_DELETEITEMA, 2, 0, 1, 0, {}, 0 },
        { "item deleted while the caret leaves it", TVN_SELCHANGEDA, 1, 1, 1, 0, { "B" }, 3 },
        { "parent deleted while the caret leaves", TVN_SELCHANGEDA, 1, 0, 1, 0, {}, 0 },
    };
    for (const Case& c : cases) {
        SetUp();
        const HTREEITEM items[] = { r, a, a1, a2, b, b1 };
        Select(a);
        parent.ClearRecords();
        bool done = false;
        parent.OnNotify(c.code, [&](NMHDR* header) {
            const auto* nm = reinterpret_cast<NMTREEVIEWA*>(header);
            if (!done && nm->itemOld.hItem == items[c.whenItem]) {
                done = true;
                Delete(items[c.deleteItem]);
            }
            return 0;
        });
        EXPECT_EQ(Send(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(items[c.deleting])), c.answer) << c.name;
        EXPECT_EQ(ChildTexts(Next(TVGN_ROOT)), c.rootChildren) << c.name;
        EXPECT_EQ(Send(TVM_GETCOUNT), c.count) << c.name;
        // Every handle the control still hands out is live and consistent.
        for (HTREEITEM row : Rows())
            EXPECT_NE(ItemState(row), 0u) << c.name;
        parent.ClearHandlers();
        TearDown();
    }
}

TEST_F(TreeListDeleteTest, ChildrenAddedWhileTheItemGoesAreDeletedWithIt)
{
    Watchdog watchdog(20000, "children added during a deletion");
    bool added = false;
    parent.OnNotify(TVN_DELETEITEMA, [&](NMHDR* header) {
        const auto* nm = reinterpret_cast<NMTREEVIEWA*>(header);
        if (nm->itemOld.hItem == a && !added) {
            added = true;
            Insert(a, TVI_LAST, "late");
        }
        return 0;
    });
    ASSERT_TRUE(Delete(a));
    EXPECT_EQ(Send(TVM_GETCOUNT), 3);
    EXPECT_EQ(parent.RecordsOf(TVN_DELETEITEMA).size(), 4u);
    // Handles stay sound: a new item under R is reachable and nothing hangs
    // off a deleted parent.
    HTREEITEM c = Insert(r, TVI_LAST, "C");
    EXPECT_EQ(ChildTexts(r), (std::vector<std::string>{ "B", "C" }));
    EXPECT_EQ(Next(TVGN_PARENT, c), r);
}

// The top row may have been set beyond the last page; a deletion that leaves
// fewer rows than fit the window brings it back to row 0.
TEST_F(TreeListTest, FirstRowStaysWithinTheRowsAfterDeletion)
{
    CreateTree(kTreeStyle, 300, 10 * RowHeight() + 4);
    ASSERT_GE(StateRecord()->fullRows, 6u);
    std::vector<HTREEITEM> items;
    for (int i = 0; i < 5; ++i)
        items.push_back(Insert(TVI_ROOT, TVI_LAST, "x"));
    HTREEITEM hidden = Insert(items[0], TVI_LAST, "hidden");
    ASSERT_TRUE(Send(TVM_SELECTITEM, TVGN_FIRSTVISIBLE, reinterpret_cast<LPARAM>(items[4])));
    ASSERT_EQ(Next(TVGN_FIRSTVISIBLE), items[4]);

    ASSERT_TRUE(Delete(hidden));
    EXPECT_EQ(StateRecord()->firstVisibleRow, 0u);
    EXPECT_EQ(Next(TVGN_FIRSTVISIBLE), items[0]);
}
