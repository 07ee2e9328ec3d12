// The server watch: each tick reads the driver's running and locked states
// and its change count, reloads the tree when the count moved and no dialog
// of the program stands, and reconnects when the server process is gone.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "model/ChannelObj.h"
#include "core/LogViewerSink.h"
#include "DocumentTest.h"
#include "DriverErrors.h"
#include "resource.h"

namespace {

const char kServerGone[] = "The RARIRU server background process is unavailable!\r\nPress OK to reconnect...";

class DocumentWatchTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        long channel = fake.AddChannel();
        fake.AddDataBlock(fake.AddDevice(channel));
        ShowWholeTree();
        Doc().StartServerWatchTimer();
    }

    void TearDown() override
    {
        delete g_pLogViewerSink;
        g_pLogViewerSink = nullptr;
        DocumentTest::TearDown();
    }

    const std::vector<std::string> oneOfEach = { "KVB", "  Channel1", "    Device1", "      Block1" };
    // The tree of a new connection: the root's channels, each closed with
    // its "+" (an unnamed child).
    const std::vector<std::string> newTree = { "KVB", "  Channel1", "    " };
};

TEST_F(DocumentWatchTest, ItReloadsTheTreeOnceWhenTheChangeCountMoves)
{
    EXPECT_EQ(timers.Elapse(Frame().m_hWnd, 7), 1000u);

    WatchTick();
    EXPECT_EQ(Doc().m_nLastChangeCount, fake.Core().ChangeCount());
    EXPECT_EQ(fake.CallCount(DriverMethod::GetChannels), 0) << "the first tick only stores the count";

    WatchTick();
    EXPECT_EQ(fake.CallCount(DriverMethod::GetChannels), 0) << "the same count reloads nothing";

    fake.AddChannel();
    WatchTick();
    EXPECT_EQ(fake.CallCount(DriverMethod::GetChannels), 1);
    EXPECT_EQ(TreeItems(), (std::vector<std::string>{ "KVB", "  Channel1", "    Device1", "      Block1",
                                                      "  Channel2" }));
    EXPECT_EQ(SelectedText(), "KVB");
    EXPECT_EQ(Doc().m_nLastChangeCount, fake.Core().ChangeCount());
    EXPECT_TRUE(boxes.Texts().empty());
}

