// The main frame's keys wherever the focus is, except those the focused
// field uses itself: one table of (focus in the tree, in a pane's edit
// field, in a pane's drop-down list) x (F5, Ctrl+S, Delete, Ctrl+C, Enter,
// Esc, F1) and what runs.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "DocumentFixture.h"
#include "core/HtmlHelp.h"
#include "KeyInput.h"
#include "ShellTestResources.h"
#include "ShellTestSupport.h"
#include "core/TreeImages.h"
#include "core/ZPEDialog.h"

namespace {

// A pane as the program's panes are: a child of the view, Enter to the next
// field, OK and Cancel doing nothing; it notes the help requests it gets.
class CKeyPane : public CZPEDialog {
public:
    explicit CKeyPane(CWnd* pParent) : CZPEDialog(IDD_KEY_PANE, pParent) {}
    std::vector<HELPINFO> helpRequests;

protected:
    void OnOK() override {}
    void OnCancel() override {}
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo)
    {
        helpRequests.push_back(*pHelpInfo);
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CKeyPane, CZPEDialog)
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

// The commands that keys send to the main window.
LRESULT CALLBACK NoteCommand(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR dwRefData)
{
    if (message == WM_COMMAND && HIWORD(wParam) == 1)
        reinterpret_cast<std::vector<UINT>*>(dwRefData)->push_back(LOWORD(wParam));
    return DefSubclassProc(hWnd, message, wParam, lParam);
}

std::string ClipboardText()
{
    std::string text;
    if (!OpenClipboard(nullptr))
        return text;
    if (HANDLE hData = GetClipboardData(CF_TEXT)) {
        text = static_cast<const char*>(GlobalLock(hData));
        GlobalUnlock(hData);
    }
    CloseClipboard();
    return text;
}

void SetClipboardText(const char* pszText)
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL hData = GlobalAlloc(GMEM_MOVEABLE, strlen(pszText) + 1);
    strcpy(static_cast<char*>(GlobalLock(hData)), pszText);
    GlobalUnlock(hData);
    SetClipboardData(CF_TEXT, hData);
    CloseClipboard();
}

class KeyRoutingTest : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        m_pPane = new CKeyPane(&View());
        ASSERT_TRUE(m_pPane->Create(IDD_KEY_PANE, &View()));
        // Above the view's own panes, which lie in the same corner.
        ::SetWindowPos(m_pPane->m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        CComboBox* pCombo = static_cast<CComboBox*>(m_pPane->GetDlgItem(IDC_KEY_COMBO));
        pCombo->AddString("MPI");
        pCombo->AddString("TCP/IP");
        pCombo->SetCurSel(0);
        m_hTree = FindDescendant(Frame().GetTreeBar()->m_hWnd, WC_TREEVIEWA, IDC_CONFIG_TREE);
        ASSERT_NE(m_hTree, nullptr);
        TreeView_SelectItem(m_hTree, static_cast<CTreeCtrl*>(CWnd::FromHandle(m_hTree))->InsertItem("KVB"));
        SetWindowSubclass(Frame().m_hWnd, NoteCommand, 1, reinterpret_cast<DWORD_PTR>(&commands));
        // Save goes to the server at once: the configuration is on another
        // machine, where the server keeps its file's name.
        Doc().m_bUseRemote = TRUE;
        // A channel is selected, so that Delete can run.
        Doc().m_nCurObjKind = KIND_CHANNEL;
        Doc().m_bCanDelete = TRUE;
    }

    void TearDown() override
    {
        RemoveWindowSubclass(Frame().m_hWnd, NoteCommand, 1);
        m_pPane->DestroyWindow();
        delete m_pPane;
        DocumentFixture::TearDown();
    }

    HWND Field(UINT nID) const { return m_pPane->GetDlgItem(nID)->m_hWnd; }

    CKeyPane* m_pPane = nullptr;
    HWND m_hTree = nullptr;
    std::vector<UINT> commands;
    HelpRequests help;
};

