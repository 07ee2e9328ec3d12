// CDataBlockObj: the program's working copy of one data block (one polled
// address range of a device): its 23 properties as text, the values as last
// loaded to compare against, the driver object id, its item in the
// configuration tree and the document.
//
// Accessors address a property by its slot (see DataBlockCatalog.h and
// SlotObject.h); a text reads as the slot's empty text (DataBlockEmptyText)
// when it is empty. Setters only change the value text and return TRUE;
// nothing checks a range, except the block write mode's.
#pragma once
#include "Afx.h"
#include "model/DataBlockCatalog.h"
#include "model/SlotObject.h"

class CDataBlockObj : public CSlotObject<CDataBlockObj, DATABLOCK_PROP_COUNT, DataBlockSlot>
{
public:
    static const LPCSTR* PropKeys() { return g_dataBlockObjectKeys; }
    static LPCSTR EmptyText(DataBlockSlot slot) { return DataBlockEmptyText(slot); }

    BOOL Create(long* pNewId);
    // *pbAccepted, when given: whether the server took any of the changes.
    BOOL SaveChanges(BOOL* pbAccepted = nullptr);

    // Modes 0 to 3; any other value is not stored and answers FALSE.
    BOOL SetBlockWriteMode(UINT nMode);
    // 0 to 3 for the texts "0" to "3", -1 for any other text.
    int GetBlockWriteMode() const;
    // The row of the data-type code in the data-type list; 0 for a code
    // the list has no row of its own for.
    int GetDataTypeIndex() const;
};
