// CAboutDlg: the About box, with the program's description, version and
// copyright from its version resource.
#pragma once
#include "Afx.h"
#include "resource.h"

class CAboutDlg : public CDialog
{
public:
    enum { IDD = IDD_ABOUTBOX };

    CAboutDlg();

    // "7.00" of "7, 0, 0, 1": the characters at 0, 3 and 6 of the product
    // version, a point after the first; the ones a short version lacks are
    // left out.
    static CString ShortVersion(const CString& strProductVersion);

protected:
    BOOL OnInitDialog() override;
};
