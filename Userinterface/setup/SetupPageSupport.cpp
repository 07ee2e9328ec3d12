#include "setup/SetupPageSupport.h"
#include "core/HtmlHelp.h"

void ExchangeChoice(CDataExchange* pDX, int nIDC, int& value)
{
    int nChosen = value;
    DDX_Radio(pDX, nIDC, nChosen);
    if (nChosen != -1)
        value = nChosen;
}

BOOL ShowControlHelp(const HELPINFO* pHelpInfo)
{
    if (pHelpInfo->iContextType != HELPINFO_WINDOW || pHelpInfo->iCtrlId == 0)
        return FALSE;
    CWinApp* pApp = AfxGetApp();
    HtmlHelpA(static_cast<HWND>(pHelpInfo->hItemHandle), pApp ? pApp->m_pszHelpFilePath : nullptr,
              HH_HELP_CONTEXT, static_cast<DWORD_PTR>(pHelpInfo->iCtrlId));
    return TRUE;
}
