// CPropPageChanPNCifXCfg: the page of the real-time Ethernet cifX ways,
// PROFINET, EtherCAT and EtherNet/IP (codes 11, 12, 15): board,
// timeout and bus start-up by the driver.
// The pane's setters of these properties call its Set operations.
#pragma once
#include "channel/CifXWayPage.h"
#include "resource.h"

class CPropPageChanPNCifXCfg : public CCifXWayPage
{
    DECLARE_DYNAMIC(CPropPageChanPNCifXCfg)
public:
    enum { IDD = IDD_CHAN_PNCIFX_CFG };

    explicit CPropPageChanPNCifXCfg(CChannelCfgDlg* pPane);

protected:
    DECLARE_MESSAGE_MAP()
};
