// The debug login: "Log in" is usable only while the typed text is the
// access code of the setting, and the typed text goes with the dialog.
#include "DebugLoginDlg.h"
#include "KeyInput.h"
#include "ModalDialogScript.h"
#include "RegistrySandbox.h"
#include "SetupSheetFixture.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One step of typing: text typed, or backspaces, and whether "Log in" is usable after it.
struct Step {
    std::string typed;
    int nBackspaces;
    bool bLogIn;
};

struct LoginCase {
    const char* name;
    std::vector<Step> steps;
};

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
        RegistrySandbox registry;
        SetDebugAccessKey(registry);
        ModalDialogScript dialogs;
        CDebugLoginDlg dialog;
        dialogs.OnOpen(IDD_DEBUG_LOGIN, IDCANCEL, [&](CDialog& dlg) {
            ASSERT_TRUE(HasFocus(dlg.GetDlgItem(IDC_PASSWORD)->m_hWnd));
            EXPECT_FALSE(Enabled(dlg, IDC_LOG_IN));
            for (const Step& step : c.steps) {
                TypeText(step.typed.c_str());
                for (int i = 0; i < step.nBackspaces; ++i)
                    TypeKey(VK_BACK);
                EXPECT_EQ(Enabled(dlg, IDC_LOG_IN), step.bLogIn) << "after \"" << step.typed << "\"";
            }
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }
}

TEST(DebugLogin, LogInEndsTheDialogAcceptedAndTheTypedTextGoesWithIt)
{
    RegistrySandbox registry;
    SetDebugAccessKey(registry);
    ModalDialogScript dialogs;
    CDebugLoginDlg dialog;
    dialogs.OnOpen(IDD_DEBUG_LOGIN, IDCANCEL, [&](CDialog& dlg) {
        TypeText(kDebugCode);
        EXPECT_EQ(Text(dlg, IDC_PASSWORD), kDebugCode);
        Click(dlg, IDC_LOG_IN);
        EXPECT_EQ(Text(dlg, IDC_PASSWORD), "") << "the edit is cleared";
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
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
        { "a short salt", "PBKDF2-SHA256:10000:8597656e32c35424:"
                          "7fa2a0ca33c96e5dabdccc5c4ed90e68a5c2887124b23197241e1de36b1c0278" },
        { "another scheme", "PLAIN:Ab3$x9" },
        { "a key cut short", "PBKDF2-SHA256:10000:8597656e32c35424ce7ca32c5f003419:7fa2a0ca33c96e5dabdccc5c" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RegistrySandbox registry;
        if (c.setting)
            SetDebugAccessKey(registry, c.setting);
        ModalDialogScript dialogs;
        CDebugLoginDlg dialog;
        dialogs.OnOpen(IDD_DEBUG_LOGIN, IDCANCEL, [&](CDialog& dlg) {
            TypeText(kDebugCode);
            EXPECT_FALSE(Enabled(dlg, IDC_LOG_IN));
            TypeKey(VK_RETURN);
            EXPECT_TRUE(dlg.ContinueModal()) << "Enter does not log in";
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_FALSE(dialog.IsPasswordAccepted());
    }
}
