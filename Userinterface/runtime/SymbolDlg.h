// CSymbolDlg: the modal dialog that edits the symbol list of the document's
// current device. The opener sets m_pDoc before DoModal.
#pragma once
#include "Afx.h"
#include "resource.h"

class CUserInterfaceDoc;

class CSymbolDlg : public CDialog
{
public:
    enum { IDD = IDD_SYMBOL };

    explicit CSymbolDlg(CWnd* pParent = nullptr);

    CUserInterfaceDoc* m_pDoc;
};
