#include "PropPageChanDNCifXCfg.h"

IMPLEMENT_DYNAMIC(CPropPageChanDNCifXCfg, CChannelWayPage)

CPropPageChanDNCifXCfg::CPropPageChanDNCifXCfg(CChannelCfgDlg* pPane)
    : CChannelWayPage(IDD, pPane)
{
}

void CPropPageChanDNCifXCfg::SetBoard(int)
{
}

void CPropPageChanDNCifXCfg::SetTimeout(int)
{
}

void CPropPageChanDNCifXCfg::SetBusStartup(int)
{
}
