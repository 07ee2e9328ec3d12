// CDeviceObj: the program's working copy of one device (one PLC on a
// channel, with a primary and a backup station): its 41 properties as text,
// the driver object id, its item in the configuration tree and the document.
//
// Unlike the channel and data-block objects, a new id reloads the object at
// once, and a load fills only the current values: the comparison values stay
// empty, so that saving sends every property that is not empty.
//
// Accessors address a property by its slot (see DeviceCatalog.h and
// SlotObject.h); a text reads as the slot's empty text (DeviceEmptyText)
// when it is empty. Setters
// only change the value text and return TRUE; nothing checks a range.
#pragma once
#include "Afx.h"
#include "model/DeviceCatalog.h"
#include "model/SlotObject.h"

class CDeviceObj : public CSlotObject<CDeviceObj, DEVICE_PROP_COUNT, DeviceSlot>
{
public:
    static const LPCSTR* PropKeys() { return g_deviceObjectKeys; }
    static LPCSTR EmptyText(DeviceSlot slot) { return DeviceEmptyText(slot); }

    // Stores the id and reloads the object when the id is a new one.
    BOOL SetId(long nId);
    // Stores the id alone, for a caller that needs only the id and the
    // item: the next SetId loads the device, whatever its id.
    void SetIdWithoutLoad(long nId)
    {
        m_nId = nId;
        m_bLoadPending = TRUE;
    }
    // Fills only the current values; m_orig is never written. TRUE only when
    // every property came back accepted.
    BOOL Load();
    BOOL Create(long* pNewId);
    // *pbAccepted, when given: whether the server took any of the changes.
    BOOL SaveChanges(BOOL* pbAccepted = nullptr);
    // Writes only what differs from pBefore, the device's values as
    // CopyValuesTo took them: a dialog's edits, not the whole device.
    BOOL SaveChangesSince(const CDataObj* pBefore, BOOL* pbAccepted = nullptr);

private:
    BOOL m_bLoadPending = FALSE;
};
