// The class object of the driver server: every client gets the one server
// object, so that all of them see the same configuration.
#pragma once
#include <windows.h>
#include <functional>

class CDriverServerObject;

class CServerClassFactory : public IClassFactory {
public:
    explicit CServerClassFactory(CDriverServerObject& server) : m_server(server) {}

    // Called when LockServer(FALSE) drops the last lock.
    void SetOnUnlocked(std::function<void()> callback) { m_onUnlocked = std::move(callback); }
    bool IsLocked() const { return m_locks > 0; }

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }   // lives as long as the process
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override;
    STDMETHODIMP LockServer(BOOL lock) override;

private:
    CDriverServerObject& m_server;
    LONG m_locks = 0;
    std::function<void()> m_onUnlocked;
};
