/*
 * Puts one lookup behind both key-state seams while the object lives, so objects that overlap must
 * go in reverse order.
 */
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
    // A pressed and toggled key gives 0x8001, negative as a SHORT.
    return static_cast<SHORT>((m_pressed.count(nVirtKey) ? 0x8000 : 0) | (m_toggled.count(nVirtKey) ? 1 : 0));
}
