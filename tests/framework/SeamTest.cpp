// The seams as the test helpers answer them: the file dialog's request is
// recorded and the chosen path comes back the way the dialog gives it; the
// keys and the clock read what the test set, and waits pass at once; timers
// run only when the test fires them; a popup menu runs its update handlers
// and its choice reaches the owner.
#include "Afx.h"
#include "FakeClock.h"
#include "FakeKeyState.h"
#include "FileDialogScript.h"
#include "KeyInput.h"
#include "PopupMenuScript.h"
#include "TimerScript.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const UINT ID_FIRST = 41001;
const UINT ID_SECOND = 41002;
const UINT ID_GREY = 41003;

// Its handlers write to m_log in the order they run, so the tests read from it which messages and
// commands arrived, and how often.
class COwnerWnd : public CWnd {
public:
    std::vector<std::string> m_log;

protected:
    afx_msg void OnTimer(UINT_PTR nIDEvent) { m_log.push_back("timer " + std::to_string(nIDEvent)); }
    afx_msg void OnFirst() { m_log.push_back("first"); }
    afx_msg void OnSecond() { m_log.push_back("second"); }
    afx_msg void OnGrey() { m_log.push_back("grey"); }
    // Together with OnUpdateSecond this is the sole source of the grey and checked states, since
    // the test appends its items as plain MF_STRING.
    afx_msg void OnUpdateGrey(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    afx_msg void OnUpdateSecond(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(COwnerWnd, CWnd)
    ON_WM_TIMER()
    ON_COMMAND(ID_FIRST, OnFirst)
    ON_COMMAND(ID_SECOND, OnSecond)
    ON_COMMAND(ID_GREY, OnGrey)
    ON_UPDATE_COMMAND_UI(ID_GREY, OnUpdateGrey)
    ON_UPDATE_COMMAND_UI(ID_SECOND, OnUpdateSecond)
END_MESSAGE_MAP()

} // namespace

TEST(FileDialogSeam, AnswersTheChosenPathAndFileType)
{
    FileDialogScript script;
    // Answers are queued in the order the dialogs will be asked: the first AfxShowFileDialog takes
    // this path and file type 2, the second takes the cancel.
    script.Choose("C:\\configs\\plant.kvb", 2);
    script.Cancel();

    char file[MAX_PATH] = "default.kvb";
    OPENFILENAMEA request = {};
    request.lStructSize = sizeof(request);
    // Each name and pattern ends in a null. The last written null and the one the literal adds
    // form the double null that ends the list.
    request.lpstrFilter = "Configurations (*.kvb)\0*.kvb\0All files (*.*)\0*.*\0";
    request.nFilterIndex = 1;
    request.lpstrFile = file;
    request.nMaxFile = MAX_PATH;
    request.lpstrTitle = "Open";
    request.lpstrDefExt = "kvb";

    ASSERT_TRUE(AfxShowFileDialog(request, TRUE));
    EXPECT_STREQ(file, "C:\\configs\\plant.kvb");
    // The offsets count characters from the start of the path: "C:\configs\" has 11, so the name
    // starts at 11, and "plant." has 6 more, so the extension starts at 17.
    EXPECT_STREQ(file + request.nFileOffset, "plant.kvb");
    EXPECT_STREQ(file + request.nFileExtension, "kvb");
    // Filter indexes count from 1. The request went in with 1 and comes back with the scripted 2.
    EXPECT_EQ(request.nFilterIndex, 2u);
    EXPECT_FALSE(AfxShowFileDialog(request, FALSE));

    ASSERT_EQ(script.Requests().size(), 2u);
    const FileDialogScript::Request& first = script.Requests()[0];
    EXPECT_TRUE(first.bOpen);
    EXPECT_EQ(first.title, "Open");
    // The recorded filter has bars in place of the inner nulls and nothing for the closing ones,
    // so it can be compared as an ordinary string.
    EXPECT_EQ(first.filter, "Configurations (*.kvb)|*.kvb|All files (*.*)|*.*");
    EXPECT_EQ(first.initialFile, "default.kvb");
    EXPECT_FALSE(script.Requests()[1].bOpen);
}

TEST(KeyAndClockSeams, AnswerWhatTheTestSet)
{
    FakeKeyState keys;
    keys.Press(VK_CONTROL);
    // The high bit, 0x8000, means the key is down. The low bit has another meaning in both calls,
    // so it is masked out.
    EXPECT_TRUE(AfxGetAsyncKeyState(VK_CONTROL) & 0x8000);
    EXPECT_TRUE(AfxGetKeyState(VK_CONTROL) & 0x8000);
    EXPECT_FALSE(AfxGetAsyncKeyState(VK_SHIFT) & 0x8000);
    keys.Release(VK_CONTROL);
    EXPECT_FALSE(AfxGetKeyState(VK_CONTROL) & 0x8000);

    FakeClock clock(5000);
    EXPECT_EQ(AfxGetTickCount(), 5000u);
    clock.Advance(250);
    EXPECT_EQ(AfxGetTickCount(), 5250u);
    // The sleep moves the fake clock on by its full length, 5250 + 2000 = 7250.
    AfxSleep(2000);
    EXPECT_EQ(AfxGetTickCount(), 7250u);
}

TEST(TimerSeam, TimersRunOnlyWhenTheTestFiresThem)
{
    TimerScript timers;
    COwnerWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), "owner", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                             nullptr));
    EXPECT_EQ(wnd.SetTimer(7, 10), 7u);
    EXPECT_TRUE(timers.IsRunning(wnd, 7));
    EXPECT_EQ(timers.Elapse(wnd, 7), 10u);
    // Gives a stray WM_TIMER the chance to be dispatched before the log is checked.
    RunPendingMessages();
    EXPECT_TRUE(wnd.m_log.empty()) << "no timer fires on its own";

    timers.Fire(wnd, 7);
    timers.Fire(wnd, 7);
    EXPECT_EQ(wnd.m_log, (std::vector<std::string>{ "timer 7", "timer 7" }));
    EXPECT_TRUE(wnd.KillTimer(7));
    EXPECT_FALSE(timers.IsRunning(wnd, 7));
    EXPECT_FALSE(wnd.KillTimer(7));
    wnd.SetTimer(8, 500);
    // The handle is copied before the window is destroyed, so that the timer can still be asked
    // for afterwards.
    HWND hWnd = wnd.m_hWnd;
    wnd.DestroyWindow();
    EXPECT_FALSE(timers.IsRunning(hWnd, 8)) << "a window's timers go with it";
}

