// The view with its eight panes on the program's document: the pane of the
// selected kind in configuration and statistics mode, the command-enable
// flags, Reset Counters, the right-click menus and the server window's key.
#include <algorithm>
#include "channel/ChannelCfgDlg.h"
#include "runtime/ChannelStatsDlg.h"
#include "device/DataBlockCfgDlg.h"
#include "runtime/DataBlockStatsDlg.h"
#include "device/DeviceCfgDlg.h"
#include "runtime/DeviceStatsDlg.h"
#include "KeyInput.h"
#include "runtime/SystemDlg.h"
#include "runtime/SystemStatsDlg.h"
#include "TreeFixture.h"
#include "core/TreeImages.h"

namespace {

class ViewTest : public TreeFixture {
protected:
    void SetUp() override
    {
        TreeFixture::SetUp();
        line = Channel("Line1");
        press = Device(line, "Press");
        inputs = DataBlock(press, "Inputs");
        Rebuild();
    }

    // Add Channel, Add Device, Add Data Block, Delete, Reset Counters.
    std::vector<bool> Enabled()
    {
        return { IsEnabled(ID_ADD_CHANNEL), IsEnabled(ID_ADD_DEVICE), IsEnabled(ID_ADD_DATABLOCK),
                 IsEnabled(ID_DELETE), IsEnabled(ID_RESET_COUNTERS) };
    }

    long line = 0, press = 0, inputs = 0;
};

TEST_F(ViewTest, TheFirstUpdateLeavesTheRootSelectedInConfigurationModeWithThePanesWriting)
{
    EXPECT_TRUE(Doc().m_bConfigMode);
    EXPECT_EQ(Doc().m_nCurObjKind, KIND_ROOT);
    EXPECT_EQ(Doc().m_nChannelInsertMode, 1);
    EXPECT_FALSE(Doc().m_bLocalEdit);
    EXPECT_EQ(Doc().GetTitle(), CString("Untitled"));
    EXPECT_EQ(View().m_pSystemDlg->GetParent(), &View());
    // A pane not shown yet has no window: the statistics panes, before the
    // statistics mode was ever chosen.
    CWnd* const statsPanes[] = { View().m_pSystemStatsDlg, View().m_pChannelStatsDlg, View().m_pDeviceStatsDlg,
                                 View().m_pDataBlockStatsDlg };
    for (CWnd* pPane : statsPanes) {
        ASSERT_NE(pPane, nullptr);
        EXPECT_EQ(pPane->m_hWnd, nullptr);
    }
    EXPECT_EQ(View().m_pChannelStatsDlg->m_strTitle, CString("Channel Statistics for "));
    EXPECT_EQ(View().m_pDeviceStatsDlg->m_strTitle, CString("Device Statistics for "));
    EXPECT_EQ(View().m_pDataBlockStatsDlg->m_strTitle, CString("Data Block Statistics for "));
}

// A pane is made when it is first shown, as a child of the view, inside
// the frame that opened large enough for the largest pane; making the
// channel pane leaves the panes writing to the driver.
TEST_F(ViewTest, APaneMadeWhenFirstShownFitsTheFirstFrameAndLeavesThePanesWriting)
{
    CRect client;
    View().GetClientRect(&client);
    for (long id : { 0L, line, press, inputs }) {
        for (UINT nMode : { ID_STATS_MODE, ID_CONFIG_MODE }) {
            SCOPED_TRACE(std::to_string(id) + (nMode == ID_STATS_MODE ? " statistics" : " configuration"));
            Tree().SelectItem(ItemOf(id));
            Command(nMode);
            CWnd* pPane = ShownPane();
            ASSERT_NE(pPane, nullptr);
            EXPECT_EQ(pPane->GetParent(), &View());
            CRect rect;
            pPane->GetWindowRect(&rect);
            EXPECT_LE(rect.Width(), client.Width());
            EXPECT_LE(rect.Height(), client.Height());
            EXPECT_FALSE(Doc().m_bLocalEdit);
        }
    }
}

// Each kind in both modes: the pane shown and the commands enabled.
TEST_F(ViewTest, EachModeShowsThePaneOfTheSelectedKindAndEnablesItsCommands)
{
    const std::vector<bool> statsEnabled = { false, false, false, false, true };
    struct Row {
        const char* name;
        long id;
        CWnd* configPane;
        CWnd* statsPane;
        std::vector<bool> configEnabled;
    };
    const Row rows[] = {
        { "root", 0, View().m_pSystemDlg, View().m_pSystemStatsDlg, { true, false, false, false, false } },
        { "channel", line, View().m_pChannelCfgDlg, View().m_pChannelStatsDlg, { true, true, false, true, false } },
        { "device", press, View().m_pDeviceCfgDlg, View().m_pDeviceStatsDlg, { true, true, true, true, false } },
        { "block", inputs, View().m_pDataBlockCfgDlg, View().m_pDataBlockStatsDlg, { true, true, true, true, false } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Tree().SelectItem(ItemOf(row.id));
        EXPECT_EQ(ShownPane(), row.configPane);
        EXPECT_EQ(Enabled(), row.configEnabled);
        Command(ID_STATS_MODE);
        EXPECT_EQ(ShownPane(), row.statsPane);
        EXPECT_EQ(Enabled(), statsEnabled);
        Command(ID_CONFIG_MODE);
        EXPECT_EQ(ShownPane(), row.configPane);
        EXPECT_EQ(Enabled(), row.configEnabled);
    }
}

// In statistics mode the selection of another object of the same kind
// shows that one at once: the title names it and its statistics are read
// at the selection, not first at the next tick under the old name.
TEST_F(ViewTest, AnotherObjectOfTheSameKindTakesItsStatisticsPaneAtOnce)
{
    const long line2 = Channel("Line2");
    const long press2 = Device(line, "Press2");
    const long outputs = DataBlock(press, "Outputs");
    Rebuild();
    const struct {
        const char* name;
        long first;
        long second;
        CWnd* pane;
        UINT nTitle;
        const char* title;
    } rows[] = {
        { "channel", line, line2, View().m_pChannelStatsDlg, IDC_CHSTATS_TITLE, "Channel Statistics for Line2" },
        { "device", press, press2, View().m_pDeviceStatsDlg, IDC_DEVSTATS_TITLE, "Device Statistics for Press2" },
        { "data block", inputs, outputs, View().m_pDataBlockStatsDlg, IDC_DBSTATS_TITLE,
          "Data Block Statistics for Outputs" },
    };
    Command(ID_STATS_MODE);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Tree().SelectItem(ItemOf(row.first));
        ASSERT_EQ(ShownPane(), row.pane);
        fake.ClearCalls();

        Tree().SelectItem(ItemOf(row.second));

        EXPECT_EQ(ShownPane(), row.pane);
        CString title;
        row.pane->GetDlgItemText(row.nTitle, title);
        EXPECT_STREQ(title, row.title);
        // The selection also loads the object's configuration, which has a name.
        int nStatsReads = 0;
        for (const FakeCall& call : fake.Calls()) {
            if (call.method == DriverMethod::GetProperty &&
                std::find(call.names.begin(), call.names.end(), "Name") == call.names.end()) {
                EXPECT_EQ(call.ids.at(0), row.second);
                ++nStatsReads;
            }
        }
        EXPECT_EQ(nStatsReads, 1);
    }
}

// In statistics mode Reset Counters resets the selected object's statistics.
TEST_F(ViewTest, ResetCountersResetsTheStatisticsOfTheSelectedObject)
{
    Command(ID_STATS_MODE);
    for (long id : { inputs, press, line, 0L }) {
        SCOPED_TRACE(id);
        Tree().SelectItem(ItemOf(id));
        fake.ClearCalls();
        Command(ID_RESET_COUNTERS);
        ASSERT_EQ(fake.CallCount(DriverMethod::SetProperty), 1);
        EXPECT_EQ(fake.LastCall(DriverMethod::SetProperty).ids.at(0), id);
    }
}

TEST_F(ViewTest, TheRightClickMenuFollowsTheMode)
{
    menus.Answer(0);
    View().SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(400, 400));
    Command(ID_STATS_MODE);
    menus.Answer(ID_RESET_COUNTERS);
    fake.ClearCalls();
    View().SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(400, 400));
    RunPendingMessages();

    ASSERT_EQ(menus.Shown().size(), 2u);
    std::vector<std::string> config, stats;
    for (const auto& item : menus.Shown()[0].items)
        config.push_back(item.text);
    for (const auto& item : menus.Shown()[1].items)
        stats.push_back(item.text);
    EXPECT_EQ(config, (std::vector<std::string>{ "Modify", "Add Channel", "Add Device", "Add Data Block", "Copy Device",
                                                 "Delete", "", "Config Mode", "Stats Mode" }));
    EXPECT_EQ(stats, (std::vector<std::string>{ "Reset", "", "Config Mode", "Stats Mode" }));
    EXPECT_EQ(menus.Shown()[1].owner, Frame().m_hWnd);
    // The choice reached the view through the main window: the system's counters.
    EXPECT_EQ(fake.CallCount(DriverMethod::SetProperty), 1);
}

