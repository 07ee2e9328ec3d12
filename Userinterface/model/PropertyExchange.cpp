#include "PropertyExchange.h"
#include <vector>
#include "DrvError.h"
#include "UserInterfaceDoc.h"

namespace {

// The names (bNames) or the value texts of the given slots as one array
// VARIANT (VT_ARRAY | VT_VARIANT, lower bound 0). When it can't be built the
// failure is shown and nothing is left to free.
BOOL MakeArray(const CDataObj* pProps, const std::vector<int>& slots, BOOL bNames, VARIANT* pArray)
{
    SAFEARRAYBOUND bound = { static_cast<ULONG>(slots.size()), 0 };
    SAFEARRAY* psa = SafeArrayCreate(VT_VARIANT, 1, &bound);
    if (!psa) {
        AfxMessageBox("SafeArrayCreate() failed");
        return FALSE;
    }
    for (LONG i = 0; i < static_cast<LONG>(slots.size()); ++i) {
        const CDataObj& rec = pProps[slots[i]];
        VARIANT element;
        VariantInit(&element);
        V_VT(&element) = bNames ? rec.m_vt : static_cast<VARTYPE>(VT_BSTR);
        V_BSTR(&element) = (bNames ? rec.m_strName : rec.m_strValue).AllocSysString();
        HRESULT hr = SafeArrayPutElement(psa, &i, &element);
        SysFreeString(V_BSTR(&element));
        if (FAILED(hr)) {
            ShowDrvError(hr);
            SafeArrayDestroy(psa);
            return FALSE;
        }
    }
    V_VT(pArray) = VT_ARRAY | VT_VARIANT;
    V_ARRAY(pArray) = psa;
    return TRUE;
}

std::vector<int> AllSlots(int nCount)
{
    std::vector<int> slots(nCount);
    for (int i = 0; i < nCount; ++i)
        slots[i] = i;
    return slots;
}

// An answer array as the interface defines it: one dimension of VARIANT
// elements. Anything else is a failed call, not an empty answer.
BOOL IsVariantVector(const VARIANT& array)
{
    if (V_VT(&array) != (VT_ARRAY | VT_VARIANT) || !V_ARRAY(&array) || SafeArrayGetDim(V_ARRAY(&array)) != 1)
        return FALSE;
    VARTYPE vt = VT_EMPTY;
    return SUCCEEDED(SafeArrayGetVartype(V_ARRAY(&array), &vt)) && vt == VT_VARIANT;
}

// Shows a malformed answer as the failed call it is.
BOOL CheckAnswer(const VARIANT& array)
{
    if (IsVariantVector(array))
        return TRUE;
    ShowDrvError(DISP_E_TYPEMISMATCH);
    return FALSE;
}

// A copy of element nIndex of an answer array.
HRESULT ReadElement(const VARIANT& array, LONG nIndex, VARIANT* pElement)
{
    return SafeArrayGetElement(V_ARRAY(&array), &nIndex, pElement);
}

// The 32-bit code of element nIndex of a results array; FALSE when there is
// no such element (past the last one, for instance) or it holds no integer.
BOOL ReadCode(const VARIANT& results, LONG nIndex, HRESULT* pCode)
{
    return SUCCEEDED(ReadResultCode(results, nIndex, pCode));
}

// After S_FALSE: one box for each rejected element, in element order.
// Answers whether element 0 was read and accepted.
BOOL ShowRejected(const VARIANT& results, int nCount)
{
    BOOL bFirstAccepted = FALSE;
    for (int i = 0; i < nCount; ++i) {
        HRESULT code = S_OK;
        if (!ReadCode(results, i, &code))
            continue;
        if (code != S_OK)
            ShowDrvError(code);
        else if (i == 0)
            bFirstAccepted = TRUE;
    }
    return bFirstAccepted;
}

} // namespace

HRESULT ReadResultCode(const VARIANT& results, LONG nIndex, HRESULT* pCode)
{
    if (!IsVariantVector(results))
        return DISP_E_TYPEMISMATCH;
    VARIANT element;
    VariantInit(&element);
    HRESULT hr = ReadElement(results, nIndex, &element);
    if (SUCCEEDED(hr)) {
        switch (V_VT(&element)) {
        case VT_I4:
        case VT_UI4:
        case VT_INT:
        case VT_UINT:
            break;
        case VT_I1:
        case VT_UI1:
        case VT_I2:
        case VT_UI2:
            hr = VariantChangeType(&element, &element, 0, VT_I4);
            break;
        default:
            hr = DISP_E_TYPEMISMATCH;
            break;
        }
    }
    if (SUCCEEDED(hr))
        *pCode = static_cast<HRESULT>(V_UI4(&element));
    VariantClear(&element);
    return hr;
}

