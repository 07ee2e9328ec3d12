#include "FakeKeyState.h"

FakeKeyState::FakeKeyState()
    : m_previousKeyState(AfxSeams().keyState), m_previousAsyncKeyState(AfxSeams().asyncKeyState)
{
    AfxSeams().keyState = [this](int nVirtKey) { return State(nVirtKey); };
    AfxSeams().asyncKeyState = [this](int nVirtKey) { return State(nVirtKey); };
}

FakeKeyState::~FakeKeyState()
{
    AfxSeams().keyState = m_previousKeyState;
    AfxSeams().asyncKeyState = m_previousAsyncKeyState;
}

SHORT FakeKeyState::State(int nVirtKey) const
{
    return m_pressed.count(nVirtKey) ? static_cast<SHORT>(0x8000) : 0;
}
