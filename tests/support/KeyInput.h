// The keyboard, the mouse and the focus as a user meets them, for tests. A typed key
// goes to the window that has the focus and through the program's own
// handling of messages (the windows' pre-translation: dialog keys,
// accelerators; then dispatch), until no message is left. The focus checks
// fail the test with what holds the focus instead.
//
//   ASSERT_TRUE(GiveFocus(pane.GetDlgItem(IDC_NAME)->m_hWnd));
//   TypeText("Line 3");
//   TypeKey(VK_RETURN);
//   TypeKeyWith(VK_CONTROL, 'S');
//   EXPECT_TRUE(HasFocus(pane.GetDlgItem(IDC_DESCRIPTION)->m_hWnd));
//   RunPendingMessages();         // posted commands, a popup's choice
#pragma once
#include <windows.h>
#include <gtest/gtest.h>

// Whether the window has the keyboard focus; says who has it otherwise.
testing::AssertionResult HasFocus(HWND hWnd);
// Brings the window's top-level window to the front and gives the window
// the focus; fails when it does not take it.
testing::AssertionResult GiveFocus(HWND hWnd);
// A key pressed and released in the window that has the focus (none: the
// test fails), then the messages run.
void TypeKey(UINT nVirtKey);
// The same while a modifier (VK_CONTROL, VK_SHIFT; 0 for none) is held
// down in the keyboard state, which accelerators read.
void TypeKeyWith(int nModifier, UINT nVirtKey);
// A key pressed with Alt, as the system sends it (WM_SYSKEYDOWN); Alt+F4
// closes the top-level window of the focus.
void TypeAltKey(UINT nVirtKey);
// The characters typed into the window that has the focus.
void TypeText(const char* pszText);
// Characters of any script typed faster than the program takes them: all
// of them wait in its queue before it runs its messages.
void TypeKeysTogether(const wchar_t* pszText);
// Runs the messages waiting for this thread as the program's message loop
// would, until none is left.
void RunPendingMessages();
// A left click at a point of the window's client area, posted as the mouse
// gives it, then the messages run; ClickInside clicks the client area's
// middle.
void ClickAt(HWND hWnd, POINT pt);
void ClickInside(HWND hWnd);
