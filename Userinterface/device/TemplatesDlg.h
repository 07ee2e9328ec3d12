// CTemplatesDlg: the modal dialog in which the user edits the document's
// templates, the default values of new channels, devices and data blocks,
// and keeps them in the registry of the server machine. The caller sets
// m_pDoc before DoModal.
#pragma once
#include "Afx.h"
#include "resource.h"

class CUserInterfaceDoc;

class CTemplatesDlg : public CDialog
{
public:
    enum { IDD = IDD_TEMPLATES };

    explicit CTemplatesDlg(CWnd* pParent = nullptr);

    CUserInterfaceDoc* m_pDoc;
};
