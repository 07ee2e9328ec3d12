// Times the tree-list against the system tree view doing the same work:
// 100,000 items four levels deep are inserted, all expanded, selected,
// repainted and deleted, each operation followed by the painting it causes.
// The tree-list runs once as a plain tree and once with two columns (the
// second holding a text per item). Each case runs three times; the median is
// printed, one line per operation. Repainting is timed again on flat trees of
// 1,000 and 100,000 items: its cost must not depend on the rows that are not
// on screen.
#include <windows.h>
#include <commctrl.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>
#include "treelist/TreeList.h"

namespace {

const int kItems = 100000;
const int kRoots = 10;
const int kFanOut = 10;     // below roots and below the second level
const int kSelections = 2000;     // spread evenly over all items
const int kRepaints = 200;        // full repaints of the client area
const int kRuns = 3;

// The operations in the order they run on one tree.
enum Operation { kInsert, kExpand, kSelect, kRepaint, kDelete, kOperations };
const char* const kOperationNames[kOperations] = { "insert", "expand", "select", "paint", "delete" };

struct Timings {
    double ms[kOperations];
};

LRESULT CALLBACK ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY)
        return 0;
    return DefWindowProcA(window, message, wParam, lParam);
}

double Now()
{
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return 1000.0 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

void Pump()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

bool g_columns = false;    // the tree-list with two columns

// Paints what the last operation changed, as the message loop would.
void Paint(HWND tree)
{
    UpdateWindow(tree);
}

HTREEITEM Insert(HWND tree, HTREEITEM parent, int number)
{
    char text[32];
    snprintf(text, sizeof(text), "Item %d", number);
    TVINSERTSTRUCTA insert = {};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM;
    insert.item.pszText = text;
    insert.item.lParam = number;
    auto item = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
    if (g_columns) {
        snprintf(text, sizeof(text), "%d", number * 7);
        TVITEMA cell = {};
        cell.mask = TVIF_TEXT | TLIF_COLUMN;
        cell.hItem = item;
        cell.cChildren = 1;
        cell.pszText = text;
        SendMessageA(tree, TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&cell));
    }
    return item;
}

