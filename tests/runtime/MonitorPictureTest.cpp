// Pictures of the data monitor with moving values and of the watch-variable
// dialog, written to the folder OSTREL_SHOT_DIR names, as BMP files, for a
// developer to look at. Without that folder there is nothing to do.
#include <gtest/gtest.h>
#include <cstdlib>
#include <fstream>
#include <string>
#include "KeyInput.h"
#include "MonitorFixture.h"
#include "VariableAddDlg.h"

namespace {

// What the screen shows of the window, as a 24-bit BMP file.
void SavePicture(CWnd& window, const std::string& path)
{
    // The pixels are copied from the screen, so pending painting has to finish first, and a window
    // lying on top would end up in the picture.
    window.UpdateWindow();
    RunPendingMessages();
    CRect rect;
    window.GetWindowRect(&rect);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    // A positive height stores the rows bottom up, the order a BMP file expects, so the bits can
    // be written unchanged.
    info.bmiHeader = { sizeof(BITMAPINFOHEADER), rect.Width(), rect.Height(), 1, 24, BI_RGB, 0, 0, 0, 0, 0 };
    void* bits = nullptr;
    HBITMAP picture = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, picture);
    BitBlt(memory, 0, 0, rect.Width(), rect.Height(), screen, rect.left, rect.top, SRCCOPY);
    SelectObject(memory, old);
    // Each row is padded to a multiple of four bytes: a width of 101 gives 303 bytes, rounded up
    // to 304.
    const DWORD size = static_cast<DWORD>(((rect.Width() * 3 + 3) & ~3) * rect.Height());
    BITMAPFILEHEADER file = { 0x4D42, static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + size), 0,
                              0, sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) };
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof(file));
    out.write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof(info.bmiHeader));
    out.write(static_cast<const char*>(bits), size);
    // The bitmap owns the memory behind bits, so it is deleted only after the pixels are written.
    DeleteObject(picture);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

TEST_F(MonitorTest, Pictures)
{
    const char* folder = std::getenv("OSTREL_SHOT_DIR");
    if (!folder)
        GTEST_SKIP() << "OSTREL_SHOT_DIR names no folder";
    const std::string base = std::string(folder) + "\\";
    RunMonitor([&](CMonitorDlg& monitor) {
        AddWatch(monitor, "DB10.DBW0", true);
        AddWatch(monitor, "DB10.DBW2[4]", true);
        AddWatch(monitor, "DB10.DBX3.5", true);
        AddWatch(monitor, "DB10.DBW8", false);
        AddWatch(monitor, "MW22", true);
        // Added directly with block id -1 instead of through AddWatch, since none of the fixture's
        // blocks covers DB99.
        Check(monitor, monitor.AddVariable("DB99.DBW0", -1, 0x10000, 0x20000), true);
        Tick(monitor);
        monitor.m_tree.SelectItem(Row(monitor, "MW22"));
        SavePicture(monitor, base + "monitor1.bmp");
        // Three polls pass before a single refresh, so the second picture shows three seconds of
        // change at once.
        for (int i = 0; i < 3; ++i)
            DriverTick();
        Set(device, "Description", "offline");
        Tick(monitor);
        SavePicture(monitor, base + "monitor2.bmp");
        Set(device, "Description", "");
        Tick(monitor);
        SavePicture(monitor, base + "monitor3.bmp");
        // The handler is registered before the click, because the click returns only after the add
        // dialog has closed.
        dialogs.OnOpen(CVariableAddDlg::IDD, IDCANCEL, [&](CDialog& dialog) {
            dialog.GetDlgItem(IDC_VARADD_ADDRESS)->SetWindowText("DB10.DBW12");
            SavePicture(dialog, base + "add.bmp");
        });
        Click(monitor, IDC_MONITOR_ADD_VAR);
    });
}

} // namespace
