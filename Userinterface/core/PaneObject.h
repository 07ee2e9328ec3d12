// PaneObject: the driver object that a configuration pane writes its fields
// to and renames in the tree.
//
// A pane that a dialog embeds works on the document's current object of its
// kind, which stays where it is while the dialog is open. The form view pins
// each of its panes to the object it fills it for: the current objects move
// with the tree's selection and the tree's fills, and a field left after
// they moved still belongs to the object it was typed for. A pane of a
// connection that is gone stands for no object and keeps its edits, as in
// local-edit mode.
#pragma once
#include "Afx.h"

struct PaneObject {
    enum Binding { CURRENT, PINNED, NONE };

    Binding binding = CURRENT;
    long nId = 0;
    HTREEITEM hItem = nullptr;

    static PaneObject Pinned(long nId, HTREEITEM hItem) { return { PINNED, nId, hItem }; }
    static PaneObject None() { return { NONE, 0, nullptr }; }

    // The object itself, given the current object of the pane's kind: that
    // one for a pane that follows it.
    PaneObject Resolved(long nCurrentId, HTREEITEM hCurrentItem) const
    {
        return binding == CURRENT ? Pinned(nCurrentId, hCurrentItem) : *this;
    }
    BOOL IsSet() const { return binding != NONE; }
    // Whether a resolved object is the one of that id.
    BOOL Is(long nOtherId) const { return binding == PINNED && nId == nOtherId; }
};
