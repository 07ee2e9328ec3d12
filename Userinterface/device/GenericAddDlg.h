// CGenericAddDlg: the modal add, modify and copy dialog. It embeds the pane
// of the document's current kind of object and, on OK, puts the pane's
// values into the document's current object of that kind and creates or
// saves it through the server. The caller sets m_pDoc and m_nMode before
// DoModal and relies only on the result (IDOK or not).
#pragma once
#include "Afx.h"
#include "resource.h"

class CUserInterfaceDoc;

class CGenericAddDlg : public CDialog
{
public:
    enum { IDD = IDD_GENERIC_ADD };

    explicit CGenericAddDlg(CWnd* pParent = nullptr);

    CUserInterfaceDoc* m_pDoc;
    int m_nMode;    // 0 add, 1 modify, 2 copy
};
