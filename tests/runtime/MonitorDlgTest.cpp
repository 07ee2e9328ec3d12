// The data monitor: its tree of the device's blocks, the refresh on its
// timer, re-addressing, the context menus, the exit question and help.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "model/DeviceObj.h"
#include "DriverErrors.h"
#include "core/HtmlHelp.h"
#include "KeyInput.h"
#include "MonitorFixture.h"
#include "runtime/MonitorText.h"
#include "runtime/VariableAddDlg.h"

namespace {

// Rows, box texts and driver calls are all turned into Lines, so one comparison checks their
// content, order and number together. Most tests here script the fakes, pass RunMonitor a lambda
// that drives the open monitor, and then compare the rows, or the calls and boxes the fakes
// recorded.
typedef std::vector<std::string> Lines;

// A call as "Method id names...", for comparing sequences.
std::string Describe(const FakeCall& call)
{
    // The ids come before the names, with single spaces between: a property request to object 5
    // for two names reads "GetProperty 5 ConStateNum ConStateText". An expected text must keep
    // that order.
    std::string text = DriverMethodName(call.method);
    for (long id : call.ids)
        text += " " + std::to_string(id);
    for (const std::string& name : call.names)
        text += " " + name;
    return text;
}

// The four numbers ReadVariable was asked for: block, type, address, bit, count.
std::vector<long> ReadRequest(const FakeCall& call)
{
    // The call must carry at least five ids, as the range is copied unchecked; pass it
    // ReadVariable calls. For DB10.DBX3.5 in Block1 the result is block1, VT_BOOL, 3, 5, 1.
    return std::vector<long>(call.ids.begin(), call.ids.begin() + 5);
}

// Returns a copy, so the caller may keep it after the row is changed or removed. The row must have
// a record: the pointer is followed unchecked.
CMonitorDlg::RowRecord Record(const CMonitorDlg& monitor, HTREEITEM row)
{
    return *monitor.RecordOf(row);
}

// TRUE asks for the rectangle of the row's text alone, so the point falls on the name and not on
// the check box beside it. A row under a collapsed parent has no rectangle and fails the check.
// EXPECT is used because ASSERT can't stand in a function that returns a value.
CPoint MiddleOf(CMonitorDlg& monitor, HTREEITEM row)
{
    CRect rect;
    EXPECT_TRUE(monitor.m_tree.GetItemRect(row, &rect, TRUE));
    return rect.CenterPoint();
}

// An address typed over a variable's name: the row is selected, which
// starts its edit, and Enter ends it. Answers the editor's window.
void Readdress(CMonitorDlg& monitor, HTREEITEM row, const char* text)
{
    monitor.m_tree.SelectItem(row);
    HWND editor = reinterpret_cast<HWND>(monitor.m_tree.SendMessage(TVM_GETEDITCONTROL));
    // A failed ASSERT leaves this helper but not the test that called it, so the checks after a
    // Readdress still run and may fail as well.
    ASSERT_TRUE(editor && IsWindowVisible(editor)) << "no edit started";
    SetWindowTextA(editor, text);
    // The end of the edit goes to the tree as a message with the editor's window in lParam; no key
    // is typed. SendMessage returns after the message is handled, so callers can look at the rows
    // right after Readdress.
    monitor.m_tree.SendMessage(WM_COMMAND, 0x15780003, reinterpret_cast<LPARAM>(editor));
}

// Checks the whole opening without a single Tick: the rows with their records and images, the
// colours after the first refresh, and last the exact calls made to the driver from start to end
// of the run.
TEST_F(MonitorTest, ShowsTheDeviceAndItsBlocksWithTheirAddresses)
{
    RunMonitor([&](CMonitorDlg& monitor) {
        EXPECT_EQ(Rows(monitor), (Lines{ "PLC1", "  Unresolved adresses", "  Block1 (DB10 [0..99])",
                                         "  Block2 (M [20..27])", "  Block3 (DB3 [0..9]) (block is disabled)" }));
        HTREEITEM blockRows[] = { Row(monitor, "Block1 (DB10 [0..99])"), Row(monitor, "Block2 (M [20..27])"),
                                  Row(monitor, "Block3 (DB3 [0..9]) (block is disabled)") };
        // The three arrays run parallel to blockRows. Block2 shows M [20..27], so its record holds
        // the start 20; Block3 is disabled, so its nValue2 is 0 while the others have 1.
        const long ids[] = { block1, block2, block3 };
        const DWORD starts[] = { 0, 20, 0 };
        const DWORD enabled[] = { 1, 1, 0 };
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(static_cast<long>(monitor.m_tree.GetItemData(blockRows[i])), ids[i]);
            EXPECT_EQ(Record(monitor, blockRows[i]).nKind, DWORD(CMonitorDlg::ROW_BLOCK));
            EXPECT_EQ(Record(monitor, blockRows[i]).nValue1, starts[i]);
            EXPECT_EQ(Record(monitor, blockRows[i]).nValue2, enabled[i]);
            EXPECT_EQ(monitor.m_tree.GetItemImage(blockRows[i]), 1);
        }
        EXPECT_EQ(monitor.m_tree.GetItemImage(monitor.m_hRootItem), 0);
        EXPECT_EQ(Record(monitor, monitor.m_hRootItem).nKind, DWORD(CMonitorDlg::ROW_DEVICE));
        EXPECT_EQ(Record(monitor, monitor.m_hUnresolvedItem).nKind, DWORD(CMonitorDlg::ROW_UNRESOLVED));
        // The bits 0xF000 of an item's state hold the index of its state image, which draws the
        // check box. Zero means no check box, as the device, the folder and the blocks can't be
        // watched themselves.
        for (HTREEITEM row : { monitor.m_hRootItem, monitor.m_hUnresolvedItem, blockRows[0], blockRows[2] })
            EXPECT_EQ(monitor.m_tree.GetItemState(row, 0xF000) & 0xF000, 0u) << Name(monitor, row);

        // The first refresh ran at once: the device and its enabled blocks
        // are fine; the disabled block's grey went with it.
        EXPECT_EQ(Background(monitor, monitor.m_hRootItem), kMonitorGood);
        EXPECT_EQ(Background(monitor, blockRows[0]), kMonitorGood);
        EXPECT_EQ(Background(monitor, blockRows[1]), kMonitorGood);
        EXPECT_EQ(Background(monitor, blockRows[2]), kMonitorNone);
        EXPECT_FALSE(monitor.GetDlgItem(IDC_MONITOR_SAVE_VT)->IsWindowEnabled());
        // 1000 ms is the rate while the document reports no change;
        // ANewRefreshRateRestartsTheTimer covers the change to another.
        EXPECT_EQ(timers.Elapse(monitor.m_hWnd, CMonitorDlg::REFRESH_TIMER), 1000u);
    });
    // Seven calls are expected: the list of blocks, an address request for each of the three
    // blocks, then one refresh with the device's state and the errors of Block1 and Block2. Block3
    // is disabled, so its error isn't asked for. An extra call anywhere in the run, even at its
    // end, breaks the comparison.
    Lines calls;
    for (const FakeCall& call : fake.Calls())
        calls.push_back(Describe(call));
    const std::string address = " MemAreaString StartAddress Length EnabledNum";
    const std::string b1 = std::to_string(block1), b2 = std::to_string(block2), b3 = std::to_string(block3);
    EXPECT_EQ(calls, (Lines{ "GetDataBlocks " + std::to_string(device), "GetProperty " + b1 + address,
                             "GetProperty " + b2 + address, "GetProperty " + b3 + address,
                             "GetProperty " + std::to_string(device) + " ConStateNum ConStateText",
                             "GetProperty " + b1 + " LastError LastErrorString",
                             "GetProperty " + b2 + " LastError LastErrorString" }));
}

