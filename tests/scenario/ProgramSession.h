// The stand-in driver server and the program, both started as a user
// starts them (the server by hand, the program with "/L"), and what a user
// sees of the program: its main window, its configuration tree, the fields
// of the pane on show and the boxes it opens.
//
//   ProgramSession session;
//   ASSERT_TRUE(session.StartServer());
//   ASSERT_TRUE(session.StartProgram());
//   session.User().Command(session.Frame(), ID_ADD_CHANNEL);
//   HWND hName = session.Field(IDC_CHANNEL_NAME);
#pragma once
#include <windows.h>
#include <commctrl.h>
#include <memory>
#include <string>
#include <vector>
#include "OutsideUser.h"
#include "TestProcess.h"

class ProgramSession {
public:
    ProgramSession() = default;
    // Ends the program, then a server started by hand (see EndServer).
    ~ProgramSession();
    ProgramSession(const ProgramSession&) = delete;
    ProgramSession& operator=(const ProgramSession&) = delete;

    // Registers the stand-in server in the test's prefix; false on failure.
    static bool RegisterServer();
    // The program's defaults on the server machine, in the registry.
    static const char kDriverDefaultsKey[];
    // Removes the refresh rate that an earlier run left, so that the
    // program starts on its default.
    static void ForgetRefreshRate();
    // Removes the templates of new objects, so that the server's own
    // defaults hold.
    static void ForgetTemplates();

    // The server started by hand: its window shows, and it serves every
    // client until it is ended.
    bool StartServer();
    // Ends the server process at once, as a crash would. Wine's RPC service
    // keeps the ended server's class registration, which would answer every
    // later activation; it is stopped too (Wine starts it again on demand).
    bool EndServer();
    bool ServerRunning() const { return m_server.Running(); }

    // The program with "/L", up to its main window with the tree filled.
    bool StartProgram();
    TestProcess& Program() { return m_program; }
    OutsideUser& User() { return *m_user; }

    HWND Frame() const { return m_hFrame; }
    HWND Tree() const;
    // The visible control of that id in the main window (the pane on show),
    // waited for.
    HWND Field(int nId) const;
    std::string FieldText(int nId) const;

    // The tree item at the end of the path of item texts below the root;
    // null when one of them is missing. A closed item on the way is opened
    // as the user opens it, by its button, and its children waited for.
    HTREEITEM Item(const std::vector<std::string>& path) const;
    // Waits until an opened configuration is on show, as the user waits
    // before clicking into it: the root open with its channels. A button
    // clicked before would close what the open is about to show open.
    bool WaitForOpenedTree() const;
    // Selects the item of the path; false when it is missing or the
    // selection did not come.
    bool Select(const std::vector<std::string>& path) const;

    // A dialog box of the program whose static texts hold the words.
    HWND WaitForBox(const std::string& words) const;
    // A top-level dialog of that caption.
    HWND WaitForDialog(const std::string& caption) const;
    // A top-level dialog that holds the control of that id.
    HWND WaitForDialogWith(int nId) const;
    // Presses the dialog's button once it is enabled; false when it stays
    // disabled.
    bool ClickWhenEnabled(HWND hDialog, int nId) const;
    // In the data monitor: adds the variable of that address through the
    // watch-variable dialog and checks its row; the row, null when the
    // dialog, the address or the check box did not take it.
    HTREEITEM WatchVariable(HWND hMonitor, const std::string& address) const;
    // The monitor's row of the variable: below a block or the folder of the
    // unresolved ones; null when none.
    HTREEITEM WatchRow(HWND hMonitor, const std::string& address) const;
    bool IsCheckedRow(HWND hMonitor, HTREEITEM hRow) const;

    // The file dialog: types the path as the file name and presses its
    // default button; false when the dialog or its field did not come.
    bool AnswerFileDialog(const std::string& caption, const std::string& path) const;

private:
    // Open with its level read: no placeholder child left.
    bool IsOpen(HWND hTree, HTREEITEM hItem) const;
    TestProcess m_server;
    TestProcess m_program;
    std::unique_ptr<OutsideUser> m_user;
    HWND m_hFrame = nullptr;
};
