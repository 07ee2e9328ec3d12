// A dialog from a template whose message map has one entry of each kind;
// each case drives the real window and reads which handlers ran.
#include "Afx.h"
#include "TestResources.h"
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace {

// Compared as a whole, so a missing, extra or misplaced entry fails a case.
typedef std::vector<std::string> Log;

// Handles its own EN_CHANGE; its parent then never sees it.
class CReflectEdit : public CEdit {
public:
    // Points to the dialog's log and is set in its OnInitDialog. The handler uses it unchecked, so
    // it must be set before the text first changes.
    Log* m_pLog = nullptr;

protected:
    afx_msg void OnChangeReflected() { m_pLog->push_back("reflected EN_CHANGE"); }
    DECLARE_MESSAGE_MAP()
};

// The edit sends EN_CHANGE to its parent, which offers it back to the control first. CDispatchDlg
// has an entry for the same notification, which runs only if this one does not take it.
BEGIN_MESSAGE_MAP(CReflectEdit, CEdit)
    ON_CONTROL_REFLECT(EN_CHANGE, OnChangeReflected)
END_MESSAGE_MAP()

// Handles its own selection notification, as a tree that follows its selection.
class CReflectTree : public CTreeCtrl {
public:
    Log* m_pLog = nullptr;

protected:
    afx_msg void OnSelChangedReflected(NMHDR*, LRESULT* pResult)
    {
        m_pLog->push_back("reflected TVN_SELCHANGED");
        *pResult = 0;
    }
    DECLARE_MESSAGE_MAP()
};

// Trees have separate ANSI and Unicode codes for this notification; the entry answers the ANSI
// one.
BEGIN_MESSAGE_MAP(CReflectTree, CTreeCtrl)
    ON_NOTIFY_REFLECT(TVN_SELCHANGEDA, OnSelChangedReflected)
END_MESSAGE_MAP()

class CDispatchDlg : public CDialog {
public:
    CDispatchDlg() : CDialog(IDD_DISPATCH) {}

    // Declared before the controls that point to it, so it is destroyed after them.
    Log m_log;
    CReflectEdit m_reflectEdit;
    CComboBox m_combo;
    CReflectTree m_tree;
    HTREEITEM m_hFirst = nullptr;
    HTREEITEM m_hSecond = nullptr;
    HTREEITEM m_hThird = nullptr;

protected:
    // Attaches the objects to the template's controls; without that their messages would not pass
    // through the reflecting maps above.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_DISPATCH_REFLECT, m_reflectEdit);
        DDX_Control(pDX, IDC_DISPATCH_COMBO, m_combo);
        DDX_Control(pDX, IDC_DISPATCH_TREE, m_tree);
    }

    // The base call comes first because it runs DoDataExchange, and the controls have no windows
    // to fill before that. The log pointers are set before the tree gets its items, so a
    // notification sent from then on finds a log.
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_reflectEdit.m_pLog = &m_log;
        m_tree.m_pLog = &m_log;
        m_combo.AddString("zero");
        m_combo.AddString("one");
        // Starts at entry 0, so that one press of the down key gives the 1 that the combo case
        // expects. Setting the selection from code sends no CBN_SELCHANGE.
        m_combo.SetCurSel(0);
        m_hFirst = m_tree.InsertItem("first");
        m_hSecond = m_tree.InsertItem("second");
        m_hThird = m_tree.InsertItem("third");
        return TRUE;
    }

    afx_msg void OnAlpha() { m_log.push_back("ON_COMMAND"); }
    afx_msg void OnBeta() { m_log.push_back("beta carried out"); }
    // Runs when the menu opens and also before the command is carried out; disabling it here
    // therefore both greys the item and keeps OnBeta from running.
    afx_msg void OnUpdateBeta(CCmdUI* pCmdUI)
    {
        m_log.push_back("ON_UPDATE_COMMAND_UI");
        pCmdUI->Enable(FALSE);
        pCmdUI->SetCheck(1);
    }
    afx_msg void OnRange(UINT nID) { m_log.push_back("ON_COMMAND_RANGE " + std::to_string(nID)); }
    afx_msg void OnKillFocusEdit() { m_log.push_back("ON_EN_KILLFOCUS"); }
    afx_msg void OnSelChangeCombo() { m_log.push_back("ON_CBN_SELCHANGE " + std::to_string(m_combo.GetCurSel())); }
    // Sent before the selection moves. A nonzero result refuses the change, so the comparison
    // gives 1 for the second item and 0, which allows it, for the others.
    afx_msg void OnSelChangingTree(NMHDR* pNMHDR, LRESULT* pResult)
    {
        m_log.push_back("ON_NOTIFY");
        // Refuse the change to the second item: the tree keeps its selection.
        *pResult = reinterpret_cast<NMTREEVIEWA*>(pNMHDR)->itemNew.hItem == m_hSecond;
    }
    // No case expects this entry; it shows up only if the edit failed to take its own
    // notification.
    afx_msg void OnChangeReflectEdit() { m_log.push_back("parent EN_CHANGE"); }
    // The sum lets the sender check that both parameters arrived and the result came back: 2 and 3
    // give 5.
    afx_msg LRESULT OnAppMessage(WPARAM wParam, LPARAM lParam)
    {
        m_log.push_back("ON_MESSAGE");
        return wParam + lParam;
    }
    afx_msg void OnTimer(UINT_PTR nIDEvent) { m_log.push_back("ON_WM_TIMER " + std::to_string(nIDEvent)); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDispatchDlg, CDialog)
    ON_COMMAND(ID_CMD_ALPHA, OnAlpha)
    ON_COMMAND(ID_CMD_BETA, OnBeta)
    ON_UPDATE_COMMAND_UI(ID_CMD_BETA, OnUpdateBeta)
    ON_COMMAND_RANGE(ID_CMD_RANGE_FIRST, ID_CMD_RANGE_LAST, OnRange)
    ON_EN_KILLFOCUS(IDC_DISPATCH_EDIT, OnKillFocusEdit)
    ON_CBN_SELCHANGE(IDC_DISPATCH_COMBO, OnSelChangeCombo)
    ON_NOTIFY(TVN_SELCHANGINGA, IDC_DISPATCH_TREE, OnSelChangingTree)
    ON_EN_CHANGE(IDC_DISPATCH_REFLECT, OnChangeReflectEdit)
    ON_MESSAGE(WM_APP + 1, OnAppMessage)
    ON_WM_TIMER()
