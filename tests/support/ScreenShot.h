// Pictures of what the test display shows, saved as 24-bit BMP files
// (convert them to PNG to look at them). The window may belong to another
// process on the same display.
//
//   SaveWindowShot(pane.m_hWnd, BinDir() + "\\shots\\pane.bmp");
//   SaveScreenShot(BinDir() + "\\..\\scenario-shots\\step.bmp");
//   EXPECT_EQ(ScreenColour(page.m_hWnd, { 1, 1 }), ::GetSysColor(COLOR_BTNFACE));
#pragma once
#include <windows.h>
#include <string>

// Raises the window's top-level window, paints the window and its children
// at once and saves what is on screen inside its window rectangle; FALSE
// when the file can't be written.
BOOL SaveWindowShot(HWND hWnd, const std::string& path);
// The same for a window of another process, which paints on its own time:
// saved once two pictures taken one after the other are alike; FALSE when
// the window has not stood still within the time or the file can't be
// written.
BOOL SaveSteadyWindowShot(HWND hWnd, const std::string& path, DWORD dwMilliseconds);
// The whole screen as it stands; FALSE when the file can't be written.
BOOL SaveScreenShot(const std::string& path);
// The colour the screen shows at a point of the window's client area, the
// window raised and painted first.
COLORREF ScreenColour(HWND hWnd, POINT point);
