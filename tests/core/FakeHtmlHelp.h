// FakeHtmlHelp.dll: an HTML Help library for tests. Its entry sits at the
// system library's ordinal 14; two more exports tell what it was asked.
#pragma once
#include <windows.h>

struct FakeHtmlHelpCall {
    HWND hwndCaller;
    char file[MAX_PATH];
    UINT command;
    DWORD_PTR data;
};

typedef LONG(WINAPI* PFN_FakeHtmlHelpCallCount)();
typedef void(WINAPI* PFN_FakeHtmlHelpLastCall)(FakeHtmlHelpCall* pCall);
