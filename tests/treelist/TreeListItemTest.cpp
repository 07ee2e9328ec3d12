// Reading and changing items and cells, and display information.
#include "TreeListFixture.h"
#include "treelist/TreeListInternal.h"
#include <cstring>

namespace {

// The query starts zeroed, so every field the caller doesn't fill reads as 0, and TVIF_TEXT is
// asked whatever extraMask adds. Only the pointer is kept, so buffer must outlive the send. A null
// buffer with size 0 suits TLIF_STOREDTEXT, where the control answers with a pointer of its own.
TVITEMA TextQuery(HTREEITEM item, char* buffer, int size, UINT extraMask = 0)
{
    TVITEMA query = {};
    query.mask = TVIF_TEXT | extraMask;
    query.hItem = item;
    query.pszText = buffer;
    query.cchTextMax = size;
    return query;
}

}

// A size counts the terminator: 5 leaves room for "0123", 11 just holds all ten digits, and 1
// holds nothing but the terminator. A size of 0 must write nothing at all, yet the query still
// answers 1.
TEST_F(TreeListTest, TextIsCutToTheCallersBuffer)
{
    HTREEITEM item = Insert(TVI_ROOT, TVI_LAST, "0123456789");
    struct Case { int size; const char* expected; };
    const Case cases[] = { { 5, "0123" }, { 11, "0123456789" }, { 1, "" }, { 0, "untouched" } };
    for (const Case& c : cases) {
        // Filled anew for each case, so that an untouched buffer can be told from an emptied one
        // and no text is left from the case before.
        char buffer[32] = "untouched";
        TVITEMA query = TextQuery(item, buffer, c.size);
        ASSERT_EQ(Send(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&query)), 1);
        EXPECT_STREQ(buffer, c.expected) << c.size;
    }
}

TEST_F(TreeListTest, StoredTextIsThePointerAndItsSize)
{
    HTREEITEM item = Insert(TVI_ROOT, TVI_LAST, "0123456789");
    TVITEMA first = TextQuery(item, nullptr, 0, TLIF_STOREDTEXT);
    ASSERT_EQ(Send(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&first)), 1);
    EXPECT_STREQ(first.pszText, "0123456789");
    // The size includes the terminator: ten digits and one more make 11.
    EXPECT_EQ(first.cchTextMax, 11);
    TVITEMA second = TextQuery(item, nullptr, 0, TLIF_STOREDTEXT);
    Send(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&second));
    // Compares addresses, not text: asking twice must give the same storage, not a new copy for
    // each query.
    EXPECT_EQ(second.pszText, first.pszText);
}

TEST_F(TreeListTest, SetItemChangesTheFieldsAsked)
{
    // The 7 is the item's lParam. TVIF_PARAM is missing from the mask set below, so it must
    // survive although set.lParam is 0.
    HTREEITEM item = Insert(TVI_ROOT, TVI_LAST, "old", 7);
    TVITEMA set = {};
    set.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE;
    set.hItem = item;
    set.pszText = const_cast<char*>("a much longer new text");
    set.iImage = 3;
    set.iSelectedImage = 4;
    // TVIS_CUT is in state but not in stateMask, so it must be ignored; the full query further
    // down expects the bold bit without it.
    set.state = TVIS_BOLD | TVIS_CUT;
    set.stateMask = TVIS_BOLD;
    ASSERT_EQ(Send(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&set)), 0);
    EXPECT_EQ(Text(item), "a much longer new text");
    TVITEMA query = {};
    query.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE | TVIF_PARAM;
    query.hItem = item;
    query.stateMask = ~0u;
    ASSERT_EQ(Send(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&query)), 1);
    EXPECT_EQ(query.iImage, 3);
    EXPECT_EQ(query.iSelectedImage, 4);
    // TVIS_EXPANDEDONCE was not set here: a new item without children already carries it, and the
    // change to the bold bit must leave it alone.
    EXPECT_EQ(query.state, static_cast<UINT>(TVIS_BOLD | TVIS_EXPANDEDONCE));
    EXPECT_EQ(query.lParam, 7);

    set.mask = TVIF_TEXT;
    set.pszText = LPSTR_TEXTCALLBACKA;
    ASSERT_EQ(Send(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&set)), 0);
    char buffer[8] = {};
    TVITEMA callback = TextQuery(item, buffer, sizeof(buffer));
    Send(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&callback));
    // For a callback text the plain query hands the marker back in pszText instead of filling the
    // buffer, so a caller has to look at the pointer before reading its own buffer.
    EXPECT_EQ(callback.pszText, LPSTR_TEXTCALLBACKA);

    set.hItem = H(999);
    // The two messages report differently: setting answers 0 for success and -1 for failure, while
    // getting answers 1 and 0.
    EXPECT_EQ(Send(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&set)), -1);
}

