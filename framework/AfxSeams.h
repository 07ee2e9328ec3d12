// The program's calls on the user, the keyboard and the system clock go
// through these functions. Each can be replaced, so that a test answers in
// place of the user (no real box or dialog ever waits in a test) and sets
// the keys and the time its case needs. An empty function means the real
// system call.
#pragma once
#include <windows.h>
#include <commdlg.h>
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
