// CPropPageChanDPCifXCfg: the page of the DP cifX way (code 10): board,
// timeout and bus start-up by the driver.
// The pane's setters of these properties call its Set operations.
#pragma once
#include "channel/CifXWayPage.h"
#include "resource.h"

class CPropPageChanDPCifXCfg : public CCifXWayPage
{
    DECLARE_DYNAMIC(CPropPageChanDPCifXCfg)
public:
    enum { IDD = IDD_CHAN_DPCIFX_CFG };

    explicit CPropPageChanDPCifXCfg(CChannelCfgDlg* pPane);

protected:
    DECLARE_MESSAGE_MAP()
};
