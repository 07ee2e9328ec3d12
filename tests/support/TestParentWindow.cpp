/*
 * Creates a window whose procedure finds its object through the window's user data and hands it
 * each WM_NOTIFY. OnNotifyMessage picks the structure behind the header by the code, copies the
 * fields into a record, and then lets the test's handler answer. The records hold copies, so they
 * stay readable after the sender's structure is gone.
 */
#include "TestParentWindow.h"

namespace {

const char kClassName[] = "OstrelTestParent";

// The codes whose header is read as the start of an NMTREEVIEWA. A sender must pass that whole
// structure with them, the clicks included.
bool IsTreeViewRecord(UINT code)
{
    switch (code) {
    case NM_CLICK: case NM_DBLCLK: case NM_RCLICK: case NM_RDBLCLK:
    case TVN_SELCHANGINGA: case TVN_SELCHANGEDA: case TVN_ITEMEXPANDINGA: case TVN_ITEMEXPANDEDA:
    case TVN_BEGINDRAGA: case TVN_BEGINRDRAGA: case TVN_DELETEITEMA: case TVN_SINGLEEXPAND:
    case static_cast<UINT>(-432): case static_cast<UINT>(-433):   // the tree-list's tooltip query and check change
        return true;
    default:
        return false;
    }
}

bool IsDisplayInfoRecord(UINT code)
{
    return code == TVN_GETDISPINFOA || code == TVN_SETDISPINFOA ||
           code == TVN_BEGINLABELEDITA || code == TVN_ENDLABELEDITA;
}

// Mask bits with which an item carries its column in cChildren.
const UINT kColumnMaskBits = 0x8000 | 0x4000;

}

TestParentWindow::TestParentWindow()
{
    // The class is registered once for the process; after a failure the next window tries again.
    static bool registered = false;
    if (!registered) {
        WNDCLASSEXA wc = {};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = WindowProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = kClassName;
        registered = RegisterClassExA(&wc) != 0;
    }
    // The object travels as the creation parameter, so notifications sent during creation can
    // already find it. The window starts hidden.
    m_window = CreateWindowExA(0, kClassName, "Test parent", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                               0, 0, 640, 480, nullptr, nullptr, GetModuleHandleA(nullptr), this);
}

TestParentWindow::~TestParentWindow()
{
    // The handle is null when the window was destroyed earlier. Otherwise WM_NCDESTROY clears it
    // during this call, while the records and handlers still exist for late notifications.
    if (m_window)
        DestroyWindow(m_window);
}

std::vector<UINT> TestParentWindow::Codes() const
{
    std::vector<UINT> codes;
    for (const NotifyRecord& record : m_records)
        codes.push_back(record.code);
    return codes;
}

std::vector<NotifyRecord> TestParentWindow::RecordsOf(UINT code) const
{
    std::vector<NotifyRecord> found;
    for (const NotifyRecord& record : m_records)
        if (record.code == code)
            found.push_back(record);
    return found;
}

LRESULT TestParentWindow::OnNotifyMessage(NMHDR* header)
{
    const UINT code = header->code;
    // A code of neither group keeps these zeros, since nothing is known of what follows its
    // header.
    NotifyRecord record = { code, 0, nullptr, nullptr, 0, 0, std::string(), false };
    if (IsTreeViewRecord(code)) {
        const auto* nm = reinterpret_cast<const NMTREEVIEWA*>(header);
        record.action = nm->action;
        // An empty mask means that the new item was not filled in, as with TVN_DELETEITEMA, and
        // the old item is taken instead.
        const TVITEMA& item = nm->itemNew.mask ? nm->itemNew : nm->itemOld;
        record.item = item.hItem;
        record.oldItem = nm->itemOld.hItem;
        record.state = item.state;
        if (item.mask & kColumnMaskBits)
            record.column = item.cChildren;
    } else if (IsDisplayInfoRecord(code)) {
        const auto* nm = reinterpret_cast<const NMTVDISPINFOA*>(header);
        record.item = nm->item.hItem;
        record.state = nm->item.state;
        if (nm->item.mask & kColumnMaskBits)
            record.column = nm->item.cChildren;
        // The text pointer counts only when the mask names it. LPSTR_TEXTCALLBACKA is a marker and
        // no address: it must not be read, and it leaves text empty with nullText false.
        if (nm->item.mask & TVIF_TEXT) {
            record.nullText = !nm->item.pszText;
            if (nm->item.pszText && nm->item.pszText != LPSTR_TEXTCALLBACKA)
                record.text = nm->item.pszText;
        }
    }
    // Recorded before the handler runs, so notifications that the handler sets off come later in
    // the list.
    m_records.push_back(record);

    auto handler = m_handlers.find(code);
    // Without a handler the answer is 0.
    return handler == m_handlers.end() ? 0 : handler->second(header);
}

LRESULT CALLBACK TestParentWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    // Messages that arrive before WM_NCCREATE find no object and get the default treatment.
    auto* self = reinterpret_cast<TestParentWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (message == WM_NOTIFY && self)
        return self->OnNotifyMessage(reinterpret_cast<NMHDR*>(lParam));
    if (message == WM_NCDESTROY && self) {
        // From here on the destructor must not destroy the window again.
        self->m_window = nullptr;
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
