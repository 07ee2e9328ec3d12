// CPaneView: the form view that hosts the panes, as the document sees it.
// The document has the pane field with the focus take its edit before its
// commands, and has the panes forget their objects when the connection they
// belong to is gone.
#pragma once
#include "Afx.h"

class CPaneView : public CFormView
{
    DECLARE_DYNAMIC(CPaneView)
public:
    // The pane field that has the focus takes its edit now, exactly as
    // leaving it would.
    virtual void CommitPendingEdit() = 0;
    // The configuration panes stand for no object.
    virtual void ForgetPaneObjects() = 0;

protected:
    explicit CPaneView(UINT nIDTemplate) : CFormView(nIDTemplate) {}
};
