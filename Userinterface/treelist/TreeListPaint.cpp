// Painting of the tree-list.
#include "TreeListInternal.h"

LRESULT TreeListOnPaint(TreeListWindowState* s, WPARAM wParam, LPARAM)
{
    if (wParam)
        return 0;
    PAINTSTRUCT paint;
    BeginPaint(s->window, &paint);
    EndPaint(s->window, &paint);
    return 0;
}
