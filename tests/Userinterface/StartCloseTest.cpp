// The program starts under Wine, shows its main window and ends cleanly
// when that window is closed.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "TestPaths.h"
#include "TestProcess.h"

namespace {

struct FindByTitle {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK MatchWindow(HWND hWnd, LPARAM lParam)
{
    auto* find = reinterpret_cast<FindByTitle*>(lParam);
    DWORD pid = 0;
    GetWindowThreadProcessId(hWnd, &pid);
    char title[64] = {};
    GetWindowTextA(hWnd, title, sizeof(title));
    if (pid == find->processId && std::string(title) == "Configurator") {
        find->found = hWnd;
        return FALSE;
    }
    return TRUE;
}

}

TEST(StartClose, MainWindowClosesWithExitCodeZero)
{
    TestProcess program = TestProcess::Start(BinPath("KVBRUWQ.EXE"), "/L");
    ASSERT_TRUE(program.Running()) << program.Error();

    // The window exists once the program waits for input the first time.
    ASSERT_TRUE(program.WaitForInputIdle(30000));
    FindByTitle find = { program.Id(), nullptr };
    EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&find));
    ASSERT_NE(find.found, nullptr);

    PostMessageA(find.found, WM_CLOSE, 0, 0);
    EXPECT_TRUE(program.WaitForExit(30000));
    EXPECT_EQ(program.ExitCode(), 0u);
}
