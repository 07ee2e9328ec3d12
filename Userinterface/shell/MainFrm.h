// CMainFrame: the program's main window. It carries the menu, the main,
// RunTime and Configuration toolbars, the status bar and the dockable tree
// bar with the configuration tree, beside the view; it makes and deletes
// the tree maintainer g_pDriverBrowser and deletes the log-viewer sink. It
// handles the bar toggles, Help, Help Topics, the driver server's window
// and the log viewer's Datascope; the other commands belong to the
// document, the view and the application.
#pragma once
#include "Afx.h"
#include "tree/IODrvTreeBrowser.h"

class CUserInterfaceDoc;

class CMainFrame : public CFrameWnd
{
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();

    // Start-up: the sink for the document's log source, if it has one.
    void CreateLogSink();
    // Docks pBar in the row of pLeftOf, just after it.
    void DockControlBarLeftOf(CControlBar* pBar, CControlBar* pLeftOf);

    // The tree bar with the configuration tree; null when it could not be made.
    CIODrvTreeBrowser* GetTreeBar() const { return m_pTreeBar; }

protected:
    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;
    CToolBar m_wndRunTimeBar;
    CToolBar m_wndConfigBar;
    CIODrvTreeBrowser* m_pTreeBar;

    CUserInterfaceDoc* GetDocument();

    // Every command of a menu, toolbar or key, and closing, come after the
    // edit of the pane field that has the focus: they act on the
    // configuration with it.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnClose();

    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnViewRunTimeToolbar();
    afx_msg void OnUpdateViewRunTimeToolbar(CCmdUI* pCmdUI);
    afx_msg void OnViewTreeBrowser();
    afx_msg void OnUpdateViewTreeBrowser(CCmdUI* pCmdUI);
    afx_msg void OnViewConfigToolbar();
    afx_msg void OnUpdateViewConfigToolbar(CCmdUI* pCmdUI);
    afx_msg void OnServerWindow();
    afx_msg void OnUpdateServerWindow(CCmdUI* pCmdUI);
    afx_msg void OnDatascope();
    afx_msg void OnUpdateDatascope(CCmdUI* pCmdUI);
    afx_msg void OnHelpTopics();
    // F1: help on the window that has the focus, as its window answers the
    // request; Help Topics when none of them does.
    afx_msg void OnHelp();
    // Shift+F1: the help cursor until the user clicks a window, then help on it.
    afx_msg void OnContextHelp();
    // A help request that no window below the frame answered.
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    DECLARE_MESSAGE_MAP()

private:
    // The tree bar, docked; its configuration tree, null when it can't be made.
    CTreeCtrl* CreateTreeBar();
    void ToggleBar(CControlBar* pBar);
    // The window that the user clicks in help mode; null when the user
    // leaves the mode another way.
    HWND PickWindowForHelp();
};
