// The frame's control bars: the rows of the dock bars around the view, the
// toggles, and the side bar docked left and right, floated in a frame of
// its own, sized there and docked back; each time the bar is asked for its
// size through CalcDynamicLayout with the flags of where it is.
#include "DocViewFixture.h"
#include "DocViewResources.h"
#include "ScreenShot.h"
#include "Watchdog.h"
#include <algorithm>
#include <vector>

namespace {

typedef std::vector<std::vector<CControlBar*>> Rows;

std::vector<DWORD> Modes(const CTestSideBar& bar)
{
    std::vector<DWORD> modes;
    for (const CTestSideBar::Request& request : bar.m_requests)
        modes.push_back(request.dwMode);
    return modes;
}

BOOL AllAre(const std::vector<DWORD>& modes, DWORD dwMode)
{
    return !modes.empty() && std::all_of(modes.begin(), modes.end(), [dwMode](DWORD m) { return m == dwMode; });
}

// A mouse message's position: a point of the frame's client area in the
// client coordinates of the window that holds the capture.
LPARAM At(CWnd& frame, CWnd& capture, CPoint pointInFrame)
{
    frame.ClientToScreen(&pointInFrame);
    capture.ScreenToClient(&pointInFrame);
    return MAKELPARAM(pointInFrame.x, pointInFrame.y);
}

}

TEST_F(DocViewTest, TheBarsStandInTheirRowsAroundTheView)
{
    const CRect client = ClientRect();
    const CRect main = RectInFrame(m_pFrame->m_wndToolBar);
    const CRect runTime = RectInFrame(m_pFrame->m_wndRunTimeBar);
    const CRect config = RectInFrame(m_pFrame->m_wndConfigBar);
    const CRect status = RectInFrame(m_pFrame->m_wndStatusBar);
    const CRect side = RectInFrame(m_pFrame->m_wndSideBar);
    const CRect view = RectInFrame(*m_pView);

    // The RunTime toolbar docked beside the main one shares its row.
    EXPECT_EQ(m_pFrame->GetDockBar(AFX_IDW_DOCKBAR_TOP)->GetRows(),
              (Rows{ { &m_pFrame->m_wndToolBar, &m_pFrame->m_wndRunTimeBar } }));
    EXPECT_EQ(m_pFrame->GetDockBar(AFX_IDW_DOCKBAR_BOTTOM)->GetRows(), (Rows{ { &m_pFrame->m_wndConfigBar } }));
    EXPECT_EQ(m_pFrame->GetDockBar(AFX_IDW_DOCKBAR_LEFT)->GetRows(), (Rows{ { &m_pFrame->m_wndSideBar } }));
    EXPECT_EQ(main.TopLeft(), client.TopLeft());
    EXPECT_EQ(runTime.top, main.top);
    EXPECT_GE(runTime.left, main.right);

    // The status bar along the bottom, the bottom row above it.
    EXPECT_EQ(status.bottom, client.bottom);
    EXPECT_EQ(status.Width(), client.Width());
    EXPECT_EQ(config.bottom, status.top);

    // The side bar at the left between the rows, the view in the rest.
    const int nTopRows = std::max(main.bottom, runTime.bottom);
    EXPECT_EQ(side.left, client.left);
    EXPECT_EQ(side.top, nTopRows);
    EXPECT_EQ(view, CRect(side.right, nTopRows, client.right, config.top));
}

// A row too long for a narrow frame wraps: the bar that no longer fits
// after the one before it starts a line of its own under it, at the side's
// start, each bar at its own size; the row stays one row, and its bar goes
// back beside the other when the frame is wide again.
// A docked bar's border along its side runs on to the ends of its row,
// however wide the frame: the line under the top row and the one under the
// bottom row's toolbar reach the frame's right edge.
TEST_F(DocViewTest, ABarsBorderAlongItsSideRunsThroughItsWholeRow)
{
    CRect rcFrame;
    m_pFrame->GetWindowRect(&rcFrame);
    m_pFrame->MoveWindow(rcFrame.left, rcFrame.top, ::GetSystemMetrics(SM_CXSCREEN) - rcFrame.left, rcFrame.Height());
    const CRect client = ClientRect();
    for (CControlBar* pBar : { static_cast<CControlBar*>(&m_pFrame->m_wndRunTimeBar),
                               static_cast<CControlBar*>(&m_pFrame->m_wndConfigBar) }) {
        const CRect bar = RectInFrame(*pBar);
        ASSERT_LT(bar.right, client.right - 10);
        for (int nLine : { 2, 1 }) {
            const COLORREF under = ScreenColour(m_pFrame->m_hWnd, { bar.right - 5, bar.bottom - nLine });
            EXPECT_EQ(ScreenColour(m_pFrame->m_hWnd, { client.right - 5, bar.bottom - nLine }), under)
                << pBar->GetDlgCtrlID() << " " << nLine;
        }
    }
}

