#include "SystemStatsDlg.h"

CSystemStatsDlg::CSystemStatsDlg(CWnd* pParent) : CDialog(IDD, pParent), m_pDoc(nullptr)
{
}

void CSystemStatsDlg::ResetCounters()
{
}
