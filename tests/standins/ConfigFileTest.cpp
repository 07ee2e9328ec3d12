// Configuration files: saved and opened again unchanged in both formats,
// written through a temporary file, and read strictly: a malformed file is
// refused with its code and the configuration stays as it was.
#include <gtest/gtest.h>
#include <windows.h>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include "FakeDriverServer.h"
#include "ServerTestHelpers.h"
#include "Watchdog.h"

namespace {

// Binary mode keeps CR LF and LF apart, which the byte-for-byte comparisons depend on. A file that
// can't be opened reads as an empty string, so callers assert the save before they compare.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Binary, so that "\n" is not turned into CR LF on the way out, and truncating, so that a shorter
// text leaves no rest of the previous one. The stream closes on return, before the server opens
// the file.
void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// True for folders as well as files.
bool Exists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The parameter is the file extension, which decides the format. The TEST_F tests on this fixture
// run once without a parameter and must not call GetParam().
class ConfigFiles : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        char temp[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, temp);
        // The process id keeps test programs that run side by side out of each other's files.
        // GetTempPathA's result already ends in a backslash. A folder left by an earlier run is
        // simply used again.
        m_dir = std::string(temp) + "ostrel_config_" + std::to_string(GetCurrentProcessId());
        CreateDirectoryA(m_dir.c_str(), nullptr);
    }
    // Windows removes only empty folders, so the entries go first.
    void TearDown() override
    {
        WIN32_FIND_DATAA found;
        HANDLE find = FindFirstFileA((m_dir + "\\*").c_str(), &found);
        while (find != INVALID_HANDLE_VALUE) {
            std::string name = found.cFileName;
            if (name != "." && name != "..") {
                std::string path = m_dir + "\\" + name;
                // DeleteFileA fails on a folder, such as the one a test puts in the place of the
                // temporary file; RemoveDirectoryA then takes it.
                if (!DeleteFileA(path.c_str()))
                    RemoveDirectoryA(path.c_str());
            }
            if (!FindNextFileA(find, &found)) {
                // The search handle is closed before the folder itself is removed, as an open
                // search can keep the folder in use.
                FindClose(find);
                break;
            }
        }
        RemoveDirectoryA(m_dir.c_str());
    }
    std::string Path(const std::string& name) const { return m_dir + "\\" + name; }
    IDriverServer* server() { return m_fake.Server(); }

    // Takes a pointer to one of the interface's methods with a single BSTR parameter. The calling
    // convention is part of that pointer's type. The variant outlives the call and keeps the
    // string valid meanwhile.
    HRESULT Call(HRESULT (STDMETHODCALLTYPE IDriverServer::*method)(BSTR), const std::string& path)
    {
        ScopedVariant text = TextVariant(path);
        return (server()->*method)(V_BSTR(&text.v));
    }
    HRESULT SaveAs(const std::string& path) { return Call(&IDriverServer::SaveConfigurationAs, path); }
    HRESULT Open(const std::string& path) { return Call(&IDriverServer::OpenConfiguration, path); }
    std::string FileName()
    {
        BSTR name = nullptr;
        server()->GetConfigFileName(&name);
        std::string text = BstrToAnsi(name);
        // The string was handed over by the server, and under COM's rules the caller frees it.
        SysFreeString(name);
        return text;
    }

    // Two channels with a device each, blocks, symbols and awkward texts.
    void BuildConfiguration()
    {
        // The order fixes the ids that the malformed-file tests search for in the saved text:
        // channels 1 and 2, then device 3 under channel 1. Another object created in between would
        // shift them.
        long ch1 = AddObject(server(), "channel", 0);
        long ch2 = AddObject(server(), "channel", 0);
        // Quote, comma, backslash, line break and tab are characters that one format or the other
        // has to quote or escape. Two malformed-file cases also look for "hall 2" in the saved
        // text.
        SetOne(server(), ch1, "Description", TextVariant("Line \"A\", hall 2\\3\nsecond line\ttab"));
        SetOne(server(), ch2, "CommWay", LongVariant(2));
        // Set as a number here and read back as text under IOAddrSyntax, where 1 appears as
        // S7-German.
        SetOne(server(), ch2, "IOAddrSyntaxNum", LongVariant(1));
        long dev = AddObject(server(), "device", ch1);
        SetOne(server(), dev, "PrimaryIPAddr", TextVariant("192.168.0.10"));
        SetOne(server(), dev, "SymbolList", TextArray({ "Motor;DB10.DBW0", "Valve;M0.1" }));
        AddObject(server(), "device", ch2);
        SetOne(server(), AddObject(server(), "block", dev), "Name", TextVariant("Setpoints"));
        AddObject(server(), "block", dev);
        SetOne(server(), 0, "SymbolList", TextArray({ "Global;Device1:DB1.DBW2" }));
    }

    std::string m_dir;
    FakeDriverServer m_fake;
};

