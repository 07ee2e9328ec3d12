// The channel pane on the fake server: the tabs and pages of each way, the
// general fields written one by one with the tree item following them, the
// refusals put back on screen, local-edit mode, the refill from the
// channel, help and the right-click menu.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "ChannelFixture.h"
#include "model/DeviceObj.h"
#include "core/HtmlHelp.h"
#include "KeyInput.h"
#include "LabelFit.h"
#include "ScreenShot.h"
#include "channel/PropPageChanMPINL1Cfg.h"
#include "channel/PropPageChanMPINL2Cfg.h"
#include "runtime/SymbolDlg.h"

namespace {

using Strings = std::vector<std::string>;

// One row of the way table: a way code to set, and what the pane must then show. The tests set
// nCode with SetCommWay and compare the controls with the other fields, so a new way is covered by
// adding a row.
struct WayCase {
    int nCode;
    int nComboRow;         // the row the way combo shows; -1 none
    Strings tabs;
    const char* pszFirstPage;   // class of the page of tab 0; null: none
    const char* pszSecondPage;  // class of the page of tab 1
    // 0 makes ExpectShown skip the look at m_nWay; only codes 5 and 9, which share the two NetLink
    // page classes, carry their own code here.
    int nPageWay;          // the way code the NetLink pages serve
    // What GetCommWay(FALSE) must give back after nCode was set: the code itself for 1 to 16, and
    // -1 for 0 and 17, which lie outside that range.
    int nGetCommWay;
};

// The combo rows do not follow the codes at first: row 0 is code 6, row 1 code 2, row 2 code 5,
// and rows 3 and 4 are codes 3 and 4. From code 7 on the row is the code minus 2, so 7 is row 5
// and 16 is row 14. The trailing space in some tab texts counts, as the texts are compared whole.
const WayCase kWays[] = {
    { 1, -1, { "Prim. PPI" }, "CPropPageChanPPICfg", nullptr, 0, 1 },
    { 2, 1, { "Prim. MPI/PB Ser" }, "CPropPageChanMPISerCfg", nullptr, 0, 2 },
    { 3, 3, { "Prim. MPI/PB CIF/CIFX", "Prim. MPI/PB CIF/CIFX(2)" }, "CPropPageChanMPICifCfg",
      "CPropPageChanMPICif2Cfg", 0, 3 },
    { 4, 4, { "Prim. S7 TCP/IP " }, "CPropPageChanTCPCfg", nullptr, 0, 4 },
    { 5, 2, { "Prim. MPI/PB NetLink(1)", "Prim. MPI/PB NetLink(2)" }, "CPropPageChanMPINL1Cfg",
      "CPropPageChanMPINL2Cfg", 5, 5 },
    { 6, 0, { "Prim. PC/CP" }, "CPropPageChanPCCPCfg", nullptr, 0, 6 },
    { 7, 5, { "Prim. S5 TCP/IP " }, "CPropPageChanS5TCPCfg", nullptr, 0, 7 },
    { 8, 6, { "Prim. FMS CIF" }, "CPropPageChanFMSCifCfg", nullptr, 0, 8 },
    { 9, 7, { "Prim. PPI NetLink(1)", "Prim. PPI NetLink(2)" }, "CPropPageChanMPINL1Cfg", "CPropPageChanMPINL2Cfg",
      9, 9 },
    { 10, 8, { "Prim. DP CIFX" }, "CPropPageChanDPCifXCfg", nullptr, 0, 10 },
    { 11, 9, { "Prim. Realtime Ethernet CIFX" }, "CPropPageChanPNCifXCfg", nullptr, 0, 11 },
    { 12, 10, { "Prim. Realtime Ethernet CIFX" }, "CPropPageChanPNCifXCfg", nullptr, 0, 12 },
    { 13, 11, { "Prim. CC-Link CIFX" }, "CPropPageChanCCCifXCfg", nullptr, 0, 13 },
    { 14, 12, { "Prim. DeviceNet CIFX" }, "CPropPageChanDNCifXCfg", nullptr, 0, 14 },
    { 15, 13, { "Prim. Realtime Ethernet CIFX" }, "CPropPageChanPNCifXCfg", nullptr, 0, 15 },
    { 16, 14, {}, nullptr, nullptr, 0, 16 },
    { 0, -1, {}, nullptr, nullptr, 0, -1 },
    { 17, -1, {}, nullptr, nullptr, 0, -1 },
};

class WayTable : public ChannelPaneTest {
protected:
    // The tab in front, as its click brings it there.
    void ShowTab(int nTab)
    {
        // Setting the selection of a tab control by code sends its parent no TCN_SELCHANGE, so the
        // notification is sent by hand. The selection is set first because the message says that
        // the change has already happened.
        CChannelCfgDlg& pane = Pane();
        NMHDR header = { pane.m_tabWays.m_hWnd, IDC_WAY_TABS, static_cast<UINT>(TCN_SELCHANGE) };
        pane.m_tabWays.SetCurSel(nTab);
        pane.SendMessage(WM_NOTIFY, IDC_WAY_TABS, reinterpret_cast<LPARAM>(&header));
    }

    // The page shown is a primary page of that class, serving that way.
    void ExpectShown(const char* pszClass, int nWay)
    {
        // A null class name means that no page may be shown; otherwise the name, the role and,
        // where asked for, the way code of the page are checked.
        CChannelWayPage* pPage = ShownPage();
        if (!pszClass) {
            // The streamed text is evaluated only when the check fails, and then pPage is not
            // null, so a passing run does not dereference the null pointer.
            EXPECT_EQ(pPage, nullptr) << pPage->GetRuntimeClass()->m_lpszClassName;
            return;
        }
        // ASSERT leaves only this helper, not the test that called it, so the table loop goes on
        // with its next step.
        ASSERT_NE(pPage, nullptr);
        EXPECT_STREQ(pPage->GetRuntimeClass()->m_lpszClassName, pszClass);
        bool bPrimary = false;
        // The first index of m_pPages is the page set and the second the role: 0 is primary, 1
        // backup. A backup page of the same class would pass the name check, so the pointer itself
        // is looked up among the primaries.
        for (auto& pages : Pane().m_pPages)
            bPrimary = bPrimary || pages[0] == pPage;
        EXPECT_TRUE(bPrimary) << "a backup page is shown";
        if (nWay == 0)
            return;
        // What is not of the first NetLink class is cast to the second without a further check, so
        // a table row may have a nonzero nPageWay only when its pages are of these two classes.
        if (pPage->IsKindOf(RUNTIME_CLASS(CPropPageChanMPINL1Cfg)))
            EXPECT_EQ(static_cast<CPropPageChanMPINL1Cfg*>(pPage)->m_nWay, nWay);
        else
            EXPECT_EQ(static_cast<CPropPageChanMPINL2Cfg*>(pPage)->m_nWay, nWay);
    }
};

}

