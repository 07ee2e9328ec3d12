#include "PropPageChanMPINL2Cfg.h"

IMPLEMENT_DYNAMIC(CPropPageChanMPINL2Cfg, CChannelWayPage)

CPropPageChanMPINL2Cfg::CPropPageChanMPINL2Cfg(CChannelCfgDlg* pPane, int nWay)
    : CChannelWayPage(IDD, pPane), m_nWay(nWay)
{
}

void CPropPageChanMPINL2Cfg::SetOwnAddress(int)
{
}

void CPropPageChanMPINL2Cfg::SetSlotTime(int)
{
}

void CPropPageChanMPINL2Cfg::SetBaudRate(int)
{
}

void CPropPageChanMPINL2Cfg::SetHighestStation(int)
{
}

void CPropPageChanMPINL2Cfg::SetStationDelayMin(int)
{
}

void CPropPageChanMPINL2Cfg::SetStationDelayMax(int)
{
}

void CPropPageChanMPINL2Cfg::SetQuietTime(int)
{
}

void CPropPageChanMPINL2Cfg::SetSetupTime(int)
{
}

void CPropPageChanMPINL2Cfg::SetTargetRotationTime(int)
{
}

void CPropPageChanMPINL2Cfg::SetGapFactor(int)
{
}

void CPropPageChanMPINL2Cfg::SetRetries(int)
{
}
