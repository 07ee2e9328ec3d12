/*
 * Constructs the templates dialog with no document attached yet.
 */
#include "TemplatesDlg.h"

CTemplatesDlg::CTemplatesDlg(CWnd* pParent) : CDialog(IDD, pParent), m_pDoc(nullptr)
{
}
