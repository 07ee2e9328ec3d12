// The frame's commands: routed to the active view, the document, the frame
// and the application in that order; accelerators; the update handlers of
// menu items (when a popup opens) and of toolbar buttons and status panes
// (at idle time); tooltips and the prompts in the message pane.
#include "DocViewFixture.h"
#include "DocViewResources.h"
#include "FakeKeyState.h"
#include <string>
#include <vector>

namespace {

typedef std::vector<std::string> Texts;

HMENU TestPopup(CFrameWnd* pFrame)
{
    // The popup at index 2, the third on the menu bar; the WM_INITMENUPOPUP messages below pass
    // the same index.
    return GetSubMenu(GetMenu(pFrame->m_hWnd), 2);
}

// The text that the status bar control shows in a pane.
std::string ShownPaneText(CStatusBar& bar, int nIndex)
{
    // SB_GETTEXTA isn't told the buffer's size, so a pane's text has to stay under 256 characters.
    char text[256] = {};
    bar.SendMessage(SB_GETTEXTA, nIndex, reinterpret_cast<LPARAM>(text));
    return text;
}

}

TEST_F(DocViewTest, ACommandGoesToTheViewTheDocumentTheFrameOrTheApplication)
{
    // Each handler logs its owner and the command's number. ID_CMD_BOTH expects a single entry,
    // which proves that routing stops at the first handler.
    const struct {
        UINT nID;
        Texts handled;
    } cases[] = {
        { ID_CMD_VIEW, { "view 32001" } },
        { ID_CMD_DOC, { "doc 32002" } },
        { ID_CMD_FRAME, { "frame 32003" } },
        { ID_CMD_APP, { "app 32004" } },
        { ID_CMD_BOTH, { "view 32005" } },  // the view comes before the document
        { ID_CMD_NONE, {} },
    };
    for (const auto& c : cases) {
        // The log accumulates, so it is emptied for each case; SendMessage returns only after the
        // handlers have run, so it can be read at once.
        TestLog().clear();
        m_pFrame->SendMessage(WM_COMMAND, c.nID);
        EXPECT_EQ(TestLog(), c.handled) << c.nID;
    }
}

TEST_F(DocViewTest, AnAcceleratorRunsItsCommandUnlessTheUpdateHandlerDisablesIt)
{
    // F6 and F7 pressed in the form's edit field.
    MSG msg = { m_pView->GetDlgItem(IDC_FORM_NAME)->m_hWnd, WM_KEYDOWN, VK_F6, 0x00400001 };
    EXPECT_TRUE(AfxPreTranslateMessage(&msg));
    EXPECT_EQ(TestLog(), Texts{ "view 32001" });

    TestLog().clear();
    msg.wParam = VK_F7;
    // The result is left unchecked; what counts is that no command ran.
    AfxPreTranslateMessage(&msg);
    EXPECT_TRUE(TestLog().empty());
}

TEST_F(DocViewTest, OpeningAPopupRunsTheUpdateHandlersOfItsItems)
{
    HMENU hPopup = TestPopup(m_pFrame);
    // Keeps only the check and gray flags, so 0 means enabled and unchecked. For a missing item
    // GetMenuState returns -1, which leaves both flags set and matches none of the expected
    // values.
    auto state = [hPopup](UINT nID) { return GetMenuState(hPopup, nID, MF_BYCOMMAND) & (MF_CHECKED | MF_GRAYED); };

    m_pDoc->m_bChecked = TRUE;
    // Sent by hand, so the handlers run without a menu opening on screen; FALSE says that it isn't
    // the window menu.
    m_pFrame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hPopup), MAKELPARAM(2, FALSE));
    EXPECT_EQ(state(ID_CMD_VIEW), 0u);
    EXPECT_EQ(state(ID_CMD_APP), 0u);
    EXPECT_EQ(state(ID_CMD_CHECKED), static_cast<UINT>(MF_CHECKED));
    EXPECT_EQ(state(ID_CMD_DISABLED), static_cast<UINT>(MF_GRAYED));
    EXPECT_EQ(state(ID_CMD_NONE), static_cast<UINT>(MF_GRAYED)) << "nobody handles it";

    // The second round shows that an update also takes a check mark away, not just that it sets
    // one.
    m_pDoc->m_bChecked = FALSE;
    m_pFrame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hPopup), MAKELPARAM(2, FALSE));
    EXPECT_EQ(state(ID_CMD_CHECKED), 0u);
}

TEST_F(DocViewTest, AtIdleTimeToolbarButtonsFollowTheirUpdateHandlers)
{
    CToolBar& bar = m_pFrame->m_wndToolBar;
    auto enabled = [&bar](UINT nID) { return bar.SendMessage(TB_ISBUTTONENABLED, nID) != 0; };
    auto checked = [](CToolBar& toolbar, UINT nID) { return toolbar.SendMessage(TB_ISBUTTONCHECKED, nID) != 0; };

    m_pDoc->m_bChecked = TRUE;
    // Changing the document's flag alone leaves the buttons as they are; they follow at the next
    // idle pass.
    Idle();
    EXPECT_TRUE(enabled(ID_CMD_VIEW));
    EXPECT_TRUE(checked(bar, ID_CMD_CHECKED));
    EXPECT_TRUE(checked(m_pFrame->m_wndConfigBar, ID_CMD_CHECKED)) << "each bar with the button";
    EXPECT_FALSE(enabled(ID_CMD_DISABLED));
    EXPECT_FALSE(enabled(ID_CMD_NONE)) << "nobody handles it";

    m_pDoc->m_bChecked = FALSE;
    Idle();
    EXPECT_FALSE(checked(bar, ID_CMD_CHECKED));
}

