// The application object: the framework's entry, the message loop with its
// idle time, the end of the loop with the main window, and the profile.
#include "Afx.h"
#include "TestPaths.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class CIdleProbe : public CWnd {
public:
    int m_nIdleUpdates = 0;
    BOOL m_bQuitWhenIdle = FALSE;

protected:
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM, LPARAM)
    {
        ++m_nIdleUpdates;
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
    std::string exe = BinPath("framework_app_probe.exe");
    std::string cmdLine = "\"" + exe + "\" probe-arg";
    STARTUPINFOA si = { sizeof(si) };
    PROCESS_INFORMATION pi = {};
    ASSERT_TRUE(CreateProcessA(exe.c_str(), &cmdLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
    ASSERT_EQ(WaitForSingleObject(pi.hProcess, 30000), WAIT_OBJECT_0);
    DWORD exitCode = 0;
    GetExitCodeProcess(pi.hProcess, &exitCode);
    EXPECT_EQ(exitCode, 7u);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
}

TEST(Application, IdleTimeUpdatesReachTheMainWindowAndItsChildren)
{
    CWinApp app;
    CIdleProbe main;
    ASSERT_TRUE(CreateMainWindow(main));
    CIdleProbe child;
    ASSERT_TRUE(child.Create(AfxRegisterWndClass(0), "child", WS_VISIBLE, CRect(0, 0, 50, 50), &main, 1));
    app.m_pMainWnd = &main;
    main.m_bQuitWhenIdle = TRUE;

    EXPECT_EQ(app.Run(), 3);
    EXPECT_EQ(main.m_nIdleUpdates, 1);
    EXPECT_EQ(child.m_nIdleUpdates, 1);
    app.m_pMainWnd = nullptr;
}

TEST(Application, TheLoopEndsWhenTheMainWindowIsGone)
{
    CWinApp app;
    CWnd main;
    ASSERT_TRUE(CreateMainWindow(main));
    app.m_pMainWnd = &main;
    main.PostMessage(WM_CLOSE);
    EXPECT_EQ(app.Run(), 0);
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
    char path[MAX_PATH];
    GetTempPathA(MAX_PATH, path);
    std::string profile = std::string(path) + "framework_profile_test.ini";
    DeleteFileA(profile.c_str());
    free(const_cast<LPSTR>(app.m_pszProfileName));
    app.m_pszProfileName = _strdup(profile.c_str());

    EXPECT_STREQ(app.GetProfileString("Section", "Missing", "fallback"), "fallback");
    EXPECT_EQ(app.GetProfileInt("Section", "Missing", 42), 42u);

    std::string longValue(1000, 'v');
    EXPECT_TRUE(app.WriteProfileString("Section", "Text", longValue.c_str()));
    EXPECT_TRUE(app.WriteProfileInt("Section", "Number", -5));
    EXPECT_EQ(std::string(app.GetProfileString("Section", "Text")), longValue);
    EXPECT_EQ(static_cast<int>(app.GetProfileInt("Section", "Number", 0)), -5);

    EXPECT_TRUE(app.WriteProfileString("Section", "Text", nullptr));
    EXPECT_STREQ(app.GetProfileString("Section", "Text", "gone"), "gone");
    DeleteFileA(profile.c_str());
}
