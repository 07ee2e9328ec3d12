// CDataBlockStatsDlg: the statistics pane of a data block, a modeless child dialog
// that the form view shows in statistics mode. It reads the document's
// current data block and refreshes itself on its own timer while shown. The
// view sets the title prefix before it creates the window and stores the
// document after.
#pragma once
#include "Afx.h"
#include "resource.h"

class CUserInterfaceDoc;

class CDataBlockStatsDlg : public CDialog
{
public:
    enum { IDD = IDD_DATABLOCK_STATS };

    explicit CDataBlockStatsDlg(CWnd* pParent = nullptr);

    // Sets every statistic of the current data block to 0.
    void ResetStats();

    CUserInterfaceDoc* m_pDoc;
    CString m_strTitle;    // the title; the name of the object follows the prefix
};
