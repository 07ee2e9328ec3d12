#include "PropPageChanMPICifCfg.h"

IMPLEMENT_DYNAMIC(CPropPageChanMPICifCfg, CChannelWayPage)

CPropPageChanMPICifCfg::CPropPageChanMPICifCfg(CChannelCfgDlg* pPane)
    : CChannelWayPage(IDD, pPane)
{
}

void CPropPageChanMPICifCfg::SetBoard(int)
{
}

void CPropPageChanMPICifCfg::SetOwnAddress(int)
{
}

void CPropPageChanMPICifCfg::SetTimeout(int)
{
}

void CPropPageChanMPICifCfg::SetOnlyMaster(int)
{
}

void CPropPageChanMPICifCfg::SetBaudRate(int)
{
}

void CPropPageChanMPICifCfg::SetHighestStation(int)
{
}

void CPropPageChanMPICifCfg::SetConnType(int)
{
}

void CPropPageChanMPICifCfg::SetProfile(int)
{
}
