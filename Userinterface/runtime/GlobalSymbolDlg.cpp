#include "GlobalSymbolDlg.h"

CGlobalSymbolDlg::CGlobalSymbolDlg(CWnd* pParent)
    : CDialog(IDD, pParent), m_pDoc(nullptr), m_nDeviceCount(0), m_nBlockCount(0)
{
}
