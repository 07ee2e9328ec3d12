// The data monitor's watch-list files: the lines it writes, what a load
// restores, the files it refuses, the file dialogs it asks for, and the exit
// question's save.
#include <gtest/gtest.h>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>
#include "KeyInput.h"
#include "MonitorFixture.h"
#include "runtime/MonitorText.h"

namespace {

// Watch lists, folder contents and box texts are compared as Lines. The tests work through the
// buttons: a path is queued for the file dialog, the button is clicked, and then the bytes on disk
// or the rows with their checks are compared.
typedef std::vector<std::string> Lines;

// A folder of the test's own in the temporary folder, gone at the end.
class WatchFolder {
public:
    // The process id in the name keeps apart test programs that run at the same time. If the
    // folder already exists, creating it fails and the existing one is used.
    WatchFolder()
    {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        m_path = std::string(temp) + "monitor_test_" + std::to_string(GetCurrentProcessId());
        CreateDirectoryA(m_path.c_str(), nullptr);
    }
    // The files go first, because RemoveDirectory removes an empty folder only. The search also
    // returns "." and "..", on which the delete fails without harm.
    ~WatchFolder()
    {
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((m_path + "\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::string file = m_path + "\\" + found.cFileName;
                // DeleteFile refuses a read-only file, so the attributes are reset first.
                SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(file.c_str());
            } while (FindNextFileA(search, &found));
            FindClose(search);
        }
        RemoveDirectoryA(m_path.c_str());
    }