// Walks the whole table on one pane, so each way is set on top of the state the row before it left
// behind. Tabs or pages that stay from the previous way therefore show up as failures too.
TEST_F(WayTable, TheWayCodeGivesTheRowTheTabsAndThePages)
{
    CChannelCfgDlg& pane = Pane();
    for (const WayCase& way : kWays) {
        // Adds the code to each failure message inside the loop; without it a failed line would
        // not tell which row it belongs to.
        SCOPED_TRACE("way code " + std::to_string(way.nCode));
        pane.SetCommWay(way.nCode, FALSE);
        // Copies the members to the controls, since the row is read from the combo box and not
        // from the pane's index.
        pane.UpdateData(FALSE);
        EXPECT_EQ(SelectedRow(pane, IDC_COMMWAY), way.nComboRow);
        EXPECT_EQ(TabTexts(), way.tabs);
        EXPECT_EQ(pane.GetCommWay(FALSE), way.nGetCommWay);
        ExpectShown(way.pszFirstPage, way.nPageWay);
        if (!way.pszSecondPage)
            continue;
        // For code 3 this moves from CPropPageChanMPICifCfg to CPropPageChanMPICif2Cfg. The reset
        // after it has to bring back both the selected tab and its page, not just one of them.
        ShowTab(1);
        ExpectShown(way.pszSecondPage, way.nPageWay);
        pane.ResetToFirstTab();
        EXPECT_EQ(pane.m_tabWays.GetCurSel(), 0);
        ExpectShown(way.pszFirstPage, way.nPageWay);
    }
}

// Each way's pages as the pane shows them, tab by tab: the tab control only
// while it has a tab, each page inside the tab control's display area and
// in the colours of its body, and every label on screen whole.
TEST_F(WayTable, EachWaysPagesShowWholeOnTheTabControl)
{
    CChannelCfgDlg& pane = Pane();
    for (const WayCase& way : kWays) {
        SCOPED_TRACE("way code " + std::to_string(way.nCode));
        pane.SetCommWay(way.nCode, FALSE);
        pane.UpdateData(FALSE);
        // IsWindowVisible may return any nonzero value for true, so it is turned into a bool
        // before it is compared.
        EXPECT_EQ(pane.m_tabWays.IsWindowVisible() != FALSE, !way.tabs.empty());
        for (int nTab = 0; nTab < static_cast<int>(way.tabs.size()); ++nTab) {
            SCOPED_TRACE("tab " + std::to_string(nTab));
            ShowTab(nTab);
            CChannelWayPage* pPage = ShownPage();
            ASSERT_NE(pPage, nullptr);
            CRect rcDisplay;
            pane.m_tabWays.GetWindowRect(&rcDisplay);
            // With FALSE, AdjustRect turns the window rectangle of a tab control into the area
            // left for the page, without the row of tabs and the borders. The rectangle stays in
            // screen coordinates, like the page's own.
            pane.m_tabWays.AdjustRect(FALSE, &rcDisplay);
            CRect rcPage;
            pPage->GetWindowRect(&rcPage);
            CRect rcBoth;
            // The union equals the display area only when the page adds nothing to it. A page
            // reaching one pixel past the right edge would make the union one pixel wider and fail
            // the check.
            rcBoth.UnionRect(&rcDisplay, &rcPage);
            EXPECT_EQ(rcBoth, rcDisplay) << "the page reaches out of the tab control";
            // The page's rectangle is brought into the tab control's own coordinates, because the
            // colour there is read at a point relative to that window.
            CRect rcOnTab = rcPage;
            pane.m_tabWays.ScreenToClient(&rcOnTab);
            // Compares a pixel just inside the page with one 2 pixels left of the page and 10
            // below its top, where the tab control's body is still uncovered. That strip exists
            // because the page starts 4 pixels in from the control's edge.
            EXPECT_EQ(ScreenColour(pPage->m_hWnd, { 1, 1 }),
                      ScreenColour(pane.m_tabWays.m_hWnd, { rcOnTab.left - 2, rcOnTab.top + 10 }))
                << "the page and the tab control's body round it differ";
            // Each cut label is reported as a failure of its own without ending the loop, so one
            // run lists them for all ways.
            for (const CutLabel& cut : CutLabels(pane.m_hWnd))
                ADD_FAILURE() << Describe(cut);
        }
    }
}

// Needs no fixture and no window: the pane is only constructed, so the values checked are those
// its constructor sets before any channel is loaded.
TEST(ChannelPaneObject, StartsOnS7TcpIpWithNoBackupWay)
{
    CChannelCfgDlg pane;
    EXPECT_EQ(pane.GetCommWay(FALSE), 4);
    // 16 is the code of the row that stands for no way, so the backup role starts switched off.
    EXPECT_EQ(pane.GetCommWay(TRUE), 16);
    EXPECT_EQ(pane.m_bEnabled, 1);
    // The key table: the object's keys but for the syntax as a number, no
    // MPI/TS ports and the backup MPI/CIF connection type named like its primary.
    int nRegistered = 0;
    // Entries without a name are gaps in the table and are left out of the count; each named entry
    // must have the type VT_BSTR.
    for (const CDataObj& key : pane.m_keyTable) {
        if (!key.m_strName.IsEmpty()) {
            ++nRegistered;
            EXPECT_EQ(key.m_vt, VT_BSTR);
        }
    }
    // The count changes with each key added or taken out. The single positions checked after it
    // catch a change of order that leaves the count the same.
    EXPECT_EQ(nRegistered, 209);
    EXPECT_STREQ(pane.m_keyTable[7].m_strName, "IOAddrSyntaxNum");
    EXPECT_TRUE(pane.m_keyTable[30].m_strName.IsEmpty());
    EXPECT_STREQ(pane.m_keyTable[61].m_strName, "BupConnTypeMPICifNum");
}

