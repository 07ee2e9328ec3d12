/*
 * Constructs the page from its dialog template; it keeps no data members.
 */
#include "PropertyPageOPC.h"

IMPLEMENT_DYNCREATE(CPropertyPageOPC, CPropertyPage)

CPropertyPageOPC::CPropertyPageOPC() : CPropertyPage(IDD)
{
}
