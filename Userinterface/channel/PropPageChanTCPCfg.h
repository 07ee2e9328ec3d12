// CPropPageChanTCPCfg: the page of the S7 TCP/IP way (code 4): timeout,
// connection type and the read access optimization.
// The pane's setters of these properties call its Set operations.
#pragma once
#include "ChannelWayPage.h"
#include "resource.h"

class CPropPageChanTCPCfg : public CChannelWayPage
{
    DECLARE_DYNAMIC(CPropPageChanTCPCfg)
public:
    enum { IDD = IDD_CHAN_TCP_CFG };

    explicit CPropPageChanTCPCfg(CChannelCfgDlg* pPane);

    void SetTimeout(int nValue);
    void SetConnType(int nValue);
    void SetMaxGap(int nValue);
    void SetFragmentedPolling(int nValue);
};
