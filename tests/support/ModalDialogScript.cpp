/*
 * Handles modal dialogs through the modalDialogOpened hook. OnOpen queues expectations and Open
 * compares each dialog with the front one only, so dialogs must open in the order in which they
 * were announced.
 */
#include "ModalDialogScript.h"
#include "AfxDialog.h"
#include <gtest/gtest.h>

ModalDialogScript::ModalDialogScript() : m_previous(AfxSeams().modalDialogOpened)
{
    AfxSeams().modalDialogOpened = [this](CDialog& dialog) { Open(dialog); };
}

ModalDialogScript::~ModalDialogScript()
{
    AfxSeams().modalDialogOpened = m_previous;
    for (const Expected& expected : m_expected)
        ADD_FAILURE() << "modal dialog " << expected.nTemplateId << " never opened";
}

void ModalDialogScript::OnOpen(UINT nTemplateId, int nResult, std::function<void(CDialog&)> action)
{
    m_expected.push_back({ nTemplateId, nResult, std::move(action) });
}

void ModalDialogScript::Open(CDialog& dialog)
{
    m_opened.push_back(dialog.GetTemplateId());
    // A mismatch leaves the queue as it is: if 100 is expected and 200 opens, 200 is cancelled and
    // 100 is still awaited.
    if (m_expected.empty() || m_expected.front().nTemplateId != dialog.GetTemplateId()) {
        ADD_FAILURE() << "unexpected modal dialog " << dialog.GetTemplateId();
        dialog.EndDialog(IDCANCEL);
        return;
    }
    // Taken off the queue before the action runs, so that a dialog opened by the action itself
    // meets the next expectation.
    Expected expected = std::move(m_expected.front());
    m_expected.pop_front();
    if (expected.action)
        expected.action(dialog);
    if (dialog.ContinueModal())
        dialog.EndDialog(expected.nResult);
}