// Save, clear, open, then save under a second name. The single checks cover texts that are hard to
// store; the final comparison of both files catches a difference in any other value that is saved.
TEST_P(ConfigFiles, SavedConfigurationOpensAgainUnchanged)
{
    BuildConfiguration();
    std::string first = Path(std::string("plant.") + GetParam());
    ASSERT_EQ(SaveAs(first), S_OK);
    EXPECT_EQ(FileName(), first);
    EXPECT_FALSE(Exists(first + ".tmp"));

    // Clears the tree and the file name, so what is found after Open can only come from the file.
    ASSERT_EQ(server()->NewConfiguration(), S_OK);
    EXPECT_EQ(FileName(), "");
    LONG before = 0, after = 0;
    server()->GetConfigChangeCount(&before);
    ASSERT_EQ(Open(first), S_OK);
    server()->GetConfigChangeCount(&after);
    // Opening counts as one change, however many objects the file brings in.
    EXPECT_EQ(after, before + 1);
    // Starts as the opposite of what is expected, so a call that leaves it alone fails the check.
    VARIANT_BOOL saved = VARIANT_FALSE;
    server()->GetSaved(&saved);
    EXPECT_EQ(saved, VARIANT_TRUE);

    std::vector<long> ids;
    std::vector<std::string> names;
    ListObjects(server(), "channels", 0, ids, names);
    // An assertion, because ids[0] and ids[1] are used right after it.
    ASSERT_EQ(names, (std::vector<std::string>{ "Channel1", "Channel2" }));
    EXPECT_EQ(GetText(server(), ids[0], "Description"), "Line \"A\", hall 2\\3\nsecond line\ttab");
    EXPECT_EQ(GetText(server(), ids[1], "IOAddrSyntax"), "S7-German");
    EXPECT_EQ(GetText(server(), 0, "SymbolList"), "Global;Device1:DB1.DBW2");

    // Saved again, the file is the same byte for byte.
    std::string second = Path(std::string("again.") + GetParam());
    ASSERT_EQ(SaveAs(second), S_OK);
    EXPECT_EQ(ReadFile(second), ReadFile(first));
}

// Applies to each TEST_P of this fixture, including those defined further down.
INSTANTIATE_TEST_SUITE_P(Formats, ConfigFiles, ::testing::Values("KVB", "csv"));

