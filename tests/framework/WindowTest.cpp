// Window objects and handles: creation routes the first messages through
// the object, destruction detaches it, and the handle maps hand out
// permanent objects and temporary wrappers.
#include "Afx.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Writes down the messages that reach the object, in order. The entries are made before the base
// class is called, so they show arrival and not success.
class CProbeWnd : public CWnd {
public:
    std::vector<std::string> m_log;

protected:
    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct)
    {
        m_log.push_back("create");
        return CWnd::OnCreate(lpCreateStruct);
    }
    afx_msg void OnDestroy()
    {
        m_log.push_back("destroy");
        CWnd::OnDestroy();
    }
    afx_msg void OnTimer(UINT_PTR nIDEvent) { m_log.push_back("timer " + std::to_string(nIDEvent)); }
    // The icon shown while the window, minimised, is dragged.
    afx_msg HCURSOR OnQueryDragIcon() { return LoadCursor(nullptr, IDC_HAND); }
    // Does not delete the object, so a probe can live on the stack.
    void PostNcDestroy() override { m_log.push_back("gone"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CProbeWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_TIMER()
    ON_WM_QUERYDRAGICON()
END_MESSAGE_MAP()

HWND CreatePlainWindow()
{
    // Made through the system call alone, so no window object is attached to it at first.
    return CreateWindowExA(0, AfxRegisterWndClass(0), "plain", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                           nullptr, GetModuleHandleA(nullptr), nullptr);
}

}

TEST(Window, CreationAndDestructionPassThroughTheObject)
{
    CProbeWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), "probe", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                             nullptr));
    // Kept aside because the object's own handle is null after the destruction, and the map must
    // be asked about the old one.
    HWND hWnd = wnd.m_hWnd;
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), &wnd);
    // For a window with a permanent object, FromHandle gives that object and makes no temporary
    // wrapper.
    EXPECT_EQ(CWnd::FromHandle(hWnd), &wnd);

    EXPECT_TRUE(wnd.DestroyWindow());
    EXPECT_EQ(wnd.m_log, (std::vector<std::string>{ "create", "destroy", "gone" }));
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
}

TEST(Window, DestructorDestroysAWindowThatStillStands)
{
    HWND hWnd;
    {
        CProbeWnd wnd;
        ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), "probe", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                                 nullptr, nullptr));
        hWnd = wnd.m_hWnd;
    }
    // The block has ended and with it the object. The log went with it, so only the handle can be
    // checked.
    EXPECT_FALSE(IsWindow(hWnd));
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
}

TEST(Window, TemporaryWrappersLiveUntilTheTempMapIsFreedAndLeaveTheWindowAlone)
{
    HWND hWnd = CreatePlainWindow();
    ASSERT_NE(hWnd, nullptr);
    CWnd* pTemp = CWnd::FromHandle(hWnd);
    ASSERT_NE(pTemp, nullptr);
    // While the temporary map stands, a second lookup returns the same wrapper.
    EXPECT_EQ(CWnd::FromHandle(hWnd), pTemp);
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);

    // Frees the wrapper, so pTemp must not be used from here on.
    AfxDeleteTempMaps();
    EXPECT_TRUE(IsWindow(hWnd));
    // No object owns this window, so the test has to destroy it itself.
    DestroyWindow(hWnd);
}

TEST(Window, SubclassingRoutesAnExistingWindowsMessagesUntilUnsubclassed)
{
    HWND hWnd = CreatePlainWindow();
    ASSERT_NE(hWnd, nullptr);
    CProbeWnd wnd;
    ASSERT_TRUE(wnd.SubclassWindow(hWnd));
    // The refused object is a temporary that dies at the end of the statement; the window must
    // survive that and stay with wnd, as the messages below show.
    EXPECT_FALSE(CProbeWnd().SubclassWindow(hWnd)) << "a window has one permanent object";

    // Sent directly, so no timer has to run; wParam is the timer's id and gives "timer 3".
    SendMessageA(hWnd, WM_TIMER, 3, 0);
    SetWindowTextA(hWnd, "new title");  // handled by the window's own procedure
    char title[32] = {};
    GetWindowTextA(hWnd, title, sizeof(title));
    EXPECT_STREQ(title, "new title");

    EXPECT_EQ(wnd.UnsubclassWindow(), hWnd);
    // Goes to the window's own procedure again, so "timer 4" must be missing from the log. There
    // is no "create" entry either, since the window existed before the object took it over.
    SendMessageA(hWnd, WM_TIMER, 4, 0);
    EXPECT_EQ(wnd.m_log, (std::vector<std::string>{ "timer 3" }));
    DestroyWindow(hWnd);
}

