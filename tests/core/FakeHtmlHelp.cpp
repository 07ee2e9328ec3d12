// The HTML Help library as the tests see it: its entry at ordinal 14 notes
// each call and shows nothing.
#include "FakeHtmlHelp.h"

namespace {

LONG s_nCalls;
FakeHtmlHelpCall s_last;

}

extern "C" HWND WINAPI FakeHtmlHelpEntry(HWND hwndCaller, LPCSTR pszFile, UINT uCommand, DWORD_PTR dwData)
{
    ++s_nCalls;
    s_last.hwndCaller = hwndCaller;
    lstrcpynA(s_last.file, pszFile ? pszFile : "", MAX_PATH);
    s_last.command = uCommand;
    s_last.data = dwData;
    return nullptr;
}

extern "C" LONG WINAPI FakeHtmlHelpCallCount()
{
    return s_nCalls;
}

extern "C" void WINAPI FakeHtmlHelpLastCall(FakeHtmlHelpCall* pCall)
{
    *pCall = s_last;
}
