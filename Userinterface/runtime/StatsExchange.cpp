#include "StatsExchange.h"
#include "DrvError.h"
#include "UtcDate.h"

BOOL BuildStatsArray(const CDataObj* pStats, int nCount, LPCSTR pszEach, VARIANT* pRequest)
{
    VariantClear(pRequest);
    SAFEARRAYBOUND bound = { static_cast<ULONG>(nCount), 0 };
    SAFEARRAY* psa = SafeArrayCreate(VT_VARIANT, 1, &bound);
    if (!psa) {
        AfxMessageBox("SafeArrayCreate() failed", MB_OK);
        return FALSE;
    }
    for (LONG i = 0; i < nCount; ++i) {
        VARIANT element;
        VariantInit(&element);
        V_VT(&element) = VT_BSTR;
        V_BSTR(&element) = CString(pszEach ? pszEach : pStats[i].m_strName.GetString()).AllocSysString();
        HRESULT hr = SafeArrayPutElement(psa, &i, &element);
        VariantClear(&element);
        if (FAILED(hr)) {
            SafeArrayDestroy(psa);
            ShowDrvError(hr);
            return FALSE;
        }
    }
    V_VT(pRequest) = VT_ARRAY | VT_VARIANT;
    V_ARRAY(pRequest) = psa;
    return TRUE;
}

HRESULT TakeReplyElement(const VARIANT& reply, LONG nIndex, VARIANT* pElement)
{
    if (!(V_VT(&reply) & VT_ARRAY) || !V_ARRAY(&reply))
        return E_INVALIDARG;
    SAFEARRAY* psa = V_ARRAY(&reply);
    VARTYPE vtElement = VT_EMPTY;
    if (V_VT(&reply) != (VT_ARRAY | VT_VARIANT) || SafeArrayGetDim(psa) != 1
        || FAILED(SafeArrayGetVartype(psa, &vtElement)) || vtElement != VT_VARIANT)
        return DISP_E_TYPEMISMATCH;
    LONG nLower = 0, nUpper = -1;
    if (FAILED(SafeArrayGetLBound(psa, 1, &nLower)) || FAILED(SafeArrayGetUBound(psa, 1, &nUpper))
        || nIndex < nLower || nIndex > nUpper)
        return DISP_E_BADINDEX;
    return SafeArrayGetElement(psa, &nIndex, pElement);
}

// The 32-bit code a result element holds; FALSE when it holds no integer.
// Signed and unsigned forms carry the same code.
BOOL ReadReplyCode(const VARIANT& element, HRESULT* pCode)
{
    switch (V_VT(&element)) {
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
        *pCode = static_cast<HRESULT>(V_UI4(&element));
        return TRUE;
    case VT_I1:
    case VT_UI1:
    case VT_I2:
    case VT_UI2: {
        CReplyElement number;
        if (FAILED(VariantChangeType(&number.v, const_cast<VARIANT*>(&element), 0, VT_I4)))
            return FALSE;
        *pCode = V_I4(&number.v);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

BOOL IsFailedStatsCall(StatsWalk walk, HRESULT hr)
{
    return walk == StatsWalk::Strict ? hr != S_OK : FAILED(hr);
}

StatsWalkEnd WalkStatsReply(const VARIANT& values, const VARIANT& results, const StatRow* pRows,
                            CDataObj* pStats, int nCount, StatsWalk walk)
{
    for (LONG k = 0; k < nCount; ++k) {
        CReplyElement result;
        HRESULT hr = TakeReplyElement(results, k, &result.v);
        if (hr == DISP_E_BADINDEX)
            return { TRUE, S_OK };
        if (FAILED(hr))
            return { FALSE, hr };
        HRESULT code = S_OK;
        if (!ReadReplyCode(result.v, &code) || code != S_OK)
            return { FALSE, S_OK };

        CReplyElement value;
        if (FAILED(TakeReplyElement(values, k, &value.v)))
            return { FALSE, S_OK };
        if (pRows[k].rule == STAT_UTC_TIME && V_VT(&value.v) == VT_DATE)
            UtcDateToLocal(V_DATE(&value.v));
        if (FAILED(VariantChangeType(&value.v, &value.v, 0, VT_BSTR))) {
            if (walk == StatsWalk::Strict)
                return { FALSE, S_OK };
            continue;
        }
        pStats[k].m_strValue = V_BSTR(&value.v);
    }
    return { TRUE, S_OK };
}

void ResetStatistics(IDriverServer* pDriver, long nId, const VARIANT& names, const VARIANT& values,
                     VARIANT* pResults, int nCount)
{
    VariantClear(pResults);
    HRESULT hr = pDriver->SetProperty(nId, names, values, pResults);
    if (FAILED(hr)) {
        VariantClear(pResults);
        ShowDrvError(hr);
        return;
    }
    for (LONG k = 0; k < nCount; ++k) {
        CReplyElement result;
        HRESULT code = S_OK;
        if (FAILED(TakeReplyElement(*pResults, k, &result.v)) || !ReadReplyCode(result.v, &code))
            break;
        if (code != S_OK) {
            ShowDrvError(code);
            break;
        }
    }
    VariantClear(pResults);
}
