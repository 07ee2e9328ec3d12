#include "core/FillRedraw.h"

// Only a shown window: switching a dialog's drawing on again shows it.
CFillRedraw::CFillRedraw(CWnd& window) : m_window(window), m_bOff(window.m_hWnd && (window.GetStyle() & WS_VISIBLE))
{
    if (m_bOff)
        m_window.SetRedraw(FALSE);
}

CFillRedraw::~CFillRedraw()
{
    if (!m_bOff)
        return;
    m_window.SetRedraw(TRUE);
    m_window.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}
