// The configuration tree control of the main frame's tree bar. Panes read an
// item's text on it and change an item through UpdateTreeItem; the frame
// registers its tree when it creates the tree bar and clears it when the bar
// goes. Null while no tree exists (a pane hosted elsewhere then leaves the
// tree alone).
#pragma once
#include "Afx.h"

CTreeCtrl* GetConfigTree();
void SetConfigTree(CTreeCtrl* pTree);