// The pane keeps a page for each role and set, but a page gets its window
// only when it is first shown: then as the pane's child at the tab
// control's corner, with the document.
TEST_F(WayTable, APageGetsItsWindowAtTheTabControlsCornerWhenFirstShown)
{
    CChannelCfgDlg& pane = Pane();
    // Filling the pane has already shown the page of the channel's way, so this one page may have
    // a window before the loop below starts; the others may not.
    CChannelWayPage* pShownByFill = ShownPage();
    ASSERT_NE(pShownByFill, nullptr);
    int nPages = 0;
    for (auto& pages : pane.m_pPages) {
        for (CChannelWayPage* pPage : pages) {
            // A set without a page for one of the two roles holds a null pointer there.
            if (!pPage)
                continue;
            ++nPages;
            if (pPage != pShownByFill) {
                EXPECT_EQ(pPage->m_hWnd, nullptr) << pPage->GetRuntimeClass()->m_lpszClassName;
            }
        }
    }
    // The number of page objects, primary and backup together. One gap is pinned by the next
    // check: PAGE_MPICIF2 has no page in the backup role.
    EXPECT_EQ(nPages, 31);
    EXPECT_EQ(pane.GetPage<CChannelWayPage>(CChannelCfgDlg::PAGE_MPICIF2, 1), nullptr);

    CRect rcTab;
    // Read once before the loop, as the tab control has to stay in place while the ways change.
    pane.m_tabWays.GetWindowRect(&rcTab);
    for (const WayCase& way : kWays) {
        SCOPED_TRACE("way code " + std::to_string(way.nCode));
        pane.SetCommWay(way.nCode, FALSE);
        for (int nTab = 0; nTab < static_cast<int>(way.tabs.size()); ++nTab) {
            // Bringing the tab to the front is what makes the page's window, so parent, document
            // and position can be read only after it.
            ShowTab(nTab);
            CChannelWayPage* pPage = ShownPage();
            ASSERT_NE(pPage, nullptr);
            EXPECT_EQ(pPage->GetParent(), &pane);
            EXPECT_EQ(pPage->m_pDoc, &Doc());
            CRect rcPage;
            pPage->GetWindowRect(&rcPage);
            // With the tab control's corner at (100, 200) on screen, each page has to start at
            // (104, 222).
            EXPECT_EQ(rcPage.TopLeft(), CPoint(rcTab.left + 4, rcTab.top + 22));
        }
    }
    // By now every way in the table has been shown, yet only for the primary role, so the backup
    // pages must still be without a window.
    for (auto& pages : pane.m_pPages)
        EXPECT_EQ(pages[1] ? pages[1]->m_hWnd : nullptr, nullptr) << "a backup page is never shown";
}

// Checks two limits that the edit boxes enforce while the user types, and the pane's answer when
// it is asked for its default button.
TEST_F(ChannelPaneTest, ThePaneAnswersNoDefaultButtonAndLimitsItsTexts)
{
    CChannelCfgDlg& pane = Pane();
    EXPECT_EQ(pane.SendDlgItemMessage(IDC_CHANNEL_NAME, EM_GETLIMITTEXT), 12);
    EXPECT_EQ(pane.SendDlgItemMessage(IDC_CHANNEL_DESCRIPTION, EM_GETLIMITTEXT), 40);
    // DM_GETDEFID: no default button, so Enter in a field presses none.
    EXPECT_EQ(pane.SendMessage(WM_USER), 0x534B0000);
}

// Making the pane is enough, with no click or edit. A test that makes a further pane and then
// wants server access has to set m_bLocalEdit back to 0 afterwards.
TEST_F(ChannelPaneTest, CreatingThePaneTurnsLocalEditingOn)
{
    PaneHost<CChannelCfgDlg> second(&Doc());
    EXPECT_EQ(Doc().m_bLocalEdit, 1);
}

namespace {

// A pane made in the view, beside the view's own.
class ChannelPaneInView : public ChannelPaneTest {
protected:
    // Start::ViewPanes is asked for because the test needs View() as a parent for one of its
    // panes.
    ChannelPaneInView() : ChannelPaneTest(Start::ViewPanes) {}
};

}

// Only the view's pane stands for the channel selected in the tree: the
// panes of the templates and modify dialogs leave its image alone.
TEST_F(ChannelPaneInView, OnlyThePaneInTheViewSetsTheTreeImageWhenItIsMade)
{
    // 3 and 4 are the images of a disabled channel, while this channel is enabled. Starting from
    // the wrong pair makes it visible whether a new pane sets the images: left alone they stay 3
    // and 4, set they become 1 and 2.
    tree.SetItemImage(item, 3, 4);
    {
        CDialog dialog;
        ASSERT_TRUE(dialog.Create(IDD_GENERIC_ADD, &Frame()));
        CChannelCfgDlg embedded(&dialog);
        embedded.m_pDoc = &Doc();
        ASSERT_TRUE(embedded.Create(CChannelCfgDlg::IDD, &dialog));
        EXPECT_EQ(TreeImages(), (std::vector<int>{ 3, 4 }));
        // The pane goes before the dialog that holds it, since destroying the dialog would take
        // the child window along.
        embedded.DestroyWindow();
        dialog.DestroyWindow();
    }
    // Made in the same way as the pane above but for its parent, so the parent alone accounts for
    // the different result.
    CChannelCfgDlg inView(&View());
    inView.m_pDoc = &Doc();
    ASSERT_TRUE(inView.Create(CChannelCfgDlg::IDD, &View()));
    EXPECT_EQ(TreeImages(), (std::vector<int>{ 1, 2 }));
    inView.DestroyWindow();
}

