// When the server's class object calls the server unused: only once neither
// a lock nor a client of the server object is left, whichever goes last.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "DriverServerCore.h"
#include "DriverServerObject.h"
#include "ServerClassFactory.h"

namespace {

struct UnusedCase {
    const char* steps;     // C create, R release the newest, L lock, U unlock
    const char* unused;    // after each step: how often the server was called unused
};

TEST(ServerClassFactory, CallsTheServerUnusedWhenNeitherLockNorClientIsLeft)
{
    const UnusedCase cases[] = {
        { "CR", "01" },
        { "CCRR", "0001" },
        { "LU", "01" },
        { "LCRU", "0001" },
        { "LCUR", "0001" },
        { "CLRCUR", "000001" },
    };
    for (const UnusedCase& c : cases) {
        SCOPED_TRACE(c.steps);
        CDriverServerCore core;
        auto* server = new CDriverServerObject(core, nullptr);
        CServerClassFactory factory(*server);
        int unused = 0;
        factory.SetOnUnused([&unused] { ++unused; });
        server->SetOnLastClientGone([&factory] { factory.CheckUnused(); });

        std::vector<IDriverServer*> clients;
        std::string seen;
        for (const char* step = c.steps; *step; ++step) {
            if (*step == 'C') {
                IDriverServer* client = nullptr;
                ASSERT_EQ(factory.CreateInstance(nullptr, IID_IDriverServer, reinterpret_cast<void**>(&client)), S_OK);
                clients.push_back(client);
            } else if (*step == 'R') {
                clients.back()->Release();
                clients.pop_back();
            } else {
                factory.LockServer(*step == 'L');
            }
            seen += std::to_string(unused);
        }
        EXPECT_EQ(seen, c.unused);
        server->SetOnLastClientGone(nullptr);
        server->Release();
    }
}

} // namespace
