// CDeviceObj: the program's working copy of one device (one PLC on a
// channel, with a primary and a backup station): its 41 properties as text,
// the driver object id, its item in the configuration tree and the document.
//
// Unlike the channel and data-block objects, a new id reloads the object at
// once, and a load fills only the current values: the comparison values stay
// empty, so that saving sends every property that is not empty.
//
// Accessors address a property by its slot (see DeviceCatalog.h); a text
// reads as the slot's empty text (DeviceEmptyText) when it is empty. Setters
// only change the value text and return TRUE; nothing checks a range.
#pragma once
#include "Afx.h"
#include "model/DeviceCatalog.h"
#include "model/PropertyObject.h"

class CDeviceObj : public CPropertyObject<CDeviceObj, DEVICE_PROP_COUNT>
{
public:
    static const LPCSTR* PropKeys() { return g_deviceObjectKeys; }

    // Stores the id and reloads the object when the id is a new one.
    BOOL SetId(long nId);
    // Fills only the current values; m_orig is never written. TRUE only when
    // every property came back accepted.
    BOOL Load();
    BOOL Create(long* pNewId);
    // *pbAccepted, when given: whether the server took any of the changes.
    BOOL SaveChanges(BOOL* pbAccepted = nullptr);
    // Writes only what differs from pBefore, the device's values as
    // CopyValuesTo took them: a dialog's edits, not the whole device.
    BOOL SaveChangesSince(const CDataObj* pBefore, BOOL* pbAccepted = nullptr);

    BOOL SetEnabled(BOOL bValue) { return SetFlag(DeviceSlot::EnabledNum, bValue); }
    BOOL IsEnabled() const { return IsFlag(DeviceSlot::EnabledNum); }

    // Any property by its slot.
    CString GetText(DeviceSlot slot) const { return Record(slot).GetText(DeviceEmptyText(slot)); }
    BOOL SetText(DeviceSlot slot, const CString& strValue) { return Record(slot).SetText(strValue); }
    int GetNumber(DeviceSlot slot) const { return Record(slot).GetNumber(); }
    BOOL SetNumber(DeviceSlot slot, int nValue) { return Record(slot).SetNumber(nValue); }
    BOOL IsFlag(DeviceSlot slot) const { return Record(slot).IsFlag(); }
    BOOL SetFlag(DeviceSlot slot, BOOL bValue) { return Record(slot).SetFlag(bValue); }

private:
    CDataObj& Record(DeviceSlot slot) { return m_props[SlotIndex(slot)]; }
    const CDataObj& Record(DeviceSlot slot) const { return m_props[SlotIndex(slot)]; }
};
