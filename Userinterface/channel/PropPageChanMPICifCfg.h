// CPropPageChanMPICifCfg: the page of the first tab of the MPI/PB CIF way
// (code 3): board, own address, timeout, only-master flag, baud rate,
// highest station, bus profile and connection type.
// The pane's setters of these properties call its Set operations.
#pragma once
#include "ChannelWayPage.h"
#include "resource.h"

class CPropPageChanMPICifCfg : public CChannelWayPage
{
    DECLARE_DYNAMIC(CPropPageChanMPICifCfg)
public:
    enum { IDD = IDD_CHAN_MPICIF_CFG };

    explicit CPropPageChanMPICifCfg(CChannelCfgDlg* pPane);

    void SetBoard(int nValue);
    void SetOwnAddress(int nValue);
    void SetTimeout(int nValue);
    void SetOnlyMaster(int nValue);
    void SetBaudRate(int nValue);
    void SetHighestStation(int nValue);
    void SetConnType(int nValue);
    void SetProfile(int nValue);
};
