// COLEServerDlg: the choice of the driver server, on this machine or on
// another one found by name or in the network tree, and the connection to
// it: ConnectToServer creates the server object and stores its interfaces
// in the document. At start-up the dialog connects without showing itself
// when the command line named a server or the user chose not to see it.
// Its result is IDOK while a server is connected, IDCANCEL when the user
// gave up without a connection.
#pragma once
#include "Afx.h"
#include "resource.h"

class CUserInterfaceDoc;
class CNetResourceNode;

class COLEServerDlg : public CDialog
{
public:
    enum { IDD = IDD_OLE_SERVER };

    explicit COLEServerDlg(CWnd* pParent = nullptr);
    // Deletes the network tree.
    ~COLEServerDlg() override;

    // Connects and, on failure, asks whether to choose another server.
    void TryConnect();
    // Creates the server object with the document's settings; S_OK when
    // IDriverServer was obtained, else the failing code.
    HRESULT ConnectToServer();
    // One item of the network tree: sorted, with an expand button when the
    // node is a container and bMayHaveChildren allows it.
    HTREEITEM InsertNetItem(CNetResourceNode* pNode, HTREEITEM hParent, BOOL bMayHaveChildren);

    CString m_strMachine;
    BOOL m_bShowOnStartup;
    int m_nServerKind;    // 0 local, 1 remote, -1 none chosen
    CUserInterfaceDoc* m_pDoc;
    CNetResourceNode* m_pNetRoot;
    CTreeCtrl m_tree;
    CEdit m_editMachine;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;
    afx_msg void OnConnect();
    afx_msg void OnUseLocalServer();
    afx_msg void OnUseRemoteServer();
    afx_msg void OnItemExpandingTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnSelChangedTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    DECLARE_MESSAGE_MAP()

private:
    void EnableRemoteControls(BOOL bEnable);
    // Writes "ShowOnStartup" of the profile from the document.
    void WriteShowOnStartup();
    // The document's status window with the text (null: the one it shows),
    // in front and drawn at once; with a time, hidden once that has passed.
    void ShowStatus(LPCSTR lpszText, DWORD dwShownFor = 0);
    // Puts back the settings saved before the attempt.
    void RestoreSettings();
};
