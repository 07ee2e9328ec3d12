// The answers that say the driver server's process is gone, and the one
// path the program takes on them. Where such an answer comes back nothing
// is shown: the lost-server handler (the document) is told, and its
// lost-server path says it once. An answer that says the object is gone
// (another client deleted it) is no refusal either: the server watch's
// reload of the tree follows it.
#pragma once
#include <windows.h>

// The RPC layer's "server unavailable" and "unknown interface", a proxy's
// "disconnected", which is also the answer of a call made without a
// server, and a call the user gave up in the not-responding dialog.
BOOL IsServerGone(HRESULT hr);
// The id names no object of the server, or none any more.
BOOL IsObjectGone(HRESULT hr);

// Whoever takes the lost-server path.
class CServerLossHandler
{
public:
    virtual ~CServerLossHandler() = default;
    // A call found the server gone; called once per call that found it.
    virtual void ServerLost() = 0;
};

// The document sets itself when it is made and null before it goes; while
// none is set, a lost server is only kept quiet.
void SetServerLossHandler(CServerLossHandler* pHandler);

// TRUE when hr says the server is gone, after telling the handler: the
// caller shows nothing for it.
BOOL TakeServerLoss(HRESULT hr);
