// COleMessageFilter: the thread's answers to COM while an outgoing call
// waits for its server. Calls coming in meanwhile are taken; a server that
// answers "busy, retry later" is asked again until the message-pending
// delay has passed, then the call gives up. A call that has waited the
// delay for its answer brings up the not-responding dialog: the user waits
// again (another delay) or gives the call up. A call given up answers
// RPC_E_CALL_CANCELED, and so does every later call at its first pending
// message, until the program lets calls wait again (ResumeCalls, once it
// has a server that answers). AfxOleInit registers the program's one
// filter; AfxOleGetMessageFilter hands it out.
#pragma once
#include <windows.h>
#include <objbase.h>

class COleMessageFilter : public IMessageFilter {
public:
    COleMessageFilter() = default;
    // Revokes the filter if it is registered.
    virtual ~COleMessageFilter();
    COleMessageFilter(const COleMessageFilter&) = delete;
    COleMessageFilter& operator=(const COleMessageFilter&) = delete;

    // Becomes the thread's filter; Revoke puts the earlier one back.
    BOOL Register();
    void Revoke();
    // How long (ms) an outgoing call may wait on a busy server, or for its
    // answer before the not-responding dialog comes.
    void SetMessagePendingDelay(DWORD nTimeout = 5000) { m_nTimeout = nTimeout; }
    DWORD GetMessagePendingDelay() const { return m_nTimeout; }
    // Whether the user gave up a call on the server.
    BOOL IsServerGivenUp() const { return m_bGivenUp; }
    void ResumeCalls() { m_bGivenUp = FALSE; }

    // IUnknown: the object lives as long as its owner, not its references.
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    // IMessageFilter
    STDMETHODIMP_(DWORD) HandleInComingCall(DWORD dwCallType, HTASK htaskCaller, DWORD dwTickCount,
                                            LPINTERFACEINFO lpInterfaceInfo) override;
    // Milliseconds to wait before asking again, or -1 to give up.
    STDMETHODIMP_(DWORD) RetryRejectedCall(HTASK htaskCallee, DWORD dwTickCount, DWORD dwRejectType) override;
    // dwTickCount: how long (ms) the call has waited.
    STDMETHODIMP_(DWORD) MessagePending(HTASK htaskCallee, DWORD dwTickCount, DWORD dwPendingType) override;

private:
    DWORD m_nTimeout = 5000;
    BOOL m_bRegistered = FALSE;
    IMessageFilter* m_pPrevious = nullptr;
    // The wait of the call at its last pending message; a shorter one is
    // another call's.
    DWORD m_dwLastWait = 0;
    // The wait at which the user last chose to wait again (0: not yet).
    DWORD m_dwWaitedAgainAt = 0;
    BOOL m_bInDialog = FALSE;
    BOOL m_bGivenUp = FALSE;
};

// The program's filter, registered by AfxOleInit.
COleMessageFilter* AfxOleGetMessageFilter();
