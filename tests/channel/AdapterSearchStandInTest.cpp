// The adapter search through the stand-in "NetIdentCfg.dll", whose list of
// adapters lies beside it: its dialog answered as the user would, and the
// chosen adapter back on the NetLink adapter page.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include "channel/ChannelLibraries.h"
#include "LibraryCopy.h"
#include "NetIdentCfgIds.h"
#include "WayPageFixture.h"

namespace {

// Answers the adapter dialog once it has opened: notes its status text and
// rows, then chooses a row (or cancels with -1).
class AdapterDialogAnswer {
public:
    // The hook covers the calling thread only, so the dialog must open on the thread that makes
    // this object. WH_CALLWNDPROCRET runs after the window procedure has handled a message, so at
    // WM_INITDIALOG the dialog has already done its own set-up.
    explicit AdapterDialogAnswer(int nRow) : m_nRow(nRow)
    {
        // A hook procedure gets no user pointer, so it finds its object through this static. Only
        // one answer object may live at a time.
        s_current = this;
        m_hook = ::SetWindowsHookExA(WH_CALLWNDPROCRET, Hook, nullptr, ::GetCurrentThreadId());
    }
    ~AdapterDialogAnswer()
    {
        ::UnhookWindowsHookEx(m_hook);
        s_current = nullptr;
    }
    AdapterDialogAnswer(const AdapterDialogAnswer&) = delete;
    AdapterDialogAnswer& operator=(const AdapterDialogAnswer&) = delete;

    int nOpened = 0;
    std::string status;
    // Stays -1 if the dialog never opened, which tells that apart from an empty list (0).
    int nRows = -1;

private:
    static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam)
    {
        const CWPRETSTRUCT* pCall = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
        // Other dialogs on the thread send WM_INITDIALOG too; the list control marks the one to
        // answer.
        if (nCode == HC_ACTION && s_current && pCall->message == WM_INITDIALOG
            && ::GetDlgItem(pCall->hwnd, IDC_NETIDENT_LIST))
            s_current->Answer(pCall->hwnd);
        return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
    }

    void Answer(HWND hDialog)
    {
        ++nOpened;
        char text[512] = {};
        ::GetDlgItemTextA(hDialog, IDC_NETIDENT_STATUS, text, sizeof(text));
        status = text;
        HWND hList = ::GetDlgItem(hDialog, IDC_NETIDENT_LIST);
        nRows = ListView_GetItemCount(hList);
        // The button press is posted, not sent, so the dialog finishes opening before it is
        // closed. Without a row to choose it stays Cancel.
        UINT nButton = IDCANCEL;
        if (m_nRow >= 0) {
            ListView_SetItemState(hList, m_nRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            nButton = IDOK;
        }
        ::PostMessageA(hDialog, WM_COMMAND, MAKEWPARAM(nButton, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(hDialog, nButton)));
    }

    static AdapterDialogAnswer* s_current;
    int m_nRow;
    HHOOK m_hook = nullptr;
};

AdapterDialogAnswer* AdapterDialogAnswer::s_current = nullptr;

class AdapterSearchStandInTest : public WayPageFixture {
protected:
    void SetUp() override
    {
        WayPageFixture::SetUp();
        // Entries of the adapter library come from this test's own copy; for another library the
        // hook answers null.
        SetChannelLibraryHook([this](LPCSTR lpszLibrary, LPCSTR lpszEntry) -> FARPROC {
            return strcmp(lpszLibrary, NETIDENTCFG_DLL) == 0 ? m_library.Proc<FARPROC>(lpszEntry) : nullptr;
        });
    }

    void TearDown() override
    {
        // The hook holds this fixture's pointer, so it must be gone before the fixture is.
        SetChannelLibraryHook(nullptr);
        WayPageFixture::TearDown();
    }

    LibraryCopy m_library{ NETIDENTCFG_DLL };
};

} // namespace

TEST_F(AdapterSearchStandInTest, TheAdapterChosenFromTheListBecomesTheUpDownloadAddress)
{
    m_library.WriteFile("NetIdentCfg.txt", "10.0.0.50 NetLink hall 1\r\n10.0.0.51 NetLink hall 2\r\n");
    CChannelWayPage& page = ShowWay(5);
    // Must exist before the click, since it answers the dialog while the click is being handled.
    // Row 1 is the second line of the list, 10.0.0.51.
    AdapterDialogAnswer answer(1);
    Click(page, IDC_NL_SCAN);
    EXPECT_EQ(answer.nOpened, 1);
    EXPECT_EQ(answer.nRows, 2);
    EXPECT_EQ(answer.status, "2 NetLink adapters found. Choose the one to use.");
    EXPECT_EQ(FieldText(page, IDC_NL_UPDOWN_ADDR), "10.0.0.51");
    EXPECT_EQ(Sent(), "MPINLIPAddrTemp=10.0.0.51");
    EXPECT_TRUE(page.GetDlgItem(IDC_NL_DOWNLOAD)->IsWindowEnabled());
}

TEST_F(AdapterSearchStandInTest, WithNoAdapterFoundTheDialogSaysSoAndNothingIsChosen)
{
    // No list file is written here, so the dialog has nothing to show, and -1 cancels it.
    CChannelWayPage& page = ShowWay(5);
    AdapterDialogAnswer answer(-1);
    Click(page, IDC_NL_SCAN);
    EXPECT_EQ(answer.status, "No NetLink adapter found.");
    EXPECT_EQ(answer.nRows, 0);
    EXPECT_EQ(Sent(), "");
    EXPECT_FALSE(page.GetDlgItem(IDC_NL_DOWNLOAD)->IsWindowEnabled());
}