// Runs the same checks twice, once with the channel disabled and once with the device, since
// either is enough to grey the rows and stop the requests.
TEST_F(MonitorTest, ADisabledChannelOrDeviceIsGreyAndNeverRefreshed)
{
    for (long object : { channel, device }) {
        Set(object, "EnabledNum", "0");
        LoadCurrentObjects();
        // Clears what the setup recorded, so the count after the run holds the monitor's own calls
        // alone.
        fake.ClearCalls();
        RunMonitor([&](CMonitorDlg& monitor) {
            EXPECT_EQ(Name(monitor, monitor.m_hRootItem), "PLC1 (Channel and/or device disabled)");
            EXPECT_EQ(Background(monitor, monitor.m_hRootItem), kMonitorDisabled);
            EXPECT_EQ(Background(monitor, Row(monitor, "Block3 (DB3 [0..9]) (block is disabled)")), kMonitorDisabled);
            // The timer runs even here, so the Tick that follows is a real one and has to pass
            // without a request.
            ASSERT_TRUE(timers.IsRunning(monitor.m_hWnd, CMonitorDlg::REFRESH_TIMER));
            Tick(monitor);
        });
        // One address request for each of the three blocks. A refresh at the opening or at the
        // tick would add a fourth request, for the device's state.
        EXPECT_EQ(fake.CallCount(DriverMethod::GetProperty), 3) << "the blocks' addresses only";
        // Enables the object again, so the second round has the device alone disabled. That
        // round's LoadCurrentObjects picks up both changes.
        Set(object, "EnabledNum", "1");
    }
}

TEST_F(MonitorTest, BlocksThatCannotBeListedLeaveTheDeviceAloneWithoutATimer)
{
    // The blocks are listed while the monitor opens, so both the failure and the answer to its
    // message box must be queued before RunMonitor.
    fake.FailNext(DriverMethod::GetDataBlocks, E_FAIL);
    boxes.Answer(IDOK);
    RunMonitor([&](CMonitorDlg& monitor) {
        EXPECT_EQ(Rows(monitor), (Lines{ "PLC1", "  Unresolved adresses" }));
        EXPECT_FALSE(timers.IsRunning(monitor.m_hWnd, CMonitorDlg::REFRESH_TIMER));
    });
    EXPECT_EQ(boxes.Texts(), Lines{ "Error getting data blocks" });
}

