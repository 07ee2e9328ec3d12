#include "PropPageChanMPICif2Cfg.h"

IMPLEMENT_DYNAMIC(CPropPageChanMPICif2Cfg, CChannelWayPage)

CPropPageChanMPICif2Cfg::CPropPageChanMPICif2Cfg(CChannelCfgDlg* pPane)
    : CChannelWayPage(IDD, pPane)
{
}
