/*
 * Keeps the document's current objects in step with the selected tree item, refills a branch when
 * it is expanded, and greys the text of disabled items. WindowProc counts the select, reveal and
 * expand requests that arrive as messages, and the notification handlers use those counts to tell
 * them from the user's own actions. OnChanging either commits the pending edit and lets a change
 * go on, or blocks it and queues it in m_deferred. A change that goes on reaches FollowSelection
 * or OnItemExpanded; a queued one is repeated by DoDeferredChanges once no fill is running.
 */
#include "tree/IODrvTreeCtrl.h"
#include "core/BaseDriverBrowser.h"
#include "model/ChannelObj.h"
#include "model/DataBlockObj.h"
#include "model/DeviceObj.h"
#include "core/TreeImages.h"
#include "core/UserInterfaceDoc.h"
#include "resource.h"

namespace {

// Posted to the tree when a change waits for a fill to end; while a fill
// still runs then (a box inside it runs the messages too), the timer tries
// again.
const UINT WM_DEFERRED_TREE_CHANGES = WM_APP + 2;
const UINT kDeferredRetryMs = 50;

// Each disabled kind covers two neighbouring image numbers, the constant and the one after it.
BOOL IsDisabledImage(int nImage)
{
    return nImage == IMG_CHANNEL_DISABLED || nImage == IMG_CHANNEL_DISABLED + 1 || nImage == IMG_DEVICE_DISABLED
           || nImage == IMG_DEVICE_DISABLED + 1 || nImage == IMG_DATABLOCK_DISABLED
           || nImage == IMG_DATABLOCK_DISABLED + 1;
}

} // namespace

IMPLEMENT_DYNAMIC(CIODrvTreeCtrl, CTreeCtrl)

BEGIN_MESSAGE_MAP(CIODrvTreeCtrl, CTreeCtrl)
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
    ON_NOTIFY_REFLECT(TVN_SELCHANGINGA, OnChanging)
    ON_NOTIFY_REFLECT(TVN_ITEMEXPANDINGA, OnChanging)
    ON_NOTIFY_REFLECT(TVN_SELCHANGEDA, OnSelChanged)
    ON_NOTIFY_REFLECT(TVN_ITEMEXPANDEDA, OnItemExpanded)
    ON_NOTIFY_REFLECT(NM_DBLCLK, OnDblClk)
    ON_NOTIFY_REFLECT(NM_RCLICK, OnRClick)
    ON_MESSAGE(WM_DEFERRED_TREE_CHANGES, OnDeferredChanges)
    ON_WM_TIMER()
END_MESSAGE_MAP()

HTREEITEM CIODrvTreeCtrl::InsertItem(HTREEITEM hParent, LPCSTR lpszText, HTREEITEM hInsertAfter, int nImage,
                                     int nSelectedImage)
{
    // TVIF_PARAM makes the control store the 0 passed as the item's lParam, the value that
    // RefreshTree reads back from the root.
    return CTreeCtrl::InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, lpszText, nImage,
                                 nSelectedImage, 0, 0, 0, hParent, hInsertAfter);
}

BOOL CIODrvTreeCtrl::SetStyleBit(DWORD dwStyleBit, BOOL bOn)
{
    // The bit is removed and, with bOn, added again in the same call, so it ends up set whether or
    // not it was set before.
    ModifyStyle(dwStyleBit, bOn ? dwStyleBit : 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    return TRUE;
}

LRESULT CIODrvTreeCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK || message == WM_KEYDOWN || message == WM_CHAR) {
        LRESULT lResult = CTreeCtrl::WindowProc(message, wParam, lParam);
        // Collapsing the branch of the selected item selects the branch's
        // item without telling.
        HTREEITEM hSelected = GetSelectedItem();
        // m_hFollowed differs only when no notification has led to FollowSelection for this item,
        // so an ordinary click doesn't update the views twice.
        if (hSelected && hSelected != m_hFollowed && m_nRequests == 0 && !IsFillRunning())
            FollowSelection(hSelected);
        return lResult;
    }
    if (message != TVM_SELECTITEM && message != TVM_ENSUREVISIBLE && message != TVM_EXPAND)
        return CTreeCtrl::WindowProc(message, wParam, lParam);
    // Selecting an item or making it visible can expand its parents, and m_nRevealing keeps
    // OnItemExpanded from refilling them. TVM_EXPAND isn't counted there, so a requested expansion
    // still refills. Both are counters and not flags because the calls nest: OnItemExpanded may
    // select an item while TVM_EXPAND is still being handled.
    const int nRevealing = message == TVM_EXPAND ? 0 : 1;
    m_nRevealing += nRevealing;
    ++m_nRequests;
    LRESULT lResult = CTreeCtrl::WindowProc(message, wParam, lParam);
    --m_nRequests;
    m_nRevealing -= nRevealing;
    return lResult;
}

