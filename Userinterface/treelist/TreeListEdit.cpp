// In-place editing of a cell: an edit box or a combo box laid over the cell,
// started by the caller (TVM_EDITLABEL) or by the user in a column with an
// automatic edit mode; the parent is asked before and after. A cycle column
// steps its text through a fixed list without an editor.
#include "treelist/TreeListInternal.h"
#include <cstring>
#include <string>
#include <vector>

namespace {

const UINT kEditorId = 3;
// Low word 3 is kEditorId, so both codes pass the id test in TreeListOnCommand; the high words
// tell them apart from the focus notifications.
const WPARAM kCommandEnter = 0x15780003;
const WPARAM kCommandEscape = 0x15790003;
const UINT kEditNotifyMask = TLIF_COLUMN | TVIF_TEXT | TVIF_STATE | TVIF_HANDLE | TVIF_PARAM;

enum : UINT {
    // The low three bits pick the editor: 1 to 3 give an edit box, a drop-down combo and a
    // drop-down list, 4 cycles without an editor, and 5 to 7 are the three editors over the whole
    // cell, opened by Enter only.
    kModeMask = 0x07,
    kModeDoubleClick = 0x10,
    kModeWholeCell = 0x20,
    kModePointerList = 0x40,
    kModeNoTyping = 0x80
};

// The low two bits hold one choice, not two flags: 0 is an edit box, 1 a combo with typing, 2 a
// list without. Value 3 fails IsCombo and so creates a plain edit box. Bit 2 can be added to each.
enum : UINT { kKindCombo = 1, kKindList = 2, kKindWholeCell = 4 };

bool IsCombo(UINT kind)
{
    return (kind & 3) == kKindCombo || (kind & 3) == kKindList;
}

LRESULT CALLBACK EditSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Subclass keeps the replaced procedure in the window's user data, so nothing else may use
    // that slot on an editor.
    const auto previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_USERDATA));
    switch (message) {
    case WM_KEYDOWN:
        if (wParam == VK_RETURN || wParam == VK_ESCAPE) {
            // The parent of a plain editor is the control. For the edit field inside a combo it is
            // the combo, which is subclassed as well and passes the command up in its WM_COMMAND
            // case. The key is swallowed, so the edit does not beep at it.
            SendMessageA(GetParent(window), WM_COMMAND, wParam == VK_RETURN ? kCommandEnter : kCommandEscape,
                         reinterpret_cast<LPARAM>(window));
            return 0;
        }
        break;
    case WM_COMMAND:
        if (wParam == kCommandEnter || wParam == kCommandEscape) {
            SendMessageA(GetParent(window), WM_COMMAND, wParam, reinterpret_cast<LPARAM>(window));
            return 0;
        }
        break;
    case WM_MOUSEWHEEL:
        // An open list scrolls one entry per wheel notch: with entry 10 on top, a delta of 120
        // brings 9 to the top and -120 brings 11. A closed combo or an edit box answers 0 and
        // keeps its usual handling.
        if (SendMessageA(window, CB_GETDROPPEDSTATE, 0, 0)) {
            const LRESULT top = SendMessageA(window, CB_GETTOPINDEX, 0, 0);
            SendMessageA(window, CB_SETTOPINDEX, top - GET_WHEEL_DELTA_WPARAM(wParam) / 120, 0);
            return 0;
        }
        break;
    case WM_GETDLGCODE:
        // Claims every key, or a dialog around the control would take Enter and Escape for its
        // default and cancel buttons.
        return DLGC_WANTALLKEYS;
    default:
        break;
    }
    return CallWindowProcA(previous, window, message, wParam, lParam);
}

void Subclass(HWND window)
{
    // The old procedure has to be stored before the new one is set, as EditSubclassProc reads it
    // at its first message. Subclassing a window twice would store EditSubclassProc as its own
    // predecessor and recurse without end.
    SetWindowLongPtrA(window, GWLP_USERDATA, GetWindowLongPtrA(window, GWLP_WNDPROC));
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(EditSubclassProc));
}

