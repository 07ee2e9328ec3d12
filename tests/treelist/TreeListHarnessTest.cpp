// The harness dialog's scenarios: what the program's symbol dialogs and data
// monitor will do with the control, run through its messages as a user's
// clicks and keys arrive.
#include <gtest/gtest.h>
#include <cstring>
#include "TreeListHarnessDlg.h"
#include "TreeListHarnessIds.h"
#include "FakeKeyState.h"

namespace {

// Each test runs once per parameter, which says whether the tree has check boxes.
class TreeListHarnessTest : public ::testing::TestWithParam<BOOL> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dlg.Create(IDD_TREELIST_HARNESS));
        m_dlg.ShowWindow(SW_SHOW);
        m_dlg.SetForegroundWindow();
        m_dlg.m_tree.SetFocus();
        ASSERT_EQ(::GetFocus(), Tree()) << "the scenarios need the keyboard focus";
        m_dlg.m_tree.UpdateWindow();
        // Takes the place of the real menu, whose modal loop would wait for a user. m_menuChoice
        // is the answer, and its default 0 means that nothing was chosen.
        m_dlg.m_chooseCommand = [this](CMenu&, CPoint) { ++m_menusShown; return m_menuChoice; };
    }
    void TearDown() override { m_dlg.DestroyWindow(); }

    HWND Tree() const { return m_dlg.m_tree.m_hWnd; }
    HWND Editor() const { return reinterpret_cast<HWND>(::SendMessageA(Tree(), TVM_GETEDITCONTROL, 0, 0)); }
    // Clicks three pixels inside the left edge of the cell's text rectangle, at half height, and
    // sends the button-up that matches the button-down.
    void ClickCell(HTREEITEM hItem, int column, UINT message = WM_LBUTTONDOWN)
    {
        RECT rect;
        // TVM_GETITEMRECT reads the item handle from the start of the same RECT that it fills with
        // the answer.
        memcpy(&rect, &hItem, sizeof(hItem));
        // 1 asks for the text part, 0x80 for a single cell, and the top byte holds the column:
        // column 1 gives 0x01000081.
        ASSERT_TRUE(::SendMessageA(Tree(), TVM_GETITEMRECT, 1 | 0x80 | (column << 24), reinterpret_cast<LPARAM>(&rect)));
        const LPARAM at = MAKELPARAM(rect.left + 3, (rect.top + rect.bottom) / 2);
        ::SendMessageA(Tree(), message, 0, at);
        ::SendMessageA(Tree(), message == WM_RBUTTONDOWN ? WM_RBUTTONUP : WM_LBUTTONUP, 0, at);
    }
    // Types a key into the window with the focus through the application's
    // message loop, so that the dialog manager sees it first.
    void Type(UINT nVirtKey)
    {
        // WM_QUIT is delivered only when no posted messages are left, so Run handles both key
        // messages, and what they post, before it returns.
        CWinApp app;
        HWND hFocus = ::GetFocus();
        ::PostMessageA(hFocus, WM_KEYDOWN, nVirtKey, 1);
        ::PostMessageA(hFocus, WM_KEYUP, nVirtKey, 0xC0000001);
        ::PostQuitMessage(0);
        app.Run();
    }
    std::string Cell(HTREEITEM hItem, int column) const
    {
        LPCSTR text = m_dlg.m_tree.GetItemText(hItem, column);
        return text ? text : "<none>";
    }

    CTreeListHarnessDlg m_dlg{ GetParam() };
    UINT m_menuChoice = 0;
    int m_menusShown = 0;
};

}

TEST_P(TreeListHarnessTest, ANewAddressMovesTheSymbolFromInsideTheEnd)
{
    HTREEITEM motor = m_dlg.FindSymbol("Motor");
    ClickCell(motor, 1);
    HWND editor = Editor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(::IsWindowVisible(editor)) << "the clicked cell is edited at once";
    EXPECT_EQ(::GetFocus(), editor);
    EXPECT_EQ(m_dlg.m_strEditText, "DB10.DBW4");
    ::SetWindowTextA(editor, "DB11.DBW0");
    Type(VK_RETURN);
    EXPECT_EQ(m_dlg.m_log, (std::vector<std::string>{ "moved: Motor" })) << "Enter reached the editor, not the dialog";
    EXPECT_FALSE(::IsWindowVisible(editor));
    // The move deleted the old row, so its handle is stale and the symbol is looked up again.
    HTREEITEM moved = m_dlg.FindSymbol("Motor");
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(Cell(moved, 1), "DB11.DBW0");
    EXPECT_EQ(m_dlg.m_tree.GetNextSiblingItem(moved), nullptr) << "inserted again at the end";
    EXPECT_EQ(m_dlg.RecordOf(moved)->kind, static_cast<DWORD>(CTreeListHarnessDlg::kSymbol));
    EXPECT_EQ(::GetFocus(), Tree());
}

