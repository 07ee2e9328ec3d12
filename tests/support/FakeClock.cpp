/*
 * Puts a settable counter behind the framework's tick count and sleep seams, and restores the
 * earlier functions when destroyed.
 */
#include "FakeClock.h"

FakeClock::FakeClock(DWORD dwStart)
    : m_previousTickCount(AfxSeams().tickCount), m_previousSleep(AfxSeams().sleep), m_dwNow(dwStart)
{
    AfxSeams().tickCount = [this] { return m_dwNow; };
    AfxSeams().sleep = [this](DWORD dwMilliseconds) { Advance(dwMilliseconds); };
}

FakeClock::~FakeClock()
{
    AfxSeams().tickCount = m_previousTickCount;
    AfxSeams().sleep = m_previousSleep;
}
