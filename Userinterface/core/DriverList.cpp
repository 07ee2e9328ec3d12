/*
 * Reads one entry from two parallel lists. ReadListEntry has ReadElement fetch and convert the
 * name, then the id, and hands them out only when both succeeded, so a failure leaves the caller's
 * nId and strName unchanged.
 */
#include "core/DriverList.h"

namespace {

// Element nIndex of a one-dimensional array of VARIANT, turned into vt.
HRESULT ReadElement(const VARIANT& list, long nIndex, VARTYPE vt, VARIANT& value)
{
    // The type must match exactly, so an array passed by reference is refused as well.
    if (V_VT(&list) != (VT_ARRAY | VT_VARIANT) || !V_ARRAY(&list) || SafeArrayGetDim(V_ARRAY(&list)) != 1)
        return DISP_E_TYPEMISMATCH;
    VARIANT element;
    VariantInit(&element);
    HRESULT hr = SafeArrayGetElement(V_ARRAY(&list), &nIndex, &element);
    if (SUCCEEDED(hr))
        hr = VariantChangeType(&value, &element, 0, vt);
    VariantClear(&element);
    return hr;
}

}

HRESULT ReadListEntry(const VARIANT& ids, const VARIANT& names, long nIndex, long& nId, CString& strName)
{
    VARIANT name, id;
    VariantInit(&name);
    VariantInit(&id);
    HRESULT hr = ReadElement(names, nIndex, VT_BSTR, name);
    if (SUCCEEDED(hr))
        hr = ReadElement(ids, nIndex, VT_I4, id);
    if (SUCCEEDED(hr)) {
        // The text is copied before VariantClear below frees the BSTR.
        strName = CString(V_BSTR(&name));
        nId = V_I4(&id);
    }
    VariantClear(&name);
    VariantClear(&id);
    return hr;
}
