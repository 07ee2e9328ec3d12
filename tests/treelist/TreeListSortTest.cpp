// The three sorts of siblings.
#include "TreeListFixture.h"
#include <algorithm>
#include <cstdio>

namespace {

// Returns a negative number when a is the larger value, so larger lParams come first: 4 against 1
// gives 1 - 4 = -3. The narrowing to int keeps the sign because the fixture's lParams are small.
int CALLBACK ByParamDescending(LPARAM a, LPARAM b, LPARAM)
{
    return static_cast<int>(b - a);
}

// Lives on the test's stack. Its address travels as the lParam of the sort block and comes back as
// the last argument of each comparison.
struct CallbackLog {
    HWND window;
    int calls;
};

// Unlike the TVSORTCB comparison, this form also gets the window and the two item handles ahead of
// the lParams. It orders the lParams ascending.
int CALLBACK ByParamAscendingLogged(HWND window, HTREEITEM, HTREEITEM, LPARAM a, LPARAM b, LPARAM sort)
{
    auto* log = reinterpret_cast<CallbackLog*>(sort);
    log->window = window;
    ++log->calls;
    return static_cast<int>(a - b);
}

// Texts and lParams: "d"/1, "B"/4, "a"/3, "c"/2.
class TreeListSortTest : public TreeListTest {
protected:
    // Builds eight items: P, its four children, and three grandchildren below "d". The lParams are
    // chosen so that text order, descending and ascending lParams give three different results.
    // The capital "B" shows that the text sort ignores case, since by character code it would come
    // before "a".
    void SetUp() override
    {
        TreeListTest::SetUp();
        p = Insert(TVI_ROOT, TVI_LAST, "P");
        const char* texts[] = { "d", "B", "a", "c" };
        const LPARAM params[] = { 1, 4, 3, 2 };
        for (int i = 0; i < 4; ++i)
            Insert(p, TVI_LAST, texts[i], params[i]);
        // This is "d", the first child at this point. The handle is kept because later sorts move
        // the item away from the first place.
        child = Next(TVGN_CHILD, p);
        for (const char* text : { "z", "y", "x" })
            Insert(child, TVI_LAST, text);
    }
    HTREEITEM p, child;
};

}

TEST_F(TreeListSortTest, EachSortOrdersTheChildren)
{
    // The cases run one after another on the same tree. As each expects a different order, a sort
    // that did nothing would fail on what the previous case left behind.
    CallbackLog log = {};
    TVSORTCB sortCB = { p, ByParamDescending, 0 };
    TLSORTBLOCK sortBlock = { p, ByParamAscendingLogged, reinterpret_cast<LPARAM>(&log) };
    const struct {
        UINT message;
        LPARAM lParam;
        std::vector<std::string> expected;
    } cases[] = {
        { TVM_SORTCHILDREN, reinterpret_cast<LPARAM>(p), { "a", "B", "c", "d" } },
        { TVM_SORTCHILDRENCB, reinterpret_cast<LPARAM>(&sortCB), { "B", "a", "c", "d" } },
        { TLM_SORTCHILDRENBYCALLBACK, reinterpret_cast<LPARAM>(&sortBlock), { "d", "c", "a", "B" } },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Send(c.message, 0, c.lParam), 1) << c.message;
        EXPECT_EQ(ChildTexts(p), c.expected) << c.message;
        // Without the recursion flag the level below stays as it was.
        EXPECT_EQ(ChildTexts(child), (std::vector<std::string>{ "z", "y", "x" }));
    }
    EXPECT_EQ(log.window, tree);
    EXPECT_GT(log.calls, 0);
}

TEST_F(TreeListSortTest, RecursionSortsEveryLevelBelow)
{
    // The 1 in wParam asks for recursion. P is the only item at the root, so the visible effects
    // are one and two levels further down.
    EXPECT_EQ(Send(TVM_SORTCHILDREN, 1, reinterpret_cast<LPARAM>(TVI_ROOT)), 1);
    EXPECT_EQ(ChildTexts(p), (std::vector<std::string>{ "a", "B", "c", "d" }));
    EXPECT_EQ(ChildTexts(child), (std::vector<std::string>{ "x", "y", "z" }));
}

TEST_F(TreeListSortTest, OneChildSortsItsChildrenInstead)
{
    HTREEITEM only = Insert(TVI_ROOT, TVI_LAST, "only");
    // The parent passed below has just this one child, so there is nothing to order on its own
    // level. The sort moves on to the children of "single", although wParam is 0 and no recursion
    // was asked for.
    HTREEITEM single = Insert(only, TVI_LAST, "single");
    for (const char* text : { "3", "1", "2" })
        Insert(single, TVI_LAST, text);
    EXPECT_EQ(Send(TVM_SORTCHILDREN, 0, reinterpret_cast<LPARAM>(only)), 1);
    EXPECT_EQ(ChildTexts(single), (std::vector<std::string>{ "1", "2", "3" }));
}

TEST_F(TreeListSortTest, ParentsThatCannotBeSorted)
{
    // A valid item without children counts as success and answers 1, while a handle that names no
    // item answers 0.
    HTREEITEM leaf = Next(TVGN_CHILD, child);
    EXPECT_EQ(Send(TVM_SORTCHILDREN, 0, reinterpret_cast<LPARAM>(leaf)), 1);
    EXPECT_EQ(Send(TVM_SORTCHILDREN, 0, 0), 0);
    EXPECT_EQ(Send(TVM_SORTCHILDREN, 0, 999), 0);
    EXPECT_EQ(Send(TVM_SORTCHILDREN, 0, static_cast<LPARAM>(0xFFFF0001)), 0);
    // The same handle that answered 1 above must answer 0 once its item is gone, so the deletion
    // has to come after that first check.
    Delete(leaf);
    EXPECT_EQ(Send(TVM_SORTCHILDREN, 0, reinterpret_cast<LPARAM>(leaf)), 0);
    // Here lParam is a pointer to the sort block, and a null one is refused with 0.
    EXPECT_EQ(Send(TVM_SORTCHILDRENCB, 0, 0), 0);
}

