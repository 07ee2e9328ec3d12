#include "DeviceStatsDlg.h"

CDeviceStatsDlg::CDeviceStatsDlg(CWnd* pParent) : CDialog(IDD, pParent), m_pDoc(nullptr)
{
}

void CDeviceStatsDlg::ResetStats()
{
}
