// CDeviceStatsDlg: the statistics pane of a device, a modeless child dialog
// that the form view shows in statistics mode. It reads the document's
// current device and refreshes itself on its own timer while shown. The
// view sets the title prefix before it creates the window and stores the
// document after.
#pragma once
#include "Afx.h"
#include "resource.h"

class CUserInterfaceDoc;

class CDeviceStatsDlg : public CDialog
{
public:
    enum { IDD = IDD_DEVICE_STATS };

    explicit CDeviceStatsDlg(CWnd* pParent = nullptr);

    // Sets every statistic of the current device to 0.
    void ResetStats();

    CUserInterfaceDoc* m_pDoc;
    CString m_strTitle;    // the title; the name of the object follows the prefix
};
