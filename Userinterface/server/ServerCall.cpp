/*
 * Builds the request arrays, makes the property calls and unpacks the answers. SetOne goes through
 * SetMany and sorts its answer into accepted, gone or refused; a null server becomes
 * RPC_E_DISCONNECTED, so it takes the same way as a server lost during a call. On the reading
 * side, ReadResultCode takes one element through TakeReplyElement, which checks the array with
 * IsReplyArray, and has ReadReplyCode turn it into a code.
 */
#include "server/ServerCall.h"
#include "server/ServerLoss.h"
#include <vector>

BOOL BuildTextArray(const CString* pTexts, int nCount, VARTYPE vtLabel, VARIANT* pArray)
{
    VariantClear(pArray);
    SAFEARRAYBOUND bound = { static_cast<ULONG>(nCount), 0 };
    SAFEARRAY* psa = SafeArrayCreate(VT_VARIANT, 1, &bound);
    if (!psa) {
        AfxMessageBox("SafeArrayCreate() failed", MB_OK);
        return FALSE;
    }
    for (LONG i = 0; i < nCount; ++i) {
        CCallVariant text;
        // SafeArrayPutElement stores its own copy of the VARIANT, so text frees its BSTR at the
        // end of each round and the array frees the copies.
        if (!text.SetText(pTexts[i]) || FAILED(SafeArrayPutElement(psa, &i, &text.v))) {
            SafeArrayDestroy(psa);
            AfxMessageBox("SafeArrayPutElement() failed", MB_OK);
            return FALSE;
        }
    }
    // From here pArray owns the array. The label goes only on the outer VARIANT: the elements are
    // VARIANTs whatever vtLabel says.
    V_VT(pArray) = VT_ARRAY | vtLabel;
    V_ARRAY(pArray) = psa;
    return TRUE;
}

BOOL BuildNameArray(const LPCSTR* ppszNames, int nCount, VARIANT* pNames)
{
    std::vector<CString> names(ppszNames, ppszNames + nCount);
    return BuildTextArray(names.data(), nCount, VT_VARIANT, pNames);
}

WriteOutcome SetOne(IDriverServer* pDriver, long nId, const VARIANT& name, const VARIANT& value)
{
    CCallVariant results;
    HRESULT hr = SetMany(pDriver, nId, name, value, &results.v);
    if (hr == S_OK)
        return { WRITE_ACCEPTED, hr };
    // TakeServerLoss also tells the handler, so it must run just once per answer.
    if (TakeServerLoss(hr) || IsObjectGone(hr))
        return { WRITE_GONE, hr };
    return { WRITE_REFUSED, hr };
}

HRESULT SetMany(IDriverServer* pDriver, long nId, const VARIANT& names, const VARIANT& values, VARIANT* pResults)
{
    VariantClear(pResults);
    return pDriver ? pDriver->SetProperty(nId, names, values, pResults) : RPC_E_DISCONNECTED;
}

HRESULT GetMany(IDriverServer* pDriver, long nId, const VARIANT& names, VARIANT* pValues, VARIANT* pResults)
{
    VariantClear(pValues);
    VariantClear(pResults);
    return pDriver ? pDriver->GetProperty(nId, names, pValues, pResults) : RPC_E_DISCONNECTED;
}

BOOL IsReplyArray(const VARIANT& reply)
{
    if (V_VT(&reply) != (VT_ARRAY | VT_VARIANT) || !V_ARRAY(&reply) || SafeArrayGetDim(V_ARRAY(&reply)) != 1)
        return FALSE;
    // The array's own element type is asked as well, since the VARIANT's label can differ from it,
    // as in BuildTextArray.
    VARTYPE vt = VT_EMPTY;
    return SUCCEEDED(SafeArrayGetVartype(V_ARRAY(&reply), &vt)) && vt == VT_VARIANT;
}

HRESULT TakeReplyElement(const VARIANT& reply, LONG nIndex, VARIANT* pElement)
{
    if (!(V_VT(&reply) & VT_ARRAY) || !V_ARRAY(&reply))
        return E_INVALIDARG;
    if (!IsReplyArray(reply))
        return DISP_E_TYPEMISMATCH;
    SAFEARRAY* psa = V_ARRAY(&reply);
    LONG nLower = 0, nUpper = -1;
    if (FAILED(SafeArrayGetLBound(psa, 1, &nLower)) || FAILED(SafeArrayGetUBound(psa, 1, &nUpper))
        || nIndex < nLower || nIndex > nUpper)
        return DISP_E_BADINDEX;
    // The element is a copy that the caller must clear.
    return SafeArrayGetElement(psa, &nIndex, pElement);
}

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
        CCallVariant number;
        // Narrow integers are widened by value: a VT_I2 of -1 gives 0xFFFFFFFF, a VT_UI2 of 65535
        // gives 0x0000FFFF.
        if (FAILED(VariantChangeType(&number.v, const_cast<VARIANT*>(&element), 0, VT_I4)))
            return FALSE;
        *pCode = V_I4(&number.v);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

HRESULT ReadResultCode(const VARIANT& results, LONG nIndex, HRESULT* pCode)
{
    CCallVariant element;
    HRESULT hr = TakeReplyElement(results, nIndex, &element.v);
    if (FAILED(hr))
        return hr;
    return ReadReplyCode(element.v, pCode) ? S_OK : DISP_E_TYPEMISMATCH;
}
