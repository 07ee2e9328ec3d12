#include "PropertyPageBrowser.h"

IMPLEMENT_DYNCREATE(CPropertyPageBrowser, CPropertyPage)

CPropertyPageBrowser::CPropertyPageBrowser()
    : CPropertyPage(IDD), m_bHasButtons(0), m_bHasLines(0), m_bLinesAtRoot(0), m_nRefreshRate(1000)
{
}
