// The refresh cycle of the panes: title, timer, rate, failures, tabs, the
// context menu and help, and the live figures of the running stand-in.
#include <cstdlib>
#include "model/ChannelObj.h"
#include "model/DeviceObj.h"
#include "core/HtmlHelp.h"
#include "KeyInput.h"
#include "LabelFit.h"
#include "ScreenShot.h"
#include "StatsPaneFixture.h"
#include "runtime/PropPageSysStatsDebug.h"
#include "runtime/PropPageSysStatsInfo.h"
#include "runtime/SystemStatsDlg.h"

namespace {

std::string WindowText(HWND hWnd)
{
    char text[256] = {};
    GetWindowTextA(hWnd, text, sizeof(text));
    return text;
}

const Pane kAllPanes[] = { Pane::Channel, Pane::Device, Pane::DataBlock, Pane::SystemStats, Pane::System };

std::string PaneParamName(const testing::TestParamInfo<Pane>& info)
{
    // Indexed by the enum's value, so the names must stand in the order in which Pane declares its
    // members.
    const char* names[] = { "Channel", "Device", "DataBlock", "SystemStats", "System" };
    return names[static_cast<int>(info.param)];
}

// The system statistics' page, as a click on its tab brings it.
void ShowSystemStatsPage(CSystemStatsDlg& pane, int nPage)
{
    // SetCurSel moves the tab without telling the parent, so the TCN_SELCHANGE that a click would
    // bring is sent by hand.
    pane.m_tab.SetCurSel(nPage);
    NMHDR change = { pane.m_tab.m_hWnd, 2804, static_cast<UINT>(TCN_SELCHANGE) };
    pane.SendMessage(WM_NOTIFY, 2804, reinterpret_cast<LPARAM>(&change));
}

class CycleTest : public StatsPaneTest {
};

class EveryPaneTest : public StatsPaneTest, public testing::WithParamInterface<Pane> {
};

} // namespace

TEST_F(CycleTest, TheTitleNamesTheTreeItemAndChangesWithTheSelection)
{
    auto pane = Host(Pane::Channel);
    EXPECT_EQ(WindowText(GetDlgItem(pane->Window(), 1155)), "Channel Statistics for Line1");

    // Another channel selected: the view hides the pane and shows it again.
    long other = fake.AddChannel();
    // The same channel object gets another id and tree item, so the pane can pass only by reading
    // both again at the show; a title or id kept from the first show would still be Line1's.
    Doc().m_pCurChannel->SetId(other);
    Doc().m_pCurChannel->m_hItem = treeCtrl.InsertItem("Line2", treeCtrl.GetRootItem());
    fake.ClearCalls();
    pane->Dialog().ShowWindow(SW_HIDE);
    pane->Dialog().ShowWindow(SW_SHOW);

    EXPECT_EQ(WindowText(GetDlgItem(pane->Window(), 1155)), "Channel Statistics for Line2");
    EXPECT_EQ(fake.LastCall(DriverMethod::GetProperty).ids, std::vector<long>{ other });
}

TEST_F(CycleTest, AnItemWithoutTextLeavesThePrefixAlone)
{
    treeCtrl.SetItemText(Doc().m_pCurDevice->m_hItem, "");
    auto pane = Host(Pane::Device);
    EXPECT_EQ(WindowText(GetDlgItem(pane->Window(), 1156)), "Device Statistics for ");
}

TEST_P(EveryPaneTest, TheTimerRunsAtTheDocumentsRateWhileShown)
{
    auto pane = Host(GetParam());
    EXPECT_EQ(timers.Elapse(pane->Window(), pane->TimerId()), 1000u);
    // Drops the calls of the first show, so the one GetProperty counted is the tick's.
    fake.ClearCalls();
    timers.Fire(pane->Window(), pane->TimerId());
    EXPECT_EQ(fake.CallCount(DriverMethod::GetProperty), 1);

    pane->Dialog().ShowWindow(SW_HIDE);
    EXPECT_FALSE(timers.IsRunning(pane->Window(), pane->TimerId()));

    // Changed while no timer runs and without m_bRefreshRateChanged: the show takes the rate from
    // the document itself.
    Doc().m_nRefreshRate = 500;
    pane->Dialog().ShowWindow(SW_SHOW);
    EXPECT_EQ(timers.Elapse(pane->Window(), pane->TimerId()), 500u);
    // One call from the tick above and one from this show; hiding adds none.
    EXPECT_EQ(fake.CallCount(DriverMethod::GetProperty), 2) << "the first refresh comes with the show";
}

