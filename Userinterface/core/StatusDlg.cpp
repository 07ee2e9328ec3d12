#include "core/StatusDlg.h"

BEGIN_MESSAGE_MAP(CStatusDlg, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

CStatusDlg::CStatusDlg() : CDialog(IDD)
{
}

void CStatusDlg::ShowText(LPCSTR lpszText)
{
    if (!m_hWnd)
        return;
    KillTimer(IDT_HIDE);
    if (lpszText)
        SetDlgItemText(IDC_STATUS_TEXT, lpszText);
    // In front of the main window, also once that is shown while the text
    // stands, without taking the focus from where the user works.
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CStatusDlg::HideAfter(DWORD dwMilliseconds)
{
    if (m_hWnd)
        SetTimer(IDT_HIDE, dwMilliseconds, nullptr);
}

void CStatusDlg::Hide()
{
    if (!m_hWnd)
        return;
    KillTimer(IDT_HIDE);
    ::SetWindowPos(m_hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_HIDEWINDOW);
}

void CStatusDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == IDT_HIDE)
        Hide();
}