// The program's own file commands change the server's configuration and
// its change count; the watch does not rebuild the tree again for them.
// Another client's change still rebuilds it, once.
TEST_F(DocumentWatchTest, TheProgramsOwnFileCommandsAreNotRebuiltAgain)
{
    char szTemp[MAX_PATH];
    GetTempPathA(MAX_PATH, szTemp);
    const std::string base = std::string(szTemp) + "ostrel-watch-" + std::to_string(GetCurrentProcessId());
    const std::string kvb = base + ".kvb", csv = base + ".csv", savedKvb = base + "-saved.kvb",
                      savedCsv = base + "-saved.csv";
    ASSERT_EQ(fake.Core().SaveConfigurationAs(csv), DRV_S_OK);
    ASSERT_EQ(fake.Core().SaveConfigurationAs(kvb), DRV_S_OK);
    WatchTick();
    const struct {
        const char* name;
        std::function<void()> run;
        bool bTreeChanges;  // the server's change count moves
    } cases[] = {
        { "New", [&] { Command(ID_FILE_NEW); }, true },
        { "Open", [&] { files.Choose(kvb); Command(ID_FILE_OPEN); }, true },
        { "import", [&] { files.Choose(csv, 2); Command(ID_FILE_OPEN); }, true },
        { "Save", [&] { Command(ID_FILE_SAVE); }, false },
        { "Save As", [&] { files.Choose(savedKvb); Command(ID_FILE_SAVE_AS); }, false },
        { "export", [&] { files.Choose(savedCsv, 2); Command(ID_FILE_SAVE_AS); }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const long nCount = fake.Core().ChangeCount();
        c.run();
        EXPECT_EQ(fake.Core().ChangeCount() != nCount, c.bTreeChanges);
        fake.ClearCalls();
        WatchTick();
        WatchTick();
        EXPECT_EQ(fake.CallCount(DriverMethod::GetChannels), 0) << "the tree was rebuilt";
        EXPECT_EQ(Doc().m_nLastChangeCount, fake.Core().ChangeCount());
    }
    EXPECT_TRUE(boxes.Texts().empty());

    fake.AddChannel();
    WatchTick();
    WatchTick();
    EXPECT_EQ(fake.CallCount(DriverMethod::GetChannels), 1);
    for (const std::string& file : { kvb, csv, savedKvb, savedCsv })
        DeleteFileA(file.c_str());
}

TEST_F(DocumentWatchTest, ItFollowsTheRunningAndLockedStates)
{
    WatchTick();
    fake.Core().StartDriver();
    fake.LockConfiguration(true);
    WatchTick();
    EXPECT_TRUE(Doc().m_bDriverRunning);
    EXPECT_TRUE(Doc().m_bConfigLocked);

    fake.Core().StopDriver();
    fake.LockConfiguration(false);
    WatchTick();
    EXPECT_FALSE(Doc().m_bDriverRunning);
    EXPECT_FALSE(Doc().m_bConfigLocked);

    // An answer that is not S_OK changes nothing.
    fake.Core().StartDriver();
    fake.Next(DriverMethod::GetRunning).Answer(S_FALSE);
    fake.AddChannel();
    WatchTick();
    EXPECT_FALSE(Doc().m_bDriverRunning);
    EXPECT_EQ(fake.CallCount(DriverMethod::GetChannels), 0);
    EXPECT_EQ(Doc().m_pDriver, fake.Server());
    EXPECT_TRUE(boxes.Texts().empty());
}

// The server process went away: one message, the connection dialog, a
// new tree from the new connection, and the timers running again at the
// rate of the new server machine.
TEST_F(DocumentWatchTest, AServerThatIsGoneIsReconnectedWithOneMessage)
{
    RegisterServerTypeLibrary();
    for (HRESULT gone : { HRESULT(0x800706BA), HRESULT(0x800706B5) }) {
        SCOPED_TRACE(std::to_string(static_cast<unsigned long>(gone)));
        registry.SetText(HKEY_LOCAL_MACHINE, DriverDefaultsKey(), "StatisticsRefreshRate", "500");
        Doc().m_nRefreshRate = 1000;
        Doc().m_bCyclicRefresh = FALSE;
        Command(ID_CYCLIC_TREE_REFRESH);
        ASSERT_TRUE(timers.IsRunning(Frame().m_hWnd, 6));
        WatchTick();
        size_t nBoxes = boxes.Texts().size();

        fake.FailNext(DriverMethod::GetRunning, gone);
        boxes.Answer(IDOK);
        bool bDialogSeen = false;
        dialogs.OnOpen(IDD_OLE_SERVER, IDOK, [&](CDialog& dialog) {
            bDialogSeen = true;
            // No timer of the document runs, and a tick already queued
            // finds no server to call.
            EXPECT_FALSE(timers.IsRunning(Frame().m_hWnd, 7));
            EXPECT_FALSE(timers.IsRunning(Frame().m_hWnd, 6));
            EXPECT_EQ(Doc().m_pDriver, nullptr);
            CUserInterfaceDoc::ServerWatchTimerProc(Frame().m_hWnd, WM_TIMER, 7, 0);
            CUserInterfaceDoc::CyclicRefreshTimerProc(Frame().m_hWnd, WM_TIMER, 6, 0);
            dialog.SendMessage(WM_COMMAND, IDC_CONNECT);
        });
        WatchTick();

        EXPECT_TRUE(bDialogSeen);
        ASSERT_EQ(boxes.Texts().size(), nBoxes + 1);
        EXPECT_EQ(boxes.Texts().back(), kServerGone);
        EXPECT_EQ(Doc().m_pDriver, fake.Server());
        EXPECT_TRUE(Doc().m_bConnectedLocal);
        EXPECT_EQ(TreeItems(), newTree);
        EXPECT_EQ(SelectedText(), "KVB");
        EXPECT_EQ(Doc().m_nRefreshRate, 500u);
        EXPECT_EQ(timers.Elapse(Frame().m_hWnd, 7), 500u);
        EXPECT_EQ(timers.Elapse(Frame().m_hWnd, 6), 500u);
        EXPECT_EQ(Doc().m_nLastChangeCount, -1);
        ASSERT_NE(g_pLogViewerSink, nullptr);
    }
}

// A server that does not answer (stopped, not gone): once a call has waited
// the connection's delay, the not-responding dialog comes. Waiting lets the
// late answer through; giving the call up loses the server as one that is
// gone: the call's command says nothing, the watch asks that server nothing
// more, and the one message of a lost server leads to the connection dialog.
TEST_F(DocumentWatchTest, AServerThatDoesNotAnswerIsGivenUpInTheNotRespondingDialogWithOneMessage)
{
    RegisterServerTypeLibrary();
    ASSERT_TRUE(AfxOleInit());
    char szTemp[MAX_PATH];
    GetTempPathA(MAX_PATH, szTemp);
    const std::string path = std::string(szTemp) + "ostrel-busy-" + std::to_string(GetCurrentProcessId()) + ".kvb";
    const struct {
        const char* name;
        DriverMethod blocked;
        std::function<void()> run;
        bool bGiveUp;
        int nGetRunning;  // calls of the running state, the next tick's included
    } cases[] = {
        { "the watch's own call, given up", DriverMethod::GetRunning, [this] { WatchTick(); }, true, 2 },
        { "Save's call, given up", DriverMethod::SaveConfiguration, [this] { Command(ID_FILE_SAVE); }, true, 0 },
        { "waited for again, the answer comes", DriverMethod::GetRunning, [this] { WatchTick(); }, false, 2 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AfxOleGetMessageFilter()->SetMessagePendingDelay(20000);
        ASSERT_EQ(fake.Core().SaveConfigurationAs(path), DRV_S_OK);
        Doc().SetPathName(path.c_str(), FALSE);
        WatchTick();
        const size_t nBoxes = boxes.Texts().size();
        fake.Next(c.blocked).Blocks(30000);
        dialogs.OnOpen(AFX_IDD_NOT_RESPONDING, IDCANCEL, [&](CDialog& dialog) {
            dialog.SendDlgItemMessage(c.bGiveUp ? IDABORT : IDOK, BM_CLICK);
        });
        if (c.bGiveUp) {
            boxes.Answer(IDOK);
            dialogs.OnOpen(IDD_OLE_SERVER, IDOK, [](CDialog& dialog) { dialog.SendMessage(WM_COMMAND, IDC_CONNECT); });
        }
        fake.ClearCalls();

        c.run();
        WatchTick();

        EXPECT_EQ(fake.CallCount(DriverMethod::GetRunning), c.nGetRunning) << "the server given up is asked no more";
        const std::vector<std::string> texts = boxes.Texts();
        const std::vector<std::string> shown(texts.begin() + nBoxes, texts.end());
        EXPECT_EQ(shown, c.bGiveUp ? std::vector<std::string>{ kServerGone } : std::vector<std::string>{});
        EXPECT_EQ(Doc().m_pDriver, fake.Server());
        EXPECT_FALSE(AfxOleGetMessageFilter()->IsServerGivenUp()) << "the new connection's calls wait again";
        EXPECT_EQ(TreeItems(), newTree);
    }
    DeleteFileA(path.c_str());
}

TEST_F(DocumentWatchTest, AReconnectionWithoutAServerClosesTheProgramWithoutAQuestion)
{
    fake.SetServerGone(true);
    boxes.Answer(IDOK);
    dialogs.OnOpen(IDD_OLE_SERVER, IDCANCEL);
    WatchTick();

    EXPECT_EQ(Doc().m_pDriver, nullptr);
    EXPECT_FALSE(timers.IsRunning(Frame().m_hWnd, 7));
    MSG msg;
    EXPECT_TRUE(PeekMessageA(&msg, Frame().m_hWnd, WM_CLOSE, WM_CLOSE, PM_REMOVE));
    EXPECT_TRUE(Doc().SaveModified());
    EXPECT_EQ(boxes.Texts().size(), 1u);
}

// A dialog of another command may work on the current objects: the tree is
// reloaded, and a lost server reconnected, only once it has closed.
TEST_F(DocumentWatchTest, TheReloadWaitsUntilTheDialogHasClosed)
{
    WatchTick();
    const long nCountBefore = Doc().m_nLastChangeCount;
    fake.AddChannel();
    fake.Core().StartDriver();
    ReadTemplates();
    dialogs.OnOpen(IDD_TEMPLATES, IDCANCEL, [&](CDialog&) {
        WatchTick();
        EXPECT_TRUE(Doc().m_bDriverRunning);
        EXPECT_EQ(Doc().m_nLastChangeCount, nCountBefore);
        EXPECT_EQ(fake.CallCount(DriverMethod::GetChannels), 0);
    });
    Command(ID_TEMPLATES);

    WatchTick();
    EXPECT_EQ(fake.CallCount(DriverMethod::GetChannels), 1);
    EXPECT_EQ(TreeItems().size(), 5u);
    EXPECT_EQ(Doc().m_nLastChangeCount, fake.Core().ChangeCount());
}

TEST_F(DocumentWatchTest, ALostServerIsReconnectedOnlyOnceTheDialogHasClosed)
{
    ReadTemplates();
    dialogs.OnOpen(IDD_TEMPLATES, IDCANCEL, [&](CDialog&) {
        // Gone once the dialog stands, which has read the current channel.
        fake.SetServerGone(true);
        WatchTick();
        EXPECT_TRUE(boxes.Texts().empty());
        EXPECT_EQ(Doc().m_pDriver, fake.Server());
    });
    Command(ID_TEMPLATES);

    // The server runs again; the program knows its connection to be lost.
    fake.SetServerGone(false);
    boxes.Answer(IDOK);
    dialogs.OnOpen(IDD_OLE_SERVER, IDOK, [](CDialog& dialog) { dialog.SendMessage(WM_COMMAND, IDC_CONNECT); });
    WatchTick();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{ kServerGone });
    EXPECT_EQ(Doc().m_pDriver, fake.Server());
}

}
