// The slots and keys of a data block's properties. A slot is the one
// identity of a data-block property: the data-block object's records, the
// data-block pane's writers and the dialogs that copy a block address a
// property by its slot, named after its key (DataBlockProperties.h lists
// them).
#pragma once
#include <windows.h>

enum class DataBlockSlot {
#define DATABLOCK_PROPERTY(key, ...) key,
#include "model/DataBlockProperties.h"
    Count
};

const int DATABLOCK_PROP_COUNT = static_cast<int>(DataBlockSlot::Count);
static_assert(DATABLOCK_PROP_COUNT == 23, "the driver keeps 23 properties per data block");

constexpr int SlotIndex(DataBlockSlot slot) { return static_cast<int>(slot); }

// The keys the data-block object loads, creates and saves with.
extern const LPCSTR g_dataBlockObjectKeys[DATABLOCK_PROP_COUNT];

// What the data-block object gives for an empty value of the slot:
// "Disabled" for the poll times and the access time, else the empty text.
LPCSTR DataBlockEmptyText(DataBlockSlot slot);
