// CRegistry against the registry of the test prefix, on a scratch key below
// HKEY_LOCAL_MACHINE that each test removes again.
#include <gtest/gtest.h>
#include <windows.h>
#include <new>
#include <set>
#include <string>
#include "core/Registry.h"
#include "RegistrySandbox.h"

namespace {

// Tests CRegistry with real registry calls: opening, reading, writing, listing and deleting keys,
// remote roots, the object's memory layout and, at the end, the sandbox that keeps other tests off
// the real keys. The fixture clears a scratch key around each test and holds one wrapper object.
// Its helpers prepare keys and odd values through plain Windows calls, so the wrapper is not
// checked only against itself. Values are read and written on the key opened last, so a test opens
// the scratch key first, while deleting takes its path from the root.
const char kScratch[] = "Software\\OstrelRegistryTest";

std::string Below(const char* pszName)
{
    return std::string(kScratch) + "\\" + pszName;
}

class RegistryTest : public ::testing::Test
{
protected:
    // Clears what an interrupted run may have left. The result is ignored, because a missing key
    // is the usual case.
    void SetUp() override { RegDeleteTreeA(HKEY_LOCAL_MACHINE, kScratch); }
    void TearDown() override { RegDeleteTreeA(HKEY_LOCAL_MACHINE, kScratch); }

    // Uses the plain open call, which does not create a key; asking through the wrapper's OpenKey
    // would create the very key in question.
    static bool KeyExists(const std::string& path)
    {
        HKEY hKey = nullptr;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &hKey) != ERROR_SUCCESS)
            return false;
        RegCloseKey(hKey);
        return true;
    }

    // Missing parents are created as well, so "Child\\Grandchild" makes both levels.
    static void CreateKey(const std::string& path)
    {
        HKEY hKey = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                  nullptr, &hKey, nullptr), ERROR_SUCCESS);
        RegCloseKey(hKey);
    }

    // Values of the types that the wrapper itself never writes.
    static void PutRaw(const char* pszName, DWORD dwType, const void* pData, DWORD cbData)
    {
        // The length is stored exactly as given, with or without a terminating zero, and the
        // scratch key is created if it is missing.
        ASSERT_EQ(RegSetKeyValueA(HKEY_LOCAL_MACHINE, kScratch, pszName, dwType, pData, cbData),
                  ERROR_SUCCESS);
    }

    static void PutText(const char* pszName, const std::string& text)
    {
        // The added byte is the terminating zero, which belongs to the stored data of a text.
        PutRaw(pszName, REG_SZ, text.c_str(), static_cast<DWORD>(text.size() + 1));
    }

    // A failed assertion here ends only this helper; the calling test goes on and fails at its own
    // checks.
    void OpenScratch()
    {
        ASSERT_EQ(m_reg.OpenKey(kScratch, "", KEY_ALL_ACCESS), ERROR_SUCCESS);
    }

    // The size passed is what the wrapper is told, not what the buffer holds, so a test can claim
    // 4 or 8 bytes without risk to the rest.
    std::string ReadText(const char* pszName, DWORD dwSize, LONG* plResult)
    {
        char buffer[2048];
        // Filled with 'x' so that a missing terminator shows as extra characters; strnlen then
        // keeps the search inside the buffer.
        memset(buffer, 'x', sizeof(buffer));
        *plResult = m_reg.ReadValue(pszName, buffer, &dwSize);
        return std::string(buffer, strnlen(buffer, sizeof(buffer)));
    }

    CRegistry m_reg;
};

}

TEST_F(RegistryTest, StartsOnTheLocalMachineForReading)
{
    EXPECT_EQ(m_reg.GetRootKey(), HKEY_LOCAL_MACHINE);
    EXPECT_EQ(m_reg.GetAccessLevel(), static_cast<REGSAM>(KEY_READ));
    EXPECT_EQ(m_reg.GetKeyValue(), nullptr);
}

TEST_F(RegistryTest, OpenKeyCreatesAMissingKeyAlsoForReading)
{
    ASSERT_EQ(m_reg.OpenKey(kScratch, "", KEY_READ), ERROR_SUCCESS);
    EXPECT_NE(m_reg.GetKeyValue(), nullptr);
    EXPECT_TRUE(KeyExists(kScratch));
    // The key is open for reading only.
    EXPECT_EQ(m_reg.WriteValue("Rate", 1000u), ERROR_ACCESS_DENIED);
}

