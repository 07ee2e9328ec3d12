// Works the modal dialogs of a test in place of the user: when a dialog of
// an expected template stands on screen, the script runs the test's action
// on it and ends it with the given result, unless the action ended it. A
// dialog nobody expects fails the test and ends with IDCANCEL.
#pragma once
#include "AfxSeams.h"
#include <deque>
#include <functional>
#include <vector>

class ModalDialogScript {
public:
    ModalDialogScript();
    // Puts the earlier seam back; fails for expected dialogs that never opened.
    ~ModalDialogScript();
    ModalDialogScript(const ModalDialogScript&) = delete;
    ModalDialogScript& operator=(const ModalDialogScript&) = delete;

    // The next modal dialog is one of template nTemplateId: run action on
    // it, then end it with nResult if it still runs.
    void OnOpen(UINT nTemplateId, int nResult, std::function<void(CDialog&)> action = nullptr);
    // The templates of the dialogs that opened, in order.
    const std::vector<UINT>& Opened() const { return m_opened; }

private:
    struct Expected {
        UINT nTemplateId;
        int nResult;
        std::function<void(CDialog&)> action;
    };
    void Open(CDialog& dialog);

    decltype(AfxSeamSet::modalDialogOpened) m_previous;
    std::deque<Expected> m_expected;
    std::vector<UINT> m_opened;
};
