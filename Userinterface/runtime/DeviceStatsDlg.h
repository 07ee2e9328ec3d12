// CDeviceStatsDlg: the statistics pane of a device, a modeless child dialog
// that the form view shows in statistics mode. It reads the document's
// current device and refreshes itself on its own timer while shown. The
// view sets the title prefix before it creates the window and stores the
// document after.
#pragma once
#include "runtime/ObjectStatsDlg.h"
#include "resource.h"

class CDeviceStatsDlg : public CObjectStatsDlg
{
    DECLARE_DYNAMIC(CDeviceStatsDlg)
public:
    enum { IDD = IDD_DEVICE_STATS };

    explicit CDeviceStatsDlg(CWnd* pParent = nullptr);

    int m_nSwitchedDueToCommError;  // check state of "Switched due to comm error:"
    BOOL m_bShowMasterCpu;          // the "Current Master CPU:" row shows while set

protected:
    StatsObject CurrentObject() const override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnShowPane() override;
    void ShowStats() override;
};
