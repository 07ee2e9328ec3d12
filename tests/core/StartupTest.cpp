// The application's start-up: the switches that preset the server, the
// help file beside the program, the version strings and the About box,
// the registration of the document type, and start-up as a whole, which
// ends quietly when the connection dialog is cancelled.
#include <gtest/gtest.h>
#include <string>
#include "shell/AboutDlg.h"
#include "FakeClock.h"
#include "FakeDriverServer.h"
#include "core/LogViewerSink.h"
#include "shell/MainFrm.h"
#include "ModalDialogScript.h"
#include "RegistrySandbox.h"
#include "ServerCreationScript.h"
#include "ShellTestSupport.h"
#include "TempProfile.h"
#include "TestPaths.h"
#include "TimerScript.h"
#include "shell/UserInterfaceApp.h"
#include "core/UserInterfaceDoc.h"
#include "resource.h"

namespace {

// Cuts the one-letter name off the path again, which leaves the folder with its trailing
// separator. A file name can then be appended directly, as in ProgramFolder() + "KVB.CHM".
std::string ProgramFolder()
{
    std::string exe = BinPath("x");
    return exe.substr(0, exe.size() - 1);
}

// HKEY_CLASSES_ROOT redirected to a scratch key below the sandboxed
// HKEY_CURRENT_USER. Where the program may not write the classes, the
// scratch key is volatile: no lasting key can be made below it.
class ClassesRoot {
public:
    // Has to be built while the registry sandbox stands, since the scratch key is made below
    // HKEY_CURRENT_USER. A local in a StartupTest body meets this: the fixture's sandbox is there
    // before it and outlives it.
    explicit ClassesRoot(bool bWritable)
    {
        RegCreateKeyExA(HKEY_CURRENT_USER, "Classes", 0, nullptr,
                        bWritable ? REG_OPTION_NON_VOLATILE : REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr, &m_hRoot,
                        nullptr);
        EXPECT_EQ(RegOverridePredefKey(HKEY_CLASSES_ROOT, m_hRoot), ERROR_SUCCESS);
    }
    ~ClassesRoot()
    {
        // A null key gives HKEY_CLASSES_ROOT its normal meaning back. This comes before the
        // scratch key is closed, so the redirection does not outlast our handle.
        RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
        RegCloseKey(m_hRoot);
    }
    // Looks below m_hRoot directly and not through HKEY_CLASSES_ROOT, so the answer concerns the
    // scratch key alone.
    bool KeyExists(const char* pszKey) const
    {
        HKEY hKey = nullptr;
        if (RegOpenKeyExA(m_hRoot, pszKey, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
            return false;
        RegCloseKey(hKey);
        return true;
    }
    std::string Text(const char* pszKey) const
    {
        char value[MAX_PATH] = {};
        LONG nSize = sizeof(value);
        // RegQueryValueA reads the key's unnamed default value, where class registrations keep
        // their text. If the key is missing, the zeroed buffer yields an empty string.
        RegQueryValueA(m_hRoot, pszKey, value, &nSize);
        return value;
    }
    void Create(const char* pszKey)
    {
        HKEY hKey = nullptr;
        RegCreateKeyA(m_hRoot, pszKey, &hKey);
        RegCloseKey(hKey);
    }

private:
    HKEY m_hRoot = nullptr;
};

// What the start-up's environment holds: the registry, the profile, the
// server in the test process, the modal dialogs and the clock.
class StartupTest : public testing::Test {
protected:
    void SetUp() override { profile.Use(app); }

    // Runs while the fixture's members still stand, so a document left by a successful start is
    // closed with its fake server alive. The globals are reset because they would carry over into
    // the next test.
    void TearDown() override
    {
        if (g_pDoc) {
            g_pDoc->OnCloseDocument();
            g_pDoc = nullptr;
        }
        app.m_pMainWnd = nullptr;
        MSG msg;
        // Closing a main window can post WM_QUIT. Left in the thread's queue, it would end the
        // next message loop, perhaps one in a later test, so it is drained here.
        while (PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
    }

    // The text is kept in a member because m_lpCmdLine is a bare, writable pointer: a local buffer
    // would leave it dangling once Start returns.
    BOOL Start(const char* pszCommandLine)
    {
        m_commandLine = pszCommandLine;
        app.m_lpCmdLine = &m_commandLine[0];
        return app.InitInstance();
    }

    // The order of the members matters: they are built from top to bottom and destroyed in
    // reverse. The application comes after the fakes, so they stand before it is built and until
    // it is gone, and creation needs fake to exist first.
    RegistrySandbox registry;
    TempProfile profile;
    FakeClock clock;
    TimerScript timers;
    ModalDialogScript dialogs;
    FakeDriverServer fake;
    ServerCreationScript creation{ fake };
    CUserInterfaceApp app;

private:
    std::string m_commandLine;
};

} // namespace

TEST(Switches, TheCommandLinePresetsTheServer)
{
    struct Case {
        const char* pszLine;
        const char* pszPreset;
    };
    // The rows fix these rules: /L wins over /N even when it comes later, the name is upper-cased,
    // and blanks, a tab, '=', ':' or quotes around it are dropped. A switch counts only at the
    // start of a word, so "C:/NET/CFG" gives nothing while "/NPLC1" gives PLC1. "/LOG" is not /L,
    // and "/N /X" does not take the next switch for a name.
    const Case cases[] = {
        { "", "" },
        { "/L", "LOCAL_MACHINE" },
        { "-x /l", "LOCAL_MACHINE" },
        { "/N PLC1 /L", "LOCAL_MACHINE" },
        { "/n plc1", "PLC1" },
        { "/N=plc1", "PLC1" },
        { "/N:plc1 more", "PLC1" },
        { "/NPLC1", "PLC1" },
        { "/N\tplc-host", "PLC-HOST" },
        { "/N \"plc1\"", "PLC1" },
        { "/N", "" },
        { "/N ", "" },
        { "/N     ", "" },
        { "/N:", "" },
        { "/N /X", "" },
        { "/N  PLC1", "PLC1" },
        { "C:/NET/CFG", "" },
        { "-x/LOG /N PLC1", "PLC1" },
        { "/LOG", "" },
    };
    for (const Case& c : cases) {
        CUserInterfaceApp app;
        // A copy is needed because m_lpCmdLine points to writable characters and a literal is not
        // writable.
        std::string line = c.pszLine;
        app.m_lpCmdLine = &line[0];
        app.ParseSwitches();
        EXPECT_EQ(app.GetPresetServer(), CString(c.pszPreset)) << "\"" << c.pszLine << "\"";
    }
}

TEST(VersionStrings, TheProgramsSixStringsAreRead)
{
    CUserInterfaceApp app;
    ASSERT_TRUE(app.ReadVersionInfo());
    EXPECT_EQ(app.m_strProductName, CString("Ostrel"));
    EXPECT_EQ(app.m_strProductVersion, CString("7, 0, 0, 1"));
    EXPECT_EQ(app.m_strPrivateBuild, CString("1"));
    EXPECT_EQ(app.m_strFileDescription, CString("Ostrel KVB Configurator"));
    EXPECT_EQ(app.m_strLegalCopyright, CString("Copyright (C) 2026 Mervane"));
    EXPECT_EQ(app.m_strInternalName, CString("KVBRUWQ"));
}

// A value that is missing or empty stops the reading; the ones before it stay.
TEST(VersionStrings, AMissingOrEmptyValueStopsTheReading)
{
    struct Case {
        const char* pszModule;
        const char* pszLastRead;  // "" when none
    };
    // Each module has its gap at a different place: the first after the product version, the
    // second after the file description.
    const Case cases[] = {
        { "VersionWithoutBuild.dll", "7, 0, 0, 1" },
        { "VersionEmptyCopyright.dll", "Ostrel KVB Configurator" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszModule);
        HMODULE hModule = LoadLibraryA(BinPath(c.pszModule).c_str());
        ASSERT_NE(hModule, nullptr);
        CUserInterfaceApp app;
        app.m_hInstance = hModule;
        EXPECT_FALSE(app.ReadVersionInfo());
        // The product name is read before either gap and the internal name after both, so a filled
        // first string and an empty last one show that the reading began and then stopped.
        EXPECT_EQ(app.m_strProductName, CString("Ostrel"));
        EXPECT_EQ(app.m_strInternalName, CString(""));
        CString lastRead = std::string(c.pszModule) == "VersionWithoutBuild.dll" ? app.m_strProductVersion
                                                                                  : app.m_strFileDescription;
        EXPECT_EQ(lastRead, CString(c.pszLastRead));
        FreeLibrary(hModule);
    }
}

TEST(AboutBox, TheShortVersionTakesTheCharactersAtZeroThreeAndSix)
{
    struct Case {
        const char* pszProductVersion;
        const char* pszShort;
    };
    // In "7, 2, 5, 13" the characters at 0, 3 and 6 are 7, 2 and 5, which gives "7.25". Positions
    // past the end add nothing but the point stays, so "7" gives "7." and an empty text ".". The
    // positions fit only while the leading numbers have one digit each.
    const Case cases[] = {
        { "7, 0, 0, 1", "7.00" },
        { "7, 2, 5, 13", "7.25" },
        { "7, 2", "7.2" },
        { "7", "7." },
        { "", "." },
    };
    for (const Case& c : cases)
        EXPECT_EQ(CAboutDlg::ShortVersion(c.pszProductVersion), CString(c.pszShort)) << c.pszProductVersion;
}

TEST(AboutBox, ShowsTheDescriptionVersionAndCopyright)
{
    CUserInterfaceApp app;
    app.m_strFileDescription = "Ostrel KVB Configurator";
    app.m_strProductVersion = "7, 2, 5, 13";
    app.m_strPrivateBuild = "412";
    app.m_strLegalCopyright = "Copyright (C) 2026 Mervane";
    ModalDialogScript dialogs;
    dialogs.OnOpen(IDD_ABOUTBOX, IDOK, [](CDialog& dialog) {
        CString text;
        dialog.GetDlgItemText(IDC_ABOUT_DESCRIPTION, text);
        EXPECT_EQ(text, CString("Ostrel KVB Configurator"));
        dialog.GetDlgItemText(IDC_ABOUT_VERSION, text);
        EXPECT_EQ(text, CString("Version 7.25 Build (412)"));
        dialog.GetDlgItemText(IDC_ABOUT_COPYRIGHT, text);
        EXPECT_EQ(text, CString("Copyright (C) 2026 Mervane"));
    });
    // Sends the command through the message map, as the menu item would, so the test covers the
    // handler's entry as well as the dialog.
    app.OnCmdMsg(ID_APP_ABOUT, CN_COMMAND, nullptr, nullptr);
    // Without this check the test would pass if the box did not open, because the expectations
    // above run only inside the dialog.
    EXPECT_EQ(dialogs.Opened(), std::vector<UINT>{ IDD_ABOUTBOX });
}

TEST_F(StartupTest, CancellingTheConnectionDialogEndsTheStartWithoutAMessage)
{
    ClassesRoot classes(true);
    // The action itself sends the Cancel command, as a click on the button would.
    dialogs.OnOpen(IDD_OLE_SERVER, -1, [](CDialog& dialog) { dialog.SendMessage(WM_COMMAND, IDCANCEL); });
    EXPECT_FALSE(Start(""));
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(g_pDoc, nullptr);
    EXPECT_TRUE(creation.Requests().empty());
    EXPECT_EQ(g_pLogViewerSink, nullptr);
}

TEST_F(StartupTest, APresetLocalServerStartsWithoutTheDialogAndRegistersTheDocumentType)
{
    ClassesRoot classes(true);
    RegisterServerTypeLibrary();
    // ASSERT, because the lines below follow pointers that only a successful start sets.
    ASSERT_TRUE(Start("/L"));

    ASSERT_NE(app.m_pMainWnd, nullptr);
    CMainFrame* pFrame = static_cast<CMainFrame*>(app.m_pMainWnd);
    EXPECT_EQ(g_pDoc, pFrame->GetActiveDocument());
    EXPECT_EQ(g_pDoc->m_pDriver, fake.Server());
    EXPECT_NE(g_pLogViewerSink, nullptr);
    EXPECT_EQ(creation.Requests().size(), 1u);
    EXPECT_TRUE(dialogs.Opened().empty());
    EXPECT_EQ(app.m_strInternalName, CString("KVBRUWQ"));

    EXPECT_EQ(std::string(app.m_pszHelpFilePath), ProgramFolder() + "KVB.CHM");

    EXPECT_EQ(classes.Text("UserInterface.Document"), "UserIn Document");
    EXPECT_EQ(classes.Text("UserInterface.Document\\CLSID"), "{1D7D3052-F448-11CF-88D0-00A024A34B1B}");
    EXPECT_TRUE(classes.KeyExists("CLSID\\{1D7D3052-F448-11CF-88D0-00A024A34B1B}\\LocalServer32"));
    EXPECT_TRUE(classes.KeyExists("UserInterface.Document\\Insertable"));
    // The probe goes again when the start made it.
    EXPECT_FALSE(classes.KeyExists("RARIRU.Document"));
}

TEST_F(StartupTest, AProbeKeyThatWasThereBeforeTheStartStays)
{
    ClassesRoot classes(true);
    // Made before the start, so the start finds the key and must not remove it; in the test above
    // it made the key itself and took it away again.
    classes.Create("RARIRU.Document");
    ASSERT_TRUE(Start("/L"));
    EXPECT_TRUE(classes.KeyExists("RARIRU.Document"));
    EXPECT_TRUE(classes.KeyExists("UserInterface.Document"));
}

TEST_F(StartupTest, WithoutTheRightToWriteTheClassesTheStartGoesOnAndRegistersNothing)
{
    // The volatile root makes the creation of lasting keys fail for an administrator too, so the
    // outcome does not depend on who runs the tests.
    ClassesRoot classes(false);
    ASSERT_TRUE(Start("/L"));
    EXPECT_NE(app.m_pMainWnd, nullptr);
    EXPECT_FALSE(classes.KeyExists("UserInterface.Document"));
}
