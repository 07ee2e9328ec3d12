// The modal dialog in which the user chooses one of the adapters found.
#pragma once
#include "AdapterSearch.h"
#include "NetIdentCfg.h"

// The chosen adapter's address (network byte order), or 0 when cancelled.
DWORD ChooseAdapter(HINSTANCE hInstance, HWND hwndOwner, const AdapterSearch& search, const NETIDENT_BLOCK& block);
