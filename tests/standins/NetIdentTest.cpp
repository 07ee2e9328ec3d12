// NetIdentCfg.dll: the adapters of NetIdentCfg.txt in a modal dialog that
// the test answers by its control ids, and the chosen address in the block.
#include "NetIdentCfg.h"
#include "NetIdentCfgIds.h"
#include "LibraryCopy.h"
#include "Watchdog.h"
#include <gtest/gtest.h>
#include <commctrl.h>
#include <functional>
#include <string.h>
#include <string>
#include <vector>

namespace {

// What the adapter dialog showed when it opened.
struct DialogSnapshot {
    std::string status;
    // One entry per adapter, each with three cells: address, name and the channels that use it.
    std::vector<std::vector<std::string>> rows;
    // Stays -1 when no row is selected, which is also what the list view reports.
    int selected = -1;
    bool okEnabled = false;
    HWND owner = nullptr;
};

// Answers the adapter dialogs of the thread: once a dialog has initialised,
// takes its snapshot and runs the action, which posts the user's answer
// for the dialog's modal loop.
class AdapterDialogWatch {
public:
    explicit AdapterDialogWatch(std::function<void(HWND)> action) : m_action(action)
    {
        // Set before the hook is installed, so that the hook finds its watch from the first
        // message on.
        s_current = this;
        // This kind of hook runs after the window procedure has returned, so the dialog has
        // already filled its list when WM_INITDIALOG arrives here. With the thread id given,
        // dialogs of other threads are not touched.
        m_hook = SetWindowsHookExA(WH_CALLWNDPROCRET, Hook, nullptr, GetCurrentThreadId());
    }
    ~AdapterDialogWatch()
    {
        UnhookWindowsHookEx(m_hook);
        s_current = nullptr;
    }
    AdapterDialogWatch(const AdapterDialogWatch&) = delete;
    AdapterDialogWatch& operator=(const AdapterDialogWatch&) = delete;

    const std::vector<DialogSnapshot>& Opened() const { return m_opened; }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam)
    {
        const CWPRETSTRUCT* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
        // Other windows of the thread pass through here too. Only a dialog that contains the
        // adapter list is recorded and answered.
        if (code == HC_ACTION && s_current && call->message == WM_INITDIALOG &&
            GetDlgItem(call->hwnd, IDC_NETIDENT_LIST)) {
            // The snapshot comes before the action, because an action may change the selection and
            // enable OK.
            s_current->m_opened.push_back(Snapshot(call->hwnd));
            // The dialog's modal loop is not running yet, so the action has to post its closing
            // messages and not send them.
            s_current->m_action(call->hwnd);
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static DialogSnapshot Snapshot(HWND dialog)
    {
        DialogSnapshot snapshot;
        // Zeroed, so that the text is a valid empty string even if nothing is written to it.
        char text[512] = {};
        GetDlgItemTextA(dialog, IDC_NETIDENT_STATUS, text, sizeof(text));
        snapshot.status = text;
        HWND list = GetDlgItem(dialog, IDC_NETIDENT_LIST);
        int count = ListView_GetItemCount(list);
        for (int row = 0; row < count; ++row) {
            std::vector<std::string> cells;
            for (int column = 0; column < 3; ++column) {
                // A cell is cut at 1023 characters, so the texts a test expects have to stay below
                // that.
                char cell[1024] = {};
                ListView_GetItemText(list, row, column, cell, sizeof(cell));
                cells.push_back(cell);
            }
            snapshot.rows.push_back(cells);
        }
        // Starting from -1 includes row 0 in the search.
        snapshot.selected = ListView_GetNextItem(list, -1, LVNI_SELECTED);
        snapshot.okEnabled = IsWindowEnabled(GetDlgItem(dialog, IDOK)) != FALSE;
        snapshot.owner = GetWindow(dialog, GW_OWNER);
        return snapshot;
    }

    // A hook procedure gets no pointer of its own, so it reaches the watch through this one. Only
    // one watch can be active at a time.
    static AdapterDialogWatch* s_current;
    std::function<void(HWND)> m_action;
    HHOOK m_hook;
    std::vector<DialogSnapshot> m_opened;
};

AdapterDialogWatch* AdapterDialogWatch::s_current;

// Posts what a click on the button would send: the id in the low word, the notification in the
// high word and the button's handle. The dialog handles it once its modal loop runs.
void Cancel(HWND dialog)
{
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
}

// Selects the row as a click would and presses OK, which the selection
// must have enabled.
std::function<void(HWND)> ChooseRow(int row)
{
    // The row is captured by value because the function runs long after ChooseRow has returned.
    return [row](HWND dialog) {
        HWND list = GetDlgItem(dialog, IDC_NETIDENT_LIST);
        // The list view notifies the dialog of the new selection within this call, so the state of
        // OK can be checked right after it.
        ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        HWND ok = GetDlgItem(dialog, IDOK);
        EXPECT_TRUE(IsWindowEnabled(ok));
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(ok));
        // Queued behind OK as a way out: if OK does not end the dialog, Cancel does, and the test
        // fails on its result and does not hang. If OK did end it, this message has no effect.
        Cancel(dialog);
    };
}

std::function<void(HWND)> DoubleClickRow(int row)
{
    return [row](HWND dialog) {
        HWND list = GetDlgItem(dialog, IDC_NETIDENT_LIST);
        RECT item = {};
        // The message reads the wanted part of the item from left and then overwrites the whole
        // rectangle with the result.
        item.left = LVIR_LABEL;
        SendMessageA(list, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&item));
        // The position is in the list's client coordinates, at the middle of the label: edges at 4
        // and 100 give 52.
        PostMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON,
                     MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2));
        // Ends the dialog if the double click did not.
        Cancel(dialog);
    };
}

