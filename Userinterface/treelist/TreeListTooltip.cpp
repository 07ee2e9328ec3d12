// Cell tooltips: a tracking tooltip shows the whole text of a cell whose
// text is cut, over the cell's text area; the parent may supply the text and
// a delay (TLXS_ASKTOOLTIP). One timer hides the tip once the mouse left the
// cell and counts the delay down.
#include "treelist/TreeListInternal.h"
#include <cstring>

namespace {

const UINT_PTR kTooltipTimer = 0x3912;
const UINT kTooltipId = 2;
const UINT kShownPeriod = 1500;
const UINT kWaitPeriod = 500;
// Set in the returned mask when the parent asks for a delay (in lParam).
const UINT kDelayAsked = 0x40000000;

void FillTool(const TreeListWindowState* s, TTTOOLINFOA* tool)
{
    tool->cbSize = sizeof(*tool);
    tool->uFlags = TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE;
    tool->hwnd = s->window;
    tool->uId = reinterpret_cast<UINT_PTR>(s->window);
}

void Track(TreeListWindowState* s, bool show)
{
    HWND tooltip = s->tooltipWindow;
    if (!tooltip)
        return;
    TTTOOLINFOA tool = {};
    FillTool(s, &tool);
    TreeListLockLoan loan(s);
    SendMessageA(tooltip, TTM_TRACKACTIVATE, show, reinterpret_cast<LPARAM>(&tool));
}

void CopyText(TreeListWindowState* s, const char* text)
{
    strncpy(s->tooltipText, text ? text : "", kTreeListTextBufferSize - 1);
    s->tooltipText[kTreeListTextBufferSize - 1] = '\0';
}

void ScreenPosition(TreeListWindowState* s, POINT point)
{
    ClientToScreen(s->window, &point);
    s->tooltipX = point.x;
    s->tooltipY = point.y;
}

// Shows the tip of a cell at once, replacing another cell's tip.
void Show(TreeListWindowState* s, UINT item, UINT column)
{
    if (s->tooltipItem && (s->tooltipItem != item || s->tooltipColumn != column))
        Track(s, false);
    if (HWND tooltip = s->tooltipWindow) {
        const LPARAM position = MAKELPARAM(s->tooltipX, s->tooltipY);
        TreeListLockLoan loan(s);
        SendMessageA(tooltip, TTM_TRACKPOSITION, 0, position);
    }
    Track(s, true);
    s->tooltipItem = item;
    s->tooltipColumn = column;
    s->tooltipCountdown = 0;
    SetTimer(s->window, kTooltipTimer, kShownPeriod, nullptr);
}

// What the cell under the mouse shows: text, cached width, boldness.
struct CellText {
    const char* text;
    int width;
    bool bold;
    bool exists;
    bool callback;
};

CellText TextOf(TreeListWindowState* s, UINT item, UINT column)
{
    if (column == 0) {
        const TreeListItemRecord* record = s->itemTable[item];
        return { record->text, record->textWidth, (record->state & TVIS_BOLD) != 0, true,
                 (record->callbackBits & kCallbackText) != 0 };
    }
    const TreeListCellRecord* cell = TreeListCell(s, item, column);
    if (!cell)
        return { "", 0, false, false, false };
    return { cell->text, cell->textWidth, (cell->state & TVIS_BOLD) != 0, true,
             (cell->callbackBits & kCallbackText) != 0 };
}

// TLN_CELLTOOLTIP: the parent may give the text, the position and a delay.
// Answers false when the parent left it to the default rule.
bool AskParent(TreeListWindowState* s, UINT item, UINT column, const CellText& cell, POINT corner)
{
    const TreeListItemRecord* record = s->itemTable[item];
    NMTREEVIEWA nm = {};
    nm.itemNew.mask = TLIF_COLUMN | TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
    nm.itemNew.hItem = TreeListHandle(item);
    nm.itemNew.state = record->state;
    nm.itemNew.stateMask = ~0u;
    nm.itemNew.pszText = const_cast<char*>(cell.text ? cell.text : "");
    nm.itemNew.cchTextMax = static_cast<int>(strlen(nm.itemNew.pszText));
    nm.itemNew.lParam = record->lParam;
    nm.itemNew.cChildren = static_cast<int>(column);
    nm.ptDrag = corner;
    if (!TreeListNotify(s, &nm.hdr, TLN_CELLTOOLTIP) || !TreeListItem(s, item))
        return false;
    const char* text = nm.itemNew.pszText;
    if (!text || text == LPSTR_TEXTCALLBACKA || !*text) {
        TreeListHideTooltip(s);
        return true;
    }
    CopyText(s, text);
    s->tooltipFont = cell.bold ? s->boldFont : s->normalFont;
    ScreenPosition(s, nm.ptDrag);
    if ((nm.itemNew.mask & kDelayAsked) && nm.itemNew.lParam >= 1) {
        if (s->tooltipItem && (s->tooltipItem != item || s->tooltipColumn != column))
            Track(s, false);
        s->tooltipCountdown = static_cast<UINT>((nm.itemNew.lParam + 499) / 500);
        s->tooltipItem = item;
        s->tooltipColumn = column;
        SetTimer(s->window, kTooltipTimer, kWaitPeriod, nullptr);
        return true;
    }
    Show(s, item, column);
    return true;
}

// The cell under the mouse, from the hit flags; false when the mouse is not
// on an item's text, image or state icon, nor on a cell's text or image.
bool HitCell(UINT item, UINT flags, UINT* column)
{
    if (!item)
        return false;
    if (flags & (TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON)) {
        *column = 0;
        return true;
    }
    if (flags & (TLHT_ONCELLIMAGE | TLHT_ONCELLTEXT)) {
        *column = flags >> 24;
        return true;
    }
    return false;
}

UINT HitUnderMouse(TreeListWindowState* s, UINT* flags)
{
    TVHITTESTINFO hit = {};
    GetCursorPos(&hit.pt);
    ScreenToClient(s->window, &hit.pt);
    const UINT item = TreeListHitTest(s, &hit);
    *flags = hit.flags;
    return item;
}

}