BOOL CALLBACK SubclassChild(HWND child, LPARAM)
{
    Subclass(child);
    return TRUE;
}

HWND CreateEditor(TreeListWindowState* s, UINT kind)
{
    const char* className = IsCombo(kind) ? "COMBOBOX" : "EDIT";
    DWORD style = WS_CHILD | WS_BORDER | ES_AUTOHSCROLL;
    if ((kind & 3) == kKindCombo)
        style = WS_CHILD | WS_BORDER | CBS_AUTOHSCROLL | CBS_DROPDOWN;
    else if ((kind & 3) == kKindList)
        style = WS_CHILD | WS_BORDER | CBS_AUTOHSCROLL | CBS_DROPDOWNLIST;
    HWND editor = CreateWindowExA(0, className, "", style, 0, 0, 0, 0, s->window,
                                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kEditorId)),
                                  reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(s->window, GWLP_HINSTANCE)),
                                  nullptr);
    if (!editor)
        return nullptr;
    Subclass(editor);
    // In a drop-down combo the inner edit field has the focus and gets the keys, so it needs the
    // subclass too.
    EnumChildWindows(editor, SubclassChild, 0);
    return editor;
}

// The state the parent sees of a cell: its own bits with the item's shared ones.
UINT EditState(const TreeListWindowState* s, UINT item, UINT column)
{
    const TreeListItemRecord* record = s->itemTable[item];
    const TreeListCellRecord* cell = TreeListCell(s, item, column);
    if (column == 0 || !cell)
        return record->state;
    return (cell->state & ~kItemLevelStateBits) | (record->state & kItemLevelStateBits);
}

void FillEditItem(const TreeListWindowState* s, TVITEMA* item, UINT handle, UINT column)
{
    // The item must exist, since its record is read without a check; callers look it up first. The
    // text fields are left for them to fill, and cChildren carries the column.
    item->mask = kEditNotifyMask;
    item->hItem = TreeListHandle(handle);
    item->state = EditState(s, handle, column);
    item->stateMask = ~0u;
    item->lParam = s->itemTable[handle]->lParam;
    item->cChildren = static_cast<int>(column);
}

