// CPropPageChanMPICif2Cfg: the page of the second tab of the MPI/PB CIF way
// (code 3): the eight bus parameters, which it reads from the pane when it
// is shown.
#pragma once
#include "ChannelWayPage.h"
#include "resource.h"

class CPropPageChanMPICif2Cfg : public CChannelWayPage
{
    DECLARE_DYNAMIC(CPropPageChanMPICif2Cfg)
public:
    enum { IDD = IDD_CHAN_MPICIF2_CFG };

    explicit CPropPageChanMPICif2Cfg(CChannelCfgDlg* pPane);
};
