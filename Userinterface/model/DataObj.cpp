/*
 * Keeps a property's value as text alone and converts it on each numeric or flag access.
 */
#include "model/DataObj.h"
#include <stdlib.h>

CDataObj::CDataObj() : m_vt(VT_EMPTY)
{
}

BOOL CDataObj::SetText(const CString& strValue)
{
    m_strValue = strValue;
    return TRUE;
}

BOOL CDataObj::SetNumber(int nValue)
{
    m_strValue.Format("%d", nValue);
    return TRUE;
}

int CDataObj::GetNumber() const
{
    // strtol stops at the first non-digit and clamps: "12ab" gives 12, "99999999999" gives
    // 2147483647.
    return static_cast<int>(strtol(m_strValue, nullptr, 10));
}

BOOL CDataObj::SetFlag(BOOL bFlag)
{
    m_strValue = bFlag ? "1" : "0";
    return TRUE;
}

BOOL CDataObj::IsFlag() const
{
    return m_strValue == "1";
}

CString CDataObj::GetText(LPCSTR pszWhenEmpty) const
{
    return m_strValue.IsEmpty() ? CString(pszWhenEmpty) : m_strValue;
}