int MeasureText(TreeListWindowState* s, HFONT font, const char* text, int length)
{
    HDC dc = GetDC(s->window);
    HGDIOBJ old = SelectObject(dc, font);
    RECT rect = { 0, 0, 0, 0 };
    // DT_CALCRECT draws nothing and just sizes the rectangle. DT_NOPREFIX makes an ampersand count
    // as a character, as it does in the editor.
    DrawTextA(dc, text, length, &rect, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
    SelectObject(dc, old);
    ReleaseDC(s->window, dc);
    return rect.right - rect.left;
}

// Where the editor goes and what it starts with. The text is a copy of its
// own: painting and the parent's handlers reuse the control's buffers.
struct EditStart {
    RECT rect;
    int width;
    HFONT font;
    std::string text;
    bool fromCallback;
};

bool Prepare(TreeListWindowState* s, UINT item, UINT column, UINT kind, EditStart* start)
{
    // Chooses the editor's place, width, font and starting text. False means that the text of a
    // callback cell could not be fetched; the other fields are then incomplete.
    const bool wholeCell = (kind & kKindWholeCell) != 0;
    start->fromCallback = false;
    TreeListGetItemRect(s, item, 1 | 0x80 | (static_cast<WPARAM>(column) << 24), &start->rect);
    if (wholeCell && column >= 1)
        TreeListGetItemRect(s, item, 0x80 | (static_cast<WPARAM>(column) << 24), &start->rect);
    const int rectWidth = start->rect.right - start->rect.left;

    const TreeListItemRecord* record = s->itemTable[item];
    const TreeListCellRecord* cell = column >= 1 ? TreeListCell(s, item, column) : nullptr;
    const char* text = nullptr;
    int length = 0;
    UINT state = record->state;
    bool callback = false;
    // A text changed since the last painting has no width cached yet.
    bool unmeasured = false;
    if (column == 0) {
        text = record->text;
        length = record->textLength;
        start->width = record->textWidth + 10;
        callback = (record->callbackBits & kCallbackText) != 0;
        unmeasured = record->textWidth == 0;
    } else if (cell) {
        text = cell->text;
        length = cell->textLength;
        state = cell->state;
        start->width = cell->textWidth + 10;
        callback = (cell->callbackBits & kCallbackText) != 0;
        unmeasured = cell->textWidth == 0;
    } else {
        // A cell without a record has no text to measure, so the editor takes its width from the
        // cell's rectangle. Just the state bits shared with the item apply to it.
        start->width = rectWidth + 10;
        state = record->state & kItemLevelStateBits;
    }
    start->font = (state & TVIS_BOLD) ? s->boldFont : s->normalFont;
    if (callback) {
        TreeListDispInfo info;
        const bool fetched = column ? TreeListGetCellDispInfo(s, item, column, TVIF_TEXT, &info)
                                    : TreeListGetDispInfo(s, item, TVIF_TEXT, false, &info);
        if (!fetched)
            return false;
        text = info.text;
        length = info.textLength;
        start->fromCallback = true;
    }
    start->text.assign(text ? text : "", text ? static_cast<size_t>(length) : 0);
    // A cached width describes neither a text just fetched from the parent nor one not yet
    // painted, so these are measured with the chosen font.
    if (callback || unmeasured)
        start->width = MeasureText(s, start->font, start->text.c_str(), static_cast<int>(start->text.size())) + 10;

    if (column >= 1 && wholeCell) {
        // New cell records start with iImage -2, meaning no image. Otherwise the editor begins to
        // the right of the image: a 16 pixel image moves the left edge by 17.
        if (cell && cell->iImage != -2 && s->normalImageList)
            start->rect.left += s->normalImageWidth + 1;
        // ShowEditor places the editor 2 pixels inside the left edge, and taking 2 off makes it
        // end at the right one: for 100 to 200 the width is 98, running from 102 to 200.
        start->width = start->rect.right - start->rect.left - 2;
    } else if (column == 0 && wholeCell) {
        // The first column ends at edge 1, corrected for scrolling; a control without columns uses
        // its whole client width.
        start->rect.right = s->columnCount ? s->columnEdges[1] - s->scrollOffsetX : static_cast<int>(s->clientWidth);
        start->width = start->rect.right - start->rect.left - 2;
    } else {
        // One more pixel for each character leaves some room. Alignment 1 then centres the editor
        // and 2 sets it to the right: in a 100 pixel cell a width of 60 moves the left edge by 20
        // or 40. A wider editor gives a negative shift and grows to the left.
        start->width += static_cast<int>(start->text.size());
        if (column >= 1 && s->columnAlignment[column] == 1)
            start->rect.left += (rectWidth - start->width) / 2;
        else if (column >= 1 && s->columnAlignment[column] == 2)
            start->rect.left += rectWidth - start->width;
    }
    return true;
}

void ShowEditor(TreeListWindowState* s, HWND editor, UINT kind, const EditStart& start)
{
    int width = start.width < 32 ? 32 : start.width;
    int top = start.rect.top + 1;
    int height = s->fontHeight + 4;
    if (IsCombo(kind)) {
        // For a combo box the height includes its opened list; the closed part takes its height
        // from the font.
        height = 260;
        --top;
        // The text's room beside the drop-down button, unless the cell sets the width.
        if (!(kind & kKindWholeCell))
            width += GetSystemMetrics(SM_CXVSCROLL);
    }
    const int length = static_cast<int>(start.text.size());
    // The messages below run window procedures, so the lock is lent out for them. What they need
    // from the state has been read before, and the start data belongs to the caller.
    TreeListLockLoan loan(s);
    // Sized and given its font before its text: an edit still without width
    // scrolls a selected text to its end, and shows only the last letter.
    SetWindowPos(editor, HWND_TOP, start.rect.left + 2, top, width, height, SWP_NOACTIVATE);
    SendMessageA(editor, WM_SETFONT, reinterpret_cast<WPARAM>(start.font), 0);
    SetWindowTextA(editor, start.text.c_str());
    // The whole text is selected so that the first key typed replaces it. A drop-down list has no
    // edit field to select in.
    if ((kind & 3) == kKindCombo)
        SendMessageA(editor, CB_SETEDITSEL, 0, MAKELPARAM(0, length));
    else if (!IsCombo(kind))
        SendMessageA(editor, EM_SETSEL, 0, length);
    ShowWindow(editor, SW_SHOWNA);
    RedrawWindow(editor, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// The entries of a column's list: an array of text pointers, or one text
// whose entries are separated by the column's separator.
std::vector<std::string> ListEntries(const TreeListWindowState* s, UINT column, size_t maxLength)
{
    std::vector<std::string> entries;
    const BYTE mode = s->columnEditMode[column];
    // A count of 0 means "not given" and reads up to 1024 entries; the list's own end normally
    // comes first.
    const size_t count = s->columnListCount[column] ? s->columnListCount[column] : 1024;
    const void* list = s->columnList[column];
    if (!list)
        return entries;
    if (mode & kModePointerList) {
        const char* const* texts = static_cast<const char* const*>(list);
        // A null pointer ends the array even before the count is reached, so an array given
        // without a count needs one.
        for (size_t i = 0; i < count && texts[i]; ++i)
            entries.emplace_back(texts[i], strnlen(texts[i], maxLength));
        return entries;
    }
    const char* text = static_cast<const char*>(list);
    const char separator = static_cast<char>(s->columnSeparator[column]);
    // With separator ';' the text "a;b;" gives "a", "b" and an empty entry, and a count of 2 cuts
    // "a;b;c" to the first two. Separator 0 makes the whole text one entry. Entries are cut to
    // maxLength, but the search goes on behind the full entry.
    while (entries.size() < count) {
        const char* end = separator ? strchr(text, separator) : nullptr;
        const size_t length = end ? static_cast<size_t>(end - text) : strlen(text);
        entries.emplace_back(text, length < maxLength ? length : maxLength);
        if (!end)
            break;
        text = end + 1;
    }
    return entries;
}

void FillCombo(TreeListWindowState* s, HWND editor, UINT column, const char* current)
{
    const std::vector<std::string> entries = ListEntries(s, column, 255);
    int selected = -1;
    TreeListLockLoan loan(s);
    for (size_t i = 0; i < entries.size(); ++i) {
        // The box is created without CBS_SORT, so an entry's index in it equals its place in the
        // column's list. TreeListEndEdit relies on this when it adds the index to the image base.
        SendMessageA(editor, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entries[i].c_str()));
        if (entries[i] == current)
            selected = static_cast<int>(i);
    }
    // Mode 3 accepts nothing outside its list, so it falls back on the first entry. Mode 2 keeps
    // its own text without a selection.
    if (selected < 0 && (s->columnEditMode[column] & kModeMask) == 3)
        selected = 0;
    if (selected >= 0)
        SendMessageA(editor, CB_SETCURSEL, selected, 0);
}

// The list entry that a combo box's text names, -1 when the text is not in
// the list.
int ComboEntry(HWND editor, const char* text)
{
    const LRESULT selected = SendMessageA(editor, CB_GETCURSEL, 0, 0);
    const LRESULT count = SendMessageA(editor, CB_GETCOUNT, 0, 0);
    std::vector<char> entry;
    auto matches = [&](LRESULT index) {
        const LRESULT length = SendMessageA(editor, CB_GETLBTEXTLEN, index, 0);
        if (length < 0)
            return false;
        entry.assign(static_cast<size_t>(length) + 1, '\0');
        SendMessageA(editor, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(entry.data()));
        return strcmp(entry.data(), text) == 0;
    };
    // The selected entry is tried first, so that among equal entries the chosen one counts. A
    // typed text has no selection and is searched for from the top; the comparison is
    // case-sensitive.
    if (selected >= 0 && matches(selected))
        return static_cast<int>(selected);
    for (LRESULT i = 0; i < count; ++i)
        if (matches(i))
            return static_cast<int>(i);
    return -1;
}

// Stores a text (and, when asked, images) in an item's cell as TVM_SETITEM does.
LRESULT StoreCell(TreeListWindowState* s, UINT item, UINT column, const char* text, int image)
{
    TVITEMA set = {};
    // Images are flagged from 0 up, so -1 stores the text alone.
    set.mask = TLIF_COLUMN | TVIF_TEXT | (image >= 0 ? TVIF_IMAGE | TVIF_SELECTEDIMAGE : 0);
    set.hItem = TreeListHandle(item);
    set.cChildren = static_cast<int>(column);
    set.pszText = const_cast<char*>(text);
    set.cchTextMax = kTreeListTextBufferSize;
    set.iImage = set.iSelectedImage = image;
    return TreeListOnSetItem(s, 0, reinterpret_cast<LPARAM>(&set));
}

LRESULT Cycle(TreeListWindowState* s, UINT column)
{
    const UINT item = s->caretItem;
    const TreeListItemRecord* record = TreeListItem(s, item);
    if (!record)
        return 0;
    const TreeListCellRecord* cell = column ? TreeListEnsureCell(s, item, column) : nullptr;
    if (column && !cell)
        return 0;
    // A callback text belongs to the parent; there is no stored text to step from.
    if ((column ? cell->callbackBits : record->callbackBits) & kCallbackText)
        return 0;
    const std::string current = column ? (cell->text ? cell->text : "") : (record->text ? record->text : "");
    const std::vector<std::string> entries = ListEntries(s, column, 256);
    if (entries.empty())
        return 0;
    // A text that is not in the list goes on with the first entry. For "a;b;c", "a" becomes "b"
    // and "c" wraps to "a". The first match counts, so a repeated entry jumps back: in "a;b;a;c"
    // the "c" is never reached.
    size_t next = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i] == current) {
            next = i + 1 < entries.size() ? i + 1 : 0;
            break;
        }
    }
    const int base = s->columnImageBase[column];
    // The image follows the entry: base 10 and the third entry, index 2, give image 12. A negative
    // base leaves the images alone.
    return StoreCell(s, item, column, entries[next].c_str(), base >= 0 ? base + static_cast<int>(next) : -1);
}

}

