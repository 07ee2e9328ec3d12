/*
 * Swaps the framework's timer hooks for ones that record each timer's period and procedure in two
 * maps under window and id; Fire reads them back, and the destructor restores the hooks.
 */
#include "TimerScript.h"
#include <gtest/gtest.h>

TimerScript::TimerScript() : m_previousSet(AfxSeams().setTimer), m_previousKill(AfxSeams().killTimer)
{
    AfxSeams().setTimer = [this](HWND hWnd, UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer) -> UINT_PTR {
        if (!IsWindow(hWnd))
            return 0;
        // Setting a running timer again under the same id replaces its period and procedure.
        m_timers[{ hWnd, nIDEvent }] = nElapse;
        m_procs[{ hWnd, nIDEvent }] = lpfnTimer;
        return nIDEvent;
    };
    AfxSeams().killTimer = [this](HWND hWnd, UINT_PTR nIDEvent) -> BOOL {
        m_procs.erase({ hWnd, nIDEvent });
        return m_timers.erase({ hWnd, nIDEvent }) > 0;
    };
}

TimerScript::~TimerScript()
{
    // The hooks hold this object's address, so they must go before its maps do.
    AfxSeams().setTimer = m_previousSet;
    AfxSeams().killTimer = m_previousKill;
}

// A window's timers go with it.
bool TimerScript::IsRunning(HWND hWnd, UINT_PTR nIDEvent) const
{
    return IsWindow(hWnd) && m_timers.count({ hWnd, nIDEvent }) > 0;
}

UINT TimerScript::Elapse(HWND hWnd, UINT_PTR nIDEvent) const
{
    auto it = m_timers.find({ hWnd, nIDEvent });
    return it == m_timers.end() || !IsWindow(hWnd) ? 0 : it->second;
}

void TimerScript::Fire(HWND hWnd, UINT_PTR nIDEvent)
{
    // Past this check the procedure's lookup finds an entry rather than adding one.
    if (!IsRunning(hWnd, nIDEvent)) {
        ADD_FAILURE() << "timer " << nIDEvent << " is not running on window " << static_cast<void*>(hWnd);
        return;
    }
    // A timer with its own procedure calls it, as the message loop does.
    TIMERPROC lpfnTimer = m_procs[{ hWnd, nIDEvent }];
    if (lpfnTimer)
        lpfnTimer(hWnd, WM_TIMER, nIDEvent, AfxGetTickCount());
    else
        SendMessageA(hWnd, WM_TIMER, nIDEvent, 0);
}
