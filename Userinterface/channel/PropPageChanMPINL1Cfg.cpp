#include "PropPageChanMPINL1Cfg.h"

IMPLEMENT_DYNAMIC(CPropPageChanMPINL1Cfg, CChannelWayPage)

CPropPageChanMPINL1Cfg::CPropPageChanMPINL1Cfg(CChannelCfgDlg* pPane, int nWay)
    : CChannelWayPage(IDD, pPane), m_nWay(nWay)
{
}

void CPropPageChanMPINL1Cfg::SetAdapter(int)
{
}

void CPropPageChanMPINL1Cfg::SetProfileOrType(int)
{
}

void CPropPageChanMPINL1Cfg::SetTimeout(int)
{
}

void CPropPageChanMPINL1Cfg::SetPermanentIpAddress(CString)
{
}

void CPropPageChanMPINL1Cfg::SetSubnetMask(CString)
{
}

void CPropPageChanMPINL1Cfg::SetDefaultGateway(CString)
{
}

void CPropPageChanMPINL1Cfg::SetTcpPort(int)
{
}