namespace {

// One edit of the pane: its control, the key it is written under, the text of the box after a
// refusal, and whether the tree item takes over the new text.
struct TextField {
    UINT nID;
    const char* pszKey;
    const char* pszRefused;
    bool bRenamesItem;
};

// gtest calls this to print the parameter in its messages. It is found through the type's
// namespace, so it has to stay in the same one as the struct.
void PrintTo(const TextField& field, std::ostream* os)
{
    *os << field.pszKey;
}

// The rows share one pane, as the channels of a tree share the view's.
class TextFields : public ChannelPaneTest, public testing::WithParamInterface<TextField> {
protected:
    // Though the pane is shared, each row has to find the channel as it was at first: the
    // description row expects the tree to say Channel1 even after the name row has renamed it to
    // Line7.
    TextFields() : ChannelPaneTest(Start::FrameOnly, Share::PerSuite) {}
};

}

TEST_P(TextFields, AChangeIsWrittenAnUnchangedOneIsNotARefusedOneComesBack)
{
    const TextField& field = GetParam();
    CChannelCfgDlg& pane = Pane();
    CString strOld = ItemText(pane, field.nID);

    // Leaving the field with the text it already had must not reach the server.
    EditText(pane, field.nID, strOld);
    EXPECT_TRUE(SetCalls().empty());

    EditText(pane, field.nID, "Line7");
    // ASSERT, because the next line takes the first call and would read past the end if there were
    // none.
    ASSERT_EQ(SetCalls().size(), 1u);
    FakeCall call = SetCalls()[0];
    EXPECT_EQ(call.ids, std::vector<long>{ channelId });
    EXPECT_EQ(call.names, Strings{ field.pszKey });
    EXPECT_EQ(call.nameTypes, std::vector<VARTYPE>{ VT_BSTR });
    EXPECT_EQ(call.values[0].vt, VT_BSTR);
    EXPECT_EQ(call.values[0].text, "Line7");
    EXPECT_STREQ(TreeText(), field.bRenamesItem ? "Line7" : "Channel1");
    // The pane reloaded the channel after the write.
    EXPECT_EQ(fake.Calls().back().method, DriverMethod::GetProperty);

    // The error applies to the next write only, and the answer for the box is queued beforehand
    // because the box opens while EditText is still running.
    fake.FailNext(DriverMethod::SetProperty, KVB_E_INVALID_VALUE);
    boxes.Answer(IDOK);
    EditText(pane, field.nID, "Line8");
    EXPECT_EQ(boxes.Texts(), Strings{ field.pszRefused });
    EXPECT_EQ(boxes.Boxes()[0].type, static_cast<UINT>(MB_OK));
    // The field goes back to Line7, the last text the server accepted, and not to strOld. Control,
    // member and tree item have to agree on it.
    EXPECT_STREQ(ItemText(pane, field.nID), "Line7");
    EXPECT_STREQ(field.nID == IDC_CHANNEL_NAME ? pane.m_strName : pane.m_strDescription, "Line7");
    EXPECT_TRUE(HasFocus(pane.GetDlgItem(field.nID)->m_hWnd));
    EXPECT_STREQ(TreeText(), field.bRenamesItem ? "Line7" : "Channel1");
}

// Only the name is shown in the tree, so only its row sets bRenamesItem.
INSTANTIATE_TEST_SUITE_P(Channel, TextFields,
                         testing::Values(TextField{ IDC_CHANNEL_NAME, "Name", "Error setting channel name", true },
                                         TextField{ IDC_CHANNEL_DESCRIPTION, "Description",
                                                    "Error setting channel description", false }));

// The tick, the member and the tree images have to move together: images 1 and 2 while the channel
// is enabled, 3 and 4 while it is not. After a refusal all three show the old state.
TEST_F(ChannelPaneTest, EnableSwitchesTheTreeImagesAndARefusalPutsTheTickBack)
{
    CChannelCfgDlg& pane = Pane();
    // A click that leaves the state as it was sends nothing.
    pane.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CHANNEL_ENABLE, BN_CLICKED),
                     reinterpret_cast<LPARAM>(pane.GetDlgItem(IDC_CHANNEL_ENABLE)->m_hWnd));
    EXPECT_TRUE(SetCalls().empty());
    Click(pane, IDC_CHANNEL_ENABLE);
    ASSERT_EQ(SetCalls().size(), 1u);
    EXPECT_EQ(SetCalls()[0].names, Strings{ "EnabledNum" });
    // This flag goes out as a 16-bit VT_I2, unlike the way and the syntax number, which are
    // written as VT_I4.
    EXPECT_EQ(SetCalls()[0].values[0].vt, VT_I2);
    EXPECT_EQ(SetCalls()[0].values[0].text, "0");
    EXPECT_EQ(TreeImages(), (std::vector<int>{ 3, 4 }));
    Click(pane, IDC_CHANNEL_ENABLE);
    EXPECT_EQ(SetCalls().back().values[0].text, "1");
    EXPECT_EQ(TreeImages(), (std::vector<int>{ 1, 2 }));

    struct Refusal {
        HRESULT hr;
        std::string box;
    };
    // KVB_E_INVALID_VALUE brings up the text of the check box itself, KVB_E_ENABLE_FLAG the
    // driver's own message about the setting.
    const Refusal refusals[] = {
        { KVB_E_INVALID_VALUE, "Error setting channel enabled check box" },
        { KVB_E_ENABLE_FLAG, "The enable setting must be 0 (disabled) or 1 (enabled)." },
    };
    // Each round starts with the box ticked. The click takes the tick away, the refusal puts it
    // back, and so the next round finds the same state.
    for (const Refusal& refusal : refusals) {
        fake.FailNext(DriverMethod::SetProperty, refusal.hr);
        boxes.Answer(IDOK);
        Click(pane, IDC_CHANNEL_ENABLE);
        // The script keeps the texts of both rounds, so the newest one is looked at.
        EXPECT_EQ(boxes.Texts().back(), refusal.box);
        EXPECT_EQ(pane.IsDlgButtonChecked(IDC_CHANNEL_ENABLE), 1u);
        EXPECT_EQ(pane.m_bEnabled, 1);
        EXPECT_TRUE(HasFocus(pane.GetDlgItem(IDC_CHANNEL_ENABLE)->m_hWnd));
        EXPECT_EQ(TreeImages(), (std::vector<int>{ 1, 2 }));
    }
}

