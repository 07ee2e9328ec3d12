/*
 * Answers one call by searching first, then showing the dialog; the block holds 0 until an adapter
 * has been chosen.
 */
#include "NetIdentCfg.h"
#include "AdapterDialog.h"
#include "ListFile.h"

extern "C" BOOL WINAPI Start(HWND hwndOwner, NETIDENT_BLOCK* pBlock)
{
    if (!pBlock)
        return FALSE;
    pBlock->dwChosenAddress = 0;
    AdapterSearch search = SearchAdapters();
    DWORD dwChosen = ChooseAdapter(ThisModule(), hwndOwner ? hwndOwner : GetActiveWindow(), search, *pBlock);
    pBlock->dwChosenAddress = dwChosen;
    return dwChosen != 0;
}
