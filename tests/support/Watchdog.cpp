/*
 * Starts a thread that waits on an event for the given time and ends the process with code 3
 * unless the destructor sets the event first.
 */
#include "Watchdog.h"
#include <cstdio>

Watchdog::Watchdog(DWORD milliseconds, const char* what)
    : m_milliseconds(milliseconds), m_what(what),
      m_done(CreateEventA(nullptr, TRUE, FALSE, nullptr)),
      m_thread(CreateThread(nullptr, 0, Watch, this, 0, nullptr))
{
}

Watchdog::~Watchdog()
{
    SetEvent(m_done);
    // The thread reads this object's members, so it must end before they go.
    WaitForSingleObject(m_thread, INFINITE);
    CloseHandle(m_thread);
    CloseHandle(m_done);
}

DWORD WINAPI Watchdog::Watch(void* parameter)
{
    auto* self = static_cast<Watchdog*>(parameter);
    if (WaitForSingleObject(self->m_done, self->m_milliseconds) == WAIT_TIMEOUT) {
        fprintf(stderr, "watchdog: %s did not finish within %lu ms\n", self->m_what,
                static_cast<unsigned long>(self->m_milliseconds));
        fflush(stderr);
        TerminateProcess(GetCurrentProcess(), 3);
    }
    return 0;
}