END_MESSAGE_MAP()

HMENU TestPopup(CDialog& dlg)
{
    // The handle belongs to the dialog's menu, so callers must not destroy it.
    return GetSubMenu(GetMenu(dlg.m_hWnd), 0);
}

// The steps before and check may be null and are then skipped; act is called without a test and
// must be set.
struct DispatchCase {
    const char* name;
    std::function<void(CDispatchDlg&)> before;  // runs before the log starts
    std::function<void(CDispatchDlg&)> act;
    Log expected;
    std::function<void(CDispatchDlg&)> check;
};

// The two tree cases differ only in the item chosen. Moving to the second is refused, so only
// ON_NOTIFY is logged and the first stays selected; moving to the third is allowed, so the tree's
// own handler follows. In the range case, 40013 is ID_CMD_RANGE_FIRST plus 3.
const DispatchCase kCases[] = {
    { "Command", nullptr, [](CDispatchDlg& dlg) { dlg.SendMessage(WM_COMMAND, ID_CMD_ALPHA); },
      { "ON_COMMAND" }, nullptr },
    { "UpdateHandlerDisablesAndChecksTheMenuItem", nullptr,
      [](CDispatchDlg& dlg) { dlg.SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(TestPopup(dlg)), 0); },
      { "ON_UPDATE_COMMAND_UI" },
      [](CDispatchDlg& dlg) {
          UINT beta = GetMenuState(TestPopup(dlg), ID_CMD_BETA, MF_BYCOMMAND);
          EXPECT_TRUE(beta & MF_GRAYED);
          EXPECT_TRUE(beta & MF_CHECKED);
          // Alpha has a command handler but no update handler, so it must stay enabled and
          // unchecked.
          UINT alpha = GetMenuState(TestPopup(dlg), ID_CMD_ALPHA, MF_BYCOMMAND);
          EXPECT_FALSE(alpha & (MF_GRAYED | MF_CHECKED));
      } },
    { "CommandThatItsUpdateHandlerDisablesIsNotCarriedOut", nullptr,
      [](CDispatchDlg& dlg) { dlg.SendMessage(WM_COMMAND, ID_CMD_BETA); }, { "ON_UPDATE_COMMAND_UI" }, nullptr },
    { "CommandRange", nullptr, [](CDispatchDlg& dlg) { dlg.SendMessage(WM_COMMAND, ID_CMD_RANGE_FIRST + 3); },
      { "ON_COMMAND_RANGE 40013" }, nullptr },
    { "EditKillFocus", [](CDispatchDlg& dlg) { dlg.GetDlgItem(IDC_DISPATCH_EDIT)->SetFocus(); },
      [](CDispatchDlg& dlg) { dlg.GetDlgItem(IDC_DISPATCH_BUTTON)->SetFocus(); }, { "ON_EN_KILLFOCUS" },
      nullptr },
    { "ComboSelChangeByKey", [](CDispatchDlg& dlg) { dlg.m_combo.SetFocus(); },
      [](CDispatchDlg& dlg) { dlg.m_combo.SendMessage(WM_KEYDOWN, VK_DOWN); }, { "ON_CBN_SELCHANGE 1" },
      nullptr },
    { "NotifyResultReachesTheSender", [](CDispatchDlg& dlg) { dlg.m_tree.SelectItem(dlg.m_hFirst); },
      [](CDispatchDlg& dlg) { dlg.m_tree.SelectItem(dlg.m_hSecond); }, { "ON_NOTIFY" },
      [](CDispatchDlg& dlg) { EXPECT_EQ(dlg.m_tree.GetSelectedItem(), dlg.m_hFirst); } },
    { "NotificationOfATreeHandledByTheTreeItself", [](CDispatchDlg& dlg) { dlg.m_tree.SelectItem(dlg.m_hFirst); },
      [](CDispatchDlg& dlg) { dlg.m_tree.SelectItem(dlg.m_hThird); }, { "ON_NOTIFY", "reflected TVN_SELCHANGED" },
      [](CDispatchDlg& dlg) { EXPECT_EQ(dlg.m_tree.GetSelectedItem(), dlg.m_hThird); } },
    { "NotificationHandledByTheControlItself", nullptr,
      [](CDispatchDlg& dlg) { dlg.m_reflectEdit.SetWindowText("changed"); }, { "reflected EN_CHANGE" },
      nullptr },
    { "Message", nullptr, [](CDispatchDlg& dlg) { EXPECT_EQ(dlg.SendMessage(WM_APP + 1, 2, 3), 5); },
      { "ON_MESSAGE" }, nullptr },
    { "Timer", nullptr, [](CDispatchDlg& dlg) { dlg.SendMessage(WM_TIMER, 7); }, { "ON_WM_TIMER 7" }, nullptr },
};

