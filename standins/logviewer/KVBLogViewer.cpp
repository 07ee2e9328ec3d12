/*
 * Shows log records as rows of a list box inside one top-level window, kept in module-wide state.
 * Opening registers the class and makes the font once, then creates the window, whose WM_CREATE
 * builds the list. Each record sent is copied, stripped of its line break and added at once, while
 * drawing is held back until a message posted to the window arrives. Destroying the window clears
 * its handle, and with that the open state.
 */
#include "KVBLogViewer.h"
#include <string.h>
#include <string>

namespace {

HINSTANCE g_hInstance;
HWND g_hScope;
HFONT g_hFont;
LONG g_filter;
bool g_classRegistered;

const wchar_t kWindowClass[] = L"" KVBLOGVIEWER_WINDOW_CLASS;

HWND List()
{
    return GetDlgItem(g_hScope, KVBLOGVIEWER_LIST_ID);
}

// Rows come in bursts: the list is redrawn and scrolled once a burst has
// been added, when the scope's message loop comes back to the window.
const UINT WM_SHOWNEWROWS = WM_APP + 1;

// State of one burst, from its first row until WM_SHOWNEWROWS is handled; follow and top mean
// something only while pending is true.
struct NewRows {
    bool pending;
    bool follow; // the last row was shown before the burst
    int top;     // else the first row shown, kept on the same record
};
NewRows g_newRows;

// Rows wider than the list scroll sideways: the list's width in pixels is
// the widest row's, in the list's font of one character width.
int g_charWidth;
int g_rowsWidth;

// Tabs advance to the next multiple of eight columns: from column 3 to 8, and from 8 to 16. One
// spare column is added at the end. The width only grows while a window lives, even after the
// widest row has been dropped.
void WidenForRow(HWND list, const std::wstring& text)
{
    const int kTabColumns = 8;
    int columns = 0;
    for (wchar_t ch : text)
        columns = ch == L'\t' ? (columns / kTabColumns + 1) * kTabColumns : columns + 1;
    int width = (columns + 1) * g_charWidth;
    if (width <= g_rowsWidth)
        return;
    g_rowsWidth = width;
    SendMessageW(list, LB_SETHORIZONTALEXTENT, width, 0);
}

int CharWidth(HWND list)
{
    HDC dc = GetDC(list);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(list, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics = {};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(list, dc);
    return metrics.tmAveCharWidth;
}

// Counts whole rows only, as the division drops a partly shown one. The result is at least 1, also
// while the list still has no height.
int VisibleRows(HWND list)
{
    RECT client;
    GetClientRect(list, &client);
    int rowHeight = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    int visible = rowHeight > 0 ? client.bottom / rowHeight : 1;
    return visible > 0 ? visible : 1;
}

void AddRow(const std::wstring& text)
{
    HWND list = List();
    int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    // Only the first row of a burst records the position, stops drawing and posts the message.
    // With 100 rows, 10 visible and top row 90, 90 + 10 >= 100 holds, so the list will follow the
    // end; with top row 89 it stays where it is.
    if (!g_newRows.pending) {
        int top = static_cast<int>(SendMessageW(list, LB_GETTOPINDEX, 0, 0));
        g_newRows = {true, top + VisibleRows(list) >= count, top};
        SendMessageW(list, WM_SETREDRAW, FALSE, 0);
        PostMessageW(g_hScope, WM_SHOWNEWROWS, 0, 0);
    }
    // Dropping the oldest row moves each later one up by one, so the remembered top row moves too
    // and still names the same record.
    if (count >= KVBLOGVIEWER_MAX_ROWS) {
        SendMessageW(list, LB_DELETESTRING, 0, 0);
        if (g_newRows.top > 0)
            --g_newRows.top;
    }
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    WidenForRow(list, text);
}

void ShowNewRows(HWND list)
{
    if (!g_newRows.pending)
        return;
    // Cleared here so that the next row starts a new burst and posts its own message.
    g_newRows.pending = false;
    int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    int last = count - VisibleRows(list);
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    SendMessageW(list, LB_SETTOPINDEX, g_newRows.follow ? (last > 0 ? last : 0) : g_newRows.top, 0);
    InvalidateRect(list, nullptr, TRUE);
}

LRESULT CALLBACK ScopeProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // This runs before CreateWindowExW has returned, so g_hScope is not set yet and the list must
    // be reached through hWnd. Returning -1 makes the creation fail.
    case WM_CREATE: {
        HWND list = CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", nullptr,
                                    WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | LBS_NOINTEGRALHEIGHT |
                                        LBS_USETABSTOPS,
                                    0, 0, 0, 0, hWnd, reinterpret_cast<HMENU>(KVBLOGVIEWER_LIST_ID),
                                    g_hInstance, nullptr);
        if (!list)
            return -1;
        if (g_hFont)
            SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(g_hFont), FALSE);
        g_charWidth = CharWidth(list);
        g_rowsWidth = 0;
        return 0;
    }
    case WM_SIZE:
        MoveWindow(GetDlgItem(hWnd, KVBLOGVIEWER_LIST_ID), 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        return 0;
    case WM_SHOWNEWROWS:
        ShowNewRows(GetDlgItem(hWnd, KVBLOGVIEWER_LIST_ID));
        return 0;
    case WM_SETFOCUS:
        SetFocus(GetDlgItem(hWnd, KVBLOGVIEWER_LIST_ID));
        return 0;
    // The posted message is lost with its window. If pending stayed true, the next scope's first
    // row would post none and its list would not be scrolled to new rows.
    case WM_NCDESTROY:
        if (hWnd == g_hScope)
            g_hScope = nullptr;
        g_newRows.pending = false;
        break;
    }
    return DefWindowProcW(hWnd, message, wParam, lParam);
}

