/*
 * Drives the tree-list control through window messages alone, apart from a direct look at its
 * state record, and turns the answers into plain C++ values for the tests. SetUp registers the
 * window class and creates a default tree, which CreateTree replaces when a test needs another
 * style or size. The wrappers go through Send to whichever tree is current, so item handles from
 * an earlier tree mean nothing afterwards. Notifications gather in the parent's records, which
 * CreateTree empties so that a test sees only what it caused.
 */
#include "TreeListFixture.h"
#include <cstring>

void ExpectSequence(const std::vector<NotifyRecord>& records, const std::vector<ExpectedNotify>& expected)
{
    // Guards the indexing below. A failed ASSERT leaves only this function, so the calling test
    // goes on.
    ASSERT_EQ(records.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(records[i].code, expected[i].code) << i;
        EXPECT_EQ(records[i].item, expected[i].item) << i;
        EXPECT_EQ(records[i].oldItem, expected[i].oldItem) << i;
    }
}

void TreeListTest::SetUp()
{
    ASSERT_TRUE(TreeListRegisterClass());
    ASSERT_NE(parent.Window(), nullptr);
    CreateTree(kTreeStyle);
}

void TreeListTest::TearDown()
{
    // The member keeps its value after the window is destroyed. IsWindow is what makes a second
    // call harmless, as when a test or CreateTree has already destroyed the tree.
    if (tree && IsWindow(tree))
        DestroyWindow(tree);
}

