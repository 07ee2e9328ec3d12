/*
 * Fills the About box from version strings that the application object already holds.
 */
#include "shell/AboutDlg.h"
#include "shell/UserInterfaceApp.h"

CAboutDlg::CAboutDlg() : CDialog(IDD)
{
}

// The fixed positions suit one-digit parts separated by a comma and a blank. The point is added
// even when there is no first character, so "7" gives "7." and an empty string gives ".".
CString CAboutDlg::ShortVersion(const CString& strProductVersion)
{
    CString version;
    const int positions[] = { 0, 3, 6 };
    for (int nPosition : positions) {
        if (nPosition < strProductVersion.GetLength())
            version += strProductVersion[nPosition];
        if (nPosition == 0)
            version += '.';
    }
    return version;
}

BOOL CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const CUserInterfaceApp* pApp = static_cast<CUserInterfaceApp*>(AfxGetApp());
    SetDlgItemText(IDC_ABOUT_DESCRIPTION, pApp->m_strFileDescription);
    SetDlgItemText(IDC_ABOUT_VERSION,
                   "Version " + ShortVersion(pApp->m_strProductVersion) + " Build (" + pApp->m_strPrivateBuild + ")");
    SetDlgItemText(IDC_ABOUT_COPYRIGHT, pApp->m_strLegalCopyright);
    return TRUE;
}
