#include "DataBlockStatsDlg.h"

CDataBlockStatsDlg::CDataBlockStatsDlg(CWnd* pParent) : CDialog(IDD, pParent), m_pDoc(nullptr)
{
}

void CDataBlockStatsDlg::ResetStats()
{
}
