// Insert positions, the sorted insert and the fields a new item takes.
#include "TreeListFixture.h"

namespace {

// Packs a position counted from 0 into the insert-after handle: 0 puts the item first, 1 after the
// first child.
HTREEITEM AtPosition(UINT n)
{
    return reinterpret_cast<HTREEITEM>(TLI_ATPOSITION + n);
}

}

// Under P: children a, b, c. Q is another root item with child q1.
class TreeListInsertPositionTest : public TreeListTest {
protected:
    void SetUp() override
    {
        TreeListTest::SetUp();
        p = Insert(TVI_ROOT, TVI_LAST, "P");
        a = Insert(p, TVI_LAST, "a");
        b = Insert(p, TVI_LAST, "b");
        c = Insert(p, TVI_LAST, "c");
        q = Insert(TVI_ROOT, TVI_LAST, "Q");
        q1 = Insert(q, TVI_LAST, "q1");
    }
    HTREEITEM p, a, b, c, q, q1;
};

TEST_F(TreeListInsertPositionTest, EveryPosition)
{
    // The values index the targets array below, so both must keep the same order. The table can't
    // hold the handles themselves, because each case builds its tree anew.
    enum Target { kP, kA, kB, kQ1, kRoot, kZero };
    struct Case {
        const char* name;
        Target parentItem;
        HTREEITEM after;
        Target afterItem;       // used when after is null
        const char* expectedUnderP;
        const char* expectedRoot;
    };
    // For TLI_AFTERITEM and TLI_BEFOREITEM the parent argument names the neighbour, not the
    // parent: a with TLI_AFTERITEM gives "a n b c". With TVI_ROOT or null in that place the item
    // goes to the end or the start of the root items. An insert-after value that can't be met,
    // such as a handle under another parent or position 99 among three children, puts the item
    // last.
    const Case cases[] = {
        { "first", kP, TVI_FIRST, kP, "n a b c", "P Q" },
        { "last", kP, TVI_LAST, kP, "a b c n", "P Q" },
        { "after a handle", kP, nullptr, kA, "a n b c", "P Q" },
        { "after a handle of another parent", kP, nullptr, kQ1, "a b c n", "P Q" },
        { "after an unused special value", kP, H(0xFFFF0004), kP, "a b c n", "P Q" },
        { "root position whatever the parent", kP, TVI_ROOT, kP, "a b c", "P Q n" },
        { "at position 0", kP, AtPosition(0), kP, "n a b c", "P Q" },
        { "at position 1", kP, AtPosition(1), kP, "a n b c", "P Q" },
        { "at position 99", kP, AtPosition(99), kP, "a b c n", "P Q" },
        { "after item a", kA, TLI_AFTERITEM, kP, "a n b c", "P Q" },
        { "before item b", kB, TLI_BEFOREITEM, kP, "a n b c", "P Q" },
        { "before the first item", kA, TLI_BEFOREITEM, kP, "n a b c", "P Q" },
        { "after item at the root", kRoot, TLI_AFTERITEM, kP, "a b c", "P Q n" },
        { "before item at the root", kZero, TLI_BEFOREITEM, kP, "a b c", "n P Q" },
    };
    for (const Case& test : cases) {
        // Builds the tree again for each case, so that an earlier n doesn't shift the positions.
        SetUp();
        const HTREEITEM targets[] = { p, a, b, q1, TVI_ROOT, nullptr };
        // When the case gives an insert-after value, its afterItem entry is ignored.
        HTREEITEM after = test.after ? test.after : targets[test.afterItem];
        HTREEITEM n = Insert(targets[test.parentItem], after, "n");
        ASSERT_NE(n, nullptr) << test.name;
        auto join = [](const std::vector<std::string>& texts) {
            std::string joined;
            for (const std::string& t : texts)
                joined += (joined.empty() ? "" : " ") + t;
            return joined;
        };
        EXPECT_EQ(join(ChildTexts(p)), test.expectedUnderP) << test.name;
        EXPECT_EQ(join(ChildTexts(TVI_ROOT)), test.expectedRoot) << test.name;
        TearDown();
    }
}

TEST_F(TreeListInsertPositionTest, AfterItemTakesTheItemsParentAndLevel)
{
    HTREEITEM n = Insert(a, TLI_AFTERITEM, "n");
    EXPECT_EQ(Next(TVGN_PARENT, n), p);
    EXPECT_EQ(Next(TVGN_CHILD, a), nullptr);
    // A child of a is one level deeper: its rectangle starts one indent further right.
    Expand(p);
    RECT sibling, child;
    ASSERT_TRUE(ItemRect(a, 1, &sibling));
    ASSERT_TRUE(ItemRect(n, 1, &child));
    // Equal left edges show that n is on a's level; a child of a would start further right.
    EXPECT_EQ(child.left, sibling.left);
}

