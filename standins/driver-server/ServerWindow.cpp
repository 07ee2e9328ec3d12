/*
 * Shows the core's state in two list boxes and gives the core its clock tick. A core change
 * arrives through PostChanged as a posted message; OnChanged then matches the window's visibility
 * to the core, rebuilds both lists and flushes the log to the sink. Menu commands change only the
 * core, not the window, so what they do becomes visible through that same refresh.
 */
#include "ServerWindow.h"
#include <string>
#include "DriverServerCore.h"
#include "DriverServerObject.h"
#include "resource.h"

namespace {

const char kClassName[] = "RARIRUServerWindow";
const UINT WM_APP_CHANGED = WM_APP + 1;
const UINT_PTR kClockTimer = 1;
const UINT kClockInterval = 1000;

} // namespace

CServerWindow::CServerWindow(CDriverServerCore& core, CDriverServerObject& server)
    : m_core(core), m_server(server)
{
}

bool CServerWindow::Create(HINSTANCE instance, bool quitOnClose)
{
    m_quitOnClose = quitOnClose;
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = WndProc;
    wc.hInstance = instance;
    wc.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszMenuName = MAKEINTRESOURCEA(IDR_SERVERMENU);
    wc.lpszClassName = kClassName;
    if (!RegisterClassExA(&wc))
        return false;
    m_hWnd = CreateWindowExA(0, kClassName, "RARIRU - KVB Driver Server", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                             CW_USEDEFAULT, 560, 480, nullptr, nullptr, instance, this);
    return m_hWnd != nullptr;
}

// Many changes make one refresh: ten calls before the message is handled post it once. Before the
// window exists nothing is posted, since OnCreate does the first fill itself.
void CServerWindow::PostChanged()
{
    if (m_hWnd && !m_changePosted) {
        m_changePosted = true;
        PostMessageA(m_hWnd, WM_APP_CHANGED, 0, 0);
    }
}

LRESULT CALLBACK CServerWindow::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // WM_NCCREATE brings the object pointer given to CreateWindowExA. The handle is stored here
    // because WM_CREATE arrives before CreateWindowExA returns, and OnCreate already needs it.
    // Messages that come earlier find no object and get the default handling.
    if (msg == WM_NCCREATE) {
        auto* self = static_cast<CServerWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        self->m_hWnd = hWnd;
        SetWindowLongPtrA(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<CServerWindow*>(GetWindowLongPtrA(hWnd, GWLP_USERDATA));
    return self ? self->OnMessage(msg, wParam, lParam) : DefWindowProcA(hWnd, msg, wParam, lParam);
}

LRESULT CServerWindow::OnMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE:
        OnCreate();
        return 0;
    case WM_SIZE:
        OnSize(LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_TIMER:
        if (wParam == kClockTimer)
            m_core.Tick();
        return 0;
    case WM_APP_CHANGED:
        // Cleared before the refresh, so a change made during OnChanged posts a new message
        // instead of being lost.
        m_changePosted = false;
        OnChanged();
        return 0;
    case WM_COMMAND:
        OnCommand(LOWORD(wParam));
        return 0;
    // Hiding goes through the core, so that its visible flag and the window agree; calling
    // ShowWindow here would be undone by the next OnChanged.
    case WM_CLOSE:
        if (m_quitOnClose)
            DestroyWindow(m_hWnd);
        else
            m_core.PutServerWindowVisible(false);
        return 0;
    case WM_DESTROY:
        KillTimer(m_hWnd, kClockTimer);
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(m_hWnd, msg, wParam, lParam);
    }
}

