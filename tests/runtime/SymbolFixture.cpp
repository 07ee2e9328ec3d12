/*
 * Builds a small configuration in the fake driver server and opens the symbol dialogs on it, so
 * that a test can work them with window messages and then check the rows shown and the lists
 * stored. SetUp fills the server first and loads the document's current device afterwards.
 * RunDevice and RunGlobal register the body before DoModal blocks, so the body runs inside the
 * modal call. Click, Press and Retype send their messages synchronously, so a test can read the
 * tree right after them. Rows, Row and Text look at the tree, List and CallsOf at the server.
 */
#include "SymbolFixture.h"
#include "model/DeviceObj.h"
#include "KeyInput.h"
#include "treelist/TreeList.h"

void SymbolTest::SetUp()
{
    DocumentFixture::SetUp();
    channel = fake.AddChannel();
    Set(channel, "Name", "Line1");
    device1 = fake.AddDevice(channel);
    Set(device1, "Name", "PLC1");
    device2 = fake.AddDevice(channel);
    Set(device2, "Name", "PLC2");
    block1 = AddBlock(device1, { { "Name", "Block1" }, { "StartAddress", "1.0" }, { "Length", "100" } });
    block2 = AddBlock(device1, { { "Name", "Block2" }, { "MemArea", "1" }, { "StartAddress", "20" }, { "Length", "8" } });
    block3 = AddBlock(device2, { { "Name", "Block3" }, { "StartAddress", "1.0" }, { "Length", "10" } });
    // The id comes before Load, and both come after the properties are set, so that the load finds
    // PLC1 complete with its two blocks.
    Doc().m_pCurDevice->SetId(device1);
    Doc().m_pCurDevice->Load();
    // Last step, so that CallsOf and the call counts start at zero and leave out what the set-up
    // itself caused.
    fake.ClearCalls();
}

long SymbolTest::AddBlock(long device, const std::map<std::string, std::string>& values)
{
    const long id = fake.AddDataBlock(device);
    for (const auto& value : values)
        Set(id, value.first, value.second);
    return id;
}

void SymbolTest::Set(long id, const std::string& name, const std::string& text)
{
    EXPECT_EQ(fake.Core().SetProperty(id, name, PropValue::MakeText(text)), DRV_S_OK) << name << "=" << text;
}

void SymbolTest::SetList(long id, const Lines& entries)
{
    EXPECT_EQ(fake.Core().SetProperty(id, "SymbolList", PropValue::MakeList(entries)), DRV_S_OK);
}

Lines SymbolTest::List(long id)
{
    PropValue value;
    EXPECT_EQ(fake.Core().GetProperty(id, "SymbolList", value), DRV_S_OK);
    return value.list;
}

INT_PTR SymbolTest::RunDevice(const std::function<void(CSymbolDlg&)>& body)
{
    // Capturing the body by reference is enough here: DoModal returns before this function does,
    // so the reference outlives the handler's run.
    dialogs.OnOpen(CSymbolDlg::IDD, IDCANCEL, [&body](CDialog& dialog) { body(static_cast<CSymbolDlg&>(dialog)); });
    CSymbolDlg symbols;
    symbols.m_pDoc = &Doc();
    return symbols.DoModal();
}

INT_PTR SymbolTest::RunGlobal(const std::function<void(CGlobalSymbolDlg&)>& body)
{
    dialogs.OnOpen(CGlobalSymbolDlg::IDD, IDCANCEL,
                   [&body](CDialog& dialog) { body(static_cast<CGlobalSymbolDlg&>(dialog)); });
    CGlobalSymbolDlg symbols;
    symbols.m_pDoc = &Doc();
    // These counts mirror SetUp, two devices and three blocks; a device or block added there has
    // to be counted here too.
    symbols.m_nDeviceCount = 2;
    symbols.m_nBlockCount = 3;
    return symbols.DoModal();
}

void SymbolTest::OnAddDialog(int nResult, const std::function<void(CSymbolAddDlg&)>& body)
{
    // The body is copied, unlike in RunDevice: this function returns before the dialog opens, and
    // a reference to a temporary lambda would dangle by then.
    dialogs.OnOpen(CSymbolAddDlg::IDD, nResult, [body](CDialog& dialog) { body(static_cast<CSymbolAddDlg&>(dialog)); });
}

