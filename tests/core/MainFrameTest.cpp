// The main frame on the program's resources: its bars and where they dock,
// the commands and whose handlers take them, the bar toggles, the driver
// server's window, Help Topics, and what the frame leaves behind when it goes.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "core/BaseDriverBrowser.h"
#include "core/LogViewerLib.h"
#include "core/LogViewerSink.h"
#include "DocumentFixture.h"
#include "core/HtmlHelp.h"
#include "shell/UserInterfaceApp.h"
#include "shell/ProgramDoc.h"
#include "resource.h"
#include "ShellTestSupport.h"

namespace {

class MainFrameTest : public DocumentFixture {
protected:
    // The three toolbars share one control id, so each is told apart by its first command.
    HWND ToolBar(UINT nFirstCommand) { return FindToolBar(Frame().m_hWnd, nFirstCommand); }
};

// Screen coordinates let windows with different parents be compared directly.
CRect ScreenRect(HWND hWnd)
{
    CRect rect;
    GetWindowRect(hWnd, &rect);
    return rect;
}

} // namespace

TEST_F(MainFrameTest, TheMenuHasTheCommandsOfEachPopupInOrder)
{
    HMENU hMenu = GetMenu(Frame().m_hWnd);
    ASSERT_NE(hMenu, nullptr);
    // A 0 stands for a separator. The order of the popups is that of the titles below, and both
    // are compared by position.
    const std::vector<std::vector<UINT>> expected = {
        { ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, 0, ID_FILE_MRU_FILE1, 0, ID_APP_EXIT },
        { ID_ADD_CHANNEL, ID_ADD_DEVICE, ID_ADD_DATABLOCK, 0, ID_DELETE },
        { ID_VIEW_TREE_BROWSER, ID_VIEW_TOOLBAR, ID_VIEW_RUNTIME_TOOLBAR, ID_VIEW_CONFIG_TOOLBAR, ID_VIEW_STATUS_BAR, 0,
          ID_SERVER_WINDOW },
        { ID_CONFIG_MODE, ID_STATS_MODE, 0, ID_START, ID_STOP, 0, ID_CYCLIC_TREE_REFRESH },
        { ID_RESET_COUNTERS, ID_TEMPLATES, ID_SETUP, ID_OLE_SERVER, ID_DATASCOPE },
        { ID_HELP_FINDER, 0, ID_APP_ABOUT },
    };
    const char* titles[] = { "&File", "&Edit", "&View", "&Display Mode", "&Options", "&Help" };
    ASSERT_EQ(GetMenuItemCount(hMenu), static_cast<int>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        char title[32] = {};
        GetMenuStringA(hMenu, static_cast<UINT>(i), title, sizeof(title), MF_BYPOSITION);
        EXPECT_STREQ(title, titles[i]);
        EXPECT_EQ(MenuCommands(GetSubMenu(hMenu, static_cast<int>(i))), expected[i]) << titles[i];
    }
}

