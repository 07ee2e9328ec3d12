// The focus and the enabled state of the tree-list: the caret and the rows
// show both, and the parent hears of a change of focus.
#include "treelist/TreeListInternal.h"

namespace {

// The caret's look depends on the focus; a multi-selection shows it on every
// selected row.
LRESULT ChangeFocus(TreeListWindowState* s, bool focus, int code)
{
    {
        TreeListLockGuard guard(s);
        if ((s->hasFocus != 0) == focus)
            return 0;
        s->hasFocus = focus ? 1 : 0;
        if (s->selectedCount > 1)
            TreeListInvalidateAll(s);
        else if (s->extendedStyle & TLXS_FULLROWSELECT)
            TreeListInvalidateRow(s, s->caretItem);
        else
            TreeListInvalidateCell(s, s->caretItem, s->caretColumn);
    }
    NMHDR header = {};
    TreeListNotify(s, &header, code);
    return 0;
}

}

LRESULT TreeListOnSetFocus(TreeListWindowState* s, WPARAM, LPARAM)
{
    return ChangeFocus(s, true, NM_SETFOCUS);
}

LRESULT TreeListOnKillFocus(TreeListWindowState* s, WPARAM, LPARAM)
{
    return ChangeFocus(s, false, NM_KILLFOCUS);
}

// A disabled control paints its rows in other colours and shows no tooltip.
LRESULT TreeListOnEnable(TreeListWindowState* s, WPARAM wParam, LPARAM)
{
    TreeListLockGuard guard(s);
    const BYTE enabled = wParam ? 1 : 0;
    if (enabled != s->enabled) {
        s->enabled = enabled;
        TreeListInvalidateAll(s);
        if (!enabled)
            TreeListHideTooltip(s);
    }
    return 0;
}

// Keys and clicks take the focus first; the lock is lent out meanwhile.
void TreeListTakeFocus(TreeListWindowState* s)
{
    if (s->hasFocus)
        return;
    HWND window = s->window;
    TreeListLockLoan loan(s);
    SetFocus(window);
}
