// Handles, tables, user data and the window class of the tree-list.
#include "TreeListFixture.h"
#include "treelist/TreeListInternal.h"
#include <algorithm>
#include <cstring>

TEST_F(TreeListTest, FirstItemIsHandleOneAndTablesGrowByHalfPlus64)
{
    // No tables exist before the first insertion, which takes the capacity from 0 to 0 + 0 + 64.
    EXPECT_EQ(StateRecord()->tableCapacity, 0u);
    EXPECT_EQ(Insert(TVI_ROOT, TVI_LAST, "a"), H(1));
    EXPECT_EQ(StateRecord()->tableCapacity, 64u);
    for (int i = 2; i <= 64; ++i)
        Insert(TVI_ROOT, TVI_LAST, "x");
    EXPECT_EQ(StateRecord()->tableCapacity, 64u);
    EXPECT_EQ(Insert(TVI_ROOT, TVI_LAST, "65th"), H(65));
    // The 65th item no longer fits, so the capacity grows to 64 + 32 + 64 = 160.
    EXPECT_EQ(StateRecord()->tableCapacity, 160u);
    EXPECT_EQ(Send(TVM_GETCOUNT), 65);
}

TEST_F(TreeListTest, FreedHandleComesBackOnlyAfterTheSearchWraps)
{
    for (int i = 1; i <= 3; ++i)
        Insert(TVI_ROOT, TVI_LAST, "x");
    // Handle 1 is free again, but the search goes on after the last handle given out, which was 3.
    // The next item therefore gets 4.
    ASSERT_TRUE(Delete(H(1)));
    EXPECT_EQ(Insert(TVI_ROOT, TVI_LAST, "next"), H(4));

    // Takes handles 5 to 64, so the next search starts at the end of the table.
    for (int i = 5; i <= 64; ++i)
        Insert(TVI_ROOT, TVI_LAST, "fill");
    ASSERT_TRUE(Delete(H(10)));
    // 63 live items in 64 slots: the search runs past 64 and wraps to 1.
    EXPECT_EQ(Insert(TVI_ROOT, TVI_LAST, "wrapped"), H(1));
    // The search continues after handle 1 and passes the occupied slots until it reaches 10. That
    // fills all 64 slots, so the table didn't have to grow.
    EXPECT_EQ(Insert(TVI_ROOT, TVI_LAST, "wrapped again"), H(10));
    EXPECT_EQ(StateRecord()->tableCapacity, 64u);
}

TEST_F(TreeListTest, UserDataStaysPutWhileTheTablesGrow)
{
    // The size has to be set while the tree is empty, as it can't be changed once an item exists.
    ASSERT_EQ(Send(TLM_SETUSERDATASIZE, 0, 256), 256);
    HTREEITEM first = Insert(TVI_ROOT, TVI_LAST, "first");
    auto* data = reinterpret_cast<BYTE*>(Send(TLM_GETITEMUSERDATA, 0, reinterpret_cast<LPARAM>(first)));
    ASSERT_NE(data, nullptr);
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(data[i], 0) << i;
    // A pattern other than zero reveals data that was lost or cleared during the growth.
    memset(data, 0x5A, 256);

    // 601 items take the capacity through 64, 160, 304, 520 and 844, so the tables grow several
    // times while the caller holds the pointer.
    for (int i = 0; i < 600; ++i)
        Insert(TVI_ROOT, TVI_LAST, "more");
    ASSERT_GE(StateRecord()->tableCapacity, 600u);
    EXPECT_EQ(reinterpret_cast<BYTE*>(Send(TLM_GETITEMUSERDATA, 0, reinterpret_cast<LPARAM>(first))), data);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(data[i], 0x5A) << i;
    // The last item was inserted after the pattern was written. Its zero shows that new blocks
    // start cleared and don't share the first item's memory.
    HTREEITEM last = Next(TVGN_LASTVISIBLE);
    auto* lastData = reinterpret_cast<BYTE*>(Send(TLM_GETITEMUSERDATA, 0, reinterpret_cast<LPARAM>(last)));
    EXPECT_EQ(lastData[0], 0);
}

TEST_F(TreeListTest, UserDataSizeRules)
{
    struct Case { LPARAM size; LRESULT answer; UINT stored; };
    // The order matters, as each row starts from the size the previous one stored. 0x1000000 is
    // the largest size accepted; a larger or negative one answers -1 and leaves the stored size
    // alone. The last row leaves 16 for the checks after the loop.
    const Case cases[] = {
        { 0x1000000, 0x1000000, 0x1000000 },
        { 0x1000001, -1, 0x1000000 },
        { -1, -1, 0x1000000 },
        { 0, 0, 0 },
        { 16, 16, 16 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Send(TLM_SETUSERDATASIZE, 0, c.size), c.answer) << c.size;
        EXPECT_EQ(static_cast<UINT>(Send(TLM_GETUSERDATASIZE)), c.stored) << c.size;
    }
    HTREEITEM item = Insert(TVI_ROOT, TVI_LAST, "a");
    // With an item in the tree the change is refused with 0, not -1, and the size stays 16.
    EXPECT_EQ(Send(TLM_SETUSERDATASIZE, 0, 32), 0);
    EXPECT_EQ(Send(TLM_GETUSERDATASIZE), 16);
    EXPECT_EQ(Send(TLM_GETITEMUSERDATA, 0, 999), 0);
    EXPECT_NE(Send(TLM_GETITEMUSERDATA, 0, reinterpret_cast<LPARAM>(item)), 0);
}

TEST_F(TreeListTest, NoUserDataWithoutASize)
{
    HTREEITEM item = Insert(TVI_ROOT, TVI_LAST, "a");
    // The handle is valid, but the size was never set and starts at zero, so there is no block to
    // return.
    EXPECT_EQ(Send(TLM_GETITEMUSERDATA, 0, reinterpret_cast<LPARAM>(item)), 0);
}

