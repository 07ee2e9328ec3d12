// CLocalDriverBrowser: the tree maintainer on the configuration tree of the
// main frame's tree bar. Items carry their object's id as item data (0 for
// the root) and an image pair that shows the object's state (TreeImages.h);
// the images come from asking the driver for each object's enable and alarm
// state. The document's current objects are its cursor: an added item is
// recorded in the current object of its kind, a device goes under the
// current channel's item and a data block under the current device's, and
// delete and rename act on the current object's item.
//
// An item of a channel or device is added with its enable state and
// whether it has children, read in one call; a placeholder child (id 0, no
// image) stands for children not yet read.
//
// The state queries show a plain box when the driver refuses them (none for
// a lost server, which goes to its own path) and answer whether they stored
// a value. Their outputs start at the values that show a problem (not
// enabled, a summary alarm, a connection error, a block error, a quality
// that is not good), so that a value that could not be read gives its item
// the warning image rather than a guess. A fill or refresh stops at the
// first query that fails: one message, not one per object left.
#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "core/BaseDriverBrowser.h"
#include "core/FillRedraw.h"
#include "core/TreeImages.h"

class CLocalDriverBrowser : public CBaseDriverBrowser
{
    DECLARE_DYNAMIC(CLocalDriverBrowser)
public:
    // Builds the image list and gives it to the tree, which stays the caller's.
    explicit CLocalDriverBrowser(CTreeCtrl* pTree);

    BOOL AddRoot(BOOL bChannels) override;
    // The adds answer FALSE also when the item went in but its state could
    // not be read.
    BOOL AddChannel(CString strName, long nChannelId) override;
    BOOL DeleteSelected(long nId) override;
    BOOL AddDevice(long nChannelId, CString strName, long nDeviceId) override;
    BOOL AddDataBlock(long nDeviceId, CString strName, long nDataBlockId) override;
    BOOL SetTreeStyle(DWORD dwStyleBit, BOOL bOn) override;
    BOOL ClearTree() override;
    BOOL RenameChannel(CString strNewName, long nId) override;
    BOOL RenameDevice(CString strNewName, long nId) override;
    BOOL RenameDataBlock(CString strNewName, long nId) override;
    // On the registered configuration tree, which holds the panes' items.
    void UpdateItem(TreeKind kind, HTREEITEM hItem, LPCSTR pszName, TreeEnabled enabled) override;

    // The state and alarm images of the whole tree from the driver; only
    // expanded items are descended into. A refresh that is asked for while
    // one runs (from inside one of its boxes) does nothing; one ends at the
    // item whose query failed. 0.
    int RefreshStateImages() override;
    // The plain images that show only whether an object is enabled. 0.
    int RefreshEnableImages() override;
    BOOL Expand(HTREEITEM hItem) override;
    TreeIdSet ExpandedIds() const override;
    // These act on the registered configuration tree, the one the document's
    // items belong to; nothing without one.
    void BeginFill() override;
    void EndFill() override;
    void SelectRoot(BOOL bShowChannels) override;
    void SelectCurrent() override;
    CString ItemText(HTREEITEM hItem) const override;
    BOOL FocusTree() override;
    BOOL TreeHasFocus() const override;
    void RefreshOpenLevels() override;
    BOOL DeferRefreshDuringFill() override;

    // "EnabledNum" of an object.
    BOOL GetEnabled(long nId, long* pnEnabled);
    // "EnabledNum" of a channel or device and whether the count of its
    // children under pszCount ("DeviceCount", "DataBlockCount") is above 0,
    // in one call; FALSE, with the enable query's message, when the enable
    // state could not be read. A count that could not be read counts as
    // children: the expansion reads the list and finds out.
    BOOL GetEnabledAndChildren(long nId, LPCSTR pszCount, long* pnEnabled, BOOL* pbChildren);
    // "DevSumAlarm" of a channel.
    BOOL GetDevSumAlarm(long nChannelId, long* pnAlarm);
    // "ConStateNum" and "DataBlockSumAlm" of a device.
    BOOL GetDeviceState(long nDeviceId, long* pnConState, long* pnDataBlockSumAlarm);
    // "LastError" and "Quality" of a data block.
    BOOL GetDataBlockState(long nDataBlockId, long* pnLastError, long* pnQuality);

    CTreeCtrl* m_pTree;
    CImageList m_imageList;
    int m_nImageIndex[IMG_COUNT];  // as the image list answered when each was added
    HTREEITEM m_hRoot;             // null while the tree has no root

private:
    // An item of a level under hParent, after the placeholder that stood for
    // the level; with a placeholder of its own when bChildren.
    HTREEITEM InsertItem(HTREEITEM hParent, const CString& strName, long nId, int nImage, BOOL bChildren);
    void AddPlaceholder(HTREEITEM hParent);
    BOOL HoldsPlaceholder(HTREEITEM hItem) const;
    void DeleteChildren(HTREEITEM hItem);
    // A new object added outside a fill under hParent, whose children were
    // never read: hParent's level as the driver holds it now, read by fill,
    // the object among it; the object's item into hCursor.
    BOOL NeedsLevelRead(HTREEITEM hParent) const;
    BOOL ReadLevel(HTREEITEM hParent, long nId, HTREEITEM& hCursor, const std::function<BOOL()>& fill);
    HTREEITEM ChildOf(HTREEITEM hParent, long nId) const;
    void SetImages(HTREEITEM hItem, int nImage);
    // The registered configuration tree when its window exists.
    static CTreeCtrl* ShownTree();
    long ItemId(HTREEITEM hItem) const;
    BOOL IsExpanded(HTREEITEM hItem) const;
    // Whether a device or block of the walk is in alarm or error.
    BOOL RefreshDeviceImages(HTREEITEM hFirstDevice);
    BOOL RefreshDataBlockImages(HTREEITEM hFirstDataBlock);
    void RefreshEnableImagesBelow(HTREEITEM hFirst, int nEnabledImage);
    // A query's boxes let timers run, which may rebuild the tree: a walk
    // stops when the items it holds may be gone, and after a failed query.
    BOOL TreeChangedSince(unsigned nGeneration) const { return m_nGeneration != nGeneration; }
    BOOL WalkEnded(unsigned nGeneration) const { return TreeChangedSince(nGeneration) || m_bQueryFailed; }

    BOOL m_bRefreshing;
    unsigned m_nGeneration;        // counts the deletions done through the maintainer
    BOOL m_bQueryFailed;           // a query failed since the refresh under way began
    std::vector<std::unique_ptr<CFillRedraw>> m_fills;  // one per fill under way, the outermost first
};
