/*
 * Moves three strings between the page's edit fields and its public members, without checking
 * their content.
 */
#include "setup/PropertyPagePath.h"
#include "setup/SetupPageSupport.h"

IMPLEMENT_DYNCREATE(CPropertyPagePath, CPropertyPage)

BEGIN_MESSAGE_MAP(CPropertyPagePath, CPropertyPage)
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

CPropertyPagePath::CPropertyPagePath() : CPropertyPage(IDD)
{
}

void CPropertyPagePath::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_DEFAULT_CONFIG_PATH, m_strConfigPath);
    DDX_Text(pDX, IDC_DEFAULT_CONFIG_FILE_NAME, m_strConfigFileName);
    DDX_Text(pDX, IDC_DEFAULT_SYMBOL_FILE_NAME, m_strSymbolFileName);
}

BOOL CPropertyPagePath::OnHelpInfo(HELPINFO* pHelpInfo)
{
    ShowControlHelp(pHelpInfo);
    // The request ends here; default handling would pass it on to the parent window.
    return TRUE;
}
