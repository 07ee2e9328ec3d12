// CDebugLoginDlg: the login that opens a group of debug flags on the
// "Logging && Debug" page. "Log in" is usable only while the typed text is
// the debug access code; the text is masked, never shown or kept once the
// dialog ends. The check takes a noticeable moment: it runs after a pause
// in typing, when the edit loses the focus, and at Enter, not on every
// keystroke, and off the user-interface thread (CPasswordCheck), so that
// the field takes keys meanwhile. Without a code set nothing is checked,
// and the dialog says so.
#pragma once
#include "Afx.h"
#include "setup/DebugAccessCode.h"
#include "setup/PasswordCheck.h"
#include "resource.h"

class CDebugLoginDlg : public CDialog
{
    DECLARE_DYNAMIC(CDebugLoginDlg)
public:
    enum { IDD = IDD_DEBUG_LOGIN };
    // The timer of the pause in typing.
    enum { CHECK_TIMER = 1 };

    explicit CDebugLoginDlg(CWnd* pParent = nullptr);
    ~CDebugLoginDlg() override;

    // TRUE when the text last typed was the access code.
    BOOL IsPasswordAccepted() const { return m_bAccepted; }

    CString m_strPassword;    // the typed text while the dialog runs
    BOOL m_bAccepted;         // the typed text is the access code
    CEdit m_ctlPassword;
    CButton m_ctlLogIn;

    BOOL OnInitDialog() override;
    // "Log in": takes the controls and ends the dialog with IDOK.
    virtual void OnClickedLogIn();
    // Enter: "Log in" when it is usable.
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnChangePassword();
    afx_msg void OnKillFocusPassword();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnDestroy();
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    // The answer of a check: taken only while the text is still the one
    // checked (wParam, its ticket, is the current one).
    afx_msg LRESULT OnPasswordChecked(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // Takes the edit's text and has it compared with the code, when it
    // changed since the last check.
    void CheckPassword();
    void ClearPassword();

    CDebugAccessCode m_accessCode;
    CPasswordCheck m_check{ m_accessCode };
    // The text changed since the last check.
    BOOL m_bCheckPending;
    // Counts the changes of the text: the ticket of its check.
    WPARAM m_nTicket;
    // Enter came before the answer: it logs in when the answer accepts.
    BOOL m_bLogInOnAnswer;
};
