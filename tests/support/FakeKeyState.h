// Holds keys down for a test: GetKeyState and GetAsyncKeyState through the
// framework's seams answer "down" for the pressed keys and "up" for the rest,
// and "toggled" for the locks turned on (Caps Lock, Num Lock, Scroll Lock).
#pragma once
#include "AfxSeams.h"
#include <set>

class FakeKeyState {
public:
    FakeKeyState();
    ~FakeKeyState();
    FakeKeyState(const FakeKeyState&) = delete;
    FakeKeyState& operator=(const FakeKeyState&) = delete;

    void Press(int nVirtKey) { m_pressed.insert(nVirtKey); }
    void Release(int nVirtKey) { m_pressed.erase(nVirtKey); }
    void SetToggled(int nVirtKey, bool bOn)
    {
        if (bOn)
            m_toggled.insert(nVirtKey);
        else
            m_toggled.erase(nVirtKey);
    }

private:
    SHORT State(int nVirtKey) const;

    decltype(AfxSeamSet::keyState) m_previousKeyState;
    decltype(AfxSeamSet::asyncKeyState) m_previousAsyncKeyState;
    std::set<int> m_pressed;
    std::set<int> m_toggled;
};
