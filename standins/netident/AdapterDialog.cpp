/*
 * Shows the adapters found in a list view and gives back the address of the row the user picks.
 * ChooseAdapter copies the block's channels into a DialogState on its stack and passes a pointer
 * to it through DialogBoxParamA; the dialog procedure keeps that pointer in the window and lends
 * the state to FillList and Choose. A row's number doubles as the index into search.adapters, so
 * the rows must stay in that order. The block itself is only read.
 */
#include "AdapterDialog.h"
#include "NetIdentCfgIds.h"
#include <commctrl.h>
#include <stdio.h>

namespace {

struct Channel {
    DWORD dwAddress;
    std::string name;
    bool bShown;
};

// Lives on ChooseAdapter's stack while the modal dialog runs, so the reference stays valid until
// the last message. Choose sets dwChosen just before it ends the dialog with IDOK.
struct DialogState {
    const AdapterSearch& search;
    std::vector<Channel> channels;
    DWORD dwChosen;
};

// The rows the block holds; a name that fills its slot is cut to the
// longest name the program gives.
std::vector<Channel> ChannelsOf(const NETIDENT_BLOCK& block)
{
    std::vector<Channel> channels;
    DWORD count = block.dwRowCount < NETIDENT_MAX_ROWS ? block.dwRowCount : NETIDENT_MAX_ROWS;
    for (DWORD i = 0; i < count; ++i) {
        const NETIDENT_ROW& row = block.rows[i];
        // Stops after 12 characters, so a slot without a terminating NUL is not read into dwShown
        // behind it.
        size_t length = strnlen(row.szName, NETIDENT_NAME_SLOT - 1);
        channels.push_back({row.dwAddress, std::string(row.szName, length), row.dwShown != 0});
    }
    return channels;
}

std::string StatusText(const AdapterSearch& search)
{
    char text[160];
    size_t count = search.adapters.size();
    if (count == 0)
        snprintf(text, sizeof(text), "No NetLink adapter found.");
    else if (count == 1)
        snprintf(text, sizeof(text), "1 NetLink adapter found. Choose the one to use.");
    else
        snprintf(text, sizeof(text), "%u NetLink adapters found. Choose the one to use.", static_cast<unsigned>(count));
    // Copied before text is used again for the second sentence, which starts with a space to
    // follow the first.
    std::string status(text);
    if (search.nIgnoredLines == 1)
        status += " 1 line of NetIdentCfg.txt names no adapter address and was left out.";
    else if (search.nIgnoredLines > 1) {
        snprintf(text, sizeof(text), " %d lines of NetIdentCfg.txt name no adapter address and were left out.",
                 search.nIgnoredLines);
        status += text;
    }
    return status;
}

void AddColumn(HWND list, int index, const char* title, int width)
{
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    column.pszText = const_cast<char*>(title);
    column.cx = width;
    column.iSubItem = index;
    SendMessageA(list, LVM_INSERTCOLUMNA, index, reinterpret_cast<LPARAM>(&column));
}

void SetCell(HWND list, int row, int column, const std::string& text)
{
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = const_cast<char*>(text.c_str());
    SendMessageA(list, LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
}

void FillList(HWND dialog, const DialogState& state)
{
    HWND list = GetDlgItem(dialog, IDC_NETIDENT_LIST);
    SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    RECT client;
    GetClientRect(list, &client);
    // Room for a vertical scroll bar is kept free. The last column takes what the divisions leave
    // over: a width of 333 gives 99, 133 and 101.
    int width = client.right - GetSystemMetrics(SM_CXVSCROLL);
    AddColumn(list, 0, "IP Address", width * 3 / 10);
    AddColumn(list, 1, "Adapter", width * 4 / 10);
    AddColumn(list, 2, "Channel", width - width * 3 / 10 - width * 4 / 10);

    int preselect = -1;
    for (size_t i = 0; i < state.search.adapters.size(); ++i) {
        const NetLinkAdapter& adapter = state.search.adapters[i];
        LVITEMA item = {};
        item.mask = LVIF_TEXT;
        item.iItem = static_cast<int>(i);
        item.pszText = const_cast<char*>(adapter.address.c_str());
        int row = static_cast<int>(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
        SetCell(list, row, 1, adapter.name);
        std::string users;
        // Channels are matched by address alone. Two channels "A" and "B" on one adapter give the
        // cell "A, B"; an adapter without a channel gets an empty cell. The first row with a shown
        // channel is preselected.
        for (const Channel& channel : state.channels) {
            if (channel.dwAddress != adapter.dwAddress)
                continue;
            users += (users.empty() ? "" : ", ") + channel.name;
            if (channel.bShown && preselect < 0)
                preselect = row;
        }
        SetCell(list, row, 2, users);
    }
    if (preselect >= 0) {
        ListView_SetItemState(list, preselect, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        ListView_EnsureVisible(list, preselect, FALSE);
    }
}

int SelectedRow(HWND dialog)
{
    return ListView_GetNextItem(GetDlgItem(dialog, IDC_NETIDENT_LIST), -1, LVNI_SELECTED);
}

void Choose(HWND dialog, DialogState& state, int row)
{
    // The row is -1 when nothing is selected or a double click lands beside the rows; the dialog
    // then stays open.
    if (row < 0 || row >= static_cast<int>(state.search.adapters.size()))
        return;
    state.dwChosen = state.search.adapters[row].dwAddress;
    EndDialog(dialog, IDOK);
}

INT_PTR CALLBACK AdapterDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Null until WM_INITDIALOG has stored the pointer, as messages such as WM_SETFONT arrive
    // earlier; only the branches for a user's choice use it afterwards.
    DialogState* state = reinterpret_cast<DialogState*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        state = reinterpret_cast<DialogState*>(lParam);
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        SetDlgItemTextA(dialog, IDC_NETIDENT_STATUS, StatusText(state->search).c_str());
        FillList(dialog, *state);
        EnableWindow(GetDlgItem(dialog, IDOK), SelectedRow(dialog) >= 0);
        return TRUE;
    case WM_NOTIFY: {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->idFrom != IDC_NETIDENT_LIST)
            break;
        // Sent for rows that lose the selection as well as for those that gain it, so the list is
        // asked for its present state.
        if (header->code == LVN_ITEMCHANGED)
            EnableWindow(GetDlgItem(dialog, IDOK), SelectedRow(dialog) >= 0);
        else if (header->code == NM_DBLCLK)
            Choose(dialog, *state, reinterpret_cast<const NMITEMACTIVATE*>(lParam)->iItem);
        break;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            Choose(dialog, *state, SelectedRow(dialog));
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

} // namespace

DWORD ChooseAdapter(HINSTANCE hInstance, HWND hwndOwner, const AdapterSearch& search, const NETIDENT_BLOCK& block)
{
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    DialogState state{search, ChannelsOf(block), 0};
    INT_PTR result = DialogBoxParamA(hInstance, MAKEINTRESOURCEA(IDD_NETIDENT_ADAPTERS), hwndOwner,
                                     AdapterDialogProc, reinterpret_cast<LPARAM>(&state));
    // Cancelling and a dialog that could not be created (-1) both end as 0.
    return result == IDOK ? state.dwChosen : 0;
}
