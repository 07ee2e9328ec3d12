// CPropPageChanMPISerCfg: the page of the MPI serial way (code 2): COM port
// and baud rates, own address, timeout, only-master flag, MPI baud rate and
// highest station.
// The pane's setters of these properties call its Set operations.
#pragma once
#include "channel/ChannelWayPage.h"
#include "resource.h"

class CPropPageChanMPISerCfg : public CChannelWayPage
{
    DECLARE_DYNAMIC(CPropPageChanMPISerCfg)
public:
    enum { IDD = IDD_CHAN_MPISER_CFG };

    explicit CPropPageChanMPISerCfg(CChannelCfgDlg* pPane);

    void SetComPort(int nValue);
    void SetMinBaudRate(int nValue);
    void SetMaxBaudRate(int nValue);
    void SetOwnAddress(int nValue);
    void SetTimeout(int nValue);
    void SetOnlyMaster(int nValue);
    void SetMpiBaudRate(int nValue);
    void SetHighestStation(int nValue);

    int m_nComPort;         // row
    int m_nMinBaudRate;     // row
    int m_nMaxBaudRate;     // row
    int m_nOwnAddress;
    int m_nTimeout;
    int m_bOnlyMaster;
    int m_nMpiBaudRate;     // row
    int m_nHighestStation;  // row

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnChangeComPort();
    afx_msg void OnChangeMinBaudRate();
    afx_msg void OnChangeMaxBaudRate();
    afx_msg void OnChangeOwnAddress();
    afx_msg void OnChangeTimeout();
    afx_msg void OnChangeOnlyMaster();
    afx_msg void OnChangeMpiBaudRate();
    afx_msg void OnChangeHighestStation();
    DECLARE_MESSAGE_MAP()
};
