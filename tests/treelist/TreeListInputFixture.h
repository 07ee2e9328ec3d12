// A tree-list on a shown parent, driven the way a user drives it: keys with
// the modifiers held through the key-state seam, clicks at the places of
// items and cells, painting into a memory DC so that hit-testing knows the
// text widths.
#pragma once
#include "TreeListFixture.h"
#include "FakeKeyState.h"

class TreeListInputTest : public TreeListTest {
protected:
    // The parent comes on screen and the control takes the focus.
    void ShowAndFocus();
    // One full paint pass: text widths and shown images are measured.
    void PaintNow() const;
    // The middle of an item's text in a column (0: the tree column).
    POINT TextPoint(HTREEITEM item, int column = 0) const;
    POINT ButtonPoint(HTREEITEM item) const;
    void Click(UINT message, POINT point, WPARAM keys = 0) const;
    void Key(WPARAM key, LPARAM flags = 1) const;
    HTREEITEM Caret() const { return Next(TVGN_CARET); }
    int CaretColumn() const { return static_cast<int>(Send(TVM_GETNEXTITEM, TLGN_CARETCOLUMN)); }
    UINT FirstRow() const { return StateRecord()->firstVisibleRow; }
    bool Selected(HTREEITEM item) const { return ItemState(item, TVIS_SELECTED) != 0; }
    std::vector<HTREEITEM> SelectedItems() const;
    void SetCell(HTREEITEM item, int column, const char* text) const;
    void SetExtendedStyle(UINT style) const { Send(TVM_SETEXTENDEDSTYLE, 0, style); }

    FakeKeyState keys;
};
