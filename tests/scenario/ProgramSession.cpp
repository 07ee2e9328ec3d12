/*
 * Starts the driver server and the program in processes of their own and works the program through
 * its windows. StartProgram fills m_user and m_hFrame, and the calls that find, wait for or click
 * something in the program rest on them, so it must have succeeded first; the server is watched
 * through a separate OutsideUser. Windows answer in their own time, so steps poll for a result up
 * to the user's patience instead of trusting that a click has worked. Item is the way into the
 * tree: it opens closed branches, and Select builds on it.
 */
#include "ProgramSession.h"
#include "TestPaths.h"
#include "resource.h"

namespace {

// Compared as a whole with the window's text, so another caption would make StartServer fail.
const char kServerCaption[] = "RARIRU - KVB Driver Server";
// The parent of the template keys. kDriverDefaultsKey below spells the same path out again, so the
// two change together.
const char kDriverKey[] = "Software\\Mervane\\Drivers\\KVB";
// The configuration tree in the main window's tree bar.
const int kTreeId = 1000;
// The file name field of the file dialogs: a combo box in the explorer
// style, an edit in the older one.
const int kFileNameCombo = 0x47C;
const int kFileNameEdit = 0x480;

// Only the end of the caption is compared, since the text before it varies with the open file. The
// size is checked first because the subtraction would wrap: a caption of 3 characters is shorter
// than the 12 of the tail and gives false before compare runs.
bool IsMainFrame(HWND hWnd)
{
    std::string text = WindowText(hWnd);
    const std::string tail = "Configurator";
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Gives -1 as a DWORD, 0xFFFFFFFF, when the process did not run or did not end in time, so a
// caller that compares with 0 sees a failure.
DWORD RunAndWait(const std::string& exe, const std::string& args)
{
    TestProcess process = TestProcess::Start(exe, args);
    if (!process.Running() || !process.WaitForExit(60000))
        return static_cast<DWORD>(-1);
    return process.ExitCode();
}

} // namespace

bool ProgramSession::RegisterServer()
{
    return RunAndWait(BinPath("RARIRU.EXE"), "/RegServer") == 0;
}

const char ProgramSession::kDriverDefaultsKey[] = "Software\\Mervane\\Drivers\\KVB\\DriverDefaults";

void ProgramSession::ForgetRefreshRate()
{
    HKEY hKey = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kDriverDefaultsKey, 0, KEY_SET_VALUE, &hKey) != ERROR_SUCCESS)
        return;
    // The result is ignored: a value that is not there is as good as one removed.
    RegDeleteValueA(hKey, "StatisticsRefreshRate");
    RegCloseKey(hKey);
}

void ProgramSession::ForgetTemplates()
{
    // A template key that does not exist makes its delete fail, which is the wanted state as well,
    // so no result is looked at.
    for (const char* key : { "ChannelDefaults", "DeviceDefaults", "DataBlockDefaults" })
        RegDeleteKeyA(HKEY_LOCAL_MACHINE, (std::string(kDriverKey) + "\\" + key).c_str());
}

bool ProgramSession::StartServer()
{
    // Step 9 calls this again after EndServer, and the new process then takes the place of the
    // ended one in m_server.
    m_server = TestProcess::Start(BinPath("RARIRU.EXE"), "");
    if (!m_server.Running())
        return false;
    OutsideUser serverUser(m_server.Handle(), m_server.Id());
    return serverUser.WaitForTopWindow([](HWND hWnd) { return WindowText(hWnd) == kServerCaption; }) != nullptr;
}

ProgramSession::~ProgramSession()
{
    // The program goes first, so that it does not meet the loss of its server, which it reports in
    // a box.
    m_program.Terminate();
    if (m_server.Running())
        EndServer();
}

bool ProgramSession::EndServer()
{
    m_server.Terminate();
    // The service is stopped only after the server process is seen to have ended; true needs both.
    return m_server.WaitForExit(10000) && RunAndWait("net.exe", "stop RpcSs") == 0;
}

