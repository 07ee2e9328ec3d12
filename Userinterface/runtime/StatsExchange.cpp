/*
 * Builds the arrays of a statistics request, copies a reply into the pane's records and resets the
 * statistics. Row, request element, result, value and record share one index: result k decides
 * whether value k is stored in record k. The walk mode sets both which calls count as failed and
 * whether a value without a text form ends the walk.
 */
#include "runtime/StatsExchange.h"
#include "server/DrvError.h"
#include "runtime/UtcDate.h"
#include <vector>

BOOL BuildStatsArray(const CDataObj* pStats, int nCount, LPCSTR pszEach, VARIANT* pRequest)
{
    std::vector<CString> texts;
    for (int i = 0; i < nCount; ++i)
        texts.push_back(pszEach ? CString(pszEach) : pStats[i].m_strName);
    return BuildTextArray(texts.data(), nCount, VT_VARIANT, pRequest);
}

BOOL IsFailedStatsCall(StatsWalk walk, HRESULT hr)
{
    return walk == StatsWalk::Strict ? hr != S_OK : FAILED(hr);
}

StatsWalkEnd WalkStatsReply(const VARIANT& values, const VARIANT& results, const StatRow* pRows,
                            CDataObj* pStats, int nCount, StatsWalk walk)
{
    for (LONG k = 0; k < nCount; ++k) {
        CCallVariant result;
        HRESULT hr = TakeReplyElement(results, k, &result.v);
        // A reply may be shorter than the table: with 5 rows and 3 results, k = 3 ends the walk as
        // complete, and records 3 and 4 keep their old values.
        if (hr == DISP_E_BADINDEX)
            return { TRUE, S_OK };
        if (FAILED(hr))
            return { FALSE, hr };
        HRESULT code = S_OK;
        // hrAccess stays S_OK for a refused name, which is how the caller tells it from a result
        // element that could not be taken.
        if (!ReadReplyCode(result.v, &code) || code != S_OK)
            return { FALSE, S_OK };

        CCallVariant value;
        if (FAILED(TakeReplyElement(values, k, &value.v)))
            return { FALSE, S_OK };
        // The shift to local time must come before the conversion below, after which the variant
        // holds text and no longer a date.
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
    HRESULT hr = SetMany(pDriver, nId, names, values, pResults);
    if (FAILED(hr)) {
        VariantClear(pResults);
        ShowDrvError(hr);
        return;
    }
    for (LONG k = 0; k < nCount; ++k) {
        CCallVariant result;
        HRESULT code = S_OK;
        if (FAILED(TakeReplyElement(*pResults, k, &result.v)) || !ReadReplyCode(result.v, &code))
            break;
        // The loop ends at the first refusal, so a reset that is refused for many names shows one
        // message, not one for each.
        if (code != S_OK) {
            ShowDrvError(code);
            break;
        }
    }
    VariantClear(pResults);
}
