// What "Save && Exit" of the device and the global symbol dialog writes
// when the user deleted every symbol, and what stays when the driver
// refuses the list.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include "DriverErrors.h"
#include "SymbolFixture.h"

namespace {

class SymbolSaveTest : public SymbolTest {
protected:
    typedef std::function<void(CDialog&, CTreeListCtrl&)> Body;

    // The device dialog of PLC1 or the global dialog.
    INT_PTR Run(bool global, const Body& body)
    {
        if (global)
            return RunGlobal([&](CGlobalSymbolDlg& symbols) { body(symbols, symbols.m_tree); });
        return RunDevice([&](CSymbolDlg& symbols) { body(symbols, symbols.m_tree); });
    }
};

TEST_F(SymbolSaveTest, AnEmptiedListIsWrittenAndARefusedOneKeepsTheDialogWithTheEdits)
{
    const struct {
        const char* what;
        bool global;
        Lines deleted;       // the symbols the user deletes before saving
        bool refused;        // the driver refuses the first write
        const char* box;     // the refusal's box; null: the driver's error text
        Lines written;       // the list in the driver afterwards
    } cases[] = {
        { "device, every symbol deleted", false, { "PLC1:A", "PLC1:B" }, false, nullptr, {} },
        { "global, every symbol deleted", true, { "G1", "G2" }, false, nullptr, {} },
        { "device, refused", false, { "PLC1:A" }, true, nullptr, { "PLC1:B;DB1.DBW2" } },
        { "global, refused", true, { "G1" }, true, "Failed to write global symbol list to driver object",
          { "G2;PLC1:DB1.DBW2" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const long list = c.global ? 0 : device1;
        SetList(list, c.global ? Lines{ "G1;PLC1:DB1.DBW0", "G2;PLC1:DB1.DBW2" }
                               : Lines{ "PLC1:A;DB1.DBW0", "PLC1:B;DB1.DBW2" });
        MessageBoxScript boxes;
        if (c.refused) {
            fake.FailNext(DriverMethod::SetProperty, KVB_E_INVALID_VALUE);
            boxes.Answer(IDOK);
        }
        fake.ClearCalls();
        const INT_PTR result = Run(c.global, [&](CDialog& symbols, CTreeListCtrl& tree) {
            for (const std::string& name : c.deleted) {
                Press(tree, Row(tree, name), WM_LBUTTONDOWN);
                Click(symbols, IDC_SYMBOL_DELETE);
            }
            Click(symbols, IDC_SYMBOL_SAVE_EXIT);
            if (!c.refused)
                return;
            EXPECT_TRUE(symbols.ContinueModal()) << "a refused list keeps the dialog";
            for (const std::string& row : Rows(tree)) {
                for (const std::string& name : c.deleted) {
                    EXPECT_EQ(row.find(name + " |"), std::string::npos) << name << " stays deleted";
                }
            }
            Click(symbols, IDC_SYMBOL_SAVE_EXIT);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(List(list), c.written);
        EXPECT_EQ(fake.CallCount(DriverMethod::SetProperty), c.refused ? 2 : 1);
        ASSERT_EQ(boxes.Texts().size(), c.refused ? 1u : 0u);
        if (c.box) {
            EXPECT_EQ(boxes.Texts()[0], c.box);
        }
    }
}

} // namespace
