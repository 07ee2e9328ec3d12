// CDeviceCfgDlg: the configuration pane of one device, a modeless child
// dialog. The form view shows one for the selected device; the add, modify
// and copy dialog and the templates dialog embed one of their own. Each
// setter stores one value in the pane and brings its controls and layout up
// to date; the host then calls UpdateData(FALSE).
#pragma once
#include "Afx.h"
#include "ZPEDialog.h"
#include "resource.h"

class CUserInterfaceDoc;

class CDeviceCfgDlg : public CZPEDialog
{
public:
    enum { IDD = IDD_DEVICE_CFG };

    explicit CDeviceCfgDlg(CWnd* pParent = nullptr);

    void SetName(CString strName);
    void SetDescription(CString strDescription);
    void SetEnabled(int bEnabled);
    void SetPrimaryStation(CString strStation);
    void SetPrimaryIpAddr(CString strIpAddr);
    void SetPrimarySrcIpAddr(CString strSrcIpAddr);
    void SetPrimaryPort(CString strPort);
    void SetPrimaryPlcType(int nPlcType);
    void SetPrimaryResId(CString strResId);
    void SetPrimaryLocalReadTsap(CString strTsap);
    void SetPrimaryRemoteReadTsap(CString strTsap);
    void SetPrimaryLocalWriteTsap(CString strTsap);
    void SetPrimaryRemoteWriteTsap(CString strTsap);
    void SetPrimaryRack(CString strRack);
    void SetPrimarySlot(CString strSlot);
    void SetPrimaryTimeout(CString strTimeout);
    void SetPrimaryRetries(CString strRetries);
    void SetPrimaryDelay(CString strDelay);
    void SetRasConnection(int bRasConnection);
    void SetProfibusFdl(int bProfibusFdl);
    void SetParallelServices(CString strParallelServices);
    void SetBackupStation(CString strStation);
    void SetBackupIpAddr(CString strIpAddr);
    void SetBackupSrcIpAddr(CString strSrcIpAddr);
    void SetBackupPort(CString strPort);
    void SetBackupPlcType(int nPlcType);
    void SetBackupResId(CString strResId);
    void SetBackupLocalReadTsap(CString strTsap);
    void SetBackupRemoteReadTsap(CString strTsap);
    void SetBackupLocalWriteTsap(CString strTsap);
    void SetBackupRemoteWriteTsap(CString strTsap);
    void SetBackupRack(CString strRack);
    void SetBackupSlot(CString strSlot);
    void SetBackupTimeout(CString strTimeout);
    void SetBackupRetries(CString strRetries);
    void SetBackupDelay(CString strDelay);
    void SetHSeries(int bHSeries);
    void SetHSeriesAsb(int bHSeriesAsb);
    void SetAutoSwitchBack(int bAutoSwitchBack);
    void SetReadUnsolicited(int bReadUnsolicited);

    CUserInterfaceDoc* m_pDoc;
};
