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

class RegistrySandbox;
#include <string>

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

// A control's text, check state and enabled state.
std::string Text(CWnd& page, int nID);
void SetText(CWnd& page, int nID, const char* pszText);
bool Checked(CWnd& page, int nID);
bool Enabled(CWnd& page, int nID);
// A click on a button, check box or radio button, as the mouse gives it;
// none on a disabled or hidden one.
void Click(CWnd& page, int nID);
