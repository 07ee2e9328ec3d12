/*
 * Handles modal property sheets through the modalSheetOpened hook, pairing each sheet with the
 * oldest expectation left by OnOpen; sheets aren't told apart, so order alone decides which action
 * runs.
 */
#include "ModalSheetScript.h"
#include "AfxSheet.h"
#include <gtest/gtest.h>

ModalSheetScript::ModalSheetScript() : m_previous(AfxSeams().modalSheetOpened)
{
    AfxSeams().modalSheetOpened = [this](CPropertySheet& sheet) { Open(sheet); };
}

ModalSheetScript::~ModalSheetScript()
{
    AfxSeams().modalSheetOpened = m_previous;
    if (!m_expected.empty())
        ADD_FAILURE() << m_expected.size() << " expected property sheet(s) never opened";
}

void ModalSheetScript::OnOpen(int nResult, std::function<void(CPropertySheet&)> action)
{
    m_expected.push_back({ nResult, std::move(action) });
}

void ModalSheetScript::Open(CPropertySheet& sheet)
{
    // Counts unexpected sheets too.
    ++m_nOpened;
    if (m_expected.empty()) {
        ADD_FAILURE() << "unexpected property sheet";
        sheet.EndDialog(IDCANCEL);
        return;
    }
    // Moved out before the action runs, since the action may open another sheet and so re-enter
    // Open.
    Expected expected = std::move(m_expected.front());
    m_expected.pop_front();
    if (expected.action)
        expected.action(sheet);
    if (sheet.ContinueModal())
        sheet.EndDialog(expected.nResult);
}