bool ProgramSession::StartProgram()
{
    m_program = TestProcess::Start(BinPath("KVBRUWQ.EXE"), "/L");
    if (!m_program.Running())
        return false;
    m_user.reset(new OutsideUser(m_program.Handle(), m_program.Id()));
    m_hFrame = m_user->WaitForTopWindow(IsMainFrame);
    if (!m_hFrame)
        return false;
    // The frame can be on show before its tree has a root, and the callers need the root.
    return WaitUntil([this] { return Tree() && m_user->TreeRoot(Tree()); }, m_user->Patience());
}

HWND ProgramSession::Tree() const
{
    return OutsideUser::FindControl(m_hFrame, kTreeId);
}

HWND ProgramSession::Field(int nId) const
{
    return m_user->WaitForControl(m_hFrame, nId);
}

std::string ProgramSession::FieldText(int nId) const
{
    // A missing field gives a text such as "(no field 1000)", so that a failed comparison names it
    // in the test's output.
    HWND hField = Field(nId);
    return hField ? WindowText(hField) : "(no field " + std::to_string(nId) + ")";
}

HTREEITEM ProgramSession::Item(const std::vector<std::string>& path) const
{
    HWND hTree = Tree();
    // An empty path skips the loop and gives the root itself.
    HTREEITEM hItem = hTree ? m_user->TreeRoot(hTree) : nullptr;
    for (const std::string& text : path) {
        if (!hItem)
            break;
        const HTREEITEM hParent = hItem;
        hItem = m_user->TreeChild(hTree, hParent, text);
        // Nothing is opened when the child was found, when the parent is open already, or when it
        // has no children to show. In the last two cases hItem is null and the walk ends with
        // null.
        if (hItem || (m_user->TreeItemState(hTree, hParent) & TVIS_EXPANDED) ||
            m_user->TreeChildren(hTree, hParent).empty())
            continue;
        // The button is clicked once it can be (a fill under way moves the
        // items); the expansion is over when it has selected its item, the
        // level read (the placeholder, an unnamed child, gone).
        // The child is looked up once the level is read: looked up before,
        // it may be missing from a level the program is still filling.
        bool bClicked = false;
        WaitUntil([&] {
            if (!bClicked) {
                // A click that was taken is not repeated, since a second one would close the item
                // again.
                bClicked = m_user->ClickTreeButton(hTree, hParent);
                return false;
            }
            if (m_user->TreeSelection(hTree) != hParent || !IsOpen(hTree, hParent))
                return false;
            // The level is complete here, so a child not found now does not exist: the wait ends
            // with null instead of running out.
            hItem = m_user->TreeChild(hTree, hParent, text);
            return true;
        }, m_user->Patience());
    }
    return hItem;
}

bool ProgramSession::IsOpen(HWND hTree, HTREEITEM hItem) const
{
    return (m_user->TreeItemState(hTree, hItem) & TVIS_EXPANDED) && !m_user->TreeChildren(hTree, hItem).empty() &&
           !m_user->TreeChild(hTree, hItem, "");
}

bool ProgramSession::WaitForOpenedTree() const
{
    // Tree and root are fetched anew at each poll, because opening a configuration rebuilds the
    // items.
    return WaitUntil([this] {
        HWND hTree = Tree();
        HTREEITEM hRoot = hTree ? m_user->TreeRoot(hTree) : nullptr;
        return hRoot && IsOpen(hTree, hRoot);
    }, m_user->Patience());
}

bool ProgramSession::Select(const std::vector<std::string>& path) const
{
    HTREEITEM hItem = Item(path);
    return hItem && m_user->SelectTreeItem(Tree(), hItem);
}

HWND ProgramSession::WaitForBox(const std::string& words) const
{
    return m_user->WaitForTopWindow([&](HWND hWnd) {
        return IsDialogBox(hWnd) && OutsideUser::BoxText(hWnd).find(words) != std::string::npos;
    });
}