HWND TreeListStartEdit(TreeListWindowState* s, UINT item, UINT column, UINT kind)
{
    // Column 0 is allowed even when the control has no columns. The item and control are checked
    // again after the steps below that can run the parent's code, since a handler may delete the
    // item, destroy the control or start another edit.
    if (s->destroyed || (column != 0 && column >= s->columnCount) || !TreeListItem(s, item))
        return nullptr;
    if (item != s->caretItem || column != s->caretColumn) {
        const UINT caretColumn = (s->extendedStyle & TLXS_CELLSELECT) ? column : 0;
        TreeListSelectItem(s, item, caretColumn, 0);
        if (!TreeListItem(s, item) || s->destroyed)
            return nullptr;
        TreeListEnsureVisible(s, item, static_cast<int>(column));
    }
    // An edit still running (its editor has the focus) ends with its text
    // stored when the focus leaves the editor as it is destroyed.
    if (HWND old = s->editorWindow) {
        {
            TreeListLockLoan loan(s);
            DestroyWindow(old);
        }
        // Cleared just when it still names the old editor: code that ran during the destruction
        // may have put another one there.
        if (s->editorWindow == old)
            s->editorWindow = nullptr;
    }
    if (!TreeListItem(s, item) || s->destroyed || (column != 0 && column >= s->columnCount))
        return nullptr;
    HWND editor = CreateEditor(s, kind);
    if (!editor)
        return nullptr;
    // Set before TVN_BEGINLABELEDIT so that the parent's handler can fetch the editor through
    // TreeListOnGetEditControl, for example to limit its text length. A text set there is
    // overwritten by ShowEditor.
    s->editorWindow = editor;
    s->editorKind = kind & 3;
    s->editTextFromCallback = 0;
    // Lets TreeListOnCommand notice that a handler started another edit while the last one was
    // ending.
    ++s->editGeneration;
    if (IsCombo(kind))
        SendMessageA(editor, CB_RESETCONTENT, 0, 0);

    EditStart start;
    if (!Prepare(s, item, column, kind, &start))
        return nullptr;
    s->editTextFromCallback = start.fromCallback ? 1 : 0;

    NMTVDISPINFOA nm = {};
    FillEditItem(s, &nm.item, item, column);
    nm.item.pszText = const_cast<char*>(start.text.c_str());
    nm.item.cchTextMax = static_cast<int>(start.text.size()) + 1;
    // A nonzero answer refuses the edit. With editItem at 0, TreeListEndEdit then just hides the
    // editor and sends no TVN_ENDLABELEDIT.
    if (TreeListNotify(s, &nm.hdr, TVN_BEGINLABELEDITA)) {
        TreeListEndEdit(s, false);
        return nullptr;
    }
    if (!TreeListItem(s, item) || s->destroyed || s->editorWindow != editor)
        return nullptr;
    {
        HWND window = editor;
        TreeListLockLoan loan(s);
        SetFocus(window);
    }
    if (!TreeListItem(s, item) || s->destroyed || s->editorWindow != editor)
        return nullptr;
    ShowEditor(s, editor, kind, start);
    // Set last, because a nonzero editItem marks the edit as running. Until here TreeListOnCommand
    // ignores focus losses and TreeListCancelEditIn finds nothing to cancel.
    s->editItem = item;
    s->editColumn = column;
    return editor;
}

