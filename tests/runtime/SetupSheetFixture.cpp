/*
 * Stands in for a user at the property sheet and for the worker that checks typed passwords. Run
 * hands the action to a ModalSheetScript before DoModal blocks, and the action then works the
 * pages' controls through the small helpers at the end. A PasswordCheckScript holds the global
 * check seam for its lifetime, queues what the login asks and answers in the order asked.
 */
#include "SetupSheetFixture.h"
#include "KeyInput.h"
#include "ModalSheetScript.h"
#include "RegistrySandbox.h"
#include "setup/DebugAccessCode.h"
#include "setup/PasswordCheck.h"
#include <gtest/gtest.h>

const char kDebugCode[] = "Ab3$x9";
const char kDebugAccessKey[] =
    "PBKDF2-SHA256:10000:8597656e32c35424ce7ca32c5f003419:"
    "7fa2a0ca33c96e5dabdccc5c4ed90e68a5c2887124b23197241e1de36b1c0278";

void SetDebugAccessKey(RegistrySandbox& registry, const char* pszSetting)
{
    registry.SetText(HKEY_LOCAL_MACHINE, "Software\\Mervane\\Drivers\\KVB", "DebugAccessKey", pszSetting);
}

PasswordCheckScript::PasswordCheckScript()
{
    PasswordCheckSeam() = [this](HWND hWnd, const CString& strText, WPARAM nTicket) {
        m_waiting.push_back({ hWnd, strText.GetString(), nTicket });
        ++m_nAsked;
    };
}

PasswordCheckScript::~PasswordCheckScript()
{
    // The seam's lambda holds this script's address, so it must go before the queue does.
    PasswordCheckSeam() = nullptr;
}

void PasswordCheckScript::AnswerNext()
{
    ASSERT_FALSE(m_waiting.empty()) << "no check was asked for";
    // Copied because the pop destroys the element, and popped before the messages run, since they
    // may bring a new request into the queue.
    const Request request = m_waiting.front();
    m_waiting.pop_front();
    CDebugAccessCode code;
    code.Load();
    const BOOL bMatched = code.Matches(request.text.c_str(), static_cast<int>(request.text.size()));
    PostMessageA(request.hWnd, WM_PASSWORD_CHECKED, request.nTicket, bMatched);
    RunPendingMessages();
}

void PasswordCheckScript::AnswerAll()
{
    // A check asked for while an answer is handled is answered too, as the queue is looked at
    // afresh after each answer.
    while (!m_waiting.empty())
        AnswerNext();
}

INT_PTR SetupSheet::Run(int nResult, std::function<void(CPropertySheet&)> action)
{
    ModalSheetScript script;
    CPropertySheet sheet("Ostrel");
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    CPropertyPage* pages[] = { &browser, &path, &advanced, &opc, &debug };
    for (CPropertyPage* pPage : pages)
        sheet.AddPage(pPage);
    script.OnOpen(nResult, std::move(action));
    return sheet.DoModal();
}

std::string Text(CWnd& page, int nID)
{
    CString text;
    page.GetDlgItemText(nID, text);
    return text.GetString();
}

void SetText(CWnd& page, int nID, const char* pszText)
{
    page.SetDlgItemText(nID, pszText);
}

bool Checked(CWnd& page, int nID)
{
    return page.SendDlgItemMessage(nID, BM_GETCHECK) == BST_CHECKED;
}

bool Enabled(CWnd& page, int nID)
{
    CWnd* pCtrl = page.GetDlgItem(nID);
    return pCtrl && pCtrl->IsWindowEnabled();
}

void Click(CWnd& page, int nID)
{
    CWnd* pCtrl = page.GetDlgItem(nID);
    ASSERT_NE(pCtrl, nullptr) << "no control " << nID;
    // A control the user can't reach takes no click.
    if (pCtrl->IsWindowEnabled() && pCtrl->IsWindowVisible())
        pCtrl->SendMessage(BM_CLICK);
}
