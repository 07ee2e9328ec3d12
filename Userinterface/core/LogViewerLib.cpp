/*
 * Forwards the log viewer calls to a library in the program's folder, loaded at first use. The DS
 * functions ask Functions for the current table and, when there is none, do nothing or answer 0.
 * Functions prefers the table given to SetLogViewerFunctions; otherwise it tries the library once
 * and keeps the outcome.
 */
#include "core/LogViewerLib.h"
#include "core/ProgramFolder.h"

namespace {

// Starts with null pointers and stays so until a load finds every entry.
LogViewerFunctions s_library;
bool s_bTried = false;
LogViewerFunctions s_hook;
bool s_bHooked = false;

template <class T>
T Entry(HMODULE hLib, LPCSTR lpszName)
{
    return reinterpret_cast<T>(reinterpret_cast<void*>(::GetProcAddress(hLib, lpszName)));
}

// The library's functions; all of them or none.
const LogViewerFunctions* Functions()
{
    if (s_bHooked)
        return &s_hook;
    if (!s_bTried) {
        // Set first, so a library that is missing or incomplete is not loaded again at each call.
        s_bTried = true;
        CString path = GetProgramFolderFile(KVBLOGVIEWER_DLL);
        HMODULE hLib = path.IsEmpty() ? nullptr : ::LoadLibraryExA(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
        if (hLib) {
            LogViewerFunctions functions = {
                Entry<PFN_DSIsScopeOpen>(hLib, KVBLOGVIEWER_DSISSCOPEOPEN),
                Entry<PFN_DSOpenScope>(hLib, KVBLOGVIEWER_DSOPENSCOPE),
                Entry<PFN_DSCloseScope>(hLib, KVBLOGVIEWER_DSCLOSESCOPE),
                Entry<PFN_DSSendScopeData>(hLib, KVBLOGVIEWER_DSSENDSCOPEDATA),
                Entry<PFN_DSGetFilter>(hLib, KVBLOGVIEWER_DSGETFILTER),
                Entry<PFN_DSSetFilter>(hLib, KVBLOGVIEWER_DSSETFILTER),
            };
            // One missing entry rejects the whole library, so the callers need not test single
            // pointers.
            if (functions.isScopeOpen && functions.openScope && functions.closeScope && functions.sendScopeData
                && functions.getFilter && functions.setFilter)
                s_library = functions;
            else
                ::FreeLibrary(hLib);
        }
    }
    // Since the table is filled whole or not at all, one pointer tells for all six.
    return s_library.isScopeOpen ? &s_library : nullptr;
}

} // namespace

BOOL DSIsScopeOpen()
{
    const LogViewerFunctions* pFunctions = Functions();
    return pFunctions && pFunctions->isScopeOpen();
}

void DSOpenScope(INT_PTR reserved)
{
    if (const LogViewerFunctions* pFunctions = Functions())
        pFunctions->openScope(reserved);
}

void DSCloseScope()
{
    if (const LogViewerFunctions* pFunctions = Functions())
        pFunctions->closeScope();
}

void DSSendScopeData(const void* pData, WORD nCount)
{
    if (const LogViewerFunctions* pFunctions = Functions())
        pFunctions->sendScopeData(pData, nCount);
}

LONG DSGetFilter()
{
    const LogViewerFunctions* pFunctions = Functions();
    return pFunctions ? pFunctions->getFilter() : 0;
}

void DSSetFilter(LONG nFilter)
{
    if (const LogViewerFunctions* pFunctions = Functions())
        pFunctions->setFilter(nFilter);
}

// The table is copied, so the caller's own need not outlive the call. Its functions are called
// without a null test, so a caller must fill in each one that will be used. Null brings the
// library back.
void SetLogViewerFunctions(const LogViewerFunctions* pFunctions)
{
    s_bHooked = pFunctions != nullptr;
    if (pFunctions)
        s_hook = *pFunctions;
}
