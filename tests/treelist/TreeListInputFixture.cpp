/*
 * Turns a user's actions into messages for the tree-list. Places come from the control's own item
 * rectangles and state record, so a test asks for a point and hands it to Click. Text widths are
 * known only after a paint pass, so PaintNow comes first where a hit depends on them.
 */
#include "TreeListInputFixture.h"

void TreeListInputTest::ShowAndFocus()
{
    ShowWindow(parent.Window(), SW_SHOW);
    SetForegroundWindow(parent.Window());
    SetFocus(tree);
    ASSERT_EQ(GetFocus(), tree) << "the test needs the keyboard focus";
    // Drops the notifications caused by showing and focusing, so that a test sees only its own.
    parent.ClearRecords();
}

void TreeListInputTest::PaintNow() const
{
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 800, 600);
    HGDIOBJ old = SelectObject(dc, bitmap);
    Send(WM_PAINT, reinterpret_cast<WPARAM>(dc));
    // A bitmap can't be deleted while it is selected into a DC, so the old one goes back first.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
}

POINT TreeListInputTest::TextPoint(HTREEITEM item, int column) const
{
    RECT rect;
    const WPARAM code = 1 | 0x80 | (static_cast<WPARAM>(column) << 24);
    EXPECT_TRUE(ItemRect(item, code, &rect));
    return { rect.left + 3, (rect.top + rect.bottom) / 2 };
}

POINT TreeListInputTest::ButtonPoint(HTREEITEM item) const
{
    RECT rect;
    EXPECT_TRUE(ItemRect(item, 0, &rect));
    const TreeListWindowState* s = StateRecord();
    int depth = 0;
    for (HTREEITEM up = Next(TVGN_PARENT, item); up; up = Next(TVGN_PARENT, up))
        ++depth;
    // Goes to the item's indent level, then back one indent to its button column. Unscrolled and
    // with root lines, a root item gives buttonCentre + 1, and each level below adds one indent.
    const int x = -s->scrollOffsetX + s->indent * (depth + (s->rootLines ? 1 : 0)) - s->indent + s->buttonCentre + 1;
    return { x, (rect.top + rect.bottom) / 2 };
}

void TreeListInputTest::Click(UINT message, POINT point, WPARAM modifiers) const
{
    Send(message, modifiers, MAKELPARAM(point.x, point.y));
    // The modifiers go with the button-down only.
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK)
        Send(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    else
        Send(WM_RBUTTONUP, 0, MAKELPARAM(point.x, point.y));
}

void TreeListInputTest::Key(WPARAM key, LPARAM flags) const
{
    Send(WM_KEYDOWN, key, flags);
}

std::vector<HTREEITEM> TreeListInputTest::SelectedItems() const
{
    std::vector<HTREEITEM> items;
    for (HTREEITEM h = Next(TLGN_NEXTSELECTED, TVI_ROOT); h; h = Next(TLGN_NEXTSELECTED, h))
        items.push_back(h);
    return items;
}

void TreeListInputTest::SetCell(HTREEITEM item, int column, const char* text) const
{
    TVITEMA set = {};
    set.mask = TVIF_TEXT | TLIF_COLUMN;
    set.hItem = item;
    set.cChildren = column;
    set.pszText = const_cast<char*>(text);
    Send(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&set));
}