TEST_F(MonitorTest, AddressPropertiesThatFailLeaveTheirPartOut)
{
    // The first two GetProperty calls are scripted in the order of the blocks. Block1's request
    // fails as a whole and its row shows the bare name. Block2's succeeds, but the code at index
    // 1, its StartAddress, is an error. The two cases give different messages.
    fake.FailNext(DriverMethod::GetProperty, E_FAIL);
    fake.Next(DriverMethod::GetProperty).Code(1, KVB_E_INVALID_VALUE);
    boxes.Answer(IDOK);
    boxes.Answer(IDOK);
    RunMonitor([&](CMonitorDlg& monitor) {
        // Block2 loses " [20" from its name. The end fits a start of 0: the eight bytes of
        // [20..27] then end at 0 + 8 - 1 = 7, hence "..7]".
        EXPECT_EQ(Rows(monitor), (Lines{ "PLC1", "  Unresolved adresses", "  Block1", "  Block2 (M..7])",
                                         "  Block3 (DB3 [0..9]) (block is disabled)" }));
        // A block whose address could not be read keeps its check box, and
        // is still a block that variables go under.
        HTREEITEM plain = Row(monitor, "Block1");
        EXPECT_NE(monitor.m_tree.GetItemState(plain, 0xF000) & 0xF000, 0u);
        EXPECT_NE(AddWatch(monitor, "DB10.DBW0", false), nullptr);
    });
    EXPECT_EQ(boxes.Texts(), (Lines{ "Error getting address properties of data block", "Error getting property" }));
}

TEST_F(MonitorTest, TheDevicesStateShowsOnItsRowAndClearsTheBlocksWhenNotConnected)
{
    RunMonitor([&](CMonitorDlg& monitor) {
        HTREEITEM variable = AddWatch(monitor, "DB10.DBW0", true);
        HTREEITEM block = Row(monitor, "Block1 (DB10 [0..99])");
        Tick(monitor);
        const std::string value = Value(monitor, variable);
        // The variable must have a value before the connection goes, or the later check that it is
        // kept would compare two empty texts.
        EXPECT_FALSE(value.empty());

        // The cases run in this order in one monitor and build on each other: the second starts
        // the driver that the first stopped, and the third clears the description that the second
        // set.
        struct Case {
            const char* what;
            std::function<void()> change;
            COLORREF root;
            const char* state;
            COLORREF blocks;
        } cases[] = {
            { "driver stopped", [&] { fake.Core().StopDriver(); }, kMonitorBad, "Error 1 (Driver not running)",
              kMonitorNone },
            { "device does not answer",
              [&] {
                  fake.Core().StartDriver();
                  Set(device, "Description", "offline");
              },
              kMonitorBad, "Error 3 (Timeout)", kMonitorNone },
            { "connected again", [&] { Set(device, "Description", ""); }, kMonitorGood, "", kMonitorGood },
        };
        for (const Case& c : cases) {
            c.change();
            Tick(monitor);
            EXPECT_EQ(Background(monitor, monitor.m_hRootItem), c.root) << c.what;
            EXPECT_EQ(Value(monitor, monitor.m_hRootItem), c.state) << c.what;
            EXPECT_EQ(Background(monitor, block), c.blocks) << c.what;
            // Checked while there is no connection. Once connected again the variable is read
            // anew, so its text may differ.
            if (c.blocks == kMonitorNone) {
                EXPECT_EQ(Value(monitor, variable), value) << c.what << ": the variable keeps its value";
            }
        }
    });
}

TEST_F(MonitorTest, ABlocksLastErrorShowsOnItsRow)
{
    RunMonitor([&](CMonitorDlg& monitor) {
        HTREEITEM block = Row(monitor, "Block1 (DB10 [0..99])");
        FakeVariant number, text;
        V_VT(&number.v) = VT_I4;
        V_I4(&number.v) = 7;
        V_VT(&text.v) = VT_BSTR;
        V_BSTR(&text.v) = SysAllocString(L"Bad address");
        // A refresh asks for the device's state first and for Block1's error second. This empty
        // script lets the first request through with its usual answer, so that the next one meets
        // Block1. Without it the values would land in the device's answer.
        fake.Next(DriverMethod::GetProperty);
        // Index 0 is LastError and index 1 LastErrorString, the order in which the names are
        // requested. Together they make "Error 7 (Bad address)".
        fake.Next(DriverMethod::GetProperty).Value(0, number.v).Value(1, text.v);
        Tick(monitor);
        EXPECT_EQ(Background(monitor, block), kMonitorBad);
        EXPECT_EQ(Value(monitor, block), "Error 7 (Bad address)");
        // Nothing is scripted for this tick, so Block1 reports no error and both its colour and
        // its text must go back.
        Tick(monitor);
        EXPECT_EQ(Background(monitor, block), kMonitorGood);
        EXPECT_EQ(Value(monitor, block), "");
    });
}

