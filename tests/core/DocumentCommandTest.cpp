// The document's commands on the configuration as a whole: display modes,
// driver start and stop, the tree's state images, templates, setup and the
// choice of the server, and the rules that enable and check them.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "model/ChannelObj.h"
#include "DocumentTest.h"
#include "DriverErrors.h"
#include "core/LogViewerSink.h"
#include "setup/PropertyPageBrowser.h"
#include "setup/PropertyPageDebug.h"
#include "setup/PropertyPagePath.h"
#include "objects/TemplatesDlg.h"
#include "resource.h"

namespace {

// Fixture for the commands of the document. Besides the base class's state it looks after the
// global log sink, which some tests create and the choice of the server may replace.
class DocumentCommandTest : public DocumentTest {
protected:
    void TearDown() override
    {
        // The sink is a global and would otherwise reach the next test. It goes before the base
        // class takes down the fake server, whose log source it may still hold; deleting a null
        // pointer does nothing.
        delete g_pLogViewerSink;
        g_pLogViewerSink = nullptr;
        DocumentTest::TearDown();
    }

    // The page of the sheet at that position.
    template <class Page>
    static Page& PageAt(CPropertySheet& sheet, int nPage)
    {
        // A page gets its window and controls when it is first made active, and the page left for
        // it takes over its controls. The cast below is unchecked, so the caller must name the
        // class that belongs to the position.
        sheet.SetActivePage(nPage);
        return *static_cast<Page*>(sheet.GetActivePage());
    }
};

// The rules of the command states, one row a state of the document:
// configuration or statistics mode, the kind of the selected object, the
// driver running, the configuration locked.
TEST_F(DocumentCommandTest, CommandsAreEnabledAndCheckedByModeKindRunningAndLock)
{
    // Letters of the commands that depend on the state.
    const struct {
        // The letters of the enabled commands are joined in the order of this table, so the
        // strings in the rows must keep that order. Y appears in no row: copying a device is
        // disabled in each of these states.
        UINT nID;
        char letter;
    } commands[] = {
        { ID_FILE_NEW, 'N' }, { ID_FILE_OPEN, 'O' }, { ID_ADD_CHANNEL, 'C' }, { ID_ADD_DEVICE, 'D' },
        { ID_ADD_DATABLOCK, 'B' }, { ID_DELETE, 'X' }, { ID_MODIFY, 'M' }, { ID_COPY_DEVICE, 'Y' },
    };
    // In each locked row no letter remains, whatever the mode. In statistics mode without a lock
    // only New and Open are left. In configuration mode the kind decides: 0 gives "NOC", 1 adds D,
    // X and M, and 2 and 3 add B as well.
    const struct {
        BOOL bConfigMode;
        int nKind;
        BOOL bRunning;
        BOOL bLocked;
        const char* enabled;
    } rows[] = {
        { TRUE, 0, FALSE, FALSE, "NOC" },
        { TRUE, 1, FALSE, FALSE, "NOCDXM" },
        { TRUE, 2, FALSE, FALSE, "NOCDBXM" },
        { TRUE, 3, TRUE, FALSE, "NOCDBXM" },
        { TRUE, 0, FALSE, TRUE, "" },
        { TRUE, 1, TRUE, TRUE, "" },
        { TRUE, 2, FALSE, TRUE, "" },
        { TRUE, 3, TRUE, TRUE, "" },
        { FALSE, 0, FALSE, FALSE, "NO" },
        { FALSE, 1, TRUE, FALSE, "NO" },
        { FALSE, 2, FALSE, FALSE, "NO" },
        { FALSE, 3, TRUE, FALSE, "NO" },
        { FALSE, 3, FALSE, TRUE, "" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.bConfigMode ? "config" : "stats") + " kind " + std::to_string(row.nKind) +
                     (row.bRunning ? " running" : "") + (row.bLocked ? " locked" : ""));
        // The state is written straight into the members, so each row stands alone and needs no
        // server calls. The kind is set twice, in the document and through the view's menu flags,
        // and both must agree.
        Doc().m_bConfigMode = row.bConfigMode;
        Doc().m_nCurObjKind = row.nKind;
        View().SetMenuFlags(row.nKind);
        Doc().m_bDriverRunning = row.bRunning;
        Doc().m_bConfigLocked = row.bLocked;

        std::string enabled;
        for (const auto& command : commands) {
            if (IsEnabled(command.nID))
                enabled += command.letter;
        }
        EXPECT_EQ(enabled, row.enabled);
        // These commands don't depend on the row: even a locked configuration leaves them enabled.
        // Templates and Setup have a lock of their own, tested below.
        for (UINT nID : { ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_CONFIG_MODE, ID_STATS_MODE, ID_START, ID_STOP,
                          ID_OLE_SERVER, ID_CYCLIC_TREE_REFRESH, ID_TEMPLATES, ID_SETUP })
            EXPECT_TRUE(IsEnabled(nID)) << nID;
        // The two modes are checked as a pair, and so are Start and Stop: in each state exactly
        // one of the two carries the mark.
        EXPECT_EQ(IsChecked(ID_CONFIG_MODE), row.bConfigMode != FALSE);
        EXPECT_EQ(IsChecked(ID_STATS_MODE), row.bConfigMode == FALSE);
        EXPECT_EQ(IsChecked(ID_START), row.bRunning != FALSE);
        EXPECT_EQ(IsChecked(ID_STOP), row.bRunning == FALSE);
    }
}

