// CPropPageChanDNCifXCfg: the page of the DeviceNet cifX way (code 14):
// board, timeout and bus start-up by the driver.
// The pane's setters of these properties call its Set operations.
#pragma once
#include "ChannelWayPage.h"
#include "resource.h"

class CPropPageChanDNCifXCfg : public CChannelWayPage
{
    DECLARE_DYNAMIC(CPropPageChanDNCifXCfg)
public:
    enum { IDD = IDD_CHAN_DNCIFX_CFG };

    explicit CPropPageChanDNCifXCfg(CChannelCfgDlg* pPane);

    void SetBoard(int nValue);
    void SetTimeout(int nValue);
    void SetBusStartup(int nValue);
};
