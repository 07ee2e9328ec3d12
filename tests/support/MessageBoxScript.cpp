/*
 * Replaces the message box handler in AfxSeams() for the life of the object. Show records each box
 * first and then hands out the queued answers in order, oldest first. The handler holds this
 * object's address and the destructor restores the saved handler, so nested scripts must end in
 * the reverse order of their creation.
 */
#include "MessageBoxScript.h"
#include <gtest/gtest.h>
#include "Timeline.h"

MessageBoxScript::MessageBoxScript() : m_previous(AfxSeams().messageBox)
{
    AfxSeams().messageBox = [this](HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
        return Show(owner, text, caption, type);
    };
}

MessageBoxScript::~MessageBoxScript()
{
    AfxSeams().messageBox = m_previous;
    EXPECT_TRUE(m_answers.empty()) << m_answers.size() << " queued message box answer(s) not used";
}

void MessageBoxScript::Answer(int result)
{
    m_answers.push_back(result);
}

std::vector<std::string> MessageBoxScript::Texts() const
{
    std::vector<std::string> texts;
    for (const Box& box : m_boxes)
        texts.push_back(box.text);
    return texts;
}

int MessageBoxScript::Show(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    // Null text or caption is recorded as an empty string, because a std::string can't be built
    // from a null pointer.
    m_boxes.push_back({ owner, text ? text : "", caption ? caption : "", type });
    Timeline::Note("box", m_boxes.back().text);
    // The focus moves there and back before the answer is returned, so the focus handlers of the
    // window that had it have already run when the caller goes on.
    if (m_bTakeFocus) {
        HWND hHad = GetFocus();
        HWND hBox = CreateWindowExA(0, "STATIC", text, WS_POPUP, 0, 0, 0, 0, owner, nullptr, nullptr, nullptr);
        SetFocus(hBox);
        DestroyWindow(hBox);
        SetFocus(hHad);
    }
    if (m_answers.empty()) {
        ADD_FAILURE() << "unexpected message box: \"" << m_boxes.back().text << "\"";
        return IDCANCEL;
    }
    int result = m_answers.front();
    m_answers.pop_front();
    return result;
}