// Returns -1 for a null item or a failed query. OnCustomDraw then leaves the text colour as the
// control set it.
int CIODrvTreeCtrl::ItemImage(HTREEITEM hItem) const
{
    int nImage = -1, nSelectedImage = -1;
    if (!hItem || !GetItemImage(hItem, nImage, nSelectedImage))
        return -1;
    return nImage;
}

void CIODrvTreeCtrl::DeleteChildren(HTREEITEM hItem)
{
    // Asks for the first child anew each time, since the handle just deleted can't be used to
    // reach the next sibling.
    while (HTREEITEM hChild = GetChildItem(hItem))
        DeleteItem(hChild);
}

void CIODrvTreeCtrl::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    NMTVCUSTOMDRAW* pDraw = reinterpret_cast<NMTVCUSTOMDRAW*>(pNMHDR);
    *pResult = 0;
    // Without this answer the control would send no CDDS_ITEMPREPAINT, and the colours below would
    // not be set.
    if (pDraw->nmcd.dwDrawStage == CDDS_PREPAINT) {
        *pResult = CDRF_NOTIFYITEMDRAW;
        return;
    }
    if (pDraw->nmcd.dwDrawStage != CDDS_ITEMPREPAINT)
        return;
    int nImage = ItemImage(reinterpret_cast<HTREEITEM>(pDraw->nmcd.dwItemSpec));
    if (IsDisabledImage(nImage))
        pDraw->clrText = ::GetSysColor(COLOR_GRAYTEXT);
    else if (nImage >= 1 && nImage < IMG_COUNT)
        pDraw->clrText = ::GetSysColor(COLOR_WINDOWTEXT);
    // Only normal text turns to the highlight colour: a disabled item stays grey when selected, on
    // the highlight background.
    if (pDraw->nmcd.uItemState & CDIS_SELECTED) {
        if (pDraw->clrText == ::GetSysColor(COLOR_WINDOWTEXT))
            pDraw->clrText = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
        pDraw->clrTextBk = ::GetSysColor(COLOR_HIGHLIGHT);
    }
}

// Serves both the selection and the expansion notification, before the change takes place; a
// result of TRUE stops it. During a fill, changes requested by message, such as the fill's own
// SelectItem, pass because m_nRequests is above 0. A request from another thread raises that count
// too, hence the separate InSendMessage test. The queue holds ids and not handles, as a fill may
// delete the item and insert it again.
void CIODrvTreeCtrl::OnChanging(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    CUserInterfaceDoc* pDoc = CUserInterfaceDoc::FromMainWnd();
    if (!pDoc)
        return;
    // Another thread's request (another program's) may come in while the
    // program waits for the server, when the server refuses its calls: it
    // is done from the program's own queue.
    if ((IsFillRunning() && m_nRequests == 0) || ::InSendMessage()) {
        const NMTREEVIEWA* pTreeView = reinterpret_cast<NMTREEVIEWA*>(pNMHDR);
        const HTREEITEM hItem = pTreeView->itemNew.hItem;
        if (pNMHDR->code == TVN_SELCHANGINGA) {
            Defer({ DeferredChange::SELECT, ItemId(hItem), 0 });
        } else {
            // The mask drops modifier bits. A toggle has both bits set, so it is settled now by
            // the item's state: an expanded item gives TVE_COLLAPSE. Repeated later as a toggle,
            // it could go the wrong way.
            UINT nAction = pTreeView->action & (TVE_EXPAND | TVE_COLLAPSE);
            if (nAction != TVE_EXPAND && nAction != TVE_COLLAPSE)
                nAction = (GetItemState(hItem, TVIS_EXPANDED) & TVIS_EXPANDED) ? TVE_COLLAPSE : TVE_EXPAND;
            Defer({ DeferredChange::EXPAND, ItemId(hItem), nAction });
        }
        *pResult = TRUE;
        return;
    }
    // Done before the selection moves, while the document's current objects are still those that
    // the shown pane was filled for.
    pDoc->CommitPendingEdit();
}

void CIODrvTreeCtrl::OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    FollowSelection(reinterpret_cast<NMTREEVIEWA*>(pNMHDR)->itemNew.hItem);
}