TEST_F(ViewTest, TheServerWindowKeyShowsAHiddenWindowAndHidesAShownOne)
{
    fake.Core().PutServerWindowVisible(false);
    Command(ID_TOGGLE_SERVER_WINDOW);
    EXPECT_TRUE(fake.Core().ServerWindowVisible());
    Command(ID_TOGGLE_SERVER_WINDOW);
    EXPECT_FALSE(fake.Core().ServerWindowVisible());

    fake.Next(DriverMethod::GetServerWindowVisible).Instead(static_cast<HRESULT>(0x80004005));
    boxes.Answer(IDOK);
    Command(ID_TOGGLE_SERVER_WINDOW);
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(fake.CallCount(DriverMethod::PutServerWindowVisible), 2);
}

class FirstUpdateTest : public DocumentFixture {
protected:
    FirstUpdateTest() : DocumentFixture(Start::FrameOnly) {}
};

// Start-up shows the collapsed root and its pane from one read of the
// driver's values and one of whether it runs as a service.
TEST_F(FirstUpdateTest, TheRootsPaneReadsTheDriverOnce)
{
    fake.AddChannel();
    auto* pView = static_cast<CUserInterfaceView*>(Frame().GetActiveView());
    ASSERT_NE(pView, nullptr);

    pView->SendMessage(WM_INITIALUPDATE);

    int nRootReads = 0;
    for (const FakeCall& call : fake.Calls())
        nRootReads += call.method == DriverMethod::GetProperty && call.ids == std::vector<long>{ 0 };
    EXPECT_EQ(nRootReads, 1);
    EXPECT_EQ(fake.CallCount(DriverMethod::GetIsService), 1);
    ASSERT_NE(pView->m_pSystemDlg, nullptr);
    EXPECT_TRUE(pView->m_pSystemDlg->IsWindowVisible());
    EXPECT_EQ(Doc().m_nCurObjKind, KIND_ROOT);
}

} // namespace
