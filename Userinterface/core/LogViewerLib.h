// The log viewer library "KVBLogViewer.dll": its scope window lists the
// driver server's log records and keeps the viewer's filter. The library is
// loaded from the program's folder at the first call and stays loaded (its
// window lives on the program's thread). Without the library, or without
// one of its six functions, the scope is never open and the calls do
// nothing. A test puts functions of its own in place of the library's.
#pragma once
#include <windows.h>
#include "KVBLogViewer.h"

struct LogViewerFunctions {
    PFN_DSIsScopeOpen isScopeOpen;
    PFN_DSOpenScope openScope;
    PFN_DSCloseScope closeScope;
    PFN_DSSendScopeData sendScopeData;
    PFN_DSGetFilter getFilter;
    PFN_DSSetFilter setFilter;
};

BOOL DSIsScopeOpen();
void DSOpenScope(INT_PTR reserved);
void DSCloseScope();
// The bytes of one record and their count.
void DSSendScopeData(const void* pData, WORD nCount);
LONG DSGetFilter();
void DSSetFilter(LONG nFilter);

// The test's functions (copied); null puts the library's back.
void SetLogViewerFunctions(const LogViewerFunctions* pFunctions);
