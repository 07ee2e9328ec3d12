#include "AfxCharGuard.h"
#include "AfxDialog.h"

namespace {

HHOOK g_hGuard = nullptr;
// A refusal is on its way to the loop: the characters typed together with
// the first one go without another.
BOOL g_bRefusalPosted = FALSE;

UINT RefusedCharMessage()
{
    static const UINT nMessage = ::RegisterWindowMessageA("AfxRefusedChar");
    return nMessage;
}

// The thread's messages as they leave its queue, in their Unicode form,
// before the ANSI window's own form turns an unknown character into "?".
LRESULT CALLBACK GuardTyping(int nCode, WPARAM wParam, LPARAM lParam)
{
    MSG* pMsg = reinterpret_cast<MSG*>(lParam);
    if (nCode == HC_ACTION && wParam == PM_REMOVE) {
        if (pMsg->message == RefusedCharMessage()) {
            g_bRefusalPosted = FALSE;
        } else if ((pMsg->message == WM_CHAR || pMsg->message == WM_SYSCHAR) && pMsg->hwnd
                   && !::IsWindowUnicode(pMsg->hwnd)) {
            const WCHAR ch = static_cast<WCHAR>(pMsg->wParam);
            if (!AfxCodePageHolds(&ch, 1)) {
                if (!g_bRefusalPosted)
                    g_bRefusalPosted = ::PostMessageW(pMsg->hwnd, RefusedCharMessage(), 0, 0);
                pMsg->message = WM_NULL;
            }
        }
    }
    return ::CallNextHookEx(g_hGuard, nCode, wParam, lParam);
}

} // namespace

void AfxInstallCharGuard()
{
    if (!g_hGuard)
        g_hGuard = ::SetWindowsHookExW(WH_GETMESSAGE, GuardTyping, nullptr, ::GetCurrentThreadId());
}

void AfxRemoveCharGuard()
{
    if (g_hGuard)
        ::UnhookWindowsHookEx(g_hGuard);
    g_hGuard = nullptr;
    g_bRefusalPosted = FALSE;
}

BOOL AfxTellRefusedChar(const MSG* pMsg)
{
    if (pMsg->message != RefusedCharMessage())
        return FALSE;
    // The field a drop-down's edit belongs to goes by the drop-down's label.
    HWND hField = pMsg->hwnd;
    char className[16] = {};
    HWND hParent = ::GetParent(hField);
    if (hParent && ::GetClassNameA(hParent, className, sizeof(className)) && lstrcmpiA(className, WC_COMBOBOXA) == 0)
        hField = hParent;
    CString strMessage = "This character cannot be stored: the program keeps its texts in the characters of the "
                         "system's code page.";
    const CString strField = AfxFieldName(hField);
    if (!strField.IsEmpty())
        strMessage = strField + ": " + strMessage;
    AfxFieldMessageBox(strMessage);
    return TRUE;
}

BOOL AfxCodePageHolds(LPCWSTR lpszText, int nLength)
{
    if (nLength <= 0)
        return TRUE;
    BOOL bReplaced = FALSE;
    const int nBytes = ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, lpszText, nLength, nullptr, 0, nullptr,
                                             &bReplaced);
    return nBytes > 0 && !bReplaced;
}
