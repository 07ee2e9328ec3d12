/*
 * Keeps a stored value that matches no radio button.
 */
#include "setup/SetupPageSupport.h"

void ExchangeChoice(CDataExchange* pDX, int nIDC, int& value)
{
    int nChosen = value;
    DDX_Radio(pDX, nIDC, nChosen);
    if (nChosen != -1)
        value = nChosen;
}
