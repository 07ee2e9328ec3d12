// The time a test says it is: GetTickCount through the framework's seam
// reads it, and a wait through the seam passes at once, moving it on.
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
    decltype(AfxSeamSet::tickCount) m_previousTickCount;
    decltype(AfxSeamSet::sleep) m_previousSleep;
    DWORD m_dwNow;
};
