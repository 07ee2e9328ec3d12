/*
 * Expands the property list once for the keys and once for the empty texts, so both arrays follow
 * the order of DataBlockSlot.
 */
#include "model/DataBlockCatalog.h"

const LPCSTR g_dataBlockObjectKeys[DATABLOCK_PROP_COUNT] = {
#define DATABLOCK_PROPERTY(key, ...) #key,
#include "model/DataBlockProperties.h"
};

LPCSTR DataBlockEmptyText(DataBlockSlot slot)
{
    static const LPCSTR texts[DATABLOCK_PROP_COUNT] = {
#define DATABLOCK_PROPERTY(key, kind, shown, ...) shown,
#include "model/DataBlockProperties.h"
    };
    return texts[SlotIndex(slot)];
}
