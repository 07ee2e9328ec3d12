// CSystemDlg: the system pane, a modeless child dialog that the form view
// shows in configuration mode with the root selected: the driver's name,
// program path and kind of process. The view stores the document after it
// has created the window.
#pragma once
#include "Afx.h"
#include "resource.h"

class CUserInterfaceDoc;

class CSystemDlg : public CDialog
{
public:
    enum { IDD = IDD_SYSTEM };

    explicit CSystemDlg(CWnd* pParent = nullptr);

    // The names of the driver properties the pane reads; once, after creation.
    void InitPropertyTable();
    // The request for those properties; once, after InitPropertyTable.
    void ReadProperties();
    // The properties of the driver (object 0) into the pane's table.
    void StoreProperties();
    // The table's values into the fields.
    void UpdateDisplay();

    CUserInterfaceDoc* m_pDoc;
};