TEST_F(MonitorTest, ATickReadsOnlyTheCheckedVariablesOnScreenOfEnabledBlocks)
{
    // Added before the monitor opens, because a block created later gets no row; see
    // AnAddressInABlockWithoutARowKeepsTheOldRow.
    const long block4 = AddBlock({ { "Name", "Block4" }, { "StartAddress", "4.0" }, { "Length", "10" } });
    RunMonitor([&](CMonitorDlg& monitor) {
        // Six variables, of which two may be read: DB10.DBW0 and MW22. The others are ruled out
        // one reason at a time: not checked, in the disabled Block3, in no block (id -1), and
        // under the collapsed Block4.
        AddWatch(monitor, "DB10.DBW0", true);
        HTREEITEM unchecked = AddWatch(monitor, "DB10.DBW2", false);
        monitor.m_tree.SetItemText(unchecked, "stale", 1);
        AddWatch(monitor, "MW22", true);
        Check(monitor, monitor.AddVariable("DB3.DBW0", block3, 0x1000000, 0x20000), true);
        HTREEITEM unresolved = monitor.AddVariable("DB99.DBW0", -1, 0x10000, 0x20000);
        Check(monitor, unresolved, true);
        HTREEITEM collapsed = AddWatch(monitor, "DB4.DBW0", true);
        monitor.m_tree.Expand(monitor.m_tree.GetParentItem(collapsed), TVE_COLLAPSE);
        fake.ClearCalls();

        Tick(monitor);
        Lines calls;
        for (const FakeCall& call : fake.Calls())
            calls.push_back(DriverMethodName(call.method) + std::string(" ") + std::to_string(call.ids[0]));
        const std::string read = "ReadVariable ";
        // Each block's error is requested just before its variables are read. Block4 is still
        // asked for its error although its variable is hidden, and Block3 doesn't appear at all.
        EXPECT_EQ(calls, (Lines{ "GetProperty " + std::to_string(device), "GetProperty " + std::to_string(block1),
                                 read + std::to_string(block1), "GetProperty " + std::to_string(block2),
                                 read + std::to_string(block2), "GetProperty " + std::to_string(block4) }));
        // The tick wiped "stale": an unchecked row loses its old value, unlike a checked one whose
        // read fails, which keeps it.
        EXPECT_EQ(Value(monitor, unchecked), "");

        // Rows scrolled out of the window are not read either.
        CRect rect;
        monitor.m_tree.GetWindowRect(&rect);
        monitor.ScreenToClient(&rect);
        const int rowHeight = static_cast<int>(monitor.m_tree.SendMessage(TVM_GETITEMHEIGHT));
        // Makes the tree one pixel taller at a time until four whole rows fit, so the test needs
        // no knowledge of what else takes up height in the control. The fifth row, Block1's first
        // variable, then lies below the edge.
        for (int height = rowHeight; height < rect.Height(); ++height) {
            monitor.m_tree.MoveWindow(rect.left, rect.top, rect.Width(), height);
            if (monitor.m_tree.SendMessage(TVM_GETVISIBLECOUNT) >= 4)
                break;
        }
        ASSERT_EQ(monitor.m_tree.SendMessage(TVM_GETVISIBLECOUNT), 4) << "the device, the folder, its variable, Block1";
        fake.ClearCalls();
        Tick(monitor);
        EXPECT_EQ(fake.CallCount(DriverMethod::ReadVariable), 0);
        // The device and the three enabled blocks are still asked, though Block2 and Block4 are
        // out of sight: scrolling spares the reads of variables, not the requests for state.
        EXPECT_EQ(fake.CallCount(DriverMethod::GetProperty), 4);
    });
}

TEST_F(MonitorTest, VariablesAreReadWithTheirTypeBitCountAndPlaceInTheBlock)
{
    RunMonitor([&](CMonitorDlg& monitor) {
        HTREEITEM word = AddWatch(monitor, "DB10.DBW4", true);
        HTREEITEM bit = AddWatch(monitor, "DB10.DBX3.5", true);
        HTREEITEM array = AddWatch(monitor, "DB10.DBW10[3]", true);
        HTREEITEM marker = AddWatch(monitor, "MW22", true);
        fake.ClearCalls();
        Tick(monitor);
        const std::vector<FakeCall> reads = CallsOf(DriverMethod::ReadVariable);
        ASSERT_EQ(reads.size(), 4u);
        // The address sent is the place in the block, not the one in the name: Block2 starts at
        // byte 20, so MW22 is asked for at 22 - 20 = 2. DBX3.5 gives byte 3 and bit 5, and [3]
        // gives a count of 3.
        EXPECT_EQ(ReadRequest(reads[0]), (std::vector<long>{ block1, VT_UI2, 4, 0, 1 }));
        EXPECT_EQ(ReadRequest(reads[1]), (std::vector<long>{ block1, VT_BOOL, 3, 5, 1 }));
        EXPECT_EQ(ReadRequest(reads[2]), (std::vector<long>{ block1, VT_UI2, 10, 0, 3 }));
        EXPECT_EQ(ReadRequest(reads[3]), (std::vector<long>{ block2, VT_UI2, 2, 0, 1 }));

        // The image's word at byte 2i holds the block's step count plus i.
        const long step = std::stol(Value(monitor, word)) - 2;
        EXPECT_EQ(Value(monitor, array), std::to_string(step + 5) + ", " + std::to_string(step + 6) + ", " +
                                             std::to_string(step + 7));
        EXPECT_EQ(Value(monitor, marker), std::to_string(step + 1));
        EXPECT_TRUE(Value(monitor, bit) == "True" || Value(monitor, bit) == "False") << Value(monitor, bit);
        DriverTick();
        Tick(monitor);
        EXPECT_EQ(Value(monitor, word), std::to_string(step + 3)) << "the values move with the driver";
    });
}

