// A value typed into a field of a configuration pane reaches the object the
// pane shows, whichever way the user leaves the field: a click in the tree
// (on another object of the same kind, of another kind, on another branch's
// expand button), the keyboard in the tree, each command of the menus,
// toolbars and keys, a button of the pane that opens a dialog, closing the
// program, and the server watch's reload of the tree. No other object
// changes, and the focus never stays in a hidden window.
//
// The program is met as a user meets it: the clicks and keys are posted to
// its windows and pass through its own message handling, and the field has
// the focus when the user leaves it. Each case starts on a configuration of
// its own (two channels, three devices, four data blocks) that holds
// unsaved changes, so that closing asks first.
#include <functional>
#include <map>
#include <string>
#include <vector>
#include "channel/ChannelCfgDlg.h"
#include "model/ChannelObj.h"
#include "device/DataBlockCfgDlg.h"
#include "device/DeviceCfgDlg.h"
#include "KeyInput.h"
#include "core/LogViewerSink.h"
#include "ModalSheetScript.h"
#include "PropValue.h"
#include "TestPaths.h"
#include "TreeFixture.h"
#include "resource.h"

namespace {

// The configuration of one case.
struct Plant {
    long alpha, bravo;     // channels
    long a1, a2, b1;       // devices: two on Alpha, one on Bravo
    long a1x, a1y, a2x, b1x;  // data blocks
};

// A field of the pane of one object, and the objects around it that the
// ways of leaving use.
struct FieldKind {
    const char* name;
    UINT nField;
    const char* property;
    const char* value;       // typed, and as the server keeps it
    long Plant::*typedFor;
    long Plant::*sameKind;   // another object of the same kind
    long Plant::*otherKind;  // an object of another kind
    long Plant::*branch;     // a collapsed branch beside it
    UINT nSymbolButton;      // the pane's buttons that open a dialog; 0 without one
    UINT nMonitorButton;
};

const FieldKind kChannelName = { "channel name", IDC_CHANNEL_NAME, "Name", "India", &Plant::alpha,
                                 &Plant::bravo, &Plant::b1, &Plant::bravo, 0, 0 };
const FieldKind kWayPageTimeout = { "S7 TCP/IP timeout", IDC_TCP_TIMEOUT, "TmoTCP", "2500", &Plant::alpha,
                                    &Plant::bravo, &Plant::b1, &Plant::bravo, 0, 0 };
const FieldKind kDeviceName = { "device name", IDC_DEV_NAME, "Name", "Juliet", &Plant::a1,
                                &Plant::a2, &Plant::b1x, &Plant::bravo, IDC_DEV_SYMBOL_LIST, IDC_DEV_DATA_MONITOR };
const FieldKind kDataBlockName = { "data block name", IDC_DB_NAME, "Name", "Kilo", &Plant::a1x,
                                   &Plant::a1y, &Plant::bravo, &Plant::a2, 0, IDC_DB_MONITOR };

// Every value of every object, by object id and property.
using Snapshot = std::map<long, std::map<std::string, std::string>>;

void TakeObjects(const CDriverConfig& config, long id, Snapshot& snapshot)
{
    for (long child : config.Children(id)) {
        snapshot[child] = config.Find(child)->values;
        TakeObjects(config, child, snapshot);
    }
}

std::string WindowText(HWND hWnd)
{
    char text[256] = {};
    GetWindowTextA(hWnd, text, sizeof(text));
    return text;
}

// The toolbar below the window that carries the command.
HWND ToolbarWith(HWND hParent, UINT nCommand)
{
    return Descendant(hParent, [nCommand](HWND hWnd) {
        char className[32] = {};
        GetClassNameA(hWnd, className, sizeof(className));
        return lstrcmpiA(className, TOOLBARCLASSNAMEA) == 0 && SendMessageA(hWnd, TB_COMMANDTOINDEX, nCommand, 0) >= 0;
    });
}

class LeaveFieldTest;

// One way of leaving the field, with what it must also leave behind.
struct Way {
    const char* name;
    std::function<void(LeaveFieldTest&, const FieldKind&)> leave;
    std::function<void(LeaveFieldTest&)> check;
};

class LeaveFieldTest : public TreeFixture {
protected:
    void SetUp() override
    {
        TreeFixture::SetUp();
        ReadTemplates();
        // The server's own configuration file, which Save writes; the
        // recent-file list holds it.
        Doc().m_bUseRemote = TRUE;
        app.LoadStdProfileSettings(4);
        app.AddToRecentFileList(File("kvb").c_str());
    }

