// The program under Wine with the stand-in driver server: "/L" and "/N"
// with a name connect without the connection dialog and show the main
// frame with its bars; without a switch, or with "/N" and no name, the
// dialog shows, and cancelling it ends the program without a message.
// With a configuration in the server, the tree shows it, a selected data
// block shows its pane, and the statistics mode its statistics; selecting
// leaves the configuration saved, and the program ends without asking.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <fstream>
#include <functional>
#include <string>
#include <vector>
#include "DriverServer.h"
#include "TestPaths.h"
#include "TestProcess.h"
#include "ScreenShot.h"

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
    std::vector<HWND> found;
};

BOOL CALLBACK CollectDescendant(HWND hWnd, LPARAM lParam)
{
    auto* search = reinterpret_cast<Descendants*>(lParam);
    if (ClassName(hWnd) == search->pszClass && GetDlgCtrlID(hWnd) == search->nId && IsWindowVisible(hWnd))
        search->found.push_back(hWnd);
    return TRUE;
}

// The visible descendants of that class and id.
std::vector<HWND> VisibleDescendants(HWND hParent, const char* pszClass, int nId)
{
    Descendants search = { pszClass, nId, {} };
    EnumChildWindows(hParent, CollectDescendant, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

int CountWindows(HWND hParent, const char* pszClass, int nId)
{
    return static_cast<int>(VisibleDescendants(hParent, pszClass, nId).size());
}

// The first of them; null when none shows.
HWND VisibleDescendant(HWND hParent, const char* pszClass, int nId)
{
    std::vector<HWND> found = VisibleDescendants(hParent, pszClass, nId);
    return found.empty() ? nullptr : found.front();
}

// A control's text, also in another process.
std::string ControlText(HWND hWnd)
{
    char text[128] = {};
    SendMessageA(hWnd, WM_GETTEXT, sizeof(text), reinterpret_cast<LPARAM>(text));
    return text;
}

// Waits while the program runs until `done`, at most the time given.
bool WaitUntil(const TestProcess& program, const std::function<bool()>& done, DWORD dwMilliseconds = 30000)
{
    for (DWORD i = 0; i < dwMilliseconds / 50 && program.Running(); ++i) {
        if (done())
            return true;
        Sleep(50);
    }
    return false;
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
    // The user starts in the tree of the active main window, where the keys
    // work at once.
    HWND hTree = VisibleDescendant(hFrame, "SysTreeView32", 1000);
    GUITHREADINFO gui = {};
    gui.cbSize = sizeof(gui);
    EXPECT_TRUE(WaitUntil(program, [&] {
        return GetGUIThreadInfo(GetWindowThreadProcessId(hFrame, nullptr), &gui) && gui.hwndFocus == hTree;
    })) << "the focus is in " << ClassName(gui.hwndFocus) << " " << GetDlgCtrlID(gui.hwndFocus);
    EXPECT_EQ(gui.hwndActive, hFrame);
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

// The stand-in server holds two channels; the program started with "/L"
// reaches the same server and shows its whole configuration. The blocks are
// byte blocks in the DB area, as the panes show such blocks: showing them
// has nothing to correct.
TEST_F(ProgramStart, TheTreeShowsTheServersConfigurationAndFollowsTheSelectionAndTheMode)
{
    const std::string path = BinDir() + "\\tree-e2e.KVB";
    {
        std::ofstream file(path, std::ios::binary);
        file << "KVBCONFIG 1\nDRIVER 0\n"
                "CHANNEL 1 0\nName=Line1\nDEVICE 2 1\nName=Press\n"
                "DATABLOCK 3 2\nName=Inputs\nMemArea=0\nDataTypeNum=10\n"
                "DATABLOCK 4 2\nName=Outputs\nMemArea=0\nDataTypeNum=10\n"
                "CHANNEL 5 0\nName=Line2\nDEVICE 6 5\nName=Pump\n"
                "END 7\n";
    }
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
    IDriverServer* pServer = nullptr;
    ASSERT_EQ(CoCreateInstance(CLSID_DriverServer, nullptr, CLSCTX_LOCAL_SERVER, IID_IDriverServer,
                               reinterpret_cast<void**>(&pServer)),
              S_OK);
    BSTR bstrPath = SysAllocString(std::wstring(path.begin(), path.end()).c_str());
    HRESULT hr = pServer->OpenConfiguration(bstrPath);
    SysFreeString(bstrPath);
    ASSERT_EQ(hr, S_OK);

    TestProcess program = TestProcess::Start(BinPath("KVBRUWQ.EXE"), "/L");
    ASSERT_TRUE(program.Running()) << program.Error();
    HWND hFrame = WaitForWindow(program, IsMainFrame);
    ASSERT_NE(hFrame, nullptr);
    // The start-up has filled the tree once the program waits for input.
    EXPECT_TRUE(program.WaitForInputIdle(30000));
    HWND hTree = VisibleDescendant(hFrame, "SysTreeView32", 1000);
    ASSERT_NE(hTree, nullptr);
    // The root with its "+" (a placeholder child); each level comes when
    // it is opened, its items' "+" with it.
    const auto items = [&] { return SendMessageA(hTree, TVM_GETCOUNT, 0, 0); };
    EXPECT_TRUE(WaitUntil(program, [&] { return items() == 2; }));
    HTREEITEM hRoot = TreeView_GetRoot(hTree);
    TreeView_Expand(hTree, hRoot, TVE_EXPAND);
    EXPECT_TRUE(WaitUntil(program, [&] { return items() == 5; })) << "the root's channels, each with its +";
    HTREEITEM hLine1 = TreeView_GetChild(hTree, hRoot);
    TreeView_Expand(hTree, hLine1, TVE_EXPAND);
    EXPECT_TRUE(WaitUntil(program, [&] { return items() == 6; })) << "the channel's device with its +";
    HTREEITEM hPress = TreeView_GetChild(hTree, hLine1);
    TreeView_Expand(hTree, hPress, TVE_EXPAND);
    EXPECT_TRUE(WaitUntil(program, [&] { return items() == 7; })) << "the device's blocks";

    // Root, Line1, Press, Outputs: each shows its pane with its name.
    HTREEITEM hOutputs = TreeView_GetNextSibling(hTree, TreeView_GetChild(hTree, hPress));
    ASSERT_NE(hOutputs, nullptr);
    const struct {
        HTREEITEM hItem;
        int nNameId;
        const char* pszName;
    } selections[] = { { hLine1, 3001, "Line1" }, { hPress, 5001, "Press" }, { hOutputs, 7001, "Outputs" } };
    for (const auto& selection : selections) {
        SCOPED_TRACE(selection.pszName);
        // The program may still wait for the server's last answer of its
        // start-up: it selects after it.
        TreeView_SelectItem(hTree, selection.hItem);
        HWND hName = nullptr;
        WaitUntil(program, [&] { return (hName = VisibleDescendant(hFrame, "Edit", selection.nNameId)) != nullptr; });
        ASSERT_NE(hName, nullptr);
        EXPECT_EQ(ControlText(hName), selection.pszName);
    }
    // Looking at the objects changed nothing.
    VARIANT_BOOL bSaved = VARIANT_FALSE;
    EXPECT_EQ(pServer->GetSaved(&bSaved), S_OK);
    EXPECT_NE(bSaved, VARIANT_FALSE);
    CreateDirectoryA((BinDir() + "\\shots").c_str(), nullptr);
    EXPECT_TRUE(SaveWindowShot(hFrame, BinDir() + "\\shots\\tree-e2e.bmp"));

    // The Display Mode menu's Stats Mode and Config Mode, chosen as the
    // menu chooses them: through the program's queue.
    const int kStatsMode = 32778, kConfigMode = 32777;
    PostMessageA(hFrame, WM_COMMAND, kStatsMode, 0);
    HWND hTitle = nullptr;
    EXPECT_TRUE(WaitUntil(program, [&] { return (hTitle = VisibleDescendant(hFrame, "Static", 1157)) != nullptr; }));
    ASSERT_NE(hTitle, nullptr);
    EXPECT_EQ(ControlText(hTitle).rfind("Data Block Statistics for ", 0), 0u);
    EXPECT_EQ(VisibleDescendant(hFrame, "Edit", 7001), nullptr);
    PostMessageA(hFrame, WM_COMMAND, kConfigMode, 0);
    EXPECT_TRUE(WaitUntil(program, [&] { return VisibleDescendant(hFrame, "Edit", 7001) != nullptr; }));
    EXPECT_EQ(VisibleDescendant(hFrame, "Static", 1157), nullptr);
    // Nothing to save: the program ends without asking.
    Close(program, hFrame);
    pServer->Release();
    CoUninitialize();
    DeleteFileA(path.c_str());
}
