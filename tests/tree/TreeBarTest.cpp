// The tree bar on the main frame: its width as it opens, its size
// negotiation docked and floating, the drag of its inner edge and what the
// drag leaves on screen, and the sizes it leaves in the profile.
#include "TreeFixture.h"
#include <vector>
#include "KeyInput.h"
#include "resource.h"

namespace {

class TreeBarTest : public TreeFixture {
protected:
    CRect TreeRect() const
    {
        CRect rect;
        Tree().GetWindowRect(&rect);
        Bar().ScreenToClient(&rect);
        return rect;
    }

    // A point in the bar's client coordinates that lies dx from the dock
    // area's right edge.
    CPoint FromDockAreaRight(int dx) const
    {
        CRect area;
        Bar().GetParent()->GetClientRect(&area);
        CPoint point(area.right - dx, 40);
        Bar().GetParent()->ClientToScreen(&point);
        Bar().ScreenToClient(&point);
        return point;
    }

    void Mouse(UINT message, CPoint point) { Bar().SendMessage(message, MK_LBUTTON, MAKELPARAM(point.x, point.y)); }
};

TEST_F(TreeBarTest, TheFrameDocksTheBarAtTheLeftWithTheTemplatesSize)
{
    EXPECT_FALSE(Bar().IsFloating());
    EXPECT_EQ(Bar().GetBarStyle() & CBRS_ALIGN_ANY, static_cast<DWORD>(CBRS_ALIGN_LEFT));
    EXPECT_EQ(Bar().m_sizeDocked.cx, Bar().m_sizeDefault.cx);
    EXPECT_EQ(Bar().m_sizeFloating, Bar().m_sizeDefault);
    EXPECT_TRUE(Bar().m_bSyncDockedSize);
    EXPECT_FALSE(Bar().m_bTracking);
    EXPECT_NE(Bar().m_hSplitCursor, nullptr);
    EXPECT_EQ(Tree().GetDlgCtrlID(), IDC_CONFIG_TREE);
    const DWORD dwLines = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT;
    EXPECT_EQ(Tree().GetStyle() & (dwLines | TVS_SHOWSELALWAYS | WS_BORDER), dwLines | TVS_SHOWSELALWAYS | WS_BORDER);
    EXPECT_EQ(TreeRect().TopLeft(), CPoint(10, 10));
}

TEST_F(TreeBarTest, TheSizeFollowsTheLayoutMode)
{
    Bar().m_sizeDocked = CSize(150, 400);
    Bar().m_sizeFloating = CSize(200, 300);
    EXPECT_EQ(Bar().CalcDynamicLayout(0, LM_VERTDOCK | LM_STRETCH), CSize(150, 32767));
    EXPECT_EQ(Bar().CalcDynamicLayout(0, LM_HORZDOCK | LM_STRETCH | LM_HORZ), CSize(32767, 400));
    EXPECT_EQ(Bar().CalcDynamicLayout(0, LM_MRUWIDTH), CSize(200, 300));

    // Docked: as high as the frame's client area less the margins.
    CRect client;
    Frame().GetClientRect(&client);
    EXPECT_EQ(Bar().CalcDynamicLayout(0, LM_VERTDOCK), CSize(150, client.Height() - 20));

    // Floating, with the docked size following.
    EXPECT_EQ(Bar().CalcDynamicLayout(250, LM_LENGTHY), CSize(200, 250));
    EXPECT_EQ(Bar().CalcDynamicLayout(300, 0), CSize(300, 250));
    EXPECT_EQ(Bar().m_sizeDocked, CSize(300, 250));
    Bar().m_bSyncDockedSize = FALSE;
    EXPECT_EQ(Bar().CalcDynamicLayout(120, 0), CSize(120, 250));
    EXPECT_EQ(Bar().m_sizeDocked.cx, 300);
}

TEST_F(TreeBarTest, DraggingTheInnerEdgeSetsTheDockedWidthButNotBelowTwenty)
{
    Mouse(WM_LBUTTONDOWN, FromDockAreaRight(5));
    ASSERT_TRUE(Bar().m_bTracking);
    EXPECT_EQ(GetCapture(), Bar().m_hWnd);
    Mouse(WM_MOUSEMOVE, CPoint(180, 40));
    EXPECT_EQ(Bar().m_rectTracker.Width(), 4);
    Mouse(WM_LBUTTONUP, CPoint(180, 40));
    EXPECT_FALSE(Bar().m_bTracking);
    EXPECT_EQ(Bar().m_sizeDocked.cx, 180);
    EXPECT_TRUE(Bar().m_rectTracker.IsRectEmpty());
    EXPECT_EQ(GetCapture(), nullptr);

    Mouse(WM_LBUTTONDOWN, FromDockAreaRight(5));
    ASSERT_TRUE(Bar().m_bTracking);
    Mouse(WM_LBUTTONUP, CPoint(5, 40));
    EXPECT_EQ(Bar().m_sizeDocked.cx, 20);
}

// The bar opens wide enough for the longest names of the 8 x 16 x 32
// configuration at their levels: its deepest block shows whole with the
// root's button and icon still in view, and the frame fits a screen of
// 1024 x 768.
TEST_F(TreeBarTest, TheBarOpensWideEnoughForTheLargeConfigurationsDeepestNames)
{
    HTREEITEM hBlock = ShowLargeConfigurationsDeepestBlock();
    ASSERT_NE(hBlock, nullptr);

    CRect client, text;
    Tree().GetClientRect(&client);
    ASSERT_TRUE(Tree().GetItemRect(hBlock, &text, TRUE));
    EXPECT_LE(text.right, client.right);
    EXPECT_EQ(::GetScrollPos(Tree().m_hWnd, SB_HORZ), 0) << "the tree scrolled sideways";
    EXPECT_FALSE(Tree().GetStyle() & WS_HSCROLL);

    CRect frame;
    Frame().GetWindowRect(&frame);
    EXPECT_LE(frame.Width(), 1024);
    EXPECT_LE(frame.Height(), 768);
}

// A drag of the inner edge leaves nothing of its band on screen: the frame
// shows what it shows when it is painted afresh, wherever its windows moved.
TEST_F(TreeBarTest, TheDragBandLeavesNothingBehind)
{
    CRect client;
    Frame().GetClientRect(&client);
    const int y = client.Height() / 2;
    auto row = [&] {
        RunPendingMessages();
        GdiFlush();
        std::vector<COLORREF> colours;
        HDC hScreen = ::GetDC(nullptr);
        for (int x = 0; x < client.Width(); ++x) {
            CPoint point(x, y);
            Frame().ClientToScreen(&point);
            colours.push_back(::GetPixel(hScreen, point.x, point.y));
        }
        ::ReleaseDC(nullptr, hScreen);
        return colours;
    };
    ::SetWindowPos(Frame().m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    for (int nTo : { 260, 140 }) {
        SCOPED_TRACE(nTo);
        Mouse(WM_LBUTTONDOWN, FromDockAreaRight(5));
        ASSERT_TRUE(Bar().m_bTracking);
        for (int x = 200; x != nTo; x += nTo > x ? 20 : -20)
            Mouse(WM_MOUSEMOVE, CPoint(x, 40));
        Mouse(WM_MOUSEMOVE, CPoint(nTo, 40));
        Mouse(WM_LBUTTONUP, CPoint(nTo, 40));
        const std::vector<COLORREF> after = row();
        Frame().RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
        EXPECT_EQ(after, row());
    }
}

TEST_F(TreeBarTest, ABarDestroyedLeavesItsSizesInTheProfile)
{
    CIODrvTreeBrowser bar;
    ASSERT_TRUE(bar.Create(&Frame(), IDD_TREE_BAR, CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT | CBRS_SIZE_DYNAMIC, 0, TRUE));
    bar.EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
    Frame().DockControlBar(&bar);
    bar.m_sizeDocked = CSize(140, 420);
    bar.m_sizeFloating = CSize(210, 330);
    bar.DestroyWindow();

    auto value = [&](const char* key) { return static_cast<int>(app.GetProfileInt("Misc", key, -1)); };
    EXPECT_EQ(value("DockedDialogState") & ~0xFF00, 0);
    EXPECT_EQ(value("DockedDialogState") & CBRS_ALIGN_LEFT, CBRS_ALIGN_LEFT);
    EXPECT_EQ(value("FloatingDlgCXSize"), 210);
    EXPECT_EQ(value("FloatingDlgCYSize"), 330);
    EXPECT_EQ(value("DockedDlgCXSize"), 140);
    EXPECT_EQ(value("DockedDlgCYSize"), 420);
}

} // namespace
