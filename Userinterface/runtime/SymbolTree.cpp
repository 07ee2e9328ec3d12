/*
 * Builds and reads the two-column tree-list of the symbol dialogs and carries its in-place edits
 * from click to result. Each row keeps its kind in its user data and its block or object id as
 * item data, and the searches, edits and saving rely on both. An edit starts with StartSymbolEdit,
 * which keeps the old text; TakeSymbolCellEdit then drops cancelled or unchanged input, and
 * EndSymbolNameEdit or EndSymbolAddressEdit accepts the rest or restores that old text. The caller
 * sets *pResult to 0 beforehand, as only a refusal writes it here.
 */
#include "runtime/SymbolTree.h"
#include "runtime/MonitorCalls.h"
#include "runtime/MonitorText.h"
#include "runtime/SymbolList.h"
#include "resource.h"

void CreateSymbolTree(CDialog& dialog, CTreeListCtrl& tree, UINT nID, CImageList& images,
                      std::initializer_list<UINT> icons)
{
    // The placeholder's rectangle comes in screen coordinates, while a child window is created in
    // those of its parent.
    CRect rect;
    dialog.GetDlgItem(IDC_SYMBOL_PLACEHOLDER)->GetWindowRect(&rect);
    dialog.ScreenToClient(&rect);
    tree.Create(TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_EDITLABELS | TVS_FULLROWSELECT | WS_CHILD |
                    WS_VISIBLE | WS_BORDER,
                rect, &dialog, nID);
    images.Create(16, 16, ILC_COLOR32 | ILC_MASK, static_cast<int>(icons.size()), 0);
    images.SetBkColor(::GetSysColor(COLOR_WINDOW));
    for (UINT nIcon : icons) {
        HICON hIcon = static_cast<HICON>(
            ::LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIcon), IMAGE_ICON, 16, 16, 0));
        // The image list copies the icon, so the handle can be destroyed at once. Images are
        // numbered in the order of icons, which is the index that rows use.
        images.Add(hIcon);
        ::DestroyIcon(hIcon);
    }
    tree.SetImageList(&images, TVSIL_NORMAL);
    tree.InsertColumn(0, "Symbol Tree", LVCFMT_LEFT, -1);
    tree.InsertColumn(1, "Phys. Address", LVCFMT_LEFT, -1);
    tree.SetExtendedStyle(TLXS_CELLSELECT | TLXS_GRIDLINES);
    // Must cover at least the two DWORDs that InsertSymbolTreeRow writes into each row's record.
    tree.SetUserDataSize(256);
}

DWORD RowKind(const CTreeListCtrl& tree, HTREEITEM hItem)
{
    // A null item and a row without a record both give kNoRow, so callers can compare kinds
    // without a null check of their own.
    const DWORD* pRecord = hItem ? static_cast<const DWORD*>(tree.GetItemUserData(hItem)) : nullptr;
    return pRecord ? *pRecord : kNoRow;
}

CString RowText(const CTreeListCtrl& tree, HTREEITEM hItem, int nColumn)
{
    LPCSTR pszText = tree.GetItemText(hItem, nColumn);
    return pszText ? CString(pszText) : CString();
}

long RowData(const CTreeListCtrl& tree, HTREEITEM hItem)
{
    return static_cast<long>(tree.GetItemData(hItem));
}

HTREEITEM InsertSymbolTreeRow(CTreeListCtrl& tree, HTREEITEM hParent, LPCSTR pszText, int nImage, DWORD nKind,
                              long nData, LPCSTR pszAddress)
{
    HTREEITEM hItem = tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, pszText, nImage,
                                      nImage, 0, 0, static_cast<LPARAM>(nData), hParent, TVI_LAST);
    if (!hItem)
        return nullptr;
    // Word 0 is what RowKind reads. Word 1 repeats the item data, so code that changes one of the
    // two must change the other.
    DWORD* pRecord = static_cast<DWORD*>(tree.GetItemUserData(hItem));
    if (pRecord) {
        pRecord[0] = nKind;
        pRecord[1] = static_cast<DWORD>(nData);
    }
    if (pszAddress)
        tree.SetItemText(hItem, pszAddress, 1);
    return hItem;
}

