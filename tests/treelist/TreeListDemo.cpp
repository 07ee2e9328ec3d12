// A window with a tree-list to look at: three columns, coloured cells, check
// boxes, grid lines and a selection. Not a test; scripts/treelist-demo.sh
// shows it and takes a picture of the screen.
#include <windows.h>
#include <commctrl.h>
#include "treelist/TreeList.h"

namespace {

const int kTreeId = 100;
// Null until WinMain has created the child window; FrameProc tests it because the frame can get
// messages before that.
HWND g_tree = nullptr;

// Appends a row under the parent and returns its handle. The check box is a state image: index 2
// for checked, 1 for unchecked, which INDEXTOSTATEIMAGEMASK shifts into bits 12 to 15, so a
// checked row carries 0x2000.
HTREEITEM Insert(HTREEITEM parent, const char* text, bool checked)
{
    TVINSERTSTRUCTA insert = {};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_STATE;
    insert.item.pszText = const_cast<char*>(text);
    insert.item.state = INDEXTOSTATEIMAGEMASK(checked ? 2 : 1);
    insert.item.stateMask = TVIS_STATEIMAGEMASK;
    return reinterpret_cast<HTREEITEM>(SendMessageA(g_tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
}

// With TLIF_COLUMN in the mask, cChildren carries the column number instead of a child count.
void SetCell(HTREEITEM item, int column, const char* text)
{
    TVITEMA cell = {};
    cell.mask = TVIF_TEXT | TLIF_COLUMN;
    cell.hItem = item;
    cell.cChildren = column;
    cell.pszText = const_cast<char*>(text);
    SendMessageA(g_tree, TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&cell));
}

// CLR_NONE leaves that colour of the cell as it was, so one call can set the background, the text
// or both.
void Colour(HTREEITEM item, int column, COLORREF back, COLORREF text)
{
    // Item and column share one WPARAM: the handle in the low 24 bits, the column above them.
    // Column 2 adds 0x02000000. A handle that needed more than 24 bits would run into the column.
    const WPARAM cell = reinterpret_cast<WPARAM>(item) | (static_cast<WPARAM>(column) << 24);
    if (back != CLR_NONE)
        SendMessageA(g_tree, TLM_SETCELLBACKCOLOUR, cell, back);
    if (text != CLR_NONE)
        SendMessageA(g_tree, TLM_SETCELLTEXTCOLOUR, cell, text);
}

// A negative width leaves LVCF_WIDTH out of the mask, so the -1 in cx is not offered as a width
// and the choice is the control's.
void AddColumn(int position, const char* caption, int format, int width)
{
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT | LVCF_FMT | (width >= 0 ? LVCF_WIDTH : 0);
    column.pszText = const_cast<char*>(caption);
    column.cchTextMax = 256;
    column.fmt = format;
    column.cx = width;
    SendMessageA(g_tree, TLM_INSERTCOLUMN, position, reinterpret_cast<LPARAM>(&column));
}

// The order matters: columns come before the cells that name them, children before their parents
// are expanded, and the cell selection last, once its item exists.
void Fill()
{
    AddColumn(0, "Symbol Tree", LVCFMT_LEFT, -1);
    AddColumn(1, "Value", LVCFMT_RIGHT, 110);
    AddColumn(2, "Comment", LVCFMT_LEFT, -1);
    SendMessageA(g_tree, TVM_SETEXTENDEDSTYLE, 0, TLXS_GRIDLINES | TLXS_CELLSELECT);

    struct Row {
        const char* name;
        const char* value;
        const char* comment;
    };
    const Row plc[] = {
        { "DB10.DBW0", "1234", "Motor speed set point" },
        { "DB10.DBW2", "-17", "Temperature offset" },
        { "DB10.DBX4.0", "1", "Pump running" },
        { "DB10.DBD6", "3.14159", "A comment that is much too long for its column" },
    };
    HTREEITEM line1 = Insert(TVI_ROOT, "Line 1", true);
    HTREEITEM plc1 = Insert(line1, "PLC 1", true);
    HTREEITEM first = nullptr;
    HTREEITEM third = nullptr;
    for (const Row& row : plc) {
        // A value with a leading minus gives an unchecked row; here only "-17" does.
        HTREEITEM item = Insert(plc1, row.name, row.value[0] != '-');
        SetCell(item, 1, row.value);
        SetCell(item, 2, row.comment);
        // Picks the rows to colour later. "1234" also begins with '1' but takes the first branch;
        // "-17" matches neither; "1" makes DB10.DBX4.0 the third. The later "3.14159" changes
        // nothing.
        if (!first)
            first = item;
        else if (!third && row.value[0] == '1')
            third = item;
    }
    HTREEITEM plc2 = Insert(line1, "PLC 2", false);
    Insert(plc2, "MW100", false);
    HTREEITEM line2 = Insert(TVI_ROOT, "Line 2", false);
    HTREEITEM flags = Insert(line2, "Flags", true);
    SetCell(flags, 1, "0x00FF");
    SetCell(flags, 2, "collapsed, with children");
    Insert(flags, "M0.0", false);
    Insert(TVI_ROOT, "Line 3 (no children)", false);

    // PLC 2 and Flags also have children but are left out here, so the picture shows collapsed
    // rows beside expanded ones.
    SendMessageA(g_tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(line1));
    SendMessageA(g_tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(plc1));
    SendMessageA(g_tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(line2));

    Colour(first, 1, RGB(255, 230, 160), CLR_NONE);
    Colour(first, 2, CLR_NONE, RGB(0, 128, 0));
    Colour(third, 0, RGB(210, 235, 255), RGB(160, 0, 0));
    Colour(third, 1, RGB(210, 235, 255), CLR_NONE);
    Colour(plc2, 0, CLR_NONE, RGB(0, 0, 200));

    SendMessageA(g_tree, TLM_SELECTCELL, 1, reinterpret_cast<LPARAM>(third));
}

LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        if (g_tree)
            MoveWindow(g_tree, 8, 8, LOWORD(lParam) - 16, HIWORD(lParam) - 16, TRUE);
        return 0;
    // The frame has no use for the keyboard, so the focus goes on to the tree, for instance when
    // the window is activated again.
    case WM_SETFOCUS:
        if (g_tree)
            SetFocus(g_tree);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show)
{
    INITCOMMONCONTROLSEX controls = { sizeof(controls), ICC_LISTVIEW_CLASSES | ICC_TREEVIEW_CLASSES };
    InitCommonControlsEx(&controls);
    if (!TreeListRegisterClass())
        return 1;
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = FrameProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = "TreeListDemo";
    RegisterClassExA(&wc);
    HWND frame = CreateWindowExA(0, wc.lpszClassName, "Tree-list", WS_OVERLAPPEDWINDOW, 40, 40, 600, 340,
                                 nullptr, nullptr, instance, nullptr);
    // The frame's 600 by 340 includes its borders and caption, so the child is sized from the
    // client area.
    RECT client;
    GetClientRect(frame, &client);
    g_tree = CreateWindowExA(0, WC_TREELISTA, "", WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS |
                             TVS_HASLINES | TVS_LINESATROOT | TVS_CHECKBOXES, 8, 8, client.right - 16,
                             client.bottom - 16, frame, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kTreeId)),
                             instance, nullptr);
    // Filling before the frame is shown lets the first picture on the screen be the finished tree.
    Fill();
    ShowWindow(frame, show);
    SetFocus(g_tree);

    MSG msg;
    // GetMessageA returns 0 for the WM_QUIT posted on WM_DESTROY and -1 on an error; comparing
    // with > 0 ends the loop for both.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
