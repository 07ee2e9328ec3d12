// CGlobalSymbolDlg: the modal dialog that edits the driver's global symbol
// list. The opener sets m_pDoc and the driver's device and data-block
// counts before DoModal.
#pragma once
#include "Afx.h"
#include "resource.h"

class CUserInterfaceDoc;

class CGlobalSymbolDlg : public CDialog
{
public:
    enum { IDD = IDD_SYMBOL };

    explicit CGlobalSymbolDlg(CWnd* pParent = nullptr);

    CUserInterfaceDoc* m_pDoc;
    int m_nDeviceCount;  // the sizes of the dialog's lists of rows
    int m_nBlockCount;
};
