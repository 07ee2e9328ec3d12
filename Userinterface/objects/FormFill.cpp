#include "objects/FormFill.h"
#include "device/DataBlockCfgDlg.h"
#include "model/DataBlockObj.h"
#include "device/DeviceCfgDlg.h"
#include "model/DeviceObj.h"

void FillDeviceForm(CDeviceCfgDlg& form, const CDeviceObj& device)
{
    form.SetName(device.GetName());
    form.SetDescription(device.GetDescription());
    form.SetEnabled(device.IsEnabled());
    form.SetPrimaryStation(device.GetStation(TRUE));
    form.SetPrimaryIpAddr(device.GetIpAddr(TRUE));
    form.SetPrimarySrcIpAddr(device.GetSrcIpAddr(TRUE));
    form.SetPrimaryPort(device.GetPort(TRUE));
    form.SetPrimaryPlcType(device.GetPlcType(TRUE));
    form.SetPrimaryResId(device.GetResId(TRUE));
    form.SetPrimaryLocalReadTsap(device.GetLocalReadTsap(TRUE));
    form.SetPrimaryRemoteReadTsap(device.GetRemoteReadTsap(TRUE));
    form.SetPrimaryLocalWriteTsap(device.GetLocalWriteTsap(TRUE));
    form.SetPrimaryRemoteWriteTsap(device.GetRemoteWriteTsap(TRUE));
    form.SetRasConnection(device.IsRasConnection());
    form.SetProfibusFdl(device.IsProfibusFdl());
    form.SetParallelServices(device.GetParallelServices());
    form.SetPrimarySlot(device.GetSlot(TRUE));
    form.SetPrimaryRack(device.GetRack(TRUE));
    form.SetPrimaryTimeout(device.GetReplyTimeout(TRUE));
    form.SetPrimaryRetries(device.GetRetries(TRUE));
    form.SetPrimaryDelay(device.GetDelay(TRUE));
    form.SetBackupStation(device.GetStation(FALSE));
    form.SetBackupIpAddr(device.GetIpAddr(FALSE));
    form.SetBackupSrcIpAddr(device.GetSrcIpAddr(FALSE));
    form.SetBackupPort(device.GetPort(FALSE));
    form.SetBackupPlcType(device.GetPlcType(FALSE));
    form.SetBackupResId(device.GetResId(FALSE));
    form.SetBackupLocalReadTsap(device.GetLocalReadTsap(FALSE));
    form.SetBackupRemoteReadTsap(device.GetRemoteReadTsap(FALSE));
    form.SetBackupLocalWriteTsap(device.GetLocalWriteTsap(FALSE));
    form.SetBackupRemoteWriteTsap(device.GetRemoteWriteTsap(FALSE));
    form.SetBackupSlot(device.GetSlot(FALSE));
    form.SetBackupRack(device.GetRack(FALSE));
    form.SetBackupTimeout(device.GetReplyTimeout(FALSE));
    form.SetBackupRetries(device.GetRetries(FALSE));
    form.SetBackupDelay(device.GetDelay(FALSE));
    form.SetHSeries(device.IsHSeries());
    form.SetHSeriesAsb(device.IsHSeriesAsb());
    form.SetAutoSwitchBack(device.IsAutoSwitchBack());
    form.SetReadUnsolicited(device.IsReadUnsolicited());
}

// The block as its object holds it, in the form's fill order: the type code
// and the area code become list rows as the lists are filled.
void FillDataBlockForm(CDataBlockCfgDlg& form, const CDataBlockObj& block)
{
    form.m_strName = block.GetName();
    form.m_strDescription = block.GetDescription();
    form.m_bEnable = block.IsEnabled();
    form.m_strStartAddress = block.GetStartAddress();
    form.m_strEndAddress = block.GetEndAddress();
    form.m_strLength = block.GetLength();
    form.m_strPrimaryRate = block.GetPollTime(TRUE);
    form.m_strPhase = block.GetPhase();
    form.m_strSecondaryRate = block.GetPollTime(FALSE);
    form.m_strAccessTime = block.GetAccessTime();
    form.m_bLatchData = block.IsLatchData();
    form.m_bDisableOutputs = block.IsOutputDisabled();
    form.m_strDeadband = block.GetDeadBand();
    form.m_nDataType = block.GetDataType();
    form.m_nBlockWriteMode = block.GetBlockWriteMode();
    form.m_nMemArea = form.MemAreaCodeToIndex(block.GetMemArea());
    form.FillMemAreaCombo();
    form.SetLog2File(block.GetLog2File());
    form.m_bDisableCommAlarms = block.IsCommAlarming();
    form.m_strTransferDB = block.GetTransferDB();
    form.SetUnsolicited(block.IsUnsolicited());
    form.m_nByteOrder = block.GetByteOrder();
    form.SetOptimized(block.IsOptimized());
    form.FillReadBackCombo(block.GetReadAfterWriteBlock());
}

namespace {

template <class TPane, class TObject, class Fill>
BOOL FillPane(TPane& pane, TObject& object, const PaneObject& binding, Fill fill)
{
    if (!object.Load())
        return FALSE;
    CChannelReadScope channelRead(pane.m_channelRead);
    pane.m_object = binding;
    fill(pane, object);
    pane.UpdateData(FALSE);
    return TRUE;
}

} // namespace

BOOL FillDevicePane(CDeviceCfgDlg& pane, CDeviceObj& device, const PaneObject& object)
{
    return FillPane(pane, device, object, FillDeviceForm);
}

BOOL FillDataBlockPane(CDataBlockCfgDlg& pane, CDataBlockObj& block, const PaneObject& object)
{
    return FillPane(pane, block, object, FillDataBlockForm);
}
