// A small document, form view and frame, joined by the application's
// document template: the frame has three toolbars, a status bar with the key
// indicators and a dockable side bar that negotiates its size as the
// program's tree bar does. The document/view tests run them; the frame demo
// shows them.
#pragma once
#include "Afx.h"
#include <functional>
#include <string>
#include <vector>

// What the command handlers did, in order: "view 32001", "doc 32002", ...
std::vector<std::string>& TestLog();

class CTestDoc : public CDocument {
    DECLARE_DYNCREATE(CTestDoc)
public:
    CTestDoc();
    ~CTestDoc() override;

    static int s_nLiving;         // documents that exist
    static BOOL s_bRefuseNew;     // OnNewDocument answers FALSE
    BOOL m_bChecked = FALSE;      // checks ID_CMD_CHECKED
    int m_nNewDocument = 0;
    std::vector<std::string> m_opened;

    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCSTR lpszPathName) override;
    BOOL OnSaveDocument(LPCSTR lpszPathName) override;

protected:
    afx_msg void OnCommand(UINT nID);
    afx_msg void OnUpdateChecked(CCmdUI* pCmdUI);
    afx_msg void OnUpdateDisabled(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};

class CTestView : public CFormView {
    DECLARE_DYNCREATE(CTestView)
public:
    CTestDoc* GetDocument() const { return static_cast<CTestDoc*>(m_pDocument); }

    CString m_strName = "form";
    int m_nInitialUpdates = 0;
    std::vector<LPARAM> m_hints;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

protected:
    CTestView();
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnCommand(UINT nID);
    DECLARE_MESSAGE_MAP()
};

// A dialog bar that records each size request and answers as the program's
// tree bar does: docked, its docked width along the whole side; floating,
// its floating size, whose width or height follows the length the user
// drags to.
class CTestSideBar : public CDialogBar {
public:
    struct Request {
        int nLength;
        DWORD dwMode;
    };
    std::vector<Request> m_requests;
    CSize m_sizeDocked;
    CSize m_sizeFloating;

    BOOL Create(CWnd* pParentWnd);
    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()
};

class CTestFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CTestFrame)
public:
    CToolBar m_wndToolBar;
    CStatusBar m_wndStatusBar;
    CToolBar m_wndRunTimeBar;
    CToolBar m_wndConfigBar;
    CTestSideBar m_wndSideBar;

    // Docks pBar in the row of pLeftOf, just after it.
    void DockControlBarLeftOf(CControlBar* pBar, CControlBar* pLeftOf);

protected:
    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    afx_msg void OnCommand(UINT nID);
    afx_msg void OnViewBar(UINT nID);
    afx_msg void OnUpdateViewBar(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    CControlBar* BarOfCommand(UINT nID);
};

class CTestApp : public CWinApp {
public:
    CTestApp() : CWinApp("DocView Tests") {}

    // Adds the template of CTestDoc, CTestFrame and CTestView.
    void AddTestTemplate();
    // When set, opens of the recent-file list come here.
    std::function<CDocument*(LPCSTR)> m_openDocumentFile;
    CDocument* OpenDocumentFile(LPCSTR lpszFileName) override;

protected:
    afx_msg void OnCommand(UINT nID);
    DECLARE_MESSAGE_MAP()
};
