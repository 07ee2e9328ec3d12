/*
 * Constructs the page from its dialog template, all display flags off and refreshing every 1000
 * ms.
 */
#include "PropertyPageBrowser.h"

IMPLEMENT_DYNCREATE(CPropertyPageBrowser, CPropertyPage)

CPropertyPageBrowser::CPropertyPageBrowser()
    : CPropertyPage(IDD), m_bShowButtons(0), m_bShowLines(0), m_bShowLinesAtRoot(0), m_nRefreshRate(1000)
{
}
