// CUserInterfaceView: the program's one view, a form beside the tree bar. It
// owns the eight panes, one per kind of object and display mode, and shows
// the one of the selected object: its configuration pane in configuration
// mode, its statistics pane in statistics mode.
#pragma once
#include <array>
#include "Afx.h"
#include "resource.h"
#include "core/PaneView.h"

class CUserInterfaceDoc;
class CSystemDlg;
class CSystemStatsDlg;
class CChannelCfgDlg;
class CChannelStatsDlg;
class CDeviceCfgDlg;
class CDeviceStatsDlg;
class CDataBlockCfgDlg;
class CDataBlockStatsDlg;

class CUserInterfaceView : public CPaneView
{
    DECLARE_DYNCREATE(CUserInterfaceView)
public:
    enum { IDD = IDD_USERINTERFACE_FORM };

    CUserInterfaceView();
    // Deletes the panes.
    ~CUserInterfaceView() override;

    CUserInterfaceDoc* GetDocument() const;

    // Creates the panes, fills the tree and starts the server watch.
    void OnInitialUpdate() override;
    // Shows the pane of the selected object, filled from the driver.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

    // The panes, each a hidden child of the view. Their objects exist from
    // the first update on; a pane's window is made when it is first shown
    // (the root's pane at once), since making all eight took about 400 ms
    // of the start.
    void NewPanes();
    void CreatePaneWindow(CWnd* pPane);
    void CreateSystemDlg();
    void CreateSystemStatsDlg();
    void CreateChannelCfgDlg();
    void CreateChannelStatsDlg();
    void CreateDeviceCfgDlg();
    void CreateDeviceStatsDlg();
    void CreateDataBlockCfgDlg();
    void CreateDataBlockStatsDlg();

    // The document's command-enable flags for a selection kind.
    void SetMenuFlags(int nKind);

    // The pane field that has the focus takes its edit now, exactly as
    // leaving it would: the pane writes the value to its object, or reports
    // it and puts the old one back. The caller goes on either way.
    void CommitPendingEdit() override;
    // The configuration panes stand for no object: the ones they were
    // filled for belong to a connection that is gone.
    void ForgetPaneObjects() override;

    CSystemDlg* m_pSystemDlg;
    CSystemStatsDlg* m_pSystemStatsDlg;
    CChannelCfgDlg* m_pChannelCfgDlg;
    CChannelStatsDlg* m_pChannelStatsDlg;
    CDeviceCfgDlg* m_pDeviceCfgDlg;
    CDeviceStatsDlg* m_pDeviceStatsDlg;
    CDataBlockCfgDlg* m_pDataBlockCfgDlg;
    CDataBlockStatsDlg* m_pDataBlockStatsDlg;

protected:
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnUpdateResetCounters(CCmdUI* pCmdUI);
    afx_msg void OnResetCounters();
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    afx_msg void OnToggleServerWindow();
    afx_msg void OnRefreshTree();
    afx_msg void OnDeactivateInPlace();
    DECLARE_MESSAGE_MAP()

private:
    // Each fill reloads the current object of its kind and fills its pane
    // only when the load completed; FALSE otherwise.
    BOOL FillChannelPane();
    BOOL FillDevicePane();
    BOOL FillDataBlockPane();
    // The eight panes, null where one is not made.
    std::array<CWnd*, 8> Panes() const;
    // Hides every pane but pPane and shows pPane if it is hidden; with a
    // null pPane every pane is hidden. The view's scroll size becomes that
    // of the form or of pPane, whichever is larger. A focus in a pane that it
    // hides goes to the tree (to pPane while the tree bar is hidden).
    void ShowPane(CWnd* pPane);
    // The document's title from the server's configuration file name.
    void TakeConfigFileName();
    void CenterFrame();

    // The size of the form's own template.
    CSize m_sizeForm;
};