TEST_F(DocViewTest, ARowTooLongForTheFrameWrapsItsBarsIntoAnotherLine)
{
    CControlBar& main = m_pFrame->m_wndToolBar;
    CControlBar& runTime = m_pFrame->m_wndRunTimeBar;
    const CRect wideMain = RectInFrame(main);
    const CRect wideRunTime = RectInFrame(runTime);
    CRect window;
    m_pFrame->GetWindowRect(&window);
    const int nClient = wideMain.Width() + wideRunTime.Width() - 20;
    ASSERT_GT(nClient, std::max(wideMain.Width(), wideRunTime.Width())) << "each bar fits alone";
    m_pFrame->SetWindowPos(nullptr, 0, 0, window.Width() - ClientRect().Width() + nClient, window.Height(),
                           SWP_NOMOVE | SWP_NOZORDER);
    ASSERT_EQ(ClientRect().Width(), nClient);

    const CRect narrowMain = RectInFrame(main);
    const CRect narrowRunTime = RectInFrame(runTime);
    EXPECT_EQ(narrowMain, wideMain);
    EXPECT_EQ(narrowRunTime, CRect(CPoint(0, narrowMain.bottom), wideRunTime.Size()));
    EXPECT_EQ(RectInFrame(m_pFrame->m_wndSideBar).top, narrowRunTime.bottom);
    EXPECT_EQ(RectInFrame(*m_pView).top, narrowRunTime.bottom);
    EXPECT_EQ(m_pFrame->GetDockBar(AFX_IDW_DOCKBAR_TOP)->GetRows(), (Rows{ { &main, &runTime } }));

    m_pFrame->SetWindowPos(nullptr, 0, 0, window.Width(), window.Height(), SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(RectInFrame(main), wideMain);
    EXPECT_EQ(RectInFrame(runTime), wideRunTime);
    EXPECT_EQ(RectInFrame(*m_pView).top, std::max(wideMain.bottom, wideRunTime.bottom));
}

TEST_F(DocViewTest, TheToolbarToggleShowsAndHidesTheFirstToolbarWithItsIdOnly)
{
    HMENU hView = GetSubMenu(GetMenu(m_pFrame->m_hWnd), 1);
    auto checked = [this, hView](UINT nID) {
        m_pFrame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hView), MAKELPARAM(1, FALSE));
        return (GetMenuState(hView, nID, MF_BYCOMMAND) & MF_CHECKED) != 0;
    };
    EXPECT_TRUE(checked(ID_VIEW_TOOLBAR));

    m_pFrame->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
    EXPECT_FALSE(m_pFrame->m_wndToolBar.IsWindowVisible());
    EXPECT_TRUE(m_pFrame->m_wndRunTimeBar.IsWindowVisible());
    EXPECT_TRUE(m_pFrame->m_wndConfigBar.IsWindowVisible());
    EXPECT_FALSE(checked(ID_VIEW_TOOLBAR));
    EXPECT_EQ(RectInFrame(*m_pView).top, RectInFrame(m_pFrame->m_wndRunTimeBar).bottom);

    m_pFrame->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
    EXPECT_TRUE(m_pFrame->m_wndToolBar.IsWindowVisible());
    EXPECT_TRUE(checked(ID_VIEW_TOOLBAR));

    // The status bar's toggle: the bottom row moves down to the frame's edge.
    EXPECT_TRUE(checked(ID_VIEW_STATUS_BAR));
    m_pFrame->SendMessage(WM_COMMAND, ID_VIEW_STATUS_BAR);
    EXPECT_FALSE(m_pFrame->m_wndStatusBar.IsWindowVisible());
    EXPECT_FALSE(checked(ID_VIEW_STATUS_BAR));
    EXPECT_EQ(RectInFrame(m_pFrame->m_wndConfigBar).bottom, ClientRect().bottom);
}

