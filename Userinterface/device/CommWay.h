// The communication ways of a channel, as the driver stores them in
// "CommWay" (the values of KVB_CommWay_dct). The device and data-block panes
// lay themselves out by the primary way of the current channel.
#pragma once

enum CommWay
{
    WAY_MPI_TS = 1,
    WAY_MPI_SER = 2,
    WAY_MPI_CIF = 3,
    WAY_TCPIP = 4,
    WAY_MPI_NETLINK = 5,
    WAY_PCCP = 6,
    WAY_S5_TCPIP = 7,
    WAY_FMS_CIF = 8,
    WAY_PPI_NETLINK = 9,
    WAY_DP_CIFX = 10,
    WAY_PN_CIFX = 11,
    WAY_EC_CIFX = 12,
    WAY_CC_CIFX = 13,
    WAY_DN_CIFX = 14,
    WAY_EIP_CIFX = 15,
    WAY_NONE = 16,
};
