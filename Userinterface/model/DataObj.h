// CDataObj: one property of a driver object as the program holds it: the
// name under which the driver server keeps it, the VARIANT type its name
// travels with, and its value as text.
#pragma once
#include "Afx.h"

class CDataObj : public CObject
{
public:
    CDataObj();

    CString m_strName;
    VARTYPE m_vt;       // VT_EMPTY until the owner names the record
    CString m_strValue;

    // The value conventions every property object shares: text as it is;
    // numbers as "%d" text, read back as the leading decimal integer (0
    // without digits); flags as "1"/"0", set only by the exact text "1".
    // The setters answer TRUE, as the objects' setters do.
    BOOL SetText(const CString& strValue);
    BOOL SetNumber(int nValue);
    int GetNumber() const;
    BOOL SetFlag(BOOL bFlag);
    BOOL IsFlag() const;
    // The value, or the display text when the value is empty.
    CString GetText(LPCSTR pszWhenEmpty = "") const;
};
