// One record, in order, of what a test's code did to the outside: message
// boxes, driver-server calls and tree renames. The scripts and fakes of the
// test kit write to the timeline that stands, so a test can assert the
// order of what happened across them.
//
//   Timeline timeline;                               // records from now on
//   ... the code under test runs ...
//   timeline.Events();    // {"box: Unknown Error 5 !", "call: SetProperty", "rename: channel Line3 7"}
//   timeline.Kinds();     // {"box", "call", "rename"}
//   EXPECT_LT(timeline.Last("box"), timeline.First("rename"));  // the rename came after the boxes
#pragma once
#include <string>
#include <vector>

class Timeline {
public:
    Timeline();
    // The timeline that stood before comes back.
    ~Timeline();
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    // Writes "kind: text" to the standing timeline, if there is one.
    static void Note(const std::string& kind, const std::string& text);

    // Every event as "kind: text", in order.
    std::vector<std::string> Events() const;
    std::vector<std::string> Kinds() const;
    // The position of the first or last event of that kind; -1 without one.
    int First(const std::string& kind) const;
    int Last(const std::string& kind) const;
    void Clear() { m_events.clear(); }

private:
    struct Event {
        std::string kind;
        std::string text;
    };
    std::vector<Event> m_events;
    Timeline* m_previous;
};
