// What the device and the global symbol dialogs share of their tree-list:
// the control over the template's placeholder, rows whose kind is the first
// word of their user data, the search for a row by its item data, the row
// under a click, the listed objects of the driver's answers, and the
// entries that the rows of a folder give for saving.
#pragma once
#include "Afx.h"
#include "DriverServer.h"
#include "treelist/TreeListCtrl.h"
#include <functional>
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

// A click of the tree-list nID as its dialog's OnNotify sees it: TRUE for
// an NM_CLICK or NM_RCLICK (*pbRight), with the row under the click (null
// outside every row).
BOOL TakeTreeClick(CTreeListCtrl& tree, UINT nID, LPARAM lParam, BOOL* pbRight, HTREEITEM* phRow);
// The menu's first popup where the click was, the right button tracking,
// the commands going to pOwner.
void TrackRowMenu(CTreeListCtrl& tree, CMenu& menu, LPARAM lParam, CWnd* pOwner);

// A new caret row of kind nEditable starts the edit of the cell clicked,
// its text kept in strEditText.
void StartSymbolEdit(CTreeListCtrl& tree, const NMHDR* pNMHDR, DWORD nEditable, CString& strEditText);

// What an in-place edit ended with; FALSE when it changed nothing.
struct SymbolCellEdit
{
    HTREEITEM hItem;
    int nColumn;
    CString strNew;
};
BOOL TakeSymbolCellEdit(const NMHDR* pNMHDR, const CString& strEditText, SymbolCellEdit& edit);
// A new name stays unless it holds the separator or bInUse: then the cell
// shows it, the reason is shown and the old name comes back.
void EndSymbolNameEdit(CTreeListCtrl& tree, const SymbolCellEdit& edit, BOOL bInUse, const CString& strOld,
                       LRESULT* pResult);
// A new address, sent to the driver as strResolve: when it lies in the
// block of the row's parent the row stays; otherwise place (block id, -1
// for an address the user keeps although no block holds it) puts the
// symbol anew. A refusal of the user, a missing server or a place that
// finds no row bring the old address back.
void EndSymbolAddressEdit(CTreeListCtrl& tree, const SymbolCellEdit& edit, IDriverServer* pDriver,
                          const CString& strResolve, const CString& strOld,
                          const std::function<BOOL(long nBlockId)>& place, LRESULT* pResult);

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
