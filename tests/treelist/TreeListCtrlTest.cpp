// CTreeListCtrl: what each method sends (checked on a window that records
// the messages), and the class working on a real "TreeList" window.
#include "Afx.h"
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "TestParentWindow.h"
#include "treelist/TreeListCtrl.h"

namespace {

// What a recording window saw of one message, with copies of the blocks
// that the lParam pointed to.
struct SentMessage {
    UINT message;
    WPARAM wParam;
    // For messages that carry a block this is an address that may be invalid once the call has
    // returned. Read it as a number, and use the copies below for the contents.
    LPARAM lParam;
    // Filled for TVM_SETITEMA, TVM_GETITEMA and TVM_INSERTITEMA, zero otherwise. Its pszText still
    // points to the sender's memory, so the tests compare the text member instead.
    TVITEMA item;
    std::string text;
    LVCOLUMNA column;
    HTREEITEM parentItem;
    HTREEITEM insertAfter;
};

// Global because the window procedure is a plain function that has no access to the fixture. SetUp
// resets it together with g_answer, or one test would see the messages of another.
std::vector<SentMessage> g_sent;
// Returned for every recorded message alike, so a method that sends several messages gets the same
// answer to each.
LRESULT g_answer = 1;

LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Messages outside this range, such as those of creating and destroying the window, get the
    // default handling and are not recorded. Without that, creation would not work and the counts
    // of sent messages would be wrong.
    if (message < TV_FIRST || message > 0x115B)
        return DefWindowProcA(window, message, wParam, lParam);
    SentMessage sent = {};
    sent.message = message;
    sent.wParam = wParam;
    sent.lParam = lParam;
    if (message == TVM_SETITEMA || message == TVM_GETITEMA) {
        sent.item = *reinterpret_cast<TVITEMA*>(lParam);
        // For TVM_GETITEMA, pszText is the buffer for the answer and may hold no terminated text
        // yet, so it is read just for TVM_SETITEMA.
        if ((sent.item.mask & TVIF_TEXT) && sent.item.pszText && message == TVM_SETITEMA)
            sent.text = sent.item.pszText;
    } else if (message == TLM_INSERTCOLUMN) {
        sent.column = *reinterpret_cast<LVCOLUMNA*>(lParam);
        if (sent.column.pszText)
            sent.text = sent.column.pszText;
    } else if (message == TVM_INSERTITEMA) {
        auto* insert = reinterpret_cast<TVINSERTSTRUCTA*>(lParam);
        sent.item = insert->item;
        sent.parentItem = insert->hParent;
        sent.insertAfter = insert->hInsertAfter;
        if (insert->item.pszText)
            sent.text = insert->item.pszText;
    }
    g_sent.push_back(sent);
    return g_answer;
}

// Makes an item handle from a small number. The recorder does not follow handles, so any number
// will do and is easy to find again in wParam or hItem.
HTREEITEM H(UINT value)
{
    return reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(value));
}

class RecordingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = RecordingProc;
        wc.lpszClassName = "TreeListRecorder";
        // From the second test on, the class is already registered and this call fails. The result
        // is ignored for that reason, and the check on the window below catches a real failure.
        RegisterClassA(&wc);
        m_window = CreateWindowA("TreeListRecorder", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(m_window);
        m_tree.Attach(m_window);
        // Cleared after the window exists and is attached, so that a test counts just its own
        // messages.
        g_sent.clear();
        g_answer = 1;
    }
    void TearDown() override
    {
        // The wrapper lets go of the handle first, so the window is destroyed once, by the line
        // below, and m_tree does not keep a dead handle.
        m_tree.Detach();
        DestroyWindow(m_window);
    }
    HWND m_window = nullptr;
    CTreeListCtrl m_tree;
};

// One call and what it must send. The mask is compared for item and column blocks and the column
// for item blocks. A null text means that the text is not compared.
struct EncodingCase {
    const char* name;
    std::function<void(CTreeListCtrl&)> call;
    UINT message;
    WPARAM wParam;
    UINT mask;       // item or column mask
    int column;      // cChildren of an item block
    const char* text;
};

