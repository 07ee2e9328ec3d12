/*
 * Keeps the registered tree pointer, which Get hands out without owning it.
 */
#include "tree/ConfigTree.h"

static CTreeCtrl* s_pConfigTree = nullptr;

CTreeCtrl* CConfigTree::Get()
{
    return s_pConfigTree;
}

void SetConfigTree(CTreeCtrl* pTree)
{
    s_pConfigTree = pTree;
}