// Choosing the row already selected must send nothing; choosing the last row, 14, must write its
// code 16 and not the row number.
TEST_F(ChannelPaneTest, ChoosingNoneWritesWay16AndLeavesNoTabAndNoPage)
{
    ChooseRow(Pane(), IDC_COMMWAY, 4);
    EXPECT_TRUE(SetCalls().empty()) << "the way it has";
    ChooseRow(Pane(), IDC_COMMWAY, 14);
    ASSERT_EQ(SetCalls().size(), 1u);
    EXPECT_EQ(SetCalls()[0].names, Strings{ "CommWay" });
    EXPECT_EQ(SetCalls()[0].values[0].vt, VT_I4);
    EXPECT_EQ(SetCalls()[0].values[0].text, "16");
    EXPECT_TRUE(TabTexts().empty());
    EXPECT_FALSE(Pane().m_tabWays.IsWindowVisible()) << "no empty white box";
    EXPECT_EQ(ShownPage(), nullptr);
    EXPECT_EQ(Pane().GetCommWay(FALSE), 16);
    // The pane says 16 while the document's channel still says 4: unlike the text fields and the
    // syntax radios, a written way is not followed by a load of the channel.
    EXPECT_EQ(Doc().m_pCurChannel->GetCommWay(FALSE), 4) << "the channel is not reloaded";
}

namespace {

// The field of a drop-down combo box, and whether it shows a selection.
HWND ListField(CWnd& dialog, UINT nID)
{
    // GetComboBoxInfo needs the structure's size filled in beforehand. The other members start at
    // zero, so the handle stays null when the call fails.
    COMBOBOXINFO info = { sizeof(info) };
    ::GetComboBoxInfo(dialog.GetDlgItem(nID)->m_hWnd, &info);
    return info.hwndItem;
}

bool ShowsSelection(HWND hField)
{
    DWORD dwStart = 0, dwEnd = 0;
    ::SendMessageA(hField, EM_GETSEL, reinterpret_cast<WPARAM>(&dwStart), reinterpret_cast<LPARAM>(&dwEnd));
    // Equal positions mean just a caret and no selected text; only an end past the start counts as
    // a selection.
    return dwEnd > dwStart;
}

}

// After choosing in several lists, only the list with the focus shows its
// text selected, as on Windows.
TEST_F(ChannelPaneTest, OnlyTheListWithTheFocusShowsItsTextSelected)
{
    CChannelCfgDlg& pane = Pane();
    ASSERT_TRUE(GiveFocus(ListField(pane, IDC_COMMWAY)));
    // The list starts on row 4, S7 TCP/IP, so three steps up end on row 1, which is code 2.
    for (int i = 0; i < 3; ++i)
        TypeKey(VK_UP);
    // The loop below uses ids of the serial page, so the test stops here if another way, and with
    // it another page, is in front.
    ASSERT_EQ(ItemText(pane, IDC_COMMWAY), "MPI Serial");
    CChannelWayPage* pPage = ShownPage();
    ASSERT_NE(pPage, nullptr);
    // Works through both lists in turn, so in the end three lists have been changed and the focus
    // stands in the last one.
    for (UINT nID : { IDC_MPISER_PORT, IDC_MPISER_MIN_BAUD }) {
        ASSERT_TRUE(GiveFocus(ListField(*pPage, nID)));
        TypeKey(VK_DOWN);
    }
    EXPECT_FALSE(ShowsSelection(ListField(pane, IDC_COMMWAY)));
    EXPECT_FALSE(ShowsSelection(ListField(*pPage, IDC_MPISER_PORT)));
    EXPECT_TRUE(ShowsSelection(ListField(*pPage, IDC_MPISER_MIN_BAUD)));
}

namespace {

// An answer of the driver to a written way, and the text of the box the user gets for it.
struct WayRefusal {
    HRESULT hr;
    std::string box;
};

// Prints the code in hex, as 0xC1030373 is easier to recognise as c1030373 than as a negative
// decimal number.
void PrintTo(const WayRefusal& refusal, std::ostream* os)
{
    *os << std::hex << static_cast<unsigned long>(refusal.hr);
}

class WayRefusals : public ChannelPaneTest, public testing::WithParamInterface<WayRefusal> {
protected:
    // The rows can share one pane because a refused way has to leave it on code 4, which is where
    // the next row starts.
    WayRefusals() : ChannelPaneTest(Start::FrameOnly, Share::PerSuite) {}
};

}

// The screen, GetCommWay and the driver agree after a refused way.
TEST_P(WayRefusals, PutTheWayBackOnScreen)
{
    CChannelCfgDlg& pane = Pane();
    fake.FailNext(DriverMethod::SetProperty, GetParam().hr);
    boxes.Answer(IDOK);
    // Row 7 is code 9, a way with two NetLink tabs, so a page or tab left from the refused choice
    // would differ clearly from the single S7 TCP/IP tab expected below.
    ChooseRow(pane, IDC_COMMWAY, 7);
    EXPECT_EQ(boxes.Texts(), Strings{ GetParam().box });
    EXPECT_EQ(SelectedRow(pane, IDC_COMMWAY), 4);
    EXPECT_EQ(pane.GetCommWay(FALSE), 4);
    EXPECT_EQ(TabTexts(), Strings{ "Prim. S7 TCP/IP " });
    // The page is looked at through its pointer on the next line, so a null one ends the test
    // here.
    ASSERT_NE(ShownPage(), nullptr);
    EXPECT_STREQ(ShownPage()->GetRuntimeClass()->m_lpszClassName, "CPropPageChanTCPCfg");
}

// A code with a message of its own shows that message, an unknown one the text built by
// UnknownErrorBox, and a general one the text of the field. S_FALSE counts as refused although
// SUCCEEDED would accept it, so testing for failure codes alone is not enough to detect a refusal.
INSTANTIATE_TEST_SUITE_P(
    Channel, WayRefusals,
    testing::Values(WayRefusal{ KVB_E_COMM_WAY, "The communication way is not known to the driver." },
                    WayRefusal{ static_cast<HRESULT>(0xC1030373), UnknownErrorBox(static_cast<HRESULT>(0xC1030373)) },
                    WayRefusal{ static_cast<HRESULT>(0xC1030374), UnknownErrorBox(static_cast<HRESULT>(0xC1030374)) },
                    WayRefusal{ KVB_E_INVALID_VALUE, "Error setting channel's communication way" },
                    WayRefusal{ S_FALSE, "Error setting channel's communication way" }));

