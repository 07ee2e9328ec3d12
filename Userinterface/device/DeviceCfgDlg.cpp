#include "DeviceCfgDlg.h"

CDeviceCfgDlg::CDeviceCfgDlg(CWnd* pParent) : CZPEDialog(IDD, pParent), m_pDoc(nullptr)
{
}

void CDeviceCfgDlg::SetName(CString strName)
{
}

void CDeviceCfgDlg::SetDescription(CString strDescription)
{
}

void CDeviceCfgDlg::SetEnabled(int bEnabled)
{
}

void CDeviceCfgDlg::SetPrimaryStation(CString strStation)
{
}

void CDeviceCfgDlg::SetPrimaryIpAddr(CString strIpAddr)
{
}

void CDeviceCfgDlg::SetPrimarySrcIpAddr(CString strSrcIpAddr)
{
}

void CDeviceCfgDlg::SetPrimaryPort(CString strPort)
{
}

void CDeviceCfgDlg::SetPrimaryPlcType(int nPlcType)
{
}

void CDeviceCfgDlg::SetPrimaryResId(CString strResId)
{
}

void CDeviceCfgDlg::SetPrimaryLocalReadTsap(CString strTsap)
{
}

void CDeviceCfgDlg::SetPrimaryRemoteReadTsap(CString strTsap)
{
}

void CDeviceCfgDlg::SetPrimaryLocalWriteTsap(CString strTsap)
{
}

void CDeviceCfgDlg::SetPrimaryRemoteWriteTsap(CString strTsap)
{
}

void CDeviceCfgDlg::SetPrimaryRack(CString strRack)
{
}

void CDeviceCfgDlg::SetPrimarySlot(CString strSlot)
{
}

void CDeviceCfgDlg::SetPrimaryTimeout(CString strTimeout)
{
}

void CDeviceCfgDlg::SetPrimaryRetries(CString strRetries)
{
}

void CDeviceCfgDlg::SetPrimaryDelay(CString strDelay)
{
}

void CDeviceCfgDlg::SetRasConnection(int bRasConnection)
{
}

void CDeviceCfgDlg::SetProfibusFdl(int bProfibusFdl)
{
}

void CDeviceCfgDlg::SetParallelServices(CString strParallelServices)
{
}

void CDeviceCfgDlg::SetBackupStation(CString strStation)
{
}

void CDeviceCfgDlg::SetBackupIpAddr(CString strIpAddr)
{
}

void CDeviceCfgDlg::SetBackupSrcIpAddr(CString strSrcIpAddr)
{
}

void CDeviceCfgDlg::SetBackupPort(CString strPort)
{
}

void CDeviceCfgDlg::SetBackupPlcType(int nPlcType)
{
}

void CDeviceCfgDlg::SetBackupResId(CString strResId)
{
}

void CDeviceCfgDlg::SetBackupLocalReadTsap(CString strTsap)
{
}

void CDeviceCfgDlg::SetBackupRemoteReadTsap(CString strTsap)
{
}

void CDeviceCfgDlg::SetBackupLocalWriteTsap(CString strTsap)
{
}

void CDeviceCfgDlg::SetBackupRemoteWriteTsap(CString strTsap)
{
}

void CDeviceCfgDlg::SetBackupRack(CString strRack)
{
}

void CDeviceCfgDlg::SetBackupSlot(CString strSlot)
{
}

void CDeviceCfgDlg::SetBackupTimeout(CString strTimeout)
{
}

void CDeviceCfgDlg::SetBackupRetries(CString strRetries)
{
}

void CDeviceCfgDlg::SetBackupDelay(CString strDelay)
{
}

void CDeviceCfgDlg::SetHSeries(int bHSeries)
{
}

void CDeviceCfgDlg::SetHSeriesAsb(int bHSeriesAsb)
{
}

void CDeviceCfgDlg::SetAutoSwitchBack(int bAutoSwitchBack)
{
}

void CDeviceCfgDlg::SetReadUnsolicited(int bReadUnsolicited)
{
}