TEST_P(TreeListHarnessTest, ANameInUseIsRefusedAndTheOldNameStays)
{
    HTREEITEM valve = m_dlg.FindSymbol("Valve");
    ClickCell(valve, 0);
    ASSERT_NE(Editor(), nullptr);
    ::SetWindowTextA(Editor(), "Motor");
    Type(VK_RETURN);
    EXPECT_EQ(m_dlg.m_log, (std::vector<std::string>{ "in use: Motor" }));
    EXPECT_EQ(Cell(valve, 0), "Valve");
}

// The root's kind is not kSymbol, so selecting it starts no edit and the key goes to the tree. Had
// the dialog manager taken Enter for the default button, the log would hold "OK".
TEST_P(TreeListHarnessTest, EnterOnTheTreeReachesTheControlNotTheDefaultButton)
{
    ::SendMessageA(Tree(), TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(m_dlg.m_hRoot));
    m_dlg.m_tree.SetFocus();
    Type(VK_RETURN);
    EXPECT_EQ(m_dlg.m_log, (std::vector<std::string>{ "return" }));
}

TEST_P(TreeListHarnessTest, TheContextMenuDeletesTheRowBeingEdited)
{
    HTREEITEM level = m_dlg.FindSymbol("Level");
    ClickCell(level, 1);
    HWND editor = Editor();
    ASSERT_TRUE(editor && ::IsWindowVisible(editor));
    m_menuChoice = ID_HARNESS_DELETE;
    // The messages are sent, not posted, so the notification, the menu choice and the delete have
    // all finished when this returns.
    ClickCell(level, 0, WM_RBUTTONDOWN);
    EXPECT_EQ(m_menusShown, 1);
    EXPECT_EQ(m_dlg.FindSymbol("Level"), nullptr);
    EXPECT_FALSE(::IsWindowVisible(editor));
    EXPECT_EQ(m_dlg.m_log.back(), "deleted: Level");

    // The same while the editor still has the focus: the edit ends with
    // cancel before the row goes.
    HTREEITEM valve = m_dlg.FindSymbol("Valve");
    ClickCell(valve, 1);
    ASSERT_EQ(::GetFocus(), Editor());
    ::SetWindowTextA(Editor(), "lost");
    // No right click came before this command, and the earlier delete cleared m_hHitItem, so the
    // caret row is deleted: Valve, selected by the click above.
    m_dlg.SendMessage(WM_COMMAND, ID_HARNESS_DELETE, 0);
    EXPECT_EQ(m_dlg.FindSymbol("Valve"), nullptr);
    EXPECT_FALSE(::IsWindowVisible(Editor()));
    // Had "lost" been accepted, the handler would have logged "moved: Valve" and added the row
    // again.
    EXPECT_EQ(m_dlg.m_log.back(), "deleted: Valve") << "no move for a cancelled edit";
}

namespace {

// A plain tree has no check box to click.
class TreeListHarnessCheckBoxTest : public TreeListHarnessTest {
};

}

TEST_P(TreeListHarnessCheckBoxTest, CheckBoxClicksReachTheRow)
{
    HTREEITEM motor = m_dlg.FindSymbol("Motor");
    RECT rect;
    memcpy(&rect, &motor, sizeof(motor));
    ASSERT_TRUE(::SendMessageA(Tree(), TVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&rect)));
    // The check box lies left of the text, so the click goes eight pixels before the text's edge.
    const LPARAM at = MAKELPARAM(rect.left - 8, (rect.top + rect.bottom) / 2);
    ::SendMessageA(Tree(), WM_LBUTTONDOWN, 0, at);
    ::SendMessageA(Tree(), WM_LBUTTONUP, 0, at);
    // The state image index sits in bits 12 to 15: 0x1000 is unchecked, 0x2000 checked.
    EXPECT_EQ(m_dlg.m_tree.GetItemState(motor, 0xF000), 0x2000u);
    EXPECT_EQ(m_dlg.RecordOf(motor)->checkedChanges, 1u);
    EXPECT_EQ(Editor(), nullptr) << "a check box click starts no edit";
}

namespace {

// Gives the runs readable names, such as a test name ending in /Plain instead of /0.
std::string StyleName(const ::testing::TestParamInfo<BOOL>& info)
{
    return info.param ? "WithCheckBoxes" : "Plain";
}

}

INSTANTIATE_TEST_SUITE_P(Styles, TreeListHarnessTest, ::testing::Values(FALSE, TRUE), StyleName);
INSTANTIATE_TEST_SUITE_P(Styles, TreeListHarnessCheckBoxTest, ::testing::Values(TRUE), StyleName);