    void TearDown() override
    {
        delete g_pLogViewerSink;
        g_pLogViewerSink = nullptr;
        for (const char* extension : { "kvb", "csv", "saved.kvb" })
            DeleteFileA(File(extension).c_str());
        TreeFixture::TearDown();
    }

    static std::string File(const char* extension) { return BinDir() + "\\leave-field." + extension; }

    // Each way of leaving for the field: type, leave, and look at the server.
    void LeaveEveryWay(const FieldKind& field);

    // A fresh configuration in the server, saved to its file and then
    // changed; the tree built from it with every branch collapsed; the
    // program in configuration mode with the driver stopped.
    void Build()
    {
        fake.Core().StopDriver();
        Doc().m_bDriverRunning = FALSE;
        ASSERT_EQ(fake.Core().NewConfiguration(), DRV_S_OK);
        plant.alpha = Channel("Alpha");
        plant.bravo = Channel("Bravo");
        plant.a1 = Device(plant.alpha, "A1");
        plant.a2 = Device(plant.alpha, "A2");
        plant.b1 = Device(plant.bravo, "B1");
        plant.a1x = DataBlock(plant.a1, "A1x");
        plant.a1y = DataBlock(plant.a1, "A1y");
        plant.a2x = DataBlock(plant.a2, "A2x");
        plant.b1x = DataBlock(plant.b1, "B1x");
        // Values that showing the objects leaves as they are: a data block of
        // the S7 syntax with the type its area allows.
        for (long channel : { plant.alpha, plant.bravo })
            ASSERT_EQ(fake.Core().SetProperty(channel, "IOAddrSyntax", PropValue::MakeText("S7-IEC")), DRV_S_OK);
        for (long block : { plant.a1x, plant.a1y, plant.a2x, plant.b1x }) {
            ASSERT_EQ(fake.Core().SetProperty(block, "MemArea", PropValue::MakeText("0")), DRV_S_OK);
            ASSERT_EQ(fake.Core().SetProperty(block, "DataTypeNum", PropValue::MakeText("10")), DRV_S_OK);
        }
        ASSERT_EQ(fake.Core().SaveConfigurationAs(File("kvb")), DRV_S_OK);
        fake.Core().SetProperty(plant.bravo, "Description", PropValue::MakeText("changed since"));
        Doc().SetPathName(File("kvb").c_str(), FALSE);
        if (!Doc().m_bConfigMode)
            Doc().OnConfigMode();
        Rebuild();
        for (long branch : { plant.alpha, plant.bravo, plant.a1, plant.a2, plant.b1 })
            Tree().Expand(ItemOf(branch), TVE_COLLAPSE);
        Doc().m_nLastChangeCount = fake.Core().ChangeCount();
    }

    // A click on the tree below its last item: the tree takes the focus and
    // nothing is selected.
    void ClickBelowItems()
    {
        HTREEITEM hLast = Tree().GetRootItem();
        for (HTREEITEM hNext = hLast; hNext; hNext = Tree().GetNextVisibleItem(hNext))
            hLast = hNext;
        CRect item, client;
        ASSERT_TRUE(Tree().GetItemRect(hLast, &item, FALSE));
        Tree().GetClientRect(&client);
        ASSERT_LT(item.bottom + 4, client.bottom) << "the tree has no room below its items";
        ClickAt(Tree().m_hWnd, { item.left + 4, item.bottom + 4 });
    }

    // The selected object's pane: a click into the field, the text typed
    // over its own.
    void TypeInto(const FieldKind& field) { TreeFixture::TypeInto(field.nField, field.value); }

