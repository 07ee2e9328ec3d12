/*
 * Turns the property list into the table of key strings. The row macros emit keys in the order the
 * ChannelSlot enum uses, so a slot indexes the table directly.
 */
#include "model/ChannelCatalog.h"

const LPCSTR g_channelObjectKeys[CHANNEL_PROP_COUNT] = {
#define CHANNEL_KEY(key, ...) #key,
#define CHANNEL_KEY_PAIR(key, backup, ...) #key, #backup,
#define CHANNEL_PAIR(key, backup, ...) #key, #backup,
#define CHANNEL_TEXT_PAIR(key, backup, ...) #key, #backup,
#define CHANNEL_QUAD(mpi, mpiBackup, pb, pbBackup, ...) #mpi, #mpiBackup, #pb, #pbBackup,
#define CHANNEL_SINGLE(key, ...) #key,
#define CHANNEL_FLAG(key, ...) #key,
#include "model/ChannelProperties.h"
};

LPCSTR ChannelPaneKey(int nSlot)
{
    switch (static_cast<ChannelSlot>(nSlot)) {
    case ChannelSlot::IOAddrSyntax:
        return "IOAddrSyntaxNum";
    case ChannelSlot::PortMPITS:
    case ChannelSlot::BupPortMPITS:
        return nullptr;
    case ChannelSlot::BupConnTypeMPICif:
        return "BupConnTypeMPICifNum";
    default:
        // nSlot must lie in 0 to CHANNEL_PROP_COUNT - 1; it is not checked.
        return g_channelObjectKeys[nSlot];
    }
}
