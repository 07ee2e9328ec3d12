#include "PropPageChanDPCifXCfg.h"

IMPLEMENT_DYNAMIC(CPropPageChanDPCifXCfg, CChannelWayPage)

CPropPageChanDPCifXCfg::CPropPageChanDPCifXCfg(CChannelCfgDlg* pPane)
    : CChannelWayPage(IDD, pPane)
{
}

void CPropPageChanDPCifXCfg::SetBoard(int)
{
}

void CPropPageChanDPCifXCfg::SetTimeout(int)
{
}

void CPropPageChanDPCifXCfg::SetBusStartup(int)
{
}
