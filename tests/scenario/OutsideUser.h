// A user at the screen, for tests that drive a real program in another
// process: windows found by caption, class and control id; commands, clicks
// and keys posted into the program's message queue, so that they pass
// through its own message loop as a user's input would; texts and tree
// items read back. Every wait asks for a condition and gives up after a
// bounded time.
//
//   OutsideUser user(program.Handle(), program.Id());
//   HWND hFrame = user.WaitForTopWindow(IsMainFrame);
//   user.Command(hFrame, ID_ADD_CHANNEL);
//   HWND hName = user.WaitForControl(hFrame, IDC_CHANNEL_NAME);
//   ASSERT_TRUE(user.TypeInto(hName, "Line 1"));
//   user.PressKey(VK_TAB);
//   HWND hBox = user.WaitForTopWindow(IsMessageBox);
//   EXPECT_EQ(OutsideUser::BoxText(hBox), "...");
//   user.Click(GetDlgItem(hBox, IDOK));
#pragma once
#include <windows.h>
#include <commctrl.h>
#include <functional>
#include <string>
#include <vector>

// Waits until the condition holds, asking again every few milliseconds;
// false when it still does not hold after the time.
bool WaitUntil(const std::function<bool()>& holds, DWORD dwMilliseconds);

std::string WindowText(HWND hWnd);
std::string WindowClass(HWND hWnd);
// A message box or any other dialog box of the system's dialog class.
bool IsDialogBox(HWND hWnd);

class OutsideUser {
public:
    // The program's process: its handle needs the rights to read and write
    // its memory (a process this test started has them).
    OutsideUser(HANDLE hProcess, DWORD pid);
    ~OutsideUser();
    OutsideUser(const OutsideUser&) = delete;
    OutsideUser& operator=(const OutsideUser&) = delete;

    // How long each wait of this user lasts.
    void SetPatience(DWORD dwMilliseconds) { m_dwPatience = dwMilliseconds; }
    DWORD Patience() const { return m_dwPatience; }

    // The program's visible top-level windows, front first.
    std::vector<HWND> TopWindows() const;
    HWND FindTopWindow(const std::function<bool(HWND)>& fits) const;
    HWND WaitForTopWindow(const std::function<bool(HWND)>& fits) const;
    // Waits until no visible top-level window of the program fits.
    bool WaitUntilGone(const std::function<bool(HWND)>& fits) const;

    // The visible window of that id (and window class, when given) below
    // the window, at any depth.
    static HWND FindControl(HWND hParent, int nId, const char* pszClass = nullptr);
    HWND WaitForControl(HWND hParent, int nId) const;
    bool WaitForText(HWND hWnd, const std::string& text) const;

    // A menu, toolbar or key command to a frame or dialog.
    void Command(HWND hWnd, UINT nId) const;
    // A button pressed with the mouse: check boxes toggle, radio buttons
    // select, push buttons send their command.
    void Click(HWND hButton) const;
    // A left click in the middle of the window (an edit takes the focus);
    // its top-level window is brought to the front first, as a click does.
    void ClickInside(HWND hWnd) const;
    // The window that has the keyboard focus in the program.
    HWND Focus() const;
    bool WaitForFocus(HWND hWnd) const;
    // A key pressed and released where the focus is.
    void PressKey(UINT nVirtKey) const;
    // A key pressed while a modifier (VK_CONTROL, VK_SHIFT) is held down,
    // at the focus of the window in front.
    void PressKeyWith(UINT nModifier, UINT nVirtKey) const;
    // Clicks into the edit, selects all of its text and types the new
    // text over it; false when the focus or the text did not come.
    bool TypeInto(HWND hEdit, const std::string& text) const;
    // Types the text through the system's input, as the keyboard gives it
    // to the window in front: each key goes where the focus is when the
    // program takes it. The caller waits for what the keys do.
    void TypeKeys(const std::string& text) const;
    // Chooses the list entry of that text in a drop-down list with the
    // keyboard, as a user who types its first letters; false when the list
    // has no such entry or the choice did not come.
    bool ChooseInList(HWND hCombo, const std::string& text) const;

    // A left click on the tab of that index of a tab control.
    bool ClickTab(HWND hTab, int nIndex) const;

    // The texts of a message box's static fields, joined by line breaks.
    static std::string BoxText(HWND hBox);

    // The tree control of another process, read through its memory.
    HTREEITEM TreeRoot(HWND hTree) const;
    std::vector<HTREEITEM> TreeChildren(HWND hTree, HTREEITEM hItem) const;
    std::string TreeItemText(HWND hTree, HTREEITEM hItem) const;
    // The text of a cell of a tree-list row (column 0 is the item's text).
    std::string TreeCellText(HWND hTree, HTREEITEM hItem, int nColumn) const;
    // The item of that text among the children; null when none.
    HTREEITEM TreeChild(HWND hTree, HTREEITEM hParent, const std::string& text) const;
    // The first item of that text below the item, at any depth, searched
    // depth first; null when none.
    HTREEITEM TreeDescendant(HWND hTree, HTREEITEM hItem, const std::string& text) const;
    HTREEITEM TreeSelection(HWND hTree) const;
    UINT TreeItemState(HWND hTree, HTREEITEM hItem) const;
    // Selects the item as a click on it would; true when it is selected.
    bool SelectTreeItem(HWND hTree, HTREEITEM hItem) const;
    // A left click on the item's text; true when it is then selected.
    bool ClickTreeItem(HWND hTree, HTREEITEM hItem) const;
    // The same click without waiting for what it does (a box may come
    // first); false when the item is not on show.
    bool PressTreeItem(HWND hTree, HTREEITEM hItem) const;
    // A left click on the item's check box; false when the item shows none.
    bool ClickTreeCheckBox(HWND hTree, HTREEITEM hItem) const;
    // A left click on the item's expand button; false when it shows none.
    bool ClickTreeButton(HWND hTree, HTREEITEM hItem) const;

private:
    // A page of the program's memory for the requests that carry pointers.
    void* RemoteBuffer() const;
    // The item's rectangle in the tree: its text only, or its whole row.
    bool TreeItemRect(HWND hTree, HTREEITEM hItem, BOOL bTextOnly, RECT& rc) const;
    // A left click on the first point of the item's row that the tree's hit
    // test places on the part (TVHT_ONITEMBUTTON, TVHT_ONITEMSTATEICON).
    bool ClickTreePart(HWND hTree, HTREEITEM hItem, UINT nPart) const;

    HANDLE m_hProcess;
    DWORD m_pid;
    DWORD m_dwPatience = 20000;
    mutable void* m_pRemote = nullptr;
};
