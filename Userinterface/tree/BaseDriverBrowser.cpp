/*
 * Defines the program-wide pointer to the tree maintainer, null at start.
 */
#include "BaseDriverBrowser.h"

CBaseDriverBrowser* g_pDriverBrowser = nullptr;