// Way code 1 has no row in the way list: its index stays while the list
// shows no row, also when the pane reads its controls back, as the
// templates dialog does before it saves the channel template.
TEST_F(ChannelPaneTest, WayCodeOneKeepsItsIndexAcrossReadingTheControls)
{
    CChannelCfgDlg& pane = Pane();
    // Local editing keeps the edit of the name below away from the server, as this test is only
    // about the controls and members.
    Doc().m_bLocalEdit = 1;
    pane.SetCommWay(1, FALSE);
    pane.UpdateData(FALSE);
    EditText(pane, IDC_CHANNEL_NAME, "Local1");
    EXPECT_TRUE(pane.UpdateData(TRUE));
    // The index -2 stands for way code 1. A list without a selection reads back as -1, so storing
    // that value would lose the code; the -2 has to survive UpdateData(TRUE).
    EXPECT_EQ(pane.m_nCommWay, -2);
    EXPECT_EQ(pane.GetCommWay(FALSE), 1);
    EXPECT_EQ(SelectedRow(pane, IDC_COMMWAY), -1);
    EXPECT_EQ(TabTexts(), Strings{ "Prim. PPI" });
    // Once the user picks a row the kept index has to give way: row 4 yields code 4.
    ChooseRow(pane, IDC_COMMWAY, 4);
    EXPECT_EQ(pane.GetCommWay(FALSE), 4);
}

// IEC is number 2 and German number 1. A click on the radio already set sends nothing, an accepted
// change reloads the channel, and a refused one returns to the last accepted number.
TEST_F(ChannelPaneTest, TheSyntaxRadiosWriteTheirNumberAndARefusalPutsTheOldOneBack)
{
    CChannelCfgDlg& pane = Pane();
    ASSERT_EQ(pane.m_dUDAddrSyntax, 2) << "the server's default";
    Click(pane, IDC_SYNTAX_IEC);
    EXPECT_TRUE(SetCalls().empty());

    Click(pane, IDC_SYNTAX_GERMAN);
    ASSERT_EQ(SetCalls().size(), 1u);
    EXPECT_EQ(SetCalls()[0].names, Strings{ "IOAddrSyntaxNum" });
    EXPECT_EQ(SetCalls()[0].values[0].vt, VT_I4);
    EXPECT_EQ(SetCalls()[0].values[0].text, "1");
    EXPECT_EQ(Doc().m_pCurChannel->GetIOAddrSyntax(), 1) << "reloaded";

    fake.FailNext(DriverMethod::SetProperty, KVB_E_INVALID_VALUE);
    boxes.Answer(IDOK);
    Click(pane, IDC_SYNTAX_COMPAT);
    EXPECT_EQ(boxes.Texts(), Strings{ "Error setting I/O address syntax radio button" });
    EXPECT_EQ(pane.m_dUDAddrSyntax, 1);
    EXPECT_EQ(pane.IsDlgButtonChecked(IDC_SYNTAX_GERMAN), 1u);
    EXPECT_EQ(pane.IsDlgButtonChecked(IDC_SYNTAX_COMPAT), 0u);
    // The focus stays on the radio the user clicked, although the tick has gone back to the German
    // one.
    EXPECT_TRUE(HasFocus(pane.GetDlgItem(IDC_SYNTAX_COMPAT)->m_hWnd));
    // The accepted write and the refused one make two; putting the old radio back must not send a
    // third.
    EXPECT_EQ(SetCalls().size(), 2u);
}

// In contrast to the syntax radios, a click on the radio already set is sent again: two clicks on
// element and one on byte give E, E and B.
TEST_F(ChannelPaneTest, TheRegisterOffsetIsWrittenOnEveryClickAndARefusalPutsTheRadiosBack)
{
    CChannelCfgDlg& pane = Pane();
    Click(pane, IDC_REGOFFSET_ELEMENT);
    Click(pane, IDC_REGOFFSET_ELEMENT);
    Click(pane, IDC_REGOFFSET_BYTE);
    std::vector<std::string> sent;
    for (const FakeCall& call : SetCalls()) {
        EXPECT_EQ(call.names, Strings{ "RegOffsetAsc" });
        EXPECT_EQ(call.values[0].vt, VT_BSTR);
        sent.push_back(call.values[0].text);
    }
    EXPECT_EQ(sent, (Strings{ "E", "E", "B" }));

    fake.FailNext(DriverMethod::SetProperty, KVB_E_INVALID_VALUE);
    boxes.Answer(IDOK);
    Click(pane, IDC_REGOFFSET_ELEMENT);
    EXPECT_EQ(boxes.Texts(), Strings{ "Error setting Register Offset Type radio button" });
    // 0 is byte and 1 is element. The last accepted click was on byte, so that is what comes back.
    EXPECT_EQ(pane.m_nRegOffset, 0);
    EXPECT_EQ(pane.IsDlgButtonChecked(IDC_REGOFFSET_BYTE), 1u);
    EXPECT_EQ(pane.IsDlgButtonChecked(IDC_REGOFFSET_ELEMENT), 0u);
}

// Uses each general field once. The members have to take the new values, while the fake records no
// call of any kind and the tree item keeps its text and images.
TEST_F(ChannelPaneTest, InLocalEditModeNoHandlerCallsTheServerOrTouchesTheTree)
{
    CChannelCfgDlg& pane = Pane();
    Doc().m_bLocalEdit = 1;
    EditText(pane, IDC_CHANNEL_NAME, "Local1");
    EditText(pane, IDC_CHANNEL_DESCRIPTION, "Kept here");
    Click(pane, IDC_CHANNEL_ENABLE);
    ChooseRow(pane, IDC_COMMWAY, 7);
    Click(pane, IDC_SYNTAX_GERMAN);
    Click(pane, IDC_REGOFFSET_ELEMENT);
    EXPECT_TRUE(fake.Calls().empty());
    EXPECT_STREQ(TreeText(), "Channel1");
    EXPECT_EQ(TreeImages(), (std::vector<int>{ 1, 2 }));
    EXPECT_STREQ(pane.m_strName, "Local1");
    EXPECT_STREQ(pane.m_strDescription, "Kept here");
    EXPECT_EQ(pane.m_bEnabled, 0);
    // Row 7 stands for code 9, so the tabs follow the choice even though nothing is written.
    EXPECT_EQ(pane.GetCommWay(FALSE), 9);
    EXPECT_EQ(TabTexts(), (Strings{ "Prim. PPI NetLink(1)", "Prim. PPI NetLink(2)" }));
    EXPECT_EQ(pane.m_dUDAddrSyntax, 1);
    EXPECT_EQ(pane.m_nRegOffset, 1);
}

