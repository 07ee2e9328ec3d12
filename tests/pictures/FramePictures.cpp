// Pictures of the main frame as it opens, on the names of the 8 x 16 x 32
// configuration with its deepest block selected, and widened to the screen.
#include <gtest/gtest.h>
#include <string>
#include "PictureFolder.h"
#include "ScreenShot.h"
#include "TreeFixture.h"

class FramePictures : public TreeFixture {
};

TEST_F(FramePictures, Pictures)
{
    const std::string base = PictureFolder();
    ASSERT_FALSE(base.empty());
    ASSERT_NE(ShowLargeConfigurationsDeepestBlock(), nullptr);
    EXPECT_TRUE(SaveWindowShot(Frame().m_hWnd, base + "frame.bmp"));

    CRect rcFrame;
    Frame().GetWindowRect(&rcFrame);
    Frame().MoveWindow(0, rcFrame.top, ::GetSystemMetrics(SM_CXSCREEN), rcFrame.Height());
    EXPECT_TRUE(SaveWindowShot(Frame().m_hWnd, base + "frame-wide.bmp"));
}