TEST_F(DocumentCommandTest, ALockedSetupDisablesTemplatesAndSetupAndTheCyclicRefreshShowsItsState)
{
    Doc().m_bSetupLocked = TRUE;
    EXPECT_FALSE(IsEnabled(ID_TEMPLATES));
    EXPECT_FALSE(IsEnabled(ID_SETUP));
    EXPECT_FALSE(IsChecked(ID_CYCLIC_TREE_REFRESH));
    // Only the member is changed and no timer is started, so the mark follows the document's flag.
    Doc().m_bCyclicRefresh = TRUE;
    EXPECT_TRUE(IsChecked(ID_CYCLIC_TREE_REFRESH));
}

TEST_F(DocumentCommandTest, TheModeCommandsSwitchTheDisplayMode)
{
    Command(ID_STATS_MODE);
    EXPECT_FALSE(Doc().m_bConfigMode);
    Command(ID_CONFIG_MODE);
    EXPECT_TRUE(Doc().m_bConfigMode);
}

// Start and Stop set the running flag before they call the server; a
// refusal shows its error and leaves the flag to the next watch tick.
TEST_F(DocumentCommandTest, StartAndStopSetTheFlagBeforeTheServerAnswers)
{
    // bRunning is the document's flag after the command, bServerRuns the state of the server
    // itself. They part in the third case: a refused Start leaves the flag TRUE while the server
    // stands still.
    const struct {
        UINT nID;
        DriverMethod method;
        bool bFails;
        BOOL bRunning;
        bool bServerRuns;
    } cases[] = {
        { ID_START, DriverMethod::StartDriver, false, TRUE, true },
        { ID_STOP, DriverMethod::StopDriver, false, FALSE, false },
        { ID_START, DriverMethod::StartDriver, true, TRUE, false },
        { ID_STOP, DriverMethod::StopDriver, true, FALSE, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.nID == ID_START ? "start" : "stop") + (c.bFails ? " refused" : ""));
        // Each case starts from a stopped server and the opposite of the expected flag, so a flag
        // that the command didn't touch would fail. The refused Stop therefore ends with a server
        // that isn't running either.
        fake.Core().StopDriver();
        Doc().m_bDriverRunning = !c.bRunning;
        // The boxes of earlier cases stay in the list, so only the growth is compared: one box for
        // a refusal, none otherwise.
        const size_t nBoxes = boxes.Texts().size();
        if (c.bFails) {
            fake.FailNext(c.method, E_FAIL);
            boxes.Answer(IDOK);
        }
        Command(c.nID);
        EXPECT_EQ(Doc().m_bDriverRunning, c.bRunning);
        EXPECT_EQ(fake.Core().IsRunning(), c.bServerRuns);
        EXPECT_EQ(boxes.Texts().size() - nBoxes, c.bFails ? 1u : 0u);
    }
}

