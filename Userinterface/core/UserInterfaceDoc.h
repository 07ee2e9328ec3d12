// CUserInterfaceDoc: the one document. It lives from start-up to the end of
// the program and holds the connection to the driver server, the settings of
// the server machine, the templates for new objects and the current property
// objects, which follow the tree selection and reach the server through the
// document. Its commands act on the configuration as a whole; it enables
// the commands on the objects of the tree, which the program's document
// (CProgramDoc, shell/) carries out.
#pragma once
#include "Afx.h"
#include "DriverServer.h"
#include "core/BaseDriverBrowser.h"
#include "model/PropertyHost.h"
#include "server/ServerLoss.h"

class CChannelObj;
class CDeviceObj;
class CDataBlockObj;
class CRegistry;
class CEventLog;
class CStatusDlg;

class CUserInterfaceDoc : public COleServerDoc, public IPropertyHost, public CServerLossHandler
{
    DECLARE_DYNCREATE(CUserInterfaceDoc)
public:
    // Builds the templates and the current objects; the current objects
    // reach the server through this document, the templates through none.
    CUserInterfaceDoc();
    // Deletes the six property objects and releases the server interfaces.
    ~CUserInterfaceDoc() override;

    // Start-up and every reconnection: the connection dialog, then the
    // settings of the server machine; FALSE when no connection was made.
    BOOL OnNewDocument() override;
    // The server opens the configuration file.
    BOOL OnOpenDocument(LPCSTR lpszPathName) override;
    // Asks whether the server's unsaved configuration is to be saved; FALSE cancels.
    BOOL SaveModified() override;

    // The connection dialog's result.
    int RunServerDialog();

    // Settings of the application profile and of the server machine's registry.
    void LoadConnectionSettings();
    void ReadDefaultPaths();
    void ReadStatisticsRefreshRate();
    void WriteStatisticsRefreshRate();
    void ReadChannelDefaults();
    void ReadDeviceDefaults();
    void ReadDataBlockDefaults();
    // The three default paths from and to the server.
    void GetServerDefaultPaths();
    void SetServerDefaultPaths();

    // The server watch on the main window's timer 7, at the refresh rate
    // the watch had when it was started.
    void StartServerWatchTimer();
    void StopServerWatchTimer();
    static void CALLBACK ServerWatchTimerProc(HWND hWnd, UINT nMsg, UINT_PTR nIDEvent, DWORD dwTime);
    // A call found the server gone: the property objects reach it no more,
    // and the lost-server path runs once the call's handler has returned
    // (or, while a dialog stands, at the watch's first tick after it).
    void ServerLost() override;
    // The cyclic refresh of the tree's state images, on timer 6.
    static void CALLBACK CyclicRefreshTimerProc(HWND hWnd, UINT nMsg, UINT_PTR nIDEvent, DWORD dwTime);

    // The active document of the main window; null without one.
    static CUserInterfaceDoc* FromMainWnd();

    // The pane field that has the focus in the view takes its edit now, as
    // leaving it would: the one rule before any command, tree selection or
    // expansion, and reload of the tree.
    void CommitPendingEdit();
    // The server's configuration file name becomes the path name and, as a
    // file name, the title; an empty one leaves the document untitled.
    void TakeConfigFileName(const CString& strName);

    // The configuration tree from the server's lists, through
    // g_pDriverBrowser, a level at a time. The root alone, with its "+"
    // when there are channels.
    BOOL ReloadTree();
    // The channels under the root, and the levels below the objects in
    // `expanded`, shown again; the caller has deleted the root's children.
    BOOL FillChannels(const TreeIdSet& expanded = TreeIdSet());
    // The same, then the root selected with its channels in sight.
    BOOL FillTreeSelectRoot(const TreeIdSet& expanded = TreeIdSet());
    // The devices under the current channel's item, the data blocks under
    // the current device's item.
    BOOL FillChannelSubtree(long nChannelId);
    BOOL FillDeviceSubtree(long nDeviceId);
    // Refills the children of one item of the tree window hTree; below the
    // root, the levels of the objects in `expanded` too.
    BOOL RefreshSubtree(long nId, HWND hTree, HTREEITEM hItem, const TreeIdSet& expanded = TreeIdSet());
    // Whether the server has a channel of that id; asked without a word to
    // the user, whatever the answer.
    BOOL IsServerChannel(long nId) const;

    BOOL m_bConfigMode;            // 1 configuration mode, 0 statistics mode
    int m_nCurObjKind;             // a TreeKind: KIND_ROOT to KIND_DATABLOCK
    BOOL m_bDriverRunning;
    BOOL m_bConnectedLocal;
    BOOL m_bConfigLocked;
    CString m_strConnectedMachine; // empty when the connected server is local
    long m_nLastChangeCount;       // -1 before the first
    int m_nOwnChanges;             // changes of the tree by the program's own commands under way
    CRegistry* m_pRegistry;        // of the settings operation that runs
    BOOL m_bShowOnStartup;
    BOOL m_bUseRemote;
    CString m_strRemoteMachine;
    BOOL m_bRestoreOnFail;
    BOOL m_bSavedConnectedLocal;
    BOOL m_bSavedShowOnStartup;
    BOOL m_bSavedUseRemote;
    CString m_strSavedRemoteMachine;
    CStatusDlg* m_pStatusDlg;
    // Default values for new objects.
    CChannelObj* m_pChannelTemplate;
    CDeviceObj* m_pDeviceTemplate;
    CDataBlockObj* m_pDataBlockTemplate;
    // The selected object and its parents.
    CChannelObj* m_pCurChannel;
    CDeviceObj* m_pCurDevice;
    CDataBlockObj* m_pCurDataBlock;
    // The server interfaces; null while not connected.
    IDriverServer* m_pDriver;
    BOOL m_bServerLost;            // a call found the server gone; the lost-server path is due

