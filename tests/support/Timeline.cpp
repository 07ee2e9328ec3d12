/*
 * Collects events through a static Note, so that code without a reference to the timeline can
 * write to it. Timelines nest: the newest one receives the events, and its destructor brings back
 * the one before, so they must go in the reverse order of their creation.
 */
#include "Timeline.h"

namespace {

Timeline* g_pStanding = nullptr;

} // namespace

Timeline::Timeline() : m_previous(g_pStanding)
{
    g_pStanding = this;
}

Timeline::~Timeline()
{
    g_pStanding = m_previous;
}

void Timeline::Note(const std::string& kind, const std::string& text)
{
    if (g_pStanding)
        g_pStanding->m_events.push_back({ kind, text });
}

std::vector<std::string> Timeline::Events() const
{
    std::vector<std::string> events;
    for (const Event& e : m_events)
        events.push_back(e.kind + ": " + e.text);
    return events;
}

std::vector<std::string> Timeline::Kinds() const
{
    std::vector<std::string> kinds;
    for (const Event& e : m_events)
        kinds.push_back(e.kind);
    return kinds;
}

int Timeline::First(const std::string& kind) const
{
    for (size_t i = 0; i < m_events.size(); ++i) {
        if (m_events[i].kind == kind)
            return static_cast<int>(i);
    }
    return -1;
}

int Timeline::Last(const std::string& kind) const
{
    // The index is tested before it is lowered, so the unsigned count stops after position 0 and
    // an empty list is skipped.
    for (size_t i = m_events.size(); i-- > 0;) {
        if (m_events[i].kind == kind)
            return static_cast<int>(i);
    }
    return -1;
}
