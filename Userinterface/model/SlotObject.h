// CSlotObject: a property object whose records are one slot each of TSlot
// (the device and the data block): any property by its slot, and the
// enable flag every kind has. A text reads as TObj::EmptyText(slot) while
// it is empty.
#pragma once
#include "model/PropertyObject.h"

template <class TObj, int N, class TSlot>
class CSlotObject : public CPropertyObject<TObj, N>
{
public:
    CString GetText(TSlot slot) const { return Record(slot).GetText(TObj::EmptyText(slot)); }
    BOOL SetText(TSlot slot, const CString& strValue) { return Record(slot).SetText(strValue); }
    int GetNumber(TSlot slot) const { return Record(slot).GetNumber(); }
    BOOL SetNumber(TSlot slot, int nValue) { return Record(slot).SetNumber(nValue); }
    BOOL IsFlag(TSlot slot) const { return Record(slot).IsFlag(); }
    BOOL SetFlag(TSlot slot, BOOL bValue) { return Record(slot).SetFlag(bValue); }

    BOOL SetEnabled(BOOL bValue) { return SetFlag(TSlot::EnabledNum, bValue); }
    BOOL IsEnabled() const { return IsFlag(TSlot::EnabledNum); }

protected:
    CDataObj& Record(TSlot slot) { return this->m_props[static_cast<int>(slot)]; }
    const CDataObj& Record(TSlot slot) const { return this->m_props[static_cast<int>(slot)]; }
};
