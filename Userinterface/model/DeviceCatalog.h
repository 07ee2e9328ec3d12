// The slots and keys of a device's properties. A slot is the one identity of
// a device property: the device object's records, the device pane's setters
// and writers and the dialogs that copy a device address a property by its
// slot, named after its key (DeviceProperties.h lists them). The slots run:
// the general properties, the primary station's, the backup station's in
// the same order, the device's settings.
#pragma once
#include <windows.h>

enum class DeviceSlot {
#define DEVICE_GENERAL(key, ...) key,
#define DEVICE_STATION(key, ...) Primary##key,
#define DEVICE_SETTING(key, ...)
#define DEVICE_KEY(key, ...)
#include "model/DeviceProperties.h"
#define DEVICE_GENERAL(key, ...)
#define DEVICE_STATION(key, ...) Backup##key,
#define DEVICE_SETTING(key, ...)
#define DEVICE_KEY(key, ...)
#include "model/DeviceProperties.h"
#define DEVICE_GENERAL(key, ...)
#define DEVICE_STATION(key, ...)
#define DEVICE_SETTING(key, ...) key,
#define DEVICE_KEY(key, ...) key,
#include "model/DeviceProperties.h"
    Count
};

const int DEVICE_PROP_COUNT = static_cast<int>(DeviceSlot::Count);
static_assert(DEVICE_PROP_COUNT == 41, "the driver keeps 41 properties per device");

constexpr int SlotIndex(DeviceSlot slot) { return static_cast<int>(slot); }

// A station property's twin lies this many slots after its primary slot.
const int DEVICE_BACKUP_OFFSET = SlotIndex(DeviceSlot::BackupStation) - SlotIndex(DeviceSlot::PrimaryStation);

constexpr DeviceSlot BackupOf(DeviceSlot primary)
{
    return static_cast<DeviceSlot>(SlotIndex(primary) + DEVICE_BACKUP_OFFSET);
}

// The keys the device object loads, creates and saves with.
extern const LPCSTR g_deviceObjectKeys[DEVICE_PROP_COUNT];

// What the device object gives for an empty value of the slot: "None" for
// the stations, racks and slots and the parallel services, else the empty
// text.
LPCSTR DeviceEmptyText(DeviceSlot slot);
