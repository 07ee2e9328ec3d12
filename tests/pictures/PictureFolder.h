// The folder the picture program writes its BMP files to, as
// scripts/window-pictures.sh names it in OSTREL_SHOT_DIR, with a trailing
// backslash; empty, and the case failed, without one.
//
//   const std::string base = PictureFolder();
//   ASSERT_FALSE(base.empty());
//   SaveWindowPicture(dialog, base + "symbols.bmp");
#pragma once
#include <string>

std::string PictureFolder();
