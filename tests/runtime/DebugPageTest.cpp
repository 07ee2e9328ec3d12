// The "Logging && Debug" page against the in-process driver server: what it
// reads and shows, what it sends when it is left or when the block scans
// edit loses the focus, the flag word after a login, and what a refused or
// unreadable value does.
#include "setup/DebugLoginDlg.h"
#include "DriverErrors.h"
#include "FakeDriverServer.h"
#include "KeyInput.h"
#include "MessageBoxScript.h"
#include "ModalDialogScript.h"
#include "RegistrySandbox.h"
#include "SetupSheetFixture.h"
#include "TimerScript.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Lets an expected list stand inside a comparison, as in Texts{ "LogToFile" }.
typedef std::vector<std::string> Texts;

// The boxes a DUD login opens. General at 0 and Errors at 5 have the same places in the page's
// m_bFlags. The table of ALoginOpensOnlyItsOwnGroupUntilThePageIsLeft repeats the lengths of both
// lists, 6 and 7, by hand, so a box added here needs its count raised there.
const int kDudBoxes[] = { IDC_FLAG_GENERAL, IDC_FLAG_READ, IDC_FLAG_SEND, IDC_FLAG_PARSE_ADDR,
                          IDC_FLAG_DISPLAY_ADDR, IDC_FLAG_ERRORS };
// The boxes a DRV login opens.
const int kDrvBoxes[] = { IDC_FLAG_INTERFACES, IDC_FLAG_CHANNEL, IDC_FLAG_DEVICE, IDC_FLAG_DATABLOCK,
                          IDC_FLAG_FMS_CHANNEL, IDC_FLAG_OUTPUT_PROCESS, IDC_FLAG_DIGITAL_SIGNALS };

// One property sent to the driver object: its name, and its value's type and text.
struct Sent {
    std::string name;
    VARTYPE vt;
    std::string text;
    // The type counts as much as the text: "5" sent as VT_I2 is not equal to "5" sent as VT_BSTR.
    bool operator==(const Sent& other) const
    {
        return name == other.name && vt == other.vt && text == other.text;
    }
};

// Googletest prints a failed comparison through this, for example "LogToFile=1 (vt 2)", where 2 is
// VT_I2.
std::ostream& operator<<(std::ostream& os, const Sent& sent)
{
    return os << sent.name << "=" << sent.text << " (vt " << sent.vt << ")";
}

// Sets the type alone; the caller fills in the matching value member, and clears the variant if
// that is a string. VT_EMPTY needs nothing more.
VARIANT Variant(VARTYPE vt)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = vt;
    return v;
}

// One sheet on one server, for tests that visit the page once. Tests that run a table build a new
// SetupSheet or DebugCase for each row, so that a login or a changed field does not reach the next
// row.
class DebugPageTest : public testing::Test {
protected:
    void SetUp() override
    {
        SetDebugAccessKey(m_registry);
        // The word has bits 0, 10, 14 and 31 set. Bit 31 makes it negative as an int32,
        // -2147466239, which is why the expected texts further down are negative numbers.
        ASSERT_EQ(m_fake.Core().SetProperty(0, "DebugFlags", PropValue::MakeInt32(static_cast<int32_t>(0x80004401))),
                  0);
        m_setup.debug.m_pDriver = m_fake.Server();
        // The tests count calls from zero, so the record is emptied once the server is prepared.
        m_fake.ClearCalls();
    }

    // Shows the page, lets work act on it, then leaves it for the first page.
    void Visit(std::function<void(CPropertyPageDebug&)> work)
    {
        // The sheet ends with IDCANCEL, so what the server receives comes from work or from
        // leaving the page, not from an OK.
        m_setup.Run(IDCANCEL, [&](CPropertySheet& sheet) {
            ASSERT_TRUE(sheet.SetActivePage(SetupSheet::DEBUG));
            work(m_setup.debug);
            // Changing to another page is the step that makes the debug page send its changes.
            EXPECT_TRUE(sheet.SetActivePage(SetupSheet::BROWSER)) << "the page can be left";
        });
    }

