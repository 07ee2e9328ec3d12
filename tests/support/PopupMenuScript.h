// Answers the popup menus of a test in place of the user. A popup first
// lets its owner bring the items up to date (WM_INITMENUPOPUP, so update
// handlers run), is recorded, then takes the next queued answer: a command
// to choose or 0 for none. Choosing a command the menu lacks or shows
// greyed fails the test, as does a popup without a queued answer. The
// chosen command is posted to the owner, as the system does (run the
// pending messages to have it carried out), or answered with TPM_RETURNCMD.
//
//   PopupMenuScript menus;
//   menus.Answer(ID_DATASCOPE_ON);     // or menus.Answer(0): dismissed
//   ... right click ...
//   RunPendingMessages();
//   menus.Shown()[0].items             // {{"Datascope On", 32799, true}, ...}
#pragma once
#include "AfxSeams.h"
#include <deque>
#include <string>
#include <vector>

class PopupMenuScript {
public:
    struct Item {
        std::string text;
        UINT id;        // 0 for a separator, -1 for a submenu
        bool enabled;
        bool checked;
    };
    struct Popup {
        HWND owner;
        POINT at;
        UINT flags;
        std::vector<Item> items;
    };

    PopupMenuScript();
    // Puts the earlier seam back; fails for answers that no popup took.
    ~PopupMenuScript();
    PopupMenuScript(const PopupMenuScript&) = delete;
    PopupMenuScript& operator=(const PopupMenuScript&) = delete;

    void Answer(UINT nCommand);
    const std::vector<Popup>& Shown() const { return m_shown; }

private:
    BOOL Track(HMENU hMenu, UINT nFlags, int x, int y, HWND hWndOwner);

    decltype(AfxSeamSet::trackPopupMenu) m_previous;
    std::deque<UINT> m_answers;
    std::vector<Popup> m_shown;
};
