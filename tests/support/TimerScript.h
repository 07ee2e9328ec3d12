// Window timers under the test's hand: SetTimer and KillTimer through the
// framework's seam only note the timers, so none fires on its own; the
// test fires a running one itself. With FakeClock the time moves as the
// test says.
//
//   TimerScript timers;
//   ... the code sets its timers ...
//   EXPECT_TRUE(timers.IsRunning(view, 1));
//   EXPECT_EQ(timers.Elapse(view, 1), 1000u);
//   timers.Fire(view, 1);       // WM_TIMER now; fails the test when the timer isn't running
#pragma once
#include "AfxSeams.h"
#include <map>
#include <utility>

class TimerScript {
public:
    TimerScript();
    // Puts the earlier seams back.
    ~TimerScript();
    TimerScript(const TimerScript&) = delete;
    TimerScript& operator=(const TimerScript&) = delete;

    bool IsRunning(HWND hWnd, UINT_PTR nIDEvent) const;
    // The period of a running timer in milliseconds; 0 when it is not running.
    UINT Elapse(HWND hWnd, UINT_PTR nIDEvent) const;
    // How many timers run, of all windows.
    size_t Count() const { return m_timers.size(); }
    // Sends the timer's WM_TIMER to its window, or calls the timer's own
    // procedure, as its period passing would.
    void Fire(HWND hWnd, UINT_PTR nIDEvent);

private:
    decltype(AfxSeamSet::setTimer) m_previousSet;
    decltype(AfxSeamSet::killTimer) m_previousKill;
    std::map<std::pair<HWND, UINT_PTR>, UINT> m_timers;
    std::map<std::pair<HWND, UINT_PTR>, TIMERPROC> m_procs;
};
