// HTML Help's library is loaded at the first help request, from the system
// folder; a library that can't be loaded is not tried again.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "FakeHtmlHelp.h"
#include "core/HtmlHelp.h"
#include "TestPaths.h"

namespace {

// A folder of the test's own that goes with its files at the end.
class TempFolder {
public:
    // The process id keeps apart test programs that run at the same time, and the counter keeps
    // apart the folders of one run. GetTempPathA returns a path that ends in a backslash, so the
    // name is appended as it is.
    TempFolder()
    {
        char base[MAX_PATH];
        GetTempPathA(MAX_PATH, base);
        m_path = std::string(base) + "htmlhelp-" + std::to_string(GetCurrentProcessId()) + "-"
                 + std::to_string(++s_nCount);
        CreateDirectoryA(m_path.c_str(), nullptr);
    }
    ~TempFolder()
    {
        // The files go first, because RemoveDirectoryA takes only an empty folder.
        for (const std::string& file : m_files)
            DeleteFileA(file.c_str());
        RemoveDirectoryA(m_path.c_str());
    }
    // Only makes up the path and notes it for the destructor. The file does not exist until the
    // test writes it, which lets a test name a library that is missing.
    std::string File(const char* name)
    {
        m_files.push_back(m_path + "\\" + name);
        return m_files.back();
    }

private:
    static int s_nCount;
    std::string m_path;
    std::vector<std::string> m_files;
};
int TempFolder::s_nCount = 0;

class HtmlHelpTest : public testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the setting is put back while the folder
    // still exists.
    void TearDown() override { SetHtmlHelpLibrary(nullptr); }

    TempFolder folder;
};

LONG CallCount(HMODULE hLib)
{
    auto count = reinterpret_cast<PFN_FakeHtmlHelpCallCount>(
        reinterpret_cast<void*>(GetProcAddress(hLib, "FakeHtmlHelpCallCount")));
    // -1 tells a library without the export from one that was never called, which gives 0.
    return count ? count() : -1;
}

} // namespace

TEST_F(HtmlHelpTest, TheLibraryIsLoadedAtTheFirstRequestAndTakesIt)
{
    std::string path = folder.File("help.dll");
    ASSERT_TRUE(CopyFileA(BinPath("FakeHtmlHelp.dll").c_str(), path.c_str(), FALSE));
    SetHtmlHelpLibrary(path.c_str());
    // GetModuleHandleA finds only modules that are already loaded and loads nothing itself, so
    // null shows that setting the path did not load the library.
    EXPECT_EQ(GetModuleHandleA(path.c_str()), nullptr);

    HtmlHelpA(nullptr, "C:\\Program\\KVB.CHM", HH_HELP_CONTEXT, 8101);

    HMODULE hLib = GetModuleHandleA(path.c_str());
    ASSERT_NE(hLib, nullptr);
    EXPECT_EQ(CallCount(hLib), 1);
    auto lastCall = reinterpret_cast<PFN_FakeHtmlHelpLastCall>(
        reinterpret_cast<void*>(GetProcAddress(hLib, "FakeHtmlHelpLastCall")));
    FakeHtmlHelpCall call = {};
    lastCall(&call);
    EXPECT_STREQ(call.file, "C:\\Program\\KVB.CHM");
    EXPECT_EQ(call.command, static_cast<UINT>(HH_HELP_CONTEXT));
    EXPECT_EQ(call.data, 8101u);

    HtmlHelpA(nullptr, "C:\\Program\\KVB.CHM", HH_DISPLAY_TOPIC, 0);
    // The count lives in the library's own data. It would start at 0 again if the library were
    // unloaded and loaded anew between the two requests.
    EXPECT_EQ(CallCount(hLib), 2);
}

TEST_F(HtmlHelpTest, ALibraryThatFailedToLoadIsNeverTriedAgain)
{
    std::string path = folder.File("late.dll");
    SetHtmlHelpLibrary(path.c_str());
    EXPECT_EQ(HtmlHelpA(nullptr, "KVB.CHM", HH_DISPLAY_TOPIC, 0), nullptr);

    // The library appears afterwards: help stays silent for the rest of the run.
    ASSERT_TRUE(CopyFileA(BinPath("FakeHtmlHelp.dll").c_str(), path.c_str(), FALSE));
    EXPECT_EQ(HtmlHelpA(nullptr, "KVB.CHM", HH_DISPLAY_TOPIC, 0), nullptr);
    EXPECT_EQ(GetModuleHandleA(path.c_str()), nullptr);
}

TEST_F(HtmlHelpTest, TheSystemLibraryComesFromTheSystemFolderNotTheCurrentOne)
{
    // A library of that name in the current folder is passed over.
    std::string decoy = folder.File("hhctrl.ocx");
    ASSERT_TRUE(CopyFileA(BinPath("FakeHtmlHelp.dll").c_str(), decoy.c_str(), FALSE));
    char previous[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, previous);
    SetCurrentDirectoryA(decoy.substr(0, decoy.rfind('\\')).c_str());
    SetHtmlHelpLibrary(nullptr);

    const UINT kCloseAll = 0x12;
    HtmlHelpA(nullptr, nullptr, kCloseAll, 0);
    // Put back before the fixture ends, because Windows does not remove a folder that is a
    // process's current one.
    SetCurrentDirectoryA(previous);

    EXPECT_EQ(GetModuleHandleA(decoy.c_str()), nullptr);
    // A bare name matches a loaded module from whatever folder, so the full path is compared as
    // well, without regard to case.
    HMODULE hLib = GetModuleHandleA("hhctrl.ocx");
    ASSERT_NE(hLib, nullptr);
    char loaded[MAX_PATH] = {}, system[MAX_PATH] = {};
    GetModuleFileNameA(hLib, loaded, MAX_PATH);
    GetSystemDirectoryA(system, MAX_PATH);
    EXPECT_EQ(lstrcmpiA(loaded, (std::string(system) + "\\hhctrl.ocx").c_str()), 0) << loaded;
}