LRESULT TreeListEndEdit(TreeListWindowState* s, bool store)
{
    const UINT item = s->editItem;
    const UINT column = s->editColumn;
    const bool fromCallback = s->editTextFromCallback != 0;
    // Cleared before any message goes out. Hiding the editor can make it lose the focus, and the
    // command that follows must find editItem 0, or the edit would end twice. The hidden window
    // stays in editorWindow until the next TreeListStartEdit destroys it.
    s->editItem = s->editColumn = 0;
    s->editTextFromCallback = 0;
    HWND editor = s->editorWindow;
    if (!item || (column != 0 && column >= s->columnCount) || !TreeListItem(s, item)) {
        if (editor) {
            TreeListLockLoan loan(s);
            ShowWindow(editor, SW_HIDE);
        }
        return 0;
    }
    char text[kTreeListTextBufferSize] = {};
    int entry = -1;
    if (store && editor) {
        // Text and list entry are read while the editor is still up, before hiding it lets other
        // code run.
        GetWindowTextA(editor, text, sizeof(text));
        if (s->editorKind != 0)
            entry = ComboEntry(editor, text);
    }
    if (editor) {
        TreeListLockLoan loan(s);
        ShowWindow(editor, SW_HIDE);
    }
    if (!TreeListItem(s, item))
        return 0;

    NMTVDISPINFOA nm = {};
    FillEditItem(s, &nm.item, item, column);
    nm.item.pszText = store ? text : nullptr;
    nm.item.cchTextMax = store ? kTreeListTextBufferSize : 0;
    // A null text tells the parent that the edit was cancelled. For a stored edit the answer 0
    // accepts the text and nonzero drops it, the reverse of a standard tree view.
    if (TreeListNotify(s, &nm.hdr, TVN_ENDLABELEDITA) || !store)
        return 0;
    if (!TreeListItem(s, item) || (column != 0 && column >= s->columnCount))
        return 0;
    // Storing the text here would end the cell's callback, so the parent, who owns it, is handed
    // the new text instead.
    if (fromCallback) {
        NMTVDISPINFOA set = {};
        FillEditItem(s, &set.item, item, column);
        set.item.stateMask = ~kItemLevelStateBits;
        set.item.pszText = text;
        set.item.cchTextMax = kTreeListTextBufferSize - 1;
        TreeListNotify(s, &set.hdr, TVN_SETDISPINFOA);
        return 1;
    }
    StoreCell(s, item, column, text, -1);
    const UINT mode = s->columnEditMode[column] & kModeMask;
    const int base = s->columnImageBase[column];
    // Entry is -1 for a text outside the list, and the images then stay as they are. Otherwise
    // base 10 and entry 2 give image 12. The item is looked up again because storing the text may
    // have run other code.
    if ((mode == 2 || mode == 3) && base >= 0 && entry >= 0 && TreeListItem(s, item)) {
        TVITEMA images = {};
        images.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
        images.hItem = TreeListHandle(item);
        images.iImage = images.iSelectedImage = base + entry;
        TreeListOnSetItem(s, 0, reinterpret_cast<LPARAM>(&images));
    }
    return 1;
}

