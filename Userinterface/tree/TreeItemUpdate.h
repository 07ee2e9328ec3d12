// UpdateTreeItem: the one way a pane tells the configuration tree what
// changed of its object, by kind and enabled state: the tree maintainer
// keeps the image numbers.
#pragma once
#include "Afx.h"
#include "core/BaseDriverBrowser.h"

// Item hItem of the configuration tree, an object of that kind, takes the
// text pszName (null keeps the text) and the image pair of its kind in that
// state; nothing without a tree maintainer, a tree or an item.
void UpdateTreeItem(TreeKind kind, HTREEITEM hItem, LPCSTR pszName, TreeEnabled enabled);
