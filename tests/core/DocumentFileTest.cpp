// The file commands: New, Open, Save and Save As, each carried out by the
// driver server on the path the user chose, and the save question that New,
// Open and closing ask about a configuration the server reports unsaved.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "DocumentTest.h"
#include "DriverErrors.h"
#include "core/EventLog.h"
#include "core/LogViewerSink.h"
#include "resource.h"

namespace {

typedef std::vector<std::string> Strings;

const char kSaveQuestion[] = "The I/O Driver Configuration has been modified but not saved. \n\rSave changes? ";

class DocumentFileTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        char szTemp[MAX_PATH];
        GetTempPathA(MAX_PATH, szTemp);
        folder = std::string(szTemp) + "ostrel-doc-" + std::to_string(GetCurrentProcessId());
        CreateDirectoryA(folder.c_str(), nullptr);
    }

    void TearDown() override
    {
        for (const std::string& file : { Path("Plant.kvb"), Path("Saved.kvb"), Path("Other.kvb") }) {
            SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileA(file.c_str());
        }
        RemoveDirectoryA(folder.c_str());
        DocumentTest::TearDown();
    }

    std::string Path(const char* name) const { return folder + "\\" + name; }

    static size_t ChannelsIn(CDriverServerCore& core)
    {
        std::vector<long> ids;
        std::vector<std::string> names;
        core.GetChannels(ids, names);
        return ids.size();
    }

    // A configuration of one channel saved in a file of the server, which
    // the document names; then a change the server has not saved.
    void SavedThenChanged()
    {
        fake.AddChannel();
        ASSERT_EQ(fake.Core().SaveConfigurationAs(Path("Plant.kvb")), DRV_S_OK);
        Doc().SetPathName(Path("Plant.kvb").c_str(), FALSE);
        fake.AddChannel();
        ASSERT_FALSE(fake.Core().IsSaved());
    }

    std::string folder;
};

