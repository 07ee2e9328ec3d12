#include "PropPageChanMPISerCfg.h"

IMPLEMENT_DYNAMIC(CPropPageChanMPISerCfg, CChannelWayPage)

CPropPageChanMPISerCfg::CPropPageChanMPISerCfg(CChannelCfgDlg* pPane)
    : CChannelWayPage(IDD, pPane)
{
}

void CPropPageChanMPISerCfg::SetComPort(int)
{
}

void CPropPageChanMPISerCfg::SetMinBaudRate(int)
{
}

void CPropPageChanMPISerCfg::SetMaxBaudRate(int)
{
}

void CPropPageChanMPISerCfg::SetOwnAddress(int)
{
}

void CPropPageChanMPISerCfg::SetTimeout(int)
{
}

void CPropPageChanMPISerCfg::SetOnlyMaster(int)
{
}

void CPropPageChanMPISerCfg::SetMpiBaudRate(int)
{
}

void CPropPageChanMPISerCfg::SetHighestStation(int)
{
}
