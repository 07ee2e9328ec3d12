// Works the modal property sheets of a test in place of the user: when a
// sheet stands on screen, the script runs the test's action on it (change
// pages, press its buttons) and ends it with the given result, unless the
// action ended it. A sheet nobody expects fails the test and is cancelled.
#pragma once
#include "AfxSeams.h"
#include <deque>
#include <functional>

class ModalSheetScript {
public:
    ModalSheetScript();
    // Puts the earlier seam back; fails for expected sheets that never opened.
    ~ModalSheetScript();
    ModalSheetScript(const ModalSheetScript&) = delete;
    ModalSheetScript& operator=(const ModalSheetScript&) = delete;

    // The next modal sheet: run action on it, then end it with nResult if it still runs.
    void OnOpen(int nResult, std::function<void(CPropertySheet&)> action = nullptr);
    int Opened() const { return m_nOpened; }

private:
    struct Expected {
        int nResult;
        std::function<void(CPropertySheet&)> action;
    };
    void Open(CPropertySheet& sheet);

    decltype(AfxSeamSet::modalSheetOpened) m_previous;
    std::deque<Expected> m_expected;
    int m_nOpened = 0;
};