DWORD Address(const char* dotted)
{
    DWORD address = 0;
    unsigned a, b, c, d;
    if (sscanf(dotted, "%u.%u.%u.%u", &a, &b, &c, &d) == 4)
        address = a | b << 8 | c << 16 | d << 24; // network byte order in memory
    return address;
}

// The block lies at the end of a readable page: a read past it faults.
class GuardedBlock {
public:
    GuardedBlock()
    {
        SYSTEM_INFO system;
        GetSystemInfo(&system);
        m_page = system.dwPageSize;
        // Two pages are taken in one piece, so that the second can be closed to all access right
        // behind the first.
        m_base = static_cast<BYTE*>(VirtualAlloc(nullptr, 2 * m_page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
        DWORD old;
        VirtualProtect(m_base + m_page, m_page, PAGE_NOACCESS, &old);
        // Places the block so that its last byte is the last of the open page: with a page of 4096
        // bytes, a block of 1000 would start at 3096. The block has to fit into one page.
        m_block = reinterpret_cast<NETIDENT_BLOCK*>(m_base + m_page - sizeof(NETIDENT_BLOCK));
        // The filler makes rows that were never added look like garbage and not like empty ones.
        memset(m_block, 0xAB, sizeof(NETIDENT_BLOCK));
        m_block->dwRowCount = 0;
        m_block->dwChosenAddress = 0;
    }
    // MEM_RELEASE requires a size of 0 and frees both pages at once.
    ~GuardedBlock() { VirtualFree(m_base, 0, MEM_RELEASE); }
    GuardedBlock(const GuardedBlock&) = delete;
    GuardedBlock& operator=(const GuardedBlock&) = delete;

    NETIDENT_BLOCK* operator->() { return m_block; }
    NETIDENT_BLOCK* Get() { return m_block; }

    // Appends at dwRowCount without checking it, so a caller may add at most NETIDENT_MAX_ROWS
    // rows.
    void AddRow(const char* name, const char* address, bool shown)
    {
        NETIDENT_ROW& row = m_block->rows[m_block->dwRowCount++];
        row.dwAddress = Address(address);
        memset(row.szName, 0, sizeof(row.szName));
        // A name that fills the slot is left without a terminator, which the test of overlong
        // names depends on.
        strncpy(row.szName, name, sizeof(row.szName));
        row.dwShown = shown ? 1 : 0;
    }

    // The block's bytes but its chosen address.
    std::string BytesBesideTheAddress() const
    {
        // Works on a copy. Taken before and after a call, two such strings show whether anything
        // but the chosen address was written.
        std::string bytes(reinterpret_cast<const char*>(m_block), sizeof(NETIDENT_BLOCK));
        return bytes.erase(offsetof(NETIDENT_BLOCK, dwChosenAddress), sizeof(DWORD));
    }

private:
    DWORD m_page;
    BYTE* m_base;
    NETIDENT_BLOCK* m_block;
};

const char kTwoAdapters[] = "192.168.0.50 NetLink hall 1\r\n192.168.0.51 NetLink hall 2\r\n";

class NetIdentTest : public ::testing::Test {
protected:
    // Runs Start as the program does; the watch answers the dialog.
    BOOL Start(HWND owner, NETIDENT_BLOCK* block)
    {
        auto start = m_library.Proc<PFN_NetIdentStart>(NETIDENTCFG_START);
        EXPECT_NE(start, nullptr);
        if (!start)
            return FALSE;
        // The call returns only when the modal dialog has ended; the watchdog lives for just that
        // long.
        Watchdog watchdog(20000, "the adapter dialog");
        return start(owner, block);
    }

    LibraryCopy m_library{NETIDENTCFG_DLL};
};

TEST_F(NetIdentTest, ShowsTheAdaptersWithTheirChannelsAndHandsBackTheChosenAddress)
{
    m_library.WriteFile("NetIdentCfg.txt", kTwoAdapters);
    GuardedBlock block;
    block.AddRow("NL1", "192.168.0.51", true);
    // NL1 and NL2 share an address and have to appear together in one cell. The address of NL3 is
    // not in the list file, so NL3 must not appear at all.
    block.AddRow("NL2", "192.168.0.51", false);
    block.AddRow("NL3", "10.0.0.9", false);
    std::string before = block.BytesBesideTheAddress();

    // Row 0 is chosen although row 1 is preselected, so the address handed back can only come from
    // the choice.
    AdapterDialogWatch watch(ChooseRow(0));
    EXPECT_TRUE(Start(nullptr, block.Get()));

    ASSERT_EQ(watch.Opened().size(), 1u);
    const DialogSnapshot& shown = watch.Opened()[0];
    EXPECT_EQ(shown.status, "2 NetLink adapters found. Choose the one to use.");
    EXPECT_EQ(shown.rows, (std::vector<std::vector<std::string>>{
                              {"192.168.0.50", "NetLink hall 1", ""},
                              {"192.168.0.51", "NetLink hall 2", "NL1, NL2"},
                          }));
    EXPECT_EQ(shown.selected, 1) << "the adapter of the shown channel";
    EXPECT_TRUE(shown.okEnabled);
    EXPECT_EQ(block->dwChosenAddress, Address("192.168.0.50"));
    EXPECT_EQ(block.BytesBesideTheAddress(), before) << "only the chosen address is written";
}

TEST_F(NetIdentTest, ADoubleClickChoosesThatAdapter)
{
    m_library.WriteFile("NetIdentCfg.txt", kTwoAdapters);
    GuardedBlock block;
    AdapterDialogWatch watch(DoubleClickRow(1));
    EXPECT_TRUE(Start(nullptr, block.Get()));
    ASSERT_EQ(watch.Opened().size(), 1u);
    // The block has no rows, so nothing is preselected and OK starts disabled.
    EXPECT_EQ(watch.Opened()[0].selected, -1) << "no channel uses an adapter";
    EXPECT_FALSE(watch.Opened()[0].okEnabled);
    EXPECT_EQ(block->dwChosenAddress, Address("192.168.0.51"));
}

TEST_F(NetIdentTest, CancelLeavesNoAddress)
{
    m_library.WriteFile("NetIdentCfg.txt", kTwoAdapters);
    GuardedBlock block;
    block.AddRow("NL1", "192.168.0.50", true);
    // An address from earlier is put in first, so the test shows that Cancel clears the field and
    // does not merely leave it alone.
    block->dwChosenAddress = Address("10.9.9.9");
    AdapterDialogWatch watch(Cancel);
    EXPECT_FALSE(Start(nullptr, block.Get()));
    EXPECT_EQ(watch.Opened().size(), 1u);
    EXPECT_EQ(block->dwChosenAddress, 0u);
}

TEST_F(NetIdentTest, WithoutAListTheSearchFindsNoneAndSaysSo)
{
    // No list file is written beside the library here, yet the dialog still has to open.
    GuardedBlock block;
    block.AddRow("NL1", "192.168.0.50", true);
    // OK without a selection does not end the dialog; Cancel then does.
    AdapterDialogWatch watch([](HWND dialog) {
        // The command goes straight to the dialog, past the disabled button, so the dialog itself
        // has to refuse it.
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        Cancel(dialog);
    });
    EXPECT_FALSE(Start(nullptr, block.Get()));
    ASSERT_EQ(watch.Opened().size(), 1u);
    EXPECT_EQ(watch.Opened()[0].status, "No NetLink adapter found.");
    EXPECT_TRUE(watch.Opened()[0].rows.empty());
    EXPECT_FALSE(watch.Opened()[0].okEnabled);
    EXPECT_EQ(block->dwChosenAddress, 0u);
}

struct ListCase {
    const char* name;
    const char* file;
    std::vector<std::vector<std::string>> rows; // address and name
    const char* status;
};

TEST_F(NetIdentTest, TheListFileGivesTheAdaptersItNames)
{
    const ListCase cases[] = {
        {"comments, blank lines, TABs and spaces",
         "192.168.0.50 hall 1\r\n# comment\r\n\r\n\t10.1.2.3\tsecond  adapter  \r\n",
         {{"192.168.0.50", "hall 1"}, {"10.1.2.3", "second  adapter"}},
         "2 NetLink adapters found. Choose the one to use."},
        {"an address without a name", "10.0.0.1", {{"10.0.0.1", ""}},
         "1 NetLink adapter found. Choose the one to use."},
        {"lines without an address",
         "192.168.0\nnetlink.local hall\n0.0.0.0 zero\n300.1.1.1 big\n10.0.0.2 ok\n",
         {{"10.0.0.2", "ok"}},
         "1 NetLink adapter found. Choose the one to use. "
         "4 lines of NetIdentCfg.txt name no adapter address and were left out."},
        {"one line without an address", "bad\n", {},
         "No NetLink adapter found. 1 line of NetIdentCfg.txt names no adapter address and was left out."},
        {"an empty list", "", {}, "No NetLink adapter found."},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a copy in a folder of its own, so the library sees just that case's list.
        LibraryCopy library(NETIDENTCFG_DLL);
        library.WriteFile("NetIdentCfg.txt", c.file);
        auto start = library.Proc<PFN_NetIdentStart>(NETIDENTCFG_START);
        ASSERT_NE(start, nullptr);
        GuardedBlock block;
        AdapterDialogWatch watch(Cancel);
        {
            Watchdog watchdog(20000, "the adapter dialog");
            start(nullptr, block.Get());
        }
        ASSERT_EQ(watch.Opened().size(), 1u);
        std::vector<std::vector<std::string>> rows;
        // The block has no channels, so the third cell is left out of the comparison.
        for (const std::vector<std::string>& row : watch.Opened()[0].rows)
            rows.push_back({row[0], row[1]});
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(watch.Opened()[0].status, c.status);
    }
}

TEST_F(NetIdentTest, ReadsNoMoreRowsThanTheBlockHoldsAndNamesNoLongerThanTheirSlot)
{
    m_library.WriteFile("NetIdentCfg.txt", "192.168.0.50 hall 1\n");
    GuardedBlock block;
    std::string expected;
    for (int i = 0; i < NETIDENT_MAX_ROWS; ++i) {
        // As long as the slot itself, so no terminator fits. The dialog has to stop one character
        // short, as the expected text does.
        std::string name(NETIDENT_NAME_SLOT, static_cast<char>('A' + i % 26));
        block.AddRow(name.c_str(), "192.168.0.50", false);
        expected += (i ? ", " : "") + name.substr(0, NETIDENT_NAME_SLOT - 1);
    }
    // Claims far more rows than were added. The dialog has to limit the count to
    // NETIDENT_MAX_ROWS, and since all rows share one address, a single cell shows every name
    // used.
    block->dwRowCount = 1000;
    AdapterDialogWatch watch(Cancel);
    Start(nullptr, block.Get());
    ASSERT_EQ(watch.Opened().size(), 1u);
    ASSERT_EQ(watch.Opened()[0].rows.size(), 1u);
    EXPECT_EQ(watch.Opened()[0].rows[0][2], expected);
}

TEST_F(NetIdentTest, ANullBlockShowsNoDialog)
{
    m_library.WriteFile("NetIdentCfg.txt", kTwoAdapters);
    AdapterDialogWatch watch(Cancel);
    EXPECT_FALSE(Start(nullptr, nullptr));
    // FALSE alone could also come from a cancelled dialog; the empty list proves that none opened.
    EXPECT_TRUE(watch.Opened().empty());
}

TEST_F(NetIdentTest, TheDialogIsOwnedByTheGivenWindowOrElseTheActiveOne)
{
    HWND active = CreateWindowExA(0, "STATIC", "program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200,
                                  nullptr, nullptr, nullptr, nullptr);
    // Created without WS_VISIBLE, so it does not take the activation from the first window.
    HWND other = CreateWindowExA(0, "STATIC", "other", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr,
                                 nullptr, nullptr);
    SetActiveWindow(active);
    // The first of the two calls names no owner and falls back to the active window, so its check
    // means nothing unless the activation worked.
    ASSERT_EQ(GetActiveWindow(), active);
    GuardedBlock block;
    AdapterDialogWatch watch(Cancel);
    Start(nullptr, block.Get());
    Start(other, block.Get());
    ASSERT_EQ(watch.Opened().size(), 2u);
    EXPECT_EQ(watch.Opened()[0].owner, active);
    EXPECT_EQ(watch.Opened()[1].owner, other);
    DestroyWindow(other);
    DestroyWindow(active);
}

} // namespace
