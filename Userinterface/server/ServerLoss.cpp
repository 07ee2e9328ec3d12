/*
 * Sorts call results into server gone, object gone or neither, and reports a lost server to the
 * one registered handler, which is held here but not owned.
 */
#include "server/ServerLoss.h"

namespace {

CServerLossHandler* g_pServerLossHandler = nullptr;

}

BOOL IsServerGone(HRESULT hr)
{
    return hr == HRESULT_FROM_WIN32(RPC_S_SERVER_UNAVAILABLE) || hr == HRESULT_FROM_WIN32(RPC_S_UNKNOWN_IF)
           || hr == RPC_E_DISCONNECTED || hr == RPC_E_CALL_CANCELED;
}

BOOL IsObjectGone(HRESULT hr)
{
    return hr == E_HANDLE;
}

void SetServerLossHandler(CServerLossHandler* pHandler)
{
    g_pServerLossHandler = pHandler;
}

BOOL TakeServerLoss(HRESULT hr)
{
    if (!IsServerGone(hr))
        return FALSE;
    if (g_pServerLossHandler)
        g_pServerLossHandler->ServerLost();
    return TRUE;
}
