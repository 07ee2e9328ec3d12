/*
 * Supplies the data-block calls that the shared create and save of CSlotObject run with, and
 * translates the write mode and data type between record text and numbers.
 */
#include "model/DataBlockObj.h"
#include "model/DeviceObj.h"

namespace {

// Data-type codes and their rows in the data-type list (BYTE, WORD, INT,
// DWORD, DINT, REAL, ASCII).
const struct
{
    LPCSTR pszCode;
    int nIndex;
} s_dataTypeRows[] = {
    { "10", 0 }, { "0", 6 }, { "1", 2 }, { "2", 1 }, { "3", 5 }, { "6", 3 }, { "7", 4 },
};

const LPCSTR s_blockWriteModes[] = { "0", "1", "2", "3" };

} // namespace

BOOL CDataBlockObj::Create(long* pNewId)
{
    return CreateWith([this, pNewId](IDriverServer* pDriver, const VARIANT& names, const VARIANT& values,
                                     VARIANT* pResults) {
        // The new block goes under whichever device the host has as current when this call runs.
        return pDriver->AddDataBlock(m_pHost->CurrentDeviceId(), names, values, pResults, pNewId);
    });
}

BOOL CDataBlockObj::SaveChanges(BOOL* pbAccepted)
{
    return SaveChangesWith(&IPropertyHost::RenameDataBlockItem, pbAccepted);
}

BOOL CDataBlockObj::SetBlockWriteMode(UINT nMode)
{
    // nMode is unsigned, so a -1 passed in becomes a huge number and is refused too.
    if (nMode >= _countof(s_blockWriteModes))
        return FALSE;
    Record(DataBlockSlot::BlockWriteModeNum).m_strValue = s_blockWriteModes[nMode];
    return TRUE;
}

int CDataBlockObj::GetBlockWriteMode() const
{
    for (int nMode = 0; nMode < static_cast<int>(_countof(s_blockWriteModes)); ++nMode) {
        // The match is on exact text: "2" gives 2, while "02" or an empty value ends in -1.
        if (Record(DataBlockSlot::BlockWriteModeNum).m_strValue == s_blockWriteModes[nMode])
            return nMode;
    }
    return -1;
}

int CDataBlockObj::GetDataTypeIndex() const
{
    for (const auto& row : s_dataTypeRows) {
        if (Record(DataBlockSlot::DataTypeNum).m_strValue == row.pszCode)
            return row.nIndex;
    }
    // Row 0 is also the row of code "10", so a caller cannot tell BYTE from an unmatched code.
    return 0;
}
