#include "DeviceRASConnectionDlg.h"

CDeviceRASConnectionDlg::CDeviceRASConnectionDlg(CWnd* pParent) : CDialog(IDD, pParent), m_pDoc(nullptr)
{
}