    void ClickToolbarButton(UINT nCommand)
    {
        HWND hToolbar = ToolbarWith(Frame().m_hWnd, nCommand);
        ASSERT_NE(hToolbar, nullptr) << "no toolbar button for " << nCommand;
        RECT rc = {};
        ASSERT_TRUE(SendMessageA(hToolbar, TB_GETRECT, nCommand, reinterpret_cast<LPARAM>(&rc)));
        ClickAt(hToolbar, { (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2 });
    }

    void ClickPaneButton(UINT nButton)
    {
        HWND hButton = VisibleControl(nButton);
        ASSERT_NE(hButton, nullptr) << "no button " << nButton << " on show";
        ClickInside(hButton);
    }

    // The server holds the value on the object it was typed for; every
    // other value of the objects there before is as it was, and the tree
    // shows each object's own name.
    void ExpectOnlyTheTypedValue(const FieldKind& field, const Snapshot& before)
    {
        const long typedFor = plant.*field.typedFor;
        Snapshot after;
        TakeObjects(fake.Core().Config(), 0, after);
        ASSERT_TRUE(after.count(typedFor)) << "the object is gone";
        EXPECT_EQ(after[typedFor][field.property], field.value) << "on the object it was typed for";
        for (const auto& object : before) {
            if (!after.count(object.first)) {
                ADD_FAILURE() << "object " << object.first << " is gone";
                continue;
            }
            for (const auto& value : object.second) {
                if (object.first == typedFor && value.first == field.property)
                    continue;
                EXPECT_EQ(after[object.first][value.first], value.second)
                    << value.first << " of object " << object.first << " changed";
            }
        }
        for (const TreeLine& line : Lines()) {
            if (line.id && after.count(line.id)) {
                EXPECT_EQ(line.text, after[line.id]["Name"]) << "the tree's item of object " << line.id;
            }
        }
    }

    void ExpectSaved() { EXPECT_TRUE(fake.Core().IsSaved()) << "the configuration changed after the save"; }

    static const std::vector<Way>& Ways();

    ModalSheetScript sheets;
    Plant plant = {};
};

const std::vector<Way>& LeaveFieldTest::Ways()
{
    using T = LeaveFieldTest;
    auto command = [](UINT nID) { return [nID](T& t, const FieldKind&) { t.Command(nID); }; };
    // The save question of New, Open and closing, cancelled.
    auto cancelled = [](UINT nID) {
        return [nID](T& t, const FieldKind&) {
            t.boxes.Answer(IDCANCEL);
            t.Command(nID);
        };
    };
    auto saved = [](T& t) { t.ExpectSaved(); };
    static const std::vector<Way> ways = {
        { "a click on another object of the same kind",
          [](T& t, const FieldKind& f) { t.ClickItem(t.plant.*f.sameKind); } },
        { "a click on an object of another kind",
          [](T& t, const FieldKind& f) { t.ClickItem(t.plant.*f.otherKind); } },
        { "a click on another branch's expand button",
          [](T& t, const FieldKind& f) { t.ClickButton(t.ItemOf(t.plant.*f.branch)); } },
        { "an arrow key in the tree",
          [](T& t, const FieldKind&) {
              t.ClickBelowItems();
              ASSERT_TRUE(HasFocus(t.Tree().m_hWnd));
              TypeKey(VK_DOWN);
          } },
        { "Stats Mode", command(ID_STATS_MODE) },
        { "New", cancelled(ID_FILE_NEW) },
        { "Open", cancelled(ID_FILE_OPEN) },
        { "a recent file", cancelled(ID_FILE_MRU_FILE1) },
        { "Save with Ctrl+S", [](T&, const FieldKind&) { TypeKeyWith(VK_CONTROL, 'S'); }, saved },
        { "Save from the toolbar", [](T& t, const FieldKind&) { t.ClickToolbarButton(ID_FILE_SAVE); }, saved },
        { "Save As",
          [](T& t, const FieldKind&) {
              t.files.Choose(T::File("saved.kvb"));
              t.Command(ID_FILE_SAVE_AS);
          },
          saved },
        { "export",
          [](T& t, const FieldKind&) {
              t.files.Choose(T::File("csv"), 2);
              t.Command(ID_FILE_SAVE_AS);
          },
          saved },
        { "import, saving first",
          [](T& t, const FieldKind&) {
              t.boxes.Answer(IDYES);
              t.files.Cancel();
              t.Command(ID_FILE_OPEN);
          },
          saved },
        { "the close box",
          [](T& t, const FieldKind&) {
              t.boxes.Answer(IDCANCEL);
              t.Frame().SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
          } },
        { "Exit", cancelled(ID_APP_EXIT) },
        { "Add Channel", command(ID_ADD_CHANNEL) },
        { "Add Device", command(ID_ADD_DEVICE) },
        { "Delete, answered No",
          [](T& t, const FieldKind&) {
              t.boxes.Answer(IDNO);
              t.Command(ID_DELETE);
          } },
        { "Modify",
          [](T& t, const FieldKind&) {
              t.dialogs.OnOpen(IDD_GENERIC_ADD, IDCANCEL);
              t.Command(ID_MODIFY);
          } },
        { "Copy Device", command(ID_COPY_DEVICE) },
        { "Templates",
          [](T& t, const FieldKind&) {
              t.dialogs.OnOpen(IDD_TEMPLATES, IDCANCEL);
              t.Command(ID_TEMPLATES);
          } },
        { "Setup",
          [](T& t, const FieldKind&) {
              t.sheets.OnOpen(IDCANCEL);
              t.Command(ID_SETUP);
          } },
        { "Start", command(ID_START) },
        { "Stop", command(ID_STOP) },
        { "Reset Counters", command(ID_RESET_COUNTERS) },
        { "OLE Server",
          [](T& t, const FieldKind&) {
              t.dialogs.OnOpen(IDD_OLE_SERVER, IDOK);
              t.Command(ID_OLE_SERVER);
          } },
        { "the pane's symbol list",
          [](T& t, const FieldKind& f) {
              t.dialogs.OnOpen(IDD_SYMBOL, IDCANCEL);
              t.ClickPaneButton(f.nSymbolButton);
          } },
        { "the pane's data monitor",
          [](T& t, const FieldKind& f) {
              t.dialogs.OnOpen(IDD_MONITOR, IDCANCEL);
              t.ClickPaneButton(f.nMonitorButton);
          } },
        { "the server watch's reload after another client's change",
          [](T& t, const FieldKind&) {
              t.fake.AddChannel();
              t.timers.Fire(t.Frame().m_hWnd, 7);
          } },
    };
    return ways;
}

void LeaveFieldTest::LeaveEveryWay(const FieldKind& field)
{
    for (const Way& way : Ways()) {
        if ((way.name == std::string("the pane's symbol list") && !field.nSymbolButton) ||
            (way.name == std::string("the pane's data monitor") && !field.nMonitorButton))
            continue;
        SCOPED_TRACE(std::string(field.name) + ", left by " + way.name);
        Build();
        ASSERT_FALSE(HasFatalFailure());
        ClickItem(plant.*field.typedFor);
        ASSERT_EQ(Tree().GetSelectedItem(), ItemOf(plant.*field.typedFor));
        Snapshot before;
        TakeObjects(fake.Core().Config(), 0, before);
        TypeInto(field);
        ASSERT_FALSE(HasFatalFailure());

        way.leave(*this, field);
        RunPendingMessages();
        ExpectOnlyTheTypedValue(field, before);
        if (way.check)
            way.check(*this);
        HWND hFocus = GetFocus();
        EXPECT_TRUE(!hFocus || IsWindowVisible(hFocus)) << "the focus stays in a hidden window";
    }
}

} // namespace

TEST_F(LeaveFieldTest, AChannelNameReachesItsChannel)
{
    LeaveEveryWay(kChannelName);
}

TEST_F(LeaveFieldTest, AWayPageValueReachesItsChannel)
{
    LeaveEveryWay(kWayPageTimeout);
}

TEST_F(LeaveFieldTest, ADeviceNameReachesItsDevice)
{
    LeaveEveryWay(kDeviceName);
}

TEST_F(LeaveFieldTest, ADataBlockNameReachesItsDataBlock)
{
    LeaveEveryWay(kDataBlockName);
}

// The server process is lost while a value is being typed: the value was
// for an object of the lost server and goes to no object of the new one.
// The user chose to connect without the dialog, so nothing takes the focus
// from the field until the new tree is built.
TEST_F(LeaveFieldTest, AValueTypedForALostServerGoesNowhere)
{
    Doc().m_bShowOnStartup = FALSE;
    Build();
    ClickItem(plant.a1);
    Snapshot before;
    TakeObjects(fake.Core().Config(), 0, before);
    TypeInto(kDeviceName);
    ASSERT_FALSE(HasFatalFailure());
    fake.ClearCalls();

    fake.FailNext(DriverMethod::GetRunning, HRESULT_FROM_WIN32(RPC_S_SERVER_UNAVAILABLE));
    boxes.Answer(IDOK);
    timers.Fire(Frame().m_hWnd, 7);
    RunPendingMessages();
    HWND hFocus = GetFocus();
    EXPECT_TRUE(!hFocus || IsWindowVisible(hFocus)) << "the focus stays in a hidden window";
    // The user goes on in the tree.
    ASSERT_TRUE(GiveFocus(Tree().m_hWnd));

    ASSERT_EQ(Doc().m_pDriver, fake.Server());
    EXPECT_EQ(fake.CallCount(DriverMethod::SetProperty), 0);
    Snapshot after;
    TakeObjects(fake.Core().Config(), 0, after);
    EXPECT_EQ(after, before);
}

namespace {

// A text a pane cannot take as it stands: an emptied number field, or a
// text typed into an editable drop-down. A text that names an entry of the
// list is the choice of that entry; any other gets one message that names
// the field, and the server keeps its value.
struct TypedEntry {
    const char* name;
    UINT nField;
    long Plant::*object;
    const char* way;       // the channel's way before the pane shows; null: as made
    const char* typed;
    const char* property;
    const char* written;   // what the server holds then; null: what it held
    const char* message;   // the one message; null: none
};

const TypedEntry kTypedEntries[] = {
    { "an emptied S7 TCP/IP timeout", IDC_TCP_TIMEOUT, &Plant::alpha, nullptr, "", "TmoTCP", nullptr,
      "Timeout: Enter a whole number." },
    { "an MPI serial baud rate typed from the list", IDC_MPISER_MIN_BAUD, &Plant::alpha, "2", "19200",
      "MinBaudMPISer", "19200", nullptr },
    { "an MPI serial baud rate that is no entry", IDC_MPISER_MIN_BAUD, &Plant::alpha, "2", "12345",
      "MinBaudMPISer", nullptr, "Min.Baud Rate: \"12345\" is not in the list. Choose one of its entries." },
    { "a way typed by its name", IDC_COMMWAY, &Plant::alpha, nullptr, "none", "CommWay", "16", nullptr },
    { "a way that is no entry", IDC_COMMWAY, &Plant::alpha, nullptr, "Modem", "CommWay", nullptr,
      "Primary: \"Modem\" is not in the list. Choose one of its entries." },
    { "a block write mode typed from the list", IDC_DB_BLOCK_WRITE_MODE, &Plant::a1x, nullptr, "auto",
      "BlockWriteModeNum", "1", nullptr },
    { "a read-back block that is no entry", IDC_DB_READ_BACK_BLOCK, &Plant::a1x, nullptr, "Nowhere",
      "ReadAfterWriteBlock", nullptr, "Read Back Block: \"Nowhere\" is not in the list. Choose one of its entries." },
};

// The window that takes the typing: a drop-down's edit, else the field.
HWND TypingWindow(HWND hField)
{
    char className[32] = {};
    GetClassNameA(hField, className, sizeof(className));
    HWND hEdit = lstrcmpiA(className, WC_COMBOBOXA) == 0 ? FindWindowExA(hField, nullptr, WC_EDITA, nullptr) : nullptr;
    return hEdit ? hEdit : hField;
}

} // namespace

TEST_F(LeaveFieldTest, ATextThePaneCannotTakeIsReportedOnceAndTheUserGoesOn)
{
    const struct {
        const char* name;
        std::function<void()> leave;
    } leaving[] = {
        { "a click on an object of another kind", [this] { ClickItem(plant.b1); } },
        { "Stats Mode", [this] { Command(ID_STATS_MODE); } },
    };
    for (const TypedEntry& entry : kTypedEntries) {
        for (const auto& way : leaving) {
            SCOPED_TRACE(std::string(entry.name) + ", left by " + way.name);
            MessageBoxScript entryBoxes;
            Build();
            ASSERT_FALSE(HasFatalFailure());
            const long typedFor = plant.*entry.object;
            if (entry.way) {
                ASSERT_EQ(fake.Core().SetProperty(typedFor, "CommWay", PropValue::MakeText(entry.way)), DRV_S_OK);
                Doc().m_nLastChangeCount = fake.Core().ChangeCount();
            }
            ClickItem(typedFor);
            Snapshot before;
            TakeObjects(fake.Core().Config(), 0, before);
            HWND hField = VisibleControl(entry.nField);
            ASSERT_NE(hField, nullptr) << "no field " << entry.nField << " on show";
            const std::string shownBefore = WindowText(hField);
            HWND hTyping = TypingWindow(hField);
            ClickInside(hTyping);
            ASSERT_TRUE(HasFocus(hTyping));
            SendMessageA(hTyping, EM_SETSEL, 0, -1);
            if (*entry.typed)
                TypeText(entry.typed);
            else
                TypeKey(VK_DELETE);
            ASSERT_EQ(WindowText(hField), entry.typed);
            if (entry.message)
                entryBoxes.Answer(IDOK);

            way.leave();
            RunPendingMessages();
            Snapshot after;
            TakeObjects(fake.Core().Config(), 0, after);
            const std::string held = before[typedFor][entry.property];
            EXPECT_EQ(after[typedFor][entry.property], entry.written ? entry.written : held);
            for (auto& object : before)
                object.second[entry.property] = after[object.first][entry.property];
            EXPECT_EQ(after, before) << "another value changed";
            EXPECT_EQ(entryBoxes.Texts(), entry.message ? std::vector<std::string>{ entry.message }
                                                   : std::vector<std::string>{});
            if (entry.message) {
                EXPECT_EQ(WindowText(hField), shownBefore) << "the field keeps what the server refused";
            }
            HWND hFocus = GetFocus();
            EXPECT_TRUE(!hFocus || IsWindowVisible(hFocus)) << "the focus stays in a hidden window";
            // The user goes on: the next click in the tree selects, without a box.
            if (!Doc().m_bConfigMode)
                Command(ID_CONFIG_MODE);
            ClickItem(plant.a2);
            EXPECT_EQ(Tree().GetSelectedItem(), ItemOf(plant.a2));
            EXPECT_EQ(ShownPane(), View().m_pDeviceCfgDlg);
            EXPECT_EQ(entryBoxes.Texts().size(), entry.message ? 1u : 0u) << "a box came back";
        }
    }
}

// Collapsing the branch of the selected device selects its channel without
// a word from the tree: the pane, the current objects and the commands go
// with the selection all the same.
TEST_F(LeaveFieldTest, CollapsingTheBranchOfTheSelectionTakesThePaneAndTheCommandsAlong)
{
    Build();
    ClickButton(ItemOf(plant.alpha));
    ClickItem(plant.a1);
    ASSERT_EQ(ShownPane(), View().m_pDeviceCfgDlg);

    ClickButton(ItemOf(plant.alpha));
    RunPendingMessages();
    EXPECT_EQ(Tree().GetSelectedItem(), ItemOf(plant.alpha));
    EXPECT_EQ(Doc().m_nCurObjKind, KIND_CHANNEL);
    EXPECT_EQ(Doc().m_pCurChannel->GetId(), plant.alpha);
    EXPECT_EQ(ShownPane(), View().m_pChannelCfgDlg);
    EXPECT_STREQ(View().m_pChannelCfgDlg->m_strName, "Alpha");
    EXPECT_FALSE(IsEnabled(ID_ADD_DATABLOCK));
    boxes.Answer(IDNO);
    Command(ID_DELETE);
    CString question;
    question.LoadString(IDS_DELETE_CHANNEL);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{ question.GetString() });
}

