// The application object: the framework's entry, the message loop with its
// idle time, the end of the loop with the main window, and the profile.
#include "Afx.h"
#include "TempProfile.h"
#include "TestPaths.h"
#include "TestProcess.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Counts the idle-update messages that reach a window; the idle test gives the main window, its
// child and a grandchild one probe each, so the counts show how far the update travels.
class CIdleProbe : public CWnd {
public:
    int m_nIdleUpdates = 0;
    BOOL m_bQuitWhenIdle = FALSE;

protected:
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM, LPARAM)
    {
        ++m_nIdleUpdates;
        // PostQuitMessage only marks the queue, so the idle pass under way still reaches the
        // windows below before the loop sees the quit; 3 becomes the result of Run.
        if (m_bQuitWhenIdle)
            PostQuitMessage(3);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CIdleProbe, CWnd)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

BOOL CreateMainWindow(CWnd& wnd)
{
    return wnd.CreateEx(0, AfxRegisterWndClass(0), "main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 200,
                        nullptr, nullptr);
}

}

TEST(Application, TheFrameworksEntryDrivesTheApplicationObject)
{
    // The probe adds 7 to the base class's exit result when the argument matches and 1 when it
    // doesn't, so an exit code of 7 also shows that the command line arrived in m_lpCmdLine.
    TestProcess probe = TestProcess::Start(BinPath("framework_app_probe.exe"), "probe-arg");
    ASSERT_TRUE(probe.Running()) << probe.Error();
    // The limit of 30 seconds turns a message loop that never ends into a failed test instead of a
    // hang.
    ASSERT_TRUE(probe.WaitForExit(30000));
    EXPECT_EQ(probe.ExitCode(), 7u);
}

// A window without its CWnd (a plain control of a form): the idle update
// passes it by, and reaches the CWnd below it.
int g_nPlainIdleUpdates = 0;

LRESULT CALLBACK PlainWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_IDLEUPDATECMDUI)
        ++g_nPlainIdleUpdates;
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

TEST(Application, IdleTimeUpdatesReachTheMainWindowAndItsChildren)
{
    CWinApp app;
    CIdleProbe main;
    ASSERT_TRUE(CreateMainWindow(main));
    CIdleProbe child;
    ASSERT_TRUE(child.Create(AfxRegisterWndClass(0), "child", WS_VISIBLE, CRect(0, 0, 50, 50), &main, 1));
    WNDCLASSA wc = {};
    wc.lpfnWndProc = PlainWindowProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "IdlePlainWindow";
    // The result isn't checked: when the test is repeated in one process the class is already
    // registered, and CreateWindowA still finds it.
    RegisterClassA(&wc);
    HWND hPlain = CreateWindowA("IdlePlainWindow", "", WS_CHILD | WS_VISIBLE, 60, 0, 50, 50, main.m_hWnd, nullptr,
                                wc.hInstance, nullptr);
    ASSERT_NE(hPlain, nullptr);
    CIdleProbe grandchild;
    // FromHandle supplies the CWnd pointer that Create takes as parent, as the plain window has no
    // object of its own.
    ASSERT_TRUE(grandchild.Create(AfxRegisterWndClass(0), "grandchild", WS_VISIBLE, CRect(0, 0, 20, 20),
                                  CWnd::FromHandle(hPlain), 2));
    // The counter is global, so a count from a former run or from creating the windows must not
    // leak into the check for 0.
    g_nPlainIdleUpdates = 0;
    app.m_pMainWnd = &main;
    main.m_bQuitWhenIdle = TRUE;

    EXPECT_EQ(app.Run(), 3);
    EXPECT_EQ(main.m_nIdleUpdates, 1);
    EXPECT_EQ(child.m_nIdleUpdates, 1);
    EXPECT_EQ(grandchild.m_nIdleUpdates, 1);
    EXPECT_EQ(g_nPlainIdleUpdates, 0);
    // Locals are destroyed in reverse order, main before app; without this the application would
    // still point to a window object that is gone.
    app.m_pMainWnd = nullptr;
}

TEST(Application, TheLoopEndsWhenTheMainWindowIsGone)
{
    CWinApp app;
    CWnd main;
    ASSERT_TRUE(CreateMainWindow(main));
    app.m_pMainWnd = &main;
    // Posted before Run, since Run doesn't return until the loop ends; the message waits in the
    // queue and is the first step towards that end.
    main.PostMessage(WM_CLOSE);
    EXPECT_EQ(app.Run(), 0);
    // The framework clears the pointer itself when the main window is destroyed, so this test
    // needs no reset of its own.
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(main.m_hWnd, nullptr);
}

