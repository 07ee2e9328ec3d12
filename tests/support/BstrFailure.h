// The BSTR of one text cannot be made while this lives, as when memory runs
// out: the framework's allocation seam answers null for that text and
// makes every other BSTR as the system does.
#pragma once
#include <string>
#include "Afx.h"

class BstrFailure {
public:
    explicit BstrFailure(const char* pszText) : m_previous(AfxSeams().sysAllocStringLen)
    {
        std::wstring text(pszText, pszText + strlen(pszText));
        AfxSeams().sysAllocStringLen = [text](const OLECHAR* pszWide, UINT nLength) -> BSTR {
            if (std::wstring(pszWide, nLength) == text)
                return nullptr;
            return ::SysAllocStringLen(pszWide, nLength);
        };
    }
    ~BstrFailure() { AfxSeams().sysAllocStringLen = m_previous; }
    BstrFailure(const BstrFailure&) = delete;
    BstrFailure& operator=(const BstrFailure&) = delete;

private:
    decltype(AfxSeamSet::sysAllocStringLen) m_previous;
};
