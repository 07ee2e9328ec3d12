/*
 * Turns a help request into a context call with the control's id as topic number; without an
 * application object the file name is null.
 */
#include "core/ControlHelp.h"
#include "core/HtmlHelp.h"

BOOL ShowControlHelp(const HELPINFO* pHelpInfo)
{
    if (pHelpInfo->iContextType != HELPINFO_WINDOW || pHelpInfo->iCtrlId == 0)
        return FALSE;
    CWinApp* pApp = AfxGetApp();
    HtmlHelpA(static_cast<HWND>(pHelpInfo->hItemHandle), pApp ? pApp->m_pszHelpFilePath : nullptr,
              HH_HELP_CONTEXT, static_cast<DWORD_PTR>(pHelpInfo->iCtrlId));
    return TRUE;
}
