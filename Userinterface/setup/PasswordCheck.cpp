/*
 * Hands a typed text from the asking thread to one worker, which has it compared with the code and
 * posts the answer to the asking window. The pending text, its ticket, the window and both flags
 * are shared under m_mutex. Ask fills this single slot and wakes the worker; Run empties it,
 * compares with the mutex released, and takes the mutex again to post.
 */
#include "setup/PasswordCheck.h"
#include "setup/DebugAccessCode.h"

namespace {

void Wipe(std::string& text)
{
    if (!text.empty())
        SecureZeroMemory(&text[0], text.size());
    text.clear();
}

} // namespace

PasswordCheckCall& PasswordCheckSeam()
{
    static PasswordCheckCall call;
    return call;
}

CPasswordCheck::CPasswordCheck(const CDebugAccessCode& code) : m_code(code)
{
}

CPasswordCheck::~CPasswordCheck()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
        m_hWndAnswer = nullptr;
        Wipe(m_text);
    }
    m_wake.notify_one();
    if (m_worker.joinable())
        m_worker.join();
}

void CPasswordCheck::Ask(HWND hWndAnswer, const CString& strText, WPARAM nTicket)
{
    if (const PasswordCheckCall& call = PasswordCheckSeam()) {
        call(hWndAnswer, strText, nTicket);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Wipe(m_text);
        // A copy of its own: the worker never touches the caller's text.
        m_text.assign(strText.GetString(), static_cast<size_t>(strText.GetLength()));
        m_hWndAnswer = hWndAnswer;
        m_nTicket = nTicket;
        m_bAsked = true;
    }
    // The thread starts at the first check. m_bAsked is already set by then, so Run finds the
    // request even when the notification comes before its wait.
    if (!m_worker.joinable())
        m_worker = std::thread(&CPasswordCheck::Run, this);
    m_wake.notify_one();
}

void CPasswordCheck::Forget()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hWndAnswer = nullptr;
    m_bAsked = false;
    Wipe(m_text);
}

void CPasswordCheck::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_bStop || m_bAsked; });
        if (m_bStop)
            return;
        m_bAsked = false;
        std::string text;
        text.swap(m_text);
        // Copied while the mutex is held: a later Ask may overwrite m_nTicket during the
        // comparison, and the answer must carry the ticket of the text it belongs to.
        const WPARAM nTicket = m_nTicket;
        lock.unlock();
        const BOOL bMatched = m_code.Matches(text.data(), static_cast<int>(text.size()));
        Wipe(text);
        lock.lock();
        // Under the lock: a window that forgot the check gets nothing.
        if (m_hWndAnswer && !m_bStop)
            ::PostMessageA(m_hWndAnswer, WM_PASSWORD_CHECKED, nTicket, bMatched);
    }
}
