/*
 * Fits the shared statistics dialog CObjectStatsDlg to devices and adds two things of its own: a
 * check box for the switch-over state and a master CPU row that is shown only for some devices.
 * OnShowPane decides about that row, and ShowStats applies the decision after the base has shown
 * the values.
 */
#include "runtime/DeviceStatsDlg.h"
#include <iterator>
#include "model/DeviceObj.h"
#include "core/UserInterfaceDoc.h"

namespace {

const ObjectStatsKind kDeviceKind = {
    IDD_DEVICE_STATS, IDC_DEVSTATS_TITLE, "Device Statistics for ", 3,
    IDS_DEVICE_STATS_FAILED, IDS_DEVICE_STATS_HANDLE,
};

const StatRow kDeviceStats[] = {
    { "DataBlockCount", IDC_DEVSTATS_BLOCKS, STAT_TEXT },
    { "DataBlockLength", IDC_DEVSTATS_DATA_BYTES, STAT_TEXT },
    { "MsgTransmitCount", IDC_DEVSTATS_REQUESTED, STAT_TEXT },
    { "MsgReceiveCount", IDC_DEVSTATS_SUCCESSFUL, STAT_TEXT },
    { "MsgErrorCount", IDC_DEVSTATS_ERRORS, STAT_TEXT },
    { "PollOverrunCount", IDC_DEVSTATS_OVERRUNS, STAT_TEXT },
    { "MsgTimeoutCount", IDC_DEVSTATS_TIMEOUTS, STAT_TEXT },
    { "MsgRetryCount", IDC_DEVSTATS_RETRIES, STAT_TEXT },
    { "BytesPerSecond", IDC_DEVSTATS_BYTES, STAT_TEXT },
    { "TelesPerSecond", IDC_DEVSTATS_TELEGRAMS, STAT_TEXT },
    { "DeviceInUseStr", IDC_DEVSTATS_IN_USE, STAT_TEXT },
    { "SwitchedDueToCommError", IDC_DEVSTATS_SWITCHED, STAT_CHECK },
    { "CurrentMasterCPU", IDC_DEVSTATS_MASTER_CPU, STAT_TEXT },
    { "ReqBytesCurr", IDC_DEVSTATS_REQ_BYTES, STAT_TEXT },
    { "ReqBytesMax", IDC_DEVSTATS_REQ_BYTES_MAX, STAT_TEXT },
    { "PendingWritesCurr", IDC_DEVSTATS_PENDING_WRITES, STAT_TEXT },
    { "PendingWritesMax", IDC_DEVSTATS_PENDING_WRITES_MAX, STAT_TEXT },
    { "BlockScansPerSecond", IDC_DEVSTATS_BLOCK_SCANS, STAT_TEXT },
};

// Zero-based index of "SwitchedDueToCommError" in kDeviceStats: DataBlockCount is 0,
// DeviceInUseStr is 10, so this row is 11. It must be changed whenever a row is added, removed or
// moved above that one.
const int kSwitchedRow = 11;

} // namespace

IMPLEMENT_DYNAMIC(CDeviceStatsDlg, CObjectStatsDlg)

CDeviceStatsDlg::CDeviceStatsDlg(CWnd* pParent)
    : CObjectStatsDlg(kDeviceKind, pParent, kDeviceStats, static_cast<int>(std::size(kDeviceStats))),
      m_nSwitchedDueToCommError(0),
      m_bShowMasterCpu(FALSE)
{
}

CObjectStatsDlg::StatsObject CDeviceStatsDlg::CurrentObject() const
{
    const CDeviceObj& device = *m_pDoc->m_pCurDevice;
    return { device.GetId(), device.GetName(), device.m_hItem };
}

void CDeviceStatsDlg::DoDataExchange(CDataExchange* pDX)
{
    CObjectStatsDlg::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_DEVSTATS_SWITCHED, m_nSwitchedDueToCommError);
}

// The flag is set before the base runs, so a ShowStats made from there already sees the new
// device's value. Without a document the earlier value stays, which is FALSE after construction.
void CDeviceStatsDlg::OnShowPane()
{
    // The master CPU matters only to a redundant pair of H-series CPUs.
    if (m_pDoc)
        m_bShowMasterCpu = m_pDoc->m_pCurDevice->IsFlag(DeviceSlot::H_Series);
    CObjectStatsDlg::OnShowPane();
}

void CDeviceStatsDlg::ShowStats()
{
    CObjectStatsDlg::ShowStats();
    // m_stats is indexed like kDeviceStats. The number goes into the member that DoDataExchange
    // binds to the check box.
    m_nSwitchedDueToCommError = m_stats[kSwitchedRow].GetNumber();
    int nShow = m_bShowMasterCpu ? SW_SHOW : SW_HIDE;
    GetDlgItem(IDC_DEVSTATS_MASTER_CPU_LABEL)->ShowWindow(nShow);
    GetDlgItem(IDC_DEVSTATS_MASTER_CPU)->ShowWindow(nShow);
}
