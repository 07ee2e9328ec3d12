/*
 * Supplies the runtime class data that IsKindOf needs; the operations themselves are inline.
 */
#include "tree/RemoteDriverBrowser.h"

IMPLEMENT_DYNAMIC(CRemoteDriverBrowser, CBaseDriverBrowser)
