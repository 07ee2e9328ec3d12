// CZPEDialog: base of the dialogs that serve as panes or pages inside
// another window. A dialog whose template has an accelerator table of the
// same name or id gets its keys translated through it; the table's Enter
// entry (command ID_NEXT_CONTROL) moves the focus to the next field, where
// a child dialog would otherwise press the default button of its host.
#pragma once
#include "Afx.h"

class CZPEDialog : public CDialog
{
    DECLARE_DYNAMIC(CZPEDialog)
public:
    explicit CZPEDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    explicit CZPEDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Moves the focus to the control after the focused one in the tab
    // order, wrapping at the end; nothing when there is none.
    afx_msg void OnNextControl();

protected:
    DECLARE_MESSAGE_MAP()

    // The template's accelerator table; null when it has none.
    HACCEL m_hAccel = nullptr;
};
