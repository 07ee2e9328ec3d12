// What the screen shows of a window, saved as a 24-bit BMP file, for a
// developer to look at; the window is painted first.
//
//   SaveWindowPicture(dialog, folder + "\\symbols.bmp");
#pragma once
#include <string>
#include "Afx.h"

void SaveWindowPicture(CWnd& window, const std::string& path);
