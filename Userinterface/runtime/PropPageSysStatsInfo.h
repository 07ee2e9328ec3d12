// CPropPageSysStatsInfo: the "Statistics" tab of the system statistics pane:
// the driver's block counters, its configuration counts and its throughput.
#pragma once
#include "runtime/SysStatsPage.h"
#include "resource.h"

class CPropPageSysStatsInfo : public CSysStatsPage
{
    DECLARE_DYNAMIC(CPropPageSysStatsInfo)
public:
    enum { IDD = IDD_SYSSTATS_INFO };

    // pRows: the page's rows of the pane's table.
    CPropPageSysStatsInfo(const StatRow* pRows, int nRows, CWnd* pParent = nullptr);
};