TEST_F(MainFrameTest, ThreeToolBarsDockAtTheTopInOneRowAndAtTheBottomTheTreeBarAtTheLeft)
{
    HWND hMain = ToolBar(ID_FILE_NEW);
    HWND hRunTime = ToolBar(ID_CYCLIC_TREE_REFRESH);
    HWND hConfig = ToolBar(ID_ADD_CHANNEL);
    ASSERT_TRUE(hMain && hRunTime && hConfig);
    EXPECT_EQ(ToolBarCommands(hMain), (std::vector<UINT>{ ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, 0,
                                                         ID_HELP_FINDER }));
    EXPECT_EQ(ToolBarCommands(hRunTime),
              (std::vector<UINT>{ ID_CYCLIC_TREE_REFRESH, 0, ID_START, ID_STOP, 0, ID_CONFIG_MODE, ID_STATS_MODE, 0,
                                  ID_RESET_COUNTERS, 0, ID_TEMPLATES, 0, ID_SETUP, 0, ID_OLE_SERVER, 0,
                                  ID_DATASCOPE }));
    EXPECT_EQ(ToolBarCommands(hConfig),
              (std::vector<UINT>{ ID_ADD_CHANNEL, 0, ID_ADD_DEVICE, 0, ID_ADD_DATABLOCK, 0, ID_DELETE }));
    // All three have the same id, so looking one up by id could not tell which bar it is. The
    // toggle tests below depend on this.
    for (HWND hBar : { hMain, hRunTime, hConfig })
        EXPECT_EQ(GetDlgCtrlID(hBar), AFX_IDW_TOOLBAR);

    CRect view = ScreenRect(View().m_hWnd);
    CRect main = ScreenRect(hMain), runTime = ScreenRect(hRunTime), config = ScreenRect(hConfig);
    // The same top edge puts the two bars in one row, and the left edge of the second not before
    // the right edge of the first puts them side by side. From top to bottom come this row, the
    // view, the configuration bar and the status bar.
    EXPECT_EQ(runTime.top, main.top);
    EXPECT_GE(runTime.left, main.right);
    EXPECT_LE(main.bottom, view.top);
    EXPECT_GE(config.top, view.bottom);

    HWND hStatus = GetDlgItem(Frame().m_hWnd, AFX_IDW_STATUS_BAR);
    ASSERT_NE(hStatus, nullptr);
    EXPECT_GE(ScreenRect(hStatus).top, config.bottom);
    // With no room given for the edges, SB_GETPARTS returns just the number of parts.
    EXPECT_EQ(SendMessageA(hStatus, SB_GETPARTS, 0, 0), 4);

    ASSERT_NE(Frame().GetTreeBar(), nullptr);
    CRect tree = ScreenRect(Frame().GetTreeBar()->m_hWnd);
    EXPECT_LE(tree.right, view.left);
    EXPECT_NE(FindDescendant(Frame().GetTreeBar()->m_hWnd, WC_TREEVIEWA, IDC_CONFIG_TREE), nullptr);
}

TEST_F(MainFrameTest, MainToolbarTogglesOnlyTheMainToolbarThoughAllThreeShareItsId)
{
    HWND hMain = ToolBar(ID_FILE_NEW);
    HWND hRunTime = ToolBar(ID_CYCLIC_TREE_REFRESH);
    HWND hConfig = ToolBar(ID_ADD_CHANNEL);
    EXPECT_TRUE(IsChecked(ID_VIEW_TOOLBAR));
    Command(ID_VIEW_TOOLBAR);
    EXPECT_FALSE(IsWindowVisible(hMain));
    // A toggle that went by the shared id could hide the wrong bar or more than one, so the other
    // two are checked as well.
    EXPECT_TRUE(IsWindowVisible(hRunTime));
    EXPECT_TRUE(IsWindowVisible(hConfig));
    EXPECT_FALSE(IsChecked(ID_VIEW_TOOLBAR));
    Command(ID_VIEW_TOOLBAR);
    EXPECT_TRUE(IsWindowVisible(hMain));
}

TEST_F(MainFrameTest, EachBarToggleHidesAndShowsItsBarAndChecksItsItemWhileVisible)
{
    struct Toggle {
        UINT nCommand;
        HWND hBar;
    };
    // The handles are taken once, before the first toggle. A bar that was destroyed and made again
    // would have another handle and fail the check for being visible.
    const Toggle toggles[] = {
        { ID_VIEW_RUNTIME_TOOLBAR, ToolBar(ID_CYCLIC_TREE_REFRESH) },
        { ID_VIEW_CONFIG_TOOLBAR, ToolBar(ID_ADD_CHANNEL) },
        { ID_VIEW_TREE_BROWSER, Frame().GetTreeBar()->m_hWnd },
        { ID_VIEW_STATUS_BAR, GetDlgItem(Frame().m_hWnd, AFX_IDW_STATUS_BAR) },
    };
    for (const Toggle& toggle : toggles) {
        // Names the command in a failure message, since the checks in the loop are the same for
        // each bar.
        SCOPED_TRACE(toggle.nCommand);
        ASSERT_NE(toggle.hBar, nullptr);
        EXPECT_TRUE(IsEnabled(toggle.nCommand));
        EXPECT_TRUE(IsChecked(toggle.nCommand));
        Command(toggle.nCommand);
        EXPECT_FALSE(IsWindowVisible(toggle.hBar));
        EXPECT_FALSE(IsChecked(toggle.nCommand));
        Command(toggle.nCommand);
        EXPECT_TRUE(IsWindowVisible(toggle.hBar));
        EXPECT_TRUE(IsChecked(toggle.nCommand));
    }
}

