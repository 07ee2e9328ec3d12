// CSystemStatsDlg: the statistics pane of the whole driver, a modeless child
// dialog that the form view shows in statistics mode with the root selected.
// It refreshes itself on its own timer while shown. The view stores the
// document after it has created the window.
#pragma once
#include "Afx.h"
#include "resource.h"

class CUserInterfaceDoc;

class CSystemStatsDlg : public CDialog
{
public:
    enum { IDD = IDD_SYSTEM_STATS };

    explicit CSystemStatsDlg(CWnd* pParent = nullptr);

    // Sets the driver's system counters to 0.
    void ResetCounters();

    CUserInterfaceDoc* m_pDoc;
};
