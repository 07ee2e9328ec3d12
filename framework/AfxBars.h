// Control bars: the windows that a frame lays out around its view. A bar
// keeps a bar style (CBRS_*) beside its window style: its side, its
// borders, whether it docks, floats, sizes itself and shows tooltips and
// fly-by help. CToolBar holds buttons from a toolbar resource, CStatusBar
// the message pane and the key indicators, CDialogBar the controls of a
// dialog template.
#pragma once
#include "AfxWnd.h"
#include "AfxRes.h"
#include <vector>

class CDockBar;
class CDockContext;

// Bar styles
#define CBRS_ALIGN_LEFT 0x1000L
#define CBRS_ALIGN_TOP 0x2000L
#define CBRS_ALIGN_RIGHT 0x4000L
#define CBRS_ALIGN_BOTTOM 0x8000L
#define CBRS_ALIGN_ANY 0xF000L
#define CBRS_BORDER_LEFT 0x0100L
#define CBRS_BORDER_TOP 0x0200L
#define CBRS_BORDER_RIGHT 0x0400L
#define CBRS_BORDER_BOTTOM 0x0800L
#define CBRS_BORDER_ANY 0x0F00L
#define CBRS_TOOLTIPS 0x0010L
#define CBRS_FLYBY 0x0020L
#define CBRS_SIZE_DYNAMIC 0x0004L
#define CBRS_FLOATING 0x0001L
#define CBRS_GRIPPER 0x00400000L
#define CBRS_ORIENT_HORZ (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)
#define CBRS_ORIENT_VERT (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)
#define CBRS_TOP (CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM)
#define CBRS_BOTTOM (CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP)
#define CBRS_LEFT (CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT)
#define CBRS_RIGHT (CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT)
// The bits of a Create style that are bar style, not window style.
#define CBRS_ALL 0x0040FFFFL

// What CalcDynamicLayout is asked for.
#define LM_STRETCH 0x01   // the bar spans its parent's whole length
#define LM_HORZ 0x02      // horizontal, else vertical
#define LM_MRUWIDTH 0x04  // floating: the size it had last
#define LM_HORZDOCK 0x08  // docked at the top or bottom
#define LM_VERTDOCK 0x10  // docked at the left or right
#define LM_LENGTHY 0x20   // floating: nLength is the height the user drags to, else the width

class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)
public:
    ~CControlBar() override;

    DWORD GetBarStyle() const { return m_dwStyle; }
    virtual void SetBarStyle(DWORD dwStyle);
    // The sides (CBRS_ALIGN_*) the bar may dock at; 0 makes it stay where it is.
    void EnableDocking(DWORD dwDockStyle);
    BOOL IsFloating() const;
    // The bar's own visibility, whatever its frame's.
    BOOL IsVisible() const;
    // The frame the bar sits in: the mini frame while it floats.
    CFrameWnd* GetDockingFrame() const;

    // The bar's size: with bStretch along the whole side, bHorz horizontal.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    // The size the bar wants, asked by its dock bar, its floating frame, its
    // frame and the drag that moves it: dwMode holds the LM_ flags, nLength
    // the length the user drags a floating bar to (-1 when none). By default
    // the fixed size. A docked bar longer than its side gets the side's length.
    virtual CSize CalcDynamicLayout(int nLength, DWORD dwMode);
    // Brings buttons and panes up to date through the handlers of pTarget;
    // with bDisableIfNoHndler a command that nothing handles is disabled.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler);
    // Moves the bar to its side of rectRemaining, which keeps the rest.
    virtual void PlaceInParent(CRect& rectRemaining, BOOL bStretch);
    // The space that the borders and the gripper take from a bar's window.
    CSize GetNonClientSize(BOOL bHorz) const;

    DWORD m_dwStyle = 0;             // bar style
    DWORD m_dwDockStyle = 0;         // the sides it may dock at
    CFrameWnd* m_pDockSite = nullptr;   // the frame that lays it out and gets its commands
    CDockBar* m_pDockBar = nullptr;     // the dock bar it sits in, if any
    CDockContext* m_pDockContext = nullptr;

protected:
    CControlBar() = default;

    // Creates the bar's window: dwStyle mixes window and bar styles,
    // dwCtrlStyle holds the window class's own styles.
    BOOL CreateBar(LPCSTR lpszClassName, DWORD dwStyle, DWORD dwCtrlStyle, CWnd* pParentWnd, UINT nID);
    // Moves the window to its side of rectRemaining with that size, which it
    // takes off rectRemaining.
    void TakeSide(CRect& rectRemaining, CSize size);
    // Takes the borders and gripper from a window rectangle.
    virtual void CalcInsideRect(CRect& rect, BOOL bHorz) const;
    // The etched lines of the borders (CBRS_BORDER_*) along the rectangle's edges.
    static void DrawBorders(CDC& dc, const CRect& rect, DWORD dwBorders);
    // The button under a point of the client area, -1 for none: a click
    // elsewhere starts moving the bar.
    virtual int HitTestTool(CPoint point) const;

    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg LRESULT OnNcCalcSize(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNcPaint(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

class CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)
public:
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
    // The buttons of a toolbar resource (TOOLBAR in the resource script:
    // button size and command ids, SEPARATOR for a gap) and their images
    // from the bitmap of the same id, a bitmap of at most 256 colours whose
    // light grey, grey, white and black take the system's button colours.
    BOOL LoadToolBar(UINT nIDResource);

    int GetCount() const;
    UINT GetItemID(int nIndex) const;  // 0 for a separator
    int CommandToIndex(UINT nIDFind) const;
    void GetItemRect(int nIndex, LPRECT lpRect) const;

    // Turns the tooltips on and off with CBRS_TOOLTIPS.
    void SetBarStyle(DWORD dwStyle) override;
    // One row, or one column while docked at the left or right.
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    // Enables and checks the buttons.
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

    ~CToolBar() override;

protected:
    int HitTestTool(CPoint point) const override;

private:
    HBITMAP m_hbmImageWell = nullptr;
};

class CStatusBar : public CControlBar {
    DECLARE_DYNAMIC(CStatusBar)
public:
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT nID = AFX_IDW_STATUS_BAR);
    // One pane per id: ID_SEPARATOR makes the message pane, which takes the
    // room the others leave; any other id a pane as wide as the id's string.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

    int GetCount() const { return static_cast<int>(m_panes.size()); }
    BOOL SetPaneText(int nIndex, LPCSTR lpszNewText, BOOL bUpdate = TRUE);

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    // A pane's update handler shows its text (Enable) or blanks it, and may set it.
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    struct Pane {
        UINT nID;
        int cxWidth;       // of the text, for all but the message pane
        CString strText;   // what the pane shows when enabled
        BOOL bEnabled;
    };
    void UpdateParts();
    void ShowPane(int nIndex);
    class CStatusCmdUI;

    std::vector<Pane> m_panes;
    int m_cyBar = 0;
};

class CDialogBar : public CControlBar {
    DECLARE_DYNAMIC(CDialogBar)
public:
    // The bar from a child dialog template without WS_VISIBLE; the bar
    // shows once created. The template's size becomes m_sizeDefault.
    BOOL Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID);
    BOOL Create(CWnd* pParentWnd, LPCSTR lpszTemplateName, UINT nStyle, UINT nID);

    // The template's size, or the whole side with bStretch.
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;

    CSize m_sizeDefault;

protected:
    // What the bar's own map leaves goes to its frame.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
