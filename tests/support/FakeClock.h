// The time a test says it is: GetTickCount through the framework's seam.
#pragma once
#include "AfxSeams.h"

class FakeClock {
public:
    explicit FakeClock(DWORD dwStart = 1000);
    ~FakeClock();
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    void Advance(DWORD dwMilliseconds) { m_dwNow += dwMilliseconds; }
    DWORD Now() const { return m_dwNow; }

private:
    decltype(AfxSeamSet::tickCount) m_previous;
    DWORD m_dwNow;
};