TEST_F(DocViewTest, TheSideBarDocksLeftAndRightAtItsDockedSize)
{
    CTestSideBar& bar = m_pFrame->m_wndSideBar;
    bar.m_requests.clear();
    m_pFrame->RecalcLayout();
    EXPECT_TRUE(AllAre(Modes(bar), LM_VERTDOCK));
    EXPECT_EQ(bar.m_requests.front().nLength, -1);
    EXPECT_EQ(RectInFrame(bar).Width(), bar.m_sizeDocked.cx);

    // A wider docked size, as the drag of the bar's inner edge sets it.
    bar.m_sizeDocked.cx = 150;
    m_pFrame->RecalcLayout();
    EXPECT_EQ(RectInFrame(bar).Width(), 150);
    EXPECT_EQ(RectInFrame(*m_pView).left, 150);

    bar.m_requests.clear();
    m_pFrame->DockControlBar(&bar, AFX_IDW_DOCKBAR_RIGHT);
    EXPECT_TRUE(AllAre(Modes(bar), LM_VERTDOCK));
    EXPECT_EQ(bar.GetBarStyle() & CBRS_ALIGN_ANY, static_cast<DWORD>(CBRS_ALIGN_RIGHT));
    EXPECT_TRUE(m_pFrame->GetDockBar(AFX_IDW_DOCKBAR_LEFT)->GetRows().empty());
    const CRect side = RectInFrame(bar);
    const CRect view = RectInFrame(*m_pView);
    EXPECT_EQ(side.right, ClientRect().right);
    EXPECT_EQ(side.Width(), 150);
    EXPECT_EQ(view.left, ClientRect().left);
    EXPECT_EQ(view.right, side.left);
}

TEST_F(DocViewTest, TheSideBarFloatsInAFrameOfItsOwnWhereItsSizeIsDraggedAndDocksBack)
{
    CTestSideBar& bar = m_pFrame->m_wndSideBar;
    bar.m_requests.clear();
    m_pFrame->FloatControlBar(&bar, CPoint(300, 200));
    ASSERT_TRUE(bar.IsFloating());
    CFrameWnd* pMiniFrame = bar.GetDockingFrame();
    ASSERT_NE(pMiniFrame, m_pFrame);
    HWND hMiniFrame = pMiniFrame->m_hWnd;
    EXPECT_EQ(GetWindow(hMiniFrame, GW_OWNER), m_pFrame->m_hWnd);
    EXPECT_TRUE(pMiniFrame->IsWindowVisible());
    EXPECT_TRUE(AllAre(Modes(bar), LM_HORZ | LM_MRUWIDTH));
    CRect rectClient;
    pMiniFrame->GetClientRect(&rectClient);
    EXPECT_EQ(rectClient.Size(), bar.m_sizeFloating);
    CRect rectWindow;
    pMiniFrame->GetWindowRect(&rectWindow);
    EXPECT_EQ(rectWindow.TopLeft(), CPoint(300, 200));
    EXPECT_EQ(RectInFrame(*m_pView).left, ClientRect().left) << "the left side is empty";

    // The user drags the floating frame's bottom edge, then its right edge.
    const CSize floating = bar.m_sizeFloating;
    bar.m_requests.clear();
    CRect sizing = rectWindow;
    sizing.bottom += 40;
    pMiniFrame->SendMessage(WM_SIZING, WMSZ_BOTTOM, reinterpret_cast<LPARAM>(&sizing));
    sizing.right += 30;
    pMiniFrame->SendMessage(WM_SIZING, WMSZ_RIGHT, reinterpret_cast<LPARAM>(&sizing));
    ASSERT_EQ(bar.m_requests.size(), 2u);
    EXPECT_EQ(bar.m_requests[0].nLength, floating.cy + 40);
    EXPECT_EQ(bar.m_requests[0].dwMode, static_cast<DWORD>(LM_HORZ | LM_LENGTHY));
    EXPECT_EQ(bar.m_requests[1].nLength, floating.cx + 30);
    EXPECT_EQ(bar.m_requests[1].dwMode, static_cast<DWORD>(LM_HORZ));
    EXPECT_EQ(bar.m_sizeFloating, CSize(floating.cx + 30, floating.cy + 40));
    EXPECT_EQ(sizing.Size(), CSize(rectWindow.Width() + 30, rectWindow.Height() + 40));
    pMiniFrame->MoveWindow(&sizing);
    CRect rectBar;
    bar.GetClientRect(&rectBar);
    EXPECT_EQ(rectBar.Size(), bar.m_sizeFloating);

    // A double click on its caption docks it back at the left.
    bar.m_requests.clear();
    pMiniFrame->SendMessage(WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(sizing.left + 20, sizing.top + 5));
    EXPECT_FALSE(bar.IsFloating());
    EXPECT_FALSE(IsWindow(hMiniFrame));
    EXPECT_EQ(bar.GetBarStyle() & CBRS_ALIGN_ANY, static_cast<DWORD>(CBRS_ALIGN_LEFT));
    EXPECT_TRUE(AllAre(Modes(bar), LM_VERTDOCK));
    EXPECT_EQ(RectInFrame(bar).left, ClientRect().left);

    // A double click on the docked bar floats it where it floated last.
    bar.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(2, 2));
    ASSERT_TRUE(bar.IsFloating());
    bar.GetDockingFrame()->GetWindowRect(&rectWindow);
    EXPECT_EQ(rectWindow.TopLeft(), sizing.TopLeft());
}

