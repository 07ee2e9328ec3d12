/*
 * Walks live windows and menus with plain Win32 calls so that tests can find a control or compare
 * lists of commands. FindToolBar tries the toolbars below each direct child of the frame and tells
 * them apart by what ToolBarCommands reads. HelpRequests catches help calls through a plain
 * function hook, which reaches the recorder by a static pointer, so only one recorder may stand at
 * a time.
 */
#include "ShellTestSupport.h"
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>
#include "core/HtmlHelp.h"

namespace {

struct Search {
    const char* pszClass;
    int nId;
    HWND hFound;
};

BOOL CALLBACK MatchChild(HWND hWnd, LPARAM lParam)
{
    Search* pSearch = reinterpret_cast<Search*>(lParam);
    char className[64] = {};
    GetClassNameA(hWnd, className, sizeof(className));
    // Window class names are compared without regard to case.
    if (lstrcmpiA(className, pSearch->pszClass) == 0 && (pSearch->nId == -1 || GetDlgCtrlID(hWnd) == pSearch->nId)) {
        pSearch->hFound = hWnd;
        // FALSE ends the enumeration, so hFound keeps the first match.
        return FALSE;
    }
    return TRUE;
}

HelpRequests* s_pRequests;

HWND WINAPI NoteRequest(HWND hwndCaller, LPCSTR pszFile, UINT uCommand, DWORD_PTR dwData)
{
    // A null file name becomes empty text, as std::string cannot be built from null.
    s_pRequests->requests.push_back({ hwndCaller, pszFile ? pszFile : "", uCommand, dwData });
    return nullptr;
}

} // namespace

HWND FindDescendant(HWND hParent, const char* pszClass, int nId)
{
    Search search = { pszClass, nId, nullptr };
    EnumChildWindows(hParent, MatchChild, reinterpret_cast<LPARAM>(&search));
    return search.hFound;
}

std::vector<UINT> ToolBarCommands(HWND hToolBar)
{
    std::vector<UINT> commands;
    int nCount = static_cast<int>(SendMessageA(hToolBar, TB_BUTTONCOUNT, 0, 0));
    for (int i = 0; i < nCount; ++i) {
        TBBUTTON button = {};
        SendMessageA(hToolBar, TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&button));
        commands.push_back(button.fsStyle & TBSTYLE_SEP ? 0 : static_cast<UINT>(button.idCommand));
    }
    return commands;
}

HWND FindToolBar(HWND hFrame, UINT nFirstCommand)
{
    for (HWND hBar = FindWindowExA(hFrame, nullptr, nullptr, nullptr); hBar;
         hBar = FindWindowExA(hFrame, hBar, nullptr, nullptr)) {
        // The bars sit in the frame's dock bars.
        HWND hFound = nullptr;
        for (HWND hChild = FindWindowExA(hBar, nullptr, TOOLBARCLASSNAMEA, nullptr); hChild && !hFound;
             hChild = FindWindowExA(hBar, hChild, TOOLBARCLASSNAMEA, nullptr)) {
            std::vector<UINT> commands = ToolBarCommands(hChild);
            if (!commands.empty() && commands[0] == nFirstCommand)
                hFound = hChild;
        }
        if (hFound)
            return hFound;
    }
    return nullptr;
}

std::vector<UINT> MenuCommands(HMENU hMenu)
{
    std::vector<UINT> commands;
    for (int i = 0; i < GetMenuItemCount(hMenu); ++i) {
        UINT nId = GetMenuItemID(hMenu, i);
        // GetMenuItemID gives -1 for an item that opens a submenu, so such items are listed as 0
        // too.
        commands.push_back(nId == static_cast<UINT>(-1) ? 0 : nId);
    }
    return commands;
}

HelpRequests::HelpRequests()
{
    s_pRequests = this;
    SetHtmlHelpHook(NoteRequest);
}

HelpRequests::~HelpRequests()
{
    // The hook goes before the pointer, so that NoteRequest is not reached with a null recorder.
    SetHtmlHelpHook(nullptr);
    s_pRequests = nullptr;
}
