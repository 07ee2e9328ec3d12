// UpdateTreeItem: the one way a pane tells the configuration tree what
// changed of its object, by kind and enabled state: the image numbers stay
// with the tree.
#pragma once
#include "Afx.h"
#include "core/TreeImages.h"

// The enabled state a pane reports with its object's name. A rename knows
// nothing new of it and keeps the image, which may show the state of the
// running driver.
enum TreeEnabled { TREE_DISABLED, TREE_ENABLED, TREE_IMAGE_KEPT };

// Item hItem of the configuration tree, an object of that kind, takes the
// text pszName (null keeps the text) and the image pair of its kind in that
// state; nothing without a tree or an item.
void UpdateTreeItem(TreeKind kind, HTREEITEM hItem, LPCSTR pszName, TreeEnabled enabled);
