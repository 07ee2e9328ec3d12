#include "tree/TreeItemUpdate.h"
#include "core/ConfigTree.h"

namespace {

// The image of an object of that kind, enabled or not; the root has one.
int EnableImage(TreeKind kind, BOOL bEnabled)
{
    switch (kind) {
    case KIND_CHANNEL:
        return bEnabled ? IMG_CHANNEL : IMG_CHANNEL_DISABLED;
    case KIND_DEVICE:
        return bEnabled ? IMG_DEVICE : IMG_DEVICE_DISABLED;
    case KIND_DATABLOCK:
        return bEnabled ? IMG_DATABLOCK : IMG_DATABLOCK_DISABLED;
    default:
        return IMG_ROOT;
    }
}

} // namespace

void UpdateTreeItem(TreeKind kind, HTREEITEM hItem, LPCSTR pszName, TreeEnabled enabled)
{
    CTreeCtrl* pTree = GetConfigTree();
    if (!pTree || !hItem)
        return;
    if (pszName)
        pTree->SetItemText(hItem, pszName);
    if (enabled == TREE_IMAGE_KEPT)
        return;
    const int nImage = EnableImage(kind, enabled == TREE_ENABLED);
    pTree->SetItemImage(hItem, nImage, nImage + 1);
}