// A comparison needs two texts at the same time. If both were fetched into one buffer, the second
// would overwrite the first and every pair would look equal.
TEST_F(TreeListSortTest, CallbackTextsAreFetchedIntoTwoBuffers)
{
    // Each item's text comes from the parent: its lParam as a digit.
    for (HTREEITEM item = Next(TVGN_CHILD, p); item; item = Next(TVGN_NEXT, item)) {
        TVITEMA set = {};
        set.mask = TVIF_TEXT;
        set.hItem = item;
        set.pszText = LPSTR_TEXTCALLBACKA;
        Send(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&set));
    }
    parent.OnNotify(TVN_GETDISPINFOA, [](NMHDR* header) {
        auto* info = reinterpret_cast<NMTVDISPINFOA*>(header);
        // Writes into the buffer that the control supplies instead of replacing the pointer. An
        // lParam of 3 becomes the text "3".
        info->item.pszText[0] = static_cast<char>('0' + info->item.lParam);
        info->item.pszText[1] = '\0';
        return 0;
    });
    EXPECT_EQ(Send(TVM_SORTCHILDREN, 0, reinterpret_cast<LPARAM>(p)), 1);
    std::vector<LPARAM> order;
    for (HTREEITEM item = Next(TVGN_CHILD, p); item; item = Next(TVGN_NEXT, item)) {
        TVITEMA query = {};
        // Reads back the lParam, not the text, so the check doesn't depend on the parent's answers
        // a second time.
        query.mask = TVIF_PARAM;
        query.hItem = item;
        Send(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&query));
        order.push_back(query.lParam);
    }
    EXPECT_EQ(order, (std::vector<LPARAM>{ 1, 2, 3, 4 }));
}

TEST_F(TreeListSortTest, ChangesDuringTheComparisonsAreRefused)
{
    // The results start at -1, so the 0 expected later proves that the callback ran and that the
    // message was refused. Each comparison overwrites them, which leaves the answers of the last
    // one.
    struct During {
        TreeListSortTest* test;
        LRESULT inserted, deleted, sorted;
    } during = { this, -1, -1, -1 };
    TLSORTBLOCK block = { p,
        [](HWND window, HTREEITEM, HTREEITEM, LPARAM a, LPARAM b, LPARAM sort) -> int {
            auto* d = reinterpret_cast<During*>(sort);
            TVINSERTSTRUCTA insert = {};
            insert.hParent = TVI_ROOT;
            insert.hInsertAfter = TVI_LAST;
            d->inserted = SendMessageA(window, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert));
            // If this went through, the items being sorted would vanish in the middle of the sort.
            d->deleted = SendMessageA(window, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
            d->sorted = SendMessageA(window, TVM_SORTCHILDREN, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
            return static_cast<int>(a - b);
        },
        reinterpret_cast<LPARAM>(&during) };
    EXPECT_EQ(Send(TLM_SORTCHILDRENBYCALLBACK, 0, reinterpret_cast<LPARAM>(&block)), 1);
    EXPECT_EQ(during.inserted, 0);
    EXPECT_EQ(during.deleted, 0);
    EXPECT_EQ(during.sorted, 0);
    EXPECT_EQ(ChildTexts(p), (std::vector<std::string>{ "d", "c", "a", "B" }));
    // P, four children and three grandchildren make 8: nothing was added or removed, and the outer
    // sort still finished in lParam order.
    EXPECT_EQ(Send(TVM_GETCOUNT), 8);
}

TEST_F(TreeListSortTest, SortingAnExpandedParentReordersTheRows)
{
    // Only P is expanded, so the rows are P and its children. The items below "d" have no rows.
    Expand(p);
    Send(TVM_SORTCHILDREN, 0, reinterpret_cast<LPARAM>(p));
    std::vector<std::string> rowTexts;
    for (HTREEITEM item : Rows())
        rowTexts.push_back(Text(item));
    EXPECT_EQ(rowTexts, (std::vector<std::string>{ "P", "a", "B", "c", "d" }));
}

TEST_F(TreeListTest, LargeSortsMatchTheStandardOrder)
{
    // More children than fit the sort's stack buffer, with many equal texts.
    HTREEITEM p = Insert(TVI_ROOT, TVI_LAST, "P");
    std::vector<std::string> expected;
    unsigned seed = 12345;
    for (int i = 0; i < 500; ++i) {
        // Unsigned arithmetic wraps around, so the sequence is the same on every run.
        seed = seed * 1103515245 + 12345;
        char text[8];
        // Gives "t00" to "t59", so 500 items must repeat texts. Two digits and a lower-case letter
        // throughout make the control's order agree with that of std::sort.
        snprintf(text, sizeof(text), "t%02u", (seed >> 16) % 60);
        Insert(p, TVI_LAST, text);
        expected.push_back(text);
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Send(TVM_SORTCHILDREN, 0, reinterpret_cast<LPARAM>(p)), 1);
    EXPECT_EQ(ChildTexts(p), expected);
}
