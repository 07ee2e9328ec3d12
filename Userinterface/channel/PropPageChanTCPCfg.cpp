#include "PropPageChanTCPCfg.h"

IMPLEMENT_DYNAMIC(CPropPageChanTCPCfg, CChannelWayPage)

CPropPageChanTCPCfg::CPropPageChanTCPCfg(CChannelCfgDlg* pPane)
    : CChannelWayPage(IDD, pPane)
{
}

void CPropPageChanTCPCfg::SetTimeout(int)
{
}

void CPropPageChanTCPCfg::SetConnType(int)
{
}

void CPropPageChanTCPCfg::SetMaxGap(int)
{
}

void CPropPageChanTCPCfg::SetFragmentedPolling(int)
{
}
