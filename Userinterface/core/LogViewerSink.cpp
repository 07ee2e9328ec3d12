#include "LogViewerSink.h"

CLogViewerSink* g_pLogViewerSink = nullptr;

CLogViewerSink::CLogViewerSink() : m_pSource(nullptr), m_bAdvised(FALSE), m_nCookie(0), m_nRefCount(0)
{
}

CLogViewerSink::~CLogViewerSink()
{
    Unadvise();
    if (m_pSource)
        m_pSource->Release();
}

BOOL CLogViewerSink::Init(IDriverLogSource* pSource)
{
    if (!pSource)
        return FALSE;
    pSource->AddRef();
    if (m_pSource)
        m_pSource->Release();
    m_pSource = pSource;
    return TRUE;
}

BOOL CLogViewerSink::Advise()
{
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
    return static_cast<ULONG>(InterlockedIncrement(&m_nRefCount));
}

STDMETHODIMP_(ULONG) CLogViewerSink::Release()
{
    return static_cast<ULONG>(InterlockedDecrement(&m_nRefCount));
}

STDMETHODIMP CLogViewerSink::GetTypeInfoCount(UINT* pctinfo)
{
    if (!pctinfo)
        return E_INVALIDARG;
    *pctinfo = 0;
    return S_OK;
}

STDMETHODIMP CLogViewerSink::GetTypeInfo(UINT, LCID, ITypeInfo** ppTInfo)
{
    if (ppTInfo)
        *ppTInfo = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP CLogViewerSink::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*)
{
    return E_NOTIMPL;
}

STDMETHODIMP CLogViewerSink::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*)
{
    return E_NOTIMPL;
}

STDMETHODIMP CLogViewerSink::OnData(BSTR)
{
    return m_bAdvised ? S_OK : E_FAIL;
}

STDMETHODIMP CLogViewerSink::GetFilter(LONG* filter)
{
    if (!filter)
        return E_INVALIDARG;
    *filter = -1;
    return E_FAIL;
}

STDMETHODIMP CLogViewerSink::SetFilter(LONG)
{
    return m_bAdvised ? S_OK : E_FAIL;
}