// A path with letters of the ANSI code page beyond ASCII, as the program
// sends it: the file goes under that name and opens again. (Windows-1252
// puts these letters where Latin-1 has control codes.)
TEST_P(ConfigFiles, PathsTakeLettersOfTheAnsiCodePage)
{
    BuildConfiguration();
    const std::wstring name = std::wstring(L"Anlage \u0160ibenik \u017e\u20ac.") +
                              (std::string(GetParam()) == "csv" ? L"csv" : L"KVB");
    char ansiName[MAX_PATH] = {};
    // Windows sets it when a letter has no place in the code page and a substitute was used. The
    // path would then name another file, so the test stops there.
    BOOL bLost = FALSE;
    ASSERT_GT(WideCharToMultiByte(CP_ACP, 0, name.c_str(), -1, ansiName, MAX_PATH, nullptr, &bLost), 0);
    ASSERT_FALSE(bLost) << "the test's letters are in the ANSI code page";
    const std::string path = Path(ansiName);

    ASSERT_EQ(SaveAs(path), S_OK);
    wchar_t wideDir[MAX_PATH] = {};
    MultiByteToWideChar(CP_ACP, 0, m_dir.c_str(), -1, wideDir, MAX_PATH);
    // Looked up through the wide function, with the letters as Unicode. A check through the ANSI
    // path would repeat the same conversion and could not show a wrongly named file.
    EXPECT_NE(GetFileAttributesW((std::wstring(wideDir) + L"\\" + name).c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(FileName(), path);

    ASSERT_EQ(server()->NewConfiguration(), S_OK);
    ASSERT_EQ(Open(path), S_OK);
    std::vector<long> ids;
    std::vector<std::string> names;
    ListObjects(server(), "channels", 0, ids, names);
    EXPECT_EQ(names, (std::vector<std::string>{ "Channel1", "Channel2" }));
    // Saving without a path shows that Open took over the name in a form that can be written to
    // again.
    EXPECT_EQ(server()->SaveConfiguration(), S_OK);
}

TEST_P(ConfigFiles, FailedSaveKeepsTheOldFile)
{
    BuildConfiguration();
    std::string path = Path(std::string("keep.") + GetParam());
    ASSERT_EQ(SaveAs(path), S_OK);
    std::string old = ReadFile(path);
    // Makes the configuration differ from the file; without this a save that did overwrite it
    // could leave the same bytes and go unnoticed.
    AddObject(server(), "channel", 0);
    // The temporary file can't be made: the save fails before the rename.
    CreateDirectoryA((path + ".tmp").c_str(), nullptr);
    EXPECT_EQ(server()->SaveConfiguration(), KVB_E_FILE_WRITE);
    EXPECT_EQ(ReadFile(path), old);
    EXPECT_EQ(SaveAs(Path("missing\\folder\\x.kvb")), KVB_E_FILE_WRITE);
    // A Save As that fails does not take over its new name, so the next plain save still goes to
    // the old file.
    EXPECT_EQ(FileName(), path);
}

// A device with twenty thousand blocks under their default names, as a
// saved configuration holds them, opens in seconds; names are still checked
// against all the siblings, and a new block takes the lowest default name
// that is free.
TEST_F(ConfigFiles, TwentyThousandBlocksUnderOneDeviceOpenInSeconds)
{
    const size_t nBlocks = 20000;
    std::ostringstream text;
    // Ids are 0 for the driver, 1 for the channel and 2 for the device, and each line names its
    // parent's id last. A block's id is its number plus 2, so Block1 has id 3.
    text << "KVBCONFIG 1\nDRIVER 0\nCHANNEL 1 0\nDEVICE 2 1\n";
    for (size_t i = 1; i <= nBlocks; ++i)
        text << "DATABLOCK " << i + 2 << " 2\nName=Block" << i << "\n";
    // END gives the number of objects: the blocks plus driver, channel and device, here 20003.
    text << "END " << nBlocks + 3 << "\n";
    const std::string path = Path("large.KVB");
    WriteFile(path, text.str());
    {
        // The inner braces end the watchdog's scope right after Open, so the checks that follow
        // are not part of the timed stretch.
        Watchdog watchdog(10000, "opening twenty thousand blocks");
        ASSERT_EQ(Open(path), S_OK);
    }

    std::vector<long> ids;
    std::vector<std::string> names;
    ListObjects(server(), "blocks", 2, ids, names);
    ASSERT_EQ(names.size(), nBlocks);
    EXPECT_EQ(names.back(), "Block20000");
    // Names compare without regard to case, so this clashes with the last block, the one farthest
    // from the first.
    EXPECT_EQ(SetOne(server(), ids[0], "Name", TextVariant("BLOCK20000")), KVB_E_NAME_IN_USE);
    EXPECT_EQ(SetOne(server(), ids[0], "Name", TextVariant("block1")), S_OK) << "its own name in another case";
    // ids[6] is Block7, whose default name becomes free through the rename; below, ids[2] frees
    // Block3 through deletion.
    EXPECT_EQ(SetOne(server(), ids[6], "Name", TextVariant("Gap")), S_OK);
    ASSERT_EQ(server()->DeleteDataBlock(2, ids[2]), S_OK);
    // The gaps are filled from the lowest up, then counting goes on after 20000. Block1 is not
    // offered, since the first block, now spelled block1, still holds it.
    for (const char* expected : { "Block3", "Block7", "Block20001" })
        EXPECT_EQ(GetText(server(), AddObject(server(), "block", 2), "Name"), expected);
}

// A read-only file is not replaced, as Windows' own move would not replace
// it: Save and Save As onto it are refused with the file-write code, the
// file stays as it was and the configuration stays unsaved. A temporary file
// that a save which died left beside it goes at the next save.
TEST_P(ConfigFiles, AReadOnlyFileIsRefusedAndAStaleTemporaryGoes)
{
    BuildConfiguration();
    const std::string path = Path(std::string("locked.") + GetParam());
    ASSERT_EQ(SaveAs(path), S_OK);
    const std::string old = ReadFile(path);
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    // Gives the refused saves something new to write, so an unchanged file proves that it was not
    // replaced.
    AddObject(server(), "channel", 0);
    WriteFile(path + ".tmp", "KVBCONFIG 1\nDRIVER 0\n");

    EXPECT_EQ(server()->SaveConfiguration(), KVB_E_FILE_WRITE);
    // The stale temporary file goes even though this save is refused.
    EXPECT_FALSE(Exists(path + ".tmp"));
    EXPECT_EQ(SaveAs(path), KVB_E_FILE_WRITE);
    // Compared inside EXPECT_TRUE, so a failure prints the short message and not two whole files.
    EXPECT_TRUE(ReadFile(path) == old) << "the file was replaced";
    VARIANT_BOOL saved = VARIANT_TRUE;
    server()->GetSaved(&saved);
    EXPECT_EQ(saved, VARIANT_FALSE);

    // Besides letting the next save succeed, this lets TearDown delete the file, as DeleteFileA
    // refuses read-only files.
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(server()->SaveConfiguration(), S_OK);
    EXPECT_TRUE(ReadFile(path) != old) << "the file was not saved";
}

// A new server has no file name yet, so Save has nowhere to write. Opening a missing file has its
// own code, apart from those for bad content.
TEST_P(ConfigFiles, SaveWithoutANameAndOpenOfNothingFail)
{
    EXPECT_EQ(server()->SaveConfiguration(), KVB_E_NO_FILE_NAME);
    EXPECT_EQ(Open(Path(std::string("none.") + GetParam())), KVB_E_FILE_OPEN);
}

struct Malformed {
    const char* what;
    HRESULT code;
    // Builds the bad text from a good file. It is a plain function pointer, so the lambdas in the
    // tables can't capture anything.
    std::string (*make)(const std::string& good);
};

// Changes the first match only. If the pattern is missing, the result is a note in place of the
// file, so a case whose pattern no longer matches does not hand back the good text unchanged.
std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    size_t at = text.find(from);
    return at == std::string::npos ? "<" + from + " not found>" : text.replace(at, from.size(), to);
}

TEST_F(ConfigFiles, MalformedFilesAreRefusedAndTheConfigurationStays)
{
    BuildConfiguration();
    std::string goodPath = Path("good.kvb");
    ASSERT_EQ(SaveAs(goodPath), S_OK);
    const std::string good = ReadFile(goodPath);
    ASSERT_EQ(good.compare(0, 12, "KVBCONFIG 1\n"), 0);

    // Apart from the first two, each case spoils one thing in a good file. Truncation has three
    // forms: a line cut in half, an END line that is missing after whole lines, and an END whose
    // count is wrong. "DEVICE 3 2" names a channel that exists, but its line comes later in the
    // file, and a parent must come before its children. DeviceCount is a known property, yet as a
    // statistic it is refused like an unknown name.
    const Malformed cases[] = {
        { "empty file", KVB_E_FILE_FORMAT, [](const std::string&) { return std::string(); } },
        { "other text", KVB_E_FILE_FORMAT, [](const std::string&) { return std::string("hello\n"); } },
        { "wrong version", KVB_E_FILE_VERSION,
          [](const std::string& g) { return Replace(g, "KVBCONFIG 1", "KVBCONFIG 2"); } },
        { "cut in a line", KVB_E_FILE_TRUNCATED, [](const std::string& g) { return g.substr(0, g.size() / 2); } },
        { "cut after a line", KVB_E_FILE_TRUNCATED,
          [](const std::string& g) { return g.substr(0, g.rfind("END ")); } },
        { "end count wrong", KVB_E_FILE_TRUNCATED,
          [](const std::string& g) { return g.substr(0, g.rfind("END ")) + "END 99\n"; } },
        { "line after the end", KVB_E_FILE_FORMAT, [](const std::string& g) { return g + "CHANNEL 77 0\n"; } },
        { "duplicate id", KVB_E_FILE_DUPLICATE_ID,
          [](const std::string& g) { return Replace(g, "CHANNEL 2 0\n", "CHANNEL 1 0\n"); } },
        { "unknown name", KVB_E_FILE_UNKNOWN_PROPERTY,
          [](const std::string& g) { return Replace(g, "\nProtocol=", "\nProtokoll="); } },
        { "statistic saved", KVB_E_FILE_UNKNOWN_PROPERTY,
          [](const std::string& g) { return Replace(g, "\nProtocol=", "\nDeviceCount="); } },
        { "refused value", KVB_E_FILE_BAD_VALUE,
          [](const std::string& g) { return Replace(g, "\nCommWay=4\n", "\nCommWay=99\n"); } },
        { "twice the same name", KVB_E_FILE_BAD_VALUE,
          [](const std::string& g) { return Replace(g, "Name=Channel2\n", "Name=Channel1\n"); } },
        { "value given twice", KVB_E_FILE_FORMAT,
          [](const std::string& g) { return Replace(g, "\nCommWay=4\n", "\nCommWay=4\nCommWay=4\n"); } },
        { "bad escape", KVB_E_FILE_FORMAT,
          [](const std::string& g) { return Replace(g, "hall 2\\\\3", "hall 2\\q3"); } },
        { "device under the driver", KVB_E_FILE_BAD_PARENT,
          [](const std::string& g) { return Replace(g, "DEVICE 3 1\n", "DEVICE 3 0\n"); } },
        { "device before its channel", KVB_E_FILE_BAD_PARENT,
          [](const std::string& g) { return Replace(g, "DEVICE 3 1\n", "DEVICE 3 2\n"); } },
        { "1 MB line", KVB_E_FILE_LINE_TOO_LONG,
          [](const std::string& g) { return Replace(g, "\nProtocol=KVB", "\nProtocol=" + std::string(1 << 20, 'x')); } },
    };
    // Taken once before the loop: a refused file must leave count, name and tree alone, so the
    // values still hold after the last case.
    LONG countBefore = 0;
    server()->GetConfigChangeCount(&countBefore);
    const std::string nameBefore = FileName();
    for (const Malformed& c : cases) {
        std::string path = Path("bad.kvb");
        // The same file is overwritten for each case.
        WriteFile(path, c.make(good));
        EXPECT_EQ(Open(path), c.code) << c.what;
        LONG count = 0;
        server()->GetConfigChangeCount(&count);
        EXPECT_EQ(count, countBefore) << c.what;
        EXPECT_EQ(FileName(), nameBefore) << c.what;
        std::vector<long> ids;
        std::vector<std::string> names;
        ListObjects(server(), "channels", 0, ids, names);
        EXPECT_EQ(names.size(), 2u) << c.what;
    }
}

// The CSV form has five fields to a row and CR LF line ends, so the patterns must contain "\r\n"
// to match. The open-quote case cuts the file inside the quoted description, so the quote never
// closes and the file counts as truncated.
TEST_F(ConfigFiles, MalformedCsvFilesAreRefused)
{
    BuildConfiguration();
    std::string goodPath = Path("good.csv");
    ASSERT_EQ(SaveAs(goodPath), S_OK);
    const std::string good = ReadFile(goodPath);
    const Malformed cases[] = {
        { "wrong version", KVB_E_FILE_VERSION, [](const std::string& g) { return Replace(g, "KVBCSV,1", "KVBCSV,3"); } },
        { "no header", KVB_E_FILE_FORMAT,
          [](const std::string& g) { return Replace(g, "Kind,Id,Parent,Property,Value\r\n", ""); } },
        { "open quote", KVB_E_FILE_TRUNCATED,
          [](const std::string& g) { return g.substr(0, g.find("hall 2")); } },
        { "six fields", KVB_E_FILE_FORMAT,
          [](const std::string& g) { return Replace(g, "CHANNEL,2,0,,\r\n", "CHANNEL,2,0,,,\r\n"); } },
        { "duplicate id", KVB_E_FILE_DUPLICATE_ID,
          [](const std::string& g) { return Replace(g, "CHANNEL,2,0,,\r\n", "CHANNEL,1,0,,\r\n"); } },
        { "no end", KVB_E_FILE_TRUNCATED, [](const std::string& g) { return g.substr(0, g.rfind("END,")); } },
    };
    for (const Malformed& c : cases) {
        std::string path = Path("bad.csv");
        WriteFile(path, c.make(good));
        EXPECT_EQ(Open(path), c.code) << c.what;
        // The name is still that of the good file saved above, so none of the refused files was
        // taken over.
        EXPECT_EQ(FileName(), goodPath) << c.what;
    }
}

} // namespace
