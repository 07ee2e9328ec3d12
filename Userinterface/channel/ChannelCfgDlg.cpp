#include "ChannelCfgDlg.h"

CChannelCfgDlg::CChannelCfgDlg(CWnd* pParent)
    : CDialog(IDD, pParent), m_bEnabled(1), m_nRegOffset(0), m_dUDAddrSyntax(0), m_pDoc(nullptr)
{
}

void CChannelCfgDlg::SetCommWay(int nCode, BOOL bBackup)
{
}

int CChannelCfgDlg::GetCommWay(BOOL bBackup)
{
    return -1;
}

void CChannelCfgDlg::ResetToFirstTab()
{
}
