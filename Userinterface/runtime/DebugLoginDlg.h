// CDebugLoginDlg: the login that opens a group of debug flags on the
// "Logging && Debug" page. "Log in" is usable only while the typed text is
// the debug access code; the text is masked, never shown or kept once the
// dialog ends.
#pragma once
#include "Afx.h"
#include "DebugAccessCode.h"
#include "resource.h"

class CDebugLoginDlg : public CDialog
{
    DECLARE_DYNAMIC(CDebugLoginDlg)
public:
    enum { IDD = IDD_DEBUG_LOGIN };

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

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnChangePassword();
    afx_msg void OnKillFocusPassword();
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    DECLARE_MESSAGE_MAP()

private:
    // Takes the edit's text; when it changed, compares it with the code.
    void CheckPassword();
    void ClearPassword();

    CDebugAccessCode m_accessCode;
};
