// Answers the message boxes of a test in place of the user: each box takes
// the next queued answer and is recorded (also on the standing Timeline, as
// "box: <text>"). A box without a queued answer fails the test and answers
// IDCANCEL; no real box ever shows.
#pragma once
#include "AfxSeams.h"
#include <deque>
#include <string>
#include <vector>

class MessageBoxScript {
public:
    struct Box {
        HWND owner;
        std::string text;
        std::string caption;
        UINT type;
    };

    MessageBoxScript();
    // Puts the earlier seam back; fails for answers that no box took.
    ~MessageBoxScript();
    MessageBoxScript(const MessageBoxScript&) = delete;
    MessageBoxScript& operator=(const MessageBoxScript&) = delete;

    // The answer to the next box (IDOK, IDYES, ...).
    void Answer(int result);
    // From now on each box takes the keyboard focus while it shows, as a
    // real one does: the window that had it loses it, and has it back when
    // the box closes.
    void TakeFocus() { m_bTakeFocus = true; }
    const std::vector<Box>& Boxes() const { return m_boxes; }
    // The texts of the boxes shown, in order.
    std::vector<std::string> Texts() const;

private:
    int Show(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

    decltype(AfxSeamSet::messageBox) m_previous;
    std::deque<int> m_answers;
    std::vector<Box> m_boxes;
    bool m_bTakeFocus = false;
};