// Cancels the edit of an item that is about to go, or of any item in its
// subtree (0: every item).
void TreeListCancelEditIn(TreeListWindowState* s, UINT item)
{
    UINT edited = s->editItem;
    if (!edited)
        return;
    // Walks from the edited item up through its parents. With 9 under 4 under 2, removing 2
    // cancels an edit of 9, while removing 5 runs out at the top and leaves it. The records must
    // still be in place, so the call comes before they are freed.
    if (item && item != kHandleRoot) {
        while (edited && edited != item)
            edited = TreeListItem(s, edited) ? s->itemTable[edited]->parent : 0;
        if (!edited)
            return;
    }
    TreeListEndEdit(s, false);
}

LRESULT TreeListAutoEdit(TreeListWindowState* s, UINT column, WPARAM key, LPARAM flags)
{
    // Opens the column's own editor for the caret item, on Enter or on a typed character. It
    // returns 1 when the key was used and 0 when it is left to the caller; a running edit is never
    // interrupted.
    if (s->editItem || (column != 0 && column >= s->columnCount) || !(s->windowStyle & TVS_EDITLABELS))
        return 0;
    const BYTE modeByte = s->columnEditMode[column];
    const UINT mode = modeByte & kModeMask;
    if (!mode)
        return 0;
    const bool typed = key != VK_RETURN;
    // Typing opens an editor in modes 1 and 2 only, and just for key codes from '0' to 'Z'. The
    // later modes are therefore reached by Enter alone.
    if (typed && ((mode != 1 && mode != 2) || (modeByte & kModeNoTyping) || key < '0' || key > 'Z'))
        return 0;
    if (mode == 4)
        return Cycle(s, column);
    UINT kind;
    // Mode byte 0x22 is mode 2 with the whole-cell flag and gives kind 1 plus 4, which is 5. Modes
    // 5 to 7 need no flag, as subtracting 1 already leaves bit 2 set.
    if (mode <= 3)
        kind = (mode - 1) | ((modeByte & kModeWholeCell) ? static_cast<UINT>(kKindWholeCell) : 0u);
    else if (!typed)
        kind = mode - 1;
    else
        return 0;
    HWND editor = TreeListStartEdit(s, s->caretItem, column, kind);
    if (!editor)
        return 0;
    // The list is filled on this path only; a combo opened through TreeListOnEditLabel starts
    // empty, for its caller to fill.
    if (IsCombo(kind)) {
        char current[kTreeListTextBufferSize] = {};
        GetWindowTextA(editor, current, sizeof(current));
        FillCombo(s, editor, column, current);
    }
    if (typed) {
        MSG msg = {};
        // The key that opened the editor is translated once more for the window that takes the
        // typing, which in a combo is its inner edit field. The character it yields replaces the
        // selected text.
        msg.hwnd = (kind & 3) == kKindCombo ? GetWindow(editor, GW_CHILD) : editor;
        if (!msg.hwnd)
            msg.hwnd = editor;
        msg.message = WM_KEYDOWN;
        msg.wParam = key;
        msg.lParam = flags;
        TranslateMessage(&msg);
    }
    return 1;
}

