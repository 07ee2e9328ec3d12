// The driver-error boxes through the message box seam: the driver's texts
// from the stand-in library, the texts of a test library that try the
// placeholders, and the codes that have no text or show nothing.
#include <gtest/gtest.h>
#include <limits.h>
#include <string>
#include <vector>
#include "Afx.h"
#include "DriverErrors.h"
#include "DriverKey.h"
#include "server/DrvError.h"
#include "DrvErrorTestTexts.h"
#include "core/EventLog.h"
#include "MessageBoxScript.h"
#include "ServerLossRecorder.h"

namespace {

// Short name for the expected box texts, in the order in which the boxes open.
typedef std::vector<std::string> Texts;

// The boxes take their texts from an event log of the given driver key,
// whose "ErrorDll" value names the library.
class DrvErrorBoxes : public testing::Test {
protected:
    // The value is written before the log is made, so that the log finds the library's name in the
    // key. SetDrvErrorLog then makes this log the source for the ShowDrvError functions.
    DrvErrorBoxes(const char* pszSource, bool bOwnKey, const char* pszErrorDll) : m_key(pszSource, bOwnKey)
    {
        m_key.SetErrorDll(pszErrorDll);
        m_pLog = new CEventLog(pszSource);
        SetDrvErrorLog(m_pLog);
    }
    // The global log pointer is cleared before the log is deleted, so no box can reach a dead log.
    // m_key is destroyed after this body, so the registry is put back once the log is gone.
    ~DrvErrorBoxes() override
    {
        SetDrvErrorLog(nullptr);
        delete m_pLog;
    }

    DriverKey m_key;
    CEventLog* m_pLog;
};

// Passes false because "KVB" is the driver's real key: it is not wiped, and only its value is
// borrowed.
class DriverTexts : public DrvErrorBoxes {
protected:
    DriverTexts() : DrvErrorBoxes("KVB", false, "KVBErr.dll") {}
};

// Names a library that does not exist, under a key of the test's own that may be deleted whole.
class NoLibrary : public DrvErrorBoxes {
protected:
    NoLibrary() : DrvErrorBoxes("OstrelDrvErrorTest", true, "NoSuchLibrary.dll") {}
};

// A code without a text in either library or the system.
const HRESULT kNoText = static_cast<HRESULT>(0xC10303FF);

}

TEST_F(DriverTexts, AKnownCodeShowsItsTextInAnExclamationBoxCaptionedWithTheTitle)
{
    // The application object supplies the title that the box is expected to carry as its caption.
    CWinApp app("Ostrel");
    MessageBoxScript boxes;
    // One answer is queued for each box the test expects, before the call that opens it.
    boxes.Answer(IDOK);
    ShowDrvError(KVB_E_COMM_WAY);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "The communication way is not known to the driver.");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Ostrel");
    EXPECT_EQ(boxes.Boxes()[0].type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
}

TEST_F(DriverTexts, ARangeAndALimitAreFilledIn)
{
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    boxes.Answer(IDOK);
    boxes.Answer(IDOK);
    ShowDrvErrorRange(KVB_E_TIMEOUT_RANGE, 500, 9999);
    // The lower limit -1 shows that the values are filled in as signed numbers.
    ShowDrvErrorRange(KVB_E_STATION_RANGE, -1, 126);
    ShowDrvErrorArg(KVB_E_MAPPING_LIMIT, 65535);
    EXPECT_EQ(boxes.Texts(), (Texts{ "The timeout must lie between 500 and 9999 ms.",
                                     "The station address must lie between -1 and 126.",
                                     "The base address plus the length of the mapping must not pass 65535." }));
}

TEST_F(DriverTexts, ACodeWithoutTextShowsTheUnknownErrorForms)
{
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    boxes.Answer(IDOK);
    boxes.Answer(IDOK);
    ShowDrvError(kNoText);
    ShowDrvErrorRange(kNoText, 1, 2);
    ShowDrvErrorArg(kNoText, 3);
    // Only the plain form names the code, as a signed decimal: 0xC10303FF reads as -1056766977.
    // The range and argument forms show neither the code nor their values.
    EXPECT_EQ(boxes.Texts(), (Texts{ "Unknown Error -1056766977 !", "Unknown Error", "Unknown Error" }));
}

TEST_F(DriverTexts, TheRefusedOutgoingCallNeverShows)
{
    // No answer is queued, since none of the three functions may open a box for this code.
    MessageBoxScript boxes;
    ShowDrvError(RPC_E_CANTCALLOUT_ININPUTSYNCCALL);
    ShowDrvErrorRange(RPC_E_CANTCALLOUT_ININPUTSYNCCALL, 1, 2);
    ShowDrvErrorArg(RPC_E_CANTCALLOUT_ININPUTSYNCCALL, 3);
    EXPECT_TRUE(boxes.Boxes().empty());
}

