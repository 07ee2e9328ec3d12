// CSystemStatsDlg: the statistics pane of the whole driver, a modeless child
// dialog that the form view shows in statistics mode with the root selected.
// The driver's counters show on two tab pages, "Statistics" and "Debug",
// both filled on every refresh. It refreshes itself on its own timer while
// shown. The view stores the document after it has created the window.
#pragma once
#include "runtime/StatsPane.h"
#include "resource.h"

class CPropPageSysStatsInfo;
class CPropPageSysStatsDebug;

class CSystemStatsDlg : public CStatsPane
{
    DECLARE_DYNAMIC(CSystemStatsDlg)
public:
    enum { IDD = IDD_SYSTEM_STATS };

    explicit CSystemStatsDlg(CWnd* pParent = nullptr);
    ~CSystemStatsDlg() override;

    // Sets the driver's system counters to 0.
    void ResetCounters();

    CTabCtrl m_tab;
    CPropPageSysStatsInfo* m_pInfoPage;    // null until the window is initialised
    CPropPageSysStatsDebug* m_pDebugPage;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    long StatsObjectId() const override;
    void OnRefreshFailed(HRESULT hr) override;
    void ShowStats() override;

    // The values into both pages, whichever tab is selected.
    void UpdatePages();
    // Shows the page of the selected tab and hides the other.
    void ShowSelectedPage();

    afx_msg void OnSelChangeTab(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()
};
