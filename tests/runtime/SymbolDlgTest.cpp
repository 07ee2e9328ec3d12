// The device symbol dialog: its tree of the device's blocks with their
// symbols, in-place renaming and re-addressing, clicks and menus, the add
// and edit dialog, and what "Save && Exit" writes, against the server's
// list before and after.
#include <gtest/gtest.h>
#include <string>
#include "DriverErrors.h"
#include "core/HtmlHelp.h"
#include "KeyInput.h"
#include "runtime/MonitorText.h"
#include "SymbolFixture.h"
#include "runtime/SymbolList.h"
#include "runtime/SymbolTree.h"

namespace {

// List entries have the form "name;address" and are kept per owner: a device's id, or 0 for the
// global list.
class DeviceSymbolTest : public SymbolTest {
protected:
    void SetUp() override
    {
        // The base class goes first, because the list is written to the server it sets up.
        SymbolTest::SetUp();
        // A global symbol whose address lies in no block, which PLC1's list
        // may name.
        SetList(0, { "Spare;PLC1:DB9.DBW0" });
    }
};

// Follows six entries from the server's list into the tree and back. Four get a row; "PLC1:Far"
// and "PLC1:Gone" get none, yet saving must still write them, or opening and saving the dialog
// would lose symbols.
TEST_F(DeviceSymbolTest, EachEntryStandsUnderTheRowOfItsBlockAndSavingWritesTheRowsThenTheUnplaced)
{
    SetList(device1, {
        "PLC1:Tank1;DB1.DBW0",    // in a block
        "PLC1:Run;ENABLE",        // a control tag: the device's id
        "Spare;PLC1:DB9.DBW0",    // a name whose address lies in no block: 0
        "PLC1:Far;!PLC2:DB1.DBW0",// a block of another device: an id of no row
        "PLC1:Gone;DB1.DBW8",     // a name the driver can't resolve
        "PLC1:Level;MW20",
    });
    // Replies are used up one per call, in list order. The four plain ones leave the fake's own
    // answers for the first four entries, so the failure meets the fifth, "PLC1:Gone", and
    // "PLC1:Level" resolves normally again.
    for (int i = 0; i < 4; ++i)
        fake.Next(DriverMethod::ResolveAddress);
    fake.FailNext(DriverMethod::ResolveAddress, KVB_E_UNKNOWN_SYMBOL);
    boxes.Answer(IDOK);
    RunDevice([&](CSymbolDlg& symbols) {
        EXPECT_EQ(Rows(symbols.m_tree), (Lines{
                                            "PLC1",
                                            "  Unresolved Symbols",
                                            "    Spare | PLC1:DB9.DBW0",
                                            "  Control Tag Symbols",
                                            "    PLC1:Run | ENABLE",
                                            "  Block1 | DB1 [0..99]",
                                            "    PLC1:Tank1 | DB1.DBW0",
                                            "  Block2 | M [20..27]",
                                            "    PLC1:Level | MW20",
                                        }));
        EXPECT_EQ(Background(symbols.m_tree, Row(symbols.m_tree, "PLC1:Tank1")), kDeviceSymbolColor);
        // The folder carries the device's id, the same id a control tag resolves to, so such
        // entries find their parent just as others find their block.
        EXPECT_EQ(RowData(symbols.m_tree, symbols.m_hControlTagItem), device1);
        EXPECT_EQ(RowData(symbols.m_tree, Row(symbols.m_tree, "Block2")), block2);
        // Only the two real blocks count here; the folders have handles of their own.
        EXPECT_EQ(symbols.m_pBlockItems.size(), 2u);
        Click(symbols, IDC_SYMBOL_SAVE_EXIT);
    });
    // Only the name the driver can't resolve is reported. "PLC1:Far" resolves, to a block of
    // another device, and stays without a row silently.
    EXPECT_EQ(boxes.Texts(), Lines{ "Error parsing symbol name" });
    // The rows come first, from top to bottom, so "Spare" moves ahead of "PLC1:Tank1". The two
    // entries without a row follow in their old order.
    EXPECT_EQ(List(device1), (Lines{ "Spare;PLC1:DB9.DBW0", "PLC1:Run;ENABLE", "PLC1:Tank1;DB1.DBW0",
                                     "PLC1:Level;MW20", "PLC1:Far;!PLC2:DB1.DBW0", "PLC1:Gone;DB1.DBW8" }));
    EXPECT_EQ(fake.LastCall(DriverMethod::SetProperty).ids.at(0), device1);
}

// If reading failed, the tree shows less than the server holds, and saving it would wipe the rest.
// The save must therefore be refused, even after the user has added a symbol.
TEST_F(DeviceSymbolTest, AListThatWasNotReadIsNeverWritten)
{
    struct Case {
        const char* what;
        DriverMethod method;
        const char* failure;
    } cases[] = {
        { "no blocks", DriverMethod::GetDataBlocks, "Error getting data blocks" },
        { "no list", DriverMethod::GetProperty, "Error getting symbol list" },
    };
    SetList(device1, { "PLC1:Tank1;DB1.DBW0" });
    for (const Case& c : cases) {
        // GetProperty is called for each of the two blocks before the list is read, so the failure
        // has to be queued as the third reply.
        if (c.method == DriverMethod::GetProperty) {
            // The blocks' address properties first.
            fake.Next(DriverMethod::GetProperty);
            fake.Next(DriverMethod::GetProperty);
        }
        fake.FailNext(c.method, E_FAIL);
        boxes.Answer(IDOK);
        boxes.Answer(IDOK);
        // The boxes of both cases collect in one list, so the texts of this case start at the
        // count taken here.
        const size_t nBefore = boxes.Boxes().size();
        fake.ClearCalls();
        RunDevice([&](CSymbolDlg& symbols) {
            // Sets the results directly and ends the dialog, which skips its validation and the
            // question it would ask about an address in no block.
            OnAddDialog(IDOK, [&](CSymbolAddDlg& dialog) {
                dialog.m_strSymbol = "PLC1:New";
                dialog.m_strAddress = "DB7.DBW0";
                dialog.m_nBlockId = -1;
                dialog.EndDialog(IDOK);
            });
            Click(symbols, IDC_SYMBOL_ADD);
            Click(symbols, IDC_SYMBOL_SAVE_EXIT);
            // The refused save must leave the dialog open as well.
            EXPECT_TRUE(symbols.ContinueModal()) << c.what;
        });
        const Lines texts = boxes.Texts();
        EXPECT_EQ(Lines(texts.begin() + static_cast<long>(nBefore), texts.end()),
                  (Lines{ c.failure, kSymbolListNotRead })) << c.what;
        EXPECT_EQ(fake.CallCount(DriverMethod::SetProperty), 0) << c.what;
        EXPECT_EQ(List(device1), Lines{ "PLC1:Tank1;DB1.DBW0" });
    }
}

// S_FALSE passes the SUCCEEDED macro, so checking for failure codes alone would take it for a
// completed write. Both refusals must show a box and keep the dialog open.
TEST_F(DeviceSymbolTest, ARefusedWriteIsShownAndTheDialogStays)
{
    SetList(device1, { "PLC1:Tank1;DB1.DBW0" });
    // Two replies are queued for three clicks: the third write gets the fake's normal answer and
    // ends the dialog with IDOK.
    fake.Next(DriverMethod::SetProperty).Instead(S_FALSE);
    fake.Next(DriverMethod::SetProperty).Instead(KVB_E_INVALID_VALUE);
    boxes.Answer(IDOK);
    boxes.Answer(IDOK);
    const INT_PTR result = RunDevice([&](CSymbolDlg& symbols) {
        Click(symbols, IDC_SYMBOL_SAVE_EXIT);
        EXPECT_TRUE(symbols.ContinueModal()) << "S_FALSE";
        Click(symbols, IDC_SYMBOL_SAVE_EXIT);
        EXPECT_TRUE(symbols.ContinueModal()) << "a failure";
        Click(symbols, IDC_SYMBOL_SAVE_EXIT);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(fake.CallCount(DriverMethod::SetProperty), 3);
}

// A name counts as used wherever it stands in the tree: "PLC1:Tank2" is in the same block,
// "PLC1:Tag" in the control tag folder. After a refusal the row keeps its old name, which is why
// it can be looked up by that name each time.
TEST_F(DeviceSymbolTest, RenamingInPlaceRefusesANameInUseOrWithTheSeparator)
{
    SetList(device1, { "PLC1:Tank1;DB1.DBW0", "PLC1:Tank2;DB1.DBW2", "PLC1:Tag;ENABLE" });
    boxes.Answer(IDOK);
    boxes.Answer(IDOK);
    boxes.Answer(IDOK);
    RunDevice([&](CSymbolDlg& symbols) {
        CTreeListCtrl& tree = symbols.m_tree;
        Retype(tree, Row(tree, "PLC1:Tank1"), 0, "PLC1:Tank2");
        Retype(tree, Row(tree, "PLC1:Tank1"), 0, "PLC1:Tag");
        Retype(tree, Row(tree, "PLC1:Tank1"), 0, "PLC1:T;1");
        // Row 5 is the first symbol of Block1: the device, the two folders, the tag and the block
        // come before it.
        EXPECT_EQ(Rows(tree)[5], "    PLC1:Tank1 | DB1.DBW0");
        Retype(tree, Row(tree, "PLC1:Tank1"), 0, "PLC1:Pump");
        EXPECT_EQ(Rows(tree)[5], "    PLC1:Pump | DB1.DBW0");
        Click(symbols, IDC_SYMBOL_SAVE_EXIT);
    });
    EXPECT_EQ(boxes.Texts(), (Lines{ kSymbolInUse, kSymbolInUse, kSymbolNameRefused }));
    // The tag moves to the front because its folder stands above the blocks.
    EXPECT_EQ(List(device1), (Lines{ "PLC1:Tag;ENABLE", "PLC1:Pump;DB1.DBW0", "PLC1:Tank2;DB1.DBW2" }));
}

// The old row may go only when the new place is certain. A declined question, or a block that has
// no row in this tree, leaves the symbol where it was with its old address, and the second case
// does so without any box.
TEST_F(DeviceSymbolTest, ANewAddressPlacesTheSymbolAnewOnlyOnceItsRowStands)
{
    struct Case {
        const char* what;
        const char* text;
        const char* sent;
        int answer;           // to the use-anyway question; 0: none asked
        const char* parent;   // where the symbol stands afterwards
        const char* address;
        bool last;            // it went to the end of its parent
    } cases[] = {
        { "same block", "DB1.DBW8", "PLC1:DB1.DBW8", 0, "Block1", "DB1.DBW8", false },
        { "other block", "MW22", "PLC1:MW22", 0, "Block2", "MW22", true },
        { "own device named", "!PLC1:MW24", "!PLC1:MW24", 0, "Block2", "!PLC1:MW24", true },
        { "no block, kept", "DB7.DBW0", "PLC1:DB7.DBW0", IDYES, "Unresolved Symbols", "DB7.DBW0", true },
        { "no block, not kept", "DB7.DBW0", "PLC1:DB7.DBW0", IDNO, "Block1", "DB1.DBW0", false },
        { "a block without a row", "!PLC2:DB1.DBW0", "!PLC2:DB1.DBW0", 0, "Block1", "DB1.DBW0", false },
    };
    for (const Case& c : cases) {
        SetList(device1, { "PLC1:Tank1;DB1.DBW0", "PLC1:Tank2;DB1.DBW2" });
        if (c.answer)
            boxes.Answer(c.answer);
        RunDevice([&](CSymbolDlg& symbols) {
            CTreeListCtrl& tree = symbols.m_tree;
            // Opening the dialog has already resolved the list's entries, so the calls are cleared
            // here to count only the one for the new address.
            fake.ClearCalls();
            Retype(tree, Row(tree, "PLC1:Tank1"), 1, c.text);
            ASSERT_EQ(CallsOf(DriverMethod::ResolveAddress).size(), 1u) << c.what;
            EXPECT_EQ(CallsOf(DriverMethod::ResolveAddress)[0].text, c.sent) << c.what;
            // The row is looked up again by name, since a symbol that moved to another parent no
            // longer has its old handle.
            HTREEITEM row = Row(tree, "PLC1:Tank1");
            ASSERT_NE(row, nullptr) << c.what;
            EXPECT_EQ(Text(tree, tree.GetParentItem(row)), c.parent) << c.what;
            EXPECT_EQ(Text(tree, row, 1), c.address) << c.what;
            // "PLC1:Tank1" starts ahead of "PLC1:Tank2". It still has a sibling after it when it
            // stayed in place, and none when it was added at the end of another parent.
            EXPECT_EQ(tree.GetNextSiblingItem(row) == nullptr, c.last) << c.what;
            EXPECT_EQ(Background(tree, row), kDeviceSymbolColor) << c.what;
            // Device, two folders, two blocks and two symbols make seven; an eighth would mean the
            // old row was left behind by the move.
            EXPECT_EQ(Rows(tree).size(), 7u) << c.what << ": one row for the symbol";
        });
    }
    EXPECT_EQ(boxes.Texts(), Lines(2, kNoDataBlockQuestion));
}

// Delete acts on m_hHitItem, so the button and that handle must change together when a symbol, a
// block or the root is clicked.
TEST_F(DeviceSymbolTest, ClicksSetDeleteSymbolAndRightClicksShowTheMenus)
{
    SetList(device1, { "PLC1:Tank1;DB1.DBW0", "PLC1:Tank2;DB1.DBW2" });
    RunDevice([&](CSymbolDlg& symbols) {
        CTreeListCtrl& tree = symbols.m_tree;
        CWnd* remove = symbols.GetDlgItem(IDC_SYMBOL_DELETE);
        EXPECT_FALSE(remove->IsWindowEnabled());
        Press(tree, Row(tree, "PLC1:Tank1"), WM_LBUTTONDOWN);
        EXPECT_TRUE(remove->IsWindowEnabled());
        EXPECT_EQ(symbols.m_hHitItem, Row(tree, "PLC1:Tank1"));
        Press(tree, Row(tree, "Block1"), WM_LBUTTONDOWN);
        EXPECT_FALSE(remove->IsWindowEnabled());
        EXPECT_EQ(symbols.m_hHitItem, nullptr);
        Press(tree, Row(tree, "PLC1:Tank1"), WM_LBUTTONDOWN);
        // A symbol is clicked first so that the button is on; otherwise this couldn't show that
        // the folder leaves its state alone.
        Press(tree, symbols.m_hUnresolvedItem, WM_LBUTTONDOWN);
        EXPECT_TRUE(remove->IsWindowEnabled()) << "the folder leaves the button";
        Press(tree, symbols.m_hRootItem, WM_LBUTTONDOWN);
        EXPECT_FALSE(remove->IsWindowEnabled());

        // 0 stands for a menu closed without a choice, so the root's menu appears but changes no
        // row.
        menus.Answer(0);
        Press(tree, symbols.m_hRootItem, WM_RBUTTONDOWN);
        menus.Answer(ID_SYMBOL_DELETE);
        Press(tree, Row(tree, "PLC1:Tank2"), WM_RBUTTONDOWN);
        // The chosen command is handled through the message queue, so it has to be pumped before
        // the rows are counted.
        RunPendingMessages();
        Press(tree, Row(tree, "Block1"), WM_RBUTTONDOWN);
        Press(tree, symbols.m_hUnresolvedItem, WM_RBUTTONDOWN);
        ASSERT_EQ(menus.Shown().size(), 2u) << "blocks and folders have no menu";
        ASSERT_EQ(menus.Shown()[0].items.size(), 1u);
        EXPECT_EQ(menus.Shown()[0].items[0].text, "Add Symbol");
        EXPECT_EQ(menus.Shown()[0].items[0].id, UINT(ID_SYMBOL_ADD));
        ASSERT_EQ(menus.Shown()[1].items.size(), 2u);
        EXPECT_EQ(menus.Shown()[1].items[0].text, "Delete");
        EXPECT_EQ(menus.Shown()[1].items[1].text, "Edit");
        EXPECT_EQ(menus.Shown()[1].owner, symbols.m_hWnd);
        EXPECT_EQ(menus.Shown()[1].flags & TPM_RIGHTBUTTON, UINT(TPM_RIGHTBUTTON));
        // Seven rows before, six now: the choice in the menu deleted the row that was
        // right-clicked.
        EXPECT_EQ(Rows(tree).size(), 6u) << "Tank2 deleted";

        Press(tree, Row(tree, "PLC1:Tank1"), WM_LBUTTONDOWN);
        Click(symbols, IDC_SYMBOL_DELETE);
        EXPECT_EQ(Rows(tree).size(), 5u);
        EXPECT_FALSE(remove->IsWindowEnabled());
        // The handle must be cleared along with the row, or the next Delete or Edit would use an
        // item that is gone.
        EXPECT_EQ(symbols.m_hHitItem, nullptr);
    });
}

// Uses the real add dialog with its validation, so the block id comes from the driver's answer. A
// null parent marks the case whose block belongs to another device.
TEST_F(DeviceSymbolTest, AddPlacesTheNewSymbolByTheBlockTheDialogFound)
{
    struct Case {
        const char* name;
        const char* address;
        int answer;
        const char* parent;
    } cases[] = {
        { "PLC1:A", "DB1.DBW4", 0, "Block1" },
        { "PLC1:B", "MW21", 0, "Block2" },
        { "PLC1:C", "DB5.DBW0", IDYES, "Unresolved Symbols" },
        { "PLC1:D", "!PLC2:DB1.DBW0", 0, nullptr },
    };
    for (const Case& c : cases) {
        if (c.answer)
            boxes.Answer(c.answer);
        RunDevice([&](CSymbolDlg& symbols) {
            // The checks at the start show what the opener hands over: the device scope, the
            // device's name and the document.
            OnAddDialog(IDCANCEL, [&](CSymbolAddDlg& dialog) {
                EXPECT_EQ(dialog.m_nScope, -1);
                EXPECT_STREQ(dialog.m_strDevice, "PLC1");
                EXPECT_EQ(dialog.m_pDoc, &Doc());
                EXPECT_EQ(dialog.m_pParentWnd, nullptr);
                dialog.GetDlgItem(IDC_SYMADD_NAME)->SetWindowText(c.name);
                dialog.GetDlgItem(IDC_SYMADD_ADDRESS)->SetWindowText(c.address);
                Click(dialog, IDC_SYMADD_VALIDATE);
                Click(dialog, IDC_SYMADD_OK);
            });
            menus.Answer(ID_SYMBOL_ADD);
            Press(symbols.m_tree, symbols.m_hRootItem, WM_RBUTTONDOWN);
            RunPendingMessages();
            if (!c.parent) {
                // An empty list already gives five rows, the device, two folders and two blocks,
                // so five means that nothing was added.
                EXPECT_EQ(Rows(symbols.m_tree).size(), 5u) << c.name << ": no row holds the block";
                // Leaves only this lambda; the loop goes on.
                return;
            }
            HTREEITEM row = Row(symbols.m_tree, c.name);
            EXPECT_EQ(Text(symbols.m_tree, symbols.m_tree.GetParentItem(row)), c.parent) << c.name;
            EXPECT_EQ(Text(symbols.m_tree, row, 1), c.address);
            // The parent is opened so that the new symbol is visible at once.
            EXPECT_TRUE(symbols.m_tree.GetItemState(symbols.m_tree.GetParentItem(row), TVIS_EXPANDED) & TVIS_EXPANDED);
        });
    }
}

// The editor shows names without the device: "PLC1:Tank1" becomes "Tank1". From the address only a
// plain "PLC1:" is removed; "!PLC1:" is kept because the "!" changes how the address is sent.
TEST_F(DeviceSymbolTest, EditShowsTheShortNameAndOnlyThisDevicesAddressPrefix)
{
    SetList(device1, { "PLC1:Tank1;PLC1:DB1.DBW0", "PLC1:Tank2;!PLC1:DB1.DBW2", "PLC1:Tank3;DB1.DBW4" });
    boxes.Answer(IDOK);
    RunDevice([&](CSymbolDlg& symbols) {
        CTreeListCtrl& tree = symbols.m_tree;
        struct Case {
            const char* row;
            const char* name;
            const char* address;
        } cases[] = {
            { "PLC1:Tank1", "Tank1", "DB1.DBW0" },
            { "PLC1:Tank2", "Tank2", "!PLC1:DB1.DBW2" },
        };
        for (const Case& c : cases) {
            OnAddDialog(IDCANCEL, [&](CSymbolAddDlg& dialog) {
                EXPECT_TRUE(dialog.m_bEditMode);
                EXPECT_EQ(dialog.m_nScope, -1);
                EXPECT_STREQ(dialog.m_strDevice, "PLC1");
                EXPECT_STREQ(dialog.m_strSymbol, c.name) << c.row;
                EXPECT_STREQ(dialog.m_strAddress, c.address) << c.row;
            });
            // Sets the hit row directly and sends the command, which skips the menu. SendMessage
            // returns only after the modal dialog has closed, so the next case finds the tree at
            // rest.
            symbols.m_hHitItem = Row(tree, c.row);
            symbols.SendMessage(WM_COMMAND, ID_SYMBOL_EDIT);
        }
        // A rename to another symbol's name is refused; the row keeps its own.
        OnAddDialog(IDOK, [&](CSymbolAddDlg& dialog) {
            // The short name must be refused although the list holds "PLC1:Tank3", so the check
            // has to compare it with the device prefix added.
            dialog.GetDlgItem(IDC_SYMADD_NAME)->SetWindowText("Tank3");
            Click(dialog, IDC_SYMADD_VALIDATE);
            EXPECT_FALSE(dialog.m_btnOK.IsWindowEnabled());
            dialog.GetDlgItem(IDC_SYMADD_NAME)->SetWindowText("Tank1");
            dialog.GetDlgItem(IDC_SYMADD_ADDRESS)->SetWindowText("MW26");
            Click(dialog, IDC_SYMADD_VALIDATE);
            EXPECT_TRUE(dialog.m_btnOK.IsWindowEnabled()) << "its own name is free";
            Click(dialog, IDC_SYMADD_OK);
        });
        symbols.m_hHitItem = Row(tree, "PLC1:Tank1");
        symbols.SendMessage(WM_COMMAND, ID_SYMBOL_EDIT);
        // The row moved to the end of Block2 with its full name again, while the address stays as
        // typed, without the prefix that was sent to the driver.
        EXPECT_EQ(Rows(tree), (Lines{ "PLC1", "  Unresolved Symbols", "  Control Tag Symbols",
                                      "  Block1 | DB1 [0..99]", "    PLC1:Tank2 | !PLC1:DB1.DBW2",
                                      "    PLC1:Tank3 | DB1.DBW4", "  Block2 | M [20..27]",
                                      "    PLC1:Tank1 | MW26" }));
        EXPECT_EQ(CallsOf(DriverMethod::ResolveAddressEx).back().text, "PLC1:MW26");
    });
    EXPECT_EQ(boxes.Texts(), Lines{ kSymbolInUse });
}

// The dialog accepts the address, since the driver finds a block for it, but this tree has no row
// for that block. Removing the old row before looking for the new parent would lose the symbol.
TEST_F(DeviceSymbolTest, AnEditWhoseBlockHasNoRowKeepsTheOldRow)
{
    SetList(device1, { "PLC1:Tank1;DB1.DBW0" });
    RunDevice([&](CSymbolDlg& symbols) {
        OnAddDialog(IDOK, [&](CSymbolAddDlg& dialog) {
            dialog.GetDlgItem(IDC_SYMADD_ADDRESS)->SetWindowText("!PLC2:DB1.DBW0");
            Click(dialog, IDC_SYMADD_VALIDATE);
            Click(dialog, IDC_SYMADD_OK);
        });
        symbols.m_hHitItem = Row(symbols.m_tree, "PLC1:Tank1");
        symbols.SendMessage(WM_COMMAND, ID_SYMBOL_EDIT);
        EXPECT_EQ(Rows(symbols.m_tree)[4], "    PLC1:Tank1 | DB1.DBW0");
    });
}

TEST_F(DeviceSymbolTest, WithoutAServerNothingIsCalled)
{
    SetList(device1, { "PLC1:Tank1;DB1.DBW0" });
    IDriverServer* pDriver = Doc().m_pDriver;
    RunDevice([&](CSymbolDlg& symbols) {
        // Opening needs the server to read blocks and symbols, so the pointer is taken away only
        // afterwards and the calls made until then are dropped.
        fake.ClearCalls();
        Doc().m_pDriver = nullptr;
        Retype(symbols.m_tree, Row(symbols.m_tree, "PLC1:Tank1"), 1, "DB1.DBW2");
        Click(symbols, IDC_SYMBOL_SAVE_EXIT);
        // Put back before the dialog closes and the fixture is torn down.
        Doc().m_pDriver = pDriver;
        EXPECT_TRUE(symbols.ContinueModal());
        // The address typed without a server is not taken over, because it couldn't be resolved to
        // a block.
        EXPECT_EQ(Rows(symbols.m_tree)[4], "    PLC1:Tank1 | DB1.DBW0");
    });
    EXPECT_TRUE(fake.Calls().empty());
}

TEST_F(DeviceSymbolTest, HelpGoesToTheTopicOfTheButtonOrTheControl)
{
    // The hook is a lambda without captures, so it can't reach an ordinary local; a static can be
    // used without capturing.
    static std::vector<DWORD_PTR> topics;
    // A static outlives the test, so a repeated run in the same process would otherwise start with
    // the old topics.
    topics.clear();
    SetHtmlHelpHook([](HWND, LPCSTR, UINT command, DWORD_PTR data) -> HWND {
        EXPECT_EQ(command, UINT(HH_HELP_CONTEXT));
        topics.push_back(data);
        return nullptr;
    });
    RunDevice([&](CSymbolDlg& symbols) {
        Click(symbols, IDC_SYMBOL_HELP);
        // This is what Windows sends for F1 on a control. The topic is the control's own id, just
        // as the Help button uses its own.
        HELPINFO info = { sizeof(HELPINFO), HELPINFO_WINDOW, IDC_SYMBOL_ADD,
                          symbols.GetDlgItem(IDC_SYMBOL_ADD)->m_hWnd, 0, { 0, 0 } };
        symbols.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    });
    // The hook is global, so it is removed before other tests can end up in it.
    SetHtmlHelpHook(nullptr);
    EXPECT_EQ(topics, (std::vector<DWORD_PTR>{ IDC_SYMBOL_HELP, IDC_SYMBOL_ADD }));
}

} // namespace