class FillInterruptionTest : public LeaveFieldTest {
protected:
    // A click on the item's text, its press sent as the system delivers it
    // during a call; the tree waits for the release in its queue.
    void SendClickOnItem(long id)
    {
        CRect rect;
        ASSERT_TRUE(Tree().GetItemRect(ItemOf(id), &rect, TRUE));
        const CPoint pt = rect.CenterPoint();
        Tree().PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
        Tree().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    }

    // Every expanded item of the tree has the children the server holds, in its order.
    void ExpectExpandedBranchesAsTheServerHolds()
    {
        const CDriverConfig& config = fake.Core().Config();
        std::function<void(HTREEITEM)> walk = [&](HTREEITEM hItem) {
            for (; hItem; hItem = Tree().GetNextSiblingItem(hItem)) {
                const long id = static_cast<long>(Tree().GetItemData(hItem));
                if (IsExpanded(hItem)) {
                    std::vector<long> shown;
                    for (HTREEITEM hChild = Tree().GetChildItem(hItem); hChild;
                         hChild = Tree().GetNextSiblingItem(hChild))
                        shown.push_back(static_cast<long>(Tree().GetItemData(hChild)));
                    EXPECT_EQ(shown, config.Children(id)) << "the children of object " << id;
                }
                walk(Tree().GetChildItem(hItem));
            }
        };
        walk(Tree().GetRootItem());
    }
};

