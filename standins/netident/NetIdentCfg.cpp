#include "NetIdentCfg.h"
#include "AdapterDialog.h"

namespace {

HINSTANCE g_hInstance;

} // namespace

extern "C" {

BOOL WINAPI Start(HWND hwndOwner, NETIDENT_BLOCK* pBlock)
{
    if (!pBlock)
        return FALSE;
    pBlock->dwChosenAddress = 0;
    AdapterSearch search = SearchAdapters(g_hInstance);
    DWORD dwChosen = ChooseAdapter(g_hInstance, hwndOwner ? hwndOwner : GetActiveWindow(), search, *pBlock);
    pBlock->dwChosenAddress = dwChosen;
    return dwChosen != 0;
}

BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        g_hInstance = hInstance;
        DisableThreadLibraryCalls(hInstance);
    }
    return TRUE;
}

} // extern "C"
