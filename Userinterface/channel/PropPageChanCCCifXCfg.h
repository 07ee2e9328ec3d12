// CPropPageChanCCCifXCfg: the page of the CC-Link cifX way (code 13):
// board, timeout and bus start-up by the driver.
// The pane's setters of these properties call its Set operations.
#pragma once
#include "ChannelWayPage.h"
#include "resource.h"

class CPropPageChanCCCifXCfg : public CChannelWayPage
{
    DECLARE_DYNAMIC(CPropPageChanCCCifXCfg)
public:
    enum { IDD = IDD_CHAN_CCCIFX_CFG };

    explicit CPropPageChanCCCifXCfg(CChannelCfgDlg* pPane);

    void SetBoard(int nValue);
    void SetTimeout(int nValue);
    void SetBusStartup(int nValue);
};
