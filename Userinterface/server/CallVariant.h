// CCallVariant: a VARIANT for the length of one call to the driver server,
// a request's name or value or an answer, cleared when it goes.
#pragma once
#include "Afx.h"

struct CCallVariant
{
    VARIANT v;

    CCallVariant() { VariantInit(&v); }
    ~CCallVariant() { VariantClear(&v); }
    CCallVariant(const CCallVariant&) = delete;
    CCallVariant& operator=(const CCallVariant&) = delete;

    // The text as a BSTR typed vt; FALSE, and VT_EMPTY, when the BSTR could
    // not be made.
    BOOL SetText(const CString& strText, VARTYPE vt = VT_BSTR)
    {
        VariantClear(&v);
        V_BSTR(&v) = strText.AllocSysString();
        if (!V_BSTR(&v))
            return FALSE;
        V_VT(&v) = vt;
        return TRUE;
    }
    void SetShort(int nValue)
    {
        VariantClear(&v);
        V_VT(&v) = VT_I2;
        V_I2(&v) = static_cast<SHORT>(nValue);
    }
    void SetLong(long nValue)
    {
        VariantClear(&v);
        V_VT(&v) = VT_I4;
        V_I4(&v) = nValue;
    }
    // 1 for true, not VARIANT_TRUE: the driver takes the number.
    void SetBool(BOOL bValue)
    {
        VariantClear(&v);
        V_VT(&v) = VT_BOOL;
        V_BOOL(&v) = static_cast<VARIANT_BOOL>(bValue ? 1 : 0);
    }
};
