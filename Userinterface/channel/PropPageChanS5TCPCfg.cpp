#include "PropPageChanS5TCPCfg.h"

IMPLEMENT_DYNAMIC(CPropPageChanS5TCPCfg, CChannelWayPage)

CPropPageChanS5TCPCfg::CPropPageChanS5TCPCfg(CChannelCfgDlg* pPane)
    : CChannelWayPage(IDD, pPane)
{
}

void CPropPageChanS5TCPCfg::SetTimeout(int)
{
}
