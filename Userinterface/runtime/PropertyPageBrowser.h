// CPropertyPageBrowser: the "Display Setup" page of the setup sheet: the
// statistics refresh rate and the tree's display flags, which the Setup
// command presets and takes back after OK.
#pragma once
#include "Afx.h"
#include "resource.h"

class CPropertyPageBrowser : public CPropertyPage
{
    DECLARE_DYNCREATE(CPropertyPageBrowser)
public:
    enum { IDD = IDD_PROPPAGE_BROWSER };

    CPropertyPageBrowser();

    int m_bShowButtons;
    int m_bShowLines;
    int m_bShowLinesAtRoot;
    UINT m_nRefreshRate;    // milliseconds, 10 to 60000
};