TEST_F(MonitorTest, AVariableThatCannotBeReadKeepsItsValue)
{
    RunMonitor([&](CMonitorDlg& monitor) {
        HTREEITEM row = AddWatch(monitor, "DB10.DBW4", true);
        // A text that no read would give, so finding it after the tick proves that the cell was
        // left alone.
        monitor.m_tree.SetItemText(row, "earlier", 1);
        fake.FailNext(DriverMethod::ReadVariable, E_FAIL);
        Tick(monitor);
        EXPECT_EQ(Value(monitor, row), "earlier");
    });
}

TEST_F(MonitorTest, AFailedRefreshIsShownOnceAndStopsTheTimerForGood)
{
    // The third script refers to this variant when it runs, so it has to outlive the table of
    // cases.
    FakeVariant empty;
    struct Case {
        const char* what;
        std::function<void()> script;
    } cases[] = {
        { "the device's state cannot be read", [&] { fake.FailNext(DriverMethod::GetProperty, E_FAIL); } },
        { "the device's state is refused", [&] { fake.Next(DriverMethod::GetProperty).Code(0, KVB_E_INVALID_VALUE); } },
        { "the answer holds no codes", [&] { fake.Next(DriverMethod::GetProperty).CodesAre(empty.v); } },
        { "a block's error cannot be read",
          [&] {
              // The first script lets the device's state pass, so that the failure strikes the
              // second request of the refresh, the one for Block1's error.
              fake.Next(DriverMethod::GetProperty);
              fake.Next(DriverMethod::GetProperty).Instead(E_FAIL);
          } },
    };
    for (const Case& c : cases) {
        // A new script for each case hides the fixture's, so Texts() holds this case's boxes alone
        // and a second box can't be put down to an earlier case.
        MessageBoxScript boxes;
        RunMonitor([&](CMonitorDlg& monitor) {
            HTREEITEM block = Row(monitor, "Block2 (M [20..27])");
            // Runs with the monitor already open. Scripted any earlier, the failure would be used
            // up by the refresh made at the opening.
            c.script();
            boxes.Answer(IDOK);
            Tick(monitor);
            EXPECT_EQ(boxes.Texts(), Lines{ "Stats Error" }) << c.what;
            EXPECT_FALSE(timers.IsRunning(monitor.m_hWnd, CMonitorDlg::REFRESH_TIMER)) << c.what;
            EXPECT_EQ(Background(monitor, block), kMonitorGood) << c.what << ": the rows keep their colours";
            fake.ClearCalls();
            // Sent directly because the timer is gone by now. A WM_TIMER can still wait in the
            // queue after its timer was killed, and must then be ignored.
            monitor.SendMessage(WM_TIMER, CMonitorDlg::REFRESH_TIMER);
            EXPECT_TRUE(fake.Calls().empty()) << c.what << ": a late tick refreshes nothing";
        });
    }
}

TEST_F(MonitorTest, ANewRefreshRateRestartsTheTimer)
{
    RunMonitor([&](CMonitorDlg& monitor) {
        // The rate and its flag are set together. The next tick of the old timer notices the flag,
        // restarts the timer with 250 ms and clears the flag, so later ticks don't restart it
        // again.
        Doc().m_nRefreshRate = 250;
        Doc().m_bRefreshRateChanged = TRUE;
        Tick(monitor);
        EXPECT_EQ(timers.Elapse(monitor.m_hWnd, CMonitorDlg::REFRESH_TIMER), 250u);
        EXPECT_FALSE(Doc().m_bRefreshRateChanged);
    });
}

TEST_F(MonitorTest, WithoutAServerATickDoesNothing)
{
    RunMonitor([&](CMonitorDlg& monitor) {
        AddWatch(monitor, "DB10.DBW4", true);
        IDriverServer* server = Doc().m_pDriver;
        Doc().m_pDriver = nullptr;
        fake.ClearCalls();
        Tick(monitor);
        // The server is put back before the checks, so the monitor has it again for the rest of
        // its run. The timer must still be running, so that refreshing can go on once a server is
        // there.
        Doc().m_pDriver = server;
        EXPECT_TRUE(fake.Calls().empty());
        EXPECT_TRUE(timers.IsRunning(monitor.m_hWnd, CMonitorDlg::REFRESH_TIMER));
    });
}

TEST_F(MonitorTest, SelectingAVariableEditsItsCellAndAllowsItsRemoval)
{
    RunMonitor([&](CMonitorDlg& monitor) {
        HTREEITEM row = AddWatch(monitor, "DB10.DBW4", true);
        monitor.m_tree.SelectItem(row);
        HWND editor = reinterpret_cast<HWND>(monitor.m_tree.SendMessage(TVM_GETEDITCONTROL));
        ASSERT_TRUE(editor && IsWindowVisible(editor));
        char text[64] = {};
        GetWindowTextA(editor, text, sizeof(text));
        EXPECT_STREQ(text, "DB10.DBW4");
        EXPECT_STREQ(monitor.m_strEditText, "DB10.DBW4");
        EXPECT_TRUE(monitor.m_btnRemoveVar.IsWindowEnabled());

        // Selecting the block takes the right to remove away, and selecting the variable gives it
        // back; the click on the button needs that second selection.
        monitor.m_tree.SelectItem(monitor.m_tree.GetParentItem(row));
        EXPECT_FALSE(monitor.m_btnRemoveVar.IsWindowEnabled());
        monitor.m_tree.SelectItem(row);
        Click(monitor, IDC_MONITOR_REMOVE_VAR);
        // Rows 0 and 1 are the device and the folder. Block2 straight after Block1 shows that
        // Block1 has no variable left.
        EXPECT_EQ(Rows(monitor)[2], "  Block1 (DB10 [0..99])");
        EXPECT_EQ(Rows(monitor)[3], "  Block2 (M [20..27])");
        EXPECT_TRUE(monitor.m_bModified);
        EXPECT_FALSE(monitor.m_btnRemoveVar.IsWindowEnabled());
    });
}

