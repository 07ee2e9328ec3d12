/*
 * Answers CreateInstance with a QueryInterface on the existing server object, whose references
 * HasClients looks at, and keeps its own count of locks beside it.
 */
#include "ServerClassFactory.h"
#include "DriverServerObject.h"

STDMETHODIMP CServerClassFactory::QueryInterface(REFIID riid, void** ppv)
{
    if (!ppv)
        return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IClassFactory) {
        *ppv = static_cast<IClassFactory*>(this);
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP CServerClassFactory::CreateInstance(IUnknown* outer, REFIID riid, void** ppv)
{
    if (!ppv)
        return E_POINTER;
    *ppv = nullptr;
    if (outer)
        return CLASS_E_NOAGGREGATION;
    return m_server.QueryInterface(riid, ppv);
}

STDMETHODIMP CServerClassFactory::LockServer(BOOL lock)
{
    // An unlock without a matching lock changes nothing, so the count stays at 0 or above.
    if (lock)
        ++m_locks;
    else if (m_locks > 0 && --m_locks == 0)
        CheckUnused();
    return S_OK;
}

void CServerClassFactory::CheckUnused()
{
    if (m_locks == 0 && !m_server.HasClients() && m_onUnused)
        m_onUnused();
}
