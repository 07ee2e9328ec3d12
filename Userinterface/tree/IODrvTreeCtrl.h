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
//
// The pane, the current objects and the commands follow the selected item,
// also where the selection moves without a notification (collapsing the
// branch that holds it). A selection, expansion or refresh that the user
// asks for while a fill or an add runs (the program runs its messages while
// it waits on the server) is refused there and done after it: the fill adds
// its items below the current objects, which the selection would move.
#pragma once
#include <vector>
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
    // Reads again the root's channels of the tree window hTree (whichever
    // window it is; this object needs none of its own) and the levels that
    // showed their children, which show them again, and selects the root,
    // when hItem is an item of that tree. While a fill runs, only the root
    // is selected.
    void RefreshTree(NMHDR* pNMHDR, LRESULT* pResult, HWND hTree, HTREEITEM hItem);
    // Whether a fill or an add runs in the tree.
    BOOL IsFillRunning() const;
    // The timer that tries again the changes held back while a fill runs,
    // when the fill outlasts the message that asks for them.
    static const UINT_PTR kDeferredChangesTimer = 0x4F44;
    // A refresh of the tree asked for while a fill runs: done after it.
    void DeferRefresh();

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
    afx_msg LRESULT OnDeferredChanges(WPARAM wParam, LPARAM lParam);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    // A change the user asked for during a fill, by the object it concerns.
    struct DeferredChange {
        enum Kind { SELECT, EXPAND, REFRESH } kind;
        long nId;
        UINT nAction;  // TVE_EXPAND or TVE_COLLAPSE
    };
    void Defer(const DeferredChange& change);
    // Does the changes asked for during a fill, once no fill runs.
    void DoDeferredChanges();
    // The current objects, the kind and the views follow the item.
    void FollowSelection(HTREEITEM hItem);
    HTREEITEM FindItemOf(long nId, HTREEITEM hFrom) const;

    // The image of an item; -1 when it has none.
    int ItemImage(HTREEITEM hItem) const;
    long ItemId(HTREEITEM hItem) const { return static_cast<long>(GetItemData(hItem)); }
    void DeleteChildren(HTREEITEM hItem);

    int m_nRevealing = 0;  // inside a selection or a scroll into view asked for from code
    int m_nRequests = 0;   // inside a selection, expansion or scroll asked for from code
    HTREEITEM m_hFollowed = nullptr;  // the item the current objects and the views stand for
    std::vector<DeferredChange> m_deferred;
};
