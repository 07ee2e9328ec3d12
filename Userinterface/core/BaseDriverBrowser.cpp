/*
 * Defines the shared maintainer pointer, null from start-up until something assigns it.
 */
#include "core/BaseDriverBrowser.h"

IMPLEMENT_DYNAMIC(CBaseDriverBrowser, CObject)

CBaseDriverBrowser* g_pDriverBrowser = nullptr;