// A server that is gone is said by its own path, once, wherever a box
// would have reported a call that found it: no box, the path told.
TEST_F(DriverTexts, ALostServerShowsNoBoxAndIsToldToItsPath)
{
    MessageBoxScript boxes;
    for (HRESULT gone : { HRESULT_FROM_WIN32(RPC_S_SERVER_UNAVAILABLE), HRESULT_FROM_WIN32(RPC_S_UNKNOWN_IF),
                          RPC_E_DISCONNECTED }) {
        SCOPED_TRACE(gone);
        // A fresh recorder for each code starts the count at zero, so 3 means one report from each
        // of the three functions.
        ServerLossRecorder losses;
        ShowDrvError(gone);
        ShowDrvErrorRange(gone, 1, 2);
        ShowDrvErrorArg(gone, 3);
        EXPECT_EQ(losses.nTold, 3);
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(NoLibrary, TheDriversCodesHaveNoText)
{
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    boxes.Answer(IDOK);
    ShowDrvError(KVB_E_COMM_WAY);
    ShowDrvErrorRange(KVB_E_TIMEOUT_RANGE, 500, 9999);
    // The number is the code 0xC1030370 read as a signed value. The same code has a text in the
    // first DriverTexts test, so only the missing library makes the difference.
    EXPECT_EQ(boxes.Texts(), (Texts{ "Unknown Error -1056767120 !", "Unknown Error" }));
}

// No fixture sets a log here. Even E_INVALIDARG, for which the system has a text, then falls back
// to the unknown-error form: its 0x80070057 reads as -2147024809.
TEST(DrvErrorWithoutLog, NoCodeHasAText)
{
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    ShowDrvError(E_INVALIDARG);
    EXPECT_EQ(boxes.Texts(), Texts{ "Unknown Error -2147024809 !" });
}

namespace {

class TestTexts : public DrvErrorBoxes {
protected:
    TestTexts() : DrvErrorBoxes("OstrelDrvErrorTest", true, "DrvErrorTestTexts.dll") {}
};

// Selects the function under test: kPlain passes no value, kArg passes nFirst, and kRange passes
// both.
enum BoxKind { kPlain, kRange, kArg };

// One row of the table below; values that the chosen kind does not pass stand as 0.
struct BoxCase {
    const char* pszName;
    BoxKind kind;
    DWORD dwCode;
    int nFirst;
    int nSecond;
    std::string expected;
};

// 260 characters, longer than both the 255 and the 259 limit. It is defined above kCases because
// that table uses it while being initialised, and objects in one source file are initialised in
// order.
const std::string kFiller = [] {
    std::string filler;
    for (int i = 0; i < 26; ++i)
        filler += "0123456789";
    return filler;
}();

// The last rows work at the limits. 253 filler characters plus " %" make 255, so the format is cut
// inside a conversion and the lone percent sign stays. 250 characters plus two numbers of 11 make
// 272, cut to 259, which leaves "-21474836" of the first number. "Wide [" is 6 characters, so 253
// blanks fill the message to 259. In the flags row, 42 is padded to five places and -7 is
// left-aligned in four, while %x and %+i stay unfilled.
const BoxCase kCases[] = {
    { "PlainShowsPlaceholdersAsTheyStand", kPlain, TEST_E_TEXT_AND_RANGE, 0, 0, "Name %s lies between %d and %d." },
    { "RangeLeavesTheStringConversion", kRange, TEST_E_TEXT_AND_RANGE, 1, 2, "Name %s lies between 1 and 2." },
    { "ArgFillsOnlyTheFirst", kArg, TEST_E_TEXT_AND_RANGE, 7, 0, "Name %s lies between 7 and %d." },
    { "AThirdConversionStays", kRange, TEST_E_THREE_VALUES, 1, 2, "Three values 1, 2 and %d." },
    { "FlagsAndWidthsAreKept", kRange, TEST_E_FLAGS_AND_WIDTHS, 42, -7, "Field [   42|-7  |%x|%+i] is 100% full." },
    { "StarPointerCharAndLongConversions", kArg, TEST_E_OTHER_CONVERSIONS, 5, 0, "Star %*d, pointer %p, char %c, long 5." },
    { "NoClosingLineBreak", kPlain, TEST_E_NO_LINE_BREAK, 0, 0, "No line break at the end" },
    { "PlainTextCutAt79", kPlain, TEST_E_LONG_PLAIN, 0, 0,
      std::string("A plain text of more than seventy-nine characters, which the short box cuts at its limit.")
          .substr(0, 79) },
    { "FormatCutAt255BeforeFilling", kRange, TEST_E_LONG_FORMAT, 1, 2, kFiller.substr(0, 253) + " %" },
    { "MessageCutAt259", kRange, TEST_E_LONG_MESSAGE, INT_MIN, INT_MIN,
      (kFiller.substr(0, 250) + "-2147483648-2147483648").substr(0, 259) },
    { "HugeWidthStaysWithinTheMessage", kArg, TEST_E_HUGE_WIDTH, 1, 0, "Wide [" + std::string(253, ' ') },
};

}

TEST_F(TestTexts, PlaceholdersAreFilledOnlyWhereValuesCoverThem)
{
    for (const BoxCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        // A new script for each row, so that Texts holds just that row's box.
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        HRESULT hr = static_cast<HRESULT>(c.dwCode);
        if (c.kind == kPlain)
            ShowDrvError(hr);
        else if (c.kind == kRange)
            ShowDrvErrorRange(hr, c.nFirst, c.nSecond);
        else
            ShowDrvErrorArg(hr, c.nFirst);
        EXPECT_EQ(boxes.Texts(), Texts{ c.expected });
    }
}
