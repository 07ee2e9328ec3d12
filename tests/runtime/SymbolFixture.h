// The symbol dialogs on the program's document and the driver server in the
// test process: one channel with two devices, PLC1 the current device.
//
//   Line1
//     PLC1   Block1: DB1 from 0, 100 bytes    "DB1 [0..99]"
//            Block2: M from 20, 8 bytes       "M [20..27]"
//     PLC2   Block3: DB1 from 0, 10 bytes     "DB1 [0..9]"
//
//   SetList(device1, { "PLC1:Tank;DB1.DBW0" });
//   RunDevice([&](CSymbolDlg& symbols) {
//       EXPECT_EQ(Rows(symbols.m_tree)[3], "  Block1 | DB1 [0..99]");
//       Press(symbols.m_tree, Row(symbols.m_tree, "PLC1:Tank"), WM_LBUTTONDOWN);
//   });
//   EXPECT_EQ(List(device1), ...);      // the server's list afterwards
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>
#include "DocumentFixture.h"
#include "runtime/GlobalSymbolDlg.h"
#include "runtime/SymbolAddDlg.h"
#include "runtime/SymbolDlg.h"

typedef std::vector<std::string> Lines;

// The symbol dialogs stand on their own: the view makes no panes.
class SymbolTest : public DocumentFixture {
protected:
    SymbolTest() : DocumentFixture(Start::FrameOnly) {}

    void SetUp() override;

    long AddBlock(long device, const std::map<std::string, std::string>& values);
    void Set(long id, const std::string& name, const std::string& text);
    // The "SymbolList" of object id in the server, set and read past the calls.
    void SetList(long id, const Lines& entries);
    Lines List(long id);

    // Runs a dialog modally; body runs once it stands. The dialog ends with
    // IDCANCEL unless the body ended it. Answers DoModal's result.
    INT_PTR RunDevice(const std::function<void(CSymbolDlg&)>& body);
    INT_PTR RunGlobal(const std::function<void(CGlobalSymbolDlg&)>& body);
    // The next add or edit dialog: body works it, then it ends with nResult
    // unless the body ended it.
    void OnAddDialog(int nResult, const std::function<void(CSymbolAddDlg&)>& body);

    // A button of a dialog clicked, as its notification reaches the dialog.
    static void Click(CWnd& dialog, int nID);
    // A mouse button pressed and released on a row's name, or on its
    // address cell for column 1.
    static void Press(CTreeListCtrl& tree, HTREEITEM row, UINT down, int column = 0);
    // A cell's text replaced by typing over it: the cell is selected, which
    // starts its edit, and Enter ends it.
    static void Retype(CTreeListCtrl& tree, HTREEITEM row, int column, const char* text);

    // Every row in order: two blanks per level, the name, and " | " with the
    // address cell when it has text.
    static Lines Rows(const CTreeListCtrl& tree);
    static HTREEITEM Row(const CTreeListCtrl& tree, const std::string& name);
    static std::string Text(const CTreeListCtrl& tree, HTREEITEM row, int column = 0);
    static COLORREF Background(const CTreeListCtrl& tree, HTREEITEM row);

    // The calls of the method made since the last ClearCalls.
    std::vector<FakeCall> CallsOf(DriverMethod method) const;

    long channel = 0;
    long device1 = 0;
    long device2 = 0;
    long block1 = 0;
    long block2 = 0;
    long block3 = 0;
};
