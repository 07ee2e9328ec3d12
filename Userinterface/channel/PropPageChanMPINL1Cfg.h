// CPropPageChanMPINL1Cfg: the page of the first tab of the two NetLink
// ways, MPI/PB NetLink (code 5) and PPI NetLink (code 9): profile or type,
// timeout and the adapter's TCP/IP settings.
// The pane's setters of these properties call its Set operations.
#pragma once
#include "ChannelWayPage.h"
#include "resource.h"

class CPropPageChanMPINL1Cfg : public CChannelWayPage
{
    DECLARE_DYNAMIC(CPropPageChanMPINL1Cfg)
public:
    enum { IDD = IDD_CHAN_MPINL1_CFG };

    // nWay: the way code the page serves, 5 (MPI/PB NetLink) or 9 (PPI NetLink).
    CPropPageChanMPINL1Cfg(CChannelCfgDlg* pPane, int nWay);

    void SetAdapter(int nValue);
    void SetProfileOrType(int nValue);
    void SetTimeout(int nValue);
    void SetPermanentIpAddress(CString strValue);
    void SetSubnetMask(CString strValue);
    void SetDefaultGateway(CString strValue);
    void SetTcpPort(int nValue);

    int m_nWay;
};