TEST_P(EveryPaneTest, ANewRateTakesEffectAtTheNextTick)
{
    auto pane = Host(GetParam());
    Doc().m_nRefreshRate = 250;
    Doc().m_bRefreshRateChanged = TRUE;
    EXPECT_EQ(timers.Elapse(pane->Window(), pane->TimerId()), 1000u);

    timers.Fire(pane->Window(), pane->TimerId());

    EXPECT_EQ(timers.Elapse(pane->Window(), pane->TimerId()), 250u);
    EXPECT_FALSE(Doc().m_bRefreshRateChanged) << "the first timer owner that sees the flag clears it";
}

TEST_P(EveryPaneTest, EnterAndEscLeaveThePaneStanding)
{
    auto pane = Host(GetParam());
    // A pane without a tab stop gives null here, and then the window itself takes the focus.
    HWND hField = GetNextDlgTabItem(pane->Window(), nullptr, FALSE);
    ASSERT_TRUE(GiveFocus(hField ? hField : pane->Window()));
    TypeKey(VK_RETURN);
    TypeKey(VK_ESCAPE);
    // A stock dialog takes Enter as OK and Esc as Cancel, and EndDialog hides it, so being visible
    // is the proof that neither got through.
    EXPECT_TRUE(IsWindowVisible(pane->Window()));
}

TEST_P(EveryPaneTest, WithoutAServerNothingIsCalledAndTheTimerStops)
{
    auto pane = Host(GetParam());
    // The document between two connections.
    IDriverServer* pDriver = Doc().m_pDriver;
    // Taken away after the first show, so the timer is running when the driver is gone. The tick,
    // the show and the reset below must each get by without it.
    Doc().m_pDriver = nullptr;
    fake.ClearCalls();

    timers.Fire(pane->Window(), pane->TimerId());
    EXPECT_FALSE(timers.IsRunning(pane->Window(), pane->TimerId()));
    pane->Dialog().ShowWindow(SW_HIDE);
    pane->Dialog().ShowWindow(SW_SHOW);
    EXPECT_FALSE(timers.IsRunning(pane->Window(), pane->TimerId()));
    pane->Reset();

    EXPECT_TRUE(fake.Calls().empty());
    Doc().m_pDriver = pDriver;
    // Connected again: the next show starts the cycle.
    pane->Dialog().ShowWindow(SW_HIDE);
    pane->Dialog().ShowWindow(SW_SHOW);
    EXPECT_TRUE(timers.IsRunning(pane->Window(), pane->TimerId()));
}