TEST_F(TreeListInsertPositionTest, BadParentsAreRefused)
{
    // Three kinds of bad parent: a handle never given out, TVI_FIRST's 32-bit value, which names a
    // position and not a parent, and the handle of a deleted item.
    EXPECT_EQ(Insert(H(999), TVI_LAST, "n"), nullptr);
    EXPECT_EQ(Insert(H(0xFFFF0001), TVI_LAST, "n"), nullptr);
    Delete(b);
    EXPECT_EQ(Insert(b, TVI_LAST, "n"), nullptr);
    // Six items less the deleted b leaves five, so the refused inserts added nothing.
    EXPECT_EQ(Send(TVM_GETCOUNT), 5);
}

TEST_F(TreeListTest, SortedInsertPlacesEqualTextsBeforeTheOneItMeets)
{
    HTREEITEM p = Insert(TVI_ROOT, TVI_LAST, "P");
    for (const char* text : { "b", "A", "c" })
        Insert(p, TVI_SORT, text);
    EXPECT_EQ(ChildTexts(p), (std::vector<std::string>{ "A", "b", "c" }));
    // "B" equals "b" when case is ignored, and it must land directly before it.
    HTREEITEM big = Insert(p, TVI_SORT, "B");
    EXPECT_EQ(ChildTexts(p), (std::vector<std::string>{ "A", "B", "b", "c" }));
    EXPECT_EQ(Next(TVGN_NEXT, Next(TVGN_CHILD, p)), big) << "the handle answered is the item placed";
}

TEST_F(TreeListTest, SortedInsertOfManyTextsKeepsThemInOrder)
{
    // The mixed order makes new texts land at the front, in the middle and at the end: "c" goes
    // before "m", "x" after it, "q" between the two.
    const char* texts[] = { "m", "c", "x", "a", "q", "e", "z", "b", "k", "n", "d", "y", "f" };
    for (const char* text : texts)
        Insert(TVI_ROOT, TVI_SORT, text);
    EXPECT_EQ(ChildTexts(TVI_ROOT), (std::vector<std::string>{ "a", "b", "c", "d", "e", "f", "k", "m", "n",
                                                              "q", "x", "y", "z" }));
}

// The sorted insert needs the new item's text while it searches, and asks the parent for it. An
// insert or delete from inside that callback would change the list being searched, so the control
// refuses both.
TEST_F(TreeListTest, SortedInsertAsksForCallbackTextsAndRefusesChangesMeanwhile)
{
    Insert(TVI_ROOT, TVI_LAST, "apple");
    Insert(TVI_ROOT, TVI_LAST, "melon");
    // Starting at -1 shows that the handler ran, since a refusal answers 0.
    LRESULT insertDuringSearch = -1;
    LRESULT deleteDuringSearch = -1;
    parent.OnNotify(TVN_GETDISPINFOA, [&](NMHDR* header) {
        auto* info = reinterpret_cast<NMTVDISPINFOA*>(header);
        strcpy(info->item.pszText, "kiwi");
        insertDuringSearch = reinterpret_cast<LRESULT>(Insert(TVI_ROOT, TVI_LAST, "intruder"));
        // The handle value 1 belongs to "apple", the first item inserted.
        deleteDuringSearch = Send(TVM_DELETEITEM, 0, 1);
        return 0;
    });
    TVITEMA item = {};
    item.mask = TVIF_TEXT;
    item.pszText = LPSTR_TEXTCALLBACKA;
    HTREEITEM kiwi = InsertItem(TVI_ROOT, TVI_SORT, item);
    ASSERT_NE(kiwi, nullptr);
    EXPECT_EQ(insertDuringSearch, 0);
    EXPECT_EQ(deleteDuringSearch, 0);
    // "kiwi" sorts between "apple" and "melon", so it must follow item 1.
    EXPECT_EQ(Next(TVGN_NEXT, H(1)), kiwi);
    // "apple", "melon" and "kiwi"; the intruder was not added.
    EXPECT_EQ(Send(TVM_GETCOUNT), 3);
    const auto asked = parent.RecordsOf(TVN_GETDISPINFOA);
    ASSERT_FALSE(asked.empty());
    // The request already carries the handle that the insert later answers.
    EXPECT_EQ(asked[0].item, kiwi);
}