TEST_F(MonitorTest, ANewAddressMovesTheVariableToItsBlock)
{
    struct Case {
        const char* what;
        const char* text;
        int answer;            // to the use-anyway question; 0: none asked
        const char* parent;    // the row the variable stands under afterwards
        const char* name;
        bool moves;            // the row goes to the end of its new parent
    } cases[] = {
        { "the same block", "DB10.DBW8", 0, "Block1 (DB10 [0..99])", "DB10.DBW8", true },
        { "another block", "MW24", 0, "Block2 (M [20..27])", "MW24", true },
        { "no block, used anyway", "DB99.DBW0", IDYES, "Unresolved adresses", "DB99.DBW0", true },
        { "no block, not used", "DB99.DBW0", IDNO, "Block1 (DB10 [0..99])", "DB10.DBW0", false },
    };
    for (const Case& c : cases) {
        RunMonitor([&](CMonitorDlg& monitor) {
            // The second variable makes a move visible. A row made anew stands after DB10.DBW2 and
            // has no next sibling, while one that stayed still has DB10.DBW2 behind it. Neither of
            // these two additions counts as a change: the last case ends with m_bModified false.
            AddWatch(monitor, "DB10.DBW0", true);
            AddWatch(monitor, "DB10.DBW2", true);
            if (c.answer)
                boxes.Answer(c.answer);
            fake.ClearCalls();
            Readdress(monitor, Row(monitor, "DB10.DBW0"), c.text);
            // The typed text is resolved with the device's name in front, such as "PLC1:MW24".
            EXPECT_EQ(CallsOf(DriverMethod::ResolveAddress).at(0).text, std::string("PLC1:") + c.text) << c.what;
            HTREEITEM moved = Row(monitor, c.name);
            ASSERT_NE(moved, nullptr) << c.what;
            EXPECT_EQ(Name(monitor, monitor.m_tree.GetParentItem(moved)), c.parent) << c.what;
            EXPECT_EQ(monitor.m_tree.GetNextSiblingItem(moved) == nullptr, c.moves) << c.what;
            EXPECT_EQ(monitor.m_bModified != FALSE, c.moves) << c.what << ": only a new address changes the list";
            EXPECT_EQ(Background(monitor, moved), kMonitorVariable) << c.what;
        });
    }
    // Two of the four cases lie in no block, so the question came exactly twice in the whole test;
    // the first two cases must not ask.
    EXPECT_EQ(boxes.Texts(), Lines(2, kNoDataBlockQuestion));
}

// The row made for the new address is watched as the old one was: read
// at the next tick when checked, and saved so.
TEST_F(MonitorTest, AReaddressedVariableKeepsItsCheck)
{
    for (bool checked : { true, false }) {
        SCOPED_TRACE(checked ? "checked" : "unchecked");
        RunMonitor([&](CMonitorDlg& monitor) {
            AddWatch(monitor, "DB10.DBW0", checked);
            Readdress(monitor, Row(monitor, "DB10.DBW0"), "MW24");
            HTREEITEM moved = Row(monitor, "MW24");
            ASSERT_NE(moved, nullptr);
            EXPECT_EQ(monitor.IsChecked(moved) != FALSE, checked);
            fake.ClearCalls();
            Tick(monitor);
            // The re-addressed variable is the only one in the list, so one read means it kept its
            // check, and none means it stayed unchecked.
            EXPECT_EQ(fake.CallCount(DriverMethod::ReadVariable), checked ? 1 : 0);
        });
    }
}

TEST_F(MonitorTest, AnAddressInABlockWithoutARowKeepsTheOldRow)
{
    RunMonitor([&](CMonitorDlg& monitor) {
        AddWatch(monitor, "DB10.DBW0", true);
        // The driver knows this block from now on, but the monitor built its rows before. The
        // address resolves to a block that no row stands for, and so the old row must stay.
        AddBlock({ { "Name", "Late" }, { "StartAddress", "50.0" }, { "Length", "10" } });
        Readdress(monitor, Row(monitor, "DB10.DBW0"), "DB50.DBW0");
        EXPECT_EQ(Rows(monitor)[3], "    DB10.DBW0") << "the edit did not reach the old cell";
        // The device, the folder, three blocks and the one variable: no row was added for the late
        // block, and none was lost.
        EXPECT_EQ(Rows(monitor).size(), 6u);
    });
}

