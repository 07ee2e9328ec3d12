/*
 * Hands its own dialog template and table rows to CSysStatsPage.
 */
#include "runtime/PropPageSysStatsInfo.h"

IMPLEMENT_DYNAMIC(CPropPageSysStatsInfo, CSysStatsPage)

CPropPageSysStatsInfo::CPropPageSysStatsInfo(const StatRow* pRows, int nRows, CWnd* pParent)
    : CSysStatsPage(IDD, pParent, pRows, nRows)
{
}
