// KVBLogViewer.dll: the log viewer's "scope", a window that lists the log
// records the program passes on from the driver server, and the viewer's
// filter number.
//
// The program loads the library from its own folder by full path and finds
// the six functions with GetProcAddress by the names below. The window
// belongs to the thread that calls DSOpenScope and lives on that thread's
// message loop; the library starts no thread. Keep the library loaded while
// the scope is open.
#pragma once
#include <windows.h>

#define KVBLOGVIEWER_DLL "KVBLogViewer.dll"

// Non-zero while the scope window is open.
typedef BOOL (WINAPI* PFN_DSIsScopeOpen)(void);
// Opens the scope window, or brings it to the front when it is open;
// reserved is 0.
typedef void (WINAPI* PFN_DSOpenScope)(INT_PTR reserved);
// Closes the scope window; nothing when it is closed.
typedef void (WINAPI* PFN_DSCloseScope)(void);
// Adds one row to the open scope: the bytes of a record's UTF-16LE text (a
// BSTR's characters) and their count. An odd last byte is no whole
// character and is left out, so a record sent in pieces is split at even
// counts. A trailing line break is not shown. Nothing when the scope is closed.
typedef void (WINAPI* PFN_DSSendScopeData)(const void* data, WORD count);
// The filter number; 0 until set. It outlives the window.
typedef LONG (WINAPI* PFN_DSGetFilter)(void);
typedef void (WINAPI* PFN_DSSetFilter)(LONG filter);

#define KVBLOGVIEWER_DSISSCOPEOPEN "DSIsScopeOpen"
#define KVBLOGVIEWER_DSOPENSCOPE "DSOpenScope"
#define KVBLOGVIEWER_DSCLOSESCOPE "DSCloseScope"
#define KVBLOGVIEWER_DSSENDSCOPEDATA "DSSendScopeData"
#define KVBLOGVIEWER_DSGETFILTER "DSGetFilter"
#define KVBLOGVIEWER_DSSETFILTER "DSSetFilter"

// The scope window: its class, and its list of rows (a list box whose
// texts are wide). The list keeps the newest KVBLOGVIEWER_MAX_ROWS rows.
#define KVBLOGVIEWER_WINDOW_CLASS "KVBLogViewerScope"
#define KVBLOGVIEWER_LIST_ID 100
#define KVBLOGVIEWER_MAX_ROWS 5000