TEST_F(RecordingTest, EachMethodSendsItsMessage)
{
    // The edit mode message packs the column into bits 8-15 of the mode: column 2 with 0x21 gives
    // 0x221. For column 3 and 0x1FF20, those bits are cleared first, 0x10020, and then 0x300 is
    // added, 0x10320. Setting a colour puts the column into the top byte above the item, 7 | (1 <<
    // 24), while reading one sends the bare item as wParam. EditLabel sends the column, with the
    // top bit set when its flag is TRUE.
    const EncodingCase cases[] = {
        { "InsertColumn automatic width", [](CTreeListCtrl& t) { t.InsertColumn(1, "Value(s)", 0, -1); },
          TLM_INSERTCOLUMN, 1, LVCF_TEXT | LVCF_FMT, 0, "Value(s)" },
        { "InsertColumn with width", [](CTreeListCtrl& t) { t.InsertColumn(0, nullptr, -1, 80); },
          TLM_INSERTCOLUMN, 0, LVCF_WIDTH, 0, nullptr },
        { "SetExtendedStyle", [](CTreeListCtrl& t) { t.SetExtendedStyle(0x50000); },
          TVM_SETEXTENDEDSTYLE, 0, 0, 0, nullptr },
        { "SetUserDataSize", [](CTreeListCtrl& t) { t.SetUserDataSize(256); },
          TLM_SETUSERDATASIZE, 0, 0, 0, nullptr },
        { "SetColumnEditMode", [](CTreeListCtrl& t) { t.SetColumnEditMode(2, 0x21); },
          TLM_SETCOLUMNEDITMODE, 0x221, 0, 0, nullptr },
        { "SetColumnEditMode drops bits 8-15 of the mode", [](CTreeListCtrl& t) { t.SetColumnEditMode(3, 0x1FF20); },
          TLM_SETCOLUMNEDITMODE, 0x10320, 0, 0, nullptr },
        { "SetItemText", [](CTreeListCtrl& t) { t.SetItemText(H(7), "DB10", 1); },
          TVM_SETITEMA, 0, TVIF_TEXT | TLIF_COLUMN, 1, "DB10" },
        { "SetItem", [](CTreeListCtrl& t) { t.SetItem(H(7), 1, TVIF_TEXT, "x", 0, 0, 0, 0, 0); },
          TVM_SETITEMA, 0, TVIF_TEXT | TLIF_COLUMN, 1, "x" },
        { "GetItemText", [](CTreeListCtrl& t) { t.GetItemText(H(7), 1); },
          TVM_GETITEMA, 0, TVIF_TEXT | TLIF_COLUMN | TLIF_STOREDTEXT, 1, nullptr },
        { "GetItemState", [](CTreeListCtrl& t) { t.GetItemState(H(7), 0xF000, 0); },
          TVM_GETITEMA, 0, TVIF_STATE | TVIF_HANDLE | TLIF_COLUMN, 0, nullptr },
        { "SetItemStateMask", [](CTreeListCtrl& t) { t.SetItemStateMask(H(7), 0x2000, 0xF000); },
          TVM_SETITEMA, 0, TVIF_STATE | TVIF_HANDLE | TLIF_COLUMN, 0, nullptr },
        { "GetItemImage", [](CTreeListCtrl& t) { t.GetItemImage(H(7), 2); },
          TVM_GETITEMA, 0, TVIF_IMAGE | TLIF_COLUMN, 2, nullptr },
        { "SetItemImage", [](CTreeListCtrl& t) { t.SetItemImage(H(7), 4, 2); },
          TVM_SETITEMA, 0, TVIF_IMAGE | TLIF_COLUMN, 2, nullptr },
        { "GetItemUserData", [](CTreeListCtrl& t) { t.GetItemUserData(H(7)); },
          TLM_GETITEMUSERDATA, 0, 0, 0, nullptr },
        { "SetItemBkColor", [](CTreeListCtrl& t) { t.SetItemBkColor(H(7), 1, RGB(1, 2, 3)); },
          TLM_SETCELLBACKCOLOUR, 7 | (1 << 24), 0, 0, nullptr },
        { "GetItemBkColor", [](CTreeListCtrl& t) { t.GetItemBkColor(H(7), 1); },
          TLM_GETCELLBACKCOLOUR, 7, 0, 0, nullptr },
        { "SetItemTextColor", [](CTreeListCtrl& t) { t.SetItemTextColor(H(7), 2, RGB(1, 2, 3)); },
          TLM_SETCELLTEXTCOLOUR, 7 | (2 << 24), 0, 0, nullptr },
        { "EditLabel in a column", [](CTreeListCtrl& t) { t.EditLabel(H(7), 1, TRUE); },
          TVM_EDITLABELA, 0x80000001, 0, 0, nullptr },
        { "EditLabel without the flag edits the column it is given", [](CTreeListCtrl& t) { t.EditLabel(H(7), 1, FALSE); },
          TVM_EDITLABELA, 1, 0, 0, nullptr },
        { "GetItemOfRow", [](CTreeListCtrl& t) { t.GetItemOfRow(5); },
          TLM_GETROWITEM, 0, 0, 0, nullptr },
        { "GetRowOfItem", [](CTreeListCtrl& t) { t.GetRowOfItem(H(7)); },
          TLM_GETITEMROW, 0, 0, 0, nullptr },
    };
    for (const EncodingCase& c : cases) {
        SCOPED_TRACE(c.name);
        g_sent.clear();
        c.call(m_tree);
        // Must stop the test on a mismatch, because front() on an empty list is undefined.
        ASSERT_EQ(g_sent.size(), 1u);
        const SentMessage& sent = g_sent.front();
        EXPECT_EQ(sent.message, c.message);
        EXPECT_EQ(sent.wParam, c.wParam);
        if (c.message == TLM_INSERTCOLUMN) {
            EXPECT_EQ(sent.column.mask, c.mask);
        }
        if (c.message == TVM_SETITEMA || c.message == TVM_GETITEMA) {
            EXPECT_EQ(sent.item.mask, c.mask);
            EXPECT_EQ(sent.item.cChildren, c.column);
            EXPECT_EQ(sent.item.hItem, H(7));
        }
        if (c.text) {
            EXPECT_EQ(sent.text, c.text);
        }
    }
}

