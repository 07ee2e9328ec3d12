// The check of a typed text against the debug access code. Its key
// derivation takes a noticeable moment on purpose, so it runs on a worker
// thread of its own and the user-interface thread goes on meanwhile; the
// answer comes back to the asking window as WM_PASSWORD_CHECKED, wParam the
// ticket the check was asked with, lParam TRUE when the text is the code.
// One worker: a check asked while it derives waits for it, and a later one
// takes the place of one that has not begun.
//
//   CPasswordCheck check(code);
//   check.Ask(m_hWnd, strTyped, ++m_nTicket);   // the answer: ON_MESSAGE(WM_PASSWORD_CHECKED, ...)
#pragma once
#include "Afx.h"
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class CDebugAccessCode;

const UINT WM_PASSWORD_CHECKED = WM_APP + 0x40;

class CPasswordCheck
{
public:
    // The code stays as it is while the check lives.
    explicit CPasswordCheck(const CDebugAccessCode& code);
    // Waits for a derivation under way; no answer comes afterwards.
    ~CPasswordCheck();
    CPasswordCheck(const CPasswordCheck&) = delete;
    CPasswordCheck& operator=(const CPasswordCheck&) = delete;

    void Ask(HWND hWndAnswer, const CString& strText, WPARAM nTicket);
    // No answer goes out any more: the asking window is going.
    void Forget();

private:
    void Run();

    const CDebugAccessCode& m_code;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_worker;
    bool m_bStop = false;
    bool m_bAsked = false;
    HWND m_hWndAnswer = nullptr;
    std::string m_text;
    WPARAM m_nTicket = 0;
};

// Where a check is asked: empty, on the worker. A test takes the requests
// here and answers them itself, when it chooses.
using PasswordCheckCall = std::function<void(HWND hWndAnswer, const CString& strText, WPARAM nTicket)>;
PasswordCheckCall& PasswordCheckSeam();
