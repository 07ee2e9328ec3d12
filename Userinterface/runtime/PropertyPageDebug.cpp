/*
 * Constructs the page from its dialog template with no server interface attached.
 */
#include "PropertyPageDebug.h"

IMPLEMENT_DYNCREATE(CPropertyPageDebug, CPropertyPage)

CPropertyPageDebug::CPropertyPageDebug() : CPropertyPage(IDD), m_pDriver(nullptr)
{
}