TEST_F(TreeListTest, NewItemFields)
{
    struct Case {
        DWORD style;
        UINT mask;
        UINT state, stateMask;
        int children;
        UINT expectedState;
        int expectedChildrenAnswer;     // with a child inserted below
    };
    // In all these cases a new item has TVIS_EXPANDEDONCE. Check boxes add 0x1000, unchecked,
    // unless the caller's state sets 0x2000. Only state bits inside stateMask count, so TVIS_CUT
    // is dropped when the mask is TVIS_BOLD. TVS_SINGLEEXPAND drops a requested TVIS_EXPANDED.
    // I_CHILDRENCALLBACK is still answered after a real child is inserted.
    const Case cases[] = {
        { kTreeStyle, TVIF_TEXT, 0, 0, 0, TVIS_EXPANDEDONCE, 1 },
        { kTreeStyle | TVS_CHECKBOXES, TVIF_TEXT, 0, 0, 0, TVIS_EXPANDEDONCE | 0x1000, 1 },
        { kTreeStyle | TVS_CHECKBOXES, TVIF_TEXT | TVIF_STATE, TVIS_BOLD | 0x2000, ~0u, 0,
          TVIS_EXPANDEDONCE | TVIS_BOLD | 0x2000, 1 },
        { kTreeStyle, TVIF_STATE, TVIS_BOLD | TVIS_CUT, TVIS_BOLD, 0, TVIS_EXPANDEDONCE | TVIS_BOLD, 1 },
        { kTreeStyle, TVIF_STATE, TVIS_EXPANDED, ~0u, 0, TVIS_EXPANDEDONCE | TVIS_EXPANDED, 1 },
        { kTreeStyle | TVS_SINGLEEXPAND, TVIF_STATE, TVIS_EXPANDED, ~0u, 0, TVIS_EXPANDEDONCE, 1 },
        { kTreeStyle, TVIF_CHILDREN, 0, 0, I_CHILDRENCALLBACK, TVIS_EXPANDEDONCE, I_CHILDRENCALLBACK },
    };
    for (const Case& c : cases) {
        CreateTree(c.style);
        TVITEMA item = {};
        item.mask = c.mask;
        item.pszText = const_cast<char*>("n");
        item.state = c.state;
        item.stateMask = c.stateMask;
        item.cChildren = c.children;
        HTREEITEM n = InsertItem(TVI_ROOT, TVI_LAST, item);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(ItemState(n), c.expectedState) << std::hex << c.style << " " << c.mask;
        Insert(n, TVI_LAST, "child");
        TVITEMA query = {};
        query.mask = TVIF_CHILDREN;
        query.hItem = n;
        ASSERT_TRUE(Send(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&query)));
        EXPECT_EQ(query.cChildren, c.expectedChildrenAnswer);
    }
}

TEST_F(TreeListTest, InsertingSelectedMakesTheItemTheCaret)
{
    Insert(TVI_ROOT, TVI_LAST, "a");
    TVITEMA item = {};
    item.mask = TVIF_TEXT | TVIF_STATE;
    item.pszText = const_cast<char*>("b");
    item.state = item.stateMask = TVIS_SELECTED;
    HTREEITEM b = InsertItem(TVI_ROOT, TVI_LAST, item);
    EXPECT_EQ(Next(TVGN_CARET), b);
    // The insert itself goes through the usual selection notifications, so the parent can veto it,
    // as the next part does.
    EXPECT_EQ(parent.Codes(), (std::vector<UINT>{ TVN_SELCHANGINGA, TVN_SELCHANGEDA }));

    // A refused selection leaves the new item unselected.
    parent.OnNotify(TVN_SELCHANGINGA, [](NMHDR*) { return 1; });
    item.pszText = const_cast<char*>("c");
    // The veto stops only the selection: the item is still inserted, and the caret stays on b.
    HTREEITEM c = InsertItem(TVI_ROOT, TVI_LAST, item);
    EXPECT_EQ(Next(TVGN_CARET), b);
    EXPECT_EQ(ItemState(c, TVIS_SELECTED), 0u);
}

TEST_F(TreeListTest, InsertedChildAppearsInTheRowsOnlyUnderAnExpandedParent)
{
    HTREEITEM p = Insert(TVI_ROOT, TVI_LAST, "P");
    Insert(p, TVI_LAST, "hidden");
    EXPECT_EQ(Rows(), (std::vector<HTREEITEM>{ p }));
    Expand(p);
    // TVI_FIRST puts it before "hidden", so the rows are P, shown, hidden and the new item is row
    // 1.
    HTREEITEM shown = Insert(p, TVI_FIRST, "shown");
    ASSERT_EQ(Rows().size(), 3u);
    EXPECT_EQ(Rows()[1], shown);
}
