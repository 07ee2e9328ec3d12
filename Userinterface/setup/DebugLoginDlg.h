// CDebugLoginDlg: the login that opens a group of debug flags on the
// "Logging && Debug" page. "Log in" is usable only while the typed text is
// the debug access code; the text is masked, never shown or kept once the
// dialog ends. The check takes a noticeable moment, so it runs after a
// pause in typing, when the edit loses the focus, and at Enter, not on
// every keystroke.
#pragma once
#include "Afx.h"
#include "setup/DebugAccessCode.h"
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
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    DECLARE_MESSAGE_MAP()

private:
    // Takes the edit's text and compares it with the code, when it changed
    // since the last check.
    void CheckPassword();
    void ClearPassword();

    CDebugAccessCode m_accessCode;
    // The text changed since the last check.
    BOOL m_bCheckPending;
};