TEST_F(DocViewTest, AClickOnAToolbarButtonRunsItsCommand)
{
    CToolBar& bar = m_pFrame->m_wndRunTimeBar;
    CRect rect;
    // GetItemRect wants a position in the bar, not a command, hence CommandToIndex. The rectangle
    // is in the bar's client coordinates, which the mouse messages use too.
    bar.GetItemRect(bar.CommandToIndex(ID_CMD_FRAME), &rect);
    LPARAM at = MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    // A toolbar button sends its command on release, and only if the pointer is still over it, so
    // both messages use the same point.
    bar.SendMessage(WM_LBUTTONUP, 0, at);
    EXPECT_EQ(TestLog(), Texts{ "frame 32003" });
    EXPECT_FALSE(bar.IsFloating()) << "a click on a button does not move the bar";
}

TEST_F(DocViewTest, AToolbarButtonsTooltipIsTheSecondPartOfItsString)
{
    CToolBar& bar = m_pFrame->m_wndRunTimeBar;
    // Asks the bar for the text as its tooltip control would, so no tooltip has to appear.
    NMTTDISPINFOW info = {};
    info.hdr.hwndFrom = reinterpret_cast<HWND>(bar.SendMessage(TB_GETTOOLTIPS));
    info.hdr.idFrom = ID_CMD_DOC;
    info.hdr.code = TTN_GETDISPINFOW;
    // The handler may fill szText or point lpszText elsewhere; reading the answer through lpszText
    // covers both.
    info.lpszText = info.szText;
    bar.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(std::wstring(info.lpszText), L"Document command");
}

TEST_F(DocViewTest, TheMessagePaneShowsThePromptOfTheCommandPointedAt)
{
    CStatusBar& status = m_pFrame->m_wndStatusBar;
    EXPECT_EQ(ShownPaneText(status, 0), "Ready");

    m_pFrame->SendMessage(WM_MENUSELECT, MAKEWPARAM(ID_CMD_DOC, MF_STRING),
                          reinterpret_cast<LPARAM>(TestPopup(m_pFrame)));
    EXPECT_EQ(ShownPaneText(status, 0), "Runs the document's command");
    // Flags of 0xFFFF with a null menu are how Windows reports that the menu has closed.
    m_pFrame->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    EXPECT_EQ(ShownPaneText(status, 0), "Ready") << "the menu closed";

    // The pointer over a toolbar button: only a bar with fly-by help tells.
    CToolBar& bar = m_pFrame->m_wndRunTimeBar;
    bar.SendMessage(TB_SETHOTITEM, bar.CommandToIndex(ID_CMD_APP));
    EXPECT_EQ(ShownPaneText(status, 0), "Runs the application's command");
    // An index of -1 leaves no button hot. It also matters for the last step: setting a button
    // that is already hot would be no change and prove nothing.
    bar.SendMessage(TB_SETHOTITEM, static_cast<WPARAM>(-1));
    EXPECT_EQ(ShownPaneText(status, 0), "Ready");
    bar.SetBarStyle(bar.GetBarStyle() & ~CBRS_FLYBY);
    bar.SendMessage(TB_SETHOTITEM, bar.CommandToIndex(ID_CMD_APP));
    EXPECT_EQ(ShownPaneText(status, 0), "Ready");
}

TEST_F(DocViewTest, TheKeyIndicatorsShowWhileTheirLocksAreOn)
{
    FakeKeyState keys;
    CStatusBar& status = m_pFrame->m_wndStatusBar;
    keys.SetToggled(VK_CAPITAL, true);
    Idle();
    EXPECT_EQ(ShownPaneText(status, 1), "CAP");
    EXPECT_EQ(ShownPaneText(status, 2), "");
    EXPECT_EQ(ShownPaneText(status, 3), "");

    // Switching Caps Lock off again checks that an indicator's text is cleared, not just written.
    keys.SetToggled(VK_CAPITAL, false);
    keys.SetToggled(VK_NUMLOCK, true);
    keys.SetToggled(VK_SCROLL, true);
    Idle();
    EXPECT_EQ(ShownPaneText(status, 1), "");
    EXPECT_EQ(ShownPaneText(status, 2), "NUM");
    EXPECT_EQ(ShownPaneText(status, 3), "SCRL");

    // Each indicator is as wide as its text, the message pane takes the rest.
    RECT rectMessage, rectCaps;
    status.SendMessage(SB_GETRECT, 0, reinterpret_cast<LPARAM>(&rectMessage));
    status.SendMessage(SB_GETRECT, 1, reinterpret_cast<LPARAM>(&rectCaps));
    // Text width depends on the font, so only bounds are checked: over 15 pixels for the
    // indicator, over half the client width for the message pane.
    EXPECT_GT(rectCaps.right - rectCaps.left, 15);
    EXPECT_GT(rectMessage.right - rectMessage.left, ClientRect().Width() / 2);
}