TEST_F(MonitorTest, TheDevicesNameIsThePrefixEvenWhileItShowsDisabled)
{
    Set(device, "EnabledNum", "0");
    LoadCurrentObjects();
    RunMonitor([&](CMonitorDlg& monitor) {
        HTREEITEM row = monitor.AddVariable("DB10.DBW0", block1, 0x1000000, 0x20000);
        fake.ClearCalls();
        Readdress(monitor, row, "DB10.DBW6");
        // The root row's text carries the note about being disabled. Taken from there, the prefix
        // would be "PLC1 (Channel and/or device disabled):", which names no device.
        EXPECT_EQ(CallsOf(DriverMethod::ResolveAddress).at(0).text, "PLC1:DB10.DBW6");
        EXPECT_EQ(Name(monitor, monitor.m_hRootItem), "PLC1 (Channel and/or device disabled)");
    });
}

TEST_F(MonitorTest, TheContextMenusOfBlocksAndVariables)
{
    RunMonitor([&](CMonitorDlg& monitor) {
        HTREEITEM variable = AddWatch(monitor, "DB10.DBW0", true);
        HTREEITEM block = Row(monitor, "Block2 (M [20..27])");
        // 0 stands for a menu closed without a choice, so the first menu is recorded but changes
        // nothing. An answer must be queued before the press that opens the menu.
        menus.Answer(0);
        Press(monitor, WM_RBUTTONDOWN, WM_RBUTTONUP, MiddleOf(monitor, block));
        menus.Answer(ID_MONITOR_DELETE);
        Press(monitor, WM_RBUTTONDOWN, WM_RBUTTONUP, MiddleOf(monitor, variable));
        RunPendingMessages();
        EXPECT_EQ(monitor.m_hHitItem, nullptr) << "cleared by the removal";
        // The device and the folder have no menu.
        Press(monitor, WM_RBUTTONDOWN, WM_RBUTTONUP, MiddleOf(monitor, monitor.m_hRootItem));
        Press(monitor, WM_RBUTTONDOWN, WM_RBUTTONUP, MiddleOf(monitor, monitor.m_hUnresolvedItem));
        RunPendingMessages();

        // Four right clicks but two menus: the device and the folder showed none.
        ASSERT_EQ(menus.Shown().size(), 2u);
        ASSERT_EQ(menus.Shown()[0].items.size(), 1u);
        EXPECT_EQ(menus.Shown()[0].items[0].text, "Add Variable");
        EXPECT_EQ(menus.Shown()[0].items[0].id, UINT(ID_MONITOR_ADD_VARIABLE));
        ASSERT_EQ(menus.Shown()[1].items.size(), 2u);
        EXPECT_EQ(menus.Shown()[1].items[0].text, "Delete");
        EXPECT_EQ(menus.Shown()[1].items[1].text, "Edit");
        // "Edit" carries the same command as "Add Variable", so choosing it opens the add dialog;
        // EditOnAVariablesMenuAddsAnotherVariable follows that path.
        EXPECT_EQ(menus.Shown()[1].items[1].id, UINT(ID_MONITOR_ADD_VARIABLE));
        EXPECT_EQ(menus.Shown()[1].flags & TPM_RIGHTBUTTON, UINT(TPM_RIGHTBUTTON));
        EXPECT_EQ(menus.Shown()[1].owner, monitor.m_hWnd);
        EXPECT_EQ(Rows(monitor)[3], "  Block2 (M [20..27])") << "the variable was deleted";
        EXPECT_TRUE(monitor.m_bModified);
    });
}

TEST_F(MonitorTest, EditOnAVariablesMenuAddsAnotherVariable)
{
    RunMonitor([&](CMonitorDlg& monitor) {
        HTREEITEM variable = AddWatch(monitor, "DB10.DBW0", true);
        // Plays the user's part when the dialog opens: it fills the result fields directly,
        // without the dialog's own validation, and the dialog ends with IDOK. It must be set
        // before the menu choice that opens the dialog.
        dialogs.OnOpen(CVariableAddDlg::IDD, IDOK, [&](CDialog& dialog) {
            auto& add = static_cast<CVariableAddDlg&>(dialog);
            EXPECT_STREQ(add.m_strDevice, "PLC1");
            EXPECT_EQ(add.m_pDoc, &Doc());
            add.m_strAddress = "DB10.DBW2";
            add.m_nBlockId = block1;
            add.m_nAddress = 0x10002;
            add.m_nType = 0x20000;
        });
        menus.Answer(ID_MONITOR_ADD_VARIABLE);
        Press(monitor, WM_RBUTTONDOWN, WM_RBUTTONUP, MiddleOf(monitor, variable));
        RunPendingMessages();
        EXPECT_EQ(Rows(monitor)[3], "    DB10.DBW0");
        EXPECT_EQ(Rows(monitor)[4], "    DB10.DBW2");
        // The address and the type reach the new row's record unchanged, and DB10.DBW0, whose menu
        // was used, is still there in front of it.
        const CMonitorDlg::RowRecord record = Record(monitor, Row(monitor, "DB10.DBW2"));
        EXPECT_EQ(record.nValue1, 0x10002u);
        EXPECT_EQ(record.nValue2, 0x20000u);
        EXPECT_TRUE(monitor.m_bModified);
    });
}

