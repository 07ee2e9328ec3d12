// Views: the child window of a frame that shows a document. CScrollView
// scrolls a view larger than its window; CFormView is a scroll view made
// from a dialog template.
#pragma once
#include "AfxWnd.h"

class CDocument;

// Sent to the views of a frame when its document is first shown.
#define WM_INITIALUPDATE (WM_AFXFIRST + 4)

// The style of a frame's view.
#define AFX_WS_DEFAULT_VIEW (WS_CHILD | WS_VISIBLE | WS_BORDER)

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CDocument* GetDocument() const { return m_pDocument; }

    // The first update once the document is shown; by default OnUpdate.
    virtual void OnInitialUpdate();
    // The document changed (UpdateAllViews); by default the view repaints.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    virtual void OnDraw(CDC* pDC);

    // The view's own handlers, then the document's.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // Takes the document from the creation context.
    BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, CCreateContext* pContext = nullptr) override;

protected:
    CView() = default;
    // Leaves the document.
    ~CView() override;

    // A border becomes the sunken client edge.
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    // Views are made by their frame and go with their window.
    void PostNcDestroy() override;

    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg LRESULT OnInitialUpdateMessage(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

    CDocument* m_pDocument = nullptr;
    CCreateContext* m_pCreateContext = nullptr;  // during creation only
    friend class CDocument;
};

class CScrollView : public CView {
    DECLARE_DYNAMIC(CScrollView)
public:
    // The size of the whole view in pixels (the only mapping mode, MM_TEXT);
    // scroll bars come when the window is smaller.
    void SetScrollSizes(int nMapMode, SIZE sizeTotal);
    CSize GetTotalSize() const { return m_totalSize; }
    CPoint GetScrollPosition() const { return m_ptScroll; }
    void ScrollToPosition(POINT pt);
    // Sizes the parent frame so that the view shows the whole of its size
    // without scroll bars; with bShrinkOnly the frame never grows.
    void ResizeParentToFit(BOOL bShrinkOnly = TRUE);

protected:
    CScrollView() = default;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    DECLARE_MESSAGE_MAP()

private:
    void UpdateBars();
    void ScrollBy(int nBar, UINT nSBCode);

    CSize m_totalSize;
    CPoint m_ptScroll;
    BOOL m_bInsideUpdate = FALSE;
};

class CFormView : public CScrollView {
    DECLARE_DYNAMIC(CFormView)
public:
    // The form's window from its dialog template (a child without WS_VISIBLE);
    // the template's size becomes the view's size.
    BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, CCreateContext* pContext = nullptr) override;
    // Fills the controls from the members, then CView's first update.
    void OnInitialUpdate() override;
    // The frame's accelerators first, then the dialog keys of the form.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    explicit CFormView(UINT nIDTemplate);
    explicit CFormView(LPCSTR lpszTemplateName);

    LPCSTR m_lpszTemplateName;
};
