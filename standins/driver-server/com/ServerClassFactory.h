// The class object of the driver server: every client gets the one server
// object, so that all of them see the same configuration. It also tells when
// the server is unused: neither a lock nor a client of the object is left.
#pragma once
#include <windows.h>
#include <functional>

class CDriverServerObject;

class CServerClassFactory : public IClassFactory {
public:
    explicit CServerClassFactory(CDriverServerObject& server) : m_server(server) {}

    void SetOnUnused(std::function<void()> callback) { m_onUnused = std::move(callback); }
    // Looks again whether the server is unused; called when the server
    // object's last client has gone, as LockServer(FALSE) does for the locks.
    void CheckUnused();

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }   // lives as long as the process
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override;
    STDMETHODIMP LockServer(BOOL lock) override;

private:
    CDriverServerObject& m_server;
    LONG m_locks = 0;
    std::function<void()> m_onUnused;
};
