/*
 * Decides how long the thread's outgoing calls may wait, comparing the elapsed times COM passes in
 * with one shared delay. Busy servers are handled by RetryRejectedCall, silent ones by
 * MessagePending, which remembers earlier waits and the user's choice in members between its
 * calls. Register must succeed before COM asks anything here.
 */
#include "AfxOleFilter.h"
#include "AfxNotResponding.h"

namespace {

// How long a busy server is left alone before it is asked again.
const DWORD kRetryInterval = 100;

} // namespace

COleMessageFilter::~COleMessageFilter()
{
    Revoke();
}

BOOL COleMessageFilter::Register()
{
    // Registering twice would hand this filter back as its own predecessor and lose the earlier
    // one.
    if (m_bRegistered)
        return TRUE;
    m_bRegistered = SUCCEEDED(::CoRegisterMessageFilter(this, &m_pPrevious));
    return m_bRegistered;
}

void COleMessageFilter::Revoke()
{
    if (!m_bRegistered)
        return;
    IMessageFilter* pMine = nullptr;
    ::CoRegisterMessageFilter(m_pPrevious, &pMine);
    // Drops the reference that Register received with the earlier filter; pMine needs no such
    // call, since this class counts no references.
    if (m_pPrevious)
        m_pPrevious->Release();
    m_pPrevious = nullptr;
    m_bRegistered = FALSE;
}

STDMETHODIMP COleMessageFilter::QueryInterface(REFIID riid, void** ppv)
{
    if (riid == IID_IUnknown || riid == IID_IMessageFilter) {
        *ppv = static_cast<IMessageFilter*>(this);
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP_(DWORD) COleMessageFilter::HandleInComingCall(DWORD, HTASK, DWORD, LPINTERFACEINFO)
{
    return SERVERCALL_ISHANDLED;
}

STDMETHODIMP_(DWORD) COleMessageFilter::RetryRejectedCall(HTASK, DWORD dwTickCount, DWORD dwRejectType)
{
    if (dwRejectType != SERVERCALL_RETRYLATER || dwTickCount >= m_nTimeout)
        return static_cast<DWORD>(-1);
    // COM retries at once for values below 100, so this is the shortest real pause.
    return kRetryInterval;
}

STDMETHODIMP_(DWORD) COleMessageFilter::MessagePending(HTASK, DWORD dwTickCount, DWORD)
{
    if (m_bGivenUp)
        return PENDINGMSG_CANCELCALL;
    // A call made while the dialog stands (from a paint) waits on quietly.
    if (m_bInDialog)
        return PENDINGMSG_WAITDEFPROCESS;
    // A call's wait only grows, so a drop from 7000 to 200 means a new call, which gets the full
    // delay.
    if (dwTickCount < m_dwLastWait)
        m_dwWaitedAgainAt = 0;
    m_dwLastWait = dwTickCount;
    // With a delay of 5000 the dialog first comes at 5000; if the user waits again there, it
    // returns at 10000.
    if (dwTickCount - m_dwWaitedAgainAt < m_nTimeout)
        return PENDINGMSG_WAITDEFPROCESS;

    m_bInDialog = TRUE;
    CNotRespondingDialog dialog;
    const BOOL bGiveUp = dialog.DoModal() == IDABORT;
    m_bInDialog = FALSE;
    if (!bGiveUp) {
        m_dwWaitedAgainAt = dwTickCount;
        return PENDINGMSG_WAITDEFPROCESS;
    }
    m_bGivenUp = TRUE;
    return PENDINGMSG_CANCELCALL;
}

COleMessageFilter* AfxOleGetMessageFilter()
{
    static COleMessageFilter filter;
    return &filter;
}
