// The keys of a channel's properties, by slot. A slot is the one identity of
// a channel property: the channel object's records, its accessors and the
// channel pane's writers all address a property by its slot. Most
// properties come as a primary and a backup twin at consecutive slots; the
// backup key carries "Bup" in front of or behind the primary key.
#pragma once
#include <windows.h>

const int CHANNEL_PROP_COUNT = 211;

// The keys the channel object loads, creates and saves with.
extern const LPCSTR g_channelObjectKeys[CHANNEL_PROP_COUNT];

// The key the channel pane writes a slot under: the object's key, except
// that the pane writes the address syntax as a number (slot 7), never writes
// the MPI/TS ports (slots 30, 31: null) and names the backup MPI/CIF
// connection type like its primary (slot 61).
LPCSTR ChannelPaneKey(int nSlot);
