/*
 * Keeps one unowned pointer; setting it never touches the control itself.
 */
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
