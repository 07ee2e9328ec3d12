#include "PropPageChanCCCifXCfg.h"

IMPLEMENT_DYNAMIC(CPropPageChanCCCifXCfg, CChannelWayPage)

CPropPageChanCCCifXCfg::CPropPageChanCCCifXCfg(CChannelCfgDlg* pPane)
    : CChannelWayPage(IDD, pPane)
{
}

void CPropPageChanCCCifXCfg::SetBoard(int)
{
}

void CPropPageChanCCCifXCfg::SetTimeout(int)
{
}

void CPropPageChanCCCifXCfg::SetBusStartup(int)
{
}
