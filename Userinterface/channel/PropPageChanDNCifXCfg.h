// CPropPageChanDNCifXCfg: the page of the DeviceNet cifX way (code 14): board,
// timeout and bus start-up by the driver.
// The pane's setters of these properties call its Set operations.
#pragma once
#include "channel/CifXWayPage.h"
#include "resource.h"

class CPropPageChanDNCifXCfg : public CCifXWayPage
{
    DECLARE_DYNAMIC(CPropPageChanDNCifXCfg)
public:
    enum { IDD = IDD_CHAN_DNCIFX_CFG };

    explicit CPropPageChanDNCifXCfg(CChannelCfgDlg* pPane);

protected:
    DECLARE_MESSAGE_MAP()
};
