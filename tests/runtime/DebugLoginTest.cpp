// The debug login: "Log in" is usable only while the typed text is the
// access code of the setting, the text is checked once the typing pauses,
// off the user-interface thread, and the typed text goes with the dialog.
#include "setup/DebugLoginDlg.h"
#include "setup/PasswordCheck.h"
#include "KeyInput.h"
#include "ModalDialogScript.h"
#include "RegistrySandbox.h"
#include "SetupSheetFixture.h"
#include "TimerScript.h"
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace {

// One step of typing: text typed, or backspaces, and whether "Log in" is
// usable once the typing pauses.
struct Step {
    std::string typed;
    int nBackspaces;
    bool bLogIn;
};

struct LoginCase {
    const char* name;
    std::vector<Step> steps;
};

// Runs the login on a scratch registry that holds the setting (none when
// null): body works it once it stands, then it ends with IDCANCEL unless
// the body ended it. Answers DoModal's result.
INT_PTR RunLogin(CDebugLoginDlg& dialog, const std::function<void(CDialog&)>& body,
                 const char* setting = kDebugAccessKey)
{
    RegistrySandbox registry;
    if (setting)
        SetDebugAccessKey(registry, setting);
    ModalDialogScript dialogs;
    dialogs.OnOpen(IDD_DEBUG_LOGIN, IDCANCEL, body);
    return dialog.DoModal();
}

} // namespace

TEST(DebugLogin, OnlyTheExactCodeMakesLogInUsable)
{
    const std::string code = kDebugCode;
    const LoginCase cases[] = {
        { "the code", { { code, 0, true } } },
        { "another case", { { "aB3$X9", 0, false } } },
        { "a leading blank", { { " " + code, 0, false } } },
        { "a trailing blank", { { code + " ", 0, false } } },
        { "longer", { { code + "7", 0, false } } },
        { "one character deleted", { { code, 0, true }, { "", 1, false } } },
        { "typed again after a slip", { { code + "7", 0, false }, { "", 1, true } } },
    };
    for (const LoginCase& c : cases) {
        SCOPED_TRACE(c.name);
        TimerScript timers;
        PasswordCheckScript checks;
        CDebugLoginDlg dialog;
        const INT_PTR result = RunLogin(dialog, [&](CDialog& dlg) {
            ASSERT_TRUE(HasFocus(dlg.GetDlgItem(IDC_PASSWORD)->m_hWnd));
            EXPECT_FALSE(Enabled(dlg, IDC_LOG_IN));
            EXPECT_FALSE(dlg.GetDlgItem(IDC_LOGIN_NO_CODE)->IsWindowVisible());
            for (const Step& step : c.steps) {
                TypeText(step.typed.c_str());
                for (int i = 0; i < step.nBackspaces; ++i)
                    TypeKey(VK_BACK);
                timers.Fire(dlg.m_hWnd, CDebugLoginDlg::CHECK_TIMER);
                checks.AnswerAll();
                EXPECT_EQ(Enabled(dlg, IDC_LOG_IN), step.bLogIn) << "after \"" << step.typed << "\"";
            }
        });
        EXPECT_EQ(result, IDCANCEL);
    }
}

