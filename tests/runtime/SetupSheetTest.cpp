// The pages of the setup sheet that the Setup command takes back, and the
// context help of every page.
#include "core/HtmlHelp.h"
#include "MessageBoxScript.h"
#include "RegistrySandbox.h"
#include "SetupSheetFixture.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

typedef std::vector<std::string> Texts;

} // namespace

TEST(DisplaySetupPage, TheRefreshRateMustBeANumberFrom10To60000)
{
    // Both limits are tried from either side: 9 and 60001 are just out of range, 10 and 60000 just
    // in. The text abc is no number at all and gets a box of its own.
    const struct {
        const char* typed;
        const char* box;   // null: the page may be left
    } cases[] = {
        { "9", "Enter a number between 10 and 60000." },
        { "60001", "Enter a number between 10 and 60000." },
        { "abc", "Enter a whole number of 0 or more." },
        { "10", nullptr },
        { "60000", nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        MessageBoxScript boxes;
        // The answer is queued ahead, since the box comes up while SetActivePage is still running.
        // For a good value none is queued.
        if (c.box)
            boxes.Answer(IDOK);
        SetupSheet setup;
        setup.Run(IDCANCEL, [&](CPropertySheet& sheet) {
            EXPECT_EQ(Text(setup.browser, IDC_REFRESH_RATE), "1000");
            SetText(setup.browser, IDC_REFRESH_RATE, c.typed);
            EXPECT_EQ(sheet.SetActivePage(SetupSheet::PATH), c.box == nullptr);
            EXPECT_EQ(sheet.GetActiveIndex(), c.box ? SetupSheet::BROWSER : SetupSheet::PATH);
        });
        EXPECT_EQ(boxes.Texts(), c.box ? Texts{ c.box } : Texts{});
        if (!c.box) {
            // The sheet was cancelled, so for 10 and 60000 the member was filled when the page was
            // left, without an OK.
            EXPECT_EQ(setup.browser.m_nRefreshRate, strtoul(c.typed, nullptr, 10));
        }
    }
}

TEST(DisplaySetupPage, TheHiddenTreeFlagsComeBackAsPreset)
{
    SetupSheet setup;
    // The values 1, 0, 1 differ from neighbour to neighbour, so flags that were all set alike on
    // the way would show.
    setup.browser.m_bHasButtons = 1;
    setup.browser.m_bHasLines = 0;
    setup.browser.m_bLinesAtRoot = 1;
    setup.Run(IDOK, [&](CPropertySheet& sheet) {
        EXPECT_FALSE(setup.browser.GetDlgItem(IDC_SHOW_BUTTONS)->IsWindowVisible());
        sheet.PressButton(PSBTN_OK);
    });
    EXPECT_EQ(setup.browser.m_bHasButtons, 1);
    EXPECT_EQ(setup.browser.m_bHasLines, 0);
    EXPECT_EQ(setup.browser.m_bLinesAtRoot, 1);
}

TEST(DefaultPathPage, TheTextsAreTakenAsTyped)
{
    SetupSheet setup;
    setup.path.m_strConfigPath = "C:\\Config";
    setup.Run(IDOK, [&](CPropertySheet& sheet) {
        ASSERT_TRUE(sheet.SetActivePage(SetupSheet::PATH));
        EXPECT_EQ(Text(setup.path, IDC_DEFAULT_CONFIG_PATH), "C:\\Config");
        // The blanks at both ends and the small drive letter must survive, and a file name may be
        // empty.
        SetText(setup.path, IDC_DEFAULT_CONFIG_PATH, " d:\\plant ");
        SetText(setup.path, IDC_DEFAULT_CONFIG_FILE_NAME, "Line 4.KVB");
        SetText(setup.path, IDC_DEFAULT_SYMBOL_FILE_NAME, "");
        sheet.PressButton(PSBTN_OK);
    });
    EXPECT_STREQ(setup.path.m_strConfigPath, " d:\\plant ");
    EXPECT_STREQ(setup.path.m_strConfigFileName, "Line 4.KVB");
    EXPECT_STREQ(setup.path.m_strSymbolFileName, "");
}

namespace {

struct HelpRequest {
    UINT command;
    DWORD_PTR data;
};
// Global because the hook is a plain function pointer and can carry no state.
std::vector<HelpRequest> g_helpRequests;

HWND WINAPI RecordHelp(HWND, LPCSTR, UINT uCommand, DWORD_PTR dwData)
{
    g_helpRequests.push_back({ uCommand, dwData });
    return nullptr;
}

} // namespace

TEST(SetupPages, HelpOnAControlOpensTheTopicOfItsId)
{
    RegistrySandbox registry;
    const struct {
        SetupSheet::Page page;
        int nIDC;
    } cases[] = {
        { SetupSheet::BROWSER, IDC_REFRESH_RATE },
        { SetupSheet::PATH, IDC_DEFAULT_SYMBOL_FILE_NAME },
        { SetupSheet::ADVANCED, IDC_RED_NODE_BACKUP },
        { SetupSheet::OPC, IDC_OPC10_ONLY },
        { SetupSheet::DEBUG, IDC_BLOCK_SCANS },
    };
    SetHtmlHelpHook(&RecordHelp);
    SetupSheet setup;
    setup.Run(IDCANCEL, [&](CPropertySheet& sheet) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.nIDC);
            // Emptied for each page, so that the count of 1 below belongs to this request alone.
            g_helpRequests.clear();
            ASSERT_TRUE(sheet.SetActivePage(c.page));
            CPropertyPage* pPage = sheet.GetActivePage();
            // The HELPINFO that a help request on the control would bring: its id and its window,
            // sent to the page itself.
            HELPINFO info = { sizeof(HELPINFO), HELPINFO_WINDOW, c.nIDC, pPage->GetDlgItem(c.nIDC)->m_hWnd, 0, {} };
            EXPECT_TRUE(pPage->SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info)));
            ASSERT_EQ(g_helpRequests.size(), 1u);
            EXPECT_EQ(g_helpRequests[0].command, static_cast<UINT>(HH_HELP_CONTEXT));
            EXPECT_EQ(g_helpRequests[0].data, static_cast<DWORD_PTR>(c.nIDC));
        }
    });
    // An ASSERT that fails inside the action leaves just the lambda, so this line still runs and
    // no later test meets the hook.
    SetHtmlHelpHook(nullptr);
}