TEST(PopupMenuSeam, TheMenuIsUpdatedShownAndItsChoiceReachesTheOwner)
{
    PopupMenuScript menus;
    COwnerWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), "owner", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                             nullptr));
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, ID_FIRST, "First");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, ID_SECOND, "Second");
    menu.AppendMenu(MF_STRING, ID_GREY, "Grey");

    // One answer for each TrackPopupMenu call below, in order: a choice, 0 for a menu dismissed
    // without one, and a choice that is returned to the caller.
    menus.Answer(ID_SECOND);
    menus.Answer(0);
    menus.Answer(ID_FIRST);
    EXPECT_TRUE(menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, 40, 50, &wnd));
    // The command may be waiting in the message queue when TrackPopupMenu returns, so the queue is
    // emptied before the log is read.
    RunPendingMessages();
    EXPECT_EQ(wnd.m_log, std::vector<std::string>{ "second" });
    EXPECT_TRUE(menu.TrackPopupMenu(TPM_LEFTALIGN, 40, 50, &wnd));
    RunPendingMessages();
    EXPECT_EQ(wnd.m_log.size(), 1u) << "dismissed: no command";
    // With TPM_RETURNCMD the result is the chosen id instead of a success flag, hence the cast to
    // compare it with the UINT constant.
    EXPECT_EQ(static_cast<UINT>(menu.TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY, 0, 0, &wnd)), ID_FIRST);
    RunPendingMessages();
    EXPECT_EQ(wnd.m_log.size(), 1u) << "a returned command is the caller's to carry out";

    ASSERT_EQ(menus.Shown().size(), 3u);
    // The first popup is examined. Its items keep the order they were appended in, with the
    // separator at index 1 carrying id 0.
    const PopupMenuScript::Popup& shown = menus.Shown()[0];
    EXPECT_EQ(shown.owner, wnd.m_hWnd);
    EXPECT_EQ(shown.at.x, 40);
    EXPECT_EQ(shown.at.y, 50);
    ASSERT_EQ(shown.items.size(), 4u);
    EXPECT_EQ(shown.items[0].text, "First");
    EXPECT_EQ(shown.items[1].id, 0u);
    EXPECT_TRUE(shown.items[2].checked) << "the update handlers ran before it showed";
    EXPECT_FALSE(shown.items[3].enabled);
}
