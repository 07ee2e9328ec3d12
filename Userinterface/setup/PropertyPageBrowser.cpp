/*
 * Moves the refresh rate and the three tree flags between the page's members and its controls;
 * nothing is loaded or stored here.
 */
#include "setup/PropertyPageBrowser.h"
#include "setup/SetupPageSupport.h"

IMPLEMENT_DYNCREATE(CPropertyPageBrowser, CPropertyPage)

BEGIN_MESSAGE_MAP(CPropertyPageBrowser, CPropertyPage)
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

CPropertyPageBrowser::CPropertyPageBrowser()
    : CPropertyPage(IDD), m_bHasButtons(0), m_bHasLines(0), m_bLinesAtRoot(0), m_nRefreshRate(1000)
{
}

void CPropertyPageBrowser::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_SHOW_BUTTONS, m_bHasButtons);
    DDX_Check(pDX, IDC_SHOW_LINES, m_bHasLines);
    DDX_Check(pDX, IDC_SHOW_LINES_AT_ROOT, m_bLinesAtRoot);
    DDX_Text(pDX, IDC_REFRESH_RATE, m_nRefreshRate);
    // Must stay right behind the rate's DDX_Text: a failed check puts the focus on the control
    // exchanged last.
    DDV_MinMaxUInt(pDX, m_nRefreshRate, 10, 60000);
}

BOOL CPropertyPageBrowser::OnHelpInfo(HELPINFO* pHelpInfo)
{
    ShowControlHelp(pHelpInfo);
    return TRUE;
}
