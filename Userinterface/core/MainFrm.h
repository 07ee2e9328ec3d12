// CMainFrame: the program's main window, which holds the view beside the
// tree bar.
#pragma once
#include "Afx.h"

class CMainFrame : public CFrameWnd
{
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame() = default;

protected:
    DECLARE_MESSAGE_MAP()
};
