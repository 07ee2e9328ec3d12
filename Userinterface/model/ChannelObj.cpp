#include "ChannelObj.h"

BOOL CChannelObj::Create(long* pNewId)
{
    return CreateWith([pNewId](IDriverServer* pDriver, const VARIANT& names, const VARIANT& values,
                               VARIANT* pResults) { return pDriver->AddChannel(names, values, pResults, pNewId); });
}

BOOL CChannelObj::SaveChanges()
{
    return SaveChangesWith(&IPropertyHost::RenameChannelItem);
}

BOOL CChannelObj::SetEnabled(BOOL bEnabled)
{
    return m_props[2].SetFlag(bEnabled);
}

BOOL CChannelObj::IsEnabled() const
{
    return m_props[2].IsFlag();
}

BOOL CChannelObj::SetRegOffsetAsc(int nAsc)
{
    return m_props[3].SetText(nAsc == 1 ? "E" : "B");
}

BOOL CChannelObj::IsRegOffsetAsc() const
{
    return m_props[3].m_strValue == "E";
}

BOOL CChannelObj::SetIOAddrSyntax(int nSyntax)
{
    return m_props[7].SetText(nSyntax == 0 ? "V1.X" : nSyntax == 1 ? "S7-German" : "S7-IEC");
}

int CChannelObj::GetIOAddrSyntax() const
{
    const CString& strSyntax = m_props[7].m_strValue;
    if (strSyntax == "V1.X")
        return 0;
    return strSyntax == "S7-German" ? 1 : 2;
}

BOOL CChannelObj::SetPairNumber(int nPrimary, int nValue, BOOL bBackup)
{
    return SetSingleNumber(nPrimary + (bBackup ? 1 : 0), nValue);
}

int CChannelObj::GetPairNumber(int nPrimary, BOOL bBackup) const
{
    return GetSingleNumber(nPrimary + (bBackup ? 1 : 0));
}

BOOL CChannelObj::SetPairText(int nPrimary, const CString& strValue, BOOL bBackup)
{
    return m_props[nPrimary + (bBackup ? 1 : 0)].SetText(strValue);
}

CString CChannelObj::GetPairText(int nPrimary, BOOL bBackup) const
{
    return m_props[nPrimary + (bBackup ? 1 : 0)].m_strValue;
}

BOOL CChannelObj::SetSingleNumber(int nSlot, int nValue)
{
    return m_props[nSlot].SetNumber(nValue);
}

int CChannelObj::GetSingleNumber(int nSlot) const
{
    return m_props[nSlot].GetNumber();
}

BOOL CChannelObj::SetQuadNumber(int nFirst, int nValue, BOOL bPB, BOOL bBackup)
{
    return SetPairNumber(nFirst + (bPB ? 2 : 0), nValue, bBackup);
}

int CChannelObj::GetQuadNumber(int nFirst, BOOL bPB, BOOL bBackup) const
{
    return GetPairNumber(nFirst + (bPB ? 2 : 0), bBackup);
}
