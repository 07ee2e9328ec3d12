/*
 * Drives the program by posting input messages to the calling thread's own queue and then draining
 * it. Posting matters: a message sent directly would skip the pre-translation step that
 * RunPendingMessages gives each message it takes out. The typing functions look up the focus
 * themselves, so GiveFocus comes first, and they return only when the queue is empty or a quit was
 * met.
 */
#include "KeyInput.h"
#include <string>
#include "AfxApp.h"

namespace {

std::string Describe(HWND hWnd)
{
    if (!hWnd)
        return "no window";
    char className[64] = {}, text[64] = {};
    GetClassNameA(hWnd, className, sizeof(className));
    GetWindowTextA(hWnd, text, sizeof(text));
    return std::string("window ") + className + " id " + std::to_string(GetDlgCtrlID(hWnd)) + " \"" + text + "\"";
}

// The window that takes typed keys; fails the test without one.
HWND FocusForTyping()
{
    HWND hFocus = GetFocus();
    if (!hFocus)
        ADD_FAILURE() << "no window has the focus to type into";
    return hFocus;
}

} // namespace

testing::AssertionResult HasFocus(HWND hWnd)
{
    HWND hFocus = GetFocus();
    // A null window fails even when nothing has the focus, where the two handles would compare
    // equal.
    if (hWnd && hFocus == hWnd)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << Describe(hWnd) << " lacks the focus; " << Describe(hFocus) << " has it";
}

testing::AssertionResult GiveFocus(HWND hWnd)
{
    if (!IsWindow(hWnd))
        return testing::AssertionFailure() << "no window to give the focus to";
    HWND hTop = GetAncestor(hWnd, GA_ROOT);
    SetForegroundWindow(hTop);
    SetActiveWindow(hTop);
    SetFocus(hWnd);
    // Handlers may move the focus again while messages run, so it is checked only afterwards.
    RunPendingMessages();
    return HasFocus(hWnd);
}

void RunPendingMessages()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // Posted again and left at once: going on with the loop would fetch the same quit again
        // without end.
        if (msg.message == WM_QUIT) {
            // The quit belongs to the loop that runs around the test.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        if (!AfxPreTranslateMessage(&msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
}

void ClickAt(HWND hWnd, POINT pt)
{
    PostMessageA(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    PostMessageA(hWnd, WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    RunPendingMessages();
}

void ClickInside(HWND hWnd)
{
    RECT rc;
    GetClientRect(hWnd, &rc);
    ClickAt(hWnd, { (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2 });
}

void TypeKey(UINT nVirtKey)
{
    HWND hFocus = FocusForTyping();
    if (!hFocus)
        return;
    UINT scan = MapVirtualKeyA(nVirtKey, MAPVK_VK_TO_VSC);
    // The low word is the repeat count, the scan code starts at bit 16: scan 0x1C gives
    // 0x001C0001. The release adds bits 30 and 31, was down and going up: 0xC01C0001.
    PostMessageA(hFocus, WM_KEYDOWN, nVirtKey, 1 | (scan << 16));
    PostMessageA(hFocus, WM_KEYUP, nVirtKey, 1 | (scan << 16) | 0xC0000000);
    RunPendingMessages();
}

void TypeKeyWith(int nModifier, UINT nVirtKey)
{
    if (!nModifier) {
        TypeKey(nVirtKey);
        return;
    }
    BYTE before[256], held[256];
    GetKeyboardState(before);
    memcpy(held, before, sizeof(held));
    held[nModifier] |= 0x80;
    // The modifier must stay down until TypeKey has run the messages, as accelerators read this
    // state during translation. The saved table then goes back whole.
    SetKeyboardState(held);
    TypeKey(nVirtKey);
    SetKeyboardState(before);
}

void TypeAltKey(UINT nVirtKey)
{
    HWND hFocus = FocusForTyping();
    if (!hFocus)
        return;
    UINT scan = MapVirtualKeyA(nVirtKey, MAPVK_VK_TO_VSC);
    // KF_ALTDOWN is a flag of the high word; shifted, it becomes bit 29 of lParam.
    const LPARAM altDown = static_cast<LPARAM>(KF_ALTDOWN) << 16;
    PostMessageA(hFocus, WM_SYSKEYDOWN, nVirtKey, 1 | (scan << 16) | altDown);
    PostMessageA(hFocus, WM_SYSKEYUP, nVirtKey, 1 | (scan << 16) | altDown | 0xC0000000);
    RunPendingMessages();
}

void TypeKeysTogether(const wchar_t* pszText)
{
    HWND hFocus = FocusForTyping();
    if (!hFocus)
        return;
    // The focus was looked up once, so the whole text goes to that window even if a character
    // moves the focus; TypeText looks it up for each character.
    for (const wchar_t* p = pszText; *p; ++p)
        PostMessageW(hFocus, WM_CHAR, *p, 1);
    RunPendingMessages();
}

void TypeText(const char* pszText)
{
    for (const char* p = pszText; *p; ++p) {
        HWND hFocus = FocusForTyping();
        if (!hFocus)
            return;
        // Without the cast, a signed char such as 0xE9 would be sign-extended into a wrong wParam.
        PostMessageA(hFocus, WM_CHAR, static_cast<unsigned char>(*p), 1);
        RunPendingMessages();
    }
}
