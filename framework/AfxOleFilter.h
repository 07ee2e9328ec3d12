// COleMessageFilter: the thread's answers to COM while an outgoing call
// waits for its server. Calls coming in meanwhile are taken; a server that
// answers "busy, retry later" is asked again until the message-pending
// delay has passed, then the call gives up. AfxOleInit registers the
// program's one filter; AfxOleGetMessageFilter hands it out.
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
    // How long (ms) an outgoing call may wait on a busy server.
    void SetMessagePendingDelay(DWORD nTimeout = 5000) { m_nTimeout = nTimeout; }
    DWORD GetMessagePendingDelay() const { return m_nTimeout; }

    // IUnknown: the object lives as long as its owner, not its references.
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    // IMessageFilter
    STDMETHODIMP_(DWORD) HandleInComingCall(DWORD dwCallType, HTASK htaskCaller, DWORD dwTickCount,
                                            LPINTERFACEINFO lpInterfaceInfo) override;
    // Milliseconds to wait before asking again, or -1 to give up.
    STDMETHODIMP_(DWORD) RetryRejectedCall(HTASK htaskCallee, DWORD dwTickCount, DWORD dwRejectType) override;
    STDMETHODIMP_(DWORD) MessagePending(HTASK htaskCallee, DWORD dwTickCount, DWORD dwPendingType) override;

private:
    DWORD m_nTimeout = 5000;
    BOOL m_bRegistered = FALSE;
    IMessageFilter* m_pPrevious = nullptr;
};

// The program's filter, registered by AfxOleInit.
COleMessageFilter* AfxOleGetMessageFilter();
