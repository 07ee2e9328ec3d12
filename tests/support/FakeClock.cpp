#include "FakeClock.h"

FakeClock::FakeClock(DWORD dwStart) : m_previous(AfxSeams().tickCount), m_dwNow(dwStart)
{
    AfxSeams().tickCount = [this] { return m_dwNow; };
}

FakeClock::~FakeClock()
{
    AfxSeams().tickCount = m_previous;
}
