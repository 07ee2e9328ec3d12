/*
 * Shows at most one message for a refused value, chosen by the first case that matches the code.
 */
#include "server/RefusalReport.h"
#include "Afx.h"
#include "server/DrvError.h"

void ShowRefusal(const RefusalReport& report, HRESULT hr)
{
    // NoReport is all zeros, so its first case matches any code with REFUSAL_NONE and ends the
    // search silently.
    for (const RefusalCase& refusal : report.cases) {
        if (refusal.hrWhen != 0 && refusal.hrWhen != hr)
            continue;
        switch (refusal.form) {
        case REFUSAL_NONE:
            break;
        case REFUSAL_BOX:
            AfxMessageBox(refusal.pszText, MB_OK);
            break;
        case REFUSAL_CODE:
            ShowDrvError(hr);
            break;
        case REFUSAL_RANGE:
            ShowDrvErrorRange(hr, refusal.nLow, refusal.nHigh);
            break;
        case REFUSAL_LIMIT:
            ShowDrvErrorArg(hr, refusal.nLow);
            break;
        }
        return;
    }
}
