// CPropertyPagePath: the "Default Path" page of the setup sheet: the
// driver's default folder and file names, which the Setup command presets
// and takes back after OK.
#pragma once
#include "Afx.h"
#include "resource.h"

class CPropertyPagePath : public CPropertyPage
{
    DECLARE_DYNCREATE(CPropertyPagePath)
public:
    enum { IDD = IDD_PROPPAGE_PATH };

    CPropertyPagePath();

    CString m_strDefaultPath;
    CString m_strConfigFileName;
    CString m_strSymbolFileName;
};