// wParam: the column in bits 0-28, the editor's kind in bits 29-31.
LRESULT TreeListOnEditLabel(TreeListWindowState* s, WPARAM wParam, LPARAM lParam)
{
    if (!(s->windowStyle & TVS_EDITLABELS))
        return 0;
    // 0x80000002 means column 2 and kind 4, a plain edit box over the whole cell.
    const UINT column = static_cast<UINT>(wParam & 0x1FFFFFFF);
    const UINT kind = static_cast<UINT>((wParam >> 29) & 7);
    return reinterpret_cast<LRESULT>(
        TreeListStartEdit(s, TreeListHandleValue(static_cast<ULONG_PTR>(lParam)), column, kind));
}

LRESULT TreeListOnGetEditControl(TreeListWindowState* s, WPARAM, LPARAM)
{
    return reinterpret_cast<LRESULT>(s->editorWindow);
}

// wParam: byte 0 the mode, byte 1 the column, byte 2 the separator, byte 3
// the number of entries; lParam the list, which stays the caller's.
LRESULT TreeListOnSetColumnEditMode(TreeListWindowState* s, WPARAM wParam, LPARAM lParam)
{
    const UINT column = (wParam >> 8) & 0xFF;
    if (column >= s->columnCount)
        return 0;
    // Without a mode the separator and count are cleared too. The column has been read before
    // this, so it survives.
    if (!(wParam & kModeMask))
        wParam = 0;
    s->columnEditMode[column] = static_cast<BYTE>(wParam);
    s->columnSeparator[column] = static_cast<BYTE>(wParam >> 16);
    s->columnListCount[column] = static_cast<BYTE>(wParam >> 24);
    // Just the pointer is kept, and it is read again at each edit or cycle step, so the caller's
    // list must outlive the column's use of it.
    s->columnList[column] = reinterpret_cast<const void*>(lParam);
    // Setting the mode resets the image base, so TreeListOnSetColumnImageBase has to come
    // afterwards; it also refuses a column without a mode.
    s->columnImageBase[column] = -1;
    return 1;
}

