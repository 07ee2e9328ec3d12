// The setup sheet as the document's Setup command runs it: what the command
// takes back from the pages after OK, worked through the pages' controls.
#include "DocumentFixture.h"
#include "ModalSheetScript.h"
#include "SetupSheetFixture.h"
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// The calls in the order made, so a comparison covers order and number as well as the values.
typedef std::vector<std::pair<DWORD, BOOL>> Styles;

const char kDriverKey[] = "Software\\Mervane\\Drivers\\KVB";
const char kDriverDefaultsKey[] = "Software\\Mervane\\Drivers\\KVB\\DriverDefaults";

// The tree maintainer as the frame has it, with the style calls recorded.
class StyleRecorder : public RecordingBrowser {
public:
    explicit StyleRecorder(CBaseDriverBrowser* pNext) : RecordingBrowser(pNext) {}
    // The call is noted first and then passed on, so the tree behind the recorder still gets its
    // style.
    BOOL SetTreeStyle(DWORD dwStyleBit, BOOL bOn) override
    {
        styles.push_back({ dwStyleBit, bOn });
        return RecordingBrowser::SetTreeStyle(dwStyleBit, bOn);
    }
    Styles styles;
};

class SetupCommandTest : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // The start-up's rate: none stored, the default.
        Doc().ReadStatisticsRefreshRate();
        fake.Core().PutDefaultConfigPath("C:\\Configs");
        fake.Core().PutDefaultConfigFileName("Plant.KVB");
        fake.Core().PutDefaultSymbolFileName("Symbols.xml");
        m_pSaved = g_pDriverBrowser;
        // The recorder wraps the browser already installed, so it must be made after the base
        // set-up and before the first command runs.
        m_pRecorder = new StyleRecorder(m_pSaved);
        g_pDriverBrowser = m_pRecorder;
    }
    void TearDown() override
    {
        // The global pointer is put back before the recorder is deleted, so the base class's
        // clean-up does not meet a dangling pointer.
        g_pDriverBrowser = m_pSaved;
        delete m_pRecorder;
        DocumentFixture::TearDown();
    }

    // The Setup command, with work done on the sheet before it ends with nResult.
    void Setup(int nResult, std::function<void(CPropertySheet&)> work)
    {
        sheets.OnOpen(nResult, [&](CPropertySheet& sheet) {
            work(sheet);
            // OK is pressed here, after the work. For Cancel the work has to press the button
            // itself.
            if (nResult == IDOK)
                sheet.PressButton(PSBTN_OK);
        });
        // Calls made while the test was being prepared are dropped, so PutCalls counts those of
        // this one command.
        fake.ClearCalls();
        int nOpened = sheets.Opened();
        Command(ID_SETUP);
        // Exactly one more sheet proves that the work ran; otherwise its checks would be skipped
        // unnoticed.
        EXPECT_EQ(sheets.Opened(), nOpened + 1);
    }

    // Adds up the calls for all three defaults: 0 when nothing was sent, 3 when each was sent
    // once.
    int PutCalls() const
    {
        return fake.CallCount(DriverMethod::PutDefaultConfigPath) + fake.CallCount(DriverMethod::PutDefaultConfigFileName)
               + fake.CallCount(DriverMethod::PutDefaultSymbolFileName);
    }

    ModalSheetScript sheets;
    StyleRecorder* m_pRecorder = nullptr;
    CBaseDriverBrowser* m_pSaved = nullptr;
};

template <class Page>
Page& PageAt(CPropertySheet& sheet, int nPage)
{
    // A property page gets its window when it is first activated, so its controls cannot be
    // reached before this. The cast then checks that the page number and the class belong
    // together.
    EXPECT_TRUE(sheet.SetActivePage(nPage));
    Page* pPage = dynamic_cast<Page*>(sheet.GetActivePage());
    EXPECT_NE(pPage, nullptr);
    return *pPage;
}

} // namespace