TEST_F(MainFrameTest, TheTreeBarComesBackWithTheSameTreeAndItsItems)
{
    HWND hTree = FindDescendant(Frame().GetTreeBar()->m_hWnd, WC_TREEVIEWA, IDC_CONFIG_TREE);
    ASSERT_NE(hTree, nullptr);
    CTreeCtrl* pTree = static_cast<CTreeCtrl*>(CWnd::FromHandle(hTree));
    // Put in by hand as a mark: it is still there afterwards only if the tree control was hidden
    // and not built anew.
    HTREEITEM hItem = pTree->InsertItem("Line 1");
    // The first command hides the bar and the second shows it again.
    Command(ID_VIEW_TREE_BROWSER);
    Command(ID_VIEW_TREE_BROWSER);
    EXPECT_TRUE(IsWindowVisible(hTree));
    EXPECT_EQ(FindDescendant(Frame().GetTreeBar()->m_hWnd, WC_TREEVIEWA, IDC_CONFIG_TREE), hTree);
    EXPECT_EQ(pTree->GetItemText(hItem), CString("Line 1"));
}

// Each command of the menu reaches the handler of its class: the document's
// object, file, mode and driver commands, the view's Reset Counters, the
// frame's bars, help, server window and log viewer, the application's
// About, Exit and recent files.
TEST_F(MainFrameTest, EachMenuCommandReachesTheHandlerOfItsClass)
{
    // The values are indexes into owners below, so both must keep the same order. Inside this test
    // the names View and Frame hide the fixture's methods, which is why those are called through
    // this.
    enum Owner { Document, View, Frame, Application };
    struct Route {
        UINT nCommand;
        Owner owner;
    };
    const Route routes[] = {
        { ID_FILE_NEW, Document },           { ID_FILE_OPEN, Document },
        { ID_FILE_SAVE, Document },          { ID_FILE_SAVE_AS, Document },
        { ID_FILE_MRU_FILE1, Application },  { ID_APP_EXIT, Application },
        { ID_ADD_CHANNEL, Document },        { ID_ADD_DEVICE, Document },
        { ID_ADD_DATABLOCK, Document },      { ID_DELETE, Document },
        { ID_VIEW_TREE_BROWSER, Frame },     { ID_VIEW_TOOLBAR, Frame },
        { ID_VIEW_RUNTIME_TOOLBAR, Frame },  { ID_VIEW_CONFIG_TOOLBAR, Frame },
        { ID_VIEW_STATUS_BAR, Frame },       { ID_SERVER_WINDOW, Frame },
        { ID_CONFIG_MODE, Document },        { ID_STATS_MODE, Document },
        { ID_START, Document },              { ID_STOP, Document },
        { ID_CYCLIC_TREE_REFRESH, Document },{ ID_RESET_COUNTERS, View },
        { ID_TEMPLATES, Document },          { ID_SETUP, Document },
        { ID_OLE_SERVER, Document },         { ID_DATASCOPE, Frame },
        { ID_HELP_FINDER, Frame },           { ID_APP_ABOUT, Application },
        { ID_HELP, Frame },                  { ID_CONTEXT_HELP, Frame },
        { ID_DEFAULT_HELP, Frame },          { ID_REFRESH_TREE, View },
        { ID_TOGGLE_SERVER_WINDOW, View },
    };
    // Kept as CCmdTarget pointers, the type of info.pTarget, so that the addresses can be
    // compared.
    const CCmdTarget* owners[] = { &Doc(), &this->View(), &this->Frame(), &app };
    for (const Route& route : routes) {
        // Given a handler info, OnCmdMsg only fills in who would take the command and does not run
        // it. So Exit, Delete and the file commands can be asked about without closing or changing
        // anything.
        AFX_CMDHANDLERINFO info = {};
        ASSERT_TRUE(this->Frame().OnCmdMsg(route.nCommand, CN_COMMAND, nullptr, &info)) << route.nCommand;
        EXPECT_EQ(info.pTarget, owners[route.owner]) << route.nCommand;
    }
    // Copy, Paste, Cut, Undo and the panes' keys have no handler.
    for (UINT nCommand : { ID_EDIT_COPY, ID_EDIT_PASTE, ID_EDIT_CUT, ID_EDIT_UNDO, ID_NEXT_PANE, ID_PREV_PANE }) {
        AFX_CMDHANDLERINFO info = {};
        // False means that nothing on the frame's route, from the active view and its document to
        // the frame and the application, has an entry for the command.
        EXPECT_FALSE(this->Frame().OnCmdMsg(nCommand, CN_COMMAND, nullptr, &info)) << nCommand;
    }
}

