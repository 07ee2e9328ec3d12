/*
 * Turns a UTC date into a local one through DOS date and time, then FILETIME and back, using the
 * hook in place of the system's conversion while one is set.
 */
#include "runtime/UtcDate.h"

namespace {

LocalFileTimeProc g_pfnLocalFileTime = nullptr;

} // namespace

BOOL UtcDateToLocal(DATE& date)
{
    WORD wDosDate = 0, wDosTime = 0;
    if (!VariantTimeToDosDateTime(date, &wDosDate, &wDosTime))
        return FALSE;
    FILETIME utc = {}, local;
    DosDateTimeToFileTime(wDosDate, wDosTime, &utc);
    // Seeds the result, so a zone conversion that writes nothing leaves the UTC time.
    local = utc;
    if (g_pfnLocalFileTime)
        g_pfnLocalFileTime(&utc, &local);
    else
        FileTimeToLocalFileTime(&utc, &local);
    FileTimeToDosDateTime(&local, &wDosDate, &wDosTime);
    DATE converted = 0;
    if (!DosDateTimeToVariantTime(wDosDate, wDosTime, &converted))
        return FALSE;
    date = converted;
    return TRUE;
}

void SetLocalFileTimeHook(LocalFileTimeProc pfnHook)
{
    g_pfnLocalFileTime = pfnHook;
}
