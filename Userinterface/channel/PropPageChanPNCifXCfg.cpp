#include "PropPageChanPNCifXCfg.h"

IMPLEMENT_DYNAMIC(CPropPageChanPNCifXCfg, CChannelWayPage)

CPropPageChanPNCifXCfg::CPropPageChanPNCifXCfg(CChannelCfgDlg* pPane)
    : CChannelWayPage(IDD, pPane)
{
}

void CPropPageChanPNCifXCfg::SetBoard(int)
{
}

void CPropPageChanPNCifXCfg::SetTimeout(int)
{
}

void CPropPageChanPNCifXCfg::SetBusStartup(int)
{
}
