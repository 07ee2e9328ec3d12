// CPropPageSysStatsDebug: the "Debug" tab of the system statistics pane: the
// driver's references, its write queue and request pool, and its half-open
// TCP/IP connections.
#pragma once
#include "runtime/SysStatsPage.h"
#include "resource.h"

class CPropPageSysStatsDebug : public CSysStatsPage
{
    DECLARE_DYNAMIC(CPropPageSysStatsDebug)
public:
    enum { IDD = IDD_SYSSTATS_DEBUG };

    // pRows: the page's rows of the pane's table.
    CPropPageSysStatsDebug(const StatRow* pRows, int nRows, CWnd* pParent = nullptr);
};
