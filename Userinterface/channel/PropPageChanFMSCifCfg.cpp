#include "PropPageChanFMSCifCfg.h"

IMPLEMENT_DYNAMIC(CPropPageChanFMSCifCfg, CChannelWayPage)

CPropPageChanFMSCifCfg::CPropPageChanFMSCifCfg(CChannelCfgDlg* pPane)
    : CChannelWayPage(IDD, pPane)
{
}

void CPropPageChanFMSCifCfg::SetBoard(int)
{
}

void CPropPageChanFMSCifCfg::SetTimeout(int)
{
}
