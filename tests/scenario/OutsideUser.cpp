/*
 * Drives a program in another process through window messages and system input, and reads back
 * what its windows show. Actions are posted or injected without waiting for their handlers;
 * methods that report an outcome then poll for it through WaitUntil, for about m_dwPatience.
 * Requests whose structures Windows does not carry across processes, those of tree and tab
 * controls, go through one buffer allocated inside the program: written there, passed by its
 * remote address, read back. These requests share that buffer, so each must be finished before the
 * next begins, and one object must not serve two threads at once.
 */
#include "OutsideUser.h"
#include <cstring>
#include "treelist/TreeList.h"

namespace {

// How often a wait asks its condition again.
const DWORD kPollMilliseconds = 15;
// How long a message to another process's window may take before the
// reader gives up (the program may be inside a long call).
const UINT kSendTimeout = 5000;

// Input and output of one enumeration together, since EnumWindows passes a single LPARAM to its
// callback.
struct TopSearch {
    DWORD pid;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectTop(HWND hWnd, LPARAM lParam)
{
    auto* search = reinterpret_cast<TopSearch*>(lParam);
    DWORD pid = 0;
    GetWindowThreadProcessId(hWnd, &pid);
    if (pid == search->pid && IsWindowVisible(hWnd))
        search->found.push_back(hWnd);
    // TRUE keeps the enumeration going, so that every window of the process is collected.
    return TRUE;
}

// A null pszClass accepts a window of whatever class; found stays null when nothing matches.
struct ControlSearch {
    int nId;
    const char* pszClass;
    HWND found;
};

BOOL CALLBACK FindVisibleControl(HWND hWnd, LPARAM lParam)
{
    auto* search = reinterpret_cast<ControlSearch*>(lParam);
    // IsWindowVisible also requires the parents to be visible, so a control on a hidden page is
    // passed over even when it has the same id as one on show.
    if (GetDlgCtrlID(hWnd) == search->nId && IsWindowVisible(hWnd) &&
        (!search->pszClass || WindowClass(hWnd) == search->pszClass)) {
        search->found = hWnd;
        // FALSE ends the enumeration, so the first match wins.
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK CollectStaticText(HWND hWnd, LPARAM lParam)
{
    auto* text = reinterpret_cast<std::string*>(lParam);
    // An icon field is a "Static" window too, but it holds a picture and no part of the message.
    if (WindowClass(hWnd) != "Static" || (GetWindowLongA(hWnd, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
        return TRUE;
    // Empty fields are skipped, so they leave no blank lines: "A", "" and "B" give "A\nB".
    std::string line = WindowText(hWnd);
    if (!line.empty())
        *text += (text->empty() ? "" : "\n") + line;
    return TRUE;
}

// A timeout gives 0, which for the tree requests reads the same as "no item" or "failed".
LRESULT SendWithin(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutA(hWnd, nMsg, wParam, lParam, SMTO_NORMAL, kSendTimeout, &result))
        return 0;
    return static_cast<LRESULT>(result);
}

// Bits 0 to 15 of lParam are the repeat count, bits 16 to 23 the scan code; bits 30 and 31 mark a
// release. Tab, with scan code 0x0F, gives 0x000F0001 down and 0xC00F0001 up. Posted keys do not
// change the system's key state, so modifiers need PressKeyWith.
void PostKey(HWND hWnd, UINT nVirtKey)
{
    LPARAM scan = static_cast<LPARAM>(MapVirtualKeyA(nVirtKey, MAPVK_VK_TO_VSC)) << 16;
    PostMessageA(hWnd, WM_KEYDOWN, nVirtKey, 1 | scan);
    PostMessageA(hWnd, WM_KEYUP, nVirtKey, 1 | scan | 0xC0000000);
}

// Client coordinates start at 0, so half of right and bottom is the middle: 200 by 30 gives (100,
// 15).
LPARAM PointInside(HWND hWnd)
{
    RECT rc;
    GetClientRect(hWnd, &rc);
    return MAKELPARAM(rc.right / 2, rc.bottom / 2);
}

// The remote buffer of the tree reads: an item record and its text.
const size_t kRemoteBufferSize = 4096;

} // namespace

// The condition is asked at least once, even with a time of 0, and once more after the time has
// run out. The unsigned subtraction stays right when GetTickCount wraps around. A slow condition
// can stretch the wait beyond the given time.
bool WaitUntil(const std::function<bool()>& holds, DWORD dwMilliseconds)
{
    DWORD dwStart = GetTickCount();
    while (!holds()) {
        if (GetTickCount() - dwStart > dwMilliseconds)
            return holds();
        // The condition is asked again after a short pause: the program
        // runs in its own process and tells nothing when it has changed.
        Sleep(kPollMilliseconds);
    }
    return true;
}

std::string WindowText(HWND hWnd)
{
    // Windows carries WM_GETTEXT across processes, so a local buffer will do. GetWindowText would
    // not fetch the text of a control in another process. Longer texts are cut to 1023 characters,
    // and a timeout gives an empty string.
    char text[1024] = {};
    SendMessageTimeoutA(hWnd, WM_GETTEXT, sizeof(text), reinterpret_cast<LPARAM>(text), SMTO_NORMAL, kSendTimeout,
                        nullptr);
    return text;
}

std::string WindowClass(HWND hWnd)
{
    char name[128] = {};
    GetClassNameA(hWnd, name, sizeof(name));
    return name;
}

bool IsDialogBox(HWND hWnd)
{
    return WindowClass(hWnd) == "#32770";
}

OutsideUser::OutsideUser(HANDLE hProcess, DWORD pid) : m_hProcess(hProcess), m_pid(pid)
{
}

OutsideUser::~OutsideUser()
{
    // The process handle is used here but not closed: it belongs to the caller and must stay open
    // until this object is gone. MEM_RELEASE requires a size of 0.
    if (m_pRemote)
        VirtualFreeEx(m_hProcess, m_pRemote, 0, MEM_RELEASE);
}

std::vector<HWND> OutsideUser::TopWindows() const
{
    TopSearch search = { m_pid, {} };
    EnumWindows(CollectTop, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND OutsideUser::FindTopWindow(const std::function<bool(HWND)>& fits) const
{
    for (HWND hWnd : TopWindows()) {
        if (fits(hWnd))
            return hWnd;
    }
    return nullptr;
}

HWND OutsideUser::WaitForTopWindow(const std::function<bool(HWND)>& fits) const
{
    HWND found = nullptr;
    // Each poll assigns found anew, so after a timeout it holds the null of the last try.
    WaitUntil([&] { return (found = FindTopWindow(fits)) != nullptr; }, m_dwPatience);
    return found;
}

bool OutsideUser::WaitUntilGone(const std::function<bool(HWND)>& fits) const
{
    // Holds at once when no window fits at the start. A caller who expects a window to come and go
    // must first wait for it to come.
    return WaitUntil([&] { return FindTopWindow(fits) == nullptr; }, m_dwPatience);
}

HWND OutsideUser::FindControl(HWND hParent, int nId, const char* pszClass)
{
    ControlSearch search = { nId, pszClass, nullptr };
    EnumChildWindows(hParent, FindVisibleControl, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND OutsideUser::WaitForControl(HWND hParent, int nId) const
{
    HWND found = nullptr;
    WaitUntil([&] { return (found = FindControl(hParent, nId)) != nullptr; }, m_dwPatience);
    return found;
}

bool OutsideUser::WaitForText(HWND hWnd, const std::string& text) const
{
    return WaitUntil([&] { return WindowText(hWnd) == text; }, m_dwPatience);
}

void OutsideUser::Command(HWND hWnd, UINT nId) const
{
    // Posted because the command may open a modal dialog: a sent message would return only after
    // that dialog was closed, and this user is the one who has to close it.
    PostMessageA(hWnd, WM_COMMAND, MAKEWPARAM(nId, 0), 0);
}

void OutsideUser::Click(HWND hButton) const
{
    // Posted for the same reason as a command: the button's handler may open a box.
    PostMessageA(hButton, BM_CLICK, 0, 0);
}

void OutsideUser::ClickInside(HWND hWnd) const
{
    // A click into an inactive window activates it first; a posted click
    // does not, and a window of an inactive top-level window gets no focus.
    HWND hTop = GetAncestor(hWnd, GA_ROOT);
    if (GetForegroundWindow() != hTop) {
        SetForegroundWindow(hTop);
        // The result is not used: Windows may refuse the switch to the front, and the click is
        // then posted after the patience has run out.
        WaitUntil([hTop] { return GetForegroundWindow() == hTop; }, m_dwPatience);
    }
    LPARAM at = PointInside(hWnd);
    PostMessageA(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(hWnd, WM_LBUTTONUP, 0, at);
}

HWND OutsideUser::Focus() const
{
    // The focus is kept per thread, and GetFocus sees only the caller's own. The thread of the
    // program's front window is asked instead; null means no visible window, a failed query or no
    // focus in that thread.
    std::vector<HWND> windows = TopWindows();
    if (windows.empty())
        return nullptr;
    GUITHREADINFO info = { sizeof(info) };
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(windows.front(), nullptr), &info))
        return nullptr;
    return info.hwndFocus;
}

bool OutsideUser::WaitForFocus(HWND hWnd) const
{
    return WaitUntil([&] { return Focus() == hWnd; }, m_dwPatience);
}

void OutsideUser::PressKey(UINT nVirtKey) const
{
    HWND hFocus = Focus();
    // Without a focus window nothing is posted and the caller is not told; WaitForFocus beforehand
    // makes sure of the target.
    if (hFocus)
        PostKey(hFocus, nVirtKey);
}

void OutsideUser::PressKeyWith(UINT nModifier, UINT nVirtKey) const
{
    // Through the system's input, which keeps the state of the modifier
    // that accelerators read; it goes to the focus of the window in front.
    INPUT inputs[4] = {};
    // The modifier encloses the key: for Ctrl+S it is Ctrl down, S down, S up, Ctrl up. The first
    // two entries are presses, the last two releases.
    const UINT keys[4] = { nModifier, nVirtKey, nVirtKey, nModifier };
    for (int i = 0; i < 4; ++i) {
        inputs[i].type = INPUT_KEYBOARD;
        inputs[i].ki.wVk = static_cast<WORD>(keys[i]);
        inputs[i].ki.dwFlags = i < 2 ? 0 : KEYEVENTF_KEYUP;
    }
    SendInput(4, inputs, sizeof(INPUT));
}

bool OutsideUser::TypeInto(HWND hEdit, const std::string& text) const
{
    // Everything goes through the program's queue in this order: the click
    // first, so that its caret does not undo the selection.
    ClickInside(hEdit);
    // With all of the old text selected, the first character typed replaces it.
    PostMessageA(hEdit, EM_SETSEL, 0, -1);
    // An empty text has no character to replace the selection, so Delete removes it.
    if (text.empty())
        PostKey(hEdit, VK_DELETE);
    // Characters are posted instead of keys, so the keyboard layout plays no part. The cast keeps
    // codes above 127 from being sign-extended.
    for (char c : text)
        PostMessageA(hEdit, WM_CHAR, static_cast<unsigned char>(c), 1);
    return WaitForFocus(hEdit) && WaitForText(hEdit, text);
}

void OutsideUser::TypeKeys(const std::string& text) const
{
    // Through the system's input, in one go: each key reaches the window
    // that has the focus when the program takes the key.
    std::vector<INPUT> inputs;
    for (char c : text) {
        // The low byte is the virtual key, and bit 0 of the high byte means Shift. With a US
        // layout 'a' gives 0x0041 and two inputs, 'A' gives 0x0141 and four. Only Shift is read,
        // so the text must need no other modifier.
        const SHORT scan = VkKeyScanA(c);
        const bool bShift = (HIBYTE(scan) & 1) != 0;
        auto key = [&](WORD wVk, DWORD dwFlags) {
            INPUT input = {};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = wVk;
            input.ki.dwFlags = dwFlags;
            inputs.push_back(input);
        };
        if (bShift)
            key(VK_SHIFT, 0);
        key(LOBYTE(scan), 0);
        key(LOBYTE(scan), KEYEVENTF_KEYUP);
        if (bShift)
            key(VK_SHIFT, KEYEVENTF_KEYUP);
    }
    // One call for the whole text, so that no other keyboard input can come in between its keys.
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

bool OutsideUser::ChooseInList(HWND hCombo, const std::string& text) const
{
    // Starting at -1 searches the whole list. The match covers the full entry but ignores case.
    // The system carries this message's string across processes, so the remote buffer is not
    // needed.
    LRESULT nWanted = SendWithin(hCombo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                 reinterpret_cast<LPARAM>(text.c_str()));
    if (nWanted == CB_ERR)
        return false;
    LRESULT nNow = SendWithin(hCombo, CB_GETCURSEL, 0, 0);
    UINT nKey = nNow == CB_ERR || nNow < nWanted ? VK_DOWN : VK_UP;
    // From entry 5 to entry 2 it takes three times Up. Without a selection the first Down lands on
    // entry 0, so entry 2 takes three times Down. When the entry is already chosen there are no
    // steps and the wait holds at once.
    int nSteps = nNow == CB_ERR ? static_cast<int>(nWanted) + 1 : static_cast<int>(nNow > nWanted ? nNow - nWanted
                                                                                                  : nWanted - nNow);
    for (int i = 0; i < nSteps; ++i)
        PostKey(hCombo, nKey);
    return WaitUntil([&] { return SendWithin(hCombo, CB_GETCURSEL, 0, 0) == nWanted; }, m_dwPatience);
}

bool OutsideUser::ClickTab(HWND hTab, int nIndex) const
{
    // The tab's rectangle comes back in the program's memory.
    void* pRemote = RemoteBuffer();
    RECT rc = {};
    if (!pRemote || !SendWithin(hTab, TCM_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(pRemote)) ||
        !ReadProcessMemory(m_hProcess, pRemote, &rc, sizeof(rc), nullptr))
        return false;
    // The rectangle is in the tab control's client coordinates, as the mouse messages expect: left
    // 60 and right 120 give x = 90.
    LPARAM at = MAKELPARAM((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    PostMessageA(hTab, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(hTab, WM_LBUTTONUP, 0, at);
    return WaitUntil([&] { return SendWithin(hTab, TCM_GETCURSEL, 0, 0) == nIndex; }, m_dwPatience);
}

std::string OutsideUser::BoxText(HWND hBox)
{
    std::string text;
    EnumChildWindows(hBox, CollectStaticText, reinterpret_cast<LPARAM>(&text));
    return text;
}

void* OutsideUser::RemoteBuffer() const
{
    // Allocated at first need and kept until the destructor. A failed allocation leaves null,
    // which callers must check, and is tried again at the next call.
    if (!m_pRemote)
        m_pRemote = VirtualAllocEx(m_hProcess, nullptr, kRemoteBufferSize, MEM_COMMIT, PAGE_READWRITE);
    return m_pRemote;
}

HTREEITEM OutsideUser::TreeRoot(HWND hTree) const
{
    return reinterpret_cast<HTREEITEM>(SendWithin(hTree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
}

std::vector<HTREEITEM> OutsideUser::TreeChildren(HWND hTree, HTREEITEM hItem) const
{
    // The handles mean something only inside the program, and a handle is stale once its item is
    // deleted there.
    std::vector<HTREEITEM> children;
    auto hChild = reinterpret_cast<HTREEITEM>(
        SendWithin(hTree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(hItem)));
    while (hChild) {
        children.push_back(hChild);
        hChild = reinterpret_cast<HTREEITEM>(
            SendWithin(hTree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(hChild)));
    }
    return children;
}

std::string OutsideUser::TreeItemText(HWND hTree, HTREEITEM hItem) const
{
    return TreeCellText(hTree, hItem, 0);
}

std::string OutsideUser::TreeCellText(HWND hTree, HTREEITEM hItem, int nColumn) const
{
    // The request and its text buffer lie in the program's memory, where
    // the tree control reads and writes them.
    auto* pRemote = static_cast<char*>(RemoteBuffer());
    if (!pRemote)
        return std::string();
    // The record is laid out as in this process, pointers included, so both processes must have
    // the same pointer size.
    TVITEMA item = {};
    // Column 0 is asked as a plain tree item. For a higher column the flag is added, and cChildren
    // carries the column number.
    item.mask = TVIF_TEXT | TVIF_HANDLE | (nColumn > 0 ? TLIF_COLUMN : 0);
    item.hItem = hItem;
    item.cChildren = nColumn;
    // The text area lies right behind the record in the remote buffer; the address is valid in the
    // program, not here.
    item.pszText = pRemote + sizeof(TVITEMA);
    item.cchTextMax = static_cast<int>(kRemoteBufferSize - sizeof(TVITEMA));
    char text[kRemoteBufferSize - sizeof(TVITEMA)] = {};
    // One zero byte makes the remote text empty, so that a text left from an earlier request
    // cannot be taken for the answer.
    if (!WriteProcessMemory(m_hProcess, pRemote, &item, sizeof(item), nullptr) ||
        !WriteProcessMemory(m_hProcess, pRemote + sizeof(TVITEMA), text, 1, nullptr) ||
        !SendWithin(hTree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(pRemote)) ||
        !ReadProcessMemory(m_hProcess, pRemote, &item, sizeof(item), nullptr))
        return std::string();
    // A cell may answer with a text of its own instead of filling the buffer.
    if (!item.pszText ||
        !ReadProcessMemory(m_hProcess, item.pszText, text, sizeof(text) - 1, nullptr))
        return std::string();
    return text;
}

HTREEITEM OutsideUser::TreeChild(HWND hTree, HTREEITEM hParent, const std::string& text) const
{
    // With several children of the same text, the first one is returned.
    for (HTREEITEM hChild : TreeChildren(hTree, hParent)) {
        if (TreeItemText(hTree, hChild) == text)
            return hChild;
    }
    return nullptr;
}

UINT OutsideUser::TreeItemState(HWND hTree, HTREEITEM hItem) const
{
    void* pRemote = RemoteBuffer();
    TVITEMA item = {};
    item.mask = TVIF_STATE | TVIF_HANDLE;
    item.hItem = hItem;
    // All mask bits are set, so the answer holds the complete state, including the state image
    // index in bits 12 to 15. A failed request gives 0, as does an item with no state set.
    item.stateMask = static_cast<UINT>(-1);
    if (!pRemote || !WriteProcessMemory(m_hProcess, pRemote, &item, sizeof(item), nullptr) ||
        !SendWithin(hTree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(pRemote)) ||
        !ReadProcessMemory(m_hProcess, pRemote, &item, sizeof(item), nullptr))
        return 0;
    return item.state;
}

HTREEITEM OutsideUser::TreeDescendant(HWND hTree, HTREEITEM hItem, const std::string& text) const
{
    for (HTREEITEM hChild : TreeChildren(hTree, hItem)) {
        if (TreeItemText(hTree, hChild) == text)
            return hChild;
        // The whole subtree of a child is searched before its next sibling. The starting item
        // itself is not compared.
        if (HTREEITEM hFound = TreeDescendant(hTree, hChild, text))
            return hFound;
    }
    return nullptr;
}

HTREEITEM OutsideUser::TreeSelection(HWND hTree) const
{
    return reinterpret_cast<HTREEITEM>(SendWithin(hTree, TVM_GETNEXTITEM, TVGN_CARET, 0));
}

bool OutsideUser::SelectTreeItem(HWND hTree, HTREEITEM hItem) const
{
    // Posted: the selection runs the program's own handlers, which may open
    // a box that waits for this user.
    PostMessageA(hTree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(hItem));
    return WaitUntil([&] { return TreeSelection(hTree) == hItem; }, m_dwPatience);
}

bool OutsideUser::TreeItemRect(HWND hTree, HTREEITEM hItem, BOOL bTextOnly, RECT& rc) const
{
    // The handle and the answer share the start of the buffer: the control reads the handle and
    // then writes the rectangle over it. It answers FALSE for an item that is not on show, such as
    // one below a collapsed parent.
    void* pRemote = RemoteBuffer();
    // The request carries the item's handle in the place of the rectangle.
    return pRemote && WriteProcessMemory(m_hProcess, pRemote, &hItem, sizeof(hItem), nullptr) &&
           SendWithin(hTree, TVM_GETITEMRECT, bTextOnly, reinterpret_cast<LPARAM>(pRemote)) &&
           ReadProcessMemory(m_hProcess, pRemote, &rc, sizeof(rc), nullptr);
}

bool OutsideUser::ClickTreeItem(HWND hTree, HTREEITEM hItem) const
{
    // An item that was already selected satisfies the wait at once, so true does not prove that
    // this click had an effect.
    return PressTreeItem(hTree, hItem) && WaitUntil([&] { return TreeSelection(hTree) == hItem; }, m_dwPatience);
}

bool OutsideUser::PressTreeItem(HWND hTree, HTREEITEM hItem) const
{
    RECT rc = {};
    // Only the text's rectangle is used, so the middle of it falls on neither the expand button
    // nor the check box.
    if (!TreeItemRect(hTree, hItem, TRUE, rc))
        return false;
    const LPARAM at = MAKELPARAM((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    PostMessageA(hTree, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(hTree, WM_LBUTTONUP, 0, at);
    return true;
}

bool OutsideUser::ClickTreeCheckBox(HWND hTree, HTREEITEM hItem) const
{
    return ClickTreePart(hTree, hItem, TVHT_ONITEMSTATEICON);
}

bool OutsideUser::ClickTreeButton(HWND hTree, HTREEITEM hItem) const
{
    return ClickTreePart(hTree, hItem, TVHT_ONITEMBUTTON);
}

bool OutsideUser::ClickTreePart(HWND hTree, HTREEITEM hItem, UINT nPart) const
{
    // The item's row from the control, then the first point of it that the
    // control's own hit test places on the part.
    RECT rc = {};
    if (!TreeItemRect(hTree, hItem, FALSE, rc))
        return false;
    // Not checked for null: TreeItemRect has just succeeded, which needs the same buffer.
    void* pRemote = RemoteBuffer();
    const int y = (rc.top + rc.bottom) / 2;
    // Goes from left to right, one pixel and one request at a time, along the middle of the row.
    // It stops at the first hit.
    for (int x = rc.left; x < rc.right; ++x) {
        TVHITTESTINFO hit = {};
        hit.pt = { x, y };
        if (!WriteProcessMemory(m_hProcess, pRemote, &hit, sizeof(hit), nullptr) ||
            !SendWithin(hTree, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(pRemote)) ||
            !ReadProcessMemory(m_hProcess, pRemote, &hit, sizeof(hit), nullptr))
            return false;
        // The hit must be on this very item as well as on the wanted part.
        if (hit.hItem == hItem && (hit.flags & nPart)) {
            PostMessageA(hTree, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
            PostMessageA(hTree, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
            return true;
        }
    }
    // No point of the row belongs to the part, so nothing has been clicked.
    return false;
}
