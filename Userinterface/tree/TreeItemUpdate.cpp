/*
 * Passes a pane's change to the registered maintainer, whose virtual UpdateItem decides its
 * effect.
 */
#include "tree/TreeItemUpdate.h"

void UpdateTreeItem(TreeKind kind, HTREEITEM hItem, LPCSTR pszName, TreeEnabled enabled)
{
    if (g_pDriverBrowser)
        g_pDriverBrowser->UpdateItem(kind, hItem, pszName, enabled);
}
