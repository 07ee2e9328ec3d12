// The configuration tree control of the main frame's tree bar: the frame
// registers its tree when it creates the tree bar and clears it when the
// bar goes. Null while no tree exists (a pane hosted elsewhere then leaves
// the tree alone). Only the tree maintainer reaches the control: the
// document, the view and the panes go through it (g_pDriverBrowser).
#pragma once
#include "Afx.h"

void SetConfigTree(CTreeCtrl* pTree);

class CConfigTree
{
    static CTreeCtrl* Get();
    friend class CLocalDriverBrowser;
};
