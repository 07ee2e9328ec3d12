// CZPEDialog as a page in a host dialog: with an accelerator table of its
// template's id, Enter moves the focus to the next field; without one,
// Enter does what a dialog does with it (the host's default button).
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "CoreTestResources.h"
#include "core/ZPEDialog.h"

namespace {

typedef std::vector<std::string> Log;

class CHostDlg : public CDialog {
public:
    explicit CHostDlg(Log& log) : CDialog(IDD_HOST), m_log(log) {}

protected:
    void OnOK() override { m_log.push_back("host OnOK"); }
    void OnCancel() override { m_log.push_back("host OnCancel"); }

private:
    Log& m_log;
};

class ZPEDialogTest : public testing::TestWithParam<UINT> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.Create(IDD_HOST));
        ASSERT_TRUE(m_page.Create(GetParam(), &m_host));
        CRect rect;
        m_host.GetDlgItem(IDC_HOST_PAGE)->GetWindowRect(&rect);
        m_host.ScreenToClient(&rect);
        m_page.SetWindowPos(nullptr, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        m_host.ShowWindow(SW_SHOW);
        m_host.SetForegroundWindow();
    }

    // Types the key into the window with the focus and runs the
    // application's message loop until it has been handled.
    void Type(UINT nVirtKey)
    {
        CWinApp app;
        HWND hFocus = ::GetFocus();
        ::PostMessageA(hFocus, WM_KEYDOWN, nVirtKey, 1);
        ::PostMessageA(hFocus, WM_KEYUP, nVirtKey, 0xC0000001);
        ::PostQuitMessage(0);
        app.Run();
    }

    HWND Field(UINT nID) { return ::GetDlgItem(m_page.m_hWnd, nID); }

    Log m_log;
    CHostDlg m_host{ m_log };
    CZPEDialog m_page{ GetParam(), &m_host };
};

class WithTable : public ZPEDialogTest {
};

class WithoutTable : public ZPEDialogTest {
};

}

TEST_P(WithTable, EnterMovesThroughTheFieldsAndWraps)
{
    ::SetFocus(Field(IDC_PAGE_FIRST));
    Type(VK_RETURN);
    EXPECT_EQ(::GetFocus(), Field(IDC_PAGE_SECOND));
    Type(VK_RETURN);
    EXPECT_EQ(::GetFocus(), Field(IDC_PAGE_LAST));
    Type(VK_RETURN);
    EXPECT_EQ(::GetFocus(), Field(IDC_PAGE_FIRST));
    EXPECT_TRUE(m_log.empty()) << m_log.front();
}

TEST_P(WithTable, OtherKeysKeepTheirDialogHandling)
{
    ::SetFocus(Field(IDC_PAGE_FIRST));
    Type(VK_ESCAPE);
    EXPECT_EQ(m_log, Log{ "host OnCancel" });
}

TEST_P(WithTable, NextControlCanBeCalledDirectly)
{
    ::SetFocus(Field(IDC_PAGE_SECOND));
    m_page.OnNextControl();
    EXPECT_EQ(::GetFocus(), Field(IDC_PAGE_LAST));
}

TEST_P(WithoutTable, EnterPressesTheHostsDefaultButton)
{
    ::SetFocus(Field(IDC_PAGE_FIRST));
    Type(VK_RETURN);
    EXPECT_EQ(::GetFocus(), Field(IDC_PAGE_FIRST));
    EXPECT_EQ(m_log, Log{ "host OnOK" });
}

INSTANTIATE_TEST_SUITE_P(Page, WithTable, testing::Values(static_cast<UINT>(IDD_CHAN_PPI_CFG)));
INSTANTIATE_TEST_SUITE_P(Page, WithoutTable, testing::Values(static_cast<UINT>(IDD_PAGE_WITHOUT_TABLE)));