    std::string Path(const std::string& name) const { return m_path + "\\" + name; }
    std::string Write(const std::string& name, const std::string& bytes) const
    {
        // Binary mode keeps "\r\n" and the bytes of each encoding as given. The stream is a
        // temporary that closes at the end of the statement, so the file is complete when its path
        // is returned.
        std::ofstream(Path(name), std::ios::binary) << bytes;
        return Path(name);
    }
    // A file that doesn't exist gives an empty text, not an error. Tests rely on this to show that
    // nothing was saved.
    std::string Read(const std::string& name) const
    {
        std::ifstream in(Path(name), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // The names of the files in the folder.
    Lines Files() const
    {
        Lines names;
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((m_path + "\\*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE)
            return names;
        do {
            // Leaves out "." and "..", so a test can compare the result with the exact files it
            // expects, and a leftover temporary file shows up.
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                names.push_back(found.cFileName);
        } while (FindNextFileA(search, &found));
        FindClose(search);
        return names;
    }

private:
    std::string m_path;
};

// The text as UTF-16LE, with or without the byte-order mark.
std::string Utf16(const std::string& text, bool mark)
{
    // Each char becomes its own value and a zero byte. This is right for ASCII and for a letter
    // such as \xC4, which turns into C4 00, the code U+00C4. The mark's length is given as 2 so
    // that exactly its two bytes are taken.
    std::string bytes = mark ? std::string("\xFF\xFE", 2) : std::string();
    for (char c : text) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

// The first line of every file the monitor writes.
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

// It has no XML declaration, so it serves both as a file to load and, behind kDeclaration, as the
// text expected from a save. As a plain array it lets kWithUnresolved skip the opening line by
// adding that line's length to the pointer.
const char kTwoBlocks[] =
    "<DEVICE name=\"PLC1\">\r\n"
    "<VARIABLE>\r\n"
    "<OP_ADDRESS>DB10.DBW0</OP_ADDRESS>\r\n"
    "<ENABLED>YES</ENABLED>\r\n"
    "</VARIABLE>\r\n"
    "<VARIABLE>\r\n"
    "<OP_ADDRESS>DB10.DBX3.5</OP_ADDRESS>\r\n"
    "<ENABLED>NO</ENABLED>\r\n"
    "</VARIABLE>\r\n"
    "<VARIABLE>\r\n"
    "<OP_ADDRESS>MW22</OP_ADDRESS>\r\n"
    "<ENABLED>YES</ENABLED>\r\n"
    "</VARIABLE>\r\n"
    "</DEVICE>\r\n";

// kTwoBlocks with the variable the user kept under "Unresolved adresses"
// first, as the monitor saves them.
const std::string kWithUnresolved = std::string("<DEVICE name=\"PLC1\">\r\n"
                                                "<VARIABLE>\r\n"
                                                "<OP_ADDRESS>DB99.DBW0</OP_ADDRESS>\r\n"
                                                "<ENABLED>YES</ENABLED>\r\n"
                                                "</VARIABLE>\r\n") +
                                    (kTwoBlocks + strlen("<DEVICE name=\"PLC1\">\r\n"));

// The text with every "PLC1" replaced by the device's name.
std::string ForDevice(std::string text, const std::string& device)
{
    // The search goes on behind the inserted name, so a device name that itself contains "PLC1"
    // can't make the loop run for ever.
    for (size_t at = text.find("PLC1"); at != std::string::npos; at = text.find("PLC1", at + device.size()))
        text.replace(at, 4, device);
    return text;
}

std::string Caption(const CMonitorDlg& monitor)
{
    CString text;
    monitor.GetWindowText(text);
    return text.GetString();
}

// The variables of the list with their check boxes: "name [x]" or "name [ ]".
Lines Variables(const CMonitorDlg& monitor)
{
    // Walks the device's children, the folder and the blocks, and the rows below each in tree
    // order. The parent's name comes first, as in "Block2 (M [20..27]): MW22 [x]", so a variable
    // under the wrong block is noticed too.
    Lines variables;
    for (HTREEITEM parent = monitor.m_tree.GetChildItem(monitor.m_hRootItem); parent;
         parent = monitor.m_tree.GetNextSiblingItem(parent)) {
        for (HTREEITEM row = monitor.m_tree.GetChildItem(parent); row; row = monitor.m_tree.GetNextSiblingItem(row)) {
            LPCSTR parentName = monitor.m_tree.GetItemText(parent, 0);
            LPCSTR name = monitor.m_tree.GetItemText(row, 0);
            variables.push_back(std::string(parentName) + ": " + name + (monitor.IsChecked(row) ? " [x]" : " [ ]"));
        }
    }
    return variables;
}

// Adds a folder and the two button paths to the monitor's fixture. Each test gets its own fixture
// object, so it starts with an empty folder whose files are deleted when the test ends.
class MonitorFileTest : public MonitorTest {
protected:
    // The variables of kTwoBlocks, and one in no block.
    void AddTwoBlocks(CMonitorDlg& monitor)
    {
        AddWatch(monitor, "DB10.DBW0", true);
        AddWatch(monitor, "DB10.DBX3.5", false);
        AddWatch(monitor, "MW22", true);
        // Added last, yet it comes first in the saved file and in Variables(), because the folder
        // for unresolved addresses stands above the blocks.
        Check(monitor, monitor.AddVariable("DB99.DBW0", -1, 0x10000, 0x20000), true);
    }

    void SaveAs(CMonitorDlg& monitor, const std::string& path)
    {
        // The path is queued before the click, because the file dialog opens and is answered
        // within it. When Click returns, the save has been done or refused.
        files.Choose(path);
        Click(monitor, IDC_MONITOR_SAVE_VT_AS);
    }

    void Load(CMonitorDlg& monitor, const std::string& path)
    {
        files.Choose(path);
        Click(monitor, IDC_MONITOR_LOAD_VT);
    }

    WatchFolder folder;
};

// Compares every byte of the file for a list with variables and for an empty one, which is written
// as a single closed DEVICE tag. Both rounds use the same file, so the second also shows that Save
// As replaces the old content completely.
TEST_F(MonitorFileTest, SavesTheVariablesOfTheFolderAndTheBlocksLineByLine)
{
    const struct {
        bool variables;
        std::string bytes;
    } cases[] = {
        { true, kWithUnresolved },
        { false, "<DEVICE name=\"PLC1\"/>\r\n" },
    };
    for (const auto& c : cases) {
        RunMonitor([&](CMonitorDlg& monitor) {
            if (c.variables)
                AddTwoBlocks(monitor);
            // Set by hand, so that the check below proves the save cleared it.
            monitor.m_bModified = TRUE;
            SaveAs(monitor, folder.Path("list.dmt"));
            EXPECT_EQ(folder.Read("list.dmt"), kDeclaration + c.bytes);
            EXPECT_FALSE(monitor.m_bModified);
            EXPECT_EQ(Caption(monitor), folder.Path("list.dmt") + " - Data Monitor");
            EXPECT_TRUE(monitor.GetDlgItem(IDC_MONITOR_SAVE_VT)->IsWindowEnabled());
            EXPECT_STREQ(monitor.m_strFileName, folder.Path("list.dmt").c_str());

            // "Save VT" writes to the same file without a dialog.
            AddWatch(monitor, "DB10.DBW8", false);
            // No path is queued for this click: the name remembered from Save As has to be enough.
            Click(monitor, IDC_MONITOR_SAVE_VT);
            EXPECT_NE(folder.Read("list.dmt").find("DB10.DBW8"), std::string::npos);
        });
    }
    EXPECT_EQ(folder.Files(), Lines{ "list.dmt" }) << "no temporary file is left";
}

TEST_F(MonitorFileTest, AFileSavedWhileTheDeviceIsDisabledNamesTheDevice)
{
    Set(device, "EnabledNum", "0");
    LoadCurrentObjects();
    RunMonitor([&](CMonitorDlg& monitor) {
        SaveAs(monitor, folder.Path("list.dmt"));
        // The root row shows the name with a note about being disabled, but the file must hold the
        // plain name, or it would seem to belong to another device.
        EXPECT_EQ(folder.Read("list.dmt"), kDeclaration + "<DEVICE name=\"PLC1\"/>\r\n");
    });
}

TEST_F(MonitorFileTest, ASavedListLoadsBackWithItsBlocksAndChecks)
{
    Lines saved;
    RunMonitor([&](CMonitorDlg& monitor) {
        AddTwoBlocks(monitor);
        SaveAs(monitor, folder.Path("list.dmt"));
        saved = Variables(monitor);
    });
    // The variable in no block is kept again when the user says so.
    boxes.Answer(IDYES);
    RunMonitor([&](CMonitorDlg& monitor) {
        // This row is missing from the expected list: a load replaces the variables instead of
        // adding to them. It doesn't count as a change, so no save question comes before the load.
        AddWatch(monitor, "DB10.DBW40", true);
        Load(monitor, folder.Path("list.dmt"));
        EXPECT_EQ(Variables(monitor), (Lines{ "Unresolved adresses: DB99.DBW0 [x]",
                                              "Block1 (DB10 [0..99]): DB10.DBW0 [x]",
                                              "Block1 (DB10 [0..99]): DB10.DBX3.5 [ ]",
                                              "Block2 (M [20..27]): MW22 [x]" }));
        EXPECT_EQ(Variables(monitor), saved);
        EXPECT_EQ(Caption(monitor), folder.Path("list.dmt") + " - Data Monitor");
        EXPECT_TRUE(monitor.GetDlgItem(IDC_MONITOR_SAVE_VT)->IsWindowEnabled());
    });
    EXPECT_EQ(boxes.Texts(), Lines{ kNoDataBlockQuestion });
}

// Loading over a changed list asks as Exit does: Yes saves it first, No
// drops it, Cancel keeps it. A loaded list is the file's, unchanged.
TEST_F(MonitorFileTest, LoadingOverAChangedListAsksFirst)
{
    const std::string path = folder.Write("list.dmt", kTwoBlocks);
    const struct {
        const char* what;
        int answer;
        bool saved;
        bool loaded;
    } answers[] = {
        { "Yes", IDYES, true, true },
        { "No", IDNO, false, true },
        { "Cancel", IDCANCEL, false, false },
    };
    for (const auto& a : answers) {
        SCOPED_TRACE(a.what);
        // Removes what the "Yes" round wrote, so the later rounds can't find an old file and take
        // it for a save of their own.
        DeleteFileA(folder.Path("changed.dmt").c_str());
        MessageBoxScript boxes;
        boxes.Answer(a.answer);
        RunMonitor([&](CMonitorDlg& monitor) {
            // The click both checks the row, hence its [x] below, and marks the list as changed,
            // which AddWatch alone doesn't do.
            ClickCheckBox(monitor, AddWatch(monitor, "DB10.DBW40", false));
            // With "Yes" two file dialogs follow each other in one click: first the one to save
            // the changed list, which has no file yet, then the one to load. The paths must be
            // queued in that order.
            if (a.saved)
                files.Choose(folder.Path("changed.dmt"));
            if (a.loaded)
                files.Choose(path);
            Click(monitor, IDC_MONITOR_LOAD_VT);
            EXPECT_EQ(boxes.Texts(), Lines{ "Variable Table has been changed! Do you want to save it?" });
            const Lines loaded = { "Block1 (DB10 [0..99]): DB10.DBW0 [x]", "Block1 (DB10 [0..99]): DB10.DBX3.5 [ ]",
                                   "Block2 (M [20..27]): MW22 [x]" };
            const Lines kept = { "Block1 (DB10 [0..99]): DB10.DBW40 [x]" };
            EXPECT_EQ(Variables(monitor), a.loaded ? loaded : kept);
            // A loaded list counts as unchanged; after Cancel the old list is still there and
            // still unsaved.
            EXPECT_EQ(monitor.m_bModified != FALSE, !a.loaded);
        });
        EXPECT_EQ(folder.Read("changed.dmt").find("DB10.DBW40") != std::string::npos, a.saved);
    }
}

// A list saved with a letter beyond ASCII in its device's name and an
// address reads back the same in the monitor, and as XML in the encoding
// its declaration names.
TEST_F(MonitorFileTest, AListWithLettersBeyondAsciiSaysItsEncoding)
{
    // The literal is split because a hex escape takes as many digits as follow it: written in one
    // piece, \xC41 would be read as a single character.
    Set(device, "Name", "X\xC4" "1");
    LoadCurrentObjects();
    Lines saved;
    RunMonitor([&](CMonitorDlg& monitor) {
        Check(monitor, monitor.AddVariable("DB9\xC4.DBW0", -1, 0x10000, 0x20000), true);
        Check(monitor, monitor.AddVariable("DB10.DBW0", block1, 0x10000, 0x20000), true);
        SaveAs(monitor, folder.Path("list.dmt"));
        saved = Variables(monitor);
    });
    const std::string bytes = folder.Read("list.dmt");
    ASSERT_EQ(bytes.compare(0, kDeclaration.size(), kDeclaration), 0) << bytes;
    // UTF-16 needs no more units than UTF-8 has bytes, so this size is enough, and the result is
    // then cut to the number really written. With MB_ERR_INVALID_CHARS, bytes that aren't UTF-8
    // give 0, an empty text, and the two searches below fail.
    std::wstring text(bytes.size(), L'\0');
    text.resize(static_cast<size_t>(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(),
                                                        static_cast<int>(bytes.size()), &text[0],
                                                        static_cast<int>(text.size()))));
    EXPECT_NE(text.find(L"<DEVICE name=\"X\u00C41\">"), std::wstring::npos);
    EXPECT_NE(text.find(L"<OP_ADDRESS>DB9\u00C4.DBW0</OP_ADDRESS>"), std::wstring::npos);

    // DB9Ä.DBW0 lies in no block, so the load asks whether to keep it.
    boxes.Answer(IDYES);
    RunMonitor([&](CMonitorDlg& monitor) {
        Load(monitor, folder.Path("list.dmt"));
        EXPECT_EQ(Variables(monitor), saved);
    });
}

// A device whose name has a letter beyond ASCII ("Ä" in the ANSI code page),
// and files of its list in each encoding they come in.
TEST_F(MonitorFileTest, UnicodeFilesLoadLikeTheirAnsiText)
{
    Set(device, "Name", "Kessel\xC4");
    LoadCurrentObjects();
    // The same list in two encodings: Ä is the one byte C4 in the ANSI text and the two bytes C3
    // 84 in UTF-8. If a file were decoded wrongly, its device name wouldn't match the current one.
    const std::string ansi = ForDevice(kTwoBlocks, "Kessel\xC4");
    const std::string utf8 = ForDevice(kTwoBlocks, "Kessel\xC3\x84");
    const std::string mark = "\xEF\xBB\xBF";
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        { "ANSI", ansi },
        { "ANSI, declared", "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n" + ansi },
        { "UTF-16 with its mark", Utf16(ansi, true) },
        { "UTF-8 with its mark", mark + utf8 },
        { "UTF-8, declared", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n" + utf8 },
        { "UTF-8 with its mark, declared in lower case", mark + "<?xml version='1.0' encoding='utf-8'?>\r\n" + utf8 },
    };
    for (const auto& c : cases) {
        const std::string path = folder.Write("list.dmt", c.bytes);
        RunMonitor([&](CMonitorDlg& monitor) {
            Load(monitor, path);
            EXPECT_EQ(Variables(monitor), (Lines{ "Block1 (DB10 [0..99]): DB10.DBW0 [x]",
                                                  "Block1 (DB10 [0..99]): DB10.DBX3.5 [ ]",
                                                  "Block2 (M [20..27]): MW22 [x]" }))
                << c.what;
        });
    }
}

TEST_F(MonitorFileTest, ARefusedFileChangesNothing)
{
    const std::string unreadable = "Unable to read content of XML file!";
    // The refusals cover encoding, syntax, root element, device and size. The text cut at 60
    // characters ends inside the first closing tag, after "</OP_". The large file has 16 * 1024 *
    // 1024 + 1 bytes, one over the limit, and is padded with spaces after the last tag, so its
    // size is the sole reason to refuse it.
    const struct {
        const char* what;
        std::string bytes;
        std::string box;
    } cases[] = {
        { "UTF-16 without its mark", Utf16(kTwoBlocks, false), unreadable },
        { "not XML", "PLC1: DB10.DBW0 YES\r\n", unreadable },
        { "cut short", std::string(kTwoBlocks).substr(0, 60), unreadable },
        { "a DOCTYPE", "<!DOCTYPE DEVICE [<!ENTITY a \"DB10.DBW0\">]>\r\n<DEVICE name=\"PLC1\"/>\r\n", unreadable },
        { "no DEVICE", "<LIST name=\"PLC1\"/>\r\n", unreadable },
        { "another device", "<DEVICE name=\"PLC2\"/>\r\n", "The Variable Table belongs to the device PLC2, not to PLC1!" },
        { "larger than 16 MB",
          kTwoBlocks + std::string(16 * 1024 * 1024 + 1 - strlen(kTwoBlocks), ' '),
          "The file " + folder.Path("refused.dmt") + " is larger than 16 MB: it is no Variable Table!" },
    };
    for (const auto& c : cases) {
        const std::string path = folder.Write("refused.dmt", c.bytes);
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        RunMonitor([&](CMonitorDlg& monitor) {
            AddWatch(monitor, "DB10.DBW0", true);
            // Gives the monitor a file name and a caption of its own, so the checks can tell that
            // the refused file replaced neither.
            SaveAs(monitor, folder.Path("kept.dmt"));
            const Lines before = Variables(monitor);
            Load(monitor, path);
            EXPECT_EQ(Variables(monitor), before) << c.what;
            EXPECT_STREQ(monitor.m_strFileName, folder.Path("kept.dmt").c_str()) << c.what;
            EXPECT_EQ(Caption(monitor), folder.Path("kept.dmt") + " - Data Monitor") << c.what;
        });
        // One box per refusal. The list isn't marked as changed, so no save question comes in
        // front of it.
        EXPECT_EQ(boxes.Texts(), Lines{ c.box }) << c.what;
    }
    // A refused first load leaves "Save VT" as it was.
    folder.Write("other.dmt", "<DEVICE name=\"PLC2\"/>\r\n");
    boxes.Answer(IDOK);
    RunMonitor([&](CMonitorDlg& monitor) {
        Load(monitor, folder.Path("other.dmt"));
        EXPECT_FALSE(monitor.GetDlgItem(IDC_MONITOR_SAVE_VT)->IsWindowEnabled());
        EXPECT_EQ(Caption(monitor), "Data Monitor");
    });
}

TEST_F(MonitorFileTest, ALoadResolvesEveryAddressAndAsksForThoseInNoBlock)
{
    // Each entry tries one rule: the device's name with the note about being disabled, an address
    // with its own "!PLC1:" prefix and no ENABLED, two addresses in no block, CONSTATE, a
    // lower-case "yes", and ENABLED placed before the address.
    const std::string path = folder.Write(
        "list.dmt",
        "<DEVICE name=\"PLC1 (Channel and/or device disabled)\">\r\n"
        "<VARIABLE><OP_ADDRESS>DB10.DBW0</OP_ADDRESS><ENABLED>YES</ENABLED></VARIABLE>\r\n"
        "<VARIABLE><OP_ADDRESS>!PLC1:MW22</OP_ADDRESS></VARIABLE>\r\n"
        "<VARIABLE><OP_ADDRESS>DB99.DBW0</OP_ADDRESS><ENABLED>YES</ENABLED></VARIABLE>\r\n"
        "<VARIABLE><OP_ADDRESS>DB98.DBW0</OP_ADDRESS><ENABLED>YES</ENABLED></VARIABLE>\r\n"
        "<VARIABLE><OP_ADDRESS>CONSTATE</OP_ADDRESS><ENABLED>YES</ENABLED></VARIABLE>\r\n"
        "<VARIABLE><OP_ADDRESS>DB10.DBW2</OP_ADDRESS><ENABLED>yes</ENABLED></VARIABLE>\r\n"
        "<VARIABLE><ENABLED>YES</ENABLED><OP_ADDRESS>DB10.DBW4</OP_ADDRESS></VARIABLE>\r\n"
        "</DEVICE>\r\n");
    // Yes goes to DB99.DBW0 and No to DB98.DBW0, in the order of the file.
    boxes.Answer(IDYES);
    boxes.Answer(IDNO);
    RunMonitor([&](CMonitorDlg& monitor) {
        fake.ClearCalls();
        Load(monitor, path);
        Lines resolved;
        for (const FakeCall& call : CallsOf(DriverMethod::ResolveAddress))
            resolved.push_back(call.text);
        // All seven addresses are resolved in file order. The device's name is put in front,
        // except for the one that starts with "!", which is passed on as it stands.
        EXPECT_EQ(resolved, (Lines{ "PLC1:DB10.DBW0", "!PLC1:MW22", "PLC1:DB99.DBW0", "PLC1:DB98.DBW0",
                                    "PLC1:CONSTATE", "PLC1:DB10.DBW2", "PLC1:DB10.DBW4" }));
        // DB98.DBW0 was declined, and CONSTATE gets no row although it was resolved. Checked are
        // those with an upper-case YES after the address: "yes", a missing ENABLED and one before
        // the address all load unchecked.
        EXPECT_EQ(Variables(monitor), (Lines{ "Unresolved adresses: DB99.DBW0 [x]",
                                              "Block1 (DB10 [0..99]): DB10.DBW0 [x]",
                                              "Block1 (DB10 [0..99]): DB10.DBW2 [ ]",
                                              "Block1 (DB10 [0..99]): DB10.DBW4 [ ]",
                                              "Block2 (M [20..27]): !PLC1:MW22 [ ]" }));
    });
    // Two questions, for DB99 and DB98; CONSTATE is left out without one.
    EXPECT_EQ(boxes.Texts(), Lines(2, kNoDataBlockQuestion));
}

TEST_F(MonitorFileTest, TheFileDialogsAskForWatchLists)
{
    RunMonitor([&](CMonitorDlg& monitor) {
        // Both dialogs are cancelled, so the test sees the requests alone; the caption and the
        // file name must stay as they were.
        files.Cancel();
        Click(monitor, IDC_MONITOR_SAVE_VT_AS);
        files.Cancel();
        Click(monitor, IDC_MONITOR_LOAD_VT);
        EXPECT_EQ(Caption(monitor), "Data Monitor");
        EXPECT_TRUE(monitor.m_strFileName.IsEmpty());
    });
    ASSERT_EQ(files.Requests().size(), 2u);
    for (const FileDialogScript::Request& request : files.Requests()) {
        EXPECT_EQ(request.title, "Select Data Monitor Var Table File Dialog");
        EXPECT_EQ(request.filter, "Data Monitor Var TableFiles (*.dmt)|*.dmt");
        EXPECT_EQ(request.defaultExt, "DMT");
        EXPECT_EQ(request.initialFile, "");
        EXPECT_EQ(request.initialDir, "");
    }
    EXPECT_FALSE(files.Requests()[0].bOpen);
    // The two masks differ in the bit 0x2, which the save dialog must have and the load dialog
    // must not.
    EXPECT_EQ(files.Requests()[0].flags & 0x1006u, 0x1006u);
    EXPECT_TRUE(files.Requests()[1].bOpen);
    EXPECT_EQ(files.Requests()[1].flags & 0x1006u, 0x1004u);
}

TEST_F(MonitorFileTest, ASaveThatFailsIsReportedAndLeavesTheOldFileWhole)
{
    const std::string path = folder.Write("list.dmt", kTwoBlocks);
    RunMonitor([&](CMonitorDlg& monitor) {
        AddWatch(monitor, "DB10.DBW0", true);
        Load(monitor, path);
        // Changes the loaded list, so a save that got through would write different bytes.
        // AddWatch doesn't mark the change, so the flag is set by hand.
        AddWatch(monitor, "DB10.DBW8", true);
        monitor.m_bModified = TRUE;
        // Another program holds the file open and lets nobody replace it.
        HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        boxes.Answer(IDOK);
        Click(monitor, IDC_MONITOR_SAVE_VT);
        CloseHandle(held);
        EXPECT_EQ(boxes.Texts(), Lines{ "Unable to save the Variable Table to " + path + "!" });
        EXPECT_EQ(folder.Read("list.dmt"), kTwoBlocks);
        // The changes are still unsaved after the failure, so a later exit must ask again.
        EXPECT_TRUE(monitor.m_bModified);
        EXPECT_EQ(folder.Files(), Lines{ "list.dmt" }) << "no temporary file is left";
    });
}

TEST_F(MonitorFileTest, ExitSavesAfterYesAndStaysWhenTheSaveDoesNotHappen)
{
    // Yes, then Save As cancelled: the monitor stays.
    boxes.Answer(IDYES);
    RunMonitor([&](CMonitorDlg& monitor) {
        monitor.m_bModified = TRUE;
        files.Cancel();
        Click(monitor, IDC_MONITOR_EXIT);
        // Still true after the click on Exit: the dialog hasn't been ended, and the user keeps the
        // list.
        EXPECT_TRUE(monitor.ContinueModal());
    });

    // Yes, then a save that fails: the monitor stays.
    const std::string path = folder.Write("list.dmt", kTwoBlocks);
    boxes.Answer(IDYES);
    // Two boxes come up in this run: the save question gets Yes, and the report of the failed save
    // gets OK.
    boxes.Answer(IDOK);
    RunMonitor([&](CMonitorDlg& monitor) {
        // The load gives the monitor its file name, so Yes saves straight to that file without a
        // dialog and meets the open handle.
        Load(monitor, path);
        monitor.m_bModified = TRUE;
        HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
        Click(monitor, IDC_MONITOR_EXIT);
        CloseHandle(held);
        EXPECT_TRUE(monitor.ContinueModal());
    });

    // Yes, then Save As to a new file: the monitor ends.
    boxes.Answer(IDYES);
    const INT_PTR result = RunMonitor([&](CMonitorDlg& monitor) {
        AddWatch(monitor, "MW22", false);
        monitor.m_bModified = TRUE;
        // This monitor has no file name yet, so Yes leads to the Save As dialog and needs a path.
        files.Choose(folder.Path("new.dmt"));
        Click(monitor, IDC_MONITOR_EXIT);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(folder.Read("new.dmt"), kDeclaration + "<DEVICE name=\"PLC1\">\r\n<VARIABLE>\r\n"
                                                     "<OP_ADDRESS>MW22</OP_ADDRESS>\r\n"
                                                     "<ENABLED>NO</ENABLED>\r\n</VARIABLE>\r\n</DEVICE>\r\n");
}

// Alt+F4 as the keyboard sends it to the window that has the focus.
void TypeAltF4()
{
    HWND focus = GetFocus();
    // PostMessage with a null window would put the keys in the thread's queue for no window at
    // all, and the test would fail later with less to go by.
    ASSERT_NE(focus, nullptr);
    // The parts of a key message's lParam: a repeat count of 1, the scan code from bit 16 up, and
    // bit 29 for the Alt key held down. The release adds the two top bits, for a key that was down
    // and is now let go.
    const LPARAM altHeld = 1 | (static_cast<LPARAM>(MapVirtualKeyA(VK_F4, MAPVK_VK_TO_VSC)) << 16) | (1 << 29);
    PostMessageA(focus, WM_SYSKEYDOWN, VK_F4, altHeld);
    PostMessageA(focus, WM_SYSKEYUP, VK_F4, altHeld | 0xC0000000);
    RunPendingMessages();
}

TEST_F(MonitorFileTest, EveryWayOutAsksToSaveAChangedList)
{
    // Each way out is combined with each answer below, 16 runs in all. Exit ends the monitor with
    // IDOK, the other three with IDCANCEL, whether or not the list was saved.
    const struct {
        const char* what;
        std::function<void(CMonitorDlg&)> take;
        INT_PTR result;
    } ways[] = {
        { "Exit", [](CMonitorDlg& monitor) { Click(monitor, IDC_MONITOR_EXIT); }, IDOK },
        { "Escape",
          [](CMonitorDlg& monitor) {
              // The focus is put on the tree first, so the keys start from a known control.
              ASSERT_TRUE(GiveFocus(monitor.m_tree.m_hWnd));
              TypeKey(VK_ESCAPE);
          },
          IDCANCEL },
        { "the close box",
          [](CMonitorDlg& monitor) {
              monitor.PostMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
              RunPendingMessages();
          },
          IDCANCEL },
        { "Alt+F4",
          [](CMonitorDlg& monitor) {
              ASSERT_TRUE(GiveFocus(monitor.m_tree.m_hWnd));
              TypeAltF4();
          },
          IDCANCEL },
    };
    const struct {
        const char* what;
        bool changed;
        int answer;    // to the save question
        bool ends;
        bool saved;
    } answers[] = {
        { "unchanged", false, 0, true, false },
        { "changed, Yes", true, IDYES, true, true },
        { "changed, No", true, IDNO, true, false },
        { "changed, Cancel", true, IDCANCEL, false, false },
    };
    for (const auto& way : ways) {
        for (const auto& answer : answers) {
            SCOPED_TRACE(std::string(way.what) + ", " + answer.what);
            const std::string path = folder.Path("list.dmt");
            // The file of an earlier round must not be taken for a save in this one, since the
            // last check reads it by name.
            DeleteFileA(path.c_str());
            MessageBoxScript boxes;
            if (answer.changed)
                boxes.Answer(answer.answer);
            // Queued for the one answer that saves; the list has no file yet, so Yes opens the
            // Save As dialog.
            if (answer.saved)
                files.Choose(path);
            bool stays = false;
            const INT_PTR result = RunMonitor([&](CMonitorDlg& monitor) {
                HTREEITEM row = AddWatch(monitor, "DB10.DBW0", false);
                // Turns the unchecked row into a checked one, which marks the list as changed and
                // is why the saved file says YES.
                if (answer.changed)
                    ClickCheckBox(monitor, row);
                way.take(monitor);
                // Read right after the way out was tried, inside the run. Once RunMonitor returns,
                // the monitor has ended in all cases.
                stays = monitor.ContinueModal() != FALSE;
            });
            EXPECT_EQ(stays, !answer.ends);
            // After Cancel the monitor stays, and the run then ends it with IDCANCEL. So even the
            // Exit button gives IDCANCEL in that round instead of its own IDOK.
            EXPECT_EQ(result, answer.ends ? way.result : IDCANCEL);
            EXPECT_EQ(boxes.Texts(),
                      answer.changed ? Lines{ "Variable Table has been changed! Do you want to save it?" } : Lines{});
            // Without a save the file doesn't exist and Read gives an empty text, which also shows
            // that No and Cancel write nothing.
            EXPECT_EQ(folder.Read("list.dmt"),
                      answer.saved ? kDeclaration + "<DEVICE name=\"PLC1\">\r\n<VARIABLE>\r\n"
                                                    "<OP_ADDRESS>DB10.DBW0</OP_ADDRESS>\r\n"
                                                    "<ENABLED>YES</ENABLED>\r\n</VARIABLE>\r\n</DEVICE>\r\n"
                                   : "");
        }
    }
}

} // namespace