// The placement a frame saves and gives back: the normal rectangle and the
// minimised state.
TEST(Window, PlacementAndTheMinimisedState)
{
    CProbeWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), "probe", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100,
                             nullptr, nullptr));
    WINDOWPLACEMENT placement = {};
    ASSERT_TRUE(wnd.GetWindowPlacement(&placement));
    // The structure went in zeroed, so the length was filled in by the wrapper. The system call
    // itself expects its caller to set it.
    EXPECT_EQ(placement.length, sizeof(WINDOWPLACEMENT));
    EXPECT_FALSE(wnd.IsIconic());

    placement.rcNormalPosition = CRect(20, 30, 220, 180);
    // The structure from the first query is reused, as it already carries its length.
    placement.showCmd = SW_SHOWMINIMIZED;
    ASSERT_TRUE(wnd.SetWindowPlacement(&placement));
    EXPECT_TRUE(wnd.IsIconic());
    WINDOWPLACEMENT minimised = {};
    ASSERT_TRUE(wnd.GetWindowPlacement(&minimised));
    EXPECT_EQ(minimised.showCmd, static_cast<UINT>(SW_SHOWMINIMIZED));
    // The minimised window still reports the rectangle it will return to.
    EXPECT_EQ(CRect(minimised.rcNormalPosition), CRect(20, 30, 220, 180));

    placement.showCmd = SW_SHOWNORMAL;
    ASSERT_TRUE(wnd.SetWindowPlacement(&placement));
    EXPECT_FALSE(wnd.IsIconic());
    CRect window;
    wnd.GetWindowRect(&window);
    // 220 - 20 by 180 - 30 gives 200 x 150. Only the size is compared: the normal position is in
    // workspace coordinates, which can be offset from those of the screen.
    EXPECT_EQ(window.Size(), CSize(200, 150));
}

// A window centred over its owner stays on the work area, whole, when the
// owner lies partly off it; over an owner in the middle it is centred.
TEST(Window, CentredOverItsOwnerItStaysOnTheWorkArea)
{
    CRect work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    CProbeWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               work.left + 100, work.top + 100, 300, 200, nullptr, nullptr));
    CProbeWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), "centred", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 200,
                             100, owner.m_hWnd, nullptr));
    wnd.CenterWindow();
    CRect rc;
    wnd.GetWindowRect(&rc);
    // The owner is 300 x 200 at 100, 100 within the work area and the window 200 x 100, so each
    // offset is 100 plus half the difference: 100 + 50 = 150.
    EXPECT_EQ(rc.TopLeft(), CPoint(work.left + 150, work.top + 150));

    // Plain centring would fail at both. At the first corner the window would reach 150 past the
    // right edge and start at the bottom edge; at the second it would start 200 left of the area
    // and 100 above it.
    struct { int x, y; } corners[] = { { work.right - 100, work.bottom - 50 }, { work.left - 250, work.top - 150 } };
    for (const auto& corner : corners) {
        owner.MoveWindow(corner.x, corner.y, 300, 200);
        wnd.CenterWindow();
        wnd.GetWindowRect(&rc);
        EXPECT_TRUE(rc.left >= work.left && rc.top >= work.top && rc.right <= work.right && rc.bottom <= work.bottom)
            << "at " << rc.left << ", " << rc.top << " over an owner at " << corner.x << ", " << corner.y;
        // It must be moved into the area, not shrunk to fit.
        EXPECT_EQ(rc.Size(), CSize(200, 100));
    }
}

TEST(Window, TheDragIconComesFromItsHandler)
{
    CProbeWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), "probe", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                             nullptr));
    // Loading a system cursor again yields the same shared handle, so the two can be compared
    // directly.
    EXPECT_EQ(reinterpret_cast<HCURSOR>(wnd.SendMessage(WM_QUERYDRAGICON)), LoadCursor(nullptr, IDC_HAND));
}

// The dialog-item lookup remembers what it found: after a control is gone,
// its id given to another, renumbered or moved to another parent, the
// lookup still answers what the window holds now.
TEST(Window, DialogItemsFollowControlsThatGoOrChangeTheirId)
{
    CWnd parent, other;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "parent", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, nullptr,
                                nullptr));
    ASSERT_TRUE(other.CreateEx(0, AfxRegisterWndClass(0), "other", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, nullptr,
                               nullptr));
    // For a child window the menu parameter carries the control id.
    auto child = [&](int nID) {
        return CreateWindowExA(0, "EDIT", "", WS_CHILD, 0, 0, 50, 20, parent.m_hWnd,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(nID)), GetModuleHandleA(nullptr), nullptr);
    };
    HWND hFirst = child(100);
    // This first lookup gives the parent something to remember, which the steps below then make
    // out of date.
    ASSERT_EQ(parent.GetDlgItemHandle(100), hFirst);

    DestroyWindow(hFirst);
    EXPECT_EQ(parent.GetDlgItemHandle(100), nullptr);
    HWND hSecond = child(100);
    // The same id now belongs to a new control, so the answer must not come from the earlier
    // lookup.
    EXPECT_EQ(parent.GetDlgItemHandle(100), hSecond);
    EXPECT_EQ(parent.GetDlgItem(100)->m_hWnd, hSecond);

    // Changed through the system call, so the parent object gets no notice of it.
    SetWindowLongPtrA(hSecond, GWLP_ID, 101);
    EXPECT_EQ(parent.GetDlgItemHandle(100), nullptr);
    EXPECT_EQ(parent.GetDlgItemHandle(101), hSecond);

    // The control stays a valid window and keeps id 101, so checking only those two would still
    // find it under the old parent.
    SetParent(hSecond, other.m_hWnd);
    EXPECT_EQ(parent.GetDlgItemHandle(101), nullptr);
    EXPECT_EQ(other.GetDlgItemHandle(101), hSecond);
    // Takes hSecond with it, which is its child by now.
    other.DestroyWindow();
    parent.DestroyWindow();
}
