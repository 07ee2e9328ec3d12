// CPropPageChanCCCifXCfg: the page of the CC-Link cifX way (code 13): board,
// timeout and bus start-up by the driver.
// The pane's setters of these properties call its Set operations.
#pragma once
#include "channel/CifXWayPage.h"
#include "resource.h"

class CPropPageChanCCCifXCfg : public CCifXWayPage
{
    DECLARE_DYNAMIC(CPropPageChanCCCifXCfg)
public:
    enum { IDD = IDD_CHAN_CCCIFX_CFG };

    explicit CPropPageChanCCCifXCfg(CChannelCfgDlg* pPane);

protected:
    DECLARE_MESSAGE_MAP()
};
