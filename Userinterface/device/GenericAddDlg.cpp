/*
 * Starts the dialog with no document and in add mode.
 */
#include "GenericAddDlg.h"

CGenericAddDlg::CGenericAddDlg(CWnd* pParent) : CDialog(IDD, pParent), m_pDoc(nullptr), m_nMode(0)
{
}
