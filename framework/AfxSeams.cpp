#include "AfxSeams.h"

AfxSeamSet& AfxSeams()
{
    static AfxSeamSet seams;
    return seams;
}

int AfxShowMessageBox(HWND hWndOwner, LPCSTR lpszText, LPCSTR lpszCaption, UINT nType)
{
    if (AfxSeams().messageBox)
        return AfxSeams().messageBox(hWndOwner, lpszText, lpszCaption, nType);
    return ::MessageBoxA(hWndOwner, lpszText, lpszCaption, nType);
}

BOOL AfxShowFileDialog(OPENFILENAMEA& request, BOOL bOpen)
{
    if (AfxSeams().fileDialog)
        return AfxSeams().fileDialog(request, bOpen);
    return bOpen ? ::GetOpenFileNameA(&request) : ::GetSaveFileNameA(&request);
}

void AfxModalDialogOpened(CDialog& dialog)
{
    if (AfxSeams().modalDialogOpened)
        AfxSeams().modalDialogOpened(dialog);
}

void AfxModalSheetOpened(CPropertySheet& sheet)
{
    if (AfxSeams().modalSheetOpened)
        AfxSeams().modalSheetOpened(sheet);
}

SHORT AfxGetKeyState(int nVirtKey)
{
    return AfxSeams().keyState ? AfxSeams().keyState(nVirtKey) : ::GetKeyState(nVirtKey);
}

SHORT AfxGetAsyncKeyState(int nVirtKey)
{
    return AfxSeams().asyncKeyState ? AfxSeams().asyncKeyState(nVirtKey) : ::GetAsyncKeyState(nVirtKey);
}

DWORD AfxGetTickCount()
{
    return AfxSeams().tickCount ? AfxSeams().tickCount() : ::GetTickCount();
}

void AfxSleep(DWORD dwMilliseconds)
{
    if (AfxSeams().sleep)
        AfxSeams().sleep(dwMilliseconds);
    else
        ::Sleep(dwMilliseconds);
}