// The lists start with no size and get their place from OnSize.
void CServerWindow::OnCreate()
{
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(m_hWnd, GWLP_HINSTANCE));
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT | LBS_NOSEL;
    m_configList = CreateWindowExA(0, "LISTBOX", "", style, 0, 0, 0, 0, m_hWnd,
                                   reinterpret_cast<HMENU>(IDC_CONFIGLIST), instance, nullptr);
    m_logList = CreateWindowExA(0, "LISTBOX", "", style, 0, 0, 0, 0, m_hWnd,
                                reinterpret_cast<HMENU>(IDC_LOGLIST), instance, nullptr);
    HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    SendMessageA(m_configList, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SendMessageA(m_logList, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SetTimer(m_hWnd, kClockTimer, kClockInterval, nullptr);
    OnChanged();
}

void CServerWindow::OnSize(int width, int height)
{
    // The configuration takes three fifths: of a height of 400 it gets 240 and the log 160.
    int top = height * 3 / 5;
    MoveWindow(m_configList, 0, 0, width, top, TRUE);
    MoveWindow(m_logList, 0, top, width, height - top, TRUE);
}

void CServerWindow::OnChanged()
{
    bool visible = IsWindowVisible(m_hWnd) != FALSE;
    if (visible != m_core.ServerWindowVisible())
        ShowWindow(m_hWnd, m_core.ServerWindowVisible() ? SW_SHOW : SW_HIDE);
    CheckMenuItem(GetMenu(m_hWnd), IDM_LOCKED, m_core.ConfigLocked() ? MF_CHECKED : MF_UNCHECKED);
    FillConfiguration();
    FillLog();
    // Flushing calls out to the sink, so it comes after both lists are complete.
    m_server.FlushLog();
}

void CServerWindow::OnCommand(int id)
{
    if (id == IDM_LOCKED)
        m_core.SetConfigLocked(!m_core.ConfigLocked());
    else if (id == IDM_HIDE)
        m_core.PutServerWindowVisible(false);
}

void CServerWindow::FillConfiguration()
{
    // Redrawing is off while the list is emptied and refilled, which avoids flicker; the
    // invalidation at the end paints it once.
    SendMessageA(m_configList, WM_SETREDRAW, FALSE, 0);
    SendMessageA(m_configList, LB_RESETCONTENT, 0, 0);
    // A new, changed and locked configuration reads "Configuration: (new) (modified), driver
    // stopped, locked".
    std::string head = "Configuration: " +
                       (m_core.ConfigFileName().empty() ? std::string("(new)") : m_core.ConfigFileName());
    if (!m_core.IsSaved())
        head += " (modified)";
    head += m_core.IsRunning() ? ", driver running" : ", driver stopped";
    if (m_core.ConfigLocked())
        head += ", locked";
    SendMessageA(m_configList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(head.c_str()));
    AddObjectLines(0, 0);
    SendMessageA(m_configList, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(m_configList, nullptr, TRUE);
}

// Adds the children of `id` depth first, each followed by its own children; id 0 stands for the
// top level. The indent is 2, 8 and 14 blanks at depths 0, 1 and 2. Every child id must be found
// in the configuration and have a "Name" value, since at() throws without one.
void CServerWindow::AddObjectLines(long id, int depth)
{
    for (long child : m_core.Config().Children(id)) {
        const DriverObject* obj = m_core.Config().Find(child);
        std::string kind = CPropertyCatalog::NameBase(obj->kind);
        std::string line = std::string(depth * 6 + 2, ' ') + kind + " " + obj->values.at("Name") +
                           "  (id " + std::to_string(child) + ")";
        SendMessageA(m_configList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
        AddObjectLines(child, depth + 1);
    }
}

void CServerWindow::FillLog()
{
    SendMessageA(m_logList, WM_SETREDRAW, FALSE, 0);
    SendMessageA(m_logList, LB_RESETCONTENT, 0, 0);
    for (const LogRecord& record : m_core.LogRecords())
        SendMessageA(m_logList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(record.text.c_str()));
    // Scrolls to the newest record, which is the last line.
    LRESULT count = SendMessageA(m_logList, LB_GETCOUNT, 0, 0);
    if (count > 0)
        SendMessageA(m_logList, LB_SETTOPINDEX, count - 1, 0);
    SendMessageA(m_logList, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(m_logList, nullptr, TRUE);
}
