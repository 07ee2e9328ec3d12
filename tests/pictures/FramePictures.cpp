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
    // The last channel's last device with its blocks: the longest names of
    // each level, as the large configuration names them.
    long nDevice = 0;
    for (int c = 1; c <= 8; ++c) {
        long nChannel = Channel("Channel" + std::to_string(c));
        for (int d = 1; c == 8 && d <= 16; ++d)
            nDevice = Device(nChannel, "Device" + std::to_string(d));
    }
    long nBlock = 0;
    for (int b = 1; b <= 32; ++b)
        nBlock = DataBlock(nDevice, "Block" + std::to_string(b));
    Rebuild();
    HTREEITEM hBlock = ItemOf(nBlock);
    for (HTREEITEM hItem : { Tree().GetParentItem(Tree().GetParentItem(hBlock)), Tree().GetParentItem(hBlock) })
        Tree().Expand(hItem, TVE_EXPAND);
    hBlock = ItemOf(nBlock);
    ASSERT_NE(hBlock, nullptr);
    Tree().SelectItem(hBlock);
    Tree().EnsureVisible(hBlock);
    EXPECT_TRUE(SaveWindowShot(Frame().m_hWnd, base + "frame.bmp"));

    CRect rcFrame;
    Frame().GetWindowRect(&rcFrame);
    Frame().MoveWindow(0, rcFrame.top, ::GetSystemMetrics(SM_CXSCREEN), rcFrame.Height());
    EXPECT_TRUE(SaveWindowShot(Frame().m_hWnd, base + "frame-wide.bmp"));
}
