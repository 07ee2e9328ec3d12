// CPropertyPageBrowser: the "Display Setup" page of the setup sheet: the
// statistics refresh rate and the tree's display flags, which the Setup
// command presets and takes back after OK. The flags' check boxes are
// hidden, so the flags come back as they were preset.
#pragma once
#include "Afx.h"
#include "resource.h"

class CPropertyPageBrowser : public CPropertyPage
{
    DECLARE_DYNCREATE(CPropertyPageBrowser)
public:
    enum { IDD = IDD_PROPPAGE_BROWSER };

    CPropertyPageBrowser();

    int m_bHasButtons;
    int m_bHasLines;
    int m_bLinesAtRoot;
    UINT m_nRefreshRate;    // milliseconds, 10 to 60000

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    DECLARE_MESSAGE_MAP()
};
