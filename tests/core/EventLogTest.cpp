// CEventLog: which error-text library it loads, from where, and the texts
// it gives for a code.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "DriverErrors.h"
#include "DriverKey.h"
#include "DrvErrorTestTexts.h"
#include "core/EventLog.h"
#include "TestPaths.h"

namespace {

// A key name used by these tests alone, so it can be deleted with all it holds.
const char kSource[] = "OstrelEventLogTest";
const char kTestTexts[] = "DrvErrorTestTexts.dll";

// Answers GetMessageText's result and puts the text into text.
DWORD TextOf(CEventLog& log, DWORD dwCode, std::string& text, UINT nMaxChars = 255)
{
    char buffer[512];
    // The filling shows up in the text if the call reports success without writing a closing null.
    memset(buffer, 'Z', sizeof(buffer));
    DWORD dwResult = log.GetMessageText(dwCode, buffer, nMaxChars);
    // A result of 0 means success; on an error code the text is emptied, so no earlier text
    // survives in it.
    text = dwResult == 0 ? buffer : "";
    return dwResult;
}

std::string SystemText(DWORD dwCode)
{
    char buffer[512] = {};
    DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, dwCode, 0, buffer,
                             sizeof(buffer), nullptr);
    std::string text(buffer, n);
    // Drops the closing line break, as the log does with its texts, so that the two can be
    // compared directly. If the system has no text, n is 0 and the result is empty.
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
        text.resize(text.size() - 2);
    return text;
}

class EventLogTest : public testing::Test {
protected:
    // Built anew for each test, which therefore starts without the key. A log declared in the test
    // body is destroyed first, before the key is removed.
    DriverKey m_key{ kSource, true };
};

}

TEST_F(EventLogTest, FreshMachineGetsTheKeyAndTheDefaultLibrary)
{
    ASSERT_FALSE(m_key.Exists());
    CEventLog log(kSource);
    // Making the log is enough to create the key; no text has been asked for yet.
    EXPECT_TRUE(m_key.Exists());
    std::string text;
    EXPECT_EQ(TextOf(log, KVB_E_COMM_WAY, text), 0u);
    EXPECT_EQ(text, "The communication way is not known to the driver.");
}

TEST_F(EventLogTest, TheValueNamesTheLibraryWhichIsLoadedAsDataOnly)
{
    m_key.SetErrorDll(kTestTexts);
    CEventLog log(kSource);
    std::string text;
    EXPECT_EQ(TextOf(log, TEST_E_THREE_VALUES, text), 0u);
    EXPECT_EQ(text, "Three values %d, %d and %d.");
    // The named library replaces the default one instead of adding to it: the driver's code, found
    // in the test above, now has no text.
    EXPECT_EQ(TextOf(log, KVB_E_COMM_WAY, text), static_cast<DWORD>(ERROR_MR_MID_NOT_FOUND));
    // Loaded as a data file, it is no module of the process: none of its code can run.
    EXPECT_EQ(GetModuleHandleA(kTestTexts), nullptr);
}

TEST_F(EventLogTest, AFullPathIsTakenAsItStands)
{
    m_key.SetErrorDll(BinPath(kTestTexts));
    CEventLog log(kSource);
    std::string text;
    EXPECT_EQ(TextOf(log, TEST_E_THREE_VALUES, text), 0u);
}