// Nothing the user does while a fill waits on the server corrupts the tree:
// a selection, an expansion or a refresh that comes then is done after the
// fill, and each branch shows its own children.
TEST_F(FillInterruptionTest, WhatTheUserDoesDuringAFillIsDoneAfterIt)
{
    // What the user does while the fill waits on the server, sent to the
    // program's windows as the system delivers them during a call out of
    // process, and what it leaves after the fill.
    const struct {
        const char* name;
        std::function<void()> act;
        std::function<void()> check;
    } actions[] = {
        { "a click on another channel", [this] { SendClickOnItem(plant.bravo); },
          [this] {
              EXPECT_TRUE(IsExpanded(ItemOf(plant.alpha)));
              EXPECT_EQ(Tree().GetSelectedItem(), ItemOf(plant.bravo));
              EXPECT_EQ(Doc().m_pCurChannel->GetId(), plant.bravo);
              EXPECT_EQ(ShownPane(), View().m_pChannelCfgDlg);
              EXPECT_STREQ(View().m_pChannelCfgDlg->m_strName, "Bravo");
          } },
        { "a click on another channel's expand button", [this] { ClickButton(ItemOf(plant.bravo)); },
          [this] {
              EXPECT_TRUE(IsExpanded(ItemOf(plant.alpha)));
              EXPECT_TRUE(IsExpanded(ItemOf(plant.bravo)));
              EXPECT_EQ(ChildTexts(ItemOf(plant.bravo)), (std::vector<std::string>{ "B1", "B2" }));
          } },
        { "a refresh of the tree", [this] { Frame().SendMessage(WM_COMMAND, ID_REFRESH_TREE); },
          [this] {
              // Done once, after the fill: the open branch read again, the
              // closed one left to its expansion.
              EXPECT_EQ(Tree().GetSelectedItem(), Tree().GetRootItem());
              EXPECT_EQ(fake.CallCount(DriverMethod::GetChannels), 1);
              EXPECT_TRUE(IsExpanded(ItemOf(plant.alpha)));
              EXPECT_FALSE(IsExpanded(ItemOf(plant.bravo)));
              ClickButton(ItemOf(plant.bravo));
              EXPECT_EQ(ChildTexts(ItemOf(plant.bravo)), (std::vector<std::string>{ "B1", "B2" }));
          } },
    };
    for (const auto& action : actions) {
        SCOPED_TRACE(action.name);
        Build();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(GiveFocus(Tree().m_hWnd));
        // Another client's device, which only a fresh read shows.
        fake.Core().SetProperty(fake.AddDevice(plant.bravo), "Name", PropValue::MakeText("B2"));
        Doc().m_nLastChangeCount = fake.Core().ChangeCount();
        fake.Next(DriverMethod::GetDevices).During(action.act);

        ClickButton(ItemOf(plant.alpha));
        RunPendingMessages();
        EXPECT_EQ(ChildTexts(ItemOf(plant.alpha)), (std::vector<std::string>{ "A1", "A2" }));
        ExpectExpandedBranchesAsTheServerHolds();
        action.check();
    }
}