TEST_F(RecordingTest, TextsAreOfferedWithRoomFor256Characters)
{
    m_tree.SetItemText(H(3), "a", 0);
    m_tree.InsertColumn(0, "Symbol Tree", 0, -1);
    ASSERT_EQ(g_sent.size(), 2u);
    // The size is the same for "a" and for the longer caption, so it does not depend on the length
    // of the text.
    EXPECT_EQ(g_sent[0].item.cchTextMax, 256);
    EXPECT_EQ(g_sent[1].column.cchTextMax, 256);
}

TEST_F(RecordingTest, InsertRowOnARowGoesBeforeItsItem)
{
    g_answer = 9;  // the row's item, then the new item, then its row
    // The mask 0xFFFF must arrive as 0xFF13, without the bits 0x00EC. The one image number, 4,
    // serves for the selected image too.
    m_tree.InsertRow(2, "new", 4, 0x2000, 0xFFFF);
    ASSERT_EQ(g_sent.size(), 3u);
    EXPECT_EQ(g_sent[0].message, static_cast<UINT>(TLM_GETROWITEM));
    EXPECT_EQ(g_sent[0].lParam, 2);
    const SentMessage& insert = g_sent[1];
    EXPECT_EQ(insert.message, static_cast<UINT>(TVM_INSERTITEMA));
    // With TLI_BEFOREITEM the parent field carries the item to insert before, here the answer 9 to
    // the row lookup, and not a parent.
    EXPECT_EQ(insert.parentItem, H(9));
    EXPECT_EQ(insert.insertAfter, TLI_BEFOREITEM);
    EXPECT_EQ(insert.item.mask, static_cast<UINT>(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE));
    EXPECT_EQ(insert.item.iSelectedImage, 4);
    EXPECT_EQ(insert.item.stateMask, 0xFF13u);
    // The last message turns the new item into its row number, which InsertRow returns.
    EXPECT_EQ(g_sent[2].message, static_cast<UINT>(TLM_GETITEMROW));
}