    // The host of the current objects: the server while there is a tree
    // maintainer and the server is not known to be gone, the current
    // parents, the renames through the maintainer.
    IDriverServer* PropertyServer() const override;
    long CurrentChannelId() const override;
    long CurrentDeviceId() const override;
    void RenameChannelItem(const CString& strName, long nId) override;
    void RenameDeviceItem(const CString& strName, long nId) override;
    void RenameDataBlockItem(const CString& strName, long nId) override;
    IDriverLogSource* m_pLogSource;
    CEventLog* m_pEventLog;
    UINT m_nRefreshRate;           // milliseconds, 10 to 60000
    BOOL m_bRefreshRateChanged;
    BOOL m_bTreeHasButtons;
    BOOL m_bTreeHasLines;
    BOOL m_bTreeLinesAtRoot;
    int m_nChannelInsertMode;      // 0 first, 2 sorted, else last
    BOOL m_bTreeLoaded;            // 0 while a fill or an add runs
    BOOL m_bCanAddChannel;
    BOOL m_bCanAddDevice;
    BOOL m_bCanAddDataBlock;
    BOOL m_bCanCopyDevice;
    BOOL m_bCanModify;
    BOOL m_bCanDelete;
    CString m_strDefaultConfigPath;
    CString m_strDefaultConfigFileName;
    CString m_strDefaultSymbolFileName;
    BOOL m_bLocalEdit;             // 1: the panes keep their edits and call nothing
    BOOL m_bCyclicRefresh;
    BOOL m_bSetupLocked;

    // Files, modes, driver and setup.
    afx_msg void OnFileNew();
    afx_msg void OnUpdateFileNew(CCmdUI* pCmdUI);
    afx_msg void OnFileOpen();
    afx_msg void OnUpdateFileOpen(CCmdUI* pCmdUI);
    afx_msg void OnFileSave();
    afx_msg void OnFileSaveAs();
    afx_msg void OnConfigMode();
    afx_msg void OnUpdateConfigMode(CCmdUI* pCmdUI);
    afx_msg void OnStatsMode();
    afx_msg void OnUpdateStatsMode(CCmdUI* pCmdUI);
    afx_msg void OnUpdateTemplates(CCmdUI* pCmdUI);
    afx_msg void OnUpdateSetup(CCmdUI* pCmdUI);
    afx_msg void OnOleServer();
    afx_msg void OnUpdateOleServer(CCmdUI* pCmdUI);
    afx_msg void OnStart();
    afx_msg void OnUpdateStart(CCmdUI* pCmdUI);
    afx_msg void OnStop();
    afx_msg void OnUpdateStop(CCmdUI* pCmdUI);
    afx_msg void OnServerLost();
    afx_msg void OnRefreshOnlineState();
    afx_msg void OnCyclicTreeRefresh();
    afx_msg void OnUpdateCyclicTreeRefresh(CCmdUI* pCmdUI);

    // Objects of the tree.
    afx_msg void OnUpdateAddChannel(CCmdUI* pCmdUI);
    afx_msg void OnUpdateAddDevice(CCmdUI* pCmdUI);
    afx_msg void OnUpdateAddDataBlock(CCmdUI* pCmdUI);
    afx_msg void OnUpdateCopyDevice(CCmdUI* pCmdUI);
    afx_msg void OnUpdateDelete(CCmdUI* pCmdUI);
    afx_msg void OnUpdateModify(CCmdUI* pCmdUI);

protected:
    DECLARE_MESSAGE_MAP()

private:
    // The save question of New, Open and closing, on a configuration the
    // server reports unsaved: FALSE when the command is to stop (Cancel, or
    // Yes and the configuration is still not saved afterwards).
    BOOL QuerySaveConfiguration(BOOL bGoOnWhenUnknown);
    BOOL AskConfigFileName(CString& strName);
    // Clears the tree, fills the root's level from the server, the levels
    // below the objects in `expanded` too, and selects the root.
    void RebuildTree(const TreeIdSet& expanded = TreeIdSet());
    // Selects the root, shows its first child, selects the root again.
    void SelectTreeRoot();
    void ServerWatchTick();
    // The server process is gone: a new connection and a new tree.
    void Reconnect();
    void StartCyclicRefreshTimer();
    void StopCyclicRefreshTimer();
    // A log-viewer sink on another log source than the connection's goes
    // (unsubscribed as far as its source answers); one on the current log
    // source takes its place.
    void RenewLogSink();
    // The open dialog (bOpen) or the save dialog of configuration files;
    // FALSE when cancelled.
    BOOL ChooseConfigFile(BOOL bOpen, CString& strPath);
    // m_pRegistry on the key "Software\Mervane\Drivers\KVB\<subkey>" of
    // the server machine; FALSE when it can't be opened. CloseServerKey
    // deletes the wrapper in every case.
    BOOL OpenServerKey(LPCSTR lpszSubKey);
    void CloseServerKey();
};

// The one document, from the end of start-up on.
extern CUserInterfaceDoc* g_pDoc;
// The ids of the document's timers on the main window; 0 while off.
extern UINT_PTR g_nServerWatchTimer;   // the server watch, timer 7
extern UINT_PTR g_nCyclicRefreshTimer; // the cyclic tree refresh, timer 6
