// CPropPageChanFMSCifCfg: the page of the FMS CIF way (code 8): board and
// timeout.
// The pane's setters of these properties call its Set operations.
#pragma once
#include "ChannelWayPage.h"
#include "resource.h"

class CPropPageChanFMSCifCfg : public CChannelWayPage
{
    DECLARE_DYNAMIC(CPropPageChanFMSCifCfg)
public:
    enum { IDD = IDD_CHAN_FMSCIF_CFG };

    explicit CPropPageChanFMSCifCfg(CChannelCfgDlg* pPane);

    void SetBoard(int nValue);
    void SetTimeout(int nValue);
};
