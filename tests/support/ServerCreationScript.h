// The driver server's creation answered with the fake in the test process:
// CoCreateInstanceEx of the driver server's class, through the framework's
// seam, hands out the fake's interfaces. Each request is recorded; the next
// creations can fail as a whole or leave out the log source. Creating any
// other class fails the test.
//
//   FakeDriverServer fake;
//   ServerCreationScript creation(fake);
//   creation.FailNext(0x800706BA);        // the next creation fails as a whole
//   creation.WithoutLogSourceNext();      // the next one gives IDriverServer only
//   creation.Requests()[0].machine        // "" for the local server
#pragma once
#include <deque>
#include <string>
#include <vector>
#include "AfxSeams.h"
#include "FakeDriverServer.h"

class ServerCreationScript {
public:
    struct Request {
        std::string machine;       // the server information's name; "" without one
        DWORD dwClsCtx;
        std::vector<IID> interfaces;
    };

    explicit ServerCreationScript(FakeDriverServer& fake);
    // Puts the earlier seam back; fails for scripted creations that did not happen.
    ~ServerCreationScript();
    ServerCreationScript(const ServerCreationScript&) = delete;
    ServerCreationScript& operator=(const ServerCreationScript&) = delete;

    void FailNext(HRESULT hr);
    void WithoutLogSourceNext();
    const std::vector<Request>& Requests() const { return m_requests; }

private:
    HRESULT Create(REFCLSID rclsid, DWORD dwClsCtx, COSERVERINFO* pServerInfo, DWORD dwCount, MULTI_QI* pResults);

    struct Outcome {
        HRESULT hr;
        bool bLogSource;
    };
    FakeDriverServer& m_fake;
    decltype(AfxSeamSet::createInstance) m_previous;
    std::deque<Outcome> m_next;
    std::vector<Request> m_requests;
};
