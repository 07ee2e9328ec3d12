// The system pane: the kind of server process, asked at each show, and the
// counts it hands the global symbol list.
#include <algorithm>
#include "runtime/GlobalSymbolDlg.h"
#include "KeyInput.h"
#include "StatsPaneFixture.h"
#include "resource.h"

namespace {

class SystemPaneTest : public StatsPaneTest {
};

struct RunningAs {
    const char* name;
    bool service;
    bool fails;
    const char* text;
};

class RunningAsTest : public StatsPaneTest, public testing::WithParamInterface<RunningAs> {
};

} // namespace

TEST_P(RunningAsTest, ShowsWhatTheServerRunsAs)
{
    auto pane = Host(Pane::System);
    fake.Core().SetIsService(GetParam().service);
    if (GetParam().fails)
        fake.FailNext(DriverMethod::GetIsService, E_FAIL);
    pane->Dialog().ShowWindow(SW_HIDE);
    pane->Dialog().ShowWindow(SW_SHOW);
    EXPECT_EQ(pane->Field(2803), GetParam().text);
    EXPECT_EQ(pane->Field(2801), "RARIRU");
}

INSTANTIATE_TEST_SUITE_P(Servers, RunningAsTest,
                         testing::Values(RunningAs{ "UserProcess", false, false, "User process" },
                                         RunningAs{ "Service", true, false, "Service" },
                                         RunningAs{ "QueryFails", true, true, "" }),
                         [](const testing::TestParamInfo<RunningAs>& info) { return info.param.name; });

TEST_F(SystemPaneTest, TheServiceIsAskedOncePerShow)
{
    auto pane = Host(Pane::System);
    EXPECT_EQ(fake.CallCount(DriverMethod::GetIsService), 1);
    timers.Fire(pane->Window(), 1);
    // The view shows the pane again without hiding it: no new show reaches it.
    pane->Dialog().ShowWindow(SW_SHOW);
    EXPECT_EQ(fake.CallCount(DriverMethod::GetIsService), 1);

    pane->Dialog().ShowWindow(SW_HIDE);
    pane->Dialog().ShowWindow(SW_SHOW);
    EXPECT_EQ(fake.CallCount(DriverMethod::GetIsService), 2);
}

// The focus that comes into the pane (a click on it, the next-pane key)
// goes to its button; a read-only field shows no caret.
TEST_F(SystemPaneTest, TheFocusComingIntoThePaneGoesToItsButtonNotToAReadOnlyField)
{
    auto pane = Host(Pane::System);
    pane->Dialog().SetFocus();
    EXPECT_TRUE(HasFocus(pane->Dialog().GetDlgItem(IDC_GLOBAL_SYMBOL_LIST)->m_hWnd));
}

TEST_F(SystemPaneTest, TheGlobalSymbolListGetsTheCountsOfTheDriverNow)
{
    auto pane = Host(Pane::System);
    // Added after the last refresh.
    long second = fake.AddDevice(channel);
    fake.AddDataBlock(second);
    fake.AddDataBlock(second);
    fake.ClearCalls();
    int nDevices = -1, nBlocks = -1;
    CUserInterfaceDoc* pDoc = nullptr;
    dialogs.OnOpen(199, IDCANCEL, [&](CDialog& dialog) {
        auto& symbols = static_cast<CGlobalSymbolDlg&>(dialog);
        nDevices = symbols.m_nDeviceCount;
        nBlocks = symbols.m_nBlockCount;
        pDoc = symbols.m_pDoc;
    });

    pane->Dialog().SendMessage(WM_COMMAND, MAKEWPARAM(2701, BN_CLICKED),
                               reinterpret_cast<LPARAM>(GetDlgItem(pane->Window(), 2701)));

    EXPECT_EQ(nDevices, 2);
    EXPECT_EQ(nBlocks, 3);
    EXPECT_EQ(pDoc, &Doc());
    // The pane's own refresh comes before the dialog's calls.
    const auto first = std::find_if(fake.Calls().begin(), fake.Calls().end(),
                                    [](const FakeCall& call) { return call.method == DriverMethod::GetProperty; });
    ASSERT_NE(first, fake.Calls().end());
    EXPECT_EQ(first->names, (std::vector<std::string>{ "Name", "ProgramPathAndName", "ChannelCount", "DeviceCount",
                                                       "DataBlockCount" }));
}

TEST_F(SystemPaneTest, WithoutAServerTheButtonOpensNothing)
{
    auto pane = Host(Pane::System);
    IDriverServer* pDriver = Doc().m_pDriver;
    Doc().m_pDriver = nullptr;
    pane->Dialog().SendMessage(WM_COMMAND, MAKEWPARAM(2701, BN_CLICKED),
                               reinterpret_cast<LPARAM>(GetDlgItem(pane->Window(), 2701)));
    Doc().m_pDriver = pDriver;
    EXPECT_TRUE(dialogs.Opened().empty());
}
