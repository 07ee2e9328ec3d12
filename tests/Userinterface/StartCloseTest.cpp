// The program starts under Wine, shows its main window and ends cleanly
// when that window is closed.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "TestPaths.h"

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
    std::string exe = BinPath("KVBRUWQ.EXE");
    std::string cmdLine = "\"" + exe + "\" /L";
    STARTUPINFOA si = { sizeof(si) };
    PROCESS_INFORMATION pi = {};
    ASSERT_TRUE(CreateProcessA(exe.c_str(), &cmdLine[0], nullptr, nullptr, FALSE, 0,
                               nullptr, BinDir().c_str(), &si, &pi)) << GetLastError();

    // The window exists once the program waits for input the first time.
    ASSERT_EQ(WaitForInputIdle(pi.hProcess, 30000), 0u);
    FindByTitle find = { pi.dwProcessId, nullptr };
    EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&find));
    ASSERT_NE(find.found, nullptr);

    PostMessageA(find.found, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForSingleObject(pi.hProcess, 30000), WAIT_OBJECT_0);
    DWORD exitCode = STILL_ACTIVE;
    GetExitCodeProcess(pi.hProcess, &exitCode);
    EXPECT_EQ(exitCode, 0u);
    if (exitCode == STILL_ACTIVE)
        TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
}
