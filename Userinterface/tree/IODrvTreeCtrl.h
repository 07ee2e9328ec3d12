// CIODrvTreeCtrl: the configuration tree of the tree bar: the root, the
// channels, the devices and the data blocks of the driver with their state
// images (TreeImages.h). It knows an item's kind only from its image. It
// handles its own notifications, reflected from its parent: it greys the
// texts of disabled objects, has the edit of a pane field taken before the
// selection or an expansion changes anything, turns a selection into the
// document's current objects and kind and updates the views, and re-reads
// an item's children from the driver whenever the user expands it while no
// fill runs.
//
// An item that is selected or made visible from code expands its collapsed
// parents on the way; those expansions refill nothing, since a refill would
// delete the very item being shown.
#pragma once
#include "Afx.h"

class CIODrvTreeCtrl : public CTreeCtrl
{
    DECLARE_DYNAMIC(CIODrvTreeCtrl)
public:
    using CTreeCtrl::InsertItem;
    // One item with that text and images; its item data starts at 0.
    HTREEITEM InsertItem(HTREEITEM hParent, LPCSTR lpszText, HTREEITEM hInsertAfter, int nImage, int nSelectedImage);
    // Sets or clears one style bit (TVS_HASBUTTONS, TVS_HASLINES,
    // TVS_LINESATROOT) and applies it in place. TRUE.
    BOOL SetStyleBit(DWORD dwStyleBit, BOOL bOn);
    // Rebuilds every channel, device and data block below the root of the
    // tree window hTree (whichever window it is; this object needs none of
    // its own) and selects the root, when hItem is an item of that tree.
    // While a fill runs or after one failed, only the root is selected.
    void RefreshTree(NMHDR* pNMHDR, LRESULT* pResult, HWND hTree, HTREEITEM hItem);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    // TVN_SELCHANGING and TVN_ITEMEXPANDING: before the selection moves or
    // an item expands or collapses, by mouse, keys or code, the pane field
    // being edited takes its edit, for the object it was typed for. The
    // change goes on whatever the server said to the value.
    afx_msg void OnChanging(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnItemExpanded(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnRClick(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    // The image of an item; -1 when it has none.
    int ItemImage(HTREEITEM hItem) const;
    long ItemId(HTREEITEM hItem) const { return static_cast<long>(GetItemData(hItem)); }
    void DeleteChildren(HTREEITEM hItem);

    int m_nRevealing = 0;  // inside a selection or a scroll into view asked for from code
};
