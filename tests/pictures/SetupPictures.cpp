// Pictures of the setup sheet with each of its pages in front, of the debug
// page after a login and of the login dialog, with and without a code set.
#include <gtest/gtest.h>
#include <string>
#include "setup/DebugLoginDlg.h"
#include "FakeDriverServer.h"
#include "KeyInput.h"
#include "ModalDialogScript.h"
#include "RegistrySandbox.h"
#include "SetupSheetFixture.h"
#include "PictureFolder.h"
#include "TimerScript.h"
#include "WindowPicture.h"

TEST(SetupPictures, Pictures)
{
    const std::string base = PictureFolder();
    ASSERT_FALSE(base.empty());
    RegistrySandbox registry;
    SetDebugAccessKey(registry);
    FakeDriverServer fake;
    SetupSheet setup;
    setup.browser.m_nRefreshRate = 1000;
    setup.path.m_strConfigPath = "C:\\Configs";
    setup.path.m_strConfigFileName = "Plant.KVB";
    setup.path.m_strSymbolFileName = "Symbols.xml";
    setup.debug.m_pDriver = fake.Server();

    setup.Run(IDCANCEL, [&](CPropertySheet& sheet) {
        const char* names[] = { "setup_display.bmp", "setup_path.bmp", "setup_advanced.bmp", "setup_opc.bmp",
                                "setup_debug.bmp" };
        for (int i = SetupSheet::BROWSER; i <= SetupSheet::DEBUG; ++i) {
            ASSERT_TRUE(sheet.SetActivePage(i));
            SaveWindowPicture(sheet, base + names[i]);
        }
        ModalDialogScript dialogs;
        TimerScript timers;
        PasswordCheckScript checks;
        dialogs.OnOpen(IDD_DEBUG_LOGIN, IDCANCEL, [&](CDialog& login) {
            TypeText(kDebugCode);
            timers.Fire(login.m_hWnd, CDebugLoginDlg::CHECK_TIMER);
            checks.AnswerAll();
            SaveWindowPicture(login, base + "debug_login.bmp");
            Click(login, IDC_LOG_IN);
        });
        Click(setup.debug, IDC_LOGIN_DUD);
        SaveWindowPicture(sheet, base + "setup_debug_login.bmp");
    });

    // Where no code is set the login says so.
    SetDebugAccessKey(registry, "");
    ModalDialogScript dialogs;
    dialogs.OnOpen(IDD_DEBUG_LOGIN, IDCANCEL,
                   [&](CDialog& login) { SaveWindowPicture(login, base + "debug_login_no_code.bmp"); });
    CDebugLoginDlg login;
    login.DoModal();
}