class Dispatch : public testing::TestWithParam<DispatchCase> {
};

TEST_P(Dispatch, RunsTheHandlerOfTheEntry)
{
    const DispatchCase& c = GetParam();
    CDispatchDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_DISPATCH));
    dlg.ShowWindow(SW_SHOW);
    dlg.SetForegroundWindow();
    if (c.before)
        c.before(dlg);
    // Drops what creating the window and the before step logged, such as the ON_NOTIFY from
    // selecting the first item.
    dlg.m_log.clear();

    c.act(dlg);
    EXPECT_EQ(dlg.m_log, c.expected);
    if (c.check)
        c.check(dlg);
    // Ends the window while dlg and its members still stand, so late notifications find a live
    // log.
    dlg.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Cases, Dispatch, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DispatchCase>& info) { return info.param.name; });

}

namespace {

// A dialog hosting a pane that handles nothing itself.
class CRouteHostDlg : public CDialog {
public:
    CRouteHostDlg() : CDialog(IDD_OUTER) {}
    Log m_log;

protected:
    afx_msg void OnBeta() { m_log.push_back("host ON_COMMAND"); }
    afx_msg void OnUpdateAlpha(CCmdUI* pCmdUI)
    {
        m_log.push_back("host ON_UPDATE_COMMAND_UI");
        pCmdUI->Enable(FALSE);
    }
    // Must stay silent: the field belongs to the pane, so its EN_CHANGE goes to the pane and no
    // further.
    afx_msg void OnChangePaneField() { m_log.push_back("host EN_CHANGE"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRouteHostDlg, CDialog)
    ON_COMMAND(ID_CMD_BETA, OnBeta)
    ON_UPDATE_COMMAND_UI(ID_CMD_ALPHA, OnUpdateAlpha)
    ON_EN_CHANGE(IDC_PANE_FIRST, OnChangePaneField)
END_MESSAGE_MAP()

}

// The pane is a plain CDialog without handlers, so whatever is logged has come up to the host. The
// command and the menu update climb from pane to host; the edit's notification does not.
TEST(CommandRouting, CommandsGoUpTheOwnerChainButControlNotificationsStayWithTheirParent)
{
    CRouteHostDlg host;
    ASSERT_TRUE(host.Create(IDD_OUTER));
    // Declared after the host, so it is destroyed first, while its parent still stands.
    CDialog pane;
    ASSERT_TRUE(pane.Create(IDD_PANE, &host));

    pane.SendMessage(WM_COMMAND, ID_CMD_BETA);
    CMenu popup;
    ASSERT_TRUE(popup.CreatePopupMenu());
    popup.AppendMenu(MF_STRING, ID_CMD_ALPHA, "Alpha");
    // The pane is asked to update a menu it does not own; the host's handler greys the item in it.
    pane.SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup.m_hMenu), 0);
    pane.SetDlgItemText(IDC_PANE_FIRST, "changed");

    // Comparing the whole log also proves that no "host EN_CHANGE" was added.
    EXPECT_EQ(host.m_log, (Log{ "host ON_COMMAND", "host ON_UPDATE_COMMAND_UI" }));
    EXPECT_TRUE(popup.GetMenuState(ID_CMD_ALPHA, MF_BYCOMMAND) & MF_GRAYED);
}
