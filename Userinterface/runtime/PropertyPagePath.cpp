/*
 * Constructs the page from its dialog template with its three texts empty.
 */
#include "PropertyPagePath.h"

IMPLEMENT_DYNCREATE(CPropertyPagePath, CPropertyPage)

CPropertyPagePath::CPropertyPagePath() : CPropertyPage(IDD)
{
}