// KEY_READ acts as "no special wish": it leaves a level set earlier in force, so writing works
// after it. Any caller that wants less must name another level, as KEY_QUERY_VALUE does here, and
// that one replaces the old.
TEST_F(RegistryTest, ReadAccessKeepsTheAccessLevelSetBefore)
{
    m_reg.SetAccessLevel(KEY_ALL_ACCESS);
    ASSERT_EQ(m_reg.OpenKey(kScratch, "", KEY_READ), ERROR_SUCCESS);
    EXPECT_EQ(m_reg.GetAccessLevel(), static_cast<REGSAM>(KEY_ALL_ACCESS));
    EXPECT_EQ(m_reg.WriteValue("Rate", 1000u), ERROR_SUCCESS);

    ASSERT_EQ(m_reg.OpenKey(kScratch, "", KEY_QUERY_VALUE), ERROR_SUCCESS);
    EXPECT_EQ(m_reg.GetAccessLevel(), static_cast<REGSAM>(KEY_QUERY_VALUE));
}

TEST_F(RegistryTest, TextReadsBackUnchanged)
{
    OpenScratch();
    ASSERT_EQ(m_reg.WriteValue("Path", "C:\\Data"), ERROR_SUCCESS);

    char buffer[128];
    memset(buffer, 'x', sizeof(buffer));
    // The size goes in as the buffer's capacity and has to be set before the call.
    DWORD dwSize = sizeof(buffer);
    ASSERT_EQ(m_reg.ReadValue("Path", buffer, &dwSize), ERROR_SUCCESS);
    EXPECT_STREQ(buffer, "C:\\Data");
}

// Data stored without a terminating zero still reads as a terminated text.
TEST_F(RegistryTest, TextStoredWithoutZeroIsTerminated)
{
    OpenScratch();
    // Only "abcd" is stored; an "XYZ" in the result would mean reading past the given length.
    PutRaw("Bare", REG_SZ, "abcdXYZ", 4);

    LONG lResult = -1;
    EXPECT_EQ(ReadText("Bare", 128, &lResult), "abcd");
    EXPECT_EQ(lResult, ERROR_SUCCESS);
    // Data that fills the buffer loses its last character to the terminating zero.
    EXPECT_EQ(ReadText("Bare", 4, &lResult), "abc");
    EXPECT_EQ(lResult, ERROR_SUCCESS);
}

// The same stored number is read through both overloads. As text it has no prefix and no leading
// zeros: 1000 is 3 * 256 + 14 * 16 + 8 and reads as "3e8".
TEST_F(RegistryTest, NumberReadsAsNumberAndAsLowerCaseHexText)
{
    const struct { DWORD dwValue; const char* pszText; } cases[] = {
        { 1000, "3e8" }, { 0xC0FFEE, "c0ffee" }, { 0, "0" }, { 0xFFFFFFFF, "ffffffff" },
    };
    OpenScratch();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszText);
        ASSERT_EQ(m_reg.WriteValue("Number", c.dwValue), ERROR_SUCCESS);
        DWORD dwRead = 0;
        EXPECT_EQ(m_reg.ReadValue("Number", &dwRead), ERROR_SUCCESS);
        EXPECT_EQ(dwRead, c.dwValue);
        LONG lResult = -1;
        EXPECT_EQ(ReadText("Number", 128, &lResult), c.pszText);
        EXPECT_EQ(lResult, ERROR_SUCCESS);
    }
}