// The texts of the running stand-in in every state of a block, in a late
// month's long date: each pane shows them whole, on each of its pages.
TEST_P(EveryPaneTest, ThePanesTextsShowWholeInEveryStateOfTheDriver)
{
    double now = 45288.9;  // December 28, 2023, in the evening
    // The lambda reads now by reference, so each addition to now moves the driver's clock at once.
    fake.Core().SetClock([&now] { return now; });
    struct State { const char* name; std::function<void()> enter; };
    // The states build on one another, as nothing is undone: offline is entered with the driver
    // running, disabled with the offline description still set.
    const State states[] = {
        { "stopped", [] {} },
        { "running", [&] { fake.Core().StartDriver(); } },
        { "offline", [&] { fake.Core().SetProperty(device, "Description", PropValue::MakeText("offline")); } },
        { "disabled", [&] { fake.Core().SetProperty(block, "EnabledNum", PropValue::MakeText("0")); } },
    };
    auto pane = Host(GetParam());
    for (const State& state : states) {
        SCOPED_TRACE(state.name);
        state.enter();
        for (int i = 0; i < 3; ++i) {
            // The time counts in days, so 1/86400 is one second. Twelve such steps from 21:36 stay
            // within the same day and its long date.
            now += 1.0 / 86400;
            fake.Core().Tick();
        }
        timers.Fire(pane->Window(), pane->TimerId());
        // Just the system statistics have two pages, which also makes the cast below valid.
        const int nPages = GetParam() == Pane::SystemStats ? 2 : 1;
        for (int nPage = 0; nPage < nPages; ++nPage) {
            if (nPages > 1)
                ShowSystemStatsPage(static_cast<CSystemStatsDlg&>(pane->Dialog()), nPage);
            for (const CutLabel& cut : CutLabels(pane->Window()))
                ADD_FAILURE() << "page " << nPage << ": " << Describe(cut);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Panes, EveryPaneTest, testing::ValuesIn(kAllPanes), PaneParamName);

TEST_F(CycleTest, AFailedTickFreezesThePaneUntilItIsShownAgain)
{
    auto pane = Host(Pane::Channel);
    std::string before = pane->Field(4002);
    fake.FailNext(DriverMethod::GetProperty, E_FAIL);
    boxes.Answer(IDOK);
    timers.Fire(pane->Window(), pane->TimerId());
    EXPECT_FALSE(timers.IsRunning(pane->Window(), pane->TimerId()));
    EXPECT_EQ(pane->Field(4002), before) << "the fields keep what they showed";

    // A new rate restarts only a running cycle.
    Doc().m_bRefreshRateChanged = TRUE;
    RunPendingMessages();
    EXPECT_FALSE(timers.IsRunning(pane->Window(), pane->TimerId()));

    pane->Dialog().ShowWindow(SW_HIDE);
    pane->Dialog().ShowWindow(SW_SHOW);
    EXPECT_TRUE(timers.IsRunning(pane->Window(), pane->TimerId()));
}

TEST_F(CycleTest, WhenEveryRefreshFailsTheFirstRefreshAndTheFirstTickEachSayIt)
{
    // One failure is used up per call: Host takes the first in its first refresh, the tick below
    // the second, and each has its box answered.
    fake.FailNext(DriverMethod::GetProperty, E_FAIL);
    fake.FailNext(DriverMethod::GetProperty, E_FAIL);
    boxes.Answer(IDOK);
    boxes.Answer(IDOK);
    auto pane = Host(Pane::Device);
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_TRUE(timers.IsRunning(pane->Window(), pane->TimerId())) << "the failed first refresh still starts it";

    timers.Fire(pane->Window(), pane->TimerId());

    std::string text = "Failed to get the statistical data for device 'PLC1'!. Error code = 80004005";
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{ text, text }));
    EXPECT_FALSE(timers.IsRunning(pane->Window(), pane->TimerId()));
}

TEST_F(CycleTest, TheMasterCpuRowFollowsTheDevicesHSeriesFlagAtEachShow)
{
    Doc().m_pCurDevice->SetFlag(DeviceSlot::H_Series, TRUE);
    auto pane = Host(Pane::Device);
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(pane->Window(), 6011)));
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(pane->Window(), 6013)));

    // Cleared while the pane stands, and followed at the next show, so the pane is hidden and
    // shown again before the row is looked at.
    Doc().m_pCurDevice->SetFlag(DeviceSlot::H_Series, FALSE);
    pane->Dialog().ShowWindow(SW_HIDE);
    pane->Dialog().ShowWindow(SW_SHOW);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(pane->Window(), 6011)));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(pane->Window(), 6013)));
}

TEST_F(CycleTest, SwitchingTabsShowsTheOtherPageWithoutARefreshAndBothPagesFollowTheTicks)
{
    auto pane = Host(Pane::SystemStats);
    auto& stats = static_cast<CSystemStatsDlg&>(pane->Dialog());
    ASSERT_TRUE(stats.m_pInfoPage && stats.m_pDebugPage);
    EXPECT_TRUE(stats.m_pInfoPage->IsWindowVisible());
    EXPECT_FALSE(stats.m_pDebugPage->IsWindowVisible());
    fake.ClearCalls();

    ShowSystemStatsPage(stats, 1);

    EXPECT_TRUE(stats.m_pDebugPage->IsWindowVisible());
    EXPECT_FALSE(stats.m_pInfoPage->IsWindowVisible());
    EXPECT_TRUE(fake.Calls().empty());
    EXPECT_EQ(timers.Elapse(pane->Window(), 1), 1000u);

    // Numbers the answers by position, so tick13 proves that field 2818 got the value of position
    // 13 and no neighbour's.
    AnswerTexts(Pane::SystemStats, "tick");
    timers.Fire(pane->Window(), 1);
    EXPECT_EQ(pane->Field(2802), "tick0") << "the hidden page follows too";
    EXPECT_EQ(pane->Field(2818), "tick13") << "into a field the template hides";
    EXPECT_EQ(pane->Field(2833), "tick21");
}

