// The global symbol dialog: the whole configuration with the global symbols
// placed and the path to them coloured, the devices' own symbols shown and
// hidden, renaming, re-addressing, adding, editing and deleting, and what
// "Save && Exit" writes, against the server's lists before and after.
#include <gtest/gtest.h>
#include <string>
#include "DriverErrors.h"
#include "KeyInput.h"
#include "runtime/MonitorText.h"
#include "SymbolFixture.h"
#include "runtime/SymbolList.h"
#include "runtime/SymbolTree.h"

namespace {

// Runs the global symbol dialog against a fake driver and compares its tree, message boxes and
// stored lists with what a user's clicks should lead to. SetList seeds a list, where 0 is the
// global one and a device id that device's own; RunGlobal then opens the dialog and its callback
// plays the user. Answers for boxes, menus and the add dialog are queued before the action that
// raises them. The expected rows rest on the fixture's tree: Line1 holds PLC1 with Block1 and
// Block2, and PLC2 with Block3.
class GlobalSymbolTest : public SymbolTest {
protected:
    // Rows and their colours: a "*" before a row with the global colour, a
    // "~" before one with the device symbols' colour.
    static Lines Painted(const CTreeListCtrl& tree)
    {
        Lines rows = Rows(tree);
        // Texts and handles are paired by index, so Collect must visit the same rows in the same
        // order as Rows; otherwise a colour lands on the wrong line.
        std::vector<HTREEITEM> items;
        Collect(tree, nullptr, items);
        for (size_t i = 0; i < rows.size(); ++i) {
            const COLORREF color = Background(tree, items[i]);
            // The mark goes ahead of the indent of two spaces a level: G1, four levels below the
            // root, reads "*", eight spaces, then its name. A plain row gets a space to keep the
            // columns aligned.
            rows[i] = (color == kGlobalSymbolColor ? "*" : color == kDeviceSymbolColor ? "~" : " ") + rows[i];
        }
        return rows;
    }

private:
    static void Collect(const CTreeListCtrl& tree, HTREEITEM parent, std::vector<HTREEITEM>& items)
    {
        for (HTREEITEM row = parent ? tree.GetChildItem(parent) : tree.GetRootItem(); row;
             row = tree.GetNextSiblingItem(row)) {
            // A row goes in before its children, which gives the top-to-bottom order of the fully
            // expanded tree.
            items.push_back(row);
            Collect(tree, row, items);
        }
    }
};

// Saving follows the rows from top to bottom, not the list as read: G4 in the top-level folder
// comes first, then G3, G1 and G2. G5 has no row, yet it is kept and goes last.
TEST_F(GlobalSymbolTest, GlobalSymbolsStandUnderTheirBlocksWithThePathColouredAndSaveInTreeOrder)
{
    SetList(0, {
        "G1;PLC1:DB1.DBW0",      // a block of PLC1
        "G2;PLC2:DB1.DBW0",      // a block of PLC2
        "G3;PLC1:ENABLE",        // a control tag: the device's id
        "G4;PLC1:DB9.DBW0",      // in no block: 0, the top-level folder
        "G5;PLC1:MW20",          // a name the driver can't resolve
    });
    // The queued results are used up in call order, one ResolveAddress for each symbol in list
    // order: G1 to G4 pass and the fifth call, for G5, fails. A symbol added ahead of G5 needs one
    // more pass here.
    for (int i = 0; i < 4; ++i)
        fake.Next(DriverMethod::ResolveAddress);
    fake.FailNext(DriverMethod::ResolveAddress, KVB_E_UNKNOWN_SYMBOL);
    boxes.Answer(IDOK);
    RunGlobal([&](CGlobalSymbolDlg& symbols) {
        EXPECT_EQ(Painted(symbols.m_tree), (Lines{
                                               "*KVB",
                                               "   Unresolved Symbols",
                                               "*    G4 | PLC1:DB9.DBW0",
                                               "*  Line1",
                                               "*    PLC1",
                                               "       Unresolved Symbols",
                                               "*      Control Tag Symbols",
                                               "*        G3 | PLC1:ENABLE",
                                               "*      Block1 | DB1 [0..99]",
                                               "*        G1 | PLC1:DB1.DBW0",
                                               "       Block2 | M [20..27]",
                                               "*    PLC2",
                                               "       Unresolved Symbols",
                                               "       Control Tag Symbols",
                                               "*      Block3 | DB1 [0..9]",
                                               "*        G2 | PLC2:DB1.DBW0",
                                           }));
        EXPECT_EQ(symbols.m_pChannelItems.size(), 1u);
        EXPECT_EQ(symbols.m_pDeviceItems.size(), 2u);
        // Three blocks plus two folders in each of two devices: 3 + 2 * 2 = 7. The top-level
        // folder is not among them.
        EXPECT_EQ(symbols.m_pBlockItems.size(), 7u);
        EXPECT_EQ(symbols.CountGlobalSymbols(), 4);
        Click(symbols, IDC_SYMBOL_SAVE_EXIT);
    });
    EXPECT_EQ(boxes.Texts(), Lines{ "Error parsing symbol name" });
    EXPECT_EQ(List(0), (Lines{ "G4;PLC1:DB9.DBW0", "G3;PLC1:ENABLE", "G1;PLC1:DB1.DBW0", "G2;PLC2:DB1.DBW0",
                               "G5;PLC1:MW20" }));
    EXPECT_EQ(fake.CallCount(DriverMethod::SetProperty), 1) << "no device list was shown";
}

// A global symbol kept in no data block belongs to no device: it stands
// under the top-level folder when it is added and when the dialog opens
// again, and colours no device.
TEST_F(GlobalSymbolTest, AGlobalSymbolInNoBlockReopensUnderTheTopLevelFolder)
{
    boxes.Answer(IDYES);
    RunGlobal([&](CGlobalSymbolDlg& symbols) {
        // The handler is set before the click on Add, which returns only after the add dialog has
        // closed; the save that follows already includes G2.
        OnAddDialog(IDOK, [](CSymbolAddDlg& dialog) {
            dialog.GetDlgItem(IDC_SYMADD_NAME)->SetWindowText("G2");
            dialog.GetDlgItem(IDC_SYMADD_ADDRESS)->SetWindowText("PLC2:DB9.DBW0");
            Click(dialog, IDC_SYMADD_VALIDATE);
            Click(dialog, IDC_SYMADD_OK);
        });
        Click(symbols, IDC_SYMBOL_ADD);
        Click(symbols, IDC_SYMBOL_SAVE_EXIT);
    });
    // This stops the test on a mismatch, because the second run reads this very list and its tree
    // would otherwise prove nothing about reopening.
    ASSERT_EQ(List(0), Lines{ "G2;PLC2:DB9.DBW0" });
    EXPECT_EQ(boxes.Texts(), Lines{ kNoDataBlockQuestion });

    RunGlobal([&](CGlobalSymbolDlg& symbols) {
        EXPECT_EQ(Painted(symbols.m_tree), (Lines{
                                               "*KVB",
                                               "   Unresolved Symbols",
                                               "*    G2 | PLC2:DB9.DBW0",
                                               "   Line1",
                                               "     PLC1",
                                               "       Unresolved Symbols",
                                               "       Control Tag Symbols",
                                               "       Block1 | DB1 [0..99]",
                                               "       Block2 | M [20..27]",
                                               "     PLC2",
                                               "       Unresolved Symbols",
                                               "       Control Tag Symbols",
                                               "       Block3 | DB1 [0..9]",
                                           }));
    });
}

// A device count that is too low must not limit the row lists: a device or block beyond it still
// needs its entry, or symbols could not be placed there.
TEST_F(GlobalSymbolTest, TheRowListsGrowWithTheRowsWhateverTheOpenerCounted)
{
    const long device3 = fake.AddDevice(channel);
    Set(device3, "Name", "PLC3");
    // The blocks start at 5.0, 6.0 and 7.0: for i = 2, 2 + 5 = 7, so the symbol in DB7 belongs in
    // More2, the last block added.
    for (int i = 0; i < 3; ++i)
        AddBlock(device3, { { "Name", "More" + std::to_string(i) }, { "StartAddress", std::to_string(i + 5) + ".0" } });
    SetList(0, { "G;PLC3:DB7.DBW0" });
    RunGlobal([&](CGlobalSymbolDlg& symbols) {
        EXPECT_EQ(symbols.m_nDeviceCount, 2) << "as counted before the third device came";
        EXPECT_EQ(symbols.m_pDeviceItems.size(), 3u);
        // Three fixture blocks, three new ones and two folders in each of three devices: 3 + 3 + 2
        // * 3 = 12.
        EXPECT_EQ(symbols.m_pBlockItems.size(), 12u);
        EXPECT_EQ(Text(symbols.m_tree, symbols.m_tree.GetParentItem(Row(symbols.m_tree, "G"))), "More2");
    });
}

// The order of deletion matters: G1 and G2 empty Block1, G3 then empties PLC1, G4 empties Line1,
// and G5 is the last one under the root. Each step checks a row that has just lost its last global
// symbol or one that still has another.
TEST_F(GlobalSymbolTest, DeletingClearsTheColourOfEachRowNoChildOfWhichKeepsIt)
{
    SetList(0, { "G1;PLC1:DB1.DBW0", "G2;PLC1:DB1.DBW2", "G3;PLC1:MW20", "G4;PLC2:DB1.DBW0", "G5;PLC1:DB9.DBW0" });
    // Yes is for the question about keeping a symbol in no data block, which the new address of G5
    // raises.
    boxes.Answer(IDYES);
    RunGlobal([&](CGlobalSymbolDlg& symbols) {
        CTreeListCtrl& tree = symbols.m_tree;
        // G5 into the top-level folder.
        Retype(tree, Row(tree, "G5"), 1, "PLC1:DB8.DBW0");
        auto remove = [&](const char* name) {
            // The press selects the row, which switches the delete button on and decides what it
            // removes.
            Press(tree, Row(tree, name), WM_LBUTTONDOWN);
            EXPECT_TRUE(symbols.GetDlgItem(IDC_SYMBOL_DELETE)->IsWindowEnabled()) << name;
            Click(symbols, IDC_SYMBOL_DELETE);
        };
        remove("G1");
        EXPECT_EQ(Background(tree, Row(tree, "Block1")), kGlobalSymbolColor) << "G2 is still there";
        remove("G2");
        EXPECT_NE(Background(tree, Row(tree, "Block1")), kGlobalSymbolColor);
        EXPECT_EQ(Background(tree, Row(tree, "PLC1")), kGlobalSymbolColor) << "Block2 keeps G3";
        remove("G3");
        EXPECT_NE(Background(tree, Row(tree, "PLC1")), kGlobalSymbolColor);
        EXPECT_EQ(Background(tree, Row(tree, "Line1")), kGlobalSymbolColor) << "PLC2 keeps G4";
        remove("G4");
        EXPECT_NE(Background(tree, Row(tree, "Line1")), kGlobalSymbolColor);
        remove("G5");
        EXPECT_EQ(Painted(tree)[0], "*KVB") << "the root keeps its own colour";
        // A cleared row has to be back at the window colour; the checks above only rule out the
        // global one.
        EXPECT_EQ(Background(tree, Row(tree, "Block2")), ::GetSysColor(COLOR_WINDOW));
        EXPECT_EQ(symbols.CountGlobalSymbols(), 0);
    });
}

// Device symbols leave the rows above them uncoloured: PLC2 shows two and stays plain. Far, listed
// by PLC1 with an address in PLC2, gets no row under either device.
TEST_F(GlobalSymbolTest, DeviceSymbolsShowInTheirOwnDevicesRowsAndAreWrittenOnlyWhenShown)
{
    SetList(0, { "G1;PLC1:DB1.DBW0" });
    SetList(device1, { "PLC1:A;DB1.DBW4", "PLC1:Spare;DB9.DBW0", "PLC1:Far;!PLC2:DB1.DBW2" });
    SetList(device2, { "PLC2:B;DB1.DBW0", "PLC2:Spare;DB9.DBW0" });
    RunGlobal([&](CGlobalSymbolDlg& symbols) {
        CTreeListCtrl& tree = symbols.m_tree;
        const Lines before = Painted(tree);
        symbols.GetDlgItem(IDC_SYMBOL_SHOW_DEVICE)->SendMessage(BM_CLICK);
        EXPECT_EQ(Painted(tree), (Lines{
                                     "*KVB",
                                     "   Unresolved Symbols",
                                     "*  Line1",
                                     "*    PLC1",
                                     "       Unresolved Symbols",
                                     "~        PLC1:Spare | DB9.DBW0",
                                     "       Control Tag Symbols",
                                     "*      Block1 | DB1 [0..99]",
                                     "*        G1 | PLC1:DB1.DBW0",
                                     "~        PLC1:A | DB1.DBW4",
                                     "       Block2 | M [20..27]",
                                     "     PLC2",
                                     "       Unresolved Symbols",
                                     "~        PLC2:Spare | DB9.DBW0",
                                     "       Control Tag Symbols",
                                     "       Block3 | DB1 [0..9]",
                                     "~        PLC2:B | DB1.DBW0",
                                 }));
        // A device symbol is not edited here: it leaves "Delete Symbol" off.
        Press(tree, Row(tree, "PLC1:A"), WM_LBUTTONDOWN);
        EXPECT_FALSE(symbols.GetDlgItem(IDC_SYMBOL_DELETE)->IsWindowEnabled());
        symbols.GetDlgItem(IDC_SYMBOL_SHOW_DEVICE)->SendMessage(BM_CLICK);
        EXPECT_EQ(Painted(tree), before);
        // The third click leaves the device symbols shown, so the save below has device lists to
        // write.
        symbols.GetDlgItem(IDC_SYMBOL_SHOW_DEVICE)->SendMessage(BM_CLICK);
        Click(symbols, IDC_SYMBOL_SAVE_EXIT);
    });
    EXPECT_EQ(List(0), Lines{ "G1;PLC1:DB1.DBW0" });
    // The list is rewritten in row order: Spare stands in the unresolved folder above Block1 and
    // so moves ahead of A, while Far, having no row, is added at the end.
    EXPECT_EQ(List(device1), (Lines{ "PLC1:Spare;DB9.DBW0", "PLC1:A;DB1.DBW4", "PLC1:Far;!PLC2:DB1.DBW2" }))
        << "the one no row of PLC1 holds is kept";
    EXPECT_EQ(List(device2), (Lines{ "PLC2:Spare;DB9.DBW0", "PLC2:B;DB1.DBW0" }));
    // One write for the global list and one for each of the two devices. With the box left off,
    // the first test expects a single write.
    EXPECT_EQ(fake.CallCount(DriverMethod::SetProperty), 3);
}

// Saving after a failed read would replace the stored symbols with the few on screen. The save is
// therefore refused and the dialog stays open, whether the channels or the list itself could not
// be read.
TEST_F(GlobalSymbolTest, AGlobalListThatWasNotReadIsNeverWritten)
{
    SetList(0, { "G1;PLC1:DB1.DBW0" });
    struct Case {
        DriverMethod method;
        const char* failure;
    } cases[] = {
        { DriverMethod::GetChannels, "Error getting channes" },
        { DriverMethod::GetProperty, "Error getting symbol list" },
    };
    for (const Case& c : cases) {
        if (c.method == DriverMethod::GetProperty) {
            // Three normal results let the blocks' reads pass, so the failure lands on the fourth
            // GetProperty call, the one for the symbol list. If opening the dialog reads more or
            // fewer properties first, this count has to follow.
            for (int i = 0; i < 3; ++i)
                fake.Next(DriverMethod::GetProperty);   // the blocks' addresses
        }
        fake.FailNext(c.method, E_FAIL);
        // The answers follow the order of the boxes: OK to the read failure, Yes to keeping New in
        // no data block, OK to the refused save.
        boxes.Answer(IDOK);
        boxes.Answer(IDYES);
        boxes.Answer(IDOK);
        // The boxes of both rounds pile up in one record, so only the texts from this index on
        // belong to the current case.
        const size_t nBefore = boxes.Boxes().size();
        RunGlobal([&](CGlobalSymbolDlg& symbols) {
            OnAddDialog(IDOK, [&](CSymbolAddDlg& dialog) {
                dialog.GetDlgItem(IDC_SYMADD_NAME)->SetWindowText("New");
                dialog.GetDlgItem(IDC_SYMADD_ADDRESS)->SetWindowText("PLC1:DB9.DBW0");
                Click(dialog, IDC_SYMADD_VALIDATE);
                Click(dialog, IDC_SYMADD_OK);
            });
            Click(symbols, IDC_SYMBOL_ADD);
            Click(symbols, IDC_SYMBOL_SAVE_EXIT);
            EXPECT_TRUE(symbols.ContinueModal());
        });
        const Lines texts = boxes.Texts();
        EXPECT_EQ(Lines(texts.begin() + static_cast<long>(nBefore), texts.end()),
                  (Lines{ c.failure, kNoDataBlockQuestion, kSymbolListNotRead }));
        EXPECT_EQ(fake.CallCount(DriverMethod::SetProperty), 0);
    }
    EXPECT_EQ(List(0), Lines{ "G1;PLC1:DB1.DBW0" });
}

TEST_F(GlobalSymbolTest, RenamingInPlaceKeepsGlobalNamesUnique)
{
    SetList(0, { "G1;PLC1:DB1.DBW0", "G2;PLC2:DB1.DBW0" });
    SetList(device1, { "PLC1:A;DB1.DBW4" });
    boxes.Answer(IDOK);
    boxes.Answer(IDOK);
    RunGlobal([&](CGlobalSymbolDlg& symbols) {
        CTreeListCtrl& tree = symbols.m_tree;
        Retype(tree, Row(tree, "G1"), 0, "G2");
        // A semicolon separates the name from the address in a stored entry, so a name containing
        // one could not be read back reliably.
        Retype(tree, Row(tree, "G1"), 0, "G;3");
        // Finding the row under G1 again shows that both refused names were undone, and its
        // address is untouched.
        EXPECT_EQ(Text(tree, Row(tree, "G1"), 1), "PLC1:DB1.DBW0");
        // The device list is not shown here, so the row found under this name afterwards can only
        // be the global symbol. Only two box answers are queued, as this rename raises none.
        Retype(tree, Row(tree, "G1"), 0, "PLC1:A");
        EXPECT_EQ(Text(tree, Row(tree, "PLC1:A"), 1), "PLC1:DB1.DBW0") << "device symbols' names are theirs";
        Click(symbols, IDC_SYMBOL_SAVE_EXIT);
    });
    EXPECT_EQ(boxes.Texts(), (Lines{ kSymbolInUse, kSymbolNameRefused }));
    EXPECT_EQ(List(0), (Lines{ "PLC1:A;PLC1:DB1.DBW0", "G2;PLC2:DB1.DBW0" }));
}

TEST_F(GlobalSymbolTest, ANewAddressMovesTheGlobalSymbolAndItsColours)
{
    struct Case {
        const char* what;
        const char* text;
        int answer;
        const char* parent;
        const char* address;
    } cases[] = {
        { "same block", "PLC1:DB1.DBW6", 0, "Block1", "PLC1:DB1.DBW6" },
        { "other device", "PLC2:DB1.DBW2", 0, "Block3", "PLC2:DB1.DBW2" },
        { "no block, kept", "PLC1:DB9.DBW0", IDYES, "Unresolved Symbols", "PLC1:DB9.DBW0" },
        { "no block, not kept", "PLC1:DB9.DBW0", IDNO, "Block1", "PLC1:DB1.DBW0" },
    };
    for (const Case& c : cases) {
        SetList(0, { "G1;PLC1:DB1.DBW0" });
        // An answer of 0 marks a case that raises no box.
        if (c.answer)
            boxes.Answer(c.answer);
        RunGlobal([&](CGlobalSymbolDlg& symbols) {
            CTreeListCtrl& tree = symbols.m_tree;
            // Opening the dialog resolves G1 as well. Clearing the record makes call 0 the one for
            // the typed text.
            fake.ClearCalls();
            Retype(tree, Row(tree, "G1"), 1, c.text);
            EXPECT_EQ(CallsOf(DriverMethod::ResolveAddress).at(0).text, c.text) << "sent as typed";
            HTREEITEM row = Row(tree, "G1");
            EXPECT_EQ(Text(tree, tree.GetParentItem(row)), c.parent) << c.what;
            EXPECT_EQ(Text(tree, row, 1), c.address) << c.what;
            EXPECT_EQ(Background(tree, row), kGlobalSymbolColor) << c.what;
            // For "other device" the parent is Block3, so Block1 must lose the colour and PLC2
            // gain it. For "no block, not kept" the parent is still Block1, so its colour must
            // stay.
            const bool away = std::string(c.parent) != "Block1";
            EXPECT_EQ(Background(tree, Row(tree, "Block1")) == kGlobalSymbolColor, !away) << c.what;
            EXPECT_EQ(Background(tree, Row(tree, "PLC2")) == kGlobalSymbolColor,
                      std::string(c.parent) == "Block3") << c.what;
        });
    }
}

TEST_F(GlobalSymbolTest, AddOffersTheClickedRowsDeviceAndNamesMustBeNew)
{
    SetList(0, { "G1;PLC1:DB1.DBW0" });
    RunGlobal([&](CGlobalSymbolDlg& symbols) {
        CTreeListCtrl& tree = symbols.m_tree;
        // A block, a device or a symbol in a block offers the device it belongs to; the channel
        // and the root offer none.
        struct Case {
            const char* row;
            const char* device;
        } cases[] = {
            { "Block2", "PLC1" }, { "PLC2", "PLC2" }, { "G1", "PLC1" }, { "Line1", "" }, { "KVB", "" },
        };
        for (const Case& c : cases) {
            // The dash is no expected device, so a handler that never ran is noticed even where an
            // empty device is expected.
            std::string offered = "-";
            OnAddDialog(IDCANCEL, [&](CSymbolAddDlg& dialog) {
                offered = dialog.m_strDevice.GetString();
                EXPECT_EQ(dialog.m_nScope, 1);
                EXPECT_EQ(dialog.m_pParentWnd, &symbols);
            });
            Press(tree, Row(tree, c.row), WM_LBUTTONDOWN);
            Click(symbols, IDC_SYMBOL_ADD);
            EXPECT_EQ(offered, c.device) << c.row;
        }
        boxes.Answer(IDOK);
        OnAddDialog(IDOK, [&](CSymbolAddDlg& dialog) {
            CString address;
            dialog.GetDlgItemText(IDC_SYMADD_ADDRESS, address);
            // The loop ended on KVB, which offers no device, so this prefix has to come from the
            // right-click on PLC2 below: a right press picks the row as well.
            EXPECT_STREQ(address, "PLC2:");
            dialog.GetDlgItem(IDC_SYMADD_NAME)->SetWindowText("G1");
            dialog.GetDlgItem(IDC_SYMADD_ADDRESS)->SetWindowText("PLC2:DB1.DBW8");
            Click(dialog, IDC_SYMADD_VALIDATE);
            // A failed validation leaves OK disabled, so the new name has to be validated again
            // before OK can be clicked.
            EXPECT_FALSE(dialog.m_btnOK.IsWindowEnabled()) << "G1 is taken";
            dialog.GetDlgItem(IDC_SYMADD_NAME)->SetWindowText("G2");
            Click(dialog, IDC_SYMADD_VALIDATE);
            Click(dialog, IDC_SYMADD_OK);
        });
        menus.Answer(ID_SYMBOL_ADD);
        Press(tree, Row(tree, "PLC2"), WM_RBUTTONDOWN);
        // The menu's command is handled from the message queue, so it has to be pumped before the
        // new row is looked up.
        RunPendingMessages();
        HTREEITEM row = Row(tree, "G2");
        // DBW8 lies within Block3's range 0..9, so the symbol is placed there.
        EXPECT_EQ(Text(tree, tree.GetParentItem(row)), "Block3");
        EXPECT_EQ(Background(tree, Row(tree, "PLC2")), kGlobalSymbolColor);
        EXPECT_EQ(CallsOf(DriverMethod::ResolveAddressEx).back().text, "PLC2:DB1.DBW8");
    });
    EXPECT_EQ(boxes.Texts(), Lines{ kSymbolInUse });
}

TEST_F(GlobalSymbolTest, EditReplacesTheSymbolOnceItsNewRowStands)
{
    SetList(0, { "G1;PLC1:DB1.DBW0", "G2;PLC1:MW20" });
    RunGlobal([&](CGlobalSymbolDlg& symbols) {
        CTreeListCtrl& tree = symbols.m_tree;
        OnAddDialog(IDOK, [&](CSymbolAddDlg& dialog) {
            EXPECT_TRUE(dialog.m_bEditMode);
            // Editing opens the add dialog with scope 0, where adding from this dialog uses 1.
            EXPECT_EQ(dialog.m_nScope, 0);
            EXPECT_STREQ(dialog.m_strDevice, "PLC1");
            EXPECT_STREQ(dialog.m_strSymbol, "G1");
            EXPECT_STREQ(dialog.m_strAddress, "PLC1:DB1.DBW0");
            dialog.GetDlgItem(IDC_SYMADD_NAME)->SetWindowText("G1b");
            dialog.GetDlgItem(IDC_SYMADD_ADDRESS)->SetWindowText("PLC2:DB1.DBW0");
            Click(dialog, IDC_SYMADD_VALIDATE);
            Click(dialog, IDC_SYMADD_OK);
        });
        menus.Answer(ID_SYMBOL_EDIT);
        Press(tree, Row(tree, "G1"), WM_RBUTTONDOWN);
        RunPendingMessages();
        EXPECT_EQ(Text(tree, tree.GetParentItem(Row(tree, "G1b"))), "Block3");
        // G1 was the only global symbol in Block1, so the colour goes only if its old row is
        // removed and not left beside the new one.
        EXPECT_NE(Background(tree, Row(tree, "Block1")), kGlobalSymbolColor);
        EXPECT_EQ(Background(tree, Row(tree, "PLC1")), kGlobalSymbolColor) << "Block2 keeps G2";
        Click(symbols, IDC_SYMBOL_SAVE_EXIT);
    });
    // G1b does not take over G1's first place: its row is under Block3, below Block2 with G2, and
    // the save follows the rows.
    EXPECT_EQ(List(0), (Lines{ "G2;PLC1:MW20", "G1b;PLC2:DB1.DBW0" }));
}

TEST_F(GlobalSymbolTest, OnlyTheGlobalDialogShowsItsLegendAndCheckBox)
{
    RunGlobal([&](CGlobalSymbolDlg& symbols) {
        // IsWindowVisible is true only while the dialog itself is on screen too, so the check
        // belongs inside the callback.
        for (UINT nID : { IDC_SYMBOL_GLOBAL_BITMAP, IDC_SYMBOL_GLOBAL_TEXT, IDC_SYMBOL_SHOW_DEVICE })
            EXPECT_TRUE(symbols.GetDlgItem(nID)->IsWindowVisible()) << nID;
    });
    RunDevice([&](CSymbolDlg& symbols) {
        // The device dialog has these controls as well, since GetDlgItem must find them for the
        // call to work; they are hidden, not left out.
        for (UINT nID : { IDC_SYMBOL_GLOBAL_BITMAP, IDC_SYMBOL_GLOBAL_TEXT, IDC_SYMBOL_SHOW_DEVICE })
            EXPECT_FALSE(symbols.GetDlgItem(nID)->IsWindowVisible()) << nID;
    });
}

} // namespace
