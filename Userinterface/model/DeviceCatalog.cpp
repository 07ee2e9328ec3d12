/*
 * Builds the device keys in three passes over one property list: general and "Primary" keys,
 * "Backup" keys, then settings. The passes must keep the order of those in DeviceSlot, or keys
 * would land on other slots.
 */
#include "model/DeviceCatalog.h"

const LPCSTR g_deviceObjectKeys[DEVICE_PROP_COUNT] = {
#define DEVICE_GENERAL(key, ...) #key,
#define DEVICE_STATION(key, ...) "Primary" #key,
#define DEVICE_SETTING(key, ...)
#define DEVICE_KEY(key, ...)
#include "model/DeviceProperties.h"
#define DEVICE_GENERAL(key, ...)
#define DEVICE_STATION(key, ...) "Backup" #key,
#define DEVICE_SETTING(key, ...)
#define DEVICE_KEY(key, ...)
#include "model/DeviceProperties.h"
#define DEVICE_GENERAL(key, ...)
#define DEVICE_STATION(key, ...)
#define DEVICE_SETTING(key, ...) #key,
#define DEVICE_KEY(key, ...) #key,
#include "model/DeviceProperties.h"
};

LPCSTR DeviceEmptyText(DeviceSlot slot)
{
    switch (slot) {
#define DEVICE_GENERAL(key, ...)
// One station row yields two labels, so PrimaryStation and BackupStation share one text.
#define DEVICE_STATION(key, kind, shown, ...) \
    case DeviceSlot::Primary##key:            \
    case DeviceSlot::Backup##key:             \
        return shown;
#define DEVICE_SETTING(key, kind, shown, ...) \
    case DeviceSlot::key:                     \
        return shown;
#define DEVICE_KEY(key, ...)
#include "model/DeviceProperties.h"
    // General and DEVICE_KEY rows expand to no case and end here.
    default:
        return "";
    }
}