HTREEITEM FindChildByData(const CTreeListCtrl& tree, HTREEITEM hParent, long nData)
{
    // Looks at direct children only. If two rows carry the same data, the upper one is found.
    for (HTREEITEM hChild = tree.GetChildItem(hParent); hChild; hChild = tree.GetNextSiblingItem(hChild)) {
        if (RowData(tree, hChild) == nData)
            return hChild;
    }
    return nullptr;
}

BOOL TakeTreeClick(CTreeListCtrl& tree, UINT nID, LPARAM lParam, BOOL* pbRight, HTREEITEM* phRow)
{
    const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    const UINT nCode = pHeader->code;
    // Notifications of other controls also pass through OnNotify. The id and code are checked
    // first because lParam points to a NMTREEVIEWA just for the tree's own messages.
    if (pHeader->idFrom != nID || !tree.m_hWnd
        || (nCode != static_cast<UINT>(NM_CLICK) && nCode != static_cast<UINT>(NM_RCLICK)))
        return FALSE;
    *pbRight = nCode == static_cast<UINT>(NM_RCLICK);
    TVHITTESTINFO hit = {};
    // For these clicks ptDrag holds the position in the tree's client coordinates, as HitTest
    // expects; TrackRowMenu has to convert the same point to the screen.
    hit.pt = reinterpret_cast<const NMTREEVIEWA*>(lParam)->ptDrag;
    *phRow = tree.HitTest(&hit);
    return TRUE;
}

void TrackRowMenu(CTreeListCtrl& tree, CMenu& menu, LPARAM lParam, CWnd* pOwner)
{
    if (!menu.m_hMenu)
        return;
    CPoint point(reinterpret_cast<const NMTREEVIEWA*>(lParam)->ptDrag);
    tree.ClientToScreen(&point);
    menu.GetSubMenu(0)->TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, pOwner);
}

void StartSymbolEdit(CTreeListCtrl& tree, const NMHDR* pNMHDR, DWORD nEditable, CString& strEditText)
{
    const auto* pNM = reinterpret_cast<const NMTREEVIEWA*>(pNMHDR);
    HTREEITEM hItem = pNM->itemNew.hItem;
    // Rows of other kinds, such as devices and blocks, take the caret without opening an editor.
    if (RowKind(tree, hItem) != nEditable)
        return;
    // The tree-list passes the column in cChildren, here and in the item of TakeSymbolCellEdit.
    const int nColumn = pNM->itemNew.cChildren;
    // Kept before the editor opens: it is the text that the end of the edit compares with and that
    // a refusal puts back.
    strEditText = RowText(tree, hItem, nColumn);
    tree.EditLabel(hItem, nColumn, FALSE);
}

BOOL TakeSymbolCellEdit(const NMHDR* pNMHDR, const CString& strEditText, SymbolCellEdit& edit)
{
    const auto* pNM = reinterpret_cast<const NMTVDISPINFOA*>(pNMHDR);
    // A null text means that the edit was cancelled.
    if (!pNM->item.pszText || strEditText == pNM->item.pszText)
        return FALSE;
    edit = { pNM->item.hItem, pNM->item.cChildren, CString(pNM->item.pszText) };
    return TRUE;
}

namespace {

// A refused in-place edit: the cell shows its old text again and the
// tree-list is told to keep it.
void RefuseEdit(CTreeListCtrl& tree, const SymbolCellEdit& edit, const CString& strOld, LRESULT* pResult)
{
    // Restoring the cell is needed because the callers may already have put the refused text there
    // to show it behind a message box.
    tree.SetItemText(edit.hItem, strOld, edit.nColumn);
    *pResult = 1;
}

}