// Each page lies on the tab control's body in its colours.
TEST_F(CycleTest, ThePagesShowInTheColoursOfTheTabControlsBody)
{
    auto pane = Host(Pane::SystemStats);
    auto& stats = static_cast<CSystemStatsDlg&>(pane->Dialog());
    for (int nPage : { 0, 1 }) {
        ShowSystemStatsPage(stats, nPage);
        CWnd* pPage = nPage ? static_cast<CWnd*>(stats.m_pDebugPage) : static_cast<CWnd*>(stats.m_pInfoPage);
        CRect rcOnTab;
        pPage->GetWindowRect(&rcOnTab);
        stats.m_tab.ScreenToClient(&rcOnTab);
        // Compares a pixel inside the page with one of the tab's body beside it. For a page at (4,
        // 24) on the tab that is (2, 34), two to the left of its edge and ten below its top.
        EXPECT_EQ(ScreenColour(pPage->m_hWnd, { 1, 1 }),
                  ScreenColour(stats.m_tab.m_hWnd, { rcOnTab.left - 2, rcOnTab.top + 10 }))
            << "page " << nPage;
    }
}

TEST_F(CycleTest, TheContextMenuGoesToTheMainWindow)
{
    auto pane = Host(Pane::DataBlock);
    menus.Answer(0);
    pane->Dialog().SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(20, 30));

    ASSERT_EQ(menus.Shown().size(), 1u);
    const PopupMenuScript::Popup& popup = menus.Shown()[0];
    EXPECT_EQ(popup.owner, Frame().m_hWnd);
    EXPECT_TRUE(popup.flags & TPM_RIGHTBUTTON);
    // The click comes in the pane's coordinates, the menu opens in the screen's, so (20, 30) is
    // turned before it is compared.
    POINT at = { 20, 30 };
    ClientToScreen(pane->Window(), &at);
    EXPECT_EQ(popup.at.x, at.x);
    EXPECT_EQ(popup.at.y, at.y);
    ASSERT_EQ(popup.items.size(), 4u);
    EXPECT_EQ(popup.items[0].text, "Reset");
    EXPECT_EQ(popup.items[0].id, 32795u);
    EXPECT_EQ(popup.items[1].id, 0u);
    EXPECT_EQ(popup.items[2].text, "Config Mode");
    EXPECT_EQ(popup.items[2].id, 32777u);
    EXPECT_EQ(popup.items[3].text, "Stats Mode");
    EXPECT_EQ(popup.items[3].id, 32778u);
}

namespace {

struct HelpCall {
    HWND hWnd;
    std::string file;
    UINT command;
    DWORD_PTR data;
};
std::vector<HelpCall> g_helpCalls;

HWND WINAPI RecordHelp(HWND hWnd, LPCSTR pszFile, UINT uCommand, DWORD_PTR dwData)
{
    // A null file becomes an empty text, as std::string can't be built from null; the test does
    // the same with a missing help path.
    g_helpCalls.push_back({ hWnd, pszFile ? pszFile : "", uCommand, dwData });
    return nullptr;
}

} // namespace

TEST_F(CycleTest, HelpOnAFieldOpensItsTopic)
{
    g_helpCalls.clear();
    SetHtmlHelpHook(RecordHelp);
    auto pane = Host(Pane::Channel);
    HWND hField = GetDlgItem(pane->Window(), 4002);
    HELPINFO info = { sizeof(HELPINFO), HELPINFO_WINDOW, 4002, hField, 0, { 0, 0 } };
    EXPECT_TRUE(pane->Dialog().SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info)));
    // Id 0 and the pane's own window mean no control. The message is still taken as handled, but
    // no second call may be recorded.
    HELPINFO none = { sizeof(HELPINFO), HELPINFO_WINDOW, 0, pane->Window(), 0, { 0, 0 } };
    EXPECT_TRUE(pane->Dialog().SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&none)));
    // Taken off before the asserts, since one that fails returns from the test and would leave the
    // hook set.
    SetHtmlHelpHook(nullptr);

    ASSERT_EQ(g_helpCalls.size(), 1u) << "help without a control opens nothing";
    EXPECT_EQ(g_helpCalls[0].hWnd, hField);
    EXPECT_EQ(g_helpCalls[0].file, app.m_pszHelpFilePath ? app.m_pszHelpFilePath : "");
    EXPECT_EQ(g_helpCalls[0].command, static_cast<UINT>(HH_HELP_CONTEXT));
    EXPECT_EQ(g_helpCalls[0].data, 4002u);
}