// The save question before New: what each answer does, and a save that
// fails or is cancelled keeping the configuration.
TEST_F(DocumentFileTest, TheSaveQuestionDecidesWhetherNewGoesOn)
{
    enum Save { SAVES, FAILS, CANCELLED };
    const struct {
        const char* name;
        int nAnswer;
        Save save;
        bool bNewRuns;
        size_t nChannelsInFile;  // what the file holds afterwards
    } cases[] = {
        { "no", IDNO, SAVES, true, 1 },
        { "cancel", IDCANCEL, SAVES, false, 1 },
        { "yes", IDYES, SAVES, true, 2 },
        { "yes, the save fails", IDYES, FAILS, false, 1 },
        { "yes, Save As cancelled", IDYES, CANCELLED, false, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.Core().NewConfiguration();
        SavedThenChanged();
        if (c.save == CANCELLED) {
            Doc().SetPathName(Path("Gone.kvb").c_str(), FALSE);
            files.Cancel();
        }
        boxes.Answer(c.nAnswer);
        if (c.save == FAILS) {
            fake.FailNext(DriverMethod::SaveConfiguration, static_cast<HRESULT>(KVB_E_FILE_WRITE));
            boxes.Answer(IDOK);
        }
        fake.ClearCalls();
        const size_t nBoxes = boxes.Texts().size();

        Command(ID_FILE_NEW);

        ASSERT_GT(boxes.Texts().size(), nBoxes);
        EXPECT_EQ(boxes.Texts()[nBoxes], kSaveQuestion);
        EXPECT_EQ(fake.CallCount(DriverMethod::NewConfiguration), c.bNewRuns ? 1 : 0);
        EXPECT_EQ(ChannelsIn(fake.Core()), c.bNewRuns ? 0u : 2u);
        CDriverServerCore file;
        ASSERT_EQ(file.OpenConfiguration(Path("Plant.kvb")), DRV_S_OK);
        EXPECT_EQ(ChannelsIn(file), c.nChannelsInFile);
    }
}

TEST_F(DocumentFileTest, ASavedConfigurationIsReplacedWithoutAQuestion)
{
    fake.AddChannel();
    ASSERT_EQ(fake.Core().SaveConfigurationAs(Path("Plant.kvb")), DRV_S_OK);
    Doc().SetPathName(Path("Plant.kvb").c_str(), FALSE);
    ShowWholeTree();
    Doc().m_bConfigMode = FALSE;

    Command(ID_FILE_NEW);

    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_TRUE(Doc().m_bConfigMode);
    EXPECT_EQ(TreeItems(), std::vector<std::string>{ "KVB" });
    EXPECT_EQ(Doc().GetPathName().GetString(), std::string());
    EXPECT_EQ(Doc().GetTitle().GetString(), std::string("Untitled"));
}

TEST_F(DocumentFileTest, ClosingKeepsTheDocumentWhenItsSaveFails)
{
    SavedThenChanged();
    boxes.Answer(IDYES);
    fake.FailNext(DriverMethod::SaveConfiguration, static_cast<HRESULT>(KVB_E_FILE_WRITE));
    boxes.Answer(IDOK);
    EXPECT_FALSE(Doc().SaveModified());

    boxes.Answer(IDNO);
    EXPECT_TRUE(Doc().SaveModified());

    fake.FailNext(DriverMethod::GetSaved, E_FAIL);
    boxes.Answer(IDOK);
    EXPECT_TRUE(Doc().SaveModified()) << "a server that can't say closes without a question";
    EXPECT_EQ(boxes.Texts().size(), 4u);
}

TEST_F(DocumentFileTest, OpenLetsTheServerOpenTheChosenFile)
{
    fake.AddChannel();
    fake.AddChannel();
    ASSERT_EQ(fake.Core().SaveConfigurationAs(Path("Other.kvb")), DRV_S_OK);
    fake.Core().NewConfiguration();
    Doc().m_strDefaultConfigPath = folder.c_str();
    Doc().m_strDefaultConfigFileName = "Plant.kvb";
    Doc().m_bConfigMode = FALSE;
    files.Choose(Path("Other.kvb"));

    Command(ID_FILE_OPEN);

    ASSERT_EQ(files.Requests().size(), 1u);
    const FileDialogScript::Request& request = files.Requests()[0];
    EXPECT_TRUE(request.bOpen);
    EXPECT_EQ(request.filter, "Config Files (*.KVB)|*.KVB|Text Files (*.CSV)|*.CSV");
    EXPECT_EQ(request.defaultExt, "KVB");
    EXPECT_EQ(request.initialFile, "Plant.kvb");
    EXPECT_EQ(request.initialDir, folder);
    EXPECT_EQ(request.flags & (OFN_FILEMUSTEXIST | OFN_HIDEREADONLY), DWORD(OFN_FILEMUSTEXIST | OFN_HIDEREADONLY));
    EXPECT_EQ(TreeItems(), (std::vector<std::string>{ "KVB", "  Channel1", "  Channel2" }));
    EXPECT_EQ(Doc().GetPathName().GetString(), Path("Other.kvb"));
    EXPECT_EQ(Doc().GetTitle().GetString(), std::string("Other.kvb"));
    EXPECT_TRUE(Doc().m_bConfigMode);
    EXPECT_TRUE(boxes.Texts().empty());
}

// A client of a server out of process runs its timers while it waits for
// an answer, so the server watch may tick in the middle of New or Open:
// after the server has changed the configuration and while the tree is
// filled. The command's change is the program's own: the tree is filled
// once, and it shows the new configuration.
TEST_F(DocumentFileTest, NewAndOpenFillTheTreeOnceWhileTheWatchTicks)
{
    const struct {
        const char* name;
        UINT nCommand;
        std::vector<std::string> items;
    } cases[] = {
        { "New", ID_FILE_NEW, { "KVB" } },
        { "Open", ID_FILE_OPEN, { "KVB", "  Channel1", "  Channel2" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.Core().NewConfiguration();
        fake.AddChannel();
        fake.AddChannel();
        ASSERT_EQ(fake.Core().SaveConfigurationAs(Path("Plant.kvb")), DRV_S_OK);
        Doc().SetPathName(Path("Plant.kvb").c_str(), FALSE);
        ShowWholeTree();
        // The watch has seen the server's count.
        WatchTick();
        if (c.nCommand == ID_FILE_OPEN)
            files.Choose(Path("Plant.kvb"));
        fake.Next(DriverMethod::GetConfigFileName).During([this] { WatchTick(); });
        fake.Next(DriverMethod::GetChannels).During([this] { WatchTick(); });
        fake.ClearCalls();

        Command(c.nCommand);

        EXPECT_EQ(fake.CallCount(DriverMethod::GetChannels), 1);
        EXPECT_EQ(TreeItems(), c.items);
        EXPECT_TRUE(boxes.Texts().empty());
        // Nothing is left for a later tick to fill again.
        fake.ClearCalls();
        WatchTick();
        EXPECT_EQ(fake.CallCount(DriverMethod::GetChannels), 0);
    }
}

TEST_F(DocumentFileTest, OpenAndNewRefusedByTheServerChangeNothing)
{
    fake.AddChannel();
    ShowWholeTree();
    Doc().SetPathName(Path("Plant.kvb").c_str(), FALSE);
    fake.Core().SaveConfigurationAs(Path("Plant.kvb"));

    files.Choose(Path("Missing.kvb"));
    boxes.Answer(IDOK);
    Command(ID_FILE_OPEN);
    fake.LockConfiguration(true);
    boxes.Answer(IDOK);
    Command(ID_FILE_NEW);
    files.Cancel();
    fake.LockConfiguration(false);
    Command(ID_FILE_OPEN);

    EXPECT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(TreeItems(), (std::vector<std::string>{ "KVB", "  Channel1" }));
    EXPECT_EQ(Doc().GetPathName().GetString(), Path("Plant.kvb"));
    EXPECT_EQ(fake.CallCount(DriverMethod::OpenConfiguration), 1);
}

// Save: a local configuration without a file of its own is saved under a
// chosen name; a remote server's path lies on its own machine.
TEST_F(DocumentFileTest, SaveAsksForANameOnlyForALocalConfigurationWithoutAFile)
{
    const struct {
        const char* name;
        BOOL bRemote;
        bool bFileExists;
        bool bPathEmpty;
        bool bAsksForName;
    } cases[] = {
        { "local, its file exists", FALSE, true, false, false },
        { "local, never saved", FALSE, false, true, true },
        { "local, its file is gone", FALSE, false, false, true },
        { "remote, no such file here", TRUE, false, false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeleteFileA(Path("Plant.kvb").c_str());
        if (c.bFileExists)
            fake.Core().SaveConfigurationAs(Path("Plant.kvb"));
        Doc().SetPathName(c.bPathEmpty ? "" : Path("Plant.kvb").c_str(), FALSE);
        Doc().m_bUseRemote = c.bRemote;
        if (c.bAsksForName)
            files.Cancel();
        fake.ClearCalls();
        const size_t nDialogs = files.Requests().size();

        Command(ID_FILE_SAVE);

        EXPECT_EQ(fake.CallCount(DriverMethod::SaveConfiguration), c.bAsksForName ? 0 : 1);
        EXPECT_EQ(files.Requests().size() - nDialogs, c.bAsksForName ? 1u : 0u);
    }
}

TEST_F(DocumentFileTest, SaveAsNamesTheDocumentAfterTheServersFile)
{
    fake.AddChannel();
    Doc().m_strDefaultConfigPath = folder.c_str();
    Doc().SetTitle("Untitled");

    files.Cancel();
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(fake.CallCount(DriverMethod::SaveConfigurationAs), 0);

    files.Choose(Path("Saved.kvb"));
    Command(ID_FILE_SAVE_AS);
    ASSERT_EQ(files.Requests().size(), 2u);
    EXPECT_FALSE(files.Requests()[1].bOpen);
    EXPECT_EQ(files.Requests()[1].initialDir, folder);
    EXPECT_NE(files.Requests()[1].flags & OFN_HIDEREADONLY, 0u);
    EXPECT_EQ(GetFileAttributesA(Path("Saved.kvb").c_str()) != INVALID_FILE_ATTRIBUTES, true);
    EXPECT_EQ(Doc().GetPathName().GetString(), Path("Saved.kvb"));
    EXPECT_EQ(Doc().GetTitle().GetString(), std::string("Saved.kvb"));

    // A server that names no file: the title only says so.
    files.Choose(Path("Other.kvb"));
    fake.Next(DriverMethod::GetConfigFileName).Instead(S_FALSE);
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(Doc().GetTitle().GetString(), std::string("Untitled"));
    EXPECT_EQ(Doc().GetPathName().GetString(), Path("Saved.kvb"));

    files.Choose(Path("NoSuchFolder\\X.kvb"));
    boxes.Answer(IDOK);
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(Doc().GetPathName().GetString(), Path("Saved.kvb"));
}

// A configuration file the user made read-only is not replaced: Save and
// Save As onto it are refused with the driver's text, the file stays as it
// was, and the changes stay in the program: closing asks to save them.
TEST_F(DocumentFileTest, AReadOnlyFileIsNotReplacedAndTheChangesStay)
{
    SavedThenChanged();
    ASSERT_TRUE(SetFileAttributesA(Path("Plant.kvb").c_str(), FILE_ATTRIBUTE_READONLY));
    char szText[260] = {};
    Doc().m_pEventLog->GetMessageText(static_cast<DWORD>(KVB_E_FILE_WRITE), szText, sizeof(szText) - 1);
    ASSERT_STREQ(szText, "The configuration file cannot be written.");
    for (UINT nCommand : { ID_FILE_SAVE, ID_FILE_SAVE_AS }) {
        SCOPED_TRACE(nCommand == ID_FILE_SAVE ? "Save" : "Save As");
        if (nCommand == ID_FILE_SAVE_AS)
            files.Choose(Path("Plant.kvb"));
        boxes.Answer(IDOK);
        const size_t nBoxes = boxes.Texts().size();

        Command(nCommand);

        const std::vector<std::string> texts = boxes.Texts();
        const std::vector<std::string> shown(texts.begin() + nBoxes, texts.end());
        EXPECT_EQ(shown, std::vector<std::string>{ szText });
        CDriverServerCore file;
        ASSERT_EQ(file.OpenConfiguration(Path("Plant.kvb")), DRV_S_OK);
        EXPECT_EQ(ChannelsIn(file), 1u);
        EXPECT_EQ(ChannelsIn(fake.Core()), 2u);
        EXPECT_FALSE(fake.Core().IsSaved());
        EXPECT_EQ(Doc().GetPathName().GetString(), Path("Plant.kvb"));
    }
    boxes.Answer(IDNO);
    EXPECT_TRUE(Doc().SaveModified());
    EXPECT_EQ(boxes.Texts().back(), kSaveQuestion);
}

// Open and Save As with a path pasted into the dialog: the longest path the
// program can use (259 characters) is saved and opened; a longer one is
// refused with one message and the dialog comes again, and the server is
// asked nothing.
TEST_F(DocumentFileTest, APathTooLongIsRefusedAndTheDialogComesAgain)
{
    fake.AddChannel();
    const std::string deep = folder + "\\" + std::string(100, 'd');
    ASSERT_TRUE(CreateDirectoryA(deep.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
    const struct {
        size_t nLength;
        bool bUsable;
    } cases[] = { { 259, true }, { 260, false }, { 275, false }, { 1000, false } };
    for (const auto& c : cases) {
        std::string path = deep + "\\";
        path += std::string(c.nLength - path.size() - 4, 'p') + ".kvb";
        for (UINT nCommand : { ID_FILE_SAVE_AS, ID_FILE_OPEN }) {
            SCOPED_TRACE(std::to_string(c.nLength) + (nCommand == ID_FILE_OPEN ? " Open" : " Save As"));
            files.Choose(path);
            if (!c.bUsable) {
                boxes.Answer(IDOK);
                files.Cancel();
            }
            fake.ClearCalls();
            const size_t nDialogs = files.Requests().size();
            const size_t nBoxes = boxes.Texts().size();

            Command(nCommand);

            EXPECT_EQ(files.Requests().size() - nDialogs, c.bUsable ? 1u : 2u);
            const std::vector<std::string> texts = boxes.Texts();
            const std::vector<std::string> shown(texts.begin() + nBoxes, texts.end());
            EXPECT_EQ(shown, c.bUsable ? Strings{} : Strings{ "The path is too long." });
            const int nServerCalls = fake.CallCount(DriverMethod::SaveConfigurationAs) +
                                     fake.CallCount(DriverMethod::OpenConfiguration);
            EXPECT_EQ(nServerCalls, c.bUsable ? 1 : 0);
            if (c.bUsable) {
                EXPECT_EQ(Doc().GetPathName().GetString(), path);
            }
        }
        DeleteFileA(path.c_str());
    }
    EXPECT_EQ(TreeItems(), (std::vector<std::string>{ "KVB", "  Channel1" }));
    RemoveDirectoryA(deep.c_str());
}

// One title rule whenever a connection is made: the server's file by its
// name, the whole path as the path name, so that Save saves to that file;
// "Untitled" for a server without one. The OLE Server command and the
// reconnection after the server was lost alike.
TEST_F(DocumentFileTest, ANewConnectionTakesTheServersFileByItsName)
{
    const struct {
        const char* name;
        bool bReconnect;
        bool bFile;
    } cases[] = {
        { "OLE Server, a file", false, true },
        { "OLE Server, none", false, false },
        { "reconnection, a file", true, true },
        { "reconnection, none", true, false },
    };
    Doc().StartServerWatchTimer();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.Core().NewConfiguration();
        if (c.bFile)
            SavedThenChanged();
        Doc().SetTitle("Stale");
        dialogs.OnOpen(IDD_OLE_SERVER, IDOK, [](CDialog& dialog) { dialog.SendMessage(WM_COMMAND, IDC_CONNECT); });
        Doc().m_bConnectedLocal = FALSE;
        if (c.bReconnect) {
            fake.FailNext(DriverMethod::GetRunning, HRESULT(0x800706BA));
            boxes.Answer(IDOK);
            WatchTick();
        } else {
            Command(ID_OLE_SERVER);
        }
        ASSERT_EQ(Doc().m_pDriver, fake.Server());
        EXPECT_EQ(Doc().GetPathName().GetString(), c.bFile ? Path("Plant.kvb") : std::string());
        EXPECT_EQ(Doc().GetTitle().GetString(), std::string(c.bFile ? "Plant.kvb" : "Untitled"));
        if (!c.bFile)
            continue;
        fake.ClearCalls();
        Command(ID_FILE_SAVE);
        EXPECT_EQ(fake.CallCount(DriverMethod::SaveConfiguration), 1);
        EXPECT_TRUE(files.Requests().empty()) << "Save asked for a name";
        EXPECT_TRUE(fake.Core().IsSaved());
    }
    delete g_pLogViewerSink;
    g_pLogViewerSink = nullptr;
}

// The title at start-up follows the same rule.
class StartWithFileTest : public DocumentTest {
protected:
    void SetUp() override
    {
        char szTemp[MAX_PATH];
        GetTempPathA(MAX_PATH, szTemp);
        path = std::string(szTemp) + "ostrel-start-" + std::to_string(GetCurrentProcessId()) + ".kvb";
        fake.AddChannel();
        ASSERT_EQ(fake.Core().SaveConfigurationAs(path), DRV_S_OK);
        DocumentTest::SetUp();
    }

    void TearDown() override
    {
        DocumentTest::TearDown();
        DeleteFileA(path.c_str());
    }

    std::string path;
};

TEST_F(StartWithFileTest, TheTitleIsTheServersFileByItsName)
{
    EXPECT_EQ(Doc().GetPathName().GetString(), path);
    EXPECT_EQ(Doc().GetTitle().GetString(), path.substr(path.rfind('\\') + 1));
}
}