void EndSymbolNameEdit(CTreeListCtrl& tree, const SymbolCellEdit& edit, BOOL bInUse, const CString& strOld,
                       LRESULT* pResult)
{
    // The separator is checked first, so a name that holds ";" and is also in use gets the message
    // about the ";".
    const char* pszRefusal = !IsValidSymbolName(edit.strNew) ? kSymbolNameRefused : bInUse ? kSymbolInUse : nullptr;
    if (!pszRefusal)
        return;
    // Shows the refused name in the cell while the message box is open; RefuseEdit then takes it
    // back.
    tree.SetItemText(edit.hItem, edit.strNew);
    AfxMessageBox(pszRefusal, MB_OK);
    RefuseEdit(tree, edit, strOld, pResult);
}

void EndSymbolAddressEdit(CTreeListCtrl& tree, const SymbolCellEdit& edit, IDriverServer* pDriver,
                          const CString& strResolve, const CString& strOld,
                          const std::function<BOOL(long nBlockId)>& place, LRESULT* pResult)
{
    // Without a server the address can't be placed in any block, so the edit is refused without a
    // message.
    if (!pDriver) {
        RefuseEdit(tree, edit, strOld, pResult);
        return;
    }
    ResolvedWords resolved;
    long nBlockId = -1;
    if (ResolveDriverAddress(pDriver, strResolve, resolved) == S_OK) {
        nBlockId = resolved.nBlockId;
        // The parent row's item data is its block id. If the parent carries 7 and the address
        // resolves to 7, the row stays and keeps the new text; if it resolves to 9, place(9) moves
        // the symbol.
        if (RowData(tree, tree.GetParentItem(edit.hItem)) == nBlockId)
            return;
    } else {
        // The question is asked with the new address visible. After "Yes" nBlockId is still -1,
        // which place takes as "in no block".
        tree.SetItemText(edit.hItem, edit.strNew, 1);
        if (AfxMessageBox(kNoDataBlockQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES) {
            RefuseEdit(tree, edit, strOld, pResult);
            return;
        }
    }
    // A successful place may have deleted edit.hItem, so the row must not be touched after it. On
    // FALSE the old row still stands and can get its address back.
    if (!place(nBlockId))
        RefuseEdit(tree, edit, strOld, pResult);
}

void AppendSymbolEntries(const CTreeListCtrl& tree, HTREEITEM hParent, DWORD nKind, std::vector<CString>& entries)
{
    for (HTREEITEM hChild = tree.GetChildItem(hParent); hChild; hChild = tree.GetNextSiblingItem(hChild)) {
        // Grandchildren are not visited: the caller has to call this for each folder whose symbols
        // are to be saved.
        if (nKind == kNoRow || RowKind(tree, hChild) == nKind)
            entries.push_back(FormatSymbolEntry(RowText(tree, hChild, 0), RowText(tree, hChild, 1)));
    }
}

std::vector<ListedObject> TakeListedObjects(const VARIANT& ids, const VARIANT& names, long nCount)
{
    std::vector<ListedObject> objects;
    for (long i = 0; i < nCount; ++i) {
        CCallVariant id;
        CString strName;
        // An index that fails in either array is skipped as a whole, so an id is never paired with
        // another object's name. With nCount 3 and a bad index 1, the result holds objects 0 and
        // 2, fewer than nCount.
        if (FAILED(TakeReplyElement(ids, i, &id.v)) || FAILED(VariantChangeType(&id.v, &id.v, 0, VT_I4))
            || !TakeElementText(names, i, strName))
            continue;
        objects.push_back({ V_I4(&id.v), strName });
    }
    return objects;
}

CString ReadBlockAddressText(IDriverServer* pDriver, long nBlockId)
{
    static const LPCSTR kAddressNames[] = { "MemAreaString", "StartAddress", "Length" };
    CCallVariant names;
    BlockAddress address = { CString(), 0 };
    // The order of kAddressNames matters, as ReadBlockAddress gets the names as one array and
    // returns the combined text.
    if (!BuildNameArray(kAddressNames, 3, &names.v) || !ReadBlockAddress(pDriver, nBlockId, names.v, address, nullptr))
        return CString();
    return address.strText;
}