TEST_F(TreeListTest, ChildrenAnswers)
{
    HTREEITEM item = Insert(TVI_ROOT, TVI_LAST, "p");
    struct Case { int set; bool withChild; int answer; };
    // The cases share one item and run in order, so the child added by the last one can't disturb
    // the others. A stored 1 without a child answers 0 and a stored 5 with a child answers 1: the
    // real children decide, and only the callback value comes back as it was set.
    const Case cases[] = {
        { I_CHILDRENCALLBACK, false, I_CHILDRENCALLBACK },
        { 0, false, 0 },
        { 1, false, 0 },
        { 5, true, 1 },
    };
    for (const Case& c : cases) {
        if (c.withChild)
            Insert(item, TVI_LAST, "child");
        TVITEMA set = {};
        set.mask = TVIF_CHILDREN;
        set.hItem = item;
        set.cChildren = c.set;
        ASSERT_EQ(Send(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&set)), 0);
        TVITEMA query = {};
        query.mask = TVIF_CHILDREN;
        query.hItem = item;
        Send(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&query));
        EXPECT_EQ(query.cChildren, c.answer) << c.set;
        // With the column bit the answer comes in cChildren for column 0 too.
        query.mask = TVIF_CHILDREN | TLIF_COLUMN;
        // In a column query cChildren is the column number on the way in and the answer on the way
        // out. Without this reset the last answer, such as 1, would be taken for a column.
        query.cChildren = 0;
        Send(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&query));
        EXPECT_EQ(query.cChildren, c.answer) << c.set;
    }
}

TEST_F(TreeListTest, CellsAreCreatedOnFirstUse)
{
    InsertColumns({ 100, 80, 80 });
    HTREEITEM item = Insert(TVI_ROOT, TVI_LAST, "row", 9);
    TreeListWindowState* s = StateRecord();
    // Taken while the item lives, because the tables are looked at again under this index after
    // the item is deleted.
    const UINT handle = TreeListHandleValue(item);
    ASSERT_EQ(s->cellTables[1][handle], nullptr);

    // The junk shows that the empty text of a new cell is really written into the buffer.
    char buffer[16] = "junk";
    TVITEMA query = TextQuery(item, buffer, sizeof(buffer), TVIF_IMAGE | TVIF_PARAM | TLIF_COLUMN);
    // Column 1; the mere query is enough to make its cell, as the table entry checked below shows.
    query.cChildren = 1;
    ASSERT_EQ(Send(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&query)), 1);
    EXPECT_NE(s->cellTables[1][handle], nullptr);
    EXPECT_EQ(query.iImage, -2);
    EXPECT_STREQ(buffer, "");
    // The lParam belongs to the whole row, so asking through a cell gives the item's 9.
    EXPECT_EQ(query.lParam, 9);

    TVITEMA set = {};
    set.mask = TVIF_TEXT | TVIF_STATE | TLIF_COLUMN;
    set.hItem = item;
    set.cChildren = 2;
    set.pszText = const_cast<char*>("cell");
    set.state = TVIS_BOLD;
    set.stateMask = TVIS_BOLD;
    ASSERT_EQ(Send(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&set)), 0);
    char cellText[16] = {};
    TVITEMA cell = TextQuery(item, cellText, sizeof(cellText), TVIF_STATE | TLIF_COLUMN);
    cell.cChildren = 2;
    cell.stateMask = ~0u;
    ASSERT_EQ(Send(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&cell)), 1);
    EXPECT_STREQ(cellText, "cell");
    // All state bits are asked, and the cell has bold alone: the item's TVIS_EXPANDEDONCE does not
    // show through.
    EXPECT_EQ(cell.state, static_cast<UINT>(TVIS_BOLD));
    EXPECT_EQ(Text(item), "row");

    // A column that was never inserted is refused and changes nothing.
    set.cChildren = 3;
    EXPECT_EQ(Send(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&set)), -1);
    query.cChildren = 3;
    EXPECT_EQ(Send(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&query)), 0);

    // Deleting the item frees its cells.
    Delete(item);
    EXPECT_EQ(s->cellTables[1][handle], nullptr);
    EXPECT_EQ(s->cellTables[2][handle], nullptr);
}

