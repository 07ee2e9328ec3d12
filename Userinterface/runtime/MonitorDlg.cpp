#include "MonitorDlg.h"

CMonitorDlg::CMonitorDlg(CWnd* pParent) : CDialog(IDD, pParent), m_pDoc(nullptr)
{
}