// Full repaints of the client area, each painted at once.
double TimeRepaints(HWND tree)
{
    Pump();
    const double start = Now();
    for (int i = 0; i < kRepaints; ++i)
        RedrawWindow(tree, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return Now() - start;
}

HWND CreateTree(HWND parentWindow, const char* className)
{
    // Both scroll the caret into view when it moves.
    HWND tree = CreateWindowExA(0, className, "", WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES |
                                TVS_LINESATROOT | TVS_SHOWSELALWAYS, 0, 0, 400, 600, parentWindow, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    if (g_columns && strcmp(className, WC_TREELISTA) == 0) {
        for (const char* caption : { "Data Block Tree", "Value(s)" }) {
            LVCOLUMNA column = {};
            column.mask = LVCF_TEXT;
            column.pszText = const_cast<char*>(caption);
            SendMessageA(tree, TLM_INSERTCOLUMN, SendMessageA(tree, TLM_GETCOLUMNCOUNT, 0, 0),
                         reinterpret_cast<LPARAM>(&column));
        }
    }
    return tree;
}

// 10 roots, 10 children each, 10 below each of those, and the remaining
// items shared out as leaves under the third level. The roots stay collapsed:
// only a new root and the first child of a root, which gives it its button,
// change the screen.
void Fill(HWND tree, std::vector<HTREEITEM>& roots, std::vector<HTREEITEM>& parents, std::vector<HTREEITEM>& all)
{
    const int thirdLevel = kRoots * kFanOut * kFanOut;
    const int leaves = kItems - kRoots - kRoots * kFanOut - thirdLevel;
    int number = 0;
    int third = 0;
    for (int r = 0; r < kRoots; ++r) {
        HTREEITEM root = Insert(tree, TVI_ROOT, number++);
        Paint(tree);
        roots.push_back(root);
        parents.push_back(root);
        all.push_back(root);
        for (int i = 0; i < kFanOut; ++i) {
            HTREEITEM second = Insert(tree, root, number++);
            if (i == 0)
                Paint(tree);
            parents.push_back(second);
            all.push_back(second);
            for (int j = 0; j < kFanOut; ++j, ++third) {
                HTREEITEM parent = Insert(tree, second, number++);
                parents.push_back(parent);
                all.push_back(parent);
                const int count = leaves / thirdLevel + (third < leaves % thirdLevel ? 1 : 0);
                for (int k = 0; k < count; ++k)
                    all.push_back(Insert(tree, parent, number++));
            }
        }
    }
}

// Runs the first `steps` operations on a new tree; each needs the ones before
// it. Destroying the tree at the end is not timed.
Timings Run(HWND parentWindow, const char* className, int steps)
{
    HWND tree = CreateTree(parentWindow, className);
    std::vector<HTREEITEM> roots, parents, all;
    roots.reserve(kRoots);
    all.reserve(kItems);
    Pump();

    Timings t = {};
    double start = Now();
    Fill(tree, roots, parents, all);
    t.ms[kInsert] = Now() - start;
    if (static_cast<int>(SendMessageA(tree, TVM_GETCOUNT, 0, 0)) != kItems)
        fprintf(stderr, "%s: %d items instead of %d\n", className,
                static_cast<int>(SendMessageA(tree, TVM_GETCOUNT, 0, 0)), kItems);
    Pump();

    if (steps > kExpand) {
        start = Now();
        for (HTREEITEM parent : parents) {
            SendMessageA(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(parent));
            Paint(tree);
        }
        t.ms[kExpand] = Now() - start;
        Pump();
    }

    if (steps > kSelect) {
        const size_t step = all.size() / kSelections;
        start = Now();
        for (size_t i = 0; i < all.size(); i += step) {
            SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(all[i]));
            Paint(tree);
        }
        t.ms[kSelect] = Now() - start;
        Pump();
    }

    if (steps > kRepaint)
        t.ms[kRepaint] = TimeRepaints(tree);

    if (steps > kDelete) {
        start = Now();
        for (HTREEITEM root : roots) {
            SendMessageA(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(root));
            Paint(tree);
        }
        t.ms[kDelete] = Now() - start;
        if (SendMessageA(tree, TVM_GETCOUNT, 0, 0) != 0)
            fprintf(stderr, "%s: items left after deleting\n", className);
        Pump();
    }

    DestroyWindow(tree);
    Pump();
    return t;
}

// Repaints of a flat tree: 10 expanded roots sharing the items, the middle
// row at the top.
double RepaintFlat(HWND parentWindow, const char* className, int items)
{
    HWND tree = CreateTree(parentWindow, className);
    std::vector<HTREEITEM> all;
    all.reserve(items);
    for (int r = 0; r < kRoots; ++r) {
        HTREEITEM root = Insert(tree, TVI_ROOT, static_cast<int>(all.size()));
        all.push_back(root);
        for (int i = 1; i < items / kRoots; ++i)
            all.push_back(Insert(tree, root, static_cast<int>(all.size())));
        SendMessageA(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(root));
    }
    SendMessageA(tree, TVM_SELECTITEM, TVGN_FIRSTVISIBLE, reinterpret_cast<LPARAM>(all[all.size() / 2]));
    TimeRepaints(tree);
    const double time = TimeRepaints(tree);
    DestroyWindow(tree);
    Pump();
    return time;
}

void Report(const char* operation, double ours, double system)
{
    printf("treelist %s ours_ms=%.1f system_ms=%.1f ratio=%.2f\n", operation, ours, system,
           system > 0 ? ours / system : 0.0);
    fflush(stdout);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs both controls kRuns times, alternating, and reports the medians of the
// operations from `first` to `last`.
void ReportRuns(HWND parent, const char* suffix, int first, int last)
{
    std::vector<Timings> ours, system;
    for (int run = 0; run < kRuns; ++run) {
        ours.push_back(Run(parent, WC_TREELISTA, last + 1));
        system.push_back(Run(parent, WC_TREEVIEWA, last + 1));
    }
    for (int operation = first; operation <= last; ++operation) {
        std::vector<double> a, b;
        for (int run = 0; run < kRuns; ++run) {
            a.push_back(ours[run].ms[operation]);
            b.push_back(system[run].ms[operation]);
        }
        char name[48];
        snprintf(name, sizeof(name), "%s%s", kOperationNames[operation], suffix);
        Report(name, Median(a), Median(b));
    }
}

}

// With an operation's name (insert, expand, select, paint, delete,
// paint_flat) only that case runs, with the steps it needs before it.
int main(int argc, char** argv)
{
    const char* only = argc > 1 ? argv[1] : nullptr;
    int first = 0;
    int last = kOperations - 1;
    bool flat = !only;
    if (only) {
        flat = strcmp(only, "paint_flat") == 0;
        first = last = -1;
        for (int operation = 0; operation < kOperations; ++operation)
            if (strcmp(only, kOperationNames[operation]) == 0)
                first = last = operation;
        if (first < 0 && !flat) {
            fprintf(stderr, "unknown case %s\n", only);
            return 2;
        }
    }

    INITCOMMONCONTROLSEX controls = { sizeof(controls), ICC_TREEVIEW_CLASSES };
    InitCommonControlsEx(&controls);
    if (!TreeListRegisterClass()) {
        fprintf(stderr, "the tree-list class could not be registered\n");
        return 1;
    }
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = ParentProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "BenchTreeListParent";
    RegisterClassExA(&wc);
    HWND parent = CreateWindowExA(0, wc.lpszClassName, "bench", WS_OVERLAPPEDWINDOW, 0, 0, 420, 640,
                                  nullptr, nullptr, wc.hInstance, nullptr);
    ShowWindow(parent, SW_SHOWNOACTIVATE);

    if (first >= 0) {
        ReportRuns(parent, "", first, last);
        g_columns = true;
        ReportRuns(parent, "_two_columns", first, last);
        g_columns = false;
    }
    if (flat) {
        for (int items : { 1000, kItems }) {
            std::vector<double> ours, system;
            for (int run = 0; run < kRuns; ++run) {
                ours.push_back(RepaintFlat(parent, WC_TREELISTA, items));
                system.push_back(RepaintFlat(parent, WC_TREEVIEWA, items));
            }
            char operation[32];
            snprintf(operation, sizeof(operation), "paint_flat_%d", items);
            Report(operation, Median(ours), Median(system));
        }
    }
    DestroyWindow(parent);
    return 0;
}
