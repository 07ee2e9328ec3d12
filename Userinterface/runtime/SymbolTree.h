// What the device and the global symbol dialogs share of their tree-list:
// the control over the template's placeholder, rows whose kind is the first
// word of their user data, the search for a row by its item data, the row
// under a click, the listed objects of the driver's answers, and the
// entries that the rows of a folder give for saving.
#pragma once
#include "Afx.h"
#include "DriverServer.h"
#include "TreeListCtrl.h"
#include <initializer_list>
#include <vector>

// Backgrounds of the symbol rows.
const COLORREF kDeviceSymbolColor = RGB(116, 195, 242);
const COLORREF kGlobalSymbolColor = RGB(255, 255, 192);
// The image of rows that show none.
const int kNoSymbolImage = -2;
// The kind of a row that is not there.
const DWORD kNoRow = 0xFFFFFFFF;

// The tree-list with id nID over the placeholder static of the symbol
// template, with the columns "Symbol Tree" and "Phys. Address", an image
// list of the icons (16 x 16 on the window colour) and 256 bytes of user
// data per row.
void CreateSymbolTree(CDialog& dialog, CTreeListCtrl& tree, UINT nID, CImageList& images,
                      std::initializer_list<UINT> icons);

DWORD RowKind(const CTreeListCtrl& tree, HTREEITEM hItem);
CString RowText(const CTreeListCtrl& tree, HTREEITEM hItem, int nColumn = 0);
long RowData(const CTreeListCtrl& tree, HTREEITEM hItem);

// A row as the last child of hParent: its name, image, kind and item data,
// and the address in column 1 when there is one.
HTREEITEM InsertSymbolTreeRow(CTreeListCtrl& tree, HTREEITEM hParent, LPCSTR pszText, int nImage, DWORD nKind,
                              long nData, LPCSTR pszAddress = nullptr);

// The first child of hParent whose item data is nData; null when none.
HTREEITEM FindChildByData(const CTreeListCtrl& tree, HTREEITEM hParent, long nData);

// The row under the click that a tree-list's NM_CLICK or NM_RCLICK
// notification reports; null outside every row.
HTREEITEM ClickedRow(CTreeListCtrl& tree, LPARAM lParam);

// Appends the "name;address" entry of every child of hParent of that kind
// (of any kind for kNoRow).
void AppendSymbolEntries(const CTreeListCtrl& tree, HTREEITEM hParent, DWORD nKind, std::vector<CString>& entries);

// The objects a GetChannels, GetDevices or GetDataBlocks answered: each
// index whose id and name can be taken, in the driver's order.
struct ListedObject
{
    long nId;
    CString strName;
};
std::vector<ListedObject> TakeListedObjects(const VARIANT& ids, const VARIANT& names, long nCount);

// The address text of data block nBlockId, "DB10 [0..99]", from its
// "MemAreaString", "StartAddress" and "Length"; empty when they could not
// be read (the reason shown).
CString ReadBlockAddressText(IDriverServer* pDriver, long nBlockId);

// A refused in-place edit: the cell shows its old text again and the
// tree-list is told to keep it.
void RefuseEdit(CTreeListCtrl& tree, HTREEITEM hItem, int nColumn, const CString& strOld, LRESULT* pResult);