enum class Focus { Tree, Edit, Combo };

const char* FocusName(Focus focus)
{
    return focus == Focus::Tree ? "tree" : focus == Focus::Edit ? "edit" : "combo";
}

} // namespace

TEST_F(KeyRoutingTest, TheFramesKeysRunWhereverTheFocusIsUnlessTheFieldUsesThem)
{
    struct Case {
        Focus focus;
        int nModifier;       // 0 or VK_CONTROL
        UINT nKey;
        UINT nCommand;       // what reaches the main window; 0 for nothing
        bool bDeleteQuestion;  // the document asks before it deletes
        // What else the key did, checked afterwards.
        std::function<void()> check;
    };
    auto savedOnce = [this] { EXPECT_EQ(fake.CallCount(DriverMethod::SaveConfiguration), 1); };
    auto notDeleted = [this] { EXPECT_EQ(fake.CallCount(DriverMethod::DeleteChannel), 0); };
    auto focusOn = [this](UINT nID) {
        return [this, nID] { EXPECT_TRUE(HasFocus(Field(nID))); };
    };
    auto focusInTree = [this] { EXPECT_TRUE(HasFocus(m_hTree)); };
    auto helpTopics = [this] {
        ASSERT_EQ(help.requests.size(), 1u);
        EXPECT_EQ(help.requests[0].command, static_cast<UINT>(HH_DISPLAY_TOPIC));
    };
    auto helpOn = [this](UINT nID) {
        return [this, nID] {
            ASSERT_EQ(m_pPane->helpRequests.size(), 1u);
            EXPECT_EQ(m_pPane->helpRequests[0].iContextType, HELPINFO_WINDOW);
            EXPECT_EQ(m_pPane->helpRequests[0].iCtrlId, static_cast<int>(nID));
            EXPECT_EQ(m_pPane->helpRequests[0].hItemHandle, Field(nID));
            EXPECT_TRUE(help.requests.empty());
        };
    };
    auto editText = [this](const char* pszText) {
        return [this, pszText] {
            char text[32] = {};
            GetWindowTextA(Field(IDC_KEY_EDIT), text, sizeof(text));
            EXPECT_STREQ(text, pszText);
        };
    };
    auto clipboard = [](const char* pszText) {
        return [pszText] { EXPECT_EQ(ClipboardText(), pszText); };
    };

    const Case cases[] = {
        { Focus::Tree, 0, VK_F5, ID_REFRESH_TREE, false, nullptr },
        { Focus::Tree, VK_CONTROL, 'S', ID_FILE_SAVE, false, savedOnce },
        { Focus::Tree, 0, VK_DELETE, ID_DELETE, true, notDeleted },
        { Focus::Tree, VK_CONTROL, 'C', ID_EDIT_COPY, false, clipboard("before") },
        { Focus::Tree, 0, VK_RETURN, 0, false, focusInTree },
        { Focus::Tree, 0, VK_ESCAPE, 0, false, focusInTree },
        { Focus::Tree, 0, VK_F1, ID_HELP, false, helpTopics },

        { Focus::Edit, 0, VK_F5, ID_REFRESH_TREE, false, focusOn(IDC_KEY_EDIT) },
        { Focus::Edit, VK_CONTROL, 'S', ID_FILE_SAVE, false, savedOnce },
        { Focus::Edit, 0, VK_DELETE, 0, false, editText("ine 3") },
        { Focus::Edit, VK_CONTROL, 'C', 0, false, clipboard("L") },
        { Focus::Edit, 0, VK_RETURN, 0, false, focusOn(IDC_KEY_COMBO) },
        { Focus::Edit, 0, VK_ESCAPE, 0, false, focusOn(IDC_KEY_EDIT) },
        { Focus::Edit, 0, VK_F1, ID_HELP, false, helpOn(IDC_KEY_EDIT) },

        { Focus::Combo, 0, VK_F5, ID_REFRESH_TREE, false, focusOn(IDC_KEY_COMBO) },
        { Focus::Combo, VK_CONTROL, 'S', ID_FILE_SAVE, false, savedOnce },
        { Focus::Combo, 0, VK_DELETE, ID_DELETE, true, notDeleted },
        { Focus::Combo, VK_CONTROL, 'C', ID_EDIT_COPY, false, clipboard("before") },
        { Focus::Combo, 0, VK_RETURN, 0, false, focusOn(IDC_KEY_LAST) },
        { Focus::Combo, 0, VK_ESCAPE, 0, false, focusOn(IDC_KEY_COMBO) },
        { Focus::Combo, 0, VK_F1, ID_HELP, false, helpOn(IDC_KEY_COMBO) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(FocusName(c.focus)) + " key " + std::to_string(c.nKey)
                     + (c.nModifier ? " with Ctrl" : ""));
        // A refresh before selects the root, which leaves nothing to delete.
        Doc().m_nCurObjKind = KIND_CHANNEL;
        Doc().m_bCanDelete = TRUE;
        commands.clear();
        m_pPane->helpRequests.clear();
        help.requests.clear();
        fake.ClearCalls();
        SetWindowTextA(Field(IDC_KEY_EDIT), "Line 3");
        SendMessageA(Field(IDC_KEY_EDIT), EM_SETSEL, 0, 1);
        SetClipboardText("before");
        size_t nBoxes = boxes.Texts().size();
        if (c.bDeleteQuestion)
            boxes.Answer(IDNO);
        if (c.nCommand == ID_FILE_SAVE)
            fake.Next(DriverMethod::SaveConfiguration).Answer(S_OK);
        HWND hFocus = c.focus == Focus::Tree ? m_hTree : Field(c.focus == Focus::Edit ? IDC_KEY_EDIT : IDC_KEY_COMBO);
        ASSERT_TRUE(GiveFocus(hFocus));
        TypeKeyWith(c.nModifier, c.nKey);
        EXPECT_EQ(commands, c.nCommand ? std::vector<UINT>{ c.nCommand } : std::vector<UINT>{});
        ASSERT_EQ(boxes.Texts().size(), nBoxes + (c.bDeleteQuestion ? 1 : 0));
        if (c.bDeleteQuestion) {
            EXPECT_EQ(boxes.Texts().back(), "All Devices and Data Blocks on this Channel will be deleted.\nContinue?");
        }
        if (c.check)
            c.check();
    }
}