void SymbolTest::Click(CWnd& dialog, int nID)
{
    // The control must exist, since its handle is read without a check. SendMessage returns only
    // when the handler is done, so a dialog that the button opens modally has to be scripted with
    // OnAddDialog before the click.
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED),
                       reinterpret_cast<LPARAM>(dialog.GetDlgItem(nID)->m_hWnd));
}

void SymbolTest::Press(CTreeListCtrl& tree, HTREEITEM row, UINT down, int column)
{
    // A row scrolled out of view has no rectangle, and GetItemRect would then fail.
    tree.EnsureVisible(row);
    CRect rect;
    ASSERT_TRUE(tree.GetItemRect(row, &rect, TRUE));
    CPoint point = rect.CenterPoint();
    // Only x moves, to ten pixels past the width of column 0, which lies inside the address
    // column; y stays at the middle of the row.
    if (column == 1)
        point.x = static_cast<int>(tree.SendMessage(TLM_GETCOLUMNWIDTH, 0)) + 10;
    const LPARAM at = MAKELPARAM(point.x, point.y);
    tree.SendMessage(down, down == WM_LBUTTONDOWN ? MK_LBUTTON : MK_RBUTTON, at);
    tree.SendMessage(down == WM_LBUTTONDOWN ? WM_LBUTTONUP : WM_RBUTTONUP, 0, at);
}

void SymbolTest::Retype(CTreeListCtrl& tree, HTREEITEM row, int column, const char* text)
{
    // The root first, so that the cell's selection is a change even when it
    // was selected already.
    tree.SendMessage(TLM_SELECTCELL, 0, reinterpret_cast<LPARAM>(tree.GetRootItem()));
    tree.SendMessage(TLM_SELECTCELL, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(row));
    HWND editor = reinterpret_cast<HWND>(tree.SendMessage(TVM_GETEDITCONTROL));
    // A failed assertion leaves only this function. The test goes on with the cell's text
    // unchanged.
    ASSERT_TRUE(editor && IsWindowVisible(editor)) << "no edit started";
    SetWindowTextA(editor, text);
    tree.SendMessage(WM_COMMAND, 0x15780003, reinterpret_cast<LPARAM>(editor));
}

namespace {

// Walks depth first and adds a row before its children, so the lines come in display order. A null
// parent means the top level; the level only sets the indent, so a block at level 1 starts with
// two blanks.
void CollectRows(const CTreeListCtrl& tree, HTREEITEM parent, int level, Lines& rows)
{
    for (HTREEITEM row = parent ? tree.GetChildItem(parent) : tree.GetRootItem(); row;
         row = tree.GetNextSiblingItem(row)) {
        LPCSTR name = tree.GetItemText(row, 0);
        LPCSTR address = tree.GetItemText(row, 1);
        std::string line = std::string(2 * level, ' ') + (name ? name : "");
        if (address && *address)
            line += std::string(" | ") + address;
        rows.push_back(line);
        CollectRows(tree, row, level + 1, rows);
    }
}

}

Lines SymbolTest::Rows(const CTreeListCtrl& tree)
{
    Lines rows;
    CollectRows(tree, nullptr, 0, rows);
    return rows;
}

HTREEITEM SymbolTest::Row(const CTreeListCtrl& tree, const std::string& name)
{
    // Holds first children still to be searched, null for a row without any, which the inner loop
    // skips. All siblings are compared before any of their children, and the last sibling's
    // children come first: with PLC1 and PLC2 side by side, a name found under both gives the row
    // under PLC2.
    std::vector<HTREEITEM> pending = { tree.GetRootItem() };
    while (!pending.empty()) {
        HTREEITEM row = pending.back();
        pending.pop_back();
        for (; row; row = tree.GetNextSiblingItem(row)) {
            if (Text(tree, row) == name)
                return row;
            pending.push_back(tree.GetChildItem(row));
        }
    }
    // Records a failure without stopping the test, so the caller still gets null and may pass it
    // on.
    ADD_FAILURE() << "no row " << name;
    return nullptr;
}

std::string SymbolTest::Text(const CTreeListCtrl& tree, HTREEITEM row, int column)
{
    LPCSTR text = tree.GetItemText(row, column);
    return text ? text : "";
}

COLORREF SymbolTest::Background(const CTreeListCtrl& tree, HTREEITEM row)
{
    return tree.GetItemBkColor(row, 0);
}

std::vector<FakeCall> SymbolTest::CallsOf(DriverMethod method) const
{
    std::vector<FakeCall> calls;
    for (const FakeCall& call : fake.Calls()) {
        if (call.method == method)
            calls.push_back(call);
    }
    return calls;
}
