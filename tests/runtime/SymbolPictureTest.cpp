// Pictures of the device and global symbol dialogs and of the symbol add
// and edit dialog, written to the folder OSTREL_SHOT_DIR names, as BMP
// files, for a developer to look at. Without that folder there is nothing
// to do.
#include <gtest/gtest.h>
#include <cstdlib>
#include <string>
#include "SymbolFixture.h"
#include "WindowPicture.h"

namespace {

TEST_F(SymbolTest, Pictures)
{
    const char* folder = std::getenv("OSTREL_SHOT_DIR");
    if (!folder)
        GTEST_SKIP() << "OSTREL_SHOT_DIR names no folder";
    const std::string base = std::string(folder) + "\\";
    SetList(0, { "Alarm;PLC1:DB1.DBX2.0", "Setpoint;PLC2:DB1.DBW4", "Spare;PLC1:DB9.DBW0" });
    SetList(device1, { "PLC1:Tank1;DB1.DBW0", "PLC1:Level;MW20", "PLC1:Run;ENABLE" });
    RunDevice([&](CSymbolDlg& symbols) {
        OnAddDialog(IDCANCEL, [&](CSymbolAddDlg& dialog) {
            dialog.GetDlgItem(IDC_SYMADD_NAME)->SetWindowText("PLC1:Pump");
            dialog.GetDlgItem(IDC_SYMADD_ADDRESS)->SetWindowText("DB1.DBW8");
            SaveWindowPicture(dialog, base + "symbol_add.bmp");
        });
        Click(symbols, IDC_SYMBOL_ADD);
        SaveWindowPicture(symbols, base + "symbol_device.bmp");
    });
    RunGlobal([&](CGlobalSymbolDlg& symbols) {
        symbols.GetDlgItem(IDC_SYMBOL_SHOW_DEVICE)->SendMessage(BM_CLICK);
        SaveWindowPicture(symbols, base + "symbol_global.bmp");
    });
}

} // namespace
