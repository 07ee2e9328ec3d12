// CStatsPane: what the statistics panes and the system pane share: a table
// of driver properties read by name, one GetProperty call per refresh, a
// window timer at the document's refresh rate that runs while the pane is
// shown and stops at the first failed refresh, and the reset of every
// statistic. Enter and Esc never close a pane.
//
// Each pane gives its rows, its timer id and how it takes a reply (strict
// or silent), and says which object it reads, what a failed call shows and
// how the values reach its fields.
#pragma once
#include <vector>
#include "Afx.h"
#include "model/DataObj.h"
#include "runtime/StatsExchange.h"
#include "runtime/StatsTable.h"

class CUserInterfaceDoc;

class CStatsPane : public CDialog
{
    DECLARE_DYNAMIC(CStatsPane)
public:
    ~CStatsPane() override;

    CUserInterfaceDoc* m_pDoc;

protected:
    CStatsPane(UINT nIDTemplate, CWnd* pParent, const StatRow* pRows, int nRows, UINT_PTR nIDTimer,
               StatsWalk walk);

    void OnOK() override;
    void OnCancel() override;

    // The object whose statistics the pane reads; 0 is the driver.
    virtual long StatsObjectId() const = 0;
    // A refresh call that failed; the timer is stopped already.
    virtual void OnRefreshFailed(HRESULT hr) = 0;
    // The records' values into the fields' members.
    virtual void ShowStats() = 0;
    // On show: the cycle starts.
    virtual void OnShowPane();

    // The table's names into the records.
    void BuildStatNames();
    void SetStatName(CString strName, int nIndex);
    // The request arrays, built once.
    void BuildStatsRequest();
    void BuildResetRequest();

    // The first refresh and the timer, unless they run since the last show.
    void StartCycle();
    // One tick: the refresh, then the values into the fields.
    void Tick();
    // Reads every statistic into the records; FALSE when the refresh failed,
    // after its message, with the timer stopped.
    BOOL RefreshStats();
    // Sets every statistic of the pane's object to "0".
    void ResetStats();
    void StopTimer();
    // The document's server; null while there is none.
    IDriverServer* Driver() const;

    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    // The statistics panes map these three; the system pane none of them.
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    afx_msg void OnTroubleshooting();
    DECLARE_MESSAGE_MAP()

    const StatRow* m_pRows;
    std::vector<CDataObj> m_stats;  // one record per row
    VARIANT m_varNames;
    VARIANT m_varValues;
    VARIANT m_varResults;
    VARIANT m_varResetNames;
    VARIANT m_varResetValues;
    VARIANT m_varResetResults;
    BOOL m_bTimerStarted;  // from the first refresh after a show to the next hide
    UINT_PTR m_nTimer;     // the running timer; 0 while none runs
    const UINT_PTR m_nIDTimer;
    const StatsWalk m_walk;

private:
    void ClearReply();
};
