/*
 * Passes its dialog template and the given rows to CSysStatsPage.
 */
#include "runtime/PropPageSysStatsDebug.h"

IMPLEMENT_DYNAMIC(CPropPageSysStatsDebug, CSysStatsPage)

CPropPageSysStatsDebug::CPropPageSysStatsDebug(const StatRow* pRows, int nRows, CWnd* pParent)
    : CSysStatsPage(IDD, pParent, pRows, nRows)
{
}