TEST_F(TreeListTest, ExtendedStyleWithMaskZeroSetsAllBits)
{
    EXPECT_EQ(Send(TVM_SETEXTENDEDSTYLE, 0, TLXS_GRIDLINES | TLXS_CELLSELECT), 0x50000);
    EXPECT_EQ(Send(TVM_GETEXTENDEDSTYLE), 0x50000);
    // The answer is the style after the change, not the one before it: clearing the grid lines
    // leaves only the cell selection bit.
    EXPECT_EQ(Send(TVM_SETEXTENDEDSTYLE, TLXS_GRIDLINES, 0), TLXS_CELLSELECT);
    // TLXS_STRIPEDROWS is set in the value but not in the mask, so it is dropped.
    EXPECT_EQ(Send(TVM_SETEXTENDEDSTYLE, TLXS_MULTISELECT, TLXS_MULTISELECT | TLXS_STRIPEDROWS),
              TLXS_CELLSELECT | TLXS_MULTISELECT);
}

TEST_F(TreeListTest, AutomaticRowHeightFitsTheFontAndGridLines)
{
    const int font = StateRecord()->fontHeight;
    ASSERT_GT(font, 0);
    struct Case { DWORD style; UINT extended; int expected; };
    // The row is the font height plus 2 and at least 10. Grid lines add 1, and only then is the
    // height rounded up to even, unless TVS_NONEVENHEIGHT is set. A font height of 14 gives 16,
    // 17, 16 and 18 for the four cases.
    const int plain = std::max(10, font + 2);
    const Case cases[] = {
        { kTreeStyle | TVS_NONEVENHEIGHT, 0, plain },
        { kTreeStyle | TVS_NONEVENHEIGHT, TLXS_GRIDLINES, plain + 1 },
        { kTreeStyle, 0, plain + (plain & 1) },
        { kTreeStyle, TLXS_GRIDLINES, (plain + 1) + ((plain + 1) & 1) },
    };
    for (const Case& c : cases) {
        // Each case gets a new window, so neither style carries over. The font height was read
        // from the fixture's first tree and is expected to hold for these too.
        CreateTree(c.style);
        Send(TVM_SETEXTENDEDSTYLE, 0, c.extended);
        EXPECT_EQ(RowHeight(), c.expected) << std::hex << c.style << " " << c.extended;
    }
}

TEST_F(TreeListTest, UnicodeFormsAreNotHandled)
{
    // The request is complete apart from being the wide form, so the refusal comes from the
    // message itself.
    TVINSERTSTRUCTW insert = {};
    insert.hParent = TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<wchar_t*>(L"w");
    EXPECT_EQ(Send(TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)), 0);
    EXPECT_EQ(Send(TVM_GETCOUNT), 0);
}

TEST_F(TreeListTest, DestroyingTheWindowReportsEveryItemDeleted)
{
    HTREEITEM a = Insert(TVI_ROOT, TVI_LAST, "a");
    HTREEITEM a1 = Insert(a, TVI_LAST, "a1");
    HTREEITEM b = Insert(TVI_ROOT, TVI_LAST, "b");
    // DestroyWindow returns only after the window is gone, so the records then hold exactly the
    // notifications of the destruction.
    parent.ClearRecords();
    DestroyWindow(tree);
    tree = nullptr;
    std::vector<HTREEITEM> deleted;
    for (const NotifyRecord& r : parent.RecordsOf(TVN_DELETEITEMA))
        deleted.push_back(r.item);
    // The last root item goes first, and children are reported before their parent.
    const std::vector<HTREEITEM> expected = { b, a1, a };
    EXPECT_EQ(deleted, expected);
}

// Uses no fixture, because the test must control how many tree-list windows exist. The first
// window creates the shared pen and font, and the last one to go frees them. A tree-list left over
// from elsewhere would break the null check before the first creation.
TEST(TreeListClass, RegisteredOnceAndSharedPenLivesWithTheWindows)
{
    ASSERT_TRUE(TreeListRegisterClass());
    ASSERT_TRUE(TreeListRegisterClass());
    WNDCLASSEXA info = { sizeof(info) };
    ASSERT_TRUE(GetClassInfoExA(GetModuleHandleA(nullptr), WC_TREELISTA, &info));
    EXPECT_EQ(info.style, static_cast<UINT>(CS_DBLCLKS));
    // The extra window bytes have room for exactly one pointer.
    EXPECT_EQ(info.cbWndExtra, static_cast<int>(sizeof(void*)));

    TestParentWindow parent;
    auto create = [&parent]() {
        return CreateWindowExA(0, WC_TREELISTA, "", WS_CHILD, 0, 0, 100, 100, parent.Window(), nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    };
    ASSERT_EQ(TreeListShared().dottedPen, nullptr);
    HWND first = create();
    const HPEN pen = TreeListShared().dottedPen;
    ASSERT_NE(pen, nullptr);
    HWND second = create();
    EXPECT_EQ(TreeListShared().dottedPen, pen);
    DestroyWindow(first);
    // The second window still draws with the pen, so destroying the first must leave it alone.
    EXPECT_EQ(TreeListShared().dottedPen, pen);
    EXPECT_NE(TreeListShared().normalFont, nullptr);
    DestroyWindow(second);
    EXPECT_EQ(TreeListShared().dottedPen, nullptr);
    EXPECT_EQ(TreeListShared().normalFont, nullptr);
    // GetObjectType answers 0 for a handle that is no longer a GDI object, which shows that the
    // pen was deleted and not merely forgotten.
    EXPECT_EQ(GetObjectType(pen), 0u);
}
