// CPropertyPagePath: the "Default Path" page of the setup sheet: the
// driver's default folder and file names, which the Setup command presets
// and takes back after OK; taken as typed.
#pragma once
#include "Afx.h"
#include "resource.h"

class CPropertyPagePath : public CPropertyPage
{
    DECLARE_DYNCREATE(CPropertyPagePath)
public:
    enum { IDD = IDD_PROPPAGE_PATH };

    CPropertyPagePath();

    CString m_strConfigPath;
    CString m_strConfigFileName;
    CString m_strSymbolFileName;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    DECLARE_MESSAGE_MAP()
};