    // The properties the page sent, in order; each went to object 0 with a
    // VT_BSTR name.
    std::vector<Sent> SentProperties() const
    {
        std::vector<Sent> sent;
        for (const FakeCall& call : m_fake.Calls()) {
            // Reads are passed over, which leaves the sends in their own order; tests compare that
            // order as well as the values.
            if (call.method != DriverMethod::SetProperty)
                continue;
            // Checked here, so a test that compares what was sent also checks the object and the
            // type of the name.
            EXPECT_EQ(call.ids, std::vector<long>{ 0 });
            EXPECT_EQ(call.nameTypes, std::vector<VARTYPE>{ VT_BSTR });
            sent.push_back({ call.names.at(0), call.values.at(0).vt, call.values.at(0).text });
        }
        return sent;
    }

    // For tests where it matters which properties went out and in what order, but not their
    // values.
    std::vector<std::string> SentNames() const
    {
        std::vector<std::string> names;
        for (const Sent& sent : SentProperties())
            names.push_back(sent.name);
        return names;
    }

    RegistrySandbox m_registry;
    FakeDriverServer m_fake;
    MessageBoxScript m_boxes;
    // Declared last and so destroyed first, while the server its page points to, the box script
    // and the registry still exist.
    SetupSheet m_setup;
};

// The login of the group whose "Log in" button is nButton, with the access code.
void LogIn(CPropertyPageDebug& page, int nButton)
{
    // The scripts are local and cover this one login. They must stand before the click on nButton,
    // because the whole dialog runs inside that click and has ended when it returns.
    ModalDialogScript dialogs;
    TimerScript timers;
    PasswordCheckScript checks;
    dialogs.OnOpen(IDD_DEBUG_LOGIN, IDCANCEL, [&timers, &checks](CDialog& dialog) {
        TypeText(kDebugCode);
        timers.Fire(dialog.m_hWnd, CDebugLoginDlg::CHECK_TIMER);   // the typing pauses
        // "Log in" stays disabled until the check has answered, so the answer has to come before
        // the click.
        checks.AnswerAll();
        Click(dialog, IDC_LOG_IN);
    });
    Click(page, nButton);
}

// Every setting but the flags to another value than the server's first one.
void ChangeEverySetting(CPropertyPageDebug& page)
{
    // The server starts with scans, ring buffer and data length at 0, logging off, the period at
    // day and an empty path, so these lines make six changes and six sends. 32767 is the largest
    // number a VT_I2 can hold.
    SetText(page, IDC_BLOCK_SCANS, "20");
    Click(page, IDC_LOG_TO_FILE_ON);
    Click(page, IDC_LOG_PERIOD_HOUR);
    SetText(page, IDC_LOG_FILE_PATH, "C:\\Logs");
    SetText(page, IDC_RING_BUFFER_SIZE, "5");
    SetText(page, IDC_USER_DATA_LEN, "32767");
}

// A debug page on a server of its own, for one case of a table.
struct DebugCase {
    FakeDriverServer fake;
    MessageBoxScript boxes;
    // After the server and the boxes for the same reason as in the fixture: the sheet goes first.
    SetupSheet setup;

    DebugCase() { setup.debug.m_pDriver = fake.Server(); }
    // The first nCount calls of the method go through as the server answers
    // them; the next answers hr and does nothing.
    void FailAfter(DriverMethod method, size_t nCount, HRESULT hr)
    {
        // Each Next lines up one ordinary answer ahead of the failure. With GetProperty and nCount
        // 2, DebugFlags and BlockScansPerSecond are read normally and LogToFile, the third read,
        // fails.
        for (size_t i = 0; i < nCount; ++i)
            fake.Next(method);
        fake.FailNext(method, hr);
    }
};

} // namespace

TEST_F(DebugPageTest, TheSettingsComeFromTheServerAndNoChangeSendsNothing)
{
    Visit([](CPropertyPageDebug& page) {
        EXPECT_TRUE(Checked(page, IDC_FLAG_GENERAL));
        EXPECT_FALSE(Checked(page, IDC_FLAG_INTERFACES));
        EXPECT_TRUE(Checked(page, IDC_LOG_TO_FILE_OFF));
        EXPECT_TRUE(Checked(page, IDC_LOG_PERIOD_DAY));
        EXPECT_EQ(Text(page, IDC_BLOCK_SCANS), "0");
        EXPECT_EQ(Text(page, IDC_RING_BUFFER_SIZE), "0");
        for (int nID : kDudBoxes)
            EXPECT_FALSE(Enabled(page, nID)) << nID;
        for (int nID : kDrvBoxes)
            EXPECT_FALSE(Enabled(page, nID)) << nID;
    });
    EXPECT_EQ(m_setup.debug.m_nDebugFlags, 0x80004401u);
    // One read for each setting: the flag word, the block scans and the five log settings.
    EXPECT_EQ(m_fake.CallCount(DriverMethod::GetProperty), 7);
    EXPECT_EQ(m_fake.CallCount(DriverMethod::SetProperty), 0);
}

