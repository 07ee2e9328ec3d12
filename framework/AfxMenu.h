// CMenu: a menu or popup menu handle with the calls the program makes.
#pragma once
#include "AfxObject.h"
#include "AfxString.h"

class CWnd;

class CMenu : public CObject {
    DECLARE_DYNAMIC(CMenu)
public:
    // Null while the object holds no menu.
    HMENU m_hMenu = nullptr;

    CMenu() = default;
    // Destroys the menu it holds.
    ~CMenu() override;

    // Lets the object stand where a Win32 call wants an HMENU; ownership stays with the object.
    operator HMENU() const { return m_hMenu; }
    HMENU GetSafeHmenu() const { return m_hMenu; }
    static CMenu* FromHandle(HMENU hMenu);
    static void DeleteTempMap();
    BOOL Attach(HMENU hMenu);
    // Gives the handle to the caller, who then has to see that it is destroyed.
    HMENU Detach();

    BOOL LoadMenu(UINT nIDResource);
    BOOL LoadMenu(LPCSTR lpszResourceName);
    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    BOOL DestroyMenu();

    CMenu* GetSubMenu(int nPos) const;
    UINT GetMenuItemCount() const;
    UINT GetMenuItemID(int nPos) const;
    UINT GetMenuState(UINT nID, UINT nFlags) const;
    int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;

    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
    BOOL CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags);
    // With MF_POPUP, nIDNewItem carries the submenu's handle, hence its pointer size. The parent
    // menu then destroys that submenu along with itself, so a CMenu holding it must Detach it.
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCSTR lpszNewItem = nullptr);
    BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCSTR lpszNewItem = nullptr);
    BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCSTR lpszNewItem = nullptr);
    // Takes a submenu out without destroying it, so its handle can be used again.
    BOOL RemoveMenu(UINT nPosition, UINT nFlags);
    // Destroys the submenu too when the item opens one, leaving its handle invalid.
    BOOL DeleteMenu(UINT nPosition, UINT nFlags);

    // Shows the popup at a screen point; commands go to pWnd.
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect = nullptr);
};