HWND ProgramSession::WaitForDialog(const std::string& caption) const
{
    return m_user->WaitForTopWindow([&](HWND hWnd) { return IsDialogBox(hWnd) && WindowText(hWnd) == caption; });
}

HWND ProgramSession::WaitForDialogWith(int nId) const
{
    return m_user->WaitForTopWindow(
        [nId](HWND hWnd) { return IsDialogBox(hWnd) && OutsideUser::FindControl(hWnd, nId) != nullptr; });
}

bool ProgramSession::ClickWhenEnabled(HWND hDialog, int nId) const
{
    HWND hButton = GetDlgItem(hDialog, nId);
    if (!hButton || !WaitUntil([hButton] { return IsWindowEnabled(hButton) != FALSE; }, m_user->Patience()))
        return false;
    // True means that the button was enabled and clicked, not that the click had its effect;
    // callers wait for that themselves.
    m_user->Click(hButton);
    return true;
}

HTREEITEM ProgramSession::WatchVariable(HWND hMonitor, const std::string& address) const
{
    m_user->Click(GetDlgItem(hMonitor, IDC_MONITOR_ADD_VAR));
    HWND hAdd = WaitForDialogWith(IDC_VARADD_ADDRESS);
    // Validate comes before OK, and each click waits until its button is enabled. A failure here
    // leaves the dialog open.
    if (!hAdd || !m_user->TypeInto(GetDlgItem(hAdd, IDC_VARADD_ADDRESS), address) ||
        !ClickWhenEnabled(hAdd, IDC_VARADD_VALIDATE) || !ClickWhenEnabled(hAdd, IDC_VARADD_OK) ||
        !m_user->WaitUntilGone([hAdd](HWND hWnd) { return hWnd == hAdd; }))
        return nullptr;
    HTREEITEM hRow = nullptr;
    // The row may appear only after the dialog has gone, so it is waited for before its box is
    // checked.
    if (!WaitUntil([&] { return (hRow = WatchRow(hMonitor, address)) != nullptr; }, m_user->Patience()))
        return nullptr;
    HWND hTree = OutsideUser::FindControl(hMonitor, IDC_MONITOR_TREE);
    if (!m_user->ClickTreeCheckBox(hTree, hRow) ||
        !WaitUntil([&] { return IsCheckedRow(hMonitor, hRow); }, m_user->Patience()))
        return nullptr;
    return hRow;
}

HTREEITEM ProgramSession::WatchRow(HWND hMonitor, const std::string& address) const
{
    HWND hTree = OutsideUser::FindControl(hMonitor, IDC_MONITOR_TREE);
    // Rows lie two levels below the root, under a folder; the first folder that holds the address
    // wins.
    for (HTREEITEM hFolder : m_user->TreeChildren(hTree, m_user->TreeRoot(hTree))) {
        if (HTREEITEM hRow = m_user->TreeChild(hTree, hFolder, address))
            return hRow;
    }
    return nullptr;
}

bool ProgramSession::IsCheckedRow(HWND hMonitor, HTREEITEM hRow) const
{
    HWND hTree = OutsideUser::FindControl(hMonitor, IDC_MONITOR_TREE);
    // The tree view keeps the check box as a state image in bits 12 to 15: index 1 is unchecked,
    // index 2 checked, so a checked row gives 0x2000 after the mask.
    return (m_user->TreeItemState(hTree, hRow) & TVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2);
}

bool ProgramSession::AnswerFileDialog(const std::string& caption, const std::string& path) const
{
    HWND hDialog = WaitForDialog(caption);
    if (!hDialog)
        return false;
    // The explorer style is tried first, and the edit inside the combo box is what takes the text.
    HWND hName = OutsideUser::FindControl(hDialog, kFileNameCombo, "Edit");
    if (!hName)
        hName = OutsideUser::FindControl(hDialog, kFileNameEdit, "Edit");
    if (!hName || !m_user->TypeInto(hName, path))
        return false;
    m_user->Click(GetDlgItem(hDialog, IDOK));
    return m_user->WaitUntilGone([hDialog](HWND hWnd) { return hWnd == hDialog; });
}
