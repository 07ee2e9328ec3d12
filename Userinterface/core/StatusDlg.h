// CStatusDlg: the document's modeless status window, which tells how a
// connection to the driver server goes. A message stays on screen for its
// time while the program goes on: a timer of the window hides it, so that
// the program keeps drawing and answering meanwhile.
#pragma once
#include "Afx.h"
#include "resource.h"

class CStatusDlg : public CDialog
{
public:
    enum { IDD = IDD_STATUS };
    // The timer that hides the window.
    enum { IDT_HIDE = 1 };

    CStatusDlg();

    // The text (null: the one it shows), the window on screen in front of
    // the program's windows and drawn at once. It stays until HideAfter's
    // time has passed or Hide.
    void ShowText(LPCSTR lpszText);
    // Hides the window once the time has passed; a later message sets its
    // own time.
    void HideAfter(DWORD dwMilliseconds);
    void Hide();

protected:
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()
};
