// CPropPageChanMPINL2Cfg: the page of the second tab of the two NetLink
// ways (codes 5 and 9): the bus parameters.
// The pane's setters of these properties call its Set operations.
#pragma once
#include "ChannelWayPage.h"
#include "resource.h"

class CPropPageChanMPINL2Cfg : public CChannelWayPage
{
    DECLARE_DYNAMIC(CPropPageChanMPINL2Cfg)
public:
    enum { IDD = IDD_CHAN_MPINL2_CFG };

    // nWay: the way code the page serves, 5 (MPI/PB NetLink) or 9 (PPI NetLink).
    CPropPageChanMPINL2Cfg(CChannelCfgDlg* pPane, int nWay);

    void SetOwnAddress(int nValue);
    void SetSlotTime(int nValue);
    void SetBaudRate(int nValue);
    void SetHighestStation(int nValue);
    void SetStationDelayMin(int nValue);
    void SetStationDelayMax(int nValue);
    void SetQuietTime(int nValue);
    void SetSetupTime(int nValue);
    void SetTargetRotationTime(int nValue);
    void SetGapFactor(int nValue);
    void SetRetries(int nValue);

    int m_nWay;
};
