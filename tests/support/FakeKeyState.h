// Holds keys down for a test: GetKeyState and GetAsyncKeyState through the
// framework's seams answer "down" for the pressed keys and "up" for the rest.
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

private:
    SHORT State(int nVirtKey) const;

    decltype(AfxSeamSet::keyState) m_previousKeyState;
    decltype(AfxSeamSet::asyncKeyState) m_previousAsyncKeyState;
    std::set<int> m_pressed;
};
