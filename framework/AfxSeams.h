// The program's calls on the user, the keyboard, the system clock, window
// timers, COM object creation and the opening of registry keys go through
// these functions. Each can be
// replaced, so that a test answers in place of the user (no real box,
// dialog or popup menu ever waits in a test), sets the keys and the time its
// case needs, fires timers itself and hands out servers of its own. An
// empty function means the real system call.
#pragma once
#include <windows.h>
#include <commdlg.h>
#include <objbase.h>
#include <functional>

class CDialog;
class CPropertySheet;

struct AfxSeamSet {
    // A message box; answers the id of the button pressed.
    std::function<int(HWND hWndOwner, LPCSTR lpszText, LPCSTR lpszCaption, UINT nType)> messageBox;
    // An open (bOpen) or save file dialog on the request: fills lpstrFile
    // (and nFileOffset, nFileExtension) and nFilterIndex; FALSE when cancelled.
    std::function<BOOL(OPENFILENAMEA& request, BOOL bOpen)> fileDialog;
    // Called once a modal dialog stands on screen and waits for the user;
    // the function may work the dialog and end it.
    std::function<void(CDialog& dialog)> modalDialogOpened;
    // The same for a modal property sheet.
    std::function<void(CPropertySheet& sheet)> modalSheetOpened;
    // GetKeyState and GetAsyncKeyState.
    std::function<SHORT(int nVirtKey)> keyState;
    std::function<SHORT(int nVirtKey)> asyncKeyState;
    // Milliseconds since an arbitrary start, as GetTickCount.
    std::function<DWORD()> tickCount;
    // Blocks the thread for a time, as Sleep.
    std::function<void(DWORD dwMilliseconds)> sleep;
    // A window's timer, as SetTimer and KillTimer.
    std::function<UINT_PTR(HWND hWnd, UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer)> setTimer;
    std::function<BOOL(HWND hWnd, UINT_PTR nIDEvent)> killTimer;
    // A popup menu for its owner, as TrackPopupMenu: with TPM_RETURNCMD it
    // answers the command chosen (0 for none), else whether it was shown,
    // the chosen command going to the owner as WM_COMMAND.
    std::function<BOOL(HMENU hMenu, UINT nFlags, int x, int y, HWND hWndOwner)> trackPopupMenu;
    // Creates a COM object, as CoCreateInstanceEx without aggregation.
    std::function<HRESULT(REFCLSID rclsid, DWORD dwClsCtx, COSERVERINFO* pServerInfo, DWORD dwCount,
                          MULTI_QI* pResults)> createInstance;
    // Opens a registry key below hKey, creating it when it is missing, as
    // RegCreateKeyExA with default options; answers the system's error code.
    std::function<LONG(HKEY hKey, LPCSTR lpszSubKey, REGSAM samDesired, HKEY* phResult)> createRegistryKey;
    // A new BSTR holding the wide text, as SysAllocStringLen; null when it
    // cannot be made.
    std::function<BSTR(const OLECHAR* pszText, UINT nLength)> sysAllocStringLen;
};

// The seams in force.
AfxSeamSet& AfxSeams();

int AfxShowMessageBox(HWND hWndOwner, LPCSTR lpszText, LPCSTR lpszCaption, UINT nType);
BOOL AfxShowFileDialog(OPENFILENAMEA& request, BOOL bOpen);
void AfxModalDialogOpened(CDialog& dialog);
void AfxModalSheetOpened(CPropertySheet& sheet);
SHORT AfxGetKeyState(int nVirtKey);
SHORT AfxGetAsyncKeyState(int nVirtKey);
DWORD AfxGetTickCount();
void AfxSleep(DWORD dwMilliseconds);
UINT_PTR AfxSetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer);
BOOL AfxKillTimer(HWND hWnd, UINT_PTR nIDEvent);
BOOL AfxTrackPopupMenu(HMENU hMenu, UINT nFlags, int x, int y, HWND hWndOwner, LPCRECT lpRect);
HRESULT AfxCoCreateInstanceEx(REFCLSID rclsid, DWORD dwClsCtx, COSERVERINFO* pServerInfo, DWORD dwCount,
                              MULTI_QI* pResults);
LONG AfxRegCreateKey(HKEY hKey, LPCSTR lpszSubKey, REGSAM samDesired, HKEY* phResult);
BSTR AfxSysAllocStringLen(const OLECHAR* pszText, UINT nLength);