TEST_F(CycleTest, ABlockTheDriverNoLongerKnowsRebuildsTheTreeOnlyAfterItsPaneHasShown)
{
    // Clearing the tree selects its root, and the view hides the pane.
    CWnd* pShown = nullptr;
    // Plays the view's part. pShown is null until Host returns, so the handler does nothing if the
    // tree is cleared during the show, and the check of the timeline catches that case.
    tree->onClear = [&pShown] {
        if (pShown)
            pShown->ShowWindow(SW_HIDE);
    };
    fake.FailNext(DriverMethod::GetProperty, E_HANDLE);
    boxes.Answer(IDOK);

    auto pane = Host(Pane::DataBlock);
    pShown = &pane->Dialog();
    EXPECT_TRUE(EventsOf(timeline, "tree").empty()) << "nothing is cleared inside the show";
    EXPECT_TRUE(IsWindowVisible(pane->Window()));

    // The rebuild was put off until the messages run, which is here; clearing the tree then hides
    // the pane.
    RunPendingMessages();

    EXPECT_EQ(EventsOf(timeline, "tree"), (std::vector<std::string>{ "tree: clear", "tree: root" }));
    EXPECT_LT(timeline.Last("box"), timeline.First("tree"));
    EXPECT_FALSE(IsWindowVisible(pane->Window()));
    EXPECT_FALSE(timers.IsRunning(pane->Window(), 4)) << "the hide stopped the cycle";
}

namespace {

// The stand-in's running driver on a clock the test moves.
class LiveTest : public StatsPaneTest, public testing::WithParamInterface<Pane> {
protected:
    void SetUp() override
    {
        StatsPaneTest::SetUp();
        // Set before the driver starts, so that it runs on the test's time from its first moment.
        fake.Core().SetClock([this] { return now; });
        ASSERT_EQ(fake.Core().StartDriver(), DRV_S_OK);
    }
    // One second of the server: one poll of every block.
    void ServerSecond()
    {
        now += 1.0 / 86400;
        fake.Core().Tick();
    }
    double now = 45000.5;
};

// Names the field that counts one up per server second in the four panes the test runs;
// SystemStats falls to the default.
int RequestedField(Pane pane)
{
    switch (pane) {
    case Pane::Channel: return 4002;
    case Pane::Device: return 6002;
    case Pane::DataBlock: return 8003;
    default: return 2802;
    }
}

} // namespace

TEST_P(LiveTest, FiguresMoveWithTheServerAndReadZeroAfterAReset)
{
    // A second passes before the pane is hosted, so its first refresh already finds a count above
    // zero.
    ServerSecond();
    auto pane = Host(GetParam());
    int nBefore = atoi(pane->Field(RequestedField(GetParam())).c_str());
    EXPECT_GT(nBefore, 0);

    // Two seconds but one tick: a count of 5 must become 7, which it can't if the pane counted its
    // own ticks.
    ServerSecond();
    ServerSecond();
    timers.Fire(pane->Window(), pane->TimerId());
    EXPECT_EQ(atoi(pane->Field(RequestedField(GetParam())).c_str()), nBefore + 2);

    // A reset doesn't refresh, so the zero shows at the next tick. No server second lies between,
    // or the count would no longer be 0.
    pane->Reset();
    timers.Fire(pane->Window(), pane->TimerId());
    EXPECT_EQ(pane->Field(RequestedField(GetParam())), "0");
}

// The system pane is left out, as its reset sends nothing and so can bring no figure to zero.
INSTANTIATE_TEST_SUITE_P(Panes, LiveTest,
                         testing::Values(Pane::Channel, Pane::Device, Pane::DataBlock, Pane::SystemStats),
                         PaneParamName);
