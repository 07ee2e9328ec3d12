#include "PropPageChanPCCPCfg.h"

IMPLEMENT_DYNAMIC(CPropPageChanPCCPCfg, CChannelWayPage)

CPropPageChanPCCPCfg::CPropPageChanPCCPCfg(CChannelCfgDlg* pPane)
    : CChannelWayPage(IDD, pPane)
{
}

void CPropPageChanPCCPCfg::SetProtocol(int)
{
}

void CPropPageChanPCCPCfg::SetAccessPoint(CString)
{
}

void CPropPageChanPCCPCfg::SetTimeout(int)
{
}

void CPropPageChanPCCPCfg::SetConnType(int)
{
}
