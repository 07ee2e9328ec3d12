#include "SystemDlg.h"

CSystemDlg::CSystemDlg(CWnd* pParent) : CDialog(IDD, pParent), m_pDoc(nullptr)
{
}

void CSystemDlg::InitPropertyTable()
{
}

void CSystemDlg::ReadProperties()
{
}

void CSystemDlg::StoreProperties()
{
}

void CSystemDlg::UpdateDisplay()
{
}