// The item's image gives its kind, and the objects above it come from climbing the parents: a data
// block sets itself, its device and its channel. An item of no known kind changes nothing. Objects
// below the selected kind keep their old ids, so m_nCurObjKind has to be read along with them.
void CIODrvTreeCtrl::FollowSelection(HTREEITEM hItem)
{
    CUserInterfaceDoc* pDoc = CUserInterfaceDoc::FromMainWnd();
    TreeKind kind = TreeKindOfImage(ItemImage(hItem));
    if (!pDoc || kind == KIND_NONE)
        return;
    m_hFollowed = hItem;
    HTREEITEM hDevice = hItem;
    HTREEITEM hChannel = hItem;
    switch (kind) {
    case KIND_DATABLOCK:
        pDoc->m_pCurDataBlock->SetId(ItemId(hItem));
        pDoc->m_pCurDataBlock->m_hItem = hItem;
        hDevice = GetParentItem(hItem);
        hChannel = GetParentItem(hDevice);
        break;
    case KIND_DEVICE:
        hChannel = GetParentItem(hItem);
        break;
    default:
        break;
    }
    if (kind == KIND_DEVICE && pDoc->m_bConfigMode) {
        // Its pane reads the device as it shows it: one read, not two.
        pDoc->m_pCurDevice->SetIdWithoutLoad(ItemId(hDevice));
        pDoc->m_pCurDevice->m_hItem = hDevice;
    } else if (kind == KIND_DEVICE || kind == KIND_DATABLOCK) {
        pDoc->m_pCurDevice->SetId(ItemId(hDevice));
        pDoc->m_pCurDevice->m_hItem = hDevice;
    }
    if (kind != KIND_ROOT) {
        pDoc->m_pCurChannel->SetId(ItemId(hChannel));
        pDoc->m_pCurChannel->m_hItem = hChannel;
    }
    // Set before the views are updated, since the view picks its pane by the kind of the selected
    // object.
    pDoc->m_nCurObjKind = kind;
    pDoc->UpdateAllViews(nullptr, 0, nullptr);
}

// Only an expansion that refills moves the current objects: the fill needs
// them as its cursor, and it ends by selecting the item, which points them
// at the selection again. Any other expansion or collapse leaves them on
// the selection, so that the shown pane keeps working on the object it
// shows. The new children come collapsed.
void CIODrvTreeCtrl::OnItemExpanded(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    NMTREEVIEWA* pTreeView = reinterpret_cast<NMTREEVIEWA*>(pNMHDR);
    HTREEITEM hItem = pTreeView->itemNew.hItem;
    CUserInterfaceDoc* pDoc = CUserInterfaceDoc::FromMainWnd();
    // m_nRevealing is above 0 when a parent opens only to show an item. A refill then would delete
    // the very item being selected or revealed.
    const BOOL bRefill = (pTreeView->action & (TVE_EXPAND | TVE_COLLAPSE)) == TVE_EXPAND && m_nRevealing == 0;
    if (!pDoc || !hItem || !bRefill || pDoc->m_bTreeLoaded != 1)
        return;
    const long nId = ItemId(hItem);
    switch (TreeKindOfImage(ItemImage(hItem))) {
    case KIND_ROOT:
        DeleteChildren(hItem);
        pDoc->FillTreeSelectRoot();
        break;
    case KIND_CHANNEL:
        pDoc->m_pCurChannel->SetId(nId);
        pDoc->m_pCurChannel->m_hItem = hItem;
        DeleteChildren(hItem);
        pDoc->FillChannelSubtree(nId);
        break;
    case KIND_DEVICE:
        pDoc->m_pCurDevice->SetIdWithoutLoad(nId);
        pDoc->m_pCurDevice->m_hItem = hItem;
        DeleteChildren(hItem);
        pDoc->FillDeviceSubtree(nId);
        break;
    default:
        return;
    }
    SelectItem(hItem);
}

void CIODrvTreeCtrl::OnDblClk(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    CUserInterfaceDoc* pDoc = CUserInterfaceDoc::FromMainWnd();
    HTREEITEM hSelected = GetSelectedItem();
    // A root without children has nothing to expand, so no expansion would start the fill. With
    // children, the double click expands the root and OnItemExpanded does the work.
    if (pDoc && ItemImage(hSelected) == IMG_ROOT && pDoc->m_bTreeLoaded == 1 && !GetChildItem(hSelected))
        pDoc->FillTreeSelectRoot();
}

void CIODrvTreeCtrl::OnRClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
}