void TreeListCreateTooltip(TreeListWindowState* s)
{
    if (s->tooltipWindow)
        return;
    HWND tooltip = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP, CW_USEDEFAULT, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, s->window, nullptr,
                                   reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(s->window, GWLP_HINSTANCE)),
                                   nullptr);
    if (!tooltip)
        return;
    TTTOOLINFOA tool = {};
    FillTool(s, &tool);
    GetClientRect(s->window, &tool.rect);
    tool.lpszText = LPSTR_TEXTCALLBACKA;
    SendMessageA(tooltip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessageA(tooltip, TTM_SETMAXTIPWIDTH, 0, 10000);
    SetWindowLongPtrA(tooltip, GWLP_ID, kTooltipId);
    s->tooltipWindow = tooltip;
}

void TreeListHideTooltip(TreeListWindowState* s)
{
    if (!s->tooltipItem)
        return;
    s->tooltipItem = s->tooltipCountdown = s->tooltipColumn = 0;
    KillTimer(s->window, kTooltipTimer);
    Track(s, false);
}

void TreeListUpdateTooltip(TreeListWindowState* s, UINT item, UINT flags)
{
    UINT column = 0;
    if (!HitCell(item, flags, &column) || !TreeListItem(s, item)) {
        TreeListHideTooltip(s);
        return;
    }
    if (item == s->tooltipItem && column == s->tooltipColumn)
        return;
    RECT area;
    TreeListGetItemRect(s, item, 1 | 0x80 | (static_cast<WPARAM>(column) << 24), &area);
    if (area.right > static_cast<LONG>(s->clientWidth))
        area.right = static_cast<LONG>(s->clientWidth);
    CellText cell = TextOf(s, item, column);
    const bool ask = (s->extendedStyle & TLXS_ASKTOOLTIP) != 0;
    if (!cell.exists && !ask) {
        TreeListHideTooltip(s);
        return;
    }
    if (ask && AskParent(s, item, column, cell, POINT{ area.left, area.top }))
        return;
    if (!TreeListItem(s, item) || !cell.exists) {
        TreeListHideTooltip(s);
        return;
    }
    cell = TextOf(s, item, column);
    if (area.right - area.left > cell.width + 4) {
        TreeListHideTooltip(s);
        return;
    }
    const char* text = cell.text;
    if (cell.callback) {
        TreeListDispInfo info;
        const bool fetched = column ? TreeListGetCellDispInfo(s, item, column, TVIF_TEXT, &info)
                                    : TreeListGetDispInfo(s, item, TVIF_TEXT, false, &info);
        text = fetched ? info.text : nullptr;
    }
    if (!text || !*text || !TreeListItem(s, item)) {
        TreeListHideTooltip(s);
        return;
    }
    CopyText(s, text);
    s->tooltipFont = cell.bold ? s->boldFont : s->normalFont;
    ScreenPosition(s, POINT{ area.left, area.top });
    Show(s, item, column);
}

// A waiting tip shows once its delay ran out, if the mouse stayed on its
// cell; a shown tip goes once the mouse left its cell.
LRESULT TreeListOnTimer(TreeListWindowState* s, WPARAM wParam, LPARAM)
{
    if (wParam != kTooltipTimer)
        return 0;
    TreeListLockGuard guard(s);
    if (!s->tooltipItem)
        return 0;
    UINT flags = 0;
    if (s->tooltipCountdown) {
        if (--s->tooltipCountdown)
            return 0;
        const UINT item = HitUnderMouse(s, &flags);
        UINT column = 0;
        if (HitCell(item, flags, &column) && item == s->tooltipItem && column == s->tooltipColumn) {
            Show(s, item, column);
            return 0;
        }
        s->tooltipItem = s->tooltipColumn = 0;
        KillTimer(s->window, kTooltipTimer);
        TreeListUpdateTooltip(s, item, flags);
        return 0;
    }
    const UINT item = HitUnderMouse(s, &flags);
    TreeListUpdateTooltip(s, item, flags);
    return 0;
}

LRESULT TreeListOnSetTooltips(TreeListWindowState* s, WPARAM wParam, LPARAM)
{
    HWND previous = s->tooltipWindow;
    s->tooltipWindow = reinterpret_cast<HWND>(wParam);
    return reinterpret_cast<LRESULT>(previous);
}

LRESULT TreeListOnGetTooltips(TreeListWindowState* s, WPARAM, LPARAM)
{
    return reinterpret_cast<LRESULT>(s->tooltipWindow);
}

// The tooltip asks for its text: the buffer filled when the tip was shown.
LRESULT TreeListTooltipText(TreeListWindowState* s, NMHDR* header)
{
    auto* info = reinterpret_cast<NMTTDISPINFOA*>(header);
    info->lpszText = s->tooltipText;
    SendMessageA(header->hwndFrom, WM_SETFONT, reinterpret_cast<WPARAM>(s->tooltipFont), 0);
    return 0;
}
