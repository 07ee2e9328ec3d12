/*
 * Creates the page from its dialog template, also by runtime class.
 */
#include "PropertyPageAdvanced.h"

IMPLEMENT_DYNCREATE(CPropertyPageAdvanced, CPropertyPage)

CPropertyPageAdvanced::CPropertyPageAdvanced() : CPropertyPage(IDD)
{
}
