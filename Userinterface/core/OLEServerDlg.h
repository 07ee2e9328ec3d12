// COLEServerDlg: the choice of the driver server, local or on another
// machine, and the connection to it, stored in the document. With no
// server yet and the dialog not wanted on start, it connects at once
// without showing itself. Its result is IDOK while a server is connected.
//
// This version leaves out the network browsing, the status messages and
// the profile writes of the full dialog.
#pragma once
#include "Afx.h"
#include "resource.h"

class CUserInterfaceDoc;

class COLEServerDlg : public CDialog
{
public:
    enum { IDD = IDD_OLE_SERVER };

    explicit COLEServerDlg(CWnd* pParent = nullptr);

    // Creates the server object with the document's settings and stores its
    // interfaces in the document; S_OK, or the failing code.
    HRESULT ConnectToServer();
    // Connects and, on failure, asks whether to choose another server.
    void TryConnect();

    CString m_strMachine;
    BOOL m_bShowOnStartup;
    int m_nServerKind;    // 0 local, 1 remote
    CUserInterfaceDoc* m_pDoc;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCancel() override;
    afx_msg void OnConnect();
    DECLARE_MESSAGE_MAP()
};
