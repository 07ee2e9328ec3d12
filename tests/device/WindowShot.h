// A picture of a window as it stands on the test display, saved as a
// 24-bit BMP (convert it to PNG to look at it).
#pragma once
#include <windows.h>
#include <string>

// Raises the window's top-level window, paints the window and its children
// at once and saves what is on screen inside its window rectangle; FALSE
// when the file can't be written.
BOOL SaveWindowShot(HWND hWnd, const std::string& path);
