#include "RemoteDriverBrowser.h"

IMPLEMENT_DYNAMIC(CRemoteDriverBrowser, CBaseDriverBrowser)
