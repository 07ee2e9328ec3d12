#include "SymbolDlg.h"

CSymbolDlg::CSymbolDlg(CWnd* pParent) : CDialog(IDD, pParent), m_pDoc(nullptr)
{
}