TEST_F(RecordingTest, RowMethodsOnAMissingRowSendNothingElse)
{
    g_answer = 0;  // no item for the row
    // The starting values differ from the expected ones, so the checks show that both colours are
    // written even though the call fails: the background becomes -1 and the text 0.
    COLORREF background = 0, text = 1;
    EXPECT_FALSE(m_tree.GetRowColors(40, 1, &background, &text));
    EXPECT_EQ(background, static_cast<COLORREF>(-1));
    EXPECT_EQ(text, 0u);
    EXPECT_FALSE(m_tree.SetRowColors(40, 1, 0, 0));
    EXPECT_FALSE(m_tree.SetRowItem(40, 1, "x", -1, -1, 0));
    for (const SentMessage& sent : g_sent)
        EXPECT_EQ(sent.message, static_cast<UINT>(TLM_GETROWITEM));
}

TEST_F(RecordingTest, GetItemTextBufWithoutRoomSendsNothing)
{
    char buffer[4] = "xyz";
    EXPECT_EQ(m_tree.GetItemTextBuf(H(1), buffer, 0), 0);
    EXPECT_TRUE(g_sent.empty());
}

// The class on a real control.
class TreeListCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Create wants a CWnd as parent, so the plain test window is wrapped for the time of the
        // test.
        ASSERT_TRUE(m_parentWnd.Attach(m_parent.Window()));
        CRect rect(0, 0, 300, 200);
        ASSERT_TRUE(m_tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | 0x100F, rect, &m_parentWnd, 124));
    }
    void TearDown() override
    {
        // The child goes while its parent still exists. After that the wrapper gives the parent
        // window back, since m_parent created it.
        m_tree.DestroyWindow();
        m_parentWnd.Detach();
    }

    // Declared first and therefore destroyed last, after both wrappers.
    TestParentWindow m_parent;
    CWnd m_parentWnd;
    CTreeListCtrl m_tree;
};

TEST_F(TreeListCtrlTest, CreatesATreeListWindowAndNamesItsClass)
{
    char className[32] = {};
    GetClassNameA(m_tree.m_hWnd, className, sizeof(className));
    EXPECT_STREQ(className, "TreeList");
    EXPECT_EQ(m_tree.GetDlgCtrlID(), 124);
    EXPECT_STREQ(m_tree.GetRuntimeClass()->m_lpszClassName, "CTreeListCtrl");
    EXPECT_EQ(RUNTIME_CLASS(CTreeListCtrl)->m_pBaseClass, RUNTIME_CLASS(CWnd));
    // The class adds no data to CTreeCtrl. A new field would make this check fail.
    EXPECT_EQ(sizeof(CTreeListCtrl), sizeof(CTreeCtrl));
}

TEST_F(TreeListCtrlTest, UserDataSizeIsFixedBeforeTheFirstItem)
{
    EXPECT_EQ(m_tree.SetUserDataSize(256), 256);
    HTREEITEM item = m_tree.InsertItem("DB1");
    // Once an item exists, the size can no longer change, and the answer is 0 instead of the new
    // size.
    EXPECT_EQ(m_tree.SetUserDataSize(16), 0);
    auto* data = static_cast<char*>(m_tree.GetItemUserData(item));
    ASSERT_NE(data, nullptr);
    data[255] = 'x';  // the whole record is the item's
    // Asking again gives the same address, so callers work on the item's own record and not on a
    // copy.
    EXPECT_EQ(m_tree.GetItemUserData(item), data);
}

