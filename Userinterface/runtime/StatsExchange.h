// The exchange of a statistics pane with the driver server: the request
// arrays, built once per pane; the walk of a refresh's reply into the
// pane's records; the reset. The same for every statistics pane and for the
// system pane.
#pragma once
#include "Afx.h"
#include "model/DataObj.h"
#include "DriverServer.h"
#include "server/ServerCall.h"
#include "runtime/StatsTable.h"

// An array request (VT_ARRAY | VT_VARIANT, lower bound 0) of one VT_BSTR per
// record: the record's name, or pszEach for every element when it is given.
// A failure is shown (see BuildTextArray) and leaves the request VT_EMPTY.
BOOL BuildStatsArray(const CDataObj* pStats, int nCount, LPCSTR pszEach, VARIANT* pRequest);

// How a pane takes what the server answers to a refresh.
enum class StatsWalk {
    // Any result but S_OK, S_FALSE included, is a failed call; a refused
    // name, a value that can't be taken or turned into text, and any end of
    // the walk but the reply's end are failures of the refresh.
    Strict,
    // Only a failure code is a failed call; a value that can't be turned
    // into text leaves its record as it was and the walk goes on.
    Silent,
};

BOOL IsFailedStatsCall(StatsWalk walk, HRESULT hr);

struct StatsWalkEnd {
    BOOL bComplete;    // every element up to the reply's end, or the table's, was stored
    HRESULT hrAccess;  // when the walk ended because a result element could not be
                       // taken for another reason than the reply's end: the reason
};

// Walks a refresh's reply from element 0 into the records' values, the time
// rule applied by the rows. Values stored before a failure stay; elements
// past the table are not looked at.
StatsWalkEnd WalkStatsReply(const VARIANT& values, const VARIANT& results, const StatRow* pRows,
                            CDataObj* pStats, int nCount, StatsWalk walk);

// Sets every statistic of object nId to "0" in one call. A failure code
// (S_FALSE is none) is shown, else the first refused name's code.
void ResetStatistics(IDriverServer* pDriver, long nId, const VARIANT& names, const VARIANT& values,
                     VARIANT* pResults, int nCount);
