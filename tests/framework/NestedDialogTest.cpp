// Modeless child dialogs nested in a dialog, as panes and pages: the
// application's message loop gives their keys to the dialog manager, so
// that Tab and Enter act as in one dialog, and a child's own key handling
// comes before its parents'. Which dialog Enter and Esc reach follows the
// child's template: a child made a control of its parent (DS_CONTROL)
// passes them on, any other child takes them itself.
#include "Afx.h"
#include "KeyInput.h"
#include "ModalDialogScript.h"
#include "TestResources.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

typedef std::vector<std::string> Log;

class CLoggingDlg : public CDialog {
public:
    CLoggingDlg(UINT nIDTemplate, const char* name, Log& log) : CDialog(nIDTemplate), m_name(name), m_log(log) {}

    // Takes Enter itself, as a dialog with an accelerator table would.
    BOOL m_bTakeEnter = FALSE;

protected:
    void OnOK() override { m_log.push_back(m_name + " OnOK"); }
    void OnCancel() override { m_log.push_back(m_name + " OnCancel"); }

    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (m_bTakeEnter && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
            m_log.push_back(m_name + " took Enter");
            return TRUE;
        }
        return CDialog::PreTranslateMessage(pMsg);
    }

private:
    std::string m_name;
    Log& m_log;
};

// Creates the child dialog in the place of the placeholder control, and
// next to it in the tab order.
void PlaceChild(CDialog& child, UINT nIDTemplate, CDialog& parent, UINT nIDPlaceholder)
{
    ASSERT_TRUE(child.Create(nIDTemplate, &parent));
    CWnd* pPlaceholder = parent.GetDlgItem(nIDPlaceholder);
    CRect rect;
    pPlaceholder->GetWindowRect(&rect);
    parent.ScreenToClient(&rect);
    child.SetWindowPos(pPlaceholder, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
}

class NestedDialogs : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_outer.Create(IDD_OUTER));
        PlaceChild(m_pane, IDD_PANE, m_outer, IDC_OUTER_PANE);
        PlaceChild(m_page, IDD_PAGE, m_pane, IDC_PANE_PAGE);
        m_outer.ShowWindow(SW_SHOW);
        m_outer.SetForegroundWindow();
    }

    // Types the key into the window with the focus and runs the
    // application's message loop until it has been handled.
    void Type(UINT nVirtKey)
    {
        CWinApp app;
        HWND hFocus = GetFocus();
        PostMessageA(hFocus, WM_KEYDOWN, nVirtKey, 1);
        PostMessageA(hFocus, WM_KEYUP, nVirtKey, 0xC0000001);
        PostQuitMessage(0);
        app.Run();
    }

    HWND Item(CDialog& dlg, UINT nID) { return GetDlgItem(dlg.m_hWnd, nID); }

    Log m_log;
    CLoggingDlg m_outer{ IDD_OUTER, "outer", m_log };
    CLoggingDlg m_pane{ IDD_PANE, "pane", m_log };
    CLoggingDlg m_page{ IDD_PAGE, "page", m_log };
};

}

TEST_F(NestedDialogs, TabMovesThroughThePageIntoTheOuterDialog)
{
    SetFocus(Item(m_pane, IDC_PANE_FIRST));
    Type(VK_TAB);
    EXPECT_EQ(GetFocus(), Item(m_page, IDC_PAGE_FIRST));
    Type(VK_TAB);
    EXPECT_EQ(GetFocus(), Item(m_page, IDC_PAGE_LAST));
    Type(VK_TAB);
    EXPECT_EQ(GetFocus(), Item(m_outer, IDC_OUTER_LAST));
    EXPECT_TRUE(m_log.empty());
}

TEST_F(NestedDialogs, EnterInAPageFieldPressesTheOuterDialogsDefaultButton)
{
    SetFocus(Item(m_page, IDC_PAGE_FIRST));
    Type(VK_RETURN);
    EXPECT_EQ(m_log, Log{ "outer OnOK" });
}

TEST_F(NestedDialogs, AChildsOwnKeyHandlingComesBeforeItsParents)
{
    m_page.m_bTakeEnter = TRUE;
    SetFocus(Item(m_page, IDC_PAGE_FIRST));
    Type(VK_RETURN);
    EXPECT_EQ(m_log, Log{ "page took Enter" });
}

TEST_F(NestedDialogs, EscapeInAPaneFieldPressesCancelOfTheOuterDialog)
{
    SetFocus(Item(m_pane, IDC_PANE_FIRST));
    Type(VK_ESCAPE);
    EXPECT_EQ(m_log, Log{ "outer OnCancel" });
}

namespace {

// A modal dialog hosting a pane of the given template in its placeholder's place.
class CHostDlg : public CDialog {
public:
    CHostDlg(UINT nPaneTemplate, Log& log)
        : CDialog(IDD_HOST), m_pane(nPaneTemplate, "pane", log), m_nPaneTemplate(nPaneTemplate), m_log(log)
    {
    }
    CLoggingDlg m_pane;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        PlaceChild(m_pane, m_nPaneTemplate, *this, IDC_HOST_PANE);
        m_pane.ShowWindow(SW_SHOW);
        return TRUE;
    }
    void OnOK() override
    {
        m_log.push_back("host OnOK");
        CDialog::OnOK();
    }
    void OnCancel() override
    {
        m_log.push_back("host OnCancel");
        CDialog::OnCancel();
    }

private:
    UINT m_nPaneTemplate;
    Log& m_log;
};

} // namespace

TEST(PaneInAModalDialog, EnterAndEscapeReachTheDialogTheTemplateSays)
{
    const struct {
        const char* name;
        UINT nTemplate;
        UINT nField;
        UINT nKey;
        Log log;
        bool bHostRuns;
    } cases[] = {
        { "control parent, Enter", IDD_PANE_CONTROLPARENT, IDC_FIELD_FIRST, VK_RETURN, { "pane OnOK" }, true },
        { "control parent, Esc", IDD_PANE_CONTROLPARENT, IDC_FIELD_FIRST, VK_ESCAPE, { "pane OnCancel" }, true },
        { "plain child, Enter", IDD_PANE_PLAIN, IDC_FIELD_SECOND, VK_RETURN, { "pane OnOK" }, true },
        { "plain child, Esc", IDD_PANE_PLAIN, IDC_FIELD_SECOND, VK_ESCAPE, { "pane OnCancel" }, true },
        { "control of the dialog, Enter", IDD_PANE, IDC_PANE_FIRST, VK_RETURN, { "host OnOK" }, false },
        { "control of the dialog, Esc", IDD_PANE, IDC_PANE_FIRST, VK_ESCAPE, { "host OnCancel" }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        CHostDlg host(c.nTemplate, log);
        bool bRuns = false;
        ModalDialogScript dialogs;
        dialogs.OnOpen(IDD_HOST, IDABORT, [&](CDialog&) {
            ASSERT_TRUE(GiveFocus(GetDlgItem(host.m_pane.m_hWnd, c.nField)));
            TypeKey(c.nKey);
            bRuns = host.ContinueModal();
        });
        INT_PTR nResult = host.DoModal();
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(bRuns, c.bHostRuns);
        EXPECT_EQ(nResult == IDABORT, c.bHostRuns);
    }
}
