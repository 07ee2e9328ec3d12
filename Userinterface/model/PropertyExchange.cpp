#include "model/PropertyExchange.h"
#include <vector>
#include "server/DrvError.h"
#include "server/ServerCall.h"
#include "server/ServerLoss.h"

namespace {

// The names (bNames) or the value texts of the given slots as one request
// array. When it can't be built the failure is shown and nothing is left to
// free.
BOOL MakeArray(const CDataObj* pProps, const std::vector<int>& slots, BOOL bNames, VARIANT* pArray)
{
    std::vector<CString> texts;
    for (int nSlot : slots)
        texts.push_back(bNames ? pProps[nSlot].m_strName : pProps[nSlot].m_strValue);
    return BuildTextArray(texts.data(), static_cast<int>(texts.size()), VT_VARIANT, pArray);
}

std::vector<int> AllSlots(int nCount)
{
    std::vector<int> slots(nCount);
    for (int i = 0; i < nCount; ++i)
        slots[i] = i;
    return slots;
}

// Shows a malformed answer as the failed call it is, not an empty answer.
BOOL CheckAnswer(const VARIANT& array)
{
    if (IsReplyArray(array))
        return TRUE;
    ShowDrvError(DISP_E_TYPEMISMATCH);
    return FALSE;
}

// The 32-bit code of element nIndex of a results array; FALSE when there is
// no such element (past the last one, for instance) or it holds no integer.
BOOL ReadCode(const VARIANT& results, LONG nIndex, HRESULT* pCode)
{
    return SUCCEEDED(ReadResultCode(results, nIndex, pCode));
}

// What the server accepted of a request: its first element, and any.
struct Acceptance {
    BOOL bFirst = FALSE;
    BOOL bAny = FALSE;
};

// After S_FALSE: one box for each rejected element, in element order.
// Answers which elements were read and accepted.
Acceptance ShowRejected(const VARIANT& results, int nCount)
{
    Acceptance accepted;
    for (int i = 0; i < nCount; ++i) {
        HRESULT code = S_OK;
        if (!ReadCode(results, i, &code))
            continue;
        if (code != S_OK) {
            ShowDrvError(code);
            continue;
        }
        accepted.bAny = TRUE;
        if (i == 0)
            accepted.bFirst = TRUE;
    }
    return accepted;
}

} // namespace

void ShowRejectedResults(const VARIANT& results, int nCount)
{
    if (CheckAnswer(results))
        ShowRejected(results, nCount);
}

IDriverServer* PropertyDriver(const IPropertyHost* pHost)
{
    return pHost ? pHost->PropertyServer() : nullptr;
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
    HRESULT hr = GetMany(pDriver, nId, names.v, &values.v, &results.v);
    if (FAILED(hr)) {
        // An object another client deleted goes with the watch's reload.
        if (!IsObjectGone(hr))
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
        hr = TakeReplyElement(values.v, index, &value.v);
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

BOOL SaveChangedProperties(IPropertyHost* pHost, long nId, const CDataObj* pProps, const CDataObj* pOrig,
                           int nCount, PropRenameOperation rename, BOOL* pbAccepted)
{
    if (pbAccepted)
        *pbAccepted = FALSE;
    IDriverServer* pDriver = PropertyDriver(pHost);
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
    HRESULT hr = SetMany(pDriver, nId, names.v, values.v, &results.v);
    if (FAILED(hr)) {
        ShowDrvError(hr);
        return FALSE;
    }
    Acceptance accepted = { TRUE, TRUE };
    if (hr == S_FALSE) {
        // Some were refused, each shown with its own code.
        if (!CheckAnswer(results.v))
            return FALSE;
        accepted = ShowRejected(results.v, static_cast<int>(slots.size()));
    }
    if (pbAccepted)
        *pbAccepted = accepted.bAny;
    // A name the server refused never reaches the tree.
    if (bNameChanged && accepted.bFirst)
        (pHost->*rename)(pProps[0].m_strValue, nId);
    return hr != S_FALSE;
}