// Shift+F1: the next window clicked gets the help request, a greyed field
// as well; Esc leaves the help mode without one.
TEST_F(KeyRoutingTest, ContextHelpAsksAboutTheWindowClickedNext)
{
    m_pPane->GetDlgItem(IDC_KEY_EDIT)->EnableWindow(FALSE);
    ASSERT_TRUE(GiveFocus(Field(IDC_KEY_COMBO)));
    PostMessageA(Field(IDC_KEY_EDIT), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    Command(ID_CONTEXT_HELP);
    ASSERT_EQ(m_pPane->helpRequests.size(), 1u);
    EXPECT_EQ(m_pPane->helpRequests[0].iContextType, HELPINFO_WINDOW);
    EXPECT_EQ(m_pPane->helpRequests[0].iCtrlId, IDC_KEY_EDIT);
    EXPECT_EQ(m_pPane->helpRequests[0].hItemHandle, Field(IDC_KEY_EDIT));
    EXPECT_EQ(GetCapture(), nullptr);

    PostMessageA(Field(IDC_KEY_COMBO), WM_KEYDOWN, VK_ESCAPE, 0);
    Command(ID_CONTEXT_HELP);
    EXPECT_EQ(m_pPane->helpRequests.size(), 1u);
    EXPECT_TRUE(help.requests.empty());
    EXPECT_EQ(GetCapture(), nullptr);
}