// The pane writes to the object it was filled for, though the current
// objects have moved on without a word to it, as a fill moves them: the
// tree's fills add each item below the current objects.
TEST_F(LeaveFieldTest, APaneWritesToTheObjectItWasFilledFor)
{
    Build();
    ClickItem(plant.alpha);
    Snapshot before;
    TakeObjects(fake.Core().Config(), 0, before);
    TypeInto(kChannelName);
    ASSERT_FALSE(HasFatalFailure());

    Doc().m_pCurChannel->SetId(plant.bravo);
    Doc().m_pCurChannel->m_hItem = ItemOf(plant.bravo);
    ASSERT_TRUE(GiveFocus(Tree().m_hWnd));
    RunPendingMessages();
    ExpectOnlyTheTypedValue(kChannelName, before);
}

// Another client's change is not reloaded while a fill runs or a command
// of the program changes the tree: the reload would rebuild the tree under
// them. A later tick reloads it.
TEST_F(LeaveFieldTest, TheServerWatchReloadsNeitherInsideAFillNorInsideACommand)
{
    const struct {
        const char* name;
        DriverMethod during;
        std::function<void()> run;
        std::vector<std::string> alphaAfter;
        // The program's own command takes the count after it as seen, the
        // change made meanwhile by another client with it.
        bool reloadsAfter;
    } steps[] = {
        { "an expansion", DriverMethod::GetDevices, [this] { ClickButton(ItemOf(plant.alpha)); }, { "A1", "A2" },
          true },
        { "Delete", DriverMethod::DeleteDevice,
          [this] {
              ClickButton(ItemOf(plant.alpha));
              ClickItem(plant.a2);
              boxes.Answer(IDYES);
              Command(ID_DELETE);
          },
          { "A1" }, false },
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        Build();
        ASSERT_FALSE(HasFatalFailure());
        long added = 0;
        fake.Next(step.during).During([&] {
            added = fake.AddChannel();
            fake.Core().SetProperty(added, "Name", PropValue::MakeText("Charlie"));
            timers.Fire(Frame().m_hWnd, 7);
        });
        step.run();
        RunPendingMessages();
        EXPECT_EQ(ItemOf(added), nullptr) << "reloaded inside";
        EXPECT_EQ(ChildTexts(ItemOf(plant.alpha)), step.alphaAfter);
        if (!step.reloadsAfter)
            continue;
        timers.Fire(Frame().m_hWnd, 7);
        RunPendingMessages();
        EXPECT_NE(ItemOf(added), nullptr) << "not reloaded after";
    }
}

