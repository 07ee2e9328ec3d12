// Pictures of the device and global symbol dialogs and of the symbol add
// and edit dialog.
#include <gtest/gtest.h>
#include <string>
#include "SymbolFixture.h"
#include "PictureFolder.h"
#include "WindowPicture.h"

namespace {

TEST_F(SymbolTest, Pictures)
{
    const std::string base = PictureFolder();
    ASSERT_FALSE(base.empty());
    // The two kinds of list put the device in different places: the list of id 0 has it before the
    // address, "Alarm;PLC1:DB1.DBX2.0", a device's own list before the symbol name,
    // "PLC1:Tank1;DB1.DBW0".
    SetList(0, { "Alarm;PLC1:DB1.DBX2.0", "Setpoint;PLC2:DB1.DBW4", "Spare;PLC1:DB9.DBW0" });
    SetList(device1, { "PLC1:Tank1;DB1.DBW0", "PLC1:Level;MW20", "PLC1:Run;ENABLE" });
    RunDevice([&](CSymbolDlg& symbols) {
        // Registered before the click below, since the modal dialog runs inside that click.
        OnAddDialog(IDCANCEL, [&](CSymbolAddDlg& dialog) {
            dialog.GetDlgItem(IDC_SYMADD_NAME)->SetWindowText("PLC1:Pump");
            dialog.GetDlgItem(IDC_SYMADD_ADDRESS)->SetWindowText("DB1.DBW8");
            SaveWindowPicture(dialog, base + "symbol_add.bmp");
        });
        Click(symbols, IDC_SYMBOL_ADD);
        SaveWindowPicture(symbols, base + "symbol_device.bmp");
    });
    RunGlobal([&](CGlobalSymbolDlg& symbols) {
        // BM_CLICK also notifies the dialog, which setting the check state alone would not do.
        symbols.GetDlgItem(IDC_SYMBOL_SHOW_DEVICE)->SendMessage(BM_CLICK);
        SaveWindowPicture(symbols, base + "symbol_global.bmp");
    });
}

} // namespace