void ShowRejectedResults(const VARIANT& results, int nCount)
{
    if (CheckAnswer(results))
        ShowRejected(results, nCount);
}

IDriverServer* PropertyDriver(const CUserInterfaceDoc* pDoc)
{
    if (!pDoc || !g_pDriverBrowser)
        return nullptr;
    return pDoc->m_pDriver;
}

BOOL LoadProperties(IDriverServer* pDriver, long nId, CDataObj* pProps, CDataObj* pOrig, int nCount)
{
    for (int i = 0; i < nCount; ++i) {
        pProps[i].m_strValue.Empty();
        if (pOrig)
            pOrig[i].m_strValue.Empty();
    }
    if (!pDriver)
        return FALSE;

    CCallVariant names, values, results;
    if (!MakeArray(pProps, AllSlots(nCount), TRUE, &names.v))
        return FALSE;
    HRESULT hr = pDriver->GetProperty(nId, names.v, &values.v, &results.v);
    if (FAILED(hr)) {
        ShowDrvError(hr);
        return FALSE;
    }
    if (!CheckAnswer(results.v) || !CheckAnswer(values.v))
        return FALSE;
    // S_FALSE as S_OK: the element codes tell which names failed. The walk
    // ends at the first element that isn't there, and never runs past the
    // records even if the server answers more elements than it was asked.
    BOOL bComplete = TRUE;
    for (LONG index = 0; index < nCount; ++index) {
        HRESULT code = S_OK;
        if (!ReadCode(results.v, index, &code))
            return FALSE;
        if (code != S_OK) {
            ShowDrvError(code);
            return FALSE;
        }
        CCallVariant value;
        hr = ReadElement(values.v, index, &value.v);
        if (FAILED(hr)) {
            ShowDrvError(hr);
            return FALSE;
        }
        hr = VariantChangeType(&value.v, &value.v, 0, VT_BSTR);
        if (FAILED(hr)) {
            ShowDrvError(hr);
            bComplete = FALSE;
            continue;
        }
        pProps[index].m_strValue = V_BSTR(&value.v);
        if (pOrig)
            pOrig[index].m_strValue = pProps[index].m_strValue;
    }
    return bComplete;
}

BOOL CreateProperties(IDriverServer* pDriver, const CDataObj* pProps, int nCount, const PropAddCall& add)
{
    if (!pDriver)
        return FALSE;
    std::vector<int> slots = AllSlots(nCount);
    CCallVariant names, values, results;
    if (!MakeArray(pProps, slots, TRUE, &names.v) || !MakeArray(pProps, slots, FALSE, &values.v))
        return FALSE;
    HRESULT hr = add(pDriver, names.v, values.v, &results.v);
    if (FAILED(hr)) {
        ShowDrvError(hr);
        return FALSE;
    }
    if (hr == S_FALSE) {
        if (CheckAnswer(results.v))
            ShowRejected(results.v, nCount);
        return FALSE;
    }
    return TRUE;
}

BOOL SaveChangedProperties(IDriverServer* pDriver, long nId, const CDataObj* pProps, const CDataObj* pOrig,
                           int nCount, PropRenameOperation rename)
{
    if (!pDriver)
        return FALSE;
    std::vector<int> slots;
    for (int i = 0; i < nCount; ++i) {
        if (pProps[i].m_strValue != pOrig[i].m_strValue)
            slots.push_back(i);
    }
    if (slots.empty())
        return TRUE;
    // Slots go in order, so a changed name is element 0.
    BOOL bNameChanged = slots[0] == 0;

    CCallVariant names, values, results;
    if (!MakeArray(pProps, slots, TRUE, &names.v) || !MakeArray(pProps, slots, FALSE, &values.v))
        return FALSE;
    HRESULT hr = pDriver->SetProperty(nId, names.v, values.v, &results.v);
    if (FAILED(hr)) {
        ShowDrvError(hr);
        return FALSE;
    }
    BOOL bFirstAccepted = TRUE;
    if (hr == S_FALSE) {
        // Some were refused, each shown with its own code.
        if (!CheckAnswer(results.v))
            return FALSE;
        bFirstAccepted = ShowRejected(results.v, static_cast<int>(slots.size()));
    }
    // A name the server refused never reaches the tree.
    if (bNameChanged && bFirstAccepted)
        (g_pDriverBrowser->*rename)(pProps[0].m_strValue, nId);
    return hr != S_FALSE;
}
