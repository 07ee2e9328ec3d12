// CTreeListCtrl: the class through which dialogs use a "TreeList" window.
// Every method sends one message to the control (or a few, for the row
// methods); the standard tree methods of CTreeCtrl work on it as well.
#pragma once
#include "Afx.h"
#include "treelist/TreeList.h"

class CTreeListCtrl : public CTreeCtrl {
    DECLARE_DYNAMIC(CTreeListCtrl)
public:
    ~CTreeListCtrl() override;

    static BOOL RegisterWindowClass();
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // nFormat and nWidth below 0 leave the control's defaults (an automatic width).
    int InsertColumn(int nCol, LPCSTR lpszText, int nFormat, int nWidth);
    DWORD SetExtendedStyle(DWORD dwStyle);
    int SetUserDataSize(int nSize);
    int SetColumnEditMode(int nColumn, UINT nMode);

    BOOL SetItem(HTREEITEM hItem, int nColumn, UINT nMask, LPCSTR lpszText, int nImage, int nSelectedImage,
                 UINT nState, UINT nStateMask, LPARAM lParam);
    BOOL SetItemText(HTREEITEM hItem, LPCSTR lpszText, int nColumn = 0);
    // The control's own copy of the text: valid until the cell changes.
    LPCSTR GetItemText(HTREEITEM hItem, int nColumn = 0) const;
    int GetItemTextBuf(HTREEITEM hItem, LPSTR lpszBuffer, int nSize, int nColumn = 0) const;
    UINT GetItemState(HTREEITEM hItem, UINT nStateMask, int nColumn = 0) const;
    BOOL SetItemState(HTREEITEM hItem, int nColumn, UINT nState, UINT nStateMask);
    BOOL SetItemStateMask(HTREEITEM hItem, UINT nState, UINT nStateMask);
    int GetItemImage(HTREEITEM hItem, int nColumn = 0) const;
    BOOL GetItemImage(HTREEITEM hItem, int* pImage, int nColumn) const;
    BOOL SetItemImage(HTREEITEM hItem, int nImage, int nColumn = 0);
    void* GetItemUserData(HTREEITEM hItem) const;

    COLORREF SetItemBkColor(HTREEITEM hItem, int nColumn, COLORREF color);
    COLORREF GetItemBkColor(HTREEITEM hItem, int nColumn) const;
    COLORREF SetItemTextColor(HTREEITEM hItem, int nColumn, COLORREF color);

    CWnd* EditLabel(HTREEITEM hItem, int nColumn, BOOL bFlag);

    HTREEITEM GetItemOfRow(int nRow) const;
    int GetRowOfItem(HTREEITEM hItem) const;
    BOOL DeleteRow(int nRow);
    int InsertRow(int nRow, LPCSTR lpszText, int nImage, int nState, UINT nStateMask);
    BOOL SetRowItem(int nRow, int nColumn, LPCSTR lpszText, int nImage, int nState, UINT nStateMask);
    BOOL SetRowColors(int nRow, int nColumn, COLORREF background, COLORREF text);
    BOOL GetRowColors(int nRow, int nColumn, COLORREF* pBackground, COLORREF* pText) const;
};
