// CPropPageChanMPISerCfg: the page of the MPI serial way (code 2): COM port
// and baud rates, own address, timeout, only-master flag, MPI baud rate and
// highest station.
// The pane's setters of these properties call its Set operations.
#pragma once
#include "ChannelWayPage.h"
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
};
