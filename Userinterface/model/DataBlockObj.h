// CDataBlockObj: the program's working copy of one data block (one polled
// address range of a device): its 23 properties as text, the values as last
// loaded to compare against, the driver object id, its item in the
// configuration tree and the document.
//
// Accessors address a property by its slot (see DataBlockCatalog.h); a text
// reads as the slot's empty text (DataBlockEmptyText) when it is empty.
// Setters only change the value text and return TRUE; nothing checks a
// range, except the block write mode's.
#pragma once
#include "Afx.h"
#include "model/DataBlockCatalog.h"
#include "model/PropertyObject.h"

class CDataBlockObj : public CPropertyObject<CDataBlockObj, DATABLOCK_PROP_COUNT>
{
public:
    static const LPCSTR* PropKeys() { return g_dataBlockObjectKeys; }

    BOOL Create(long* pNewId);
    // *pbAccepted, when given: whether the server took any of the changes.
    BOOL SaveChanges(BOOL* pbAccepted = nullptr);

    BOOL SetEnabled(BOOL bValue) { return SetFlag(DataBlockSlot::EnabledNum, bValue); }
    BOOL IsEnabled() const { return IsFlag(DataBlockSlot::EnabledNum); }

    // Any property by its slot.
    CString GetText(DataBlockSlot slot) const { return Record(slot).GetText(DataBlockEmptyText(slot)); }
    BOOL SetText(DataBlockSlot slot, const CString& strValue) { return Record(slot).SetText(strValue); }
    int GetNumber(DataBlockSlot slot) const { return Record(slot).GetNumber(); }
    BOOL SetNumber(DataBlockSlot slot, int nValue) { return Record(slot).SetNumber(nValue); }
    BOOL IsFlag(DataBlockSlot slot) const { return Record(slot).IsFlag(); }
    BOOL SetFlag(DataBlockSlot slot, BOOL bValue) { return Record(slot).SetFlag(bValue); }

    // Modes 0 to 3; any other value is not stored and answers FALSE.
    BOOL SetBlockWriteMode(UINT nMode);
    // 0 to 3 for the texts "0" to "3", -1 for any other text.
    int GetBlockWriteMode() const;
    // The row of the data-type code in the data-type list; 0 for a code
    // the list has no row of its own for.
    int GetDataTypeIndex() const;

private:
    CDataObj& Record(DataBlockSlot slot) { return m_props[SlotIndex(slot)]; }
    const CDataObj& Record(DataBlockSlot slot) const { return m_props[SlotIndex(slot)]; }
};