TEST_F(MainFrameTest, ServerWindowShowsAndHidesTheServersWindowAndIsCheckedWhileItShows)
{
    // Sets the starting state, so the test does not depend on how the fake server begins.
    fake.Core().PutServerWindowVisible(false);
    EXPECT_TRUE(IsEnabled(ID_SERVER_WINDOW));
    EXPECT_FALSE(IsChecked(ID_SERVER_WINDOW));
    Command(ID_SERVER_WINDOW);
    // Read from the fake server itself, which shows that the command reached it and did not just
    // change the item.
    EXPECT_TRUE(fake.Core().ServerWindowVisible());
    EXPECT_TRUE(IsChecked(ID_SERVER_WINDOW));
    Command(ID_SERVER_WINDOW);
    EXPECT_FALSE(fake.Core().ServerWindowVisible());
}

TEST_F(MainFrameTest, ServerWindowOfAServerRunningAsAServiceIsDisabledAndUnchecked)
{
    // The window is set visible, so an unchecked item can only come from the server being a
    // service and not from a hidden window.
    fake.Core().PutServerWindowVisible(true);
    fake.Core().SetIsService(true);
    // The menu item, brought up to date as the menu opens.
    HMENU hView = GetSubMenu(GetMenu(Frame().m_hWnd), 2);
    // Checked beforehand, so that the update has a mark to take away. On an item that was never
    // checked the last line would prove nothing.
    CheckMenuItem(hView, ID_SERVER_WINDOW, MF_BYCOMMAND | MF_CHECKED);
    // The frame runs the update handlers of a popup's items when it gets this message. The 2 is
    // the position of the View popup, counted from 0, as in GetSubMenu above.
    Frame().SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hView), 2);
    UINT nState = GetMenuState(hView, ID_SERVER_WINDOW, MF_BYCOMMAND);
    EXPECT_TRUE(nState & MF_GRAYED);
    EXPECT_FALSE(nState & MF_CHECKED);
}

TEST_F(MainFrameTest, ServerWindowLeavesItsItemAloneWhenTheServerDoesNotAnswer)
{
    // Had the server answered, a service would disable the item. That it stays enabled shows that
    // the update handler stops at the failed call.
    fake.Core().PutServerWindowVisible(true);
    fake.Core().SetIsService(true);
    fake.FailNext(DriverMethod::GetIsService, E_FAIL);
    EXPECT_TRUE(IsEnabled(ID_SERVER_WINDOW));
    // Each FailNext covers one call, and each question about the item runs its update handler
    // again, so the failure is set a second time.
    fake.FailNext(DriverMethod::GetIsService, E_FAIL);
    EXPECT_FALSE(IsChecked(ID_SERVER_WINDOW));
    // Without a server the command does nothing.
    Doc().m_pDriver->Release();
    Doc().m_pDriver = nullptr;
    Command(ID_SERVER_WINDOW);
    // The window was visible from the start, so a command that still reached the server would have
    // hidden it.
    EXPECT_TRUE(fake.Core().ServerWindowVisible());
}

TEST_F(MainFrameTest, HelpTopicsOpensTheHelpFileBesideTheProgram)
{
    HelpRequests help;
    // Both commands must make the same request. The list is emptied for each, so the count of 1
    // belongs to the command just sent.
    for (UINT nCommand : { ID_HELP_FINDER, ID_DEFAULT_HELP }) {
        help.requests.clear();
        Command(nCommand);
        ASSERT_EQ(help.requests.size(), 1u);
        EXPECT_EQ(help.requests[0].hwndCaller, nullptr);
        EXPECT_EQ(help.requests[0].file, std::string(app.m_pszHelpFilePath));
        EXPECT_EQ(help.requests[0].command, static_cast<UINT>(HH_DISPLAY_TOPIC));
        EXPECT_EQ(help.requests[0].data, 0u);
    }
}