TEST_F(TreeListCtrlTest, TextsStatesAndRowsOfTheTreeColumn)
{
    HTREEITEM first = m_tree.InsertItem("first");
    HTREEITEM second = m_tree.InsertItem("second");
    EXPECT_EQ(m_tree.SetItemText(second, "renamed"), 0);  // the control answers 0 when it took the text
    EXPECT_STREQ(m_tree.GetItemText(second), "renamed");
    char buffer[5];
    // Five bytes hold four characters and the terminating zero, so "renamed" is cut to "rena".
    m_tree.GetItemTextBuf(second, buffer, sizeof(buffer));
    EXPECT_STREQ(buffer, "rena");

    m_tree.SetItemStateMask(first, 0x2000, 0xF000);
    EXPECT_EQ(m_tree.GetItemState(first, 0xF000), 0x2000u);

    EXPECT_EQ(m_tree.GetItemOfRow(1), second);
    // The new row takes number 1 and pushes "second" down to 2. Row 99 does not exist, so that
    // item is appended as row 3. Deleting row 0 then moves "second" up to 1 and leaves three
    // items.
    EXPECT_EQ(m_tree.InsertRow(1, "between", -1, -1, 0), 1);
    EXPECT_STREQ(m_tree.GetItemText(m_tree.GetItemOfRow(1)), "between");
    EXPECT_EQ(m_tree.GetRowOfItem(second), 2);
    EXPECT_EQ(m_tree.InsertRow(99, "last", -1, -1, 0), 3);
    EXPECT_TRUE(m_tree.DeleteRow(0));
    EXPECT_EQ(m_tree.GetRowOfItem(second), 1);
    // A row without an item deletes nothing (not every row).
    EXPECT_FALSE(m_tree.DeleteRow(40));
    EXPECT_EQ(m_tree.GetCount(), 3u);
}

TEST_F(TreeListCtrlTest, CellsOfASecondColumn)
{
    EXPECT_EQ(m_tree.InsertColumn(0, "Data Block Tree", 0, -1), 0);
    EXPECT_EQ(m_tree.InsertColumn(1, "Value(s)", 0, -1), 1);
    EXPECT_EQ(m_tree.SendMessage(TLM_GETCOLUMNCOUNT), 2);

    HTREEITEM item = m_tree.InsertItem("DB1");
    EXPECT_EQ(m_tree.SetItemText(item, "42", 1), 0);
    EXPECT_STREQ(m_tree.GetItemText(item, 1), "42");
    EXPECT_STREQ(m_tree.GetItemText(item, 0), "DB1");

    // The answer is the colour that was set before, and -1 stands for none. Passing -1 further
    // down removes the yellow again and returns it as the previous colour.
    EXPECT_EQ(m_tree.SetItemBkColor(item, 1, RGB(255, 255, 0)), static_cast<COLORREF>(-1));
    EXPECT_EQ(m_tree.GetItemBkColor(item, 1), RGB(255, 255, 0));
    // The row methods take a row number in place of an item: row 0 is "DB1". The background comes
    // before the text colour.
    EXPECT_TRUE(m_tree.SetRowColors(0, 0, RGB(0, 0, 255), RGB(255, 0, 0)));
    COLORREF background = 0, text = 0;
    EXPECT_TRUE(m_tree.GetRowColors(0, 0, &background, &text));
    EXPECT_EQ(background, RGB(0, 0, 255));
    EXPECT_EQ(text, RGB(255, 0, 0));
    EXPECT_EQ(m_tree.SetItemBkColor(item, 1, static_cast<COLORREF>(-1)), RGB(255, 255, 0));
    EXPECT_EQ(m_tree.GetItemBkColor(item, 1), static_cast<COLORREF>(-1));
}

TEST_F(TreeListCtrlTest, EditModeOfAMissingColumnChangesNothing)
{
    // No column has been inserted in this test, so column 2 does not exist and the answer is 0.
    EXPECT_EQ(m_tree.SetColumnEditMode(2, 0x21), 0);
    EXPECT_EQ(m_tree.SetExtendedStyle(0x50000), 0x50000u);
}

}
