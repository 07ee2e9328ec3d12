/*
 * Passes a pane's Cancel to its parent only when that is a dialog in MFC's permanent map, with the
 * Cancel button's handle.
 */
#include "core/PaneCancel.h"

void HandCancelToOwner(CWnd& pane)
{
    CWnd* pOwner = CWnd::FromHandlePermanent(::GetParent(pane.m_hWnd));
    if (!pOwner || !pOwner->IsKindOf(RUNTIME_CLASS(CDialog)))
        return;
    pOwner->SendMessage(WM_COMMAND, IDCANCEL, reinterpret_cast<LPARAM>(::GetDlgItem(pOwner->m_hWnd, IDCANCEL)));
}
