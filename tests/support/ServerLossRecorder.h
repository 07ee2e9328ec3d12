// Stands in for the lost-server path while it lives: counts how often a
// call that found the server gone told it.
//
//   ServerLossRecorder losses;
//   ShowDrvError(HRESULT_FROM_WIN32(RPC_S_SERVER_UNAVAILABLE));
//   EXPECT_EQ(losses.nTold, 1);
#pragma once
#include "server/ServerLoss.h"

class ServerLossRecorder : public CServerLossHandler
{
public:
    ServerLossRecorder() { SetServerLossHandler(this); }
    ~ServerLossRecorder() override { SetServerLossHandler(nullptr); }
    ServerLossRecorder(const ServerLossRecorder&) = delete;
    ServerLossRecorder& operator=(const ServerLossRecorder&) = delete;

    void ServerLost() override { ++nTold; }

    int nTold = 0;
};
