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

    // Values of the fields, read and written by the owners.
    CString m_strName;
    CString m_strDescription;
    int m_bEnabled = 0;
    CString m_strPrimaryStation;
    CString m_strPrimaryIpAddr;
    CString m_strPrimarySrcIpAddr;
    CString m_strParam2;    // rack, local read TSAP
    CString m_strParam3;    // slot, remote read TSAP, parallel services
    CString m_strParam4;    // TCP port, local write TSAP
    CString m_strParam5;    // resource id, remote write TSAP
    int m_nPlcTypeIndex = -1;
    CString m_strPrimaryTimeout;
    CString m_strPrimaryRetries;
    CString m_strPrimaryDelay;
    CString m_strBackupStation;
    CString m_strBackupIpAddr;
    CString m_strBackupSrcIpAddr;
    CString m_strBackupParam2;
    CString m_strBackupParam3;
    CString m_strBackupParam4;
    CString m_strBackupParam5;
    int m_nBackupPlcTypeIndex = -1;
    CString m_strBackupTimeout;
    CString m_strBackupRetries;
    CString m_strBackupDelay;
    int m_bHSeries = 0;
    int m_bHSeriesAsb = 0;
    int m_bAutoSwitchBack = 0;
    int m_bReadUnsolicited = 0;
    int m_bProfibusFdl = 0;

    CUserInterfaceDoc* m_pDoc;

    CSpinButtonCtrl m_spinPrimaryRetries;
    CSpinButtonCtrl m_spinBackupRetries;
};
