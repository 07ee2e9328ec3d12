// The data monitor on the program's document and the driver server in the
// test process: a channel with the device PLC1 and three data blocks, the
// device and its channel as the current objects, the driver running.
//
//   Block1: DB10 from 0, 100 bytes        "Block1 (DB10 [0..99])"
//   Block2: M from 20, 8 bytes            "Block2 (M [20..27])"
//   Block3: DB3 from 0, 10 bytes, disabled
//
//   RunMonitor([&](CMonitorDlg& monitor) {
//       HTREEITEM row = AddWatch(monitor, "DB10.DBW4", true);   // resolved, checked
//       Tick(monitor);                                          // the refresh timer fires
//       EXPECT_EQ(Value(monitor, row), "...");
//   });
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>
#include "DocumentFixture.h"
#include "runtime/MonitorDlg.h"

class MonitorTest : public DocumentFixture {
protected:
    void SetUp() override;

    // A data block of the device with the server's defaults and these values.
    long AddBlock(const std::map<std::string, std::string>& values);
    void Set(long id, const std::string& name, const std::string& text);
    // The device and its channel as the document's current objects, loaded.
    void LoadCurrentObjects();
    // One poll cycle of the running driver, one second after the last.
    void DriverTick();

    // Runs the monitor modally; body runs once it stands. The monitor ends
    // with IDCANCEL unless the body ended it. Answers DoModal's result.
    INT_PTR RunMonitor(const std::function<void(CMonitorDlg&)>& body);
    // The refresh timer's tick, as its period passing would send it.
    void Tick(CMonitorDlg& monitor);
    // A button of a dialog clicked, as its notification reaches the dialog.
    static void Click(CWnd& dialog, int nID);

    // A variable added through the driver's resolution of the device's
    // address, as the add dialog leaves it; checked when asked.
    HTREEITEM AddWatch(CMonitorDlg& monitor, const std::string& address, bool checked);
    static void Check(CMonitorDlg& monitor, HTREEITEM row, bool checked);
    // A mouse button pressed and released at a point of the tree-list.
    static void Press(CMonitorDlg& monitor, UINT down, UINT up, CPoint point);
    // A click on the row's check box, as the user makes it.
    static void ClickCheckBox(CMonitorDlg& monitor, HTREEITEM row);

    // Every row in order: two blanks per level, the name, and " | " with the
    // value cell when it has text.
    static std::vector<std::string> Rows(const CMonitorDlg& monitor);
    static HTREEITEM Row(const CMonitorDlg& monitor, const std::string& name);
    static std::string Name(const CMonitorDlg& monitor, HTREEITEM row);
    static std::string Value(const CMonitorDlg& monitor, HTREEITEM row);
    static COLORREF Background(const CMonitorDlg& monitor, HTREEITEM row);

    // The calls of the method made since the last ClearCalls.
    std::vector<FakeCall> CallsOf(DriverMethod method) const;

    long channel = 0;
    long device = 0;
    long block1 = 0;
    long block2 = 0;
    long block3 = 0;
    double now = 45000.5;
};