// Changes the channel behind the pane's back, then checks which members a refill replaces and
// which it leaves as they were.
TEST_F(ChannelPaneTest, TheRefillTakesTheChannelsValuesButNotThoseTheViewSets)
{
    // Goes to the server's core directly, so these changes do not appear among the recorded calls
    // and the check for no writes at the end still holds.
    CDriverServerCore& server = fake.Core();
    for (const char* assignment : { "Name=Press4", "TmoPPI=1234", "BupTmoPPI=4321", "MPICifSlotTime=99",
                                    "MPINLOwnAddrPB=7", "PCCPAccessPoint=S7ONLINE", "MPINLTmo=2500",
                                    "PPINLType=1", "ConnTypeTCPNum=3", "TCPMaxGap=20", "RegOffsetAsc=E" }) {
        std::string text = assignment;
        // Each entry is split at its equals sign: in "TmoPPI=1234" it is at position 6, which
        // gives the key TmoPPI and the value 1234.
        size_t equals = text.find('=');
        ASSERT_EQ(server.SetProperty(channelId, text.substr(0, equals), PropValue::MakeText(text.substr(equals + 1))),
                  DRV_S_OK)
            << text;
    }
    CChannelCfgDlg& pane = Pane();
    // These three are the fields the refill must leave alone. They are noted before it, since the
    // server by now holds 3, 20 and E for them.
    const int nConnTypeShown = pane.m_nConnTypeTCPNum;
    const int nMaxGapShown = pane.m_nTCPMaxGap;
    const int nRegOffsetShown = pane.m_nRegOffset;
    pane.RefreshFromChannel();
    EXPECT_STREQ(pane.m_strName, "Press4");
    EXPECT_STREQ(ItemText(pane, IDC_CHANNEL_NAME), "Press4");
    EXPECT_EQ(pane.m_nTmoPPI, 1234);
    EXPECT_EQ(pane.m_nBupTmoPPI, 4321);
    EXPECT_EQ(pane.m_nMPICifSlotTime, 99);
    EXPECT_EQ(pane.m_nMPINLOwnAddrPB, 7);
    EXPECT_STREQ(pane.m_strPCCPAccessPoint, "S7ONLINE");
    EXPECT_EQ(pane.m_nMPINLTmo, 2500);
    EXPECT_EQ(pane.m_nPPINLType, 1);
    EXPECT_EQ(pane.m_nConnTypeTCPNum, nConnTypeShown);
    EXPECT_EQ(pane.m_nTCPMaxGap, nMaxGapShown);
    EXPECT_EQ(pane.m_nRegOffset, nRegOffsetShown);
    // Taking values from the channel must not send them back to the server.
    EXPECT_TRUE(SetCalls().empty());
}

// A channel whose load did not complete would fill the pane with empty
// values: the pane keeps what it shows.
TEST_F(ChannelPaneTest, ARefillFromALoadThatDidNotCompleteFillsNothing)
{
    CChannelCfgDlg& pane = Pane();
    // A mark that no load put there: a refill that copied its values after all would overwrite it.
    pane.m_nTmoPPI = 77;
    // The call itself answers S_FALSE and entry 12 carries an error, so part of the values may be
    // good; the refill still has to be dropped as a whole.
    fake.Next(DriverMethod::GetProperty).Answer(S_FALSE).Code(12, KVB_E_INVALID_VALUE);
    boxes.Answer(IDOK);
    pane.RefreshFromChannel();
    EXPECT_EQ(boxes.Texts(), Strings{ "The value is not valid for this field." });
    EXPECT_STREQ(pane.m_strName, "Channel1");
    EXPECT_EQ(pane.GetCommWay(FALSE), 4);
    EXPECT_EQ(pane.m_nTmoPPI, 77);
    EXPECT_STREQ(ItemText(pane, IDC_CHANNEL_NAME), "Channel1");
}

namespace {

struct HelpCall {
    HWND hwnd;
    std::string file;
    UINT command;
    DWORD_PTR data;
};

// The hook is a plain function without a context pointer, so the calls have to be collected in a
// global.
std::vector<HelpCall> g_helpCalls;

// Stands in for the HTML Help call. A null file name is kept as an empty string, since std::string
// cannot be built from a null pointer.
HWND WINAPI RecordHelp(HWND hwnd, LPCSTR pszFile, UINT command, DWORD_PTR data)
{
    g_helpCalls.push_back({ hwnd, pszFile ? pszFile : "", command, data });
    return nullptr;
}

}

// Three requests are sent and two topics must open: one for the name field and one passed up by
// the page. The request for control id 0 is answered with TRUE but opens nothing.
TEST_F(ChannelPaneTest, HelpOnAControlOpensTheTopicOfItsId)
{
    // The list outlives a single test, so what an earlier one left is removed.
    g_helpCalls.clear();
    SetHtmlHelpHook(RecordHelp);
    CChannelCfgDlg& pane = Pane();
    HWND hName = pane.GetDlgItem(IDC_CHANNEL_NAME)->m_hWnd;
    HELPINFO info = { sizeof(info), HELPINFO_WINDOW, IDC_CHANNEL_NAME, hName, 0, { 0, 0 } };
    EXPECT_EQ(pane.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info)), TRUE);
    info.iCtrlId = 0;
    EXPECT_EQ(pane.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info)), TRUE);
    // A page has no help of its own: a request on one of its controls goes up to the pane.
    CChannelWayPage* pPage = ShownPage();
    ASSERT_NE(pPage, nullptr);
    HELPINFO onPage = { sizeof(onPage), HELPINFO_WINDOW, 1254, pPage->m_hWnd, 0, { 0, 0 } };
    pPage->SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&onPage));
    // Taken off before the count is asserted, because a failed ASSERT leaves the test at once and
    // would keep the hook in place for later ones.
    SetHtmlHelpHook(nullptr);
    ASSERT_EQ(g_helpCalls.size(), 2u);
    EXPECT_EQ(g_helpCalls[1].data, 1254u);
    EXPECT_EQ(g_helpCalls[0].hwnd, hName);
    // The application may have no help file path; RecordHelp stores that as an empty string, so
    // the same is expected here.
    EXPECT_EQ(g_helpCalls[0].file, AfxGetApp()->m_pszHelpFilePath ? AfxGetApp()->m_pszHelpFilePath : "");
    EXPECT_EQ(g_helpCalls[0].command, static_cast<UINT>(HH_HELP_CONTEXT));
    EXPECT_EQ(g_helpCalls[0].data, static_cast<DWORD_PTR>(IDC_CHANNEL_NAME));
}

