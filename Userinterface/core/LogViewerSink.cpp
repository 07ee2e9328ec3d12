/*
 * Receives the driver server's log records as a COM sink and passes them to the scope window.
 * Create makes the object through Init; Advise then subscribes it, and the server calls back into
 * OnData, GetFilter and SetFilter. These three test m_bAdvised first and then ask ScopeServes,
 * which ends the subscription once the scope is closed. Callers through IDispatch reach the same
 * methods by way of the type information that Init loads.
 */
#include "core/LogViewerSink.h"
#include "core/LogViewerLib.h"

CLogViewerSink* g_pLogViewerSink = nullptr;

namespace {

// The scope takes a record's byte count as 16 bits. A longer record goes in
// pieces of whole characters.
const UINT kMaxPiece = 0xFFFE;

}

CLogViewerSink::CLogViewerSink()
    : m_pTypeInfo(nullptr), m_pSource(nullptr), m_bAdvised(FALSE), m_nCookie(0), m_nRefCount(0)
{
}

CLogViewerSink::~CLogViewerSink()
{
    // Unadvise still needs m_pSource, so it comes before the release below. A sink that has
    // already unsubscribed leaves the scope window alone.
    if (m_bAdvised) {
        Unadvise();
        DSCloseScope();
    }
    // A server that still holds the sink can't reach the deleted object.
    ::CoDisconnectObject(static_cast<ILogViewerSink*>(this), 0);
    if (m_pTypeInfo)
        m_pTypeInfo->Release();
    if (m_pSource)
        m_pSource->Release();
}

CLogViewerSink* CLogViewerSink::Create(IDriverLogSource* pSource)
{
    CLogViewerSink* pSink = new CLogViewerSink;
    if (pSink->Init(pSource))
        return pSink;
    // The destructor copes with a half-filled object: it releases just the pointers that Init has
    // set.
    delete pSink;
    return nullptr;
}

BOOL CLogViewerSink::Init(IDriverLogSource* pSource)
{
    if (!pSource)
        return FALSE;
    ITypeLib* pLib = nullptr;
    if (FAILED(::LoadRegTypeLib(LIBID_KVBDriverLib, 7, 0, 9, &pLib)))
        return FALSE;
    HRESULT hr = pLib->GetTypeInfoOfGuid(IID_ILogViewerSink, &m_pTypeInfo);
    // The type information is a reference of its own, so the library can go before the result is
    // looked at.
    pLib->Release();
    if (FAILED(hr)) {
        m_pTypeInfo = nullptr;
        return FALSE;
    }
    // The source is taken last, so a failed Init holds no reference on it.
    pSource->AddRef();
    m_pSource = pSource;
    return TRUE;
}

BOOL CLogViewerSink::Advise()
{
    // A second subscription would overwrite m_nCookie, and the first could then no longer be
    // ended.
    if (m_bAdvised)
        return TRUE;
    if (!m_pSource || FAILED(m_pSource->Advise(static_cast<ILogViewerSink*>(this), 0, &m_nCookie)))
        return FALSE;
    m_bAdvised = TRUE;
    return TRUE;
}

void CLogViewerSink::Unadvise()
{
    if (!m_bAdvised)
        return;
    // Cleared before the outgoing call: a call that comes in meanwhile finds the sink
    // unsubscribed, and a nested Unadvise returns at once.
    m_bAdvised = FALSE;
    m_pSource->Unadvise(m_nCookie);
}

STDMETHODIMP CLogViewerSink::QueryInterface(REFIID riid, void** ppv)
{
    if (!ppv)
        return E_INVALIDARG;
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_ILogViewerSink) {
        *ppv = static_cast<ILogViewerSink*>(this);
        AddRef();
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) CLogViewerSink::AddRef()
{
    return static_cast<ULONG>(::InterlockedIncrement(&m_nRefCount));
}

STDMETHODIMP_(ULONG) CLogViewerSink::Release()
{
    return static_cast<ULONG>(::InterlockedDecrement(&m_nRefCount));
}

STDMETHODIMP CLogViewerSink::GetTypeInfoCount(UINT* pctinfo)
{
    if (!pctinfo)
        return E_INVALIDARG;
    *pctinfo = 1;
    return S_OK;
}

STDMETHODIMP CLogViewerSink::GetTypeInfo(UINT iTInfo, LCID, ITypeInfo** ppTInfo)
{
    if (!ppTInfo)
        return E_INVALIDARG;
    *ppTInfo = nullptr;
    if (iTInfo != 0)
        return DISP_E_BADINDEX;
    if (!m_pTypeInfo)
        return E_FAIL;
    m_pTypeInfo->AddRef();
    *ppTInfo = m_pTypeInfo;
    return S_OK;
}

STDMETHODIMP CLogViewerSink::GetIDsOfNames(REFIID, LPOLESTR* rgszNames, UINT cNames, LCID, DISPID* rgDispId)
{
    if (!m_pTypeInfo)
        return E_FAIL;
    return ::DispGetIDsOfNames(m_pTypeInfo, rgszNames, cNames, rgDispId);
}

STDMETHODIMP CLogViewerSink::Invoke(DISPID dispIdMember, REFIID, LCID, WORD wFlags, DISPPARAMS* pDispParams,
                                    VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr)
{
    if (!m_pTypeInfo)
        return E_FAIL;
    // The pointer must be of the interface that m_pTypeInfo describes, because DispInvoke calls
    // the method through that interface's table.
    return ::DispInvoke(static_cast<ILogViewerSink*>(this), m_pTypeInfo, dispIdMember, wFlags, pDispParams,
                        pVarResult, pExcepInfo, puArgErr);
}

BOOL CLogViewerSink::ScopeServes()
{
    // Looks at the scope alone; the callers have tested m_bAdvised before.
    if (DSIsScopeOpen())
        return TRUE;
    Unadvise();
    return FALSE;
}

STDMETHODIMP CLogViewerSink::OnData(BSTR data)
{
    if (!m_bAdvised)
        return E_FAIL;
    if (!ScopeServes())
        return S_OK;
    const BYTE* pBytes = data ? reinterpret_cast<const BYTE*>(data) : reinterpret_cast<const BYTE*>(L"");
    UINT nLeft = ::SysStringByteLen(data);
    // The body runs at least once, so an empty or null record still reaches the scope, with count
    // 0. A record of 70000 bytes goes as 65534 and 4466; the even limit keeps a two-byte character
    // in one piece.
    do {
        UINT nPiece = nLeft < kMaxPiece ? nLeft : kMaxPiece;
        DSSendScopeData(pBytes, static_cast<WORD>(nPiece));
        pBytes += nPiece;
        nLeft -= nPiece;
    } while (nLeft > 0);
    return S_OK;
}

STDMETHODIMP CLogViewerSink::GetFilter(LONG* filter)
{
    if (!filter)
        return E_POINTER;
    *filter = -1;
    // The -1 set above remains the answer when the sink is unsubscribed or the scope is closed; in
    // the second case the call still succeeds.
    if (!m_bAdvised)
        return E_FAIL;
    if (ScopeServes())
        *filter = DSGetFilter();
    return S_OK;
}

STDMETHODIMP CLogViewerSink::SetFilter(LONG filter)
{
    if (!m_bAdvised)
        return E_FAIL;
    if (ScopeServes())
        DSSetFilter(filter);
    return S_OK;
}
