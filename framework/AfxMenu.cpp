/*
 * Keeps a Win32 menu handle in an object and passes it to the menu API for each query or edit.
 * Loading and creating both end in Attach, which takes the new handle into m_hMenu, and
 * DestroyMenu, also run by the destructor, gives it up through Detach. Menus known only by handle,
 * submenus among them, are looked up in a temporary map that DeleteTempMap clears, so such
 * pointers are for short use.
 */
#include "AfxMenu.h"
#include "AfxApp.h"
#include "AfxSeams.h"
#include "AfxTempMap.h"
#include "AfxWnd.h"

typedef AfxTempMap<CMenu, HMENU, &CMenu::m_hMenu> TemporaryMenus;

IMPLEMENT_DYNAMIC(CMenu, CObject)

CMenu::~CMenu()
{
    DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU hMenu)
{
    return TemporaryMenus::Get(hMenu);
}

CMenu* AfxTempMenu(HMENU hMenu)
{
    return CMenu::FromHandle(hMenu);
}

void CMenu::DeleteTempMap()
{
    TemporaryMenus::Clear();
}

BOOL CMenu::Attach(HMENU hMenu)
{
    return AfxAttachHandle(m_hMenu, hMenu);
}

HMENU CMenu::Detach()
{
    return AfxDetachHandle(m_hMenu);
}

BOOL CMenu::LoadMenu(UINT nIDResource)
{
    // MAKEINTRESOURCEA packs the id into a pointer value, which picks the string overload below;
    // LoadMenuA recognises it as an id because its upper bits are zero.
    return LoadMenu(MAKEINTRESOURCEA(nIDResource));
}

BOOL CMenu::LoadMenu(LPCSTR lpszResourceName)
{
    return Attach(::LoadMenuA(AfxGetResourceHandle(), lpszResourceName));
}

BOOL CMenu::CreateMenu() { return Attach(::CreateMenu()); }
BOOL CMenu::CreatePopupMenu() { return Attach(::CreatePopupMenu()); }

BOOL CMenu::DestroyMenu()
{
    // With no menu held the test stops here and the result is FALSE, so the destructor can run on
    // an empty object.
    return m_hMenu && ::DestroyMenu(Detach());
}

CMenu* CMenu::GetSubMenu(int nPos) const { return FromHandle(::GetSubMenu(m_hMenu, nPos)); }
// The API reports failure as -1, which arrives here as 0xFFFFFFFF, so test for that before using
// the count as a loop bound.
UINT CMenu::GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }
// An item that opens a submenu has no command id and gives 0xFFFFFFFF.
UINT CMenu::GetMenuItemID(int nPos) const { return ::GetMenuItemID(m_hMenu, nPos); }
UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const { return ::GetMenuState(m_hMenu, nID, nFlags); }

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    // Without a buffer the API returns only the text's length, excluding the terminating null. The
    // second call therefore passes one more: "Open" gives 4, and 5 is the size that lets all of it
    // through.
    int nLength = ::GetMenuStringA(m_hMenu, nIDItem, nullptr, 0, nFlags);
    ::GetMenuStringA(m_hMenu, nIDItem, rString.GetBufferSetLength(nLength), nLength + 1, nFlags);
    rString.ReleaseBuffer();
    return rString.GetLength();
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck) { return ::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck); }
UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
{
    return ::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable);
}

BOOL CMenu::CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags)
{
    return ::CheckMenuRadioItem(m_hMenu, nIDFirst, nIDLast, nIDItem, nFlags);
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem)
{
    return ::AppendMenuA(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem)
{
    return ::InsertMenuA(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem)
{
    return ::ModifyMenuA(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags) { return ::RemoveMenu(m_hMenu, nPosition, nFlags); }
BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags) { return ::DeleteMenu(m_hMenu, nPosition, nFlags); }

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect)
{
    // pWnd is dereferenced here, so it must not be null.
    return AfxTrackPopupMenu(m_hMenu, nFlags, x, y, pWnd->m_hWnd, lpRect);
}
