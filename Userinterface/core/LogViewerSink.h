// CLogViewerSink: the subscriber to the driver server's log stream. It
// holds a reference on the log source it was given.
//
// This version subscribes and unsubscribes; the records it receives go
// nowhere yet (the log viewer is not attached).
#pragma once
#include "Afx.h"
#include "DriverServer.h"

class CLogViewerSink : public ILogViewerSink
{
public:
    CLogViewerSink();
    // Unsubscribes when still subscribed and lets the source go.
    virtual ~CLogViewerSink();

    // Takes the source to subscribe to; FALSE when the sink can't serve it.
    BOOL Init(IDriverLogSource* pSource);
    // Subscribes to the source; TRUE when subscribed.
    BOOL Advise();
    // Unsubscribes, whatever the source answers.
    void Unadvise();
    // The source it was given; null before Init.
    IDriverLogSource* GetLogSource() const { return m_pSource; }

    // IUnknown: the count only counts; the owner deletes the object.
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;
    // IDispatch: the sink is called through its interface only.
    STDMETHODIMP GetTypeInfoCount(UINT* pctinfo) override;
    STDMETHODIMP GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) override;
    STDMETHODIMP GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid, DISPID* rgDispId) override;
    STDMETHODIMP Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams,
                        VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr) override;
    // ILogViewerSink
    STDMETHODIMP OnData(BSTR data) override;
    STDMETHODIMP GetFilter(LONG* filter) override;
    STDMETHODIMP SetFilter(LONG filter) override;

private:
    CLogViewerSink(const CLogViewerSink&) = delete;
    CLogViewerSink& operator=(const CLogViewerSink&) = delete;

    IDriverLogSource* m_pSource;
    BOOL m_bAdvised;
    LONG m_nCookie;
    LONG m_nRefCount;
};

// The one sink, owned by the main frame; null while there is none.
extern CLogViewerSink* g_pLogViewerSink;
