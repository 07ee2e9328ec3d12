// CFrameWnd: the top-level window that holds a view, its control bars and
// the dock bars they dock into; it routes commands to the active view, the
// document, itself and the application, keeps menus, toolbar buttons and
// status panes up to date, and shows the commands' prompts in the status bar.
#pragma once
#include "AfxWnd.h"
#include "AfxBars.h"
#include "AfxRes.h"
#include <vector>

class CDocument;
class CView;
struct CCreateContext;

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd() = default;

    // Creates the frame from the resources of nIDResource: the caption (the
    // string's text up to the first '\n'), menu, accelerators and icon; each
    // one that is missing is left out. With a context, the frame creates its view.
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW, CWnd* pParentWnd = nullptr,
                   CCreateContext* pContext = nullptr);

    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* pViewNew);
    // The active view's document; the mini frame of a floating bar has none.
    virtual CDocument* GetActiveDocument();
    // Activates the view, sends the views their first update, sets the
    // caption and, with bMakeVisible, shows the frame.
    virtual void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    // Shows the frame: the application's show command for the main window, else nCmdShow.
    virtual void ActivateFrame(int nCmdShow = -1);
    // The caption: the document's title and the frame's own title.
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    CString m_strTitle;

    // Lays out the control bars around the view: each visible bar, in the
    // order of the frame's children, takes its side from what is left, and the
    // view takes the rest. DelayRecalcLayout waits for the next idle time.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    void DelayRecalcLayout(BOOL bNotify = TRUE);

    // Docking: the sides (CBRS_ALIGN_*) that accept bars, each a dock bar
    // whose rows hold the docked bars.
    void EnableDocking(DWORD dwDockStyle);
    // Docks at the side nDockBarID (an AFX_IDW_DOCKBAR_ id, 0 for the first side
    // the bar accepts); lpRect, in screen coordinates, chooses the row and
    // the place in it, else the bar starts a new row.
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    void DockControlBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect = nullptr);
    // Moves the bar into a small frame of its own at the screen point.
    void FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle = CBRS_ALIGN_TOP);
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    // The first bar made with that id.
    CControlBar* GetControlBar(UINT nID) const;
    CDockBar* GetDockBar(UINT nDockBarID) const;
    // The sides that accept bars.
    DWORD GetDockStyle() const { return m_dwDockStyle; }

    // The status bar's message pane: a text, or the prompt of a command
    // (its string's text up to the first '\n'); AFX_IDS_IDLEMESSAGE at rest.
    void SetMessageText(LPCSTR lpszText);
    void SetMessageText(UINT nID);
    CWnd* GetMessageBar() const;

    // Menu items without an update or command handler are greyed.
    BOOL m_bAutoMenuEnable = TRUE;

    // The active view and its document, then the frame, then the application.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // The frame's accelerators.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    // The view of the creation context.
    virtual BOOL OnCreateClient(LPCREATESTRUCTA lpcs, CCreateContext* pContext);
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);

    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    // Frames are made with new and go with their window.
    void PostNcDestroy() override;

    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    // Asks the document to save, then closes it with its frames.
    afx_msg void OnClose();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    // The bar toggles: ID_VIEW_TOOLBAR and ID_VIEW_STATUS_BAR.
    afx_msg void OnBarCheck(UINT nID);
    afx_msg void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    // Caps, Num and Scroll Lock: the indicator shows while the lock is on.
    afx_msg void OnUpdateKeyIndicator(CCmdUI* pCmdUI);
    // A toolbar button's tooltip: its string's text after the '\n'.
    afx_msg void OnToolTipTextA(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnToolTipTextW(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    // The pointer over a button of a bar with fly-by help.
    afx_msg void OnToolbarHotItemChange(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void AddControlBar(CControlBar* pBar);
    void RemoveControlBar(CControlBar* pBar);
    friend class CControlBar;

    CView* m_pViewActive = nullptr;
    HACCEL m_hAccelTable = nullptr;
    DWORD m_dwDockStyle = 0;
    std::vector<CControlBar*> m_controlBars;  // in the order they were made
    BOOL m_bInRecalcLayout = FALSE;
    BOOL m_bLayoutPending = FALSE;
};