// The cyclic refresh takes the rate when it is switched on; a rate changed
// later reaches it at the next switch-on.
TEST_F(DocumentCommandTest, TheCyclicRefreshRunsAtTheRateItWasSwitchedOnWith)
{
    long channel = fake.AddChannel();
    ShowWholeTree();
    // The rate is set before the command, since switching on is the moment when it is read.
    Doc().m_nRefreshRate = 2000;

    Command(ID_CYCLIC_TREE_REFRESH);
    EXPECT_TRUE(Doc().m_bCyclicRefresh);
    EXPECT_EQ(timers.Elapse(Frame().m_hWnd, 6), 2000u);
    EXPECT_EQ(g_nCyclicRefreshTimer, 6u);

    fake.ClearCalls();
    // Runs one tick at once. The calls were cleared just before, so the two that follow belong to
    // this tick alone.
    timers.Fire(Frame().m_hWnd, 6);
    // An enabled, collapsed channel: its enable state and its summary alarm.
    ASSERT_EQ(fake.CallCount(DriverMethod::GetProperty), 2);
    EXPECT_EQ(fake.Calls()[0].ids, std::vector<long>{ channel });
    EXPECT_EQ(fake.Calls()[1].names, std::vector<std::string>{ "DevSumAlarm" });

    // The running timer keeps its 2000 ms. Only off and on again brings the 500, and in between
    // both the timer and its global id are gone.
    Doc().m_nRefreshRate = 500;
    EXPECT_EQ(timers.Elapse(Frame().m_hWnd, 6), 2000u);
    Command(ID_CYCLIC_TREE_REFRESH);
    EXPECT_FALSE(Doc().m_bCyclicRefresh);
    EXPECT_FALSE(timers.IsRunning(Frame().m_hWnd, 6));
    EXPECT_EQ(g_nCyclicRefreshTimer, 0u);
    Command(ID_CYCLIC_TREE_REFRESH);
    EXPECT_EQ(timers.Elapse(Frame().m_hWnd, 6), 500u);
}

TEST_F(DocumentCommandTest, TemplatesOpensItsDialogOnTheDocument)
{
    // Its panes lay themselves out for the current channel.
    Doc().m_pCurChannel->SetId(fake.AddChannel());
    ReadTemplates();
    // Filled in while the dialog is open, because the dialog no longer exists when the command
    // returns. It starts as null, so a dialog that never opened fails the comparison too.
    CUserInterfaceDoc* pDialogsDoc = nullptr;
    dialogs.OnOpen(IDD_TEMPLATES, IDOK, [&](CDialog& dialog) {
        pDialogsDoc = static_cast<CTemplatesDlg&>(dialog).m_pDoc;
    });
    Command(ID_TEMPLATES);
    EXPECT_EQ(pDialogsDoc, &Doc());
}

