// CDataBlockObj: the program's working copy of one data block (one polled
// address range of a device): its 23 properties as text, the values as last
// loaded to compare against, the driver object id, its item in the
// configuration tree and the document.
#pragma once
#include "Afx.h"
#include "model/PropertyObject.h"

const int DATABLOCK_PROP_COUNT = 23;

class CDataBlockObj : public CPropertyObject<CDataBlockObj, DATABLOCK_PROP_COUNT>
{
public:
    static const LPCSTR* PropKeys();

    BOOL Create(long* pNewId);
    // *pbAccepted, when given: whether the server took any of the changes.
    BOOL SaveChanges(BOOL* pbAccepted = nullptr);

    BOOL SetStartAddress(CString strValue) { return m_props[2].SetText(strValue); }
    CString GetStartAddress() const { return m_props[2].m_strValue; }
    BOOL SetEndAddress(CString strValue) { return m_props[3].SetText(strValue); }
    CString GetEndAddress() const { return m_props[3].m_strValue; }
    BOOL SetLength(CString strValue) { return m_props[4].SetText(strValue); }
    CString GetLength() const { return m_props[4].m_strValue; }
    // 1: "PrimaryPollTime", any other value: "SecondaryPollTime". Reads
    // "Disabled" when empty.
    BOOL SetPollTime(CString strValue, BOOL bPrimary) { return m_props[PollSlot(bPrimary)].SetText(strValue); }
    CString GetPollTime(BOOL bPrimary) const { return m_props[PollSlot(bPrimary)].GetText("Disabled"); }
    BOOL SetPhase(CString strValue) { return m_props[6].SetText(strValue); }
    CString GetPhase() const { return m_props[6].m_strValue; }
    // Reads "Disabled" when empty.
    BOOL SetAccessTime(CString strValue) { return m_props[8].SetText(strValue); }
    CString GetAccessTime() const { return m_props[8].GetText("Disabled"); }
    BOOL SetLatchData(BOOL bValue) { return m_props[9].SetFlag(bValue); }
    BOOL IsLatchData() const { return m_props[9].IsFlag(); }
    BOOL SetOutputDisabled(BOOL bValue) { return m_props[10].SetFlag(bValue); }
    BOOL IsOutputDisabled() const { return m_props[10].IsFlag(); }
    BOOL SetEnabled(BOOL bValue) { return m_props[11].SetFlag(bValue); }
    BOOL IsEnabled() const { return m_props[11].IsFlag(); }
    BOOL SetDeadBand(CString strValue) { return m_props[12].SetText(strValue); }
    CString GetDeadBand() const { return m_props[12].m_strValue; }
    // Modes 0 to 3; any other value is not stored and answers FALSE.
    BOOL SetBlockWriteMode(UINT nMode);
    // 0 to 3 for the texts "0" to "3", -1 for any other text.
    int GetBlockWriteMode() const;
    BOOL SetDataType(int nValue) { return m_props[14].SetNumber(nValue); }
    int GetDataType() const { return m_props[14].GetNumber(); }
    // The row of the data-type code in the data-type list; 0 for a code
    // the list has no row of its own for.
    int GetDataTypeIndex() const;
    BOOL SetMemArea(int nValue) { return m_props[15].SetNumber(nValue); }
    int GetMemArea() const { return m_props[15].GetNumber(); }
    BOOL SetLog2File(int nValue) { return m_props[16].SetNumber(nValue); }
    int GetLog2File() const { return m_props[16].GetNumber(); }
    BOOL SetCommAlarming(BOOL bValue) { return m_props[17].SetFlag(bValue); }
    BOOL IsCommAlarming() const { return m_props[17].IsFlag(); }
    BOOL SetTransferDB(CString strValue) { return m_props[18].SetText(strValue); }
    CString GetTransferDB() const { return m_props[18].m_strValue; }
    BOOL SetByteOrder(int nValue) { return m_props[19].SetNumber(nValue); }
    int GetByteOrder() const { return m_props[19].GetNumber(); }
    BOOL SetUnsolicited(BOOL bValue) { return m_props[20].SetFlag(bValue); }
    BOOL IsUnsolicited() const { return m_props[20].IsFlag(); }
    BOOL SetOptimized(BOOL bValue) { return m_props[21].SetFlag(bValue); }
    BOOL IsOptimized() const { return m_props[21].IsFlag(); }
    BOOL SetReadAfterWriteBlock(CString strValue) { return m_props[22].SetText(strValue); }
    CString GetReadAfterWriteBlock() const { return m_props[22].m_strValue; }

private:
    static int PollSlot(BOOL bPrimary) { return bPrimary == 1 ? 5 : 7; }
};
