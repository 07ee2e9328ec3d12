// CDeviceRASConnectionDlg: the modal dial-up settings of the document's
// current device. The opener sets m_pDoc before DoModal.
#pragma once
#include "Afx.h"
#include "resource.h"

class CUserInterfaceDoc;

class CDeviceRASConnectionDlg : public CDialog
{
public:
    enum { IDD = IDD_DEVICE_RAS_CONNECTION };

    explicit CDeviceRASConnectionDlg(CWnd* pParent = nullptr);

    CUserInterfaceDoc* m_pDoc;
};
