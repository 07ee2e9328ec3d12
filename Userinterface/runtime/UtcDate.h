// Dates the driver keeps in UTC, turned into local time for display. The
// conversion goes through the DOS date and time form: the result holds whole
// seconds in steps of two, and a date the DOS form can't hold (before 1980)
// stays as it came. The zone's offset comes from the system's conversion of
// a file time to local time; a test puts its own in place (null puts the
// system's back).
#pragma once
#include <windows.h>
#include <oleauto.h>

typedef BOOL (WINAPI* LocalFileTimeProc)(const FILETIME* pUtc, FILETIME* pLocal);

// The date in local time; FALSE, with the date unchanged, when it can't be converted.
BOOL UtcDateToLocal(DATE& date);
void SetLocalFileTimeHook(LocalFileTimeProc pfnHook);
