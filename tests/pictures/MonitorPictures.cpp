// Pictures of the data monitor with moving values and of the watch-variable
// dialog.
#include <gtest/gtest.h>
#include <string>
#include "KeyInput.h"
#include "MonitorFixture.h"
#include "PictureFolder.h"
#include "WindowPicture.h"
#include "runtime/VariableAddDlg.h"

namespace {

TEST_F(MonitorTest, Pictures)
{
    const std::string base = PictureFolder();
    ASSERT_FALSE(base.empty());
    RunMonitor([&](CMonitorDlg& monitor) {
        AddWatch(monitor, "DB10.DBW0", true);
        AddWatch(monitor, "DB10.DBW2[4]", true);
        AddWatch(monitor, "DB10.DBX3.5", true);
        AddWatch(monitor, "DB10.DBW8", false);
        AddWatch(monitor, "MW22", true);
        Check(monitor, monitor.AddVariable("DB99.DBW0", -1, 0x10000, 0x20000), true);
        Tick(monitor);
        monitor.m_tree.SelectItem(Row(monitor, "MW22"));
        SaveWindowPicture(monitor, base + "monitor1.bmp");
        // The driver moves on between the pictures, so that monitor2.bmp can show other values
        // than monitor1.bmp.
        for (int i = 0; i < 3; ++i)
            DriverTick();
        // A device described as "offline" no longer answers; the description is emptied again
        // before monitor3.bmp.
        Set(device, "Description", "offline");
        Tick(monitor);
        SaveWindowPicture(monitor, base + "monitor2.bmp");
        Set(device, "Description", "");
        Tick(monitor);
        SaveWindowPicture(monitor, base + "monitor3.bmp");
        // The script has to stand before the click, which does not return until the modal dialog
        // has closed. The dialog ends with IDCANCEL, so the address is typed for the picture
        // alone.
        dialogs.OnOpen(CVariableAddDlg::IDD, IDCANCEL, [&](CDialog& dialog) {
            dialog.GetDlgItem(IDC_VARADD_ADDRESS)->SetWindowText("DB10.DBW12");
            SaveWindowPicture(dialog, base + "add.bmp");
        });
        Click(monitor, IDC_MONITOR_ADD_VAR);
    });
}

} // namespace
