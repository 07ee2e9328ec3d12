// CLogViewerSink: the subscriber to the driver server's log stream. While
// subscribed it hands each record the server sends to the log viewer's
// scope window; it unsubscribes itself when it finds the scope closed. Its
// owner deletes it: the reference count only counts. It holds a reference
// on the log source it serves.
#pragma once
#include "Afx.h"
#include "DriverServer.h"

class CLogViewerSink : public ILogViewerSink
{
public:
    CLogViewerSink();
    // Unsubscribes (and closes the scope) when still subscribed, cuts the
    // server's connections to the object and lets the source go.
    virtual ~CLogViewerSink();

    // A new sink initialised with the source; null when it can't serve it.
    static CLogViewerSink* Create(IDriverLogSource* pSource);

    // Takes the sink's type information and the source; FALSE when the
    // registered type library can't be had.
    BOOL Init(IDriverLogSource* pSource);
    // Subscribes to the source; TRUE when subscribed.
    BOOL Advise();
    // Unsubscribes, whatever the source answers.
    void Unadvise();
    BOOL IsAdvised() const { return m_bAdvised; }
    // The source it serves; null before Init.
    IDriverLogSource* GetLogSource() const { return m_pSource; }

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;
    // IDispatch, through the type information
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

    // Subscribed and the scope open; else unsubscribes when the scope has
    // been closed meanwhile.
    BOOL ScopeServes();

    ITypeInfo* m_pTypeInfo;
    IDriverLogSource* m_pSource;
    BOOL m_bAdvised;
    LONG m_nCookie;
    LONG m_nRefCount;
};

// The one sink, owned by the main frame; null while there is none.
extern CLogViewerSink* g_pLogViewerSink;
