/*
 * Fits the shared statistics dialog CObjectStatsDlg to channels. The constructor hands the base a
 * kind record, the table of statistics and the table's length, and CurrentObject tells it which
 * channel to report on; the rest of the pane's work is inherited.
 */
#include "runtime/ChannelStatsDlg.h"
#include <iterator>
#include "model/ChannelObj.h"
#include "core/UserInterfaceDoc.h"

namespace {

const ObjectStatsKind kChannelKind = {
    IDD_CHANNEL_STATS, IDC_CHSTATS_TITLE, "Channel Statistics for ", 2,
    IDS_CHANNEL_STATS_FAILED, IDS_CHANNEL_STATS_HANDLE,
};

// ParseQueueCount and WriteQueueCount carry 0 in place of a control id. The constructor takes the
// length with std::size, so a row can be added or removed here without a count to keep in step.
const StatRow kChannelStats[] = {
    { "DeviceCount", IDC_CHSTATS_DEVICES, STAT_TEXT },
    { "DataBlockCount", IDC_CHSTATS_BLOCKS, STAT_TEXT },
    { "MsgTransmitCount", IDC_CHSTATS_REQUESTED, STAT_TEXT },
    { "MsgReceiveCount", IDC_CHSTATS_SUCCESSFUL, STAT_TEXT },
    { "MsgTimeoutCount", IDC_CHSTATS_TIMEOUTS, STAT_TEXT },
    { "MsgRetryCount", IDC_CHSTATS_RETRIES, STAT_TEXT },
    { "MsgErrorCount", IDC_CHSTATS_ERRORS, STAT_TEXT },
    { "PollOverrunCount", IDC_CHSTATS_OVERRUNS, STAT_TEXT },
    { "ReadCountMax", IDC_CHSTATS_READ_COUNT_MAX, STAT_TEXT },
    { "ActiveQueueCount", IDC_CHSTATS_ACTIVE_QUEUE, STAT_TEXT },
    { "ParseQueueCount", 0, STAT_TEXT },
    { "ReadQueueCount", IDC_CHSTATS_READ_QUEUE, STAT_TEXT },
    { "WriteQueueCount", 0, STAT_TEXT },
    { "BytesPerSecond", IDC_CHSTATS_BYTES, STAT_TEXT },
    { "TelesPerSecond", IDC_CHSTATS_TELEGRAMS, STAT_TEXT },
    { "CurrReqBytes", IDC_CHSTATS_REQ_BYTES, STAT_TEXT },
    { "PendingWritesCurr", IDC_CHSTATS_PENDING_WRITES, STAT_TEXT },
    { "PendingWritesMax", IDC_CHSTATS_PENDING_WRITES_MAX, STAT_TEXT },
};

} // namespace

IMPLEMENT_DYNAMIC(CChannelStatsDlg, CObjectStatsDlg)

CChannelStatsDlg::CChannelStatsDlg(CWnd* pParent)
    : CObjectStatsDlg(kChannelKind, pParent, kChannelStats, static_cast<int>(std::size(kChannelStats)))
{
}

CObjectStatsDlg::StatsObject CChannelStatsDlg::CurrentObject() const
{
    // Both pointers are followed unchecked, so the document must be stored and a channel be
    // current before this runs.
    const CChannelObj& channel = *m_pDoc->m_pCurChannel;
    return { channel.GetId(), channel.GetName(), channel.m_hItem };
}
