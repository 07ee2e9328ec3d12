#include "PropPageChanPPICfg.h"

IMPLEMENT_DYNAMIC(CPropPageChanPPICfg, CChannelWayPage)

CPropPageChanPPICfg::CPropPageChanPPICfg(CChannelCfgDlg* pPane)
    : CChannelWayPage(IDD, pPane)
{
}

void CPropPageChanPPICfg::SetComPort(int)
{
}

void CPropPageChanPPICfg::SetBaudRate(int)
{
}

void CPropPageChanPPICfg::SetTimeout(int)
{
}

void CPropPageChanPPICfg::SetSmArea(int)
{
}

void CPropPageChanPPICfg::SetSmDbNumber(int)
{
}

void CPropPageChanPPICfg::SetSmIndex(int)
{
}

void CPropPageChanPPICfg::SetSmLength(int)
{
}

void CPropPageChanPPICfg::SetVsArea(int)
{
}

void CPropPageChanPPICfg::SetVsDbNumber(int)
{
}

void CPropPageChanPPICfg::SetVsIndex(int)
{
}

void CPropPageChanPPICfg::SetVsLength(int)
{
}
