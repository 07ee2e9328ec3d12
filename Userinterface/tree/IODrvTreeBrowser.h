// CIODrvTreeBrowser: the tree bar, a resizable dialog bar that holds the
// configuration tree inside a margin of 10 pixels. Docked at the left or
// right edge it spans the whole height of its side, and the user drags its
// inner edge to change its width; floating, the tree follows the size of
// its frame. The bar writes its sizes to the application profile (section
// "Misc") when it is destroyed.
#pragma once
#include "Afx.h"
#include "tree/IODrvTreeCtrl.h"

class CIODrvTreeBrowser : public CDialogBar
{
    DECLARE_DYNAMIC(CIODrvTreeBrowser)
public:
    CIODrvTreeBrowser();

    // The bar from its dialog template, then the tree (id 1000); both sizes
    // start at the template's. FALSE when the bar can't be made.
    BOOL Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID, BOOL bSyncDockedSize);
    // Buttons, lines and lines at the root on. TRUE.
    BOOL SetTreeLines();

    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;

    CIODrvTreeCtrl m_tree;
    CSize m_sizeDocked;
    CSize m_sizeFloating;
    BOOL m_bSyncDockedSize;       // a resize of the floating bar sets the docked size too
    HCURSOR m_hSplitCursor;       // over the inner edge and while it is dragged
    CRect m_rectTracker;          // the drag band on screen, in the main window's client coordinates
    BOOL m_bTracking;             // the inner edge is being dragged

protected:
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    // Draws the band at rect with an inverting pen; the band drawn before,
    // if any, is drawn once more first, which erases it.
    void OnInvertTracker(const CRect& rect);

private:
    // The tree inside the bar's margin: floating, in a bar of cx by cy (0
    // for the floating size); docked, the bar over its side's whole height.
    void LayOutTree(int cx, int cy);
    // Whether the point, in the bar's client coordinates, lies on the inner edge.
    BOOL IsInEdgeBand(CPoint point) const;
    void DrawBand(const CRect& rect);
};
