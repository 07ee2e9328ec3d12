// The program under Wine with the stand-in driver server: "/L" and "/N"
// with a name connect without the connection dialog and show the main
// frame with its bars; without a switch, or with "/N" and no name, the
// dialog shows, and cancelling it ends the program without a message.
#include <gtest/gtest.h>
#include <windows.h>
#include <functional>
#include <string>
#include <vector>
#include "TestPaths.h"
#include "TestProcess.h"

namespace {

const char kConnectionCaption[] = "I/O Driver Server Connection";

struct Windows {
    DWORD processId;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectWindow(HWND hWnd, LPARAM lParam)
{
    auto* windows = reinterpret_cast<Windows*>(lParam);
    DWORD pid = 0;
    GetWindowThreadProcessId(hWnd, &pid);
    if (pid == windows->processId && IsWindowVisible(hWnd))
        windows->found.push_back(hWnd);
    return TRUE;
}

// The program's visible top-level windows.
std::vector<HWND> VisibleWindows(DWORD processId)
{
    Windows windows = { processId, {} };
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows.found;
}

std::string Text(HWND hWnd)
{
    char text[128] = {};
    GetWindowTextA(hWnd, text, sizeof(text));
    return text;
}

std::string ClassName(HWND hWnd)
{
    char name[64] = {};
    GetClassNameA(hWnd, name, sizeof(name));
    return name;
}

// Waits until one of the program's visible windows fits; null when none
// comes while it runs.
HWND WaitForWindow(const TestProcess& program, const std::function<bool(HWND)>& fits)
{
    for (int i = 0; i < 600 && program.Running(); ++i) {
        for (HWND hWnd : VisibleWindows(program.Id())) {
            if (fits(hWnd))
                return hWnd;
        }
        Sleep(50);
    }
    return nullptr;
}

bool IsMainFrame(HWND hWnd)
{
    std::string text = Text(hWnd);
    return text.size() >= 12 && text.compare(text.size() - 12, 12, "Configurator") == 0;
}

struct Descendants {
    const char* pszClass;
    int nId;
    int nCount;
};

BOOL CALLBACK CountDescendant(HWND hWnd, LPARAM lParam)
{
    auto* search = reinterpret_cast<Descendants*>(lParam);
    if (ClassName(hWnd) == search->pszClass && GetDlgCtrlID(hWnd) == search->nId && IsWindowVisible(hWnd))
        ++search->nCount;
    return TRUE;
}

int CountWindows(HWND hParent, const char* pszClass, int nId)
{
    Descendants search = { pszClass, nId, 0 };
    EnumChildWindows(hParent, CountDescendant, reinterpret_cast<LPARAM>(&search));
    return search.nCount;
}

DWORD RunAndWait(const std::string& exe, const std::string& args)
{
    TestProcess process = TestProcess::Start(exe, args);
    if (!process.Running() || !process.WaitForExit(60000))
        return static_cast<DWORD>(-1);
    return process.ExitCode();
}

class ProgramStart : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The stand-in server, registered in the test's prefix.
        ASSERT_EQ(RunAndWait(BinPath("RARIRU.EXE"), "/RegServer"), 0u);
    }

    void SetUp() override
    {
        // The dialog is wanted on start, as on a first run.
        WritePrivateProfileStringA("OLEServerInfo", nullptr, nullptr, "KVBRUWQ.INI");
        WritePrivateProfileStringA("OLEServerInfo", "ShowOnStartup", "TRUE", "KVBRUWQ.INI");
    }

    void TearDown() override { WritePrivateProfileStringA("OLEServerInfo", nullptr, nullptr, "KVBRUWQ.INI"); }

    // Closes the main frame; the program ends with 0.
    void Close(TestProcess& program, HWND hFrame)
    {
        PostMessageA(hFrame, WM_CLOSE, 0, 0);
        EXPECT_TRUE(program.WaitForExit(30000));
        EXPECT_EQ(program.ExitCode(), 0u);
    }
};

} // namespace

TEST_F(ProgramStart, LocalConnectsWithoutTheDialogAndShowsTheFrameWithItsBars)
{
    TestProcess program = TestProcess::Start(BinPath("KVBRUWQ.EXE"), "/L");
    ASSERT_TRUE(program.Running()) << program.Error();
    HWND hFrame = WaitForWindow(program, IsMainFrame);
    ASSERT_NE(hFrame, nullptr);
    for (HWND hWnd : VisibleWindows(program.Id()))
        EXPECT_NE(Text(hWnd), kConnectionCaption);

    EXPECT_NE(GetMenu(hFrame), nullptr);
    EXPECT_EQ(CountWindows(hFrame, "ToolbarWindow32", 0xE800), 3);
    EXPECT_EQ(CountWindows(hFrame, "msctls_statusbar32", 0xE801), 1);
    EXPECT_EQ(CountWindows(hFrame, "SysTreeView32", 1000), 1);
    Close(program, hFrame);
}

// This machine by its name: the server is created by name, and the
// settings are read from that machine's registry.
TEST_F(ProgramStart, ANodeNameConnectsWithoutTheDialog)
{
    char name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD dwLength = sizeof(name);
    ASSERT_TRUE(GetComputerNameA(name, &dwLength));
    TestProcess program = TestProcess::Start(BinPath("KVBRUWQ.EXE"), std::string("/N ") + name);
    ASSERT_TRUE(program.Running()) << program.Error();
    HWND hFrame = WaitForWindow(program, IsMainFrame);
    ASSERT_NE(hFrame, nullptr);
    Close(program, hFrame);
}

TEST_F(ProgramStart, WithoutAPresetTheDialogShowsAndCancelEndsTheProgramWithoutAMessage)
{
    for (const char* pszSwitches : { "", "/N", "/N   " }) {
        SCOPED_TRACE(std::string("\"") + pszSwitches + "\"");
        TestProcess program = TestProcess::Start(BinPath("KVBRUWQ.EXE"), pszSwitches);
        ASSERT_TRUE(program.Running()) << program.Error();
        HWND hDialog = WaitForWindow(program, [](HWND hWnd) { return Text(hWnd) == kConnectionCaption; });
        ASSERT_NE(hDialog, nullptr);
        PostMessageA(hDialog, WM_COMMAND, IDCANCEL, 0);
        // Until the program has gone, no other window comes up.
        for (int i = 0; i < 1500 && !program.WaitForExit(20); ++i) {
            for (HWND hWnd : VisibleWindows(program.Id()))
                ASSERT_EQ(hWnd, hDialog) << "\"" << Text(hWnd) << "\" showed";
        }
        EXPECT_FALSE(program.Running());
        EXPECT_EQ(program.ExitCode(), 0u);
    }
}