// The click comes in the pane's client coordinates, the menu opens in screen coordinates, and its
// owner is the main frame, which thereby receives the chosen command.
TEST_F(ChannelPaneTest, ARightClickOffersTheObjectCommandsToTheMainWindow)
{
    CChannelCfgDlg& pane = Pane();
    // 0 is the result of a menu closed without a choice, so no command runs.
    menus.Answer(0);
    pane.SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(20, 30));
    ASSERT_EQ(menus.Shown().size(), 1u);
    const PopupMenuScript::Popup& popup = menus.Shown()[0];
    Strings texts;
    for (const PopupMenuScript::Item& entry : popup.items)
        texts.push_back(entry.text);
    // The empty text is the separator between the object commands and the two modes.
    EXPECT_EQ(texts, (Strings{ "Modify", "Add Channel", "Add Device", "Add Data Block", "Copy Device", "Delete", "",
                               "Config Mode", "Stats Mode" }));
    EXPECT_EQ(popup.owner, Frame().m_hWnd);
    EXPECT_TRUE(popup.flags & TPM_RIGHTBUTTON);
    CPoint point(20, 30);
    pane.ClientToScreen(&point);
    EXPECT_EQ(popup.at.x, point.x);
    EXPECT_EQ(popup.at.y, point.y);
}

TEST_F(ChannelPaneTest, ShowingThePaneEnablesTheSymbolListButtonOnlyOutsideLocalEditing)
{
    // A channel without devices would switch the button off as well, so one is added to leave
    // local editing as the only cause.
    fake.AddDevice(channelId);
    PaneHost<CChannelCfgDlg> local(&Doc());
    EXPECT_FALSE(local.Pane().GetDlgItem(IDC_SYMBOL_LIST)->IsWindowEnabled());
    Doc().m_bLocalEdit = 0;
    // The state of the button is worked out when the pane is shown, so clearing the flag needs a
    // hide and a show before it takes effect.
    local.Pane().ShowWindow(SW_HIDE);
    local.Pane().ShowWindow(SW_SHOW);
    EXPECT_TRUE(local.Pane().GetDlgItem(IDC_SYMBOL_LIST)->IsWindowEnabled());
    // Enabled is not the same as visible: the button stays hidden in both modes.
    EXPECT_FALSE(local.Pane().GetDlgItem(IDC_SYMBOL_LIST)->IsWindowVisible());
}

// The document's current device may be one of another channel, as the last
// fill of the tree leaves it: the button shows the symbols of this
// channel's first device, and is off while the channel has none.
TEST_F(ChannelPaneTest, TheSymbolListButtonShowsTheSymbolsOfTheChannelsFirstDevice)
{
    const long otherDevice = fake.AddDevice(fake.AddChannel());
    // Makes a device of another channel the current one. A button that relied on it would be
    // enabled here and would show the wrong symbols later.
    Doc().m_pCurDevice->SetId(otherDevice);
    CChannelCfgDlg& pane = Pane();
    auto showPane = [&pane] {
        pane.ShowWindow(SW_HIDE);
        pane.ShowWindow(SW_SHOW);
    };
    showPane();
    EXPECT_FALSE(pane.GetDlgItem(IDC_SYMBOL_LIST)->IsWindowEnabled()) << "the channel has no device";
    // A disabled button sends no click of its own, so the command is sent directly to check that
    // the handler itself opens nothing without a device.
    pane.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SYMBOL_LIST, BN_CLICKED));
    EXPECT_TRUE(dialogs.Opened().empty());

    // Two devices, so that taking the first one can be told from taking the last.
    for (const char* name : { "PLC1", "PLC2" })
        EXPECT_EQ(fake.Core().SetProperty(fake.AddDevice(channelId), "Name", PropValue::MakeText(name)), DRV_S_OK);
    showPane();
    EXPECT_TRUE(pane.GetDlgItem(IDC_SYMBOL_LIST)->IsWindowEnabled());
    // The checks run while the dialog is open, after which it is closed with IDCANCEL. They have
    // to be set up before the command, which returns only when the dialog is gone.
    dialogs.OnOpen(IDD_SYMBOL, IDCANCEL, [this](CDialog& dialog) {
        auto& symbols = static_cast<CSymbolDlg&>(dialog);
        EXPECT_EQ(symbols.m_pDoc, &Doc());
        EXPECT_EQ(dialog.m_pParentWnd, nullptr);
        EXPECT_STREQ(symbols.m_tree.GetItemText(symbols.m_hRootItem, 0), "PLC1");
    });
    pane.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SYMBOL_LIST, BN_CLICKED));
    EXPECT_EQ(dialogs.Opened().size(), 1u);
    EXPECT_EQ(Doc().m_pCurDevice->GetId(), otherDevice) << "the document's current device is left as it was";

    // The driver pointer is kept and put back straight after the command, before the check, so the
    // rest of the fixture finds its document as it was.
    IDriverServer* pDriver = Doc().m_pDriver;
    Doc().m_pDriver = nullptr;
    pane.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SYMBOL_LIST, BN_CLICKED));
    Doc().m_pDriver = pDriver;
    EXPECT_EQ(dialogs.Opened().size(), 1u) << "nothing opens without a server";
}
