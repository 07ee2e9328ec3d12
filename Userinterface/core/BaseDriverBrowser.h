// CBaseDriverBrowser: the tree maintainer. Every change of the configuration
// tree's items goes through the one maintainer, g_pDriverBrowser. Ids are
// the driver's object handles; the document's current objects tell which
// items an operation works on.
//
// The tree shows a level when it comes into sight: an item whose children
// have not been read carries a placeholder child instead, which gives it
// its "+" button. A fill adds a whole level below one item, and its first
// item takes the placeholder's place.
#pragma once
#include <set>
#include "Afx.h"

// The ids of the objects whose items show their children.
using TreeIdSet = std::set<long>;

class CBaseDriverBrowser : public CObject
{
    DECLARE_DYNAMIC(CBaseDriverBrowser)
public:
    // The root item, selected; with the placeholder of its channels when
    // bChannels.
    virtual BOOL AddRoot(BOOL bChannels) = 0;
    // A channel item under the root, with a placeholder when the channel has
    // devices. The adds answer FALSE when something failed on the way (the
    // item may stand all the same): a fill stops there. An add outside a
    // fill (a new object) under an item whose children were never read
    // reads that item's level, the new object with it.
    virtual BOOL AddChannel(CString strName, long nChannelId) = 0;
    // Deletes the current object's item of the document's selection kind.
    virtual BOOL DeleteSelected(long nId) = 0;
    // A device item under the current channel's item, with a placeholder
    // when the device has data blocks.
    virtual BOOL AddDevice(long nChannelId, CString strName, long nDeviceId) = 0;
    // A data-block item under the current device's item.
    virtual BOOL AddDataBlock(long nDeviceId, CString strName, long nDataBlockId) = 0;
    // Sets or clears one style bit of the tree: TVS_HASBUTTONS,
    // TVS_HASLINES or TVS_LINESATROOT.
    virtual BOOL SetTreeStyle(DWORD dwStyleBit, BOOL bOn) = 0;
    // Deletes every item.
    virtual BOOL ClearTree() = 0;
    // Give the current channel's, device's or data block's item a new text.
    virtual BOOL RenameChannel(CString strNewName, long nId) = 0;
    virtual BOOL RenameDevice(CString strNewName, long nId) = 0;
    virtual BOOL RenameDataBlock(CString strNewName, long nId) = 0;
    // The state and alarm images of the whole tree from the driver, and the
    // plain images that show only whether an object is enabled; a
    // maintainer without state images does nothing. 0.
    virtual int RefreshStateImages() { return 0; }
    virtual int RefreshEnableImages() { return 0; }
    // Shows the children that a fill has just added below hItem; a
    // placeholder that no child replaced (the level was empty) goes.
    virtual BOOL Expand(HTREEITEM hItem) = 0;
    // The objects below the root whose items show their children, seen by
    // the user: every item above each of them shows its children too.
    virtual TreeIdSet ExpandedIds() const = 0;
};

extern CBaseDriverBrowser* g_pDriverBrowser;
