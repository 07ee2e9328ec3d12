#include "DataBlockObj.h"
#include "DeviceObj.h"
#include "PropertyExchange.h"
#include "UserInterfaceDoc.h"

namespace {

const LPCSTR s_dataBlockKeys[DATABLOCK_PROP_COUNT] = {
    /*  0 */ "Name", "Description", "StartAddress", "EndAddress", "Length",
    /*  5 */ "PrimaryPollTime", "Phase", "SecondaryPollTime", "AccessTime",
    /*  9 */ "LatchDataNum", "OutputDisabledNum", "EnabledNum", "DeadBand", "BlockWriteModeNum",
    /* 14 */ "DataTypeNum", "MemArea", "Log2FileNum", "CommAlarmingNum", "TransferDB",
    /* 19 */ "ByteOrderNum", "UnsolNum", "OptimizedNum", "ReadAfterWriteBlock",
};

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

CDataBlockObj::CDataBlockObj() : m_nId(0), m_hItem(nullptr), m_pDoc(nullptr)
{
    BuildPropNames();
}

void CDataBlockObj::BuildPropNames()
{
    for (int i = 0; i < DATABLOCK_PROP_COUNT; ++i)
        SetPropName(s_dataBlockKeys[i], i, VT_BSTR);
}

void CDataBlockObj::SetPropName(CString strName, int nSlot, VARTYPE vt)
{
    m_props[nSlot].m_strName = strName;
    m_props[nSlot].m_vt = vt;
}

BOOL CDataBlockObj::SetId(long nId)
{
    m_nId = nId;
    return TRUE;
}

void CDataBlockObj::Load()
{
    LoadProperties(m_pDoc->m_pDriver, m_nId, m_props, m_orig, DATABLOCK_PROP_COUNT);
}

BOOL CDataBlockObj::Create(long* pNewId)
{
    IDriverServer* pDriver = m_pDoc->m_pDriver;
    long nDeviceId = m_pDoc->m_pCurDevice->GetId();
    return CreateProperties(m_props, DATABLOCK_PROP_COUNT,
                            [pDriver, nDeviceId, pNewId](const VARIANT& names, const VARIANT& values,
                                                         VARIANT* pResults) {
                                return pDriver->AddDataBlock(nDeviceId, names, values, pResults, pNewId);
                            });
}

BOOL CDataBlockObj::SaveChanges()
{
    return SaveChangedProperties(m_pDoc->m_pDriver, m_nId, m_props, m_orig, DATABLOCK_PROP_COUNT,
                                 &CBaseDriverBrowser::RenameDataBlock);
}

BOOL CDataBlockObj::SetBlockWriteMode(UINT nMode)
{
    if (nMode >= _countof(s_blockWriteModes))
        return FALSE;
    m_props[13].m_strValue = s_blockWriteModes[nMode];
    return TRUE;
}

int CDataBlockObj::GetBlockWriteMode() const
{
    for (int nMode = 0; nMode < static_cast<int>(_countof(s_blockWriteModes)); ++nMode) {
        if (m_props[13].m_strValue == s_blockWriteModes[nMode])
            return nMode;
    }
    return -1;
}

int CDataBlockObj::GetDataTypeIndex() const
{
    for (const auto& row : s_dataTypeRows) {
        if (m_props[14].m_strValue == row.pszCode)
            return row.nIndex;
    }
    return 0;
}