TEST_F(MainFrameTest, DatascopeIsDisabledWithoutALogSinkOnTheMenuAndTheToolbar)
{
    // The fixture makes no sink, and this makes sure that none is left from an earlier test.
    ASSERT_EQ(g_pLogViewerSink, nullptr);
    EXPECT_FALSE(IsEnabled(ID_DATASCOPE));
    // Toolbar buttons are brought up to date when the message loop is idle, and the test runs no
    // such loop, so the message is sent by hand. Without it the button would keep its old state.
    Frame().SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_FALSE(SendMessageA(ToolBar(ID_CYCLIC_TREE_REFRESH), TB_ISBUTTONENABLED, ID_DATASCOPE, 0));
}

// What the frame leaves behind when it goes: no timer of the document
// ticks on, the tree maintainer is gone and cleared, an open scope is
// closed and the log sink unsubscribed and gone.
TEST(MainFrameEnd, TheFrameTakesTheTimersTheTreeMaintainerAndTheLogSinkAlong)
{
    // This test builds its objects itself and not through DocumentFixture, because closing the
    // document is what it examines. The locals go in reverse order: the application first, then
    // the fake server, the timers, the profile and the registry.
    RegisterServerTypeLibrary();
    RegistrySandbox registry;
    TempProfile profile;
    TimerScript timers;
    FakeDriverServer fake;
    CUserInterfaceApp app;
    profile.Use(app);
    CSingleDocTemplate* pTemplate = new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CProgramDoc),
                                                           RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CUserInterfaceView));
    // From here on the application owns the template and deletes it, so the test does not.
    app.AddDocTemplate(pTemplate);
    CUserInterfaceDoc* pDoc = static_cast<CUserInterfaceDoc*>(pTemplate->CreateNewDocument());
    CMainFrame* pFrame = static_cast<CMainFrame*>(pTemplate->CreateNewFrame(pDoc));
    ASSERT_NE(pFrame, nullptr);
    // The frame has to be the main window while the test runs, as it is in the program.
    app.m_pMainWnd = pFrame;
    POSITION position = pDoc->GetFirstViewPosition();
    // Commands reach the document by way of the active view. No initial update is run that would
    // choose one, so without this step the cyclic refresh command below would not get to the
    // document.
    pFrame->SetActiveView(pDoc->GetNextView(position));
    HWND hFrame = pFrame->m_hWnd;
    EXPECT_NE(g_pDriverBrowser, nullptr);
    // A plain assignment to the document's members counts no reference, so one is added for each
    // pointer it is given.
    fake.Server()->AddRef();
    pDoc->m_pDriver = fake.Server();
    fake.LogSource()->AddRef();
    pDoc->m_pLogSource = fake.LogSource();
    // Set before the cyclic refresh is switched on below, so that its timer has an interval to
    // start with.
    pDoc->m_nRefreshRate = 1000;
    pDoc->StartServerWatchTimer();
    pFrame->SendMessage(WM_COMMAND, ID_CYCLIC_TREE_REFRESH);
    // Both timers must be running at this point, or the count of 0 at the end would prove nothing.
    ASSERT_TRUE(timers.IsRunning(hFrame, 7));
    ASSERT_TRUE(timers.IsRunning(hFrame, 6));
    pFrame->CreateLogSink();
    // Opens the scope and subscribes the sink, which is what the single Unadvise at the end
    // answers to.
    pFrame->SendMessage(WM_COMMAND, ID_DATASCOPE);
    ASSERT_TRUE(DSIsScopeOpen());

    // Closes the frame with its view and then deletes the document. Neither pDoc nor pFrame may be
    // used after this line, so the checks look only at globals, the timers and the fake server.
    pDoc->OnCloseDocument();
    // The frame is gone, so the application must not keep a pointer to it when it is destroyed
    // itself.
    app.m_pMainWnd = nullptr;

    EXPECT_EQ(timers.Count(), 0u);
    EXPECT_EQ(g_nServerWatchTimer, 0u);
    EXPECT_EQ(g_nCyclicRefreshTimer, 0u);
    EXPECT_EQ(g_pDriverBrowser, nullptr);
    EXPECT_FALSE(DSIsScopeOpen());
    EXPECT_EQ(g_pLogViewerSink, nullptr);
    // Exactly one: the subscription is ended, and not ended a second time as the sink goes.
    EXPECT_EQ(fake.CallCount(DriverMethod::Unadvise), 1);
    MSG msg;
    // When the main window is destroyed, MFC posts a quit message. Left in the thread's queue it
    // would end the message loop of a later test, so it is taken out here.
    while (PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}