TEST_F(SetupCommandTest, OkWithoutAChangeSetsTheThreeTreeStylesAndWritesNothing)
{
    // The styles are mixed on and off so that a fixed value for all three would be noticed.
    Doc().m_bTreeHasButtons = TRUE;
    Doc().m_bTreeHasLines = FALSE;
    Doc().m_bTreeLinesAtRoot = TRUE;
    Setup(IDOK, [](CPropertySheet& sheet) {
        EXPECT_EQ(Text(PageAt<CPropertyPageBrowser>(sheet, SetupSheet::BROWSER), IDC_REFRESH_RATE), "1000");
        EXPECT_EQ(Text(PageAt<CPropertyPagePath>(sheet, SetupSheet::PATH), IDC_DEFAULT_CONFIG_PATH), "C:\\Configs");
    });
    EXPECT_EQ(m_pRecorder->styles, (Styles{ { TVS_HASBUTTONS, TRUE }, { TVS_HASLINES, FALSE }, { TVS_LINESATROOT, TRUE } }));
    EXPECT_FALSE(Doc().m_bRefreshRateChanged);
    // "(none)" is what the lookup gives for a value that does not exist.
    EXPECT_EQ(registry.Text(HKEY_LOCAL_MACHINE, kDriverDefaultsKey, "StatisticsRefreshRate"), "(none)");
    EXPECT_EQ(PutCalls(), 0);
}

TEST_F(SetupCommandTest, ARateTypedOnThePageIsWrittenOnlyWhenItChanged)
{
    const struct {
        const char* typed;
        bool bWritten;
    } cases[] = { { "1000", false }, { "250", true } };
    // Both cases share one document and registry. The unchanged rate has to come first, because
    // 250 leaves a stored value behind and "(none)" would no longer hold.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Puts the document back to the state before a change; otherwise the flag of one case
        // would carry over to the next.
        Doc().m_nRefreshRate = 1000;
        Doc().m_bRefreshRateChanged = FALSE;
        Setup(IDOK, [&](CPropertySheet& sheet) {
            SetText(PageAt<CPropertyPageBrowser>(sheet, SetupSheet::BROWSER), IDC_REFRESH_RATE, c.typed);
        });
        EXPECT_EQ(Doc().m_nRefreshRate, strtoul(c.typed, nullptr, 10));
        EXPECT_EQ(Doc().m_bRefreshRateChanged != FALSE, c.bWritten);
        EXPECT_EQ(registry.Text(HKEY_LOCAL_MACHINE, kDriverDefaultsKey, "StatisticsRefreshRate"),
                  c.bWritten ? c.typed : "(none)");
        EXPECT_EQ(m_pRecorder->styles.size(), 3u);
        m_pRecorder->styles.clear();
    }
}

TEST_F(SetupCommandTest, AChangeOfLetterCaseInOnePathSendsAllThree)
{
    Setup(IDOK, [](CPropertySheet& sheet) {
        // Windows treats both spellings as the same folder, but the comparison is by exact text,
        // so this counts as a change. One changed text sends all three, including the file names
        // that stayed as they were.
        SetText(PageAt<CPropertyPagePath>(sheet, SetupSheet::PATH), IDC_DEFAULT_CONFIG_PATH, "c:\\configs");
    });
    EXPECT_EQ(PutCalls(), 3);
    EXPECT_EQ(fake.Core().DefaultConfigPath(), "c:\\configs");
    EXPECT_EQ(fake.Core().DefaultConfigFileName(), "Plant.KVB");
    EXPECT_STREQ(Doc().m_strDefaultConfigPath, "c:\\configs");
}

TEST_F(SetupCommandTest, AMissingOpc10OnlyStartsClearedAndIsStoredAs0)
{
    Setup(IDOK, [](CPropertySheet& sheet) {
        EXPECT_FALSE(Checked(PageAt<CPropertyPageOPC>(sheet, SetupSheet::OPC), IDC_OPC10_ONLY));
    });
    // OK writes the box though it was not touched, turning the missing value into a 0.
    EXPECT_EQ(registry.Number(HKEY_LOCAL_MACHINE, kDriverKey, "OPC10ONLY"), 0);
}

TEST_F(SetupCommandTest, CancelTakesNothingBackButThePagesLeftKeepWhatTheyStored)
{
    Setup(IDCANCEL, [](CPropertySheet& sheet) {
        SetText(PageAt<CPropertyPageBrowser>(sheet, SetupSheet::BROWSER), IDC_REFRESH_RATE, "250");
        Click(PageAt<CPropertyPageAdvanced>(sheet, SetupSheet::ADVANCED), IDC_SIMULATION_ON);
        // Moving on to this page is what makes the Advanced page store its values before Cancel is
        // pressed.
        PageAt<CPropertyPageOPC>(sheet, SetupSheet::OPC);
        sheet.PressButton(PSBTN_CANCEL);
    });
    // The typed 250 is lost because the command takes the rate from the page after OK and not on
    // leaving it.
    EXPECT_EQ(Doc().m_nRefreshRate, 1000u);
    EXPECT_TRUE(m_pRecorder->styles.empty());
    EXPECT_EQ(registry.Number(HKEY_LOCAL_MACHINE, kDriverKey, "SimulationMode"), 1);
}