TEST(Application, NamesComeFromTheProgramAndItsStringTable)
{
    CWinApp app;
    EXPECT_EQ(AfxGetApp(), &app);
    EXPECT_STREQ(app.m_pszAppName, "Framework Tests");
    EXPECT_STREQ(app.m_pszExeName, "framework_tests");
    // A bare file name: the profile lies in the Windows folder.
    EXPECT_STREQ(app.m_pszProfileName, "framework_tests.INI");
    EXPECT_STREQ(app.m_pszHelpFilePath, BinPath("framework_tests.CHM").c_str());
}

TEST(Application, ProfileRoundTrip)
{
    CWinApp app;
    TempProfile profile;
    // Must come before the first profile call, as the default profile name lies in the Windows
    // folder.
    profile.Use(app);

    EXPECT_STREQ(app.GetProfileString("Section", "Missing", "fallback"), "fallback");
    EXPECT_EQ(app.GetProfileInt("Section", "Missing", 42), 42u);

    // 1000 characters are more than a small fixed buffer such as 256 would hold, so a read that
    // cuts the value short fails the comparison.
    std::string longValue(1000, 'v');
    EXPECT_TRUE(app.WriteProfileString("Section", "Text", longValue.c_str()));
    EXPECT_TRUE(app.WriteProfileInt("Section", "Number", -5));
    EXPECT_EQ(std::string(app.GetProfileString("Section", "Text")), longValue);
    // GetProfileInt returns an unsigned value: -5 comes back as 4294967291, and the cast restores
    // the sign.
    EXPECT_EQ(static_cast<int>(app.GetProfileInt("Section", "Number", 0)), -5);
    EXPECT_EQ(profile.Read("Section", "Number"), "-5");

    // A null value deletes the key instead of storing an empty text, so the next read returns its
    // default.
    EXPECT_TRUE(app.WriteProfileString("Section", "Text", nullptr));
    EXPECT_STREQ(app.GetProfileString("Section", "Text", "gone"), "gone");
}

// The old help entry stays silent: no box, no process, no change.
TEST(Application, WinHelpDoesNothing)
{
    CWinApp app;
    app.WinHelp(1163, HELP_CONTEXT);
    app.WinHelp(0, HELP_FINDER);
    EXPECT_EQ(AfxGetApp(), &app);
}

// The program's message filter: calls coming in are taken, and a busy
// server is asked again until the message-pending delay has passed.
TEST(Application, TheMessageFilterRetriesABusyServerForItsDelay)
{
    ASSERT_TRUE(AfxOleInit());
    COleMessageFilter* pFilter = AfxOleGetMessageFilter();
    ASSERT_NE(pFilter, nullptr);
    // AfxOleInit made it the thread's filter.
    IMessageFilter* pRegistered = nullptr;
    // COM has no call that merely reads the current filter; registering null hands back the old
    // one, which is registered again below.
    ASSERT_EQ(CoRegisterMessageFilter(nullptr, &pRegistered), S_OK);
    EXPECT_EQ(pRegistered, static_cast<IMessageFilter*>(pFilter));
    IMessageFilter* pNone = nullptr;
    CoRegisterMessageFilter(pRegistered, &pNone);

    // The filter outlives this test, so its delay is saved here and put back at the end.
    const DWORD dwDelay = pFilter->GetMessagePendingDelay();
    pFilter->SetMessagePendingDelay(20000);
    EXPECT_EQ(pFilter->HandleInComingCall(CALLTYPE_TOPLEVEL, nullptr, 0, nullptr),
              static_cast<DWORD>(SERVERCALL_ISHANDLED));
    // The middle rows pin the limit: with a delay of 20000 ms, 19999 elapsed still retries and
    // 20000 doesn't. An outright rejection isn't retried even at 0.
    const struct {
        DWORD dwTickCount;
        DWORD dwRejectType;
        bool bRetry;
    } cases[] = {
        { 0, SERVERCALL_RETRYLATER, true },
        { 19999, SERVERCALL_RETRYLATER, true },
        { 20000, SERVERCALL_RETRYLATER, false },
        { 0, SERVERCALL_REJECTED, false },
    };
    for (const auto& c : cases) {
        DWORD dwAnswer = pFilter->RetryRejectedCall(nullptr, c.dwTickCount, c.dwRejectType);
        // COM takes -1 as "cancel the call"; other values mean a retry, so the exact wait is left
        // open.
        EXPECT_EQ(dwAnswer != static_cast<DWORD>(-1), c.bRetry) << c.dwTickCount << " " << c.dwRejectType;
    }
    pFilter->SetMessagePendingDelay(dwDelay);
}