// A bare name is looked for in the program's folder only: a library that
// the search path (the current folder, the DLL folder) would find is not taken.
TEST_F(EventLogTest, ABareNameIsNotLookedForOnTheSearchPath)
{
    char tempDir[MAX_PATH];
    ASSERT_NE(GetTempPathA(MAX_PATH, tempDir), 0u);
    std::string folder = std::string(tempDir) + "OstrelSearchPath";
    // The result is not checked, because a folder left by an earlier run serves as well; the copy
    // below overwrites an old file too.
    CreateDirectoryA(folder.c_str(), nullptr);
    std::string planted = folder + "\\PlantedTexts.dll";
    ASSERT_TRUE(CopyFileA(BinPath(kTestTexts).c_str(), planted.c_str(), FALSE));
    char oldDir[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, oldDir);
    // The current folder and the DLL folder belong to the whole process, so both are put back
    // below before the results are checked.
    SetCurrentDirectoryA(folder.c_str());
    SetDllDirectoryA(folder.c_str());

    // The control: the system's own search must find the file, or the log's failure to find it
    // would prove nothing.
    HMODULE hFound = LoadLibraryExA("PlantedTexts.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE);
    m_key.SetErrorDll("PlantedTexts.dll");
    std::string text;
    DWORD dwResult;
    {
        // The log lives in this block only, so it is gone before the copied library is deleted.
        CEventLog log(kSource);
        dwResult = TextOf(log, TEST_E_THREE_VALUES, text);
    }

    SetDllDirectoryA(nullptr);
    SetCurrentDirectoryA(oldDir);
    // The handle is released before the file is deleted, since Windows does not delete a file that
    // is still mapped.
    if (hFound)
        FreeLibrary(hFound);
    DeleteFileA(planted.c_str());
    RemoveDirectoryA(folder.c_str());
    EXPECT_NE(hFound, nullptr) << "the search path itself should find the planted library";
    EXPECT_NE(dwResult, 0u) << text;
}

TEST_F(EventLogTest, WithoutTheLibraryTextsComeFromTheSystem)
{
    m_key.SetErrorDll("NoSuchLibrary.dll");
    CEventLog log(kSource);
    std::string text;
    EXPECT_NE(TextOf(log, KVB_E_COMM_WAY, text), 0u);
    EXPECT_EQ(TextOf(log, static_cast<DWORD>(E_INVALIDARG), text), 0u);
    EXPECT_EQ(text, SystemText(static_cast<DWORD>(E_INVALIDARG)));
    // Rules out that the comparison above passed with two empty texts.
    EXPECT_FALSE(text.empty());
}

TEST_F(EventLogTest, TextsLoseTheirClosingLineBreakAndStopAtTheLimit)
{
    m_key.SetErrorDll(kTestTexts);
    CEventLog log(kSource);
    std::string text;
    EXPECT_EQ(TextOf(log, TEST_E_NO_LINE_BREAK, text), 0u);
    EXPECT_EQ(text, "No line break at the end");

    char buffer[100];
    memset(buffer, 'Z', sizeof(buffer));
    // The limit of 79 does not count the closing null: the text takes indexes 0 to 78 and the null
    // index 79. Index 80 is therefore the first that must still hold its 'Z'.
    EXPECT_EQ(log.GetMessageText(TEST_E_LONG_PLAIN, buffer, 79), 0u);
    EXPECT_EQ(std::string(buffer),
              std::string("A plain text of more than seventy-nine characters, which the short box cuts at its limit.")
                  .substr(0, 79));
    EXPECT_EQ(buffer[80], 'Z') << "written past the limit";
}

// After Close the library's texts are gone and the system's stay; a
// second Close does nothing.
TEST_F(EventLogTest, CloseFreesTheLibraryOnce)
{
    m_key.SetErrorDll(kTestTexts);
    CEventLog log(kSource);
    std::string text;
    // Shows that the library was loaded, without which the failure after Close would mean nothing.
    ASSERT_EQ(TextOf(log, TEST_E_THREE_VALUES, text), 0u);
    log.Close();
    log.Close();
    EXPECT_NE(TextOf(log, TEST_E_THREE_VALUES, text), 0u);
    EXPECT_EQ(TextOf(log, static_cast<DWORD>(E_INVALIDARG), text), 0u);
    EXPECT_EQ(text, SystemText(static_cast<DWORD>(E_INVALIDARG)));
}

// The tests' key keeps a value it found: a test that changes it puts it back.
TEST(DriverKeyFixture, PutsBackTheValueItChanged)
{
    const std::string path = std::string("Software\\Mervane\\Drivers\\") + kSource;
    // Clears what an earlier run may have left, so that the value written next is the one the
    // fixture finds.
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, path.c_str());
    const char original[] = "Original.dll";
    ASSERT_EQ(RegSetKeyValueA(HKEY_LOCAL_MACHINE, path.c_str(), "ErrorDll", REG_SZ, original, sizeof(original)),
              ERROR_SUCCESS);
    {
        // Passing false keeps the key and its value; true would wipe both before they could be
        // remembered. The end of the block runs the destructor, which writes the old value back.
        DriverKey key(kSource, false);
        key.SetErrorDll(kTestTexts);
    }
    char value[64] = {};
    DWORD cb = sizeof(value);
    EXPECT_EQ(RegGetValueA(HKEY_LOCAL_MACHINE, path.c_str(), "ErrorDll", RRF_RT_REG_SZ, nullptr, value, &cb),
              ERROR_SUCCESS);
    EXPECT_STREQ(value, original);
    // Removed by hand: the key existed before the fixture was made, so the fixture leaves it in
    // place.
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, path.c_str());
}
