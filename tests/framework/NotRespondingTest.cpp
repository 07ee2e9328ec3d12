// The message filter's busy handling: a call whose answer has not come
// within the message-pending delay brings up the not-responding dialog.
// Waiting again gives the server another delay; giving up cancels the call,
// and every later call at once, until the program lets calls wait again.
#include "Afx.h"
#include "KeyInput.h"
#include "ModalDialogScript.h"
#include <gtest/gtest.h>
#include <functional>

namespace {

const DWORD kWait = PENDINGMSG_WAITDEFPROCESS;
const DWORD kCancel = PENDINGMSG_CANCELCALL;

// A window of the program that notes the messages it is given.
class CMessageProbe : public CWnd {
public:
    int m_nPosted = 0;

protected:
    afx_msg LRESULT OnPosted(WPARAM, LPARAM)
    {
        ++m_nPosted;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMessageProbe, CWnd)
    ON_MESSAGE(WM_APP, OnPosted)
END_MESSAGE_MAP()

// A click on a button of the dialog, as the user gives it.
void Click(CDialog& dialog, int nID)
{
    CWnd* pButton = dialog.GetDlgItem(nID);
    ASSERT_NE(pButton, nullptr);
    ASSERT_TRUE(pButton->IsWindowVisible() && pButton->IsWindowEnabled());
    pButton->SendMessage(BM_CLICK);
}

class NotResponding : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxOleInit());
        m_dwDelay = Filter().GetMessagePendingDelay();
        Filter().SetMessagePendingDelay(20000);
    }
    void TearDown() override
    {
        Filter().ResumeCalls();
        Filter().SetMessagePendingDelay(m_dwDelay);
    }
    static COleMessageFilter& Filter() { return *AfxOleGetMessageFilter(); }
    // What the filter answers COM when a message comes in while the call
    // has waited that long.
    static DWORD Pending(DWORD dwWaited) { return Filter().MessagePending(nullptr, dwWaited, PENDINGTYPE_TOPLEVEL); }

    DWORD m_dwDelay = 0;
};

}

TEST_F(NotResponding, TheUsersAnswerWaitsAnotherDelayOrGivesTheCallUp)
{
    const struct {
        const char* answer;
        std::function<void(CDialog&)> act;
        bool bGiveUp;
    } answers[] = {
        { "Wait", [](CDialog& dialog) { Click(dialog, IDOK); }, false },
        { "Esc", [](CDialog& dialog) {
              ASSERT_TRUE(HasFocus(dialog.GetDlgItem(IDOK)->m_hWnd));
              TypeKey(VK_ESCAPE);
          }, false },
        { "the close box", [](CDialog& dialog) { dialog.SendMessage(WM_SYSCOMMAND, SC_CLOSE); }, false },
        { "Alt+F4", [](CDialog& dialog) {
              ASSERT_TRUE(HasFocus(dialog.GetDlgItem(IDOK)->m_hWnd));
              TypeAltKey(VK_F4);
          }, false },
        { "Give Up", [](CDialog& dialog) { Click(dialog, IDABORT); }, true },
    };
    for (const auto& a : answers) {
        SCOPED_TRACE(a.answer);
        ModalDialogScript dialogs;
        EXPECT_EQ(Pending(0), kWait);
        EXPECT_EQ(Pending(19999), kWait) << "no dialog before the delay";
        dialogs.OnOpen(AFX_IDD_NOT_RESPONDING, IDCANCEL, a.act);
        EXPECT_EQ(Pending(20000), a.bGiveUp ? kCancel : kWait);
        if (!a.bGiveUp) {
            EXPECT_EQ(Pending(39999), kWait) << "another delay";
            dialogs.OnOpen(AFX_IDD_NOT_RESPONDING, IDCANCEL, [](CDialog& dialog) { Click(dialog, IDABORT); });
            EXPECT_EQ(Pending(40000), kCancel);
        }
        EXPECT_TRUE(Filter().IsServerGivenUp());
        EXPECT_EQ(Pending(0), kCancel) << "a later call is given up at once";
        Filter().ResumeCalls();
        EXPECT_EQ(Pending(0), kWait);
        EXPECT_EQ(Pending(19999), kWait) << "each call has a delay of its own";
    }
}

// The dialog stands inside the waiting call: the program's other messages
// (its timers, posted work, which may call the server again) wait until
// it has ended.
TEST_F(NotResponding, TheProgramsOtherMessagesWaitWhileTheDialogStands)
{
    CMessageProbe probe;
    ASSERT_TRUE(probe.CreateEx(0, AfxRegisterWndClass(0), "probe", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    probe.PostMessage(WM_APP);
    ModalDialogScript dialogs;
    dialogs.OnOpen(AFX_IDD_NOT_RESPONDING, IDOK, [&](CDialog&) { EXPECT_EQ(probe.m_nPosted, 0); });
    EXPECT_EQ(Pending(25000), kWait);
    RunPendingMessages();
    EXPECT_EQ(probe.m_nPosted, 1);
    probe.DestroyWindow();
}