LRESULT TreeListOnSetColumnImageBase(TreeListWindowState* s, WPARAM wParam, LPARAM lParam)
{
    if (wParam >= s->columnCount || !s->columnEditMode[wParam])
        return 0;
    s->columnImageBase[wParam] = static_cast<int>(lParam);
    return 1;
}

// The editor's Enter and Escape, and its loss of the focus. After Enter or
// Escape the control takes the focus back, unless the parent started another
// edit meanwhile.
LRESULT TreeListOnCommand(TreeListWindowState* s, WPARAM wParam, LPARAM)
{
    if (LOWORD(wParam) != kEditorId)
        return 0;
    const bool focusLost = wParam == MAKEWPARAM(kEditorId, EN_KILLFOCUS) ||
                           wParam == MAKEWPARAM(kEditorId, CBN_KILLFOCUS);
    if (wParam != kCommandEnter && wParam != kCommandEscape && !focusLost)
        return 0;
    TreeListLockGuard guard(s);
    // No edit is running: the command comes from an editor that is just being hidden or not yet
    // started.
    if (!s->editItem)
        return 0;
    const UINT generation = s->editGeneration;
    // Enter and a lost focus store the text; Escape alone cancels.
    TreeListEndEdit(s, wParam != kCommandEscape);
    // After a focus loss the user has already moved elsewhere, so the focus must not be pulled
    // back.
    if (focusLost || s->destroyed || s->editGeneration != generation)
        return 0;
    HWND window = s->window;
    TreeListLockLoan loan(s);
    SetFocus(window);
    return 0;
}