TEST_F(DebugPageTest, AChangedBoxSetsOrClearsItsBitInTheWordAsRead)
{
    // The expected texts follow from 0x80004401. Errors is bit 0x2000, giving 0x80006401 or
    // -2147458047; clearing General, bit 0x1, gives 0x80004400 or -2147466240; Interfaces is bit
    // 0x200, giving 0x80004601 or -2147465727. Bits without a change, such as bit 31, must come
    // through untouched, and the text is signed even when the server gave the word as VT_UI4.
    const struct {
        const char* name;
        VARTYPE vt;            // the type the server gives the word
        int nLogin;            // the "Log in" button; 0 none
        std::vector<int> clicks;
        const char* sent;      // null: no "DebugFlags"
    } cases[] = {
        { "DUD login, Errors ticked", VT_I4, IDC_LOGIN_DUD, { IDC_FLAG_ERRORS }, "-2147458047" },
        { "the word as VT_UI4", VT_UI4, IDC_LOGIN_DUD, { IDC_FLAG_ERRORS }, "-2147458047" },
        { "DUD login, General cleared", VT_I4, IDC_LOGIN_DUD, { IDC_FLAG_GENERAL }, "-2147466240" },
        { "DRV login, Interfaces ticked", VT_I4, IDC_LOGIN_DRV, { IDC_FLAG_INTERFACES }, "-2147465727" },
        { "ticked and cleared again", VT_I4, IDC_LOGIN_DUD, { IDC_FLAG_ERRORS, IDC_FLAG_ERRORS }, nullptr },
        { "no login", VT_I4, 0, { IDC_FLAG_ERRORS, IDC_FLAG_INTERFACES }, nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetupSheet setup;
        setup.debug.m_pDriver = m_fake.Server();
        // An earlier row has stored its own word on the server, so each row starts by putting the
        // first one back.
        m_fake.Core().SetProperty(0, "DebugFlags", PropValue::MakeInt32(static_cast<int32_t>(0x80004401)));
        if (c.vt == VT_UI4) {
            VARIANT word = Variant(VT_UI4);
            word.ulVal = 0x80004401;
            // The page reads the flag word before the other settings, so the one prepared answer
            // falls on it.
            m_fake.Next(DriverMethod::GetProperty).ValuesAre(word);
        }
        m_fake.ClearCalls();
        setup.Run(IDCANCEL, [&](CPropertySheet& sheet) {
            ASSERT_TRUE(sheet.SetActivePage(SetupSheet::DEBUG));
            if (c.nLogin)
                LogIn(setup.debug, c.nLogin);
            // Without a login the boxes are disabled and these clicks change nothing, so no word
            // is expected.
            for (int nID : c.clicks)
                Click(setup.debug, nID);
            EXPECT_TRUE(sheet.SetActivePage(SetupSheet::BROWSER));
        });
        std::vector<Sent> expected;
        if (c.sent)
            expected.push_back({ "DebugFlags", VT_BSTR, c.sent });
        EXPECT_EQ(SentProperties(), expected);
    }
}

TEST_F(DebugPageTest, ALoginOpensOnlyItsOwnGroupUntilThePageIsLeft)
{
    // Each group is given as a pointer and a count because the two lists differ in length.
    const struct {
        int nLogin;
        const int* pOpened;
        size_t nOpened;
        const int* pLocked;
        size_t nLocked;
    } cases[] = {
        { IDC_LOGIN_DUD, kDudBoxes, 6, kDrvBoxes, 7 },
        { IDC_LOGIN_DRV, kDrvBoxes, 7, kDudBoxes, 6 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nLogin);
        SetupSheet setup;
        setup.debug.m_pDriver = m_fake.Server();
        setup.Run(IDCANCEL, [&](CPropertySheet& sheet) {
            ASSERT_TRUE(sheet.SetActivePage(SetupSheet::DEBUG));
            LogIn(setup.debug, c.nLogin);
            for (size_t i = 0; i < c.nOpened; ++i)
                EXPECT_TRUE(Enabled(setup.debug, c.pOpened[i])) << c.pOpened[i];
            for (size_t i = 0; i < c.nLocked; ++i)
                EXPECT_FALSE(Enabled(setup.debug, c.pLocked[i])) << c.pLocked[i];
            // Any other page would do: leaving the debug page is what ends the login, and coming
            // back must not restore it.
            ASSERT_TRUE(sheet.SetActivePage(SetupSheet::OPC));
            ASSERT_TRUE(sheet.SetActivePage(SetupSheet::DEBUG));
            for (size_t i = 0; i < c.nOpened; ++i)
                EXPECT_FALSE(Enabled(setup.debug, c.pOpened[i])) << "locked again: " << c.pOpened[i];
        });
    }
}

TEST_F(DebugPageTest, ACancelledLoginLeavesTheBoxesLocked)
{
    Visit([](CPropertyPageDebug& page) {
        ModalDialogScript dialogs;
        PasswordCheckScript checks;
        // The right code is typed, but the dialog ends with IDCANCEL: the text alone opens nothing
        // without "Log in".
        dialogs.OnOpen(IDD_DEBUG_LOGIN, IDCANCEL, [](CDialog&) { TypeText(kDebugCode); });
        Click(page, IDC_LOGIN_DUD);
        EXPECT_FALSE(Enabled(page, IDC_FLAG_GENERAL));
    });
}

TEST_F(DebugPageTest, ARefusedFlagWordPutsTheBoxesBack)
{
    // The flag word is the one thing this visit sends, so the refusal falls on it.
    m_fake.FailNext(DriverMethod::SetProperty, KVB_E_INVALID_VALUE);
    m_boxes.Answer(IDOK);
    Visit([](CPropertyPageDebug& page) {
        LogIn(page, IDC_LOGIN_DUD);
        Click(page, IDC_FLAG_ERRORS);
        Click(page, IDC_FLAG_GENERAL);
    });
    EXPECT_EQ(m_boxes.Texts(), Texts{ "Failed to set the debug flags on RARIRU server!" });
    // Both clicks are undone, the cleared General as well as the ticked Errors, and the word stays
    // as it was read.
    EXPECT_EQ(m_setup.debug.m_bFlags[0], 1) << "General";
    EXPECT_EQ(m_setup.debug.m_bFlags[5], 0) << "Errors";
    EXPECT_EQ(m_setup.debug.m_nDebugFlags, 0x80004401u);
}

TEST_F(DebugPageTest, EachChangedSettingGoesOutInItsOwnForm)
{
    Visit([](CPropertyPageDebug& page) { ChangeEverySetting(page); });
    // The rows stand in the order the page sends them. The block scans and the path go as text,
    // the other four as VT_I2; the hour period is 0 and logging to file is 1.
    const std::vector<Sent> expected = {
        { "BlockScansPerSecond", VT_BSTR, "20" },
        { "LogToFile", VT_I2, "1" },
        { "LogFilePeriode", VT_I2, "0" },
        { "LogFilePath", VT_BSTR, "C:\\Logs" },
        { "LogFileRingBufferSize", VT_I2, "5" },
        { "LogUserDataLen", VT_I2, "32767" },
    };
    EXPECT_EQ(SentProperties(), expected);
    // Read back from the server, to show that the path was stored and not just sent.
    PropValue value;
    m_fake.Core().GetProperty(0, "LogFilePath", value);
    EXPECT_EQ(value.text, "C:\\Logs");
}

TEST_F(DebugPageTest, ARefusedSettingComesBackAndTheLaterOnesStillGoOut)
{
    // nIndex is the place in the send order of EachChangedSettingGoesOutInItsOwnForm, so the two
    // tables must change together.
    const struct {
        const char* name;
        size_t nIndex;         // its place among the sends
        int nIDC;
        const char* restored;  // the control's text or radio after the refusal
        const char* box;
    } cases[] = {
        { "block scans", 0, IDC_BLOCK_SCANS, "0", "Failed to set the block scans per second value on RARIRU server!" },
        { "log to file", 1, IDC_LOG_TO_FILE_OFF, nullptr, "Failed to set the log to file flag on RARIRU server!" },
        { "periode", 2, IDC_LOG_PERIOD_DAY, nullptr, "Failed to set the log file periode on RARIRU server!" },
        { "path", 3, IDC_LOG_FILE_PATH, "", "Failed to set the log file path on RARIRU server!" },
        { "ring buffer", 4, IDC_RING_BUFFER_SIZE, "0", "Failed to set the log file ring buffer size on RARIRU server!" },
        { "user data", 5, IDC_USER_DATA_LEN, "0", "Failed to set the log userdata size on RARIRU server!" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DebugCase testCase;
        testCase.FailAfter(DriverMethod::SetProperty, c.nIndex, KVB_E_INVALID_VALUE);
        testCase.boxes.Answer(IDOK);
        SetupSheet& setup = testCase.setup;
        setup.Run(IDCANCEL, [&](CPropertySheet& sheet) {
            ASSERT_TRUE(sheet.SetActivePage(SetupSheet::DEBUG));
            CPropertyPageDebug& page = setup.debug;
            ChangeEverySetting(page);
            EXPECT_TRUE(sheet.SetActivePage(SetupSheet::BROWSER));
            // A null text marks a radio group: there nIDC names the button that must be checked
            // again, for example "Off" after a refused "On".
            if (c.restored)
                EXPECT_EQ(Text(page, c.nIDC), c.restored);
            else
                EXPECT_TRUE(Checked(page, c.nIDC));
        });
        EXPECT_EQ(testCase.boxes.Texts(), Texts{ c.box });
        // The refused send is counted too; a page that stopped at the first refusal would stay
        // below six unless the last one failed.
        EXPECT_EQ(testCase.fake.CallCount(DriverMethod::SetProperty), 6) << "every changed setting was sent";
    }
}

TEST_F(DebugPageTest, AnUnreadableSettingShowsItsTextAndBlockScansFallBackTo10Silently)
{
    // The read order differs from the send order: LogFilePath is read before LogFilePeriode but
    // sent after it.
    const struct {
        const char* name;
        size_t nIndex;        // its place among the reads
        const char* box;      // null: none
    } cases[] = {
        { "DebugFlags", 0, "Error getting Debug Flags" },
        { "BlockScansPerSecond", 1, nullptr },
        { "LogToFile", 2, "Error getting Log to file flags" },
        { "LogFilePath", 3, "Error getting Log file path" },
        { "LogFilePeriode", 4, "Error getting Log file periode" },
        { "LogFileRingBufferSize", 5, "Error getting Log file ring buffer size" },
        { "LogUserDataLen", 6, "Error getting Log user data size" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DebugCase testCase;
        testCase.FailAfter(DriverMethod::GetProperty, c.nIndex, E_FAIL);
        // An answer is prepared just where a box is expected; block scans have none.
        if (c.box)
            testCase.boxes.Answer(IDOK);
        testCase.setup.Run(IDCANCEL, [&](CPropertySheet& sheet) {
            ASSERT_TRUE(sheet.SetActivePage(SetupSheet::DEBUG));
            // 10 appears when the block scans' own read fails; in the other rows the edit shows
            // the server's 0.
            EXPECT_EQ(Text(testCase.setup.debug, IDC_BLOCK_SCANS), c.nIndex == 1 ? "10" : "0");
            EXPECT_TRUE(sheet.SetActivePage(SetupSheet::BROWSER));
        });
        EXPECT_EQ(testCase.boxes.Texts(), c.box ? Texts{ c.box } : Texts{});
        // The 10 put in by the page does not count as a change, so leaving does not write it to
        // the server.
        EXPECT_EQ(testCase.fake.CallCount(DriverMethod::SetProperty), 0) << "nothing changed, nothing sent";
    }
}

TEST_F(DebugPageTest, AValueIsTakenInTheFormThePageKeepsOrNotAtAll)
{
    // A value may come in another type if it converts: the text "1" serves as a number, the number
    // 5 as a path, 300 as a VT_I4 length. The text "off", the length 70000, which is past 65535,
    // and an empty value do not convert; they bring a box and leave the field as the page had it.
    const struct {
        const char* name;
        size_t nIndex;        // its place among the reads
        VARTYPE vt;
        long number;
        const wchar_t* text;
        const char* box;      // null: read
        int nIDC;
        const char* shown;    // the control's text; null: the radio nIDC checked
    } cases[] = {
        { "the flag word as text", 0, VT_BSTR, 0, L"1", nullptr, IDC_FLAG_GENERAL, nullptr },
        { "log to file as text", 2, VT_BSTR, 0, L"1", nullptr, IDC_LOG_TO_FILE_ON, nullptr },
        // A failed read keeps the page's own "On".
        { "log to file not a number", 2, VT_BSTR, 0, L"off", "Error getting Log to file flags", IDC_LOG_TO_FILE_ON,
          nullptr },
        { "user data length as VT_I4", 6, VT_I4, 300, nullptr, nullptr, IDC_USER_DATA_LEN, "300" },
        { "user data length past 16 bits", 6, VT_I4, 70000, nullptr, "Error getting Log user data size",
          IDC_USER_DATA_LEN, "0" },
        { "path as a number", 3, VT_I4, 5, nullptr, nullptr, IDC_LOG_FILE_PATH, "5" },
        { "no value at all", 5, VT_EMPTY, 0, nullptr, "Error getting Log file ring buffer size",
          IDC_RING_BUFFER_SIZE, "0" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DebugCase testCase;
        // Ordinary answers for the reads that come before the one under test.
        for (size_t i = 0; i < c.nIndex; ++i)
            testCase.fake.Next(DriverMethod::GetProperty);
        VARIANT value = Variant(c.vt);
        if (c.vt == VT_BSTR)
            value.bstrVal = SysAllocString(c.text);
        else if (c.vt == VT_I4)
            value.lVal = c.number;
        testCase.fake.Next(DriverMethod::GetProperty).ValuesAre(value);
        // Frees the string made above; in the number and empty rows there is nothing to free.
        VariantClear(&value);
        if (c.box)
            testCase.boxes.Answer(IDOK);
        testCase.setup.Run(IDCANCEL, [&](CPropertySheet& sheet) {
            ASSERT_TRUE(sheet.SetActivePage(SetupSheet::DEBUG));
            if (c.shown)
                EXPECT_EQ(Text(testCase.setup.debug, c.nIDC), c.shown);
            else
                EXPECT_TRUE(Checked(testCase.setup.debug, c.nIDC));
        });
        EXPECT_EQ(testCase.boxes.Texts(), c.box ? Texts{ c.box } : Texts{});
    }
}

TEST_F(DebugPageTest, WithoutTheFlagWordBothGroupsStayLockedAndNoWordIsSent)
{
    // "all" is no number, so the word cannot be read; a text such as "1" would have been accepted.
    VARIANT text = Variant(VT_BSTR);
    text.bstrVal = SysAllocString(L"all");
    m_fake.Next(DriverMethod::GetProperty).ValuesAre(text);
    VariantClear(&text);
    m_boxes.Answer(IDOK);
    Visit([](CPropertyPageDebug& page) {
        EXPECT_FALSE(Enabled(page, IDC_LOGIN_DUD));
        EXPECT_FALSE(Enabled(page, IDC_LOGIN_DRV));
        // Both clicks meet disabled controls. No dialog script stands here, as no login is
        // expected to open.
        Click(page, IDC_LOGIN_DUD);
        Click(page, IDC_FLAG_ERRORS);
    });
    EXPECT_EQ(m_boxes.Texts(), Texts{ "Error getting Debug Flags" });
    EXPECT_EQ(m_fake.CallCount(DriverMethod::SetProperty), 0);
}

TEST_F(DebugPageTest, BlockScansGoOutOnceWhenTheirEditLosesTheFocus)
{
    Visit([&](CPropertyPageDebug& page) {
        // The edit must have the focus before it can lose it; SetText alone does not move it.
        ASSERT_TRUE(GiveFocus(page.GetDlgItem(IDC_BLOCK_SCANS)->m_hWnd));
        SetText(page, IDC_BLOCK_SCANS, "25");
        ASSERT_TRUE(GiveFocus(page.GetDlgItem(IDC_LOG_FILE_PATH)->m_hWnd));
        // This path uses the name "BlockScansPerSecondVal", while leaving the page sends
        // "BlockScansPerSecond", so the name shows which of the two did the sending.
        EXPECT_EQ(SentProperties(), (std::vector<Sent>{ { "BlockScansPerSecondVal", VT_BSTR, "25" } }));
        // A second round through the edit without a change must send nothing.
        ASSERT_TRUE(GiveFocus(page.GetDlgItem(IDC_BLOCK_SCANS)->m_hWnd));
        ASSERT_TRUE(GiveFocus(page.GetDlgItem(IDC_LOG_FILE_PATH)->m_hWnd));
    });
    EXPECT_EQ(SentNames(), Texts{ "BlockScansPerSecondVal" }) << "once, and not again when the page is left";
}

TEST_F(DebugPageTest, RefusedBlockScansComeBackInTheirEdit)
{
    m_fake.FailNext(DriverMethod::SetProperty, KVB_E_INVALID_VALUE);
    m_boxes.Answer(IDOK);
    Visit([&](CPropertyPageDebug& page) {
        ASSERT_TRUE(GiveFocus(page.GetDlgItem(IDC_BLOCK_SCANS)->m_hWnd));
        SetText(page, IDC_BLOCK_SCANS, "99999");
        ASSERT_TRUE(GiveFocus(page.GetDlgItem(IDC_LOG_FILE_PATH)->m_hWnd));
        // The edit returns to the last value the server gave, at once and not just when the page
        // is left.
        EXPECT_EQ(Text(page, IDC_BLOCK_SCANS), "0");
    });
    // A refusal on losing the focus has its own text, unlike the "Failed to set" box of the page
    // leave.
    EXPECT_EQ(m_boxes.Texts(), Texts{ "Block scans per second is out of range!" });
    EXPECT_EQ(SentNames(), Texts{ "BlockScansPerSecondVal" });
}

TEST_F(DebugPageTest, LeavingTheBlockScansEditKeepsTheOtherChangesForThePageLeave)
{
    Visit([&](CPropertyPageDebug& page) {
        Click(page, IDC_LOG_TO_FILE_ON);
        SetText(page, IDC_LOG_FILE_PATH, "D:\\Trace");
        // The edit gains and loses the focus with its value unchanged, so it sends nothing itself,
        // and the two changes made before must neither go out early nor be lost.
        ASSERT_TRUE(GiveFocus(page.GetDlgItem(IDC_BLOCK_SCANS)->m_hWnd));
        ASSERT_TRUE(GiveFocus(page.GetDlgItem(IDC_USER_DATA_LEN)->m_hWnd));
    });
    EXPECT_EQ(SentNames(), (Texts{ "LogToFile", "LogFilePath" }));
}

TEST_F(DebugPageTest, AFieldThatCannotBeTakenKeepsThePageWithOneMessageAndNothingSent)
{
    // One answer for one box: the number is refused on the page, before the server is asked.
    m_boxes.Answer(IDOK);
    m_setup.Run(IDCANCEL, [&](CPropertySheet& sheet) {
        ASSERT_TRUE(sheet.SetActivePage(SetupSheet::DEBUG));
        CPropertyPageDebug& page = m_setup.debug;
        Click(page, IDC_LOG_TO_FILE_ON);
        // 40000 is above the limit of 32767 that the message names.
        SetText(page, IDC_RING_BUFFER_SIZE, "40000");
        EXPECT_FALSE(sheet.SetActivePage(SetupSheet::BROWSER));
        EXPECT_EQ(sheet.GetActiveIndex(), SetupSheet::DEBUG);
        EXPECT_EQ(m_boxes.Texts(), Texts{ "Enter a number between 0 and 32767." });
        EXPECT_EQ(m_fake.CallCount(DriverMethod::SetProperty), 0);
        // The "On" radio was clicked, yet the member is still 0: a failed attempt must not leave
        // some fields taken over, or the click would no longer count as a change and LogToFile
        // would be missing from the sends below.
        EXPECT_EQ(page.m_nLogToFile, 0) << "the field as it was before the attempt";

        // Corrected, the page goes, and the earlier change with it.
        SetText(page, IDC_RING_BUFFER_SIZE, "3");
        EXPECT_TRUE(sheet.SetActivePage(SetupSheet::BROWSER));
    });
    EXPECT_EQ(SentNames(), (Texts{ "LogToFile", "LogFileRingBufferSize" }));
}
