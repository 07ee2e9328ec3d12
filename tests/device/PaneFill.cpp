#include "PaneFill.h"
#include "DataBlockCfgDlg.h"
#include "DataBlockObj.h"
#include "DeviceCfgDlg.h"
#include "DeviceObj.h"

void FillDevicePane(CDeviceCfgDlg& pane, CDeviceObj& device)
{
    device.Load();
    pane.SetName(device.GetName());
    pane.SetDescription(device.GetDescription());
    pane.SetEnabled(device.IsEnabled());
    pane.SetPrimaryStation(device.GetStation(TRUE));
    pane.SetPrimaryIpAddr(device.GetIpAddr(TRUE));
    pane.SetPrimarySrcIpAddr(device.GetSrcIpAddr(TRUE));
    pane.SetPrimaryPort(device.GetPort(TRUE));
    pane.SetPrimaryPlcType(device.GetPlcType(TRUE));
    pane.SetPrimaryResId(device.GetResId(TRUE));
    pane.SetPrimaryLocalReadTsap(device.GetLocalReadTsap(TRUE));
    pane.SetPrimaryRemoteReadTsap(device.GetRemoteReadTsap(TRUE));
    pane.SetPrimaryLocalWriteTsap(device.GetLocalWriteTsap(TRUE));
    pane.SetPrimaryRemoteWriteTsap(device.GetRemoteWriteTsap(TRUE));
    pane.SetRasConnection(device.IsRasConnection());
    pane.SetProfibusFdl(device.IsProfibusFdl());
    pane.SetParallelServices(device.GetParallelServices());
    pane.SetPrimarySlot(device.GetSlot(TRUE));
    pane.SetPrimaryRack(device.GetRack(TRUE));
    pane.SetPrimaryTimeout(device.GetReplyTimeout(TRUE));
    pane.SetPrimaryRetries(device.GetRetries(TRUE));
    pane.SetPrimaryDelay(device.GetDelay(TRUE));
    pane.SetBackupStation(device.GetStation(FALSE));
    pane.SetBackupIpAddr(device.GetIpAddr(FALSE));
    pane.SetBackupSrcIpAddr(device.GetSrcIpAddr(FALSE));
    pane.SetBackupPort(device.GetPort(FALSE));
    pane.SetBackupPlcType(device.GetPlcType(FALSE));
    pane.SetBackupResId(device.GetResId(FALSE));
    pane.SetBackupLocalReadTsap(device.GetLocalReadTsap(FALSE));
    pane.SetBackupRemoteReadTsap(device.GetRemoteReadTsap(FALSE));
    pane.SetBackupLocalWriteTsap(device.GetLocalWriteTsap(FALSE));
    pane.SetBackupRemoteWriteTsap(device.GetRemoteWriteTsap(FALSE));
    pane.SetBackupSlot(device.GetSlot(FALSE));
    pane.SetBackupRack(device.GetRack(FALSE));
    pane.SetBackupTimeout(device.GetReplyTimeout(FALSE));
    pane.SetBackupRetries(device.GetRetries(FALSE));
    pane.SetBackupDelay(device.GetDelay(FALSE));
    pane.SetHSeries(device.IsHSeries());
    pane.SetHSeriesAsb(device.IsHSeriesAsb());
    pane.SetAutoSwitchBack(device.IsAutoSwitchBack());
    pane.SetReadUnsolicited(device.IsReadUnsolicited());
    pane.UpdateData(FALSE);
}

void FillDataBlockPane(CDataBlockCfgDlg& pane, CDataBlockObj& block)
{
    block.Load();
    pane.m_strName = block.GetName();
    pane.m_strDescription = block.GetDescription();
    pane.m_bEnable = block.IsEnabled();
    pane.m_strStartAddress = block.GetStartAddress();
    pane.m_strEndAddress = block.GetEndAddress();
    pane.m_strLength = block.GetLength();
    pane.m_strPrimaryRate = block.GetPollTime(TRUE);
    pane.m_strPhase = block.GetPhase();
    pane.m_strSecondaryRate = block.GetPollTime(FALSE);
    pane.m_strAccessTime = block.GetAccessTime();
    pane.m_bLatchData = block.IsLatchData();
    pane.m_bDisableOutputs = block.IsOutputDisabled();
    pane.m_strDeadband = block.GetDeadBand();
    pane.m_nDataType = block.GetDataType();
    pane.m_nBlockWriteMode = block.GetBlockWriteMode();
    pane.m_nMemArea = block.GetMemArea();
    pane.m_nMemArea = pane.MemAreaCodeToIndex(pane.m_nMemArea);
    pane.FillMemAreaCombo();
    pane.SetLog2File(block.GetLog2File());
    pane.m_bDisableCommAlarms = block.IsCommAlarming();
    pane.m_strTransferDB = block.GetTransferDB();
    pane.SetUnsolicited(block.IsUnsolicited());
    pane.m_nByteOrder = block.GetByteOrder();
    pane.SetOptimized(block.IsOptimized());
    pane.FillReadBackCombo(block.GetReadAfterWriteBlock());
    pane.UpdateData(FALSE);
}
