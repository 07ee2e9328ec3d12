// The setup sheet's five pages in a modal sheet as the Setup command builds
// them (caption, no Apply button, the pages in their tab order), run
// through the modal-sheet seam; and the small moves a user makes on a page.
//
//   SetupSheet setup;
//   setup.debug.m_pDriver = fake.Server();
//   setup.Run(IDOK, [&](CPropertySheet& sheet) {
//       ASSERT_TRUE(sheet.SetActivePage(SetupSheet::ADVANCED));
//       Click(setup.advanced, IDC_SIMULATION_ON);
//   });
#pragma once
#include "Afx.h"
#include "setup/PropertyPageAdvanced.h"
#include "setup/PropertyPageBrowser.h"
#include "setup/PropertyPageDebug.h"
#include "setup/PropertyPageOPC.h"
#include "setup/PropertyPagePath.h"
#include <functional>

#include <deque>
#include <string>

class RegistrySandbox;

class SetupSheet {
public:
    enum Page { BROWSER, PATH, ADVANCED, OPC, DEBUG };

    CPropertyPageBrowser browser;
    CPropertyPagePath path;
    CPropertyPageAdvanced advanced;
    CPropertyPageOPC opc;
    CPropertyPageDebug debug;

    // Runs the sheet: action works it, then it ends with nResult unless
    // the action ended it. Answers the sheet's result.
    INT_PTR Run(int nResult, std::function<void(CPropertySheet&)> action);
};

// A debug access code and its setting as scripts/set-debug-access-code.sh
// made it, for the driver key of a scratch registry.
extern const char kDebugCode[];
extern const char kDebugAccessKey[];
void SetDebugAccessKey(RegistrySandbox& registry, const char* pszSetting = kDebugAccessKey);

// The checks of typed texts that the debug login asks for, held while the
// script lives, until the test answers them as the login's worker would:
// the text derived against the setting the registry holds at the answer,
// the answer posted to the login, the messages run.
//
//   PasswordCheckScript checks;
//   TypeText(kDebugCode);
//   timers.Fire(login.m_hWnd, CDebugLoginDlg::CHECK_TIMER);   // asks
//   checks.AnswerAll();
class PasswordCheckScript {
public:
    PasswordCheckScript();
    ~PasswordCheckScript();
    PasswordCheckScript(const PasswordCheckScript&) = delete;
    PasswordCheckScript& operator=(const PasswordCheckScript&) = delete;

    // The checks asked for so far, answered or not.
    size_t Asked() const { return m_nAsked; }
    // The oldest check not answered yet; fails the test when there is none.
    void AnswerNext();
    void AnswerAll();

private:
    struct Request {
        HWND hWnd;
        std::string text;
        WPARAM nTicket;
    };
    std::deque<Request> m_waiting;
    size_t m_nAsked = 0;
};

// A control's text, check state and enabled state.
std::string Text(CWnd& page, int nID);
void SetText(CWnd& page, int nID, const char* pszText);
bool Checked(CWnd& page, int nID);
bool Enabled(CWnd& page, int nID);
// A click on a button, check box or radio button, as the mouse gives it;
// none on a disabled or hidden one.
void Click(CWnd& page, int nID);