TEST_F(TreeListTest, DisplayInformationComesFromTheParent)
{
    TVITEMA item = {};
    item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_CHILDREN | TVIF_PARAM;
    item.pszText = LPSTR_TEXTCALLBACKA;
    item.iImage = item.iSelectedImage = I_IMAGECALLBACK;
    item.cChildren = I_CHILDRENCALLBACK;
    item.lParam = 77;
    HTREEITEM handle = InsertItem(TVI_ROOT, TVI_LAST, item);
    // Static, so that the pointer given to the control stays valid however long the control holds
    // it.
    static char parentText[] = "from the parent";
    NMTVDISPINFOA seen = {};
    parent.OnNotify(TVN_GETDISPINFOA, [&](NMHDR* header) {
        auto* info = reinterpret_cast<NMTVDISPINFOA*>(header);
        // Copied before the answers are written, so seen holds what the control sent and not what
        // the handler put there.
        seen = *info;
        info->item.pszText = parentText;
        info->item.iImage = 5;
        info->item.iSelectedImage = 6;
        info->item.cChildren = 1;
        return 0;
    });

    TreeListWindowState* s = StateRecord();
    TreeListDispInfo info = {};
    // Three fields are asked, but the notification's mask also names the handle, state and lParam,
    // so that the parent can tell which item is meant. The selected image is not asked, and the
    // handler's 6 for it must not end up in info.image.
    ASSERT_TRUE(TreeListGetDispInfo(s, TreeListHandleValue(handle),
                                    TVIF_TEXT | TVIF_IMAGE | TVIF_CHILDREN, true, &info));
    EXPECT_EQ(seen.hdr.hwndFrom, tree);
    EXPECT_EQ(seen.hdr.idFrom, static_cast<UINT_PTR>(kTreeListId));
    EXPECT_EQ(seen.item.mask, static_cast<UINT>(TVIF_TEXT | TVIF_IMAGE | TVIF_CHILDREN | TVIF_HANDLE |
                                                TVIF_STATE | TVIF_PARAM));
    EXPECT_EQ(seen.item.pszText, s->secondTextBuffer);
    EXPECT_EQ(seen.item.cchTextMax, 259);
    EXPECT_EQ(seen.item.lParam, 77);
    EXPECT_EQ(seen.item.cChildren, -1);
    EXPECT_STREQ(info.text, "from the parent");
    // Here the length leaves the terminator out, unlike cchTextMax for a stored text.
    EXPECT_EQ(info.textLength, 15);
    EXPECT_EQ(info.image, 5);
    // The children answer is kept: the item now shows a button.
    EXPECT_TRUE(s->itemTable[TreeListHandleValue(handle)]->flags & kFlagButton);

    // The answers are not stored.
    TVITEMA query = {};
    query.mask = TVIF_IMAGE | TVIF_TEXT;
    query.hItem = handle;
    Send(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&query));
    EXPECT_EQ(query.iImage, I_IMAGECALLBACK);
    EXPECT_EQ(query.pszText, LPSTR_TEXTCALLBACKA);
}

TEST_F(TreeListTest, ItemStateOfDeletedHandleIsZero)
{
    HTREEITEM item = Insert(TVI_ROOT, TVI_LAST, "x");
    // Shows that the live item has a state bit, so the 0 after Delete comes from the dead handle
    // and not from an item without state.
    EXPECT_EQ(ItemState(item, TVIS_EXPANDEDONCE), static_cast<UINT>(TVIS_EXPANDEDONCE));
    EXPECT_EQ(ItemState(item, TVIS_BOLD), 0u);
    Delete(item);
    EXPECT_EQ(ItemState(item), 0u);
}

TEST_F(TreeListTest, InsertMarkIsAPlaceholderRowInTheMarkColour)
{
    HTREEITEM a = Insert(TVI_ROOT, TVI_LAST, "a");
    HTREEITEM b = Insert(TVI_ROOT, TVI_LAST, "b");
    // A wParam of 0 puts the mark before the item and 1 puts it after. The answer is the handle of
    // the placeholder, which takes a row of its own between a and b.
    HTREEITEM before = reinterpret_cast<HTREEITEM>(Send(TVM_SETINSERTMARK, 0, reinterpret_cast<LPARAM>(b)));
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(Rows(), (std::vector<HTREEITEM>{ a, before, b }));
    const TreeListItemRecord* mark = StateRecord()->itemTable[TreeListHandleValue(before)];
    EXPECT_TRUE(mark->flags & kFlagOwnBackColour);
    EXPECT_EQ(mark->backColour, GetSysColor(COLOR_INFOBK));
    EXPECT_EQ(mark->iImage, -2);

    parent.ClearRecords();
    HTREEITEM after = reinterpret_cast<HTREEITEM>(Send(TVM_SETINSERTMARK, 1, reinterpret_cast<LPARAM>(b)));
    EXPECT_EQ(Rows(), (std::vector<HTREEITEM>{ a, b, after }));
    // Moving the mark deletes the old placeholder, and the parent hears of it as of any other
    // item: one notification, with none for a or b.
    EXPECT_EQ(parent.Codes(), (std::vector<UINT>{ TVN_DELETEITEMA }));

    // A null item takes the mark away. The first call finds one and answers 1; the second finds
    // none and answers 0.
    EXPECT_EQ(Send(TVM_SETINSERTMARK, 0, 0), 1);
    EXPECT_EQ(Send(TVM_SETINSERTMARK, 0, 0), 0);
    EXPECT_EQ(Rows(), (std::vector<HTREEITEM>{ a, b }));
    EXPECT_EQ(Send(TVM_SETINSERTMARK, 0, 999), 0);
}