// Runs one way of changing the list per case and then clicks Exit. The answer is No throughout, so
// nothing is saved and no file dialog comes up.
TEST_F(MonitorTest, ExitAsksToSaveOnlyAfterTheListChanged)
{
    struct Case {
        const char* what;
        std::function<void(CMonitorDlg&)> change;
        bool asks;
    } cases[] = {
        { "nothing", [](CMonitorDlg&) {}, false },
        { "a new address", [](CMonitorDlg& monitor) { Readdress(monitor, Row(monitor, "DB10.DBW0"), "DB10.DBW8"); },
          true },
        { "a check box clicked", [](CMonitorDlg& monitor) { ClickCheckBox(monitor, Row(monitor, "DB10.DBW0")); },
          true },
        { "a check box by Space",
          [](CMonitorDlg& monitor) {
              // Selecting the variable starts the edit of its name; Enter
              // ends it unchanged and gives the tree-list the keys again.
              monitor.m_tree.SelectItem(Row(monitor, "DB10.DBW0"));
              TypeKey(VK_RETURN);
              ASSERT_TRUE(HasFocus(monitor.m_tree.m_hWnd));
              TypeKey(VK_SPACE);
              EXPECT_TRUE(monitor.IsChecked(Row(monitor, "DB10.DBW0")));
          },
          true },
        { "a removal",
          [](CMonitorDlg& monitor) {
              monitor.m_tree.SelectItem(Row(monitor, "DB10.DBW0"));
              Click(monitor, IDC_MONITOR_REMOVE_VAR);
          },
          true },
        { "an added variable",
          [this](CMonitorDlg& monitor) {
              dialogs.OnOpen(CVariableAddDlg::IDD, IDOK, [](CDialog& dialog) {
                  // The address has to be validated before OK here, as the dialog works on typed
                  // text instead of fields filled by the test.
                  dialog.GetDlgItem(IDC_VARADD_ADDRESS)->SetWindowText("DB10.DBW6");
                  Click(dialog, IDC_VARADD_VALIDATE);
                  Click(dialog, IDC_VARADD_OK);
              });
              Click(monitor, IDC_MONITOR_ADD_VAR);
          },
          true },
    };
    for (const Case& c : cases) {
        MessageBoxScript boxes;
        if (c.asks)
            boxes.Answer(IDNO);
        const INT_PTR result = RunMonitor([&](CMonitorDlg& monitor) {
            // Added unchecked and, as the case "nothing" shows, without marking the list as
            // changed. One Space therefore checks it.
            AddWatch(monitor, "DB10.DBW0", false);
            c.change(monitor);
            Click(monitor, IDC_MONITOR_EXIT);
        });
        EXPECT_EQ(result, IDOK) << c.what;
        ASSERT_EQ(boxes.Boxes().size(), c.asks ? 1u : 0u) << c.what;
        if (c.asks) {
            EXPECT_EQ(boxes.Boxes()[0].text, "Variable Table has been changed! Do you want to save it?");
            EXPECT_EQ(boxes.Boxes()[0].type, UINT(MB_YESNOCANCEL | MB_ICONQUESTION));
        }
    }
}

TEST_F(MonitorTest, HelpGoesToTheTopicOfTheButtonOrTheControl)
{
    struct Topic {
        UINT command;
        DWORD_PTR id;
    };
    // The hook is a plain function pointer, so its lambda can't capture; it reaches a static list
    // instead. The list outlives the test, hence the clear before use.
    static std::vector<Topic> topics;
    topics.clear();
    SetHtmlHelpHook([](HWND, LPCSTR, UINT uCommand, DWORD_PTR dwData) -> HWND {
        topics.push_back({ uCommand, dwData });
        return nullptr;
    });
    RunMonitor([&](CMonitorDlg& monitor) {
        Click(monitor, IDC_MONITOR_HELP);
        // What Windows sends when F1 is pressed on a control: the structure names the control by
        // its id and its window.
        HELPINFO info = { sizeof(info), HELPINFO_WINDOW, IDC_MONITOR_LOAD_VT,
                          monitor.GetDlgItem(IDC_MONITOR_LOAD_VT)->m_hWnd, 0, { 0, 0 } };
        monitor.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
        dialogs.OnOpen(CVariableAddDlg::IDD, IDCANCEL, [](CDialog& dialog) {
            Click(dialog, IDC_VARADD_HELP);
            HELPINFO onAddress = { sizeof(onAddress), HELPINFO_WINDOW, IDC_VARADD_ADDRESS,
                                   dialog.GetDlgItem(IDC_VARADD_ADDRESS)->m_hWnd, 0, { 0, 0 } };
            dialog.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&onAddress));
        });
        Click(monitor, IDC_MONITOR_ADD_VAR);
    });
    // The hook is removed before the ASSERT, which could leave the test early and let the hook
    // stay for later tests.
    SetHtmlHelpHook(nullptr);
    ASSERT_EQ(topics.size(), 4u);
    // In the order of the steps above: the monitor's Help button, F1 on its load button, the add
    // dialog's Help button, and F1 on its address field.
    const DWORD_PTR ids[] = { 1436, 1432, 1415, 1411 };
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(topics[i].command, UINT(HH_HELP_CONTEXT));
        EXPECT_EQ(topics[i].id, ids[i]);
    }
}

} // namespace
