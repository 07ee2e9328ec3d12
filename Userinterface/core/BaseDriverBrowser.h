// CBaseDriverBrowser: the tree maintainer. Every change of the configuration
// tree's items, its selection and its focus goes through the one
// maintainer, g_pDriverBrowser: nothing outside tree/ holds the control.
// Ids are the driver's object handles; the document's current objects tell
// which items an operation works on.
//
// The tree shows a level when it comes into sight: an item whose children
// have not been read carries a placeholder child instead, which gives it
// its "+" button. A fill adds a whole level below one item, and its first
// item takes the placeholder's place.
#pragma once
#include <set>
#include "Afx.h"
#include "core/TreeImages.h"

// The enabled state a pane reports with its object's name. A rename knows
// nothing new of it and keeps the image, which may show the state of the
// running driver.
enum TreeEnabled { TREE_DISABLED, TREE_ENABLED, TREE_IMAGE_KEPT };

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
    // Item hItem, an object of that kind, takes the text pszName (null keeps
    // the text) and the image pair of its kind in that state; nothing
    // without a tree or an item.
    virtual void UpdateItem(TreeKind, HTREEITEM, LPCSTR, TreeEnabled) {}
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

    // The tree is not drawn from BeginFill to its EndFill: a fill draws it
    // once, whole, when the outermost one ends.
    virtual void BeginFill() {}
    virtual void EndFill() {}
    // Selects the root; with bShowChannels its first child is scrolled into
    // view, which opens the root, and the root selected again.
    virtual void SelectRoot(BOOL /*bShowChannels*/) {}
    // Scrolls the current object's item of the document's selection kind
    // into view and selects it.
    virtual void SelectCurrent() {}
    // The text of hItem; empty without a tree or an item.
    virtual CString ItemText(HTREEITEM) const { return CString(); }
    // Gives the tree the focus when it is shown; FALSE when it is not.
    virtual BOOL FocusTree() { return FALSE; }
    virtual BOOL TreeHasFocus() const { return FALSE; }
    // Reads every open level again, the selected one with them, and
    // selects the root.
    virtual void RefreshOpenLevels() {}
    // A refresh asked for while a fill runs in the tree waits for its end:
    // TRUE when it was held back so.
    virtual BOOL DeferRefreshDuringFill() { return FALSE; }
};

extern CBaseDriverBrowser* g_pDriverBrowser;