// The key derivation of a check takes a noticeable moment: it runs once the
// typing pauses, when the field is left, or at Enter, not on every
// keystroke.
TEST(DebugLogin, TheTextIsCheckedWhenTheTypingPausesNotOnEveryKeystroke)
{
    const struct {
        const char* what;
        std::function<void(CDialog&, TimerScript&)> step;
        bool ends;    // the step logs in at once
    } cases[] = {
        { "the typing pauses",
          [](CDialog& dlg, TimerScript& timers) { timers.Fire(dlg.m_hWnd, CDebugLoginDlg::CHECK_TIMER); }, false },
        { "Tab leaves the field", [](CDialog&, TimerScript&) { TypeKey(VK_TAB); }, false },
        { "Enter", [](CDialog&, TimerScript&) { TypeKey(VK_RETURN); }, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TimerScript timers;
        PasswordCheckScript checks;
        CDebugLoginDlg dialog;
        const INT_PTR result = RunLogin(dialog, [&](CDialog& dlg) {
            ASSERT_TRUE(HasFocus(dlg.GetDlgItem(IDC_PASSWORD)->m_hWnd));
            for (const char ch : std::string(kDebugCode) + "7") {
                TypeText(std::string(1, ch).c_str());
                EXPECT_EQ(checks.Asked(), 0u) << "not checked while typing";
                EXPECT_EQ(timers.Elapse(dlg.m_hWnd, CDebugLoginDlg::CHECK_TIMER), 300u) << "the pause starts again";
            }
            TypeKey(VK_BACK);
            EXPECT_FALSE(Enabled(dlg, IDC_LOG_IN));
            c.step(dlg, timers);
            EXPECT_EQ(checks.Asked(), 1u) << "checked once";
            EXPECT_FALSE(timers.IsRunning(dlg.m_hWnd, CDebugLoginDlg::CHECK_TIMER));
            checks.AnswerAll();
            if (c.ends)
                return;
            EXPECT_TRUE(Enabled(dlg, IDC_LOG_IN));
        });
        EXPECT_EQ(result, c.ends ? IDOK : IDCANCEL);
        EXPECT_TRUE(dialog.IsPasswordAccepted());
    }
}

TEST(DebugLogin, LogInEndsTheDialogAcceptedAndTheTypedTextGoesWithIt)
{
    TimerScript timers;
    PasswordCheckScript checks;
    CDebugLoginDlg dialog;
    const INT_PTR result = RunLogin(dialog, [&](CDialog& dlg) {
        TypeText(kDebugCode);
        timers.Fire(dlg.m_hWnd, CDebugLoginDlg::CHECK_TIMER);
        checks.AnswerAll();
        EXPECT_EQ(Text(dlg, IDC_PASSWORD), kDebugCode);
        Click(dlg, IDC_LOG_IN);
        EXPECT_EQ(Text(dlg, IDC_PASSWORD), "") << "the edit is cleared";
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(dialog.IsPasswordAccepted());
    EXPECT_STREQ(dialog.m_strPassword, "");
}

TEST(DebugLogin, WithoutASoundSettingNoTextIsAccepted)
{
    const struct {
        const char* name;
        const char* setting;   // null: no value
    } cases[] = {
        { "no setting", nullptr },
        { "too few iterations", "PBKDF2-SHA256:10:8597656e32c35424ce7ca32c5f003419:"
                                "7fa2a0ca33c96e5dabdccc5c4ed90e68a5c2887124b23197241e1de36b1c0278" },
        // The code's own key: a check would take seconds at every pause in typing.
        { "more iterations than a check may take", "PBKDF2-SHA256:1000001:8597656e32c35424ce7ca32c5f003419:"
                                                   "3bc9e8b2c4113cd2f94b2ddea99944325d5beff9e9e0490b1e35cde7c60b674a" },
        { "four thousand million iterations", "PBKDF2-SHA256:4000000000:8597656e32c35424ce7ca32c5f003419:"
                                              "7fa2a0ca33c96e5dabdccc5c4ed90e68a5c2887124b23197241e1de36b1c0278" },
        { "a short salt", "PBKDF2-SHA256:10000:8597656e32c35424:"
                          "7fa2a0ca33c96e5dabdccc5c4ed90e68a5c2887124b23197241e1de36b1c0278" },
        { "another scheme", "PLAIN:Ab3$x9" },
        { "a key cut short", "PBKDF2-SHA256:10000:8597656e32c35424ce7ca32c5f003419:7fa2a0ca33c96e5dabdccc5c" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TimerScript timers;
        PasswordCheckScript checks;
        CDebugLoginDlg dialog;
        const INT_PTR result = RunLogin(
            dialog,
            [&](CDialog& dlg) {
                EXPECT_TRUE(dlg.GetDlgItem(IDC_LOGIN_NO_CODE)->IsWindowVisible());
                EXPECT_EQ(Text(dlg, IDC_LOGIN_NO_CODE),
                          "No debug access code is set on this computer: no password can log in.");
                TypeText(kDebugCode);
                timers.Fire(dlg.m_hWnd, CDebugLoginDlg::CHECK_TIMER);
                EXPECT_FALSE(Enabled(dlg, IDC_LOG_IN));
                TypeKey(VK_RETURN);
                EXPECT_TRUE(dlg.ContinueModal()) << "Enter does not log in";
            },
            c.setting);
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_FALSE(dialog.IsPasswordAccepted());
        EXPECT_EQ(checks.Asked(), 0u) << "nothing to derive";
    }
}

// The field takes keys while a check runs; the check's answer, come after
// the text changed, is no answer for the text there now.
TEST(DebugLogin, TheFieldTakesKeysWhileACheckRunsAndALateAnswerIsDropped)
{
    TimerScript timers;
    PasswordCheckScript checks;
    CDebugLoginDlg dialog;
    RunLogin(dialog, [&](CDialog& dlg) {
        TypeText(kDebugCode);
        timers.Fire(dlg.m_hWnd, CDebugLoginDlg::CHECK_TIMER);
        ASSERT_EQ(checks.Asked(), 1u) << "the check runs elsewhere";
        EXPECT_FALSE(Enabled(dlg, IDC_LOG_IN)) << "until its answer";

        TypeText("7");
        EXPECT_EQ(Text(dlg, IDC_PASSWORD), std::string(kDebugCode) + "7");
        checks.AnswerNext();
        EXPECT_FALSE(Enabled(dlg, IDC_LOG_IN)) << "the answer for the code came late";

        // Enter before the answer logs in once the answer accepts.
        TypeKey(VK_BACK);
        TypeKey(VK_RETURN);
        ASSERT_EQ(checks.Asked(), 2u);
        EXPECT_TRUE(dlg.ContinueModal());
        checks.AnswerNext();
        EXPECT_FALSE(dlg.ContinueModal());
    });
    EXPECT_TRUE(dialog.IsPasswordAccepted());
}

// The login's own worker derives the key and posts its answer.
TEST(DebugLogin, TheWorkerPostsItsAnswer)
{
    TimerScript timers;
    CDebugLoginDlg dialog;
    RunLogin(dialog, [&](CDialog& dlg) {
        TypeText(kDebugCode);
        timers.Fire(dlg.m_hWnd, CDebugLoginDlg::CHECK_TIMER);
        EXPECT_FALSE(Enabled(dlg, IDC_LOG_IN));
        MSG msg;
        const DWORD dwEnd = GetTickCount() + 20000;
        while (!PeekMessageA(&msg, dlg.m_hWnd, WM_PASSWORD_CHECKED, WM_PASSWORD_CHECKED, PM_REMOVE)) {
            const DWORD dwNow = GetTickCount();
            ASSERT_LT(dwNow, dwEnd) << "no answer came";
            MsgWaitForMultipleObjects(0, nullptr, FALSE, dwEnd - dwNow, QS_POSTMESSAGE);
        }
        DispatchMessageA(&msg);
        EXPECT_TRUE(Enabled(dlg, IDC_LOG_IN));
    });
}
