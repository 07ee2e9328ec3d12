// The communication ways on which the device pane's shared edits carry a
// property, each list ending in 0, for the pane's own files: the writers
// choose their property by them and the setters store only on them.
#pragma once
#include <windows.h>
#include "device/CommWay.h"

const int kRackWays[] = { WAY_MPI_CIF, WAY_TCPIP, WAY_PCCP, 0 };
const int kTcpWays[] = { WAY_TCPIP, 0 };
const int kS5Ways[] = { WAY_S5_TCPIP, 0 };
const int kFmsWays[] = { WAY_FMS_CIF, 0 };
const int kPortWays[] = { WAY_TCPIP, WAY_MPI_NETLINK, 0 };

inline BOOL WayIn(const int* pWays, int nWay)
{
    for (; *pWays; ++pWays)
        if (*pWays == nWay)
            return TRUE;
    return FALSE;
}
