#include "core/ConfigTree.h"

static CTreeCtrl* s_pConfigTree = nullptr;

CTreeCtrl* GetConfigTree()
{
    return s_pConfigTree;
}

void SetConfigTree(CTreeCtrl* pTree)
{
    s_pConfigTree = pTree;
}

void CollapseTreeChildren(HWND hTree, HTREEITEM hItem)
{
    for (HTREEITEM hChild = TreeView_GetChild(hTree, hItem); hChild; hChild = TreeView_GetNextSibling(hTree, hChild)) {
        if (TreeView_GetItemState(hTree, hChild, TVIS_EXPANDED) & TVIS_EXPANDED)
            TreeView_Expand(hTree, hChild, TVE_COLLAPSE);
    }
}
