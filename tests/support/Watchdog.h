// Ends the test process with a message when a scope does not finish in time,
// so that a test that would hang (a lock waiting on its own thread) fails.
#pragma once
#include <windows.h>

class Watchdog {
public:
    Watchdog(DWORD milliseconds, const char* what);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    static DWORD WINAPI Watch(void* parameter);

    DWORD m_milliseconds;
    const char* m_what;
    HANDLE m_done;
    HANDLE m_thread;
};
