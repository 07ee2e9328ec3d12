#include "DataObj.h"
#include <stdlib.h>

CDataObj::CDataObj() : m_vt(VT_EMPTY)
{
}

void CDataObj::SetNumber(int nValue)
{
    m_strValue.Format("%d", nValue);
}

int CDataObj::GetNumber() const
{
    return static_cast<int>(strtol(m_strValue, nullptr, 10));
}

void CDataObj::SetFlag(BOOL bFlag)
{
    m_strValue = bFlag ? "1" : "0";
}

BOOL CDataObj::IsFlag() const
{
    return m_strValue == "1";
}

CString CDataObj::GetText(LPCSTR pszWhenEmpty) const
{
    return m_strValue.IsEmpty() ? CString(pszWhenEmpty) : m_strValue;
}
