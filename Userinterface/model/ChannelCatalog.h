// The slots and keys of a channel's properties. A slot is the one identity
// of a channel property: the channel object's records, the channel pane's
// setters and writers and its pages' fields all address a property by its
// slot, named after its key (ChannelProperties.h lists them). Most
// properties come as a primary and a backup twin at consecutive slots; the
// backup key carries "Bup" in front of or behind the primary key.
#pragma once
#include <windows.h>
#include "model/ValueRange.h"

enum class ChannelSlot {
#define CHANNEL_KEY(key, ...) key,
#define CHANNEL_KEY_PAIR(key, backup, ...) key, backup,
#define CHANNEL_PAIR(key, backup, ...) key, backup,
#define CHANNEL_TEXT_PAIR(key, backup, ...) key, backup,
#define CHANNEL_QUAD(mpi, mpiBackup, pb, pbBackup, ...) mpi, mpiBackup, pb, pbBackup,
#define CHANNEL_SINGLE(key, ...) key,
#define CHANNEL_FLAG(key, ...) key,
#include "model/ChannelProperties.h"
    Count
};

const int CHANNEL_PROP_COUNT = static_cast<int>(ChannelSlot::Count);
static_assert(CHANNEL_PROP_COUNT == 211, "the driver keeps 211 properties per channel");

constexpr int SlotIndex(ChannelSlot slot) { return static_cast<int>(slot); }

// The range of the property whose first slot is slot: the values a way page
// takes from the pane as they are.
constexpr ValueRange AcceptedRange(ChannelSlot slot)
{
    switch (slot) {
#define CHANNEL_KEY(key, ...)
#define CHANNEL_KEY_PAIR(key, backup, ...)
#define CHANNEL_PAIR(key, backup, member, backupMember, label, report, accepts, ...) \
    case ChannelSlot::key: return accepts;
#define CHANNEL_TEXT_PAIR(key, ...)
#define CHANNEL_QUAD(mpi, mpiBackup, pb, pbBackup, m1, m2, m3, m4, label, report, accepts, ...) \
    case ChannelSlot::mpi: return accepts;
#define CHANNEL_SINGLE(key, member, label, report, accepts, ...) \
    case ChannelSlot::key: return accepts;
#define CHANNEL_FLAG(key, member, label, report, accepts, ...) \
    case ChannelSlot::key: return accepts;
#include "model/ChannelProperties.h"
    default:
        return AnyValue();
    }
}

// The keys the channel object loads, creates and saves with.
extern const LPCSTR g_channelObjectKeys[CHANNEL_PROP_COUNT];

// The key the channel pane writes a slot under: the object's key, except
// that the pane writes the address syntax as a number, never writes the
// MPI/TS ports (null) and names the backup MPI/CIF connection type like its
// primary.
LPCSTR ChannelPaneKey(int nSlot);