bool RegisterScopeClass()
{
    if (g_classRegistered)
        return true;
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = ScopeProc;
    wc.hInstance = g_hInstance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kWindowClass;
    g_classRegistered = RegisterClassExW(&wc) != 0;
    return g_classRegistered;
}

// A log reads best in columns of one width.
HFONT CreateListFont()
{
    HDC dc = GetDC(nullptr);
    // A negative height asks for the character height without internal leading: 9 points at 96
    // dots per inch give -12.
    int height = -MulDiv(9, GetDeviceCaps(dc, LOGPIXELSY), 72);
    ReleaseDC(nullptr, dc);
    return CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, L"Courier New");
}

} // namespace

extern "C" {

BOOL WINAPI DSIsScopeOpen(void)
{
    return g_hScope != nullptr;
}

void WINAPI DSOpenScope(INT_PTR)
{
    // There is one scope at most; a second call restores the existing window, also from its
    // minimized state.
    if (g_hScope) {
        ShowWindow(g_hScope, SW_RESTORE);
        SetForegroundWindow(g_hScope);
        return;
    }
    if (!RegisterScopeClass())
        return;
    if (!g_hFont)
        g_hFont = CreateListFont();
    g_hScope = CreateWindowExW(0, kWindowClass, L"KVB Datascope", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                               640, 400, nullptr, nullptr, g_hInstance, nullptr);
    if (g_hScope)
        ShowWindow(g_hScope, SW_SHOWNORMAL);
}

void WINAPI DSCloseScope(void)
{
    // The handle is cleared by WM_NCDESTROY while this call runs. DestroyWindow works only on the
    // thread that created the window.
    if (g_hScope)
        DestroyWindow(g_hScope);
}

void WINAPI DSSendScopeData(const void* data, WORD count)
{
    if (!g_hScope || (!data && count))
        return;
    // The bytes need not be aligned for wide characters.
    std::wstring text(count / 2, L'\0');
    // Copies whole characters only: a count of 7 gives 3 characters, and the last byte is not
    // read.
    if (!text.empty())
        memcpy(&text[0], data, text.size() * sizeof(wchar_t));
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r'))
        text.pop_back();
    AddRow(text);
}

LONG WINAPI DSGetFilter(void)
{
    return g_filter;
}

void WINAPI DSSetFilter(LONG filter)
{
    g_filter = filter;
}

BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD reason, LPVOID reserved)
{
    if (reason == DLL_PROCESS_ATTACH) {
        g_hInstance = hInstance;
        DisableThreadLibraryCalls(hInstance);
    } else if (reason == DLL_PROCESS_DETACH && !reserved) {
        // Unloaded while the scope is open: its window must not outlive
        // the code of its window procedure.
        if (g_hScope)
            DestroyWindow(g_hScope);
        // The class can be removed only after its window is gone, hence this order. When the
        // process itself is ending, reserved is not null and the whole cleanup is left to the
        // system.
        if (g_classRegistered)
            UnregisterClassW(kWindowClass, hInstance);
        if (g_hFont)
            DeleteObject(g_hFont);
    }
    return TRUE;
}

} // extern "C"