TEST_F(RegistryTest, OtherTypesGiveInvalidParameter)
{
    OpenScratch();
    // With its zero this text takes three bytes and would fit into a DWORD, so it is refused for
    // its type and not for its size. The caller's 77 stays untouched.
    PutText("Short", "12");
    const BYTE binary[] = { 1, 2, 3 };
    PutRaw("Binary", REG_BINARY, binary, sizeof(binary));
    PutRaw("Expand", REG_EXPAND_SZ, "%TEMP%", 7);
    // Unlike the other two types, REG_NONE is accepted as text, and it gets its terminator
    // although three bare bytes are stored.
    PutRaw("None", REG_NONE, "raw", 3);

    DWORD dwValue = 77;
    EXPECT_EQ(m_reg.ReadValue("Short", &dwValue), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(dwValue, 77u);

    // Starts as success, so the error code must really come from the call.
    LONG lResult = 0;
    EXPECT_EQ(ReadText("Binary", 128, &lResult), "");
    EXPECT_EQ(lResult, ERROR_INVALID_PARAMETER);
    EXPECT_EQ(ReadText("Expand", 128, &lResult), "");
    EXPECT_EQ(lResult, ERROR_INVALID_PARAMETER);
    EXPECT_EQ(ReadText("None", 128, &lResult), "raw");
    EXPECT_EQ(lResult, ERROR_SUCCESS);
}

TEST_F(RegistryTest, ValueLongerThanTheBufferGivesMoreData)
{
    OpenScratch();
    // Twenty characters and a zero make 21 bytes against the 8 allowed below. The result is an
    // empty text, not a cut one.
    ASSERT_EQ(m_reg.WriteValue("Long", "twenty characters..."), ERROR_SUCCESS);
    // 1501 bytes with the zero, which the 2048 bytes claimed by the caller would hold.
    ASSERT_EQ(m_reg.WriteValue("Huge", std::string(1500, 'h').c_str()), ERROR_SUCCESS);
    PutText("Digits", "12345");

    LONG lResult = 0;
    EXPECT_EQ(ReadText("Long", 8, &lResult), "");
    EXPECT_EQ(lResult, ERROR_MORE_DATA);
    // The wrapper reads at most 1024 bytes, whatever the caller allows.
    EXPECT_EQ(ReadText("Huge", 2048, &lResult), "");
    EXPECT_EQ(lResult, ERROR_MORE_DATA);

    DWORD dwValue = 0;
    // Six bytes do not fit into a DWORD, so the size is reported here before the type matters;
    // compare "Short" in the test of other types.
    EXPECT_EQ(m_reg.ReadValue("Digits", &dwValue), ERROR_MORE_DATA);
}

TEST_F(RegistryTest, MissingValuesAndKeysGiveFileNotFound)
{
    OpenScratch();
    LONG lResult = 0;
    EXPECT_EQ(ReadText("Nothing", 128, &lResult), "");
    EXPECT_EQ(lResult, ERROR_FILE_NOT_FOUND);
    DWORD dwValue = 0;
    EXPECT_EQ(m_reg.ReadValue("Nothing", &dwValue), ERROR_FILE_NOT_FOUND);
    // The full path from the root is given, because DeleteKey does not look below the open key.
    EXPECT_EQ(m_reg.DeleteKey(Below("Nothing").c_str()), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, WithoutAnOpenKeyNothingIsWritten)
{
    // Only failure is required, not a certain code.
    EXPECT_NE(m_reg.WriteValue("Rate", 1000u), ERROR_SUCCESS);
    EXPECT_NE(m_reg.WriteValue("Path", "C:\\"), ERROR_SUCCESS);
}

TEST_F(RegistryTest, EnumeratesSubkeysAndStartsAgainAfterTheLast)
{
    CreateKey(Below("Alpha"));
    CreateKey(Below("Beta"));
    CreateKey(Below("Gamma"));
    OpenScratch();

    // NextKeyName is given no size, so the caller's buffer must have this length.
    char name[CRegistry::MAX_KEY_NAME];
    // A set, since the order in which the registry lists subkeys is not part of what is tested;
    // only the first name is kept for comparing.
    std::set<std::string> names;
    std::string first;
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(m_reg.NextKeyName(name), ERROR_SUCCESS);
        if (i == 0)
            first = name;
        names.insert(name);
    }
    EXPECT_EQ(names, (std::set<std::string>{ "Alpha", "Beta", "Gamma" }));

    // Old text in the buffer shows that the end of the list also empties the name.
    strcpy(name, "stale");
    EXPECT_EQ(m_reg.NextKeyName(name), ERROR_NO_MORE_ITEMS);
    EXPECT_STREQ(name, "");
    // Reporting the end has put the index back to the start, so this call gives the first name
    // again without a new open.
    ASSERT_EQ(m_reg.NextKeyName(name), ERROR_SUCCESS);
    EXPECT_EQ(first, name);

    // Opening again starts from the first subkey as well.
    OpenScratch();
    ASSERT_EQ(m_reg.NextKeyName(name), ERROR_SUCCESS);
    EXPECT_EQ(first, name);
}

TEST_F(RegistryTest, DeleteKeyTakesItsPathBelowTheRoot)
{
    CreateKey(Below("Child\\Grandchild"));
    OpenScratch();

    // Not below the open key.
    EXPECT_EQ(m_reg.DeleteKey("Child\\Grandchild"), ERROR_FILE_NOT_FOUND);
    // A key with subkeys is refused.
    EXPECT_EQ(m_reg.DeleteKey(Below("Child").c_str()), ERROR_ACCESS_DENIED);
    // The grandchild can go because it has no subkeys itself; its parent stays.
    EXPECT_EQ(m_reg.DeleteKey(Below("Child\\Grandchild").c_str()), ERROR_SUCCESS);
    EXPECT_FALSE(KeyExists(Below("Child\\Grandchild")));
    EXPECT_TRUE(KeyExists(Below("Child")));
}

TEST_F(RegistryTest, RemoteFormWorksOnTheLocalComputerAndReleasesItsRoot)
{
    char computer[MAX_COMPUTERNAME_LENGTH + 1];
    // In: the buffer's size with room for the zero.
    DWORD cch = sizeof(computer);
    ASSERT_TRUE(GetComputerNameA(computer, &cch));

    // A computer name instead of "" takes the remote way, even though the name is this computer's
    // own.
    ASSERT_EQ(m_reg.OpenKey(kScratch, computer, KEY_ALL_ACCESS), ERROR_SUCCESS);
    ASSERT_EQ(m_reg.WriteValue("Rate", 500u), ERROR_SUCCESS);
    DWORD dwValue = 0;
    EXPECT_EQ(m_reg.ReadValue("Rate", &dwValue), ERROR_SUCCESS);
    EXPECT_EQ(dwValue, 500u);

    // Closing gives the connection back: the root is the local one again.
    m_reg.CloseKey();
    EXPECT_EQ(m_reg.GetKeyValue(), nullptr);
    EXPECT_EQ(m_reg.GetRootKey(), HKEY_LOCAL_MACHINE);

    // A second connection on the same object works as the first.
    ASSERT_EQ(m_reg.OpenKey(kScratch, computer, KEY_READ), ERROR_SUCCESS);
    EXPECT_EQ(m_reg.ReadValue("Rate", &dwValue), ERROR_SUCCESS);
    EXPECT_EQ(dwValue, 500u);
}

// A root that is none of the predefined keys stands for a remote machine's
// connection, which the object closes when something replaces it: a new
// root, a second connection without a close between, or the close. (The
// test prefix connects to its own computer with the predefined key itself,
// so a key of the test stands in for the remote root.)
TEST_F(RegistryTest, ReplacedRemoteRootIsClosed)
{
    char computer[MAX_COMPUTERNAME_LENGTH + 1];
    DWORD cch = sizeof(computer);
    ASSERT_TRUE(GetComputerNameA(computer, &cch));
    // Returns a handle that the test does not close itself: SetRootKey hands it to the wrapper. A
    // failed open is noted with EXPECT, since an ASSERT cannot be used in a function that returns
    // a value.
    auto openSoftware = [] {
        HKEY hKey = nullptr;
        EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software", 0, KEY_ALL_ACCESS, &hKey), ERROR_SUCCESS);
        return hKey;
    };
    // Asks for no information at all; the query fails on a closed handle, and that is the answer
    // wanted.
    auto isOpen = [](HKEY hKey) {
        return RegQueryInfoKeyA(hKey, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                nullptr, nullptr, nullptr) == ERROR_SUCCESS;
    };

    HKEY hRoot = openSoftware();
    m_reg.SetRootKey(hRoot);
    // The root is the Software key, so this short path leads to the scratch key.
    ASSERT_EQ(m_reg.OpenKey("OstrelRegistryTest", "", KEY_ALL_ACCESS), ERROR_SUCCESS);
    EXPECT_TRUE(KeyExists(kScratch)) << "the path is taken below the root";
    // The first way to replace a root: setting another one closes the old handle.
    m_reg.SetRootKey(HKEY_CURRENT_USER);
    EXPECT_FALSE(isOpen(hRoot));
    // The open key has a handle of its own and does not depend on the root it was opened from.
    EXPECT_EQ(m_reg.WriteValue("Rate", 250u), ERROR_SUCCESS) << "the key opened before stays open";

    hRoot = openSoftware();
    m_reg.SetRootKey(hRoot);
    // The second way: connecting while the old root is still set. The path starts at Software
    // again, because the connection is made from HKEY_LOCAL_MACHINE and not from the root just
    // replaced.
    ASSERT_EQ(m_reg.OpenKey(kScratch, computer, KEY_ALL_ACCESS), ERROR_SUCCESS);
    EXPECT_EQ(m_reg.GetRootKey(), HKEY_LOCAL_MACHINE) << "connected from the local machine's root";
    // The handle may have been reused for the new open key, never kept.
    EXPECT_TRUE(!isOpen(hRoot) || hRoot == m_reg.GetKeyValue());
    DWORD dwValue = 0;
    EXPECT_EQ(m_reg.ReadValue("Rate", &dwValue), ERROR_SUCCESS);
    // The 250 written through the first root is found again, so both paths lead to the same key.
    EXPECT_EQ(dwValue, 250u);

    hRoot = openSoftware();
    m_reg.SetRootKey(hRoot);
    // The third way: closing ends the borrowed root and returns to the local machine, even though
    // no key was opened from it.
    m_reg.CloseKey();
    EXPECT_FALSE(isOpen(hRoot));
    EXPECT_EQ(m_reg.GetRootKey(), HKEY_LOCAL_MACHINE);
}

// The object is exported: a module that allocates it by its published
// layout (root key, access level, open key, enumeration index) must find
// each field where it put it and never be overrun.
TEST_F(RegistryTest, KeepsThePublishedLayout)
{
    // Mirrors the order and types of the wrapper's fields; a new field, a virtual function or
    // another order in CRegistry breaks modules that rely on it.
    struct PublishedLayout {
        HKEY hRootKey;
        REGSAM samAccess;
        HKEY hKey;
        DWORD dwIndex;
    };
    // Stops the build when the sizes differ; a changed order of equally large fields is caught
    // only by the checks below.
    static_assert(sizeof(CRegistry) == sizeof(PublishedLayout), "four fields and nothing more");
    EXPECT_EQ(sizeof(CRegistry), sizeof(PublishedLayout));

    // Gives NextKeyName one subkey to find, so that the index moves.
    CreateKey(Below("Child"));
    // Sixteen guard bytes follow the object, and the alignment lets the wrapper be built in raw
    // storage.
    alignas(PublishedLayout) unsigned char storage[sizeof(PublishedLayout) + 16];
    memset(storage, 0xAB, sizeof(storage));
    CRegistry* pReg = new (storage) CRegistry;
    // Looks at the object's bytes through the published structure, as a foreign module would.
    const PublishedLayout* pFields = reinterpret_cast<const PublishedLayout*>(storage);
    EXPECT_EQ(pFields->hRootKey, HKEY_LOCAL_MACHINE);
    EXPECT_EQ(pFields->samAccess, static_cast<REGSAM>(KEY_READ));
    EXPECT_EQ(pFields->hKey, nullptr);
    EXPECT_EQ(pFields->dwIndex, 0u);

    ASSERT_EQ(pReg->OpenKey(kScratch, "", KEY_ALL_ACCESS), ERROR_SUCCESS);
    char name[CRegistry::MAX_KEY_NAME];
    ASSERT_EQ(pReg->NextKeyName(name), ERROR_SUCCESS);
    EXPECT_EQ(pFields->hKey, pReg->GetKeyValue());
    EXPECT_EQ(pFields->samAccess, static_cast<REGSAM>(KEY_ALL_ACCESS));
    // The index already points to the next subkey: 0 after construction, 1 after one name.
    EXPECT_EQ(pFields->dwIndex, 1u);
    // An object built in place is not destroyed by itself. The call closes the open key, and it
    // comes before the guard bytes are checked so that the destructor is covered too.
    pReg->~CRegistry();
    for (size_t i = sizeof(PublishedLayout); i < sizeof(storage); ++i)
        EXPECT_EQ(storage[i], 0xAB) << "byte " << i << " past the object";
}

TEST_F(RegistryTest, UnknownMachineGivesAnErrorCode)
{
    // A failed connection must not fall back to this computer: the root stays local, no key is
    // open, and the scratch key has not been created here.
    EXPECT_NE(m_reg.OpenKey(kScratch, "NoSuchOstrelMachine", KEY_ALL_ACCESS), ERROR_SUCCESS);
    EXPECT_EQ(m_reg.GetKeyValue(), nullptr);
    EXPECT_EQ(m_reg.GetRootKey(), HKEY_LOCAL_MACHINE);
    EXPECT_FALSE(KeyExists(kScratch));
}

// ReadNumber serves values kept as decimal text as well as REG_DWORD.
TEST_F(RegistryTest, ReadNumberTakesDwordAndDecimalText)
{
    // Text counts up to its first character that is not a digit: "250ms" gives 250, while "abc"
    // and "" give 0 with success, so a caller cannot tell them from a stored 0. On an error the
    // caller's -5 is left as it was.
    const struct { const char* pszName; DWORD dwType; const char* pszText; DWORD dwNumber; LONG lResult; int nValue; } cases[] = {
        { "Dword",   REG_DWORD,  nullptr, 1000, ERROR_SUCCESS, 1000 },
        { "Decimal", REG_SZ,     "1000",  0,    ERROR_SUCCESS, 1000 },
        { "Unit",    REG_SZ,     "250ms", 0,    ERROR_SUCCESS, 250 },
        { "Letters", REG_SZ,     "abc",   0,    ERROR_SUCCESS, 0 },
        { "Empty",   REG_SZ,     "",      0,    ERROR_SUCCESS, 0 },
        { "Binary",  REG_BINARY, "10",    0,    ERROR_INVALID_PARAMETER, -5 },
    };
    OpenScratch();
    for (const auto& c : cases) {
        // The REG_DWORD row has no text, so strlen must not be reached for it.
        if (c.dwType == REG_DWORD)
            PutRaw(c.pszName, c.dwType, &c.dwNumber, sizeof(c.dwNumber));
        else
            PutRaw(c.pszName, c.dwType, c.pszText, static_cast<DWORD>(strlen(c.pszText) + 1));
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        int nValue = -5;
        EXPECT_EQ(m_reg.ReadNumber(c.pszName, &nValue), c.lResult);
        EXPECT_EQ(nValue, c.nValue);
    }
    int nValue = -5;
    EXPECT_EQ(m_reg.ReadNumber("Nothing", &nValue), ERROR_FILE_NOT_FOUND);
    // A missing value leaves the number alone as well, so a caller can set its default before the
    // call.
    EXPECT_EQ(nValue, -5);
}

// The tests' sandbox: the code under test meets empty stand-ins of both
// roots, and the prefix's own keys stay as they were.
TEST(RegistrySandboxTest, TheCodeMeetsEmptyRootsAndTheRealKeysStay)
{
    const char kKey[] = "Software\\OstrelSandboxTest";
    const char kOutside[] = "outside";
    // Also clears the key after a run that ended at a failed assertion, before the cleanup at the
    // end.
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, kKey);
    // Written before the sandbox exists, so it goes to the prefix's own registry.
    ASSERT_EQ(RegSetKeyValueA(HKEY_LOCAL_MACHINE, kKey, "Real", REG_SZ, kOutside, sizeof(kOutside)), ERROR_SUCCESS);
    {
        // The block limits the sandbox's life. The wrapper is declared after it and so closes its
        // key before the sandbox goes.
        RegistrySandbox sandbox;
        CRegistry reg;
        ASSERT_EQ(reg.OpenKey(kKey, "", KEY_ALL_ACCESS), ERROR_SUCCESS);
        char text[64] = {};
        DWORD cb = sizeof(text);
        EXPECT_EQ(reg.ReadValue("Real", text, &cb), ERROR_FILE_NOT_FOUND);
        EXPECT_EQ(reg.WriteValue("Rate", 500u), ERROR_SUCCESS);
        // The sandbox's own reader sees what the code under test has written.
        EXPECT_EQ(sandbox.Number(HKEY_LOCAL_MACHINE, kKey, "Rate"), 500);

        sandbox.SetText(HKEY_CURRENT_USER, kKey, "Name", "inside");
        EXPECT_EQ(sandbox.Text(HKEY_CURRENT_USER, kKey, "Name"), "inside");
        EXPECT_FALSE(sandbox.KeyExists(HKEY_LOCAL_MACHINE, "Software\\Mervane"));
    }
    char text[64] = {};
    DWORD cb = sizeof(text);
    // Outside the block the plain calls meet the real key again, with its value unchanged.
    EXPECT_EQ(RegGetValueA(HKEY_LOCAL_MACHINE, kKey, "Real", RRF_RT_REG_SZ, nullptr, text, &cb), ERROR_SUCCESS);
    EXPECT_STREQ(text, kOutside);
    DWORD dwValue = 0;
    // The call above has overwritten the size, so it is set anew for the number.
    cb = sizeof(dwValue);
    // The Rate written inside must not have reached the real key.
    EXPECT_EQ(RegGetValueA(HKEY_LOCAL_MACHINE, kKey, "Rate", RRF_RT_REG_DWORD, nullptr, &dwValue, &cb),
              ERROR_FILE_NOT_FOUND);
    HKEY hUserKey = nullptr;
    // Nor may the user's root hold the key that was made through the sandbox.
    EXPECT_NE(RegOpenKeyExA(HKEY_CURRENT_USER, kKey, 0, KEY_READ, &hUserKey), ERROR_SUCCESS);
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, kKey);
}
