// CDeviceCfgDlg: the setter of the device's properties, one row per
// property, and the enabling of the redundancy boxes that follows them.
#include "device/DeviceCfgDlg.h"
#include "device/CommWay.h"
#include "device/DeviceCfgDlgWays.h"
#include "device/DeviceLayout.h"
#include "model/Dictionary.h"
#include "device/PaneServices.h"

namespace {

using D = CDeviceCfgDlg;

// The row of a slot; null when the table has none.
template <class Row, size_t N>
const Row* FindParam(const Row (&rows)[N], int nSlot)
{
    for (const Row& row : rows)
        if (row.nSlot == nSlot)
            return &row;
    return nullptr;
}

} // namespace

// A text property: its members for the primary and the backup station (a
// property of the device itself has no backup member), the ways whose
// fields show it (null: every way) and what storing it does on each side.
struct CDeviceCfgDlg::TextParam
{
    DeviceSlot nSlot;
    CString CDeviceCfgDlg::*pMember[2];
    const int* pWays;
    SetEffect effect[2];
};

// A number or flag: its members as above; the PLC type is kept as the row
// of its list. A flag that the option box shows on some ways goes into the
// box on those ways as well.
struct CDeviceCfgDlg::NumberParam
{
    DeviceSlot nSlot;
    int CDeviceCfgDlg::*pMember[2];
    BOOL bPlcType;
    const int* pOptionWays;
    SetEffect effect[2];
};

const CDeviceCfgDlg::TextParam CDeviceCfgDlg::s_textParams[] = {
    { SLOT_NAME, { &D::m_strName }, nullptr, { SET_ARRANGE } },
    { SLOT_DESCRIPTION, { &D::m_strDescription } },
    { SLOT_STATION, { &D::m_strPrimaryStation, &D::m_strBackupStation }, nullptr,
      { SET_STORE, SET_BACKUP_CONTROLS } },
    { SLOT_IPADDR, { &D::m_strPrimaryIpAddr, &D::m_strBackupIpAddr }, nullptr,
      { SET_STORE, SET_BACKUP_CONTROLS } },
    { SLOT_SRCIPADDR, { &D::m_strPrimarySrcIpAddr, &D::m_strBackupSrcIpAddr }, nullptr,
      { SET_STORE, SET_BACKUP_CONTROLS } },
    { SLOT_PORT, { &D::m_strParam4, &D::m_strBackupParam4 }, kPortWays },
    { SLOT_RESID, { &D::m_strParam5, &D::m_strBackupParam5 }, kTcpWays },
    { SLOT_RACK, { &D::m_strParam2, &D::m_strBackupParam2 }, kRackWays },
    { SLOT_SLOT, { &D::m_strParam3, &D::m_strBackupParam3 }, kRackWays },
    { SLOT_LOCAL_READ_TSAP, { &D::m_strParam2, &D::m_strBackupParam2 }, kS5Ways },
    { SLOT_REMOTE_READ_TSAP, { &D::m_strParam3, &D::m_strBackupParam3 }, kS5Ways },
    { SLOT_LOCAL_WRITE_TSAP, { &D::m_strParam4, &D::m_strBackupParam4 }, kS5Ways },
    { SLOT_REMOTE_WRITE_TSAP, { &D::m_strParam5, &D::m_strBackupParam5 }, kS5Ways },
    { SLOT_TIMEOUT, { &D::m_strPrimaryTimeout, &D::m_strBackupTimeout } },
    { SLOT_RETRIES, { &D::m_strPrimaryRetries, &D::m_strBackupRetries } },
    { SLOT_DELAY, { &D::m_strPrimaryDelay, &D::m_strBackupDelay } },
    { SLOT_PARALLEL_SERVICES, { &D::m_strParam3 }, kFmsWays },
};

const CDeviceCfgDlg::NumberParam CDeviceCfgDlg::s_numberParams[] = {
    { SLOT_ENABLED, { &D::m_bEnabled } },
    { SLOT_PLCTYPE, { &D::m_nPlcTypeIndex, &D::m_nBackupPlcTypeIndex }, TRUE, nullptr,
      { SET_TSAP_CONTROLS } },
    { SLOT_RAS_CONNECTION, { &D::m_bOptionCheck } },
    { SLOT_HSERIES, { &D::m_bHSeries }, FALSE, nullptr, { SET_HSERIES } },
    { SLOT_HSERIES_ASB, { &D::m_bHSeriesAsb } },
    { SLOT_AUTO_SWITCH_BACK, { &D::m_bAutoSwitchBack }, FALSE, nullptr, { SET_SWITCH_BACK } },
    { SLOT_READ_UNSOLICITED, { &D::m_bReadUnsolicited }, FALSE, kTcpWays },
    { SLOT_PROFIBUS_FDL, { &D::m_bProfibusFdl }, FALSE, kFmsWays },
};

void CDeviceCfgDlg::SetParam(DeviceSlot nSlot, BOOL bPrimary, const CString& strValue)
{
    const TextParam* pRow = FindParam(s_textParams, nSlot);
    int nSide = bPrimary ? 0 : 1;
    if (!pRow || !pRow->pMember[nSide] || (pRow->pWays && !WayIn(pRow->pWays, Way())))
        return;
    this->*pRow->pMember[nSide] = strValue;
    ApplySetEffect(pRow->effect[nSide]);
}

void CDeviceCfgDlg::SetParam(DeviceSlot nSlot, BOOL bPrimary, int nValue)
{
    const NumberParam* pRow = FindParam(s_numberParams, nSlot);
    int nSide = bPrimary ? 0 : 1;
    if (!pRow || !pRow->pMember[nSide])
        return;
    this->*pRow->pMember[nSide] = pRow->bPlcType ? DctIndexFromValue(KVB_TCP_PLCType_dct, nValue) : nValue;
    if (pRow->pOptionWays && WayIn(pRow->pOptionWays, Way()))
        m_bOptionCheck = nValue;
    ApplySetEffect(pRow->effect[nSide]);
}

void CDeviceCfgDlg::ApplySetEffect(SetEffect effect)
{
    switch (effect) {
    case SET_ARRANGE: ArrangeControls(); break;
    case SET_BACKUP_CONTROLS: UpdateBackupControls(); break;
    case SET_TSAP_CONTROLS: UpdateTsapControls(); break;
    case SET_HSERIES: ApplyHSeriesEnabling(); break;
    case SET_SWITCH_BACK: ApplySwitchBackEnabling(); break;
    default: break;
    }
}

// On TCP/IP the redundancy boxes are for a configured backup address only:
// without one they stay disabled whatever the flags say.
BOOL CDeviceCfgDlg::HasRedundancy() const
{
    return Way() != WAY_TCPIP || HasBackupAddress(m_strBackupIpAddr);
}

// "Autom. connect to master CPU" allows "switch back to master CPU" and
// excludes "switch back to primary".
void CDeviceCfgDlg::ApplyHSeriesEnabling()
{
    if (!m_hWnd)
        return;
    BOOL bHSeries = m_bHSeries == 1;
    EnableControl(m_checkHSeriesAsb, bHSeries && HasRedundancy());
    EnableControl(m_checkAutoSwitchBack, !bHSeries && HasRedundancy());
}

// "switch back to primary" excludes both H-series boxes.
void CDeviceCfgDlg::ApplySwitchBackEnabling()
{
    if (!m_hWnd)
        return;
    if (m_bAutoSwitchBack == 1) {
        EnableControl(m_checkHSeries, FALSE);
        EnableControl(m_checkHSeriesAsb, FALSE);
    } else {
        EnableControl(m_checkHSeries, HasRedundancy());
    }
}
