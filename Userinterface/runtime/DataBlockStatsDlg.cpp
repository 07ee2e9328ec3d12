/*
 * Fits the shared statistics dialog CObjectStatsDlg to data blocks. Two constant tables describe
 * the pane and its statistics, the constructor passes them to the base, and CurrentObject supplies
 * the id, name and tree item of the block to report on.
 */
#include "runtime/DataBlockStatsDlg.h"
#include <iterator>
#include "model/DataBlockObj.h"
#include "core/UserInterfaceDoc.h"

namespace {

const ObjectStatsKind kDataBlockKind = {
    IDD_DATABLOCK_STATS, IDC_DBSTATS_TITLE, "Data Block Statistics for ", 4,
    IDS_DATABLOCK_STATS_FAILED, IDS_DATABLOCK_STATS_HANDLE,
};

// The last column tells the base how to treat the value: the four times are marked STAT_UTC_TIME,
// the others STAT_TEXT. A new time row marked STAT_TEXT would miss the time handling.
const StatRow kDataBlockStats[] = {
    { "MsgTransmitCount", IDC_DBSTATS_REQUESTED, STAT_TEXT },
    { "MsgReceiveCount", IDC_DBSTATS_SUCCESSFUL, STAT_TEXT },
    { "MsgErrorCount", IDC_DBSTATS_ERRORS, STAT_TEXT },
    { "LastError", IDC_DBSTATS_LAST_ERROR, STAT_TEXT },
    { "PollOverrunCount", IDC_DBSTATS_OVERRUNS, STAT_TEXT },
    { "ReadTime", IDC_DBSTATS_READ_TIME, STAT_UTC_TIME },
    { "WriteTime", IDC_DBSTATS_WRITE_TIME, STAT_UTC_TIME },
    { "ErrorTime", IDC_DBSTATS_ERROR_TIME, STAT_UTC_TIME },
    { "MsgTimeoutCount", IDC_DBSTATS_TIMEOUTS, STAT_TEXT },
    { "MsgRetryCount", IDC_DBSTATS_RETRIES, STAT_TEXT },
    { "QualityString", IDC_DBSTATS_QUALITY, STAT_TEXT },
    { "LastErrorString", IDC_DBSTATS_LAST_ERROR_TEXT, STAT_TEXT },
    { "RuntimeLast", IDC_DBSTATS_RUNTIME, STAT_TEXT },
    { "RuntimeMax", IDC_DBSTATS_RUNTIME_MAX, STAT_TEXT },
    { "UnsolCount", IDC_DBSTATS_UNSOLICITED, STAT_TEXT },
    { "UnsolTime", IDC_DBSTATS_UNSOL_TIME, STAT_UTC_TIME },
    { "RegExceptions", IDC_DBSTATS_REG_EXCEPTIONS, STAT_TEXT },
    { "CurrReqBytes", IDC_DBSTATS_REQ_BYTES, STAT_TEXT },
    { "FragmentCount", IDC_DBSTATS_FRAGMENTS, STAT_TEXT },
    { "PollTimeActual", IDC_DBSTATS_POLL_TIME_ACTUAL, STAT_TEXT },
    { "PollTimeSet", IDC_DBSTATS_POLL_TIME_SET, STAT_TEXT },
    { "PendingWritesCurr", IDC_DBSTATS_PENDING_WRITES, STAT_TEXT },
    { "PendingWritesMax", IDC_DBSTATS_PENDING_WRITES_MAX, STAT_TEXT },
    { "ScansPerSecond", IDC_DBSTATS_SCANS, STAT_TEXT },
};

} // namespace

IMPLEMENT_DYNAMIC(CDataBlockStatsDlg, CObjectStatsDlg)

CDataBlockStatsDlg::CDataBlockStatsDlg(CWnd* pParent)
    : CObjectStatsDlg(kDataBlockKind, pParent, kDataBlockStats, static_cast<int>(std::size(kDataBlockStats)))
{
}

CObjectStatsDlg::StatsObject CDataBlockStatsDlg::CurrentObject() const
{
    // The block is looked up in the document on each call, so a change of the current block needs
    // no notice to this dialog. Neither pointer is checked; both must be set before the call.
    const CDataBlockObj& block = *m_pDoc->m_pCurDataBlock;
    return { block.GetId(), block.GetName(), block.m_hItem };
}
