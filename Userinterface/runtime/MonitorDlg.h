// CMonitorDlg: the modal data monitor of the document's current device. The
// opener sets m_pDoc before DoModal.
#pragma once
#include "Afx.h"
#include "resource.h"

class CUserInterfaceDoc;

class CMonitorDlg : public CDialog
{
public:
    enum { IDD = IDD_MONITOR };

    explicit CMonitorDlg(CWnd* pParent = nullptr);

    CUserInterfaceDoc* m_pDoc;
};