void TreeListTest::CreateTree(DWORD style, int width, int height)
{
    TearDown();
    tree = CreateWindowExA(0, WC_TREELISTA, "", WS_CHILD | WS_VISIBLE | style, 0, 0, width, height,
                           parent.Window(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(kTreeListId)),
                           GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(tree, nullptr);
    // Drops what the old tree sent while going and the new one while being created.
    parent.ClearRecords();
}

// Runs the control's window procedure before returning, so the parent's handlers and records are
// up to date when the answer arrives.
LRESULT TreeListTest::Send(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return SendMessageA(tree, message, wParam, lParam);
}

HTREEITEM TreeListTest::InsertItem(HTREEITEM parentItem, HTREEITEM after, TVITEMA item) const
{
    TVINSERTSTRUCTA insert = {};
    insert.hParent = parentItem;
    insert.hInsertAfter = after;
    insert.item = item;
    return reinterpret_cast<HTREEITEM>(Send(TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
}

HTREEITEM TreeListTest::Insert(HTREEITEM parentItem, HTREEITEM after, const char* text, LPARAM lParam) const
{
    TVITEMA item = {};
    item.mask = TVIF_TEXT | TVIF_PARAM;
    item.pszText = const_cast<char*>(text);
    item.lParam = lParam;
    return InsertItem(parentItem, after, item);
}

bool TreeListTest::Delete(HTREEITEM item) const
{
    return Send(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(item)) != 0;
}

bool TreeListTest::Expand(HTREEITEM item, WPARAM action) const
{
    return Send(TVM_EXPAND, action, reinterpret_cast<LPARAM>(item)) != 0;
}

bool TreeListTest::Select(HTREEITEM item) const
{
    return Send(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item)) != 0;
}

HTREEITEM TreeListTest::Next(WPARAM code, HTREEITEM item) const
{
    return reinterpret_cast<HTREEITEM>(Send(TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
}

std::string TreeListTest::Text(HTREEITEM item) const
{
    char buffer[300] = {};
    TVITEMA query = {};
    query.mask = TVIF_TEXT;
    query.hItem = item;
    query.pszText = buffer;
    query.cchTextMax = sizeof(buffer);
    if (!Send(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&query)))
        return "<none>";
    return buffer;
}

UINT TreeListTest::ItemState(HTREEITEM item, UINT mask) const
{
    return static_cast<UINT>(Send(TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), mask));
}

// Lists one level only, in sibling order. The walk ends at a null handle, so siblings linked in a
// ring would keep it going for good.
std::vector<std::string> TreeListTest::ChildTexts(HTREEITEM parentItem) const
{
    std::vector<std::string> texts;
    for (HTREEITEM child = Next(TVGN_CHILD, parentItem); child; child = Next(TVGN_NEXT, child))
        texts.push_back(Text(child));
    return texts;
}

// Top to bottom by row number. The count is read once, so the rows must not change during the
// loop.
std::vector<HTREEITEM> TreeListTest::Rows() const
{
    std::vector<HTREEITEM> rows;
    const LRESULT count = Send(TLM_GETROWCOUNT);
    for (LRESULT row = 0; row < count; ++row)
        rows.push_back(reinterpret_cast<HTREEITEM>(Send(TLM_GETROWITEM, 0, row)));
    return rows;
}

int TreeListTest::RowHeight() const
{
    return static_cast<int>(Send(TVM_GETITEMHEIGHT));
}

// Sets the client height to the given rows plus extra pixels; nothing is added for a column
// header.
void TreeListTest::SetClientRows(int rows, int extraPixels) const
{
    RECT window, client;
    GetWindowRect(tree, &window);
    GetClientRect(tree, &client);
    // What borders add to the height. A window 204 high with a client area of 200 gives 4, so 10
    // rows of 16 and 4 extra pixels need 160 + 4 + 4 = 168.
    const int frame = (window.bottom - window.top) - client.bottom;
    SetWindowPos(tree, nullptr, 0, 0, window.right - window.left, rows * RowHeight() + extraPixels + frame,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The control keeps this pointer in its window's extra bytes at offset 0. It is the live record,
// not a copy, and must not be used once the tree is destroyed.
TreeListWindowState* TreeListTest::StateRecord() const
{
    return reinterpret_cast<TreeListWindowState*>(GetWindowLongPtrA(tree, 0));
}

// A negative width or format leaves its mask bit out, so the control decides. The answer is the
// new column's index, negative on failure.
LRESULT TreeListTest::InsertColumn(WPARAM position, int width, const char* text, int format) const
{
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT;
    column.pszText = const_cast<char*>(text);
    column.cchTextMax = 256;
    if (width >= 0) {
        column.mask |= LVCF_WIDTH;
        column.cx = width;
    }
    if (format >= 0) {
        column.mask |= LVCF_FMT;
        column.fmt = format;
    }
    return Send(TLM_INSERTCOLUMN, position, reinterpret_cast<LPARAM>(&column));
}

void TreeListTest::InsertColumns(std::initializer_list<int> widths) const
{
    for (int width : widths)
        ASSERT_GE(InsertColumn(Send(TLM_GETCOLUMNCOUNT), width), 0);
}

std::vector<int> TreeListTest::ColumnWidths() const
{
    std::vector<int> widths;
    const LRESULT count = Send(TLM_GETCOLUMNCOUNT);
    for (LRESULT c = 0; c < count; ++c)
        widths.push_back(static_cast<int>(Send(TLM_GETCOLUMNWIDTH, c)));
    return widths;
}

// The header's full height, which is where the first row begins; 0 when there is no header window.
int TreeListTest::RowsTop() const
{
    HWND header = reinterpret_cast<HWND>(Send(TLM_GETHEADER));
    if (!header)
        return 0;
    RECT rect;
    GetWindowRect(header, &rect);
    return rect.bottom - rect.top;
}

// The rectangle's first bytes carry the item in.
LRESULT TreeListTest::ItemRect(HTREEITEM item, WPARAM code, RECT* rect) const
{
    // TVM_GETITEMRECT reads the handle from the same memory it later fills with the rectangle.
    // When the call fails, the contents are therefore no usable rectangle.
    memcpy(rect, &item, sizeof(item));
    return Send(TVM_GETITEMRECT, code, reinterpret_cast<LPARAM>(rect));
}
