#include "ChannelStatsDlg.h"

CChannelStatsDlg::CChannelStatsDlg(CWnd* pParent) : CDialog(IDD, pParent), m_pDoc(nullptr)
{
}

void CChannelStatsDlg::ResetStats()
{
}