TEST_F(DocumentCommandTest, SetupPresetsItsPagesAndAppliesThemAfterOk)
{
    // The server's defaults are put into the core directly, and the calls are cleared before the
    // command, so the record holds only what Setup itself does.
    fake.Core().PutDefaultConfigPath("C:\\Configs");
    fake.Core().PutDefaultConfigFileName("Plant.KVB");
    fake.Core().PutDefaultSymbolFileName("Symbols.xml");
    Doc().m_bTreeHasButtons = Doc().m_bTreeHasLines = Doc().m_bTreeLinesAtRoot = TRUE;
    std::vector<UINT> pageTemplates;
    // The script runs inside the command, while the sheet is open. It first visits each page in
    // turn to collect the templates, then goes back to the first one to change it.
    sheets.OnOpen(IDOK, [&](CPropertySheet& sheet) {
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            pageTemplates.push_back(PageAt<CPropertyPage>(sheet, i).GetTemplateId());
        auto& display = PageAt<CPropertyPageBrowser>(sheet, 0);
        EXPECT_EQ(display.m_nRefreshRate, 1000u);
        EXPECT_TRUE(display.m_bHasButtons && display.m_bHasLines && display.m_bLinesAtRoot);
        // The pages take their controls when they are left.
        display.SetDlgItemText(IDC_REFRESH_RATE, "250");
        display.SendDlgItemMessage(IDC_SHOW_LINES, BM_SETCHECK, BST_UNCHECKED);
        auto& paths = PageAt<CPropertyPagePath>(sheet, 1);
        EXPECT_EQ(paths.m_strConfigPath.GetString(), std::string("C:\\Configs"));
        EXPECT_EQ(paths.m_strConfigFileName.GetString(), std::string("Plant.KVB"));
        EXPECT_EQ(paths.m_strSymbolFileName.GetString(), std::string("Symbols.xml"));
        paths.SetDlgItemText(IDC_DEFAULT_SYMBOL_FILE_NAME, "Other.xml");
        // Besides the check, going to this page leaves the path page, and so makes it take
        // "Other.xml" from its field.
        EXPECT_EQ(PageAt<CPropertyPageDebug>(sheet, 4).m_pDriver, fake.Server());
    });
    fake.ClearCalls();

    Command(ID_SETUP);

    EXPECT_EQ(pageTemplates, (std::vector<UINT>{ 106, 8300, 8002, 183, 253 }));
    EXPECT_EQ(Doc().m_nRefreshRate, 250u);
    EXPECT_TRUE(Doc().m_bRefreshRateChanged);
    EXPECT_EQ(registry.Text(HKEY_LOCAL_MACHINE, DriverDefaultsKey(), "StatisticsRefreshRate"), "250");
    EXPECT_FALSE(Doc().m_bTreeHasLines);
    // Only the lines were unticked: the tree loses that style and keeps its buttons and the lines
    // at the root.
    EXPECT_EQ(tree.GetStyle() & (TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT),
              DWORD(TVS_HASBUTTONS | TVS_LINESATROOT));
    EXPECT_EQ(fake.Core().DefaultSymbolFileName(), "Other.xml");
    EXPECT_EQ(fake.Core().DefaultConfigPath(), "C:\\Configs");
    // The reading calls are filtered out, and the rest must match exactly, so any other call to
    // the server would fail the test. Only the symbol file's name was changed, but all three
    // defaults are written, in this order.
    std::vector<DriverMethod> puts;
    for (const FakeCall& call : fake.Calls()) {
        // The debug page reads its settings each time it is shown.
        if (call.method != DriverMethod::GetDefaultConfigPath && call.method != DriverMethod::GetDefaultConfigFileName &&
            call.method != DriverMethod::GetDefaultSymbolFileName && call.method != DriverMethod::GetProperty)
            puts.push_back(call.method);
    }
    EXPECT_EQ(puts, (std::vector<DriverMethod>{ DriverMethod::PutDefaultConfigPath, DriverMethod::PutDefaultConfigFileName,
                                                DriverMethod::PutDefaultSymbolFileName }));
}

// OK without a change sets the tree's styles again and writes nothing;
// Cancel applies nothing of what the pages hold.
TEST_F(DocumentCommandTest, SetupWritesOnlyWhatChangedAndCancelAppliesNothing)
{
    for (int nResult : { IDOK, IDCANCEL }) {
        SCOPED_TRACE(nResult == IDOK ? "OK" : "Cancel");
        // The style is taken from the control while the document's flag stays TRUE. OK has to
        // bring it back, and Cancel must leave it off, which tells the two apart at the end.
        tree.ModifyStyle(TVS_LINESATROOT, 0);
        Doc().m_bTreeHasButtons = Doc().m_bTreeHasLines = Doc().m_bTreeLinesAtRoot = TRUE;
        Doc().m_bRefreshRateChanged = FALSE;
        sheets.OnOpen(nResult, [&](CPropertySheet& sheet) {
            if (nResult == IDCANCEL) {
                // The pages' members are changed directly and the sheet is cancelled. The document
                // must still have its 1000 ms and the server must get no new path.
                PageAt<CPropertyPageBrowser>(sheet, 0).m_nRefreshRate = 250;
                PageAt<CPropertyPagePath>(sheet, 1).m_strConfigPath = "D:\\Other";
            }
        });
        fake.ClearCalls();

        Command(ID_SETUP);

        EXPECT_EQ(Doc().m_nRefreshRate, 1000u);
        EXPECT_FALSE(Doc().m_bRefreshRateChanged);
        EXPECT_EQ(registry.Text(HKEY_LOCAL_MACHINE, DriverDefaultsKey(), "StatisticsRefreshRate"), "(none)");
        EXPECT_EQ(fake.CallCount(DriverMethod::PutDefaultConfigPath), 0);
        EXPECT_EQ((tree.GetStyle() & TVS_LINESATROOT) != 0, nResult == IDOK);
    }
}

