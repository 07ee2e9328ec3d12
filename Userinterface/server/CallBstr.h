// CCallBstr: a BSTR for the length of one call to the driver server, freed
// when it goes; null when it could not be made.
#pragma once
#include "Afx.h"

class CCallBstr
{
public:
    explicit CCallBstr(const CString& text) : m_bstr(text.AllocSysString()) {}
    ~CCallBstr() { SysFreeString(m_bstr); }
    CCallBstr(const CCallBstr&) = delete;
    CCallBstr& operator=(const CCallBstr&) = delete;
    operator BSTR() const { return m_bstr; }

private:
    BSTR m_bstr;
};