TEST_F(DocViewTest, DraggingTheSideBarDocksItAtTheOtherSideOrFloatsIt)
{
    Watchdog watchdog(20000, "the drag of a bar");
    CTestSideBar& bar = m_pFrame->m_wndSideBar;
    const CRect client = ClientRect();

    // The drag has a loop of its own: the moves and the release wait in the queue.
    CPoint right(client.right - 4, client.CenterPoint().y);
    bar.PostMessage(WM_MOUSEMOVE, MK_LBUTTON, At(*m_pFrame, bar, right));
    bar.PostMessage(WM_LBUTTONUP, 0, At(*m_pFrame, bar, right));
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    EXPECT_EQ(bar.GetBarStyle() & CBRS_ALIGN_ANY, static_cast<DWORD>(CBRS_ALIGN_RIGHT));
    EXPECT_EQ(RectInFrame(bar).right, client.right);
    EXPECT_EQ(GetCapture(), nullptr);

    // Released over the view, where no side is, the bar floats.
    CPoint middle = client.CenterPoint();
    bar.PostMessage(WM_MOUSEMOVE, MK_LBUTTON, At(*m_pFrame, bar, middle));
    bar.PostMessage(WM_LBUTTONUP, 0, At(*m_pFrame, bar, middle));
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    EXPECT_TRUE(bar.IsFloating());

    // Esc leaves it where it was.
    CFrameWnd* pMiniFrame = bar.GetDockingFrame();
    CRect rectBefore;
    pMiniFrame->GetWindowRect(&rectBefore);
    CRect rectBar;
    bar.GetWindowRect(&rectBar);
    bar.PostMessage(WM_MOUSEMOVE, MK_LBUTTON, At(*m_pFrame, bar, CPoint(client.left + 2, middle.y)));
    bar.PostMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    pMiniFrame->SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(rectBefore.left + 20, rectBefore.top + 5));
    EXPECT_TRUE(bar.IsFloating());
    CRect rectAfter;
    bar.GetDockingFrame()->GetWindowRect(&rectAfter);
    EXPECT_EQ(rectAfter, rectBefore);
}

TEST_F(DocViewTest, ClosingTheFloatingFrameHidesTheBarAndItsToggleShowsItAgain)
{
    CTestSideBar& bar = m_pFrame->m_wndSideBar;
    m_pFrame->FloatControlBar(&bar, CPoint(300, 200));
    CFrameWnd* pMiniFrame = bar.GetDockingFrame();
    pMiniFrame->SendMessage(WM_CLOSE);
    EXPECT_TRUE(IsWindow(pMiniFrame->m_hWnd));
    EXPECT_FALSE(pMiniFrame->IsWindowVisible());
    EXPECT_FALSE(bar.IsVisible());

    m_pFrame->SendMessage(WM_COMMAND, ID_VIEW_SIDEBAR);
    EXPECT_TRUE(bar.IsVisible());
    EXPECT_TRUE(bar.IsFloating());
    EXPECT_TRUE(pMiniFrame->IsWindowVisible());
}

TEST_F(DocViewTest, AFloatingToolbarKeepsItsUpdateHandlersAndCommands)
{
    CToolBar& bar = m_pFrame->m_wndConfigBar;
    m_pFrame->FloatControlBar(&bar, CPoint(200, 300));
    ASSERT_TRUE(bar.IsFloating());
    m_pDoc->m_bChecked = TRUE;
    Idle();
    EXPECT_TRUE(bar.SendMessage(TB_ISBUTTONCHECKED, ID_CMD_CHECKED));

    CRect rect;
    bar.GetItemRect(bar.CommandToIndex(ID_CMD_BOTH), &rect);
    LPARAM at = MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    bar.SendMessage(WM_LBUTTONUP, 0, at);
    EXPECT_EQ(TestLog(), std::vector<std::string>{ "view 32005" });

    // A toolbar goes back to its row only at the top or the bottom.
    m_pFrame->DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
    EXPECT_EQ(m_pFrame->GetDockBar(AFX_IDW_DOCKBAR_TOP)->GetRows().size(), 2u);
    EXPECT_TRUE(m_pFrame->GetDockBar(AFX_IDW_DOCKBAR_BOTTOM)->GetRows().empty());
    EXPECT_EQ(RectInFrame(*m_pView).bottom, RectInFrame(m_pFrame->m_wndStatusBar).top);
}