// A log source whose server has gone: every Unadvise fails.
class GoneLogSource : public IDriverLogSource {
public:
    // A plain counter that starts with the test's own reference. The object lives on the stack, so
    // Release must not delete it; the count only shows whether the sink gave its reference back.
    LONG nRefs = 1;
    int nUnadvises = 0;

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override
    {
        if (riid != IID_IUnknown && riid != IID_IDispatch && riid != IID_IDriverLogSource) {
            *ppv = nullptr;
            return E_NOINTERFACE;
        }
        *ppv = this;
        // The pointer handed out carries a reference for the caller, as COM requires. A refused
        // interface gives a null pointer and none.
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++nRefs; }
    STDMETHODIMP_(ULONG) Release() override { return --nRefs; }
    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }
    STDMETHODIMP Advise(IUnknown*, LONG, LONG* cookie) override
    {
        *cookie = 1;
        // Subscribing works, so the sink has a subscription to end later. Only ending it fails, as
        // with a server that went away in between.
        return S_OK;
    }
    STDMETHODIMP Unadvise(LONG) override
    {
        ++nUnadvises;
        return HRESULT_FROM_WIN32(RPC_S_SERVER_UNAVAILABLE);
    }
};

// The choice of the server again: the log sink of another source than the
// new connection's is replaced (unsubscribed first, also when its source no
// longer answers), one on the connection's own source stays; the tree is
// rebuilt and the watch restarted.
TEST_F(DocumentCommandTest, OleServerConnectsAgainAndRenewsALogSinkOfAnotherSource)
{
    RegisterServerTypeLibrary();
    fake.AddChannel();
    FakeDriverServer otherServer;
    GoneLogSource goneSource;
    const struct {
        const char* name;
        IDriverLogSource* pSource;
        bool bKept;
    } cases[] = {
        { "the connection's own source", fake.LogSource(), true },
        { "another server's source", otherServer.LogSource(), false },
        { "a source that is gone", &goneSource, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the sink of the case before. That may unsubscribe from a source, so the calls
        // are cleared only later, right before the command.
        delete g_pLogViewerSink;
        g_pLogViewerSink = new CLogViewerSink;
        // Init gives the sink its source and must come before Advise, which subscribes there. If
        // either fails the test stops, as the case would have no subscription to renew.
        ASSERT_TRUE(g_pLogViewerSink->Init(c.pSource));
        ASSERT_TRUE(g_pLogViewerSink->Advise());
        // Kept only to compare addresses. The command may delete the object, so nothing is read
        // through this pointer afterwards.
        CLogViewerSink* pOldSink = g_pLogViewerSink;
        // A value other than the expected -1, so the check at the end shows that the command reset
        // it.
        Doc().m_nLastChangeCount = 5;
        // Connect makes a new connection, not finding the local server connected already.
        Doc().m_bConnectedLocal = FALSE;
        dialogs.OnOpen(IDD_OLE_SERVER, IDOK, [](CDialog& dialog) { dialog.SendMessage(WM_COMMAND, IDC_CONNECT); });
        fake.ClearCalls();
        otherServer.ClearCalls();
        const size_t nCreations = creation.Requests().size();

        Command(ID_OLE_SERVER);

        EXPECT_EQ(creation.Requests().size(), nCreations + 1);
        EXPECT_EQ(fake.CallCount(DriverMethod::Unadvise), 0);
        // The old source hears of the end of its subscription once, in the case where the other
        // server owned it. The connection's own source is never unsubscribed.
        EXPECT_EQ(otherServer.CallCount(DriverMethod::Unadvise), c.pSource == otherServer.LogSource() ? 1 : 0);
        ASSERT_NE(g_pLogViewerSink, nullptr);
        EXPECT_EQ(g_pLogViewerSink == pOldSink, c.bKept);
        // Holds for each case: kept or replaced, the sink ends on the log source of the new
        // connection.
        EXPECT_EQ(g_pLogViewerSink->GetLogSource(), fake.LogSource());
        EXPECT_EQ(TreeItems(), (std::vector<std::string>{ "KVB", "  Channel1" }));
        EXPECT_EQ(Doc().GetTitle().GetString(), std::string("Untitled"));
        EXPECT_EQ(timers.Elapse(Frame().m_hWnd, 7), 1000u);
        EXPECT_EQ(Doc().m_nLastChangeCount, -1);
        EXPECT_TRUE(boxes.Texts().empty());
    }
    // The sink tried once to unsubscribe. The failure neither made it try again nor kept it from
    // releasing the source, whose count is back at the test's own reference.
    EXPECT_EQ(goneSource.nUnadvises, 1);
    EXPECT_EQ(goneSource.nRefs, 1) << "the old sink let its source go";
}

TEST_F(DocumentCommandTest, OleServerCancelledKeepsTheConnectionAndItsSink)
{
    RegisterServerTypeLibrary();
    CLogViewerSink* pSink = new CLogViewerSink;
    ASSERT_TRUE(pSink->Init(fake.LogSource()));
    // From here the global owns the sink, and TearDown deletes it. The local pointer serves only
    // for the comparison after the command.
    g_pLogViewerSink = pSink;
    dialogs.OnOpen(IDD_OLE_SERVER, IDOK, [](CDialog& dialog) { dialog.SendMessage(WM_COMMAND, IDCANCEL); });

    Command(ID_OLE_SERVER);

    EXPECT_TRUE(creation.Requests().empty());
    EXPECT_EQ(Doc().m_pDriver, fake.Server());
    EXPECT_EQ(g_pLogViewerSink, pSink);
    EXPECT_EQ(TreeItems(), std::vector<std::string>{ "KVB" });
    MSG msg;
    // No WM_CLOSE waits for the frame: a cancelled choice of the server must not end the program
    // while a connection stands.
    EXPECT_FALSE(PeekMessageA(&msg, Frame().m_hWnd, WM_CLOSE, WM_CLOSE, PM_REMOVE));
}

// While the document has no server (inside a reconnection), no command
// calls one, and none fails.
TEST_F(DocumentCommandTest, WithoutAServerNoCommandCallsOne)
{
    fake.AddChannel();
    ShowWholeTree();
    // The channel, the tree and the selection are set up while there is still a server, so that
    // commands such as Delete have an object to work on.
    Select(1);
    Doc().m_pDriver->Release();
    Doc().m_pDriver = nullptr;
    fake.ClearCalls();
    // The cyclic refresh is in the list twice, to go through both switching on and switching off.
    for (UINT nID : { ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_START, ID_STOP,
                      ID_REFRESH_ONLINE_STATE, ID_CYCLIC_TREE_REFRESH, ID_CYCLIC_TREE_REFRESH, ID_ADD_CHANNEL,
                      ID_ADD_DEVICE, ID_ADD_DATABLOCK, ID_DELETE })
        Command(nID);
    // The watch's timer procedure is called directly, as a tick that falls into the reconnection
    // would do. SaveModified must also return TRUE, so that a missing server doesn't block closing
    // the document.
    CUserInterfaceDoc::ServerWatchTimerProc(Frame().m_hWnd, WM_TIMER, 7, 0);
    EXPECT_TRUE(Doc().SaveModified());
    EXPECT_TRUE(fake.Calls().empty());
    EXPECT_TRUE(boxes.Texts().empty());
}
}
