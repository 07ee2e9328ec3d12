/*
 * Routes system calls through one shared set of replaceable functions. Each wrapper looks in the
 * set returned by AfxSeams at the time of the call, uses the replacement if one is there and
 * otherwise calls Windows with the same request. A replacement can therefore be set or emptied
 * between calls and takes effect at the next one. The two "opened" functions are pure
 * notifications and do nothing when empty.
 */
#include "AfxSeams.h"
#include <oleauto.h>

AfxSeamSet& AfxSeams()
{
    // Built on the first call, so the set is ready even for code that runs during static
    // initialization.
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
    // The system dialogs return FALSE for an error as well as for a cancel; CommDlgExtendedError
    // tells them apart.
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
    // GetKeyState gives the state as of the last message the thread took from its queue,
    // GetAsyncKeyState the state at this moment.
    return AfxSeams().keyState ? AfxSeams().keyState(nVirtKey) : ::GetKeyState(nVirtKey);
}

SHORT AfxGetAsyncKeyState(int nVirtKey)
{
    return AfxSeams().asyncKeyState ? AfxSeams().asyncKeyState(nVirtKey) : ::GetAsyncKeyState(nVirtKey);
}

DWORD AfxGetTickCount()
{
    // The system's count wraps to 0 after about 49.7 days, so spans are taken as unsigned
    // differences: from 0xFFFFFFF0 to 0x10 is 0x20 milliseconds.
    return AfxSeams().tickCount ? AfxSeams().tickCount() : ::GetTickCount();
}

void AfxSleep(DWORD dwMilliseconds)
{
    if (AfxSeams().sleep)
        AfxSeams().sleep(dwMilliseconds);
    else
        ::Sleep(dwMilliseconds);
}

UINT_PTR AfxSetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer)
{
    if (AfxSeams().setTimer)
        return AfxSeams().setTimer(hWnd, nIDEvent, nElapse, lpfnTimer);
    return ::SetTimer(hWnd, nIDEvent, nElapse, lpfnTimer);
}

BOOL AfxKillTimer(HWND hWnd, UINT_PTR nIDEvent)
{
    return AfxSeams().killTimer ? AfxSeams().killTimer(hWnd, nIDEvent) : ::KillTimer(hWnd, nIDEvent);
}

BOOL AfxTrackPopupMenu(HMENU hMenu, UINT nFlags, int x, int y, HWND hWndOwner, LPCRECT lpRect)
{
    // The replacement is not given lpRect.
    if (AfxSeams().trackPopupMenu)
        return AfxSeams().trackPopupMenu(hMenu, nFlags, x, y, hWndOwner);
    return ::TrackPopupMenu(hMenu, nFlags, x, y, 0, hWndOwner, lpRect);
}

HRESULT AfxCoCreateInstanceEx(REFCLSID rclsid, DWORD dwClsCtx, COSERVERINFO* pServerInfo, DWORD dwCount,
                              MULTI_QI* pResults)
{
    if (AfxSeams().createInstance)
        return AfxSeams().createInstance(rclsid, dwClsCtx, pServerInfo, dwCount, pResults);
    return ::CoCreateInstanceEx(rclsid, nullptr, dwClsCtx, pServerInfo, dwCount, pResults);
}

LONG AfxRegCreateKey(HKEY hKey, LPCSTR lpszSubKey, REGSAM samDesired, HKEY* phResult)
{
    if (AfxSeams().createRegistryKey)
        return AfxSeams().createRegistryKey(hKey, lpszSubKey, samDesired, phResult);
    // The call opens an existing key as well, and on success the caller has to close the key
    // returned in phResult.
    return ::RegCreateKeyExA(hKey, lpszSubKey, 0, nullptr, REG_OPTION_NON_VOLATILE, samDesired, nullptr, phResult,
                             nullptr);
}

BSTR AfxSysAllocStringLen(const OLECHAR* pszText, UINT nLength)
{
    if (AfxSeams().sysAllocStringLen)
        return AfxSeams().sysAllocStringLen(pszText, nLength);
    return ::SysAllocStringLen(pszText, nLength);
}