// The program keeps its texts in the system's code page: a text with
// characters outside it, typed or pasted into a name, is refused with one
// message, the name stays as the server holds it, and the click that left
// the field goes on.
TEST_F(LeaveFieldTest, ATextOutsideTheCodePageIsRefusedOnce)
{
    const wchar_t kCrane[] = L"\x041A\x0440\x0430\x043D";
    const struct {
        const char* name;
        std::function<void()> enter;
        const char* message;
    } ways[] = {
        { "typed", [&] { TypeKeysTogether(kCrane); },
          "Channel Name: This character cannot be stored: the program keeps its texts in the characters of the "
          "system's code page." },
        { "pasted",
          [&] {
              ASSERT_TRUE(OpenClipboard(Tree().m_hWnd));
              EmptyClipboard();
              HGLOBAL hText = GlobalAlloc(GMEM_MOVEABLE, sizeof(kCrane));
              memcpy(GlobalLock(hText), kCrane, sizeof(kCrane));
              GlobalUnlock(hText);
              SetClipboardData(CF_UNICODETEXT, hText);
              CloseClipboard();
              TypeKeyWith(VK_CONTROL, 'V');
          },
          "Channel Name: The text holds characters that cannot be stored: the program keeps its texts in the "
          "characters of the system's code page." },
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        MessageBoxScript wayBoxes;
        Build();
        ASSERT_FALSE(HasFatalFailure());
        ClickItem(plant.alpha);
        HWND hName = VisibleControl(IDC_CHANNEL_NAME);
        ASSERT_NE(hName, nullptr);
        ClickInside(hName);
        ASSERT_TRUE(HasFocus(hName));
        SendMessageA(hName, EM_SETSEL, 0, -1);
        wayBoxes.Answer(IDOK);
        way.enter();
        ClickItem(plant.bravo);
        RunPendingMessages();
        EXPECT_EQ(wayBoxes.Texts(), std::vector<std::string>{ way.message });
        EXPECT_EQ(fake.Core().Config().Find(plant.alpha)->values.at("Name"), "Alpha");
        EXPECT_EQ(Tree().GetSelectedItem(), ItemOf(plant.bravo));
        EXPECT_EQ(Lines()[1].text, "Alpha");
        ClickItem(plant.alpha);
        EXPECT_EQ(WindowText(hName), "Alpha");
    }
}
