// Small helpers of the shell's tests: finding the frame's windows, reading
// menus and toolbars, noting the help requests.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

// The first descendant of that class (and id, unless -1).
HWND FindDescendant(HWND hParent, const char* pszClass, int nId = -1);
// The toolbar among hFrame's descendants whose first button has that command.
HWND FindToolBar(HWND hFrame, UINT nFirstCommand);
// The commands of a toolbar's buttons and of a menu's items, 0 for a separator.
std::vector<UINT> ToolBarCommands(HWND hToolBar);
std::vector<UINT> MenuCommands(HMENU hMenu);

// The HTML Help requests made while it stands, in place of the help library's.
class HelpRequests {
public:
    struct Request {
        HWND hwndCaller;
        std::string file;
        UINT command;
        unsigned long long data;
    };
    HelpRequests();
    ~HelpRequests();
    HelpRequests(const HelpRequests&) = delete;
    HelpRequests& operator=(const HelpRequests&) = delete;

    std::vector<Request> requests;
};