void CIODrvTreeCtrl::RefreshTree(NMHDR* pNMHDR, LRESULT* pResult, HWND hTree, HTREEITEM hItem)
{
    pNMHDR->hwndFrom = hTree;
    HTREEITEM hRoot = TreeView_GetRoot(hTree);
    // Moves the selection to the root first, so that the deletions below don't remove the selected
    // item. This holds even when hItem proves invalid and the method returns early.
    TreeView_SelectItem(hTree, hRoot);
    TVITEMA item = {};
    item.mask = TVIF_HANDLE;
    item.hItem = hItem;
    if (!hItem || !::SendMessageA(hTree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)))
        return;
    CUserInterfaceDoc* pDoc = CUserInterfaceDoc::FromMainWnd();
    if (pDoc && pDoc->m_bTreeLoaded == 1 && hRoot) {
        // Collected before the children are deleted, because their expanded state goes with them.
        // Without a maintainer the set is empty.
        const TreeIdSet expanded = g_pDriverBrowser ? g_pDriverBrowser->ExpandedIds() : TreeIdSet();
        while (HTREEITEM hChild = TreeView_GetChild(hTree, hRoot))
            TreeView_DeleteItem(hTree, hChild);
        TVITEMA root = {};
        root.mask = TVIF_HANDLE | TVIF_PARAM;
        root.hItem = hRoot;
        ::SendMessageA(hTree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&root));
        pDoc->RefreshSubtree(static_cast<long>(root.lParam), hTree, hRoot, expanded);
    }
    TreeView_SelectItem(hTree, TreeView_GetRoot(hTree));
    *pResult = 0;
}

void CIODrvTreeCtrl::DeferRefresh()
{
    Defer({ DeferredChange::REFRESH, 0, 0 });
}

// An unloaded document counts as a fill only once the tree has a root item; an empty tree or a
// missing document gives FALSE.
BOOL CIODrvTreeCtrl::IsFillRunning() const
{
    const CUserInterfaceDoc* pDoc = CUserInterfaceDoc::FromMainWnd();
    return pDoc && pDoc->m_bTreeLoaded != TRUE && GetRootItem();
}

void CIODrvTreeCtrl::Defer(const DeferredChange& change)
{
    // Only the first entry posts the message. Later ones join the queue and are done in the same
    // pass, in the order they came.
    if (m_deferred.empty())
        PostMessage(WM_DEFERRED_TREE_CHANGES);
    m_deferred.push_back(change);
}

LRESULT CIODrvTreeCtrl::OnDeferredChanges(WPARAM, LPARAM)
{
    DoDeferredChanges();
    return 0;
}

void CIODrvTreeCtrl::OnTimer(UINT_PTR nIDEvent)
{
    // The tree control runs timers of its own on this window, so other ids go on to the default
    // handling.
    if (nIDEvent != kDeferredChangesTimer) {
        Default();
        return;
    }
    DoDeferredChanges();
}

void CIODrvTreeCtrl::DoDeferredChanges()
{
    if (m_deferred.empty())
        return;
    if (IsFillRunning()) {
        // The queue stays as it is for the next try. Setting the timer again under the same id
        // restarts it and doesn't add a second one.
        SetTimer(kDeferredChangesTimer, kDeferredRetryMs);
        return;
    }
    KillTimer(kDeferredChangesTimer);
    // The queue is emptied before any change runs, because selecting or expanding can start a fill
    // and defer further changes. Those then find an empty queue and post a new message.
    const std::vector<DeferredChange> changes = std::move(m_deferred);
    m_deferred.clear();
    // Each item is looked up only when its turn comes: an expansion earlier in the list may have
    // replaced its children, and a later selection of a child then finds the new item by its id.
    for (const DeferredChange& change : changes) {
        if (change.kind == DeferredChange::REFRESH) {
            // Posted and not sent, so the rebuild starts after this loop and the remaining changes
            // still work on the present tree.
            if (CWnd* pMainWnd = AfxGetMainWnd())
                pMainWnd->PostMessage(WM_COMMAND, ID_REFRESH_TREE);
            continue;
        }
        // The object may be gone with the fill: then so is the change.
        HTREEITEM hItem = FindItemOf(change.nId, GetRootItem());
        if (!hItem)
            continue;
        if (change.kind == DeferredChange::SELECT) {
            SelectItem(hItem);
            continue;
        }
        // An item opened before tells nothing of a programmatic expansion:
        // the user's comes with its refill.
        SetItemState(hItem, 0, TVIS_EXPANDEDONCE);
        Expand(hItem, change.nAction);
    }
}

// Searches depth first through hFrom, its following siblings and their branches, and returns the
// first match. A null hFrom, as in an empty tree or below a leaf, gives null and ends the
// recursion.
HTREEITEM CIODrvTreeCtrl::FindItemOf(long nId, HTREEITEM hFrom) const
{
    for (HTREEITEM hItem = hFrom; hItem; hItem = GetNextSiblingItem(hItem)) {
        if (ItemId(hItem) == nId)
            return hItem;
        if (HTREEITEM hFound = FindItemOf(nId, GetChildItem(hItem)))
            return hFound;
    }
    return nullptr;
}
