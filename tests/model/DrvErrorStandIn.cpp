// The driver-error boxes as the tests see them while the program's own are
// not yet in its library: the box each shows for a code without a text.
#include "Afx.h"
#include "DrvError.h"

void ShowDrvError(HRESULT hr)
{
    CString strText;
    strText.Format("Unknown Error %d !", static_cast<int>(hr));
    AfxMessageBox(strText, MB_OK | MB_ICONEXCLAMATION);
}

void ShowDrvErrorRange(HRESULT hr, int nFirst, int nSecond)
{
    AfxMessageBox("Unknown Error", MB_OK | MB_ICONEXCLAMATION);
}

void ShowDrvErrorArg(HRESULT hr, int nValue)
{
    AfxMessageBox("Unknown Error", MB_OK | MB_ICONEXCLAMATION);
}
