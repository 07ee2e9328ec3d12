/*
 * Takes the place of the popup menu call in AfxSeams(). Track has the owner update the menu,
 * copies its items, and then checks the next queued answer against that copy before delivering it.
 * The saved handler returns in the destructor.
 */
#include "PopupMenuScript.h"
#include <gtest/gtest.h>

PopupMenuScript::PopupMenuScript() : m_previous(AfxSeams().trackPopupMenu)
{
    AfxSeams().trackPopupMenu = [this](HMENU hMenu, UINT nFlags, int x, int y, HWND hWndOwner) {
        return Track(hMenu, nFlags, x, y, hWndOwner);
    };
}

PopupMenuScript::~PopupMenuScript()
{
    AfxSeams().trackPopupMenu = m_previous;
    EXPECT_TRUE(m_answers.empty()) << m_answers.size() << " queued popup menu answer(s) not used";
}

void PopupMenuScript::Answer(UINT nCommand)
{
    m_answers.push_back(nCommand);
}

BOOL PopupMenuScript::Track(HMENU hMenu, UINT nFlags, int x, int y, HWND hWndOwner)
{
    // Sent rather than posted, so the owner's update handlers finish before the item states are
    // read below.
    SendMessageA(hWndOwner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hMenu), 0);
    Popup popup = { hWndOwner, { x, y }, nFlags, {} };
    int count = GetMenuItemCount(hMenu);
    for (int i = 0; i < count; ++i) {
        char text[256] = {};
        // Set up afresh for each item, because GetMenuItemInfoA overwrites cch with the length of
        // the text it found.
        MENUITEMINFOA info = { sizeof(info) };
        info.fMask = MIIM_ID | MIIM_STATE | MIIM_FTYPE | MIIM_SUBMENU | MIIM_STRING;
        info.dwTypeData = text;
        info.cch = sizeof(text);
        GetMenuItemInfoA(hMenu, i, TRUE, &info);
        // A submenu is tested first and a separator next; only a plain item keeps its own command
        // id.
        UINT id = info.hSubMenu ? static_cast<UINT>(-1) : (info.fType & MFT_SEPARATOR) ? 0 : info.wID;
        popup.items.push_back({ text, id, !(info.fState & MFS_DISABLED), (info.fState & MFS_CHECKED) != 0 });
    }
    // Recorded before the answer is looked up, so an unexpected popup appears in Shown() as well.
    m_shown.push_back(popup);

    if (m_answers.empty()) {
        ADD_FAILURE() << "unexpected popup menu with " << count << " item(s)";
        return (nFlags & TPM_RETURNCMD) ? 0 : TRUE;
    }
    UINT nCommand = m_answers.front();
    m_answers.pop_front();
    if (nCommand != 0) {
        bool offered = false;
        for (const Item& item : popup.items)
            offered = offered || (item.id == nCommand && item.enabled);
        if (!offered) {
            ADD_FAILURE() << "command " << nCommand << " is not an enabled item of the popup menu";
            // A refused command is treated as a dismissal, so the owner never receives it.
            nCommand = 0;
        }
    }
    if (nFlags & TPM_RETURNCMD)
        return nCommand;
    if (nCommand != 0)
        PostMessageA(hWndOwner, WM_COMMAND, nCommand, 0);
    return TRUE;
}
