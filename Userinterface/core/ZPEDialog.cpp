/*
 * Runs a dialog's own accelerator table ahead of the standard dialog keys and turns its
 * next-control command into a focus move.
 */
#include "core/ZPEDialog.h"
#include "resource.h"

IMPLEMENT_DYNAMIC(CZPEDialog, CDialog)

BEGIN_MESSAGE_MAP(CZPEDialog, CDialog)
    ON_COMMAND(ID_NEXT_CONTROL, OnNextControl)
END_MESSAGE_MAP()

CZPEDialog::CZPEDialog(UINT nIDTemplate, CWnd* pParentWnd) : CDialog(nIDTemplate, pParentWnd)
{
}

CZPEDialog::CZPEDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd) : CDialog(lpszTemplateName, pParentWnd)
{
}

BOOL CZPEDialog::OnInitDialog()
{
    BOOL bResult = CDialog::OnInitDialog();
    // Works for both constructors, as CDialog keeps a numeric id in the same member in
    // MAKEINTRESOURCE form.
    m_hAccel = ::LoadAcceleratorsA(AfxGetResourceHandle(), m_lpszTemplateName);
    return bResult;
}

BOOL CZPEDialog::PreTranslateMessage(MSG* pMsg)
{
    if (m_hAccel && pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST
        && ::TranslateAcceleratorA(m_hWnd, m_hAccel, pMsg))
        return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}

void CZPEDialog::OnNextControl()
{
    CWnd* pNext = GetNextDlgTabItem(GetFocus());
    // Sent instead of calling SetFocus, so that the default button follows the focus.
    if (pNext)
        SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pNext->m_hWnd), TRUE);
}
