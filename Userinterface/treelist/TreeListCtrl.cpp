/*
 * Wraps the tree-list window's messages in methods for dialogs. The cell methods fill a TVITEMA
 * that names item and column, then send TVM_SETITEMA or TVM_GETITEMA; colours, column settings and
 * row numbers go through the control's own TLM messages. The row methods first turn a row number
 * into an item with GetItemOfRow and then work on that item, so a row number holds just for the
 * moment of the call. No state is kept here: the answers come from the control, and Create has to
 * succeed before the other calls have a window to talk to.
 */
#include "treelist/TreeListCtrl.h"

IMPLEMENT_DYNAMIC(CTreeListCtrl, CWnd)

namespace {

// Texts handed to the control are never longer than the dialogs' fields.
const int kTextMax = 256;

// Item and column travel together in one wParam for the cell-colour setters.
WPARAM CellParam(HTREEITEM hItem, int nColumn)
{
    // The item takes the low 24 bits and the column the bits from 24 up: item value 5 in column 2
    // gives 0x02000005. A handle value that needed more than 24 bits would run into the column.
    return reinterpret_cast<WPARAM>(hItem) | (static_cast<WPARAM>(nColumn) << 24);
}

// The text, image (also as selected image) and state of a row's item, each
// when given; nStateBits limits the state bits that may change.
void FillRowItem(TVITEMA& item, LPCSTR lpszText, int nImage, int nState, UINT nStateMask, UINT nStateBits)
{
    // A null text leaves TVIF_TEXT out of the mask, so the message does not touch the text; an
    // empty string is a text and replaces it.
    if (lpszText) {
        item.mask |= TVIF_TEXT;
        item.pszText = const_cast<LPSTR>(lpszText);
        item.cchTextMax = kTextMax;
    }
    // Below 0 means "not given", so I_IMAGECALLBACK, which is -1, cannot be set through the row
    // methods.
    if (nImage >= 0) {
        item.mask |= TVIF_IMAGE | TVIF_SELECTEDIMAGE;
        item.iImage = item.iSelectedImage = nImage;
    }
    if (nState >= 0) {
        item.mask |= TVIF_STATE;
        item.state = static_cast<UINT>(nState);
        // Bits outside nStateBits are dropped silently: a mask of 0xFF limited to 0x13 changes no
        // more than the bits in 0x13.
        item.stateMask = nStateMask & nStateBits;
    }
}

TVITEMA ColumnItem(HTREEITEM hItem, int nColumn, UINT nMask)
{
    // The column travels in cChildren, and TLIF_COLUMN tells the control to read it there. A mask
    // passed in with TVIF_CHILDREN would therefore find the column number in place of a child
    // count.
    TVITEMA item = {};
    item.hItem = hItem;
    item.mask = nMask | TLIF_COLUMN;
    item.cChildren = nColumn;
    return item;
}

}

CTreeListCtrl::~CTreeListCtrl() = default;

BOOL CTreeListCtrl::RegisterWindowClass()
{
    return TreeListRegisterClass();
}

BOOL CTreeListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // The result is not needed: without the class the window creation below fails, and the caller
    // gets FALSE from it.
    RegisterWindowClass();
    return CWnd::Create(WC_TREELISTA, nullptr, dwStyle, rect, pParentWnd, nID);
}

int CTreeListCtrl::InsertColumn(int nCol, LPCSTR lpszText, int nFormat, int nWidth)
{
    LVCOLUMNA column = {};
    // Each field is flagged in the mask just when its argument is given, so the control can tell
    // an omitted value from a real one.
    if (lpszText) {
        column.mask |= LVCF_TEXT;
        column.pszText = const_cast<LPSTR>(lpszText);
        column.cchTextMax = kTextMax;
    }
    if (nFormat >= 0) {
        column.mask |= LVCF_FMT;
        column.fmt = nFormat;
    }
    if (nWidth >= 0) {
        column.mask |= LVCF_WIDTH;
        column.cx = nWidth;
    }
    return static_cast<int>(SendMessage(TLM_INSERTCOLUMN, nCol, reinterpret_cast<LPARAM>(&column)));
}

DWORD CTreeListCtrl::SetExtendedStyle(DWORD dwStyle)
{
    return static_cast<DWORD>(SendMessage(TVM_SETEXTENDEDSTYLE, 0, dwStyle));
}

int CTreeListCtrl::SetUserDataSize(int nSize)
{
    return static_cast<int>(SendMessage(TLM_SETUSERDATASIZE, 0, nSize));
}

int CTreeListCtrl::SetColumnEditMode(int nColumn, UINT nMode)
{
    // Byte 1 of nMode is replaced by the column: mode 2 for column 3 is sent as 0x0302. Bytes 2
    // and 3 pass through as separator and entry count. As lParam is 0, the column's list pointer
    // becomes null, and the handler also resets the image base to -1.
    WPARAM wParam = (nMode & ~0xFF00u) | ((static_cast<UINT>(nColumn) & 0xFF) << 8);
    return static_cast<int>(SendMessage(TLM_SETCOLUMNEDITMODE, wParam, 0));
}

BOOL CTreeListCtrl::SetItem(HTREEITEM hItem, int nColumn, UINT nMask, LPCSTR lpszText, int nImage,
                            int nSelectedImage, UINT nState, UINT nStateMask, LPARAM lParam)
{
    TVITEMA item = ColumnItem(hItem, nColumn, nMask);
    item.pszText = const_cast<LPSTR>(lpszText);
    item.cchTextMax = lpszText ? kTextMax : 0;
    item.iImage = nImage;
    item.iSelectedImage = nSelectedImage;
    item.state = nState;
    item.stateMask = nStateMask;
    item.lParam = lParam;
    return static_cast<BOOL>(SendMessage(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

BOOL CTreeListCtrl::SetItemText(HTREEITEM hItem, LPCSTR lpszText, int nColumn)
{
    TVITEMA item = ColumnItem(hItem, nColumn, TVIF_TEXT);
    item.pszText = const_cast<LPSTR>(lpszText);
    item.cchTextMax = lpszText ? kTextMax : 0;
    return static_cast<BOOL>(SendMessage(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

LPCSTR CTreeListCtrl::GetItemText(HTREEITEM hItem, int nColumn) const
{
    // No buffer is passed in; with TLIF_STOREDTEXT the control puts its own pointer into pszText.
    // GetItemTextBuf is the variant that fills a buffer of the caller's.
    TVITEMA item = ColumnItem(hItem, nColumn, TVIF_TEXT | TLIF_STOREDTEXT);
    if (!SendMessage(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)))
        return nullptr;
    return item.pszText;
}

int CTreeListCtrl::GetItemTextBuf(HTREEITEM hItem, LPSTR lpszBuffer, int nSize, int nColumn) const
{
    if (nSize < 1)
        return 0;
    // Terminated before the call, so that a failed request leaves an empty string rather than old
    // contents.
    lpszBuffer[0] = '\0';
    TVITEMA item = ColumnItem(hItem, nColumn, TVIF_TEXT);
    item.pszText = lpszBuffer;
    item.cchTextMax = nSize;
    return static_cast<int>(SendMessage(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

UINT CTreeListCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask, int nColumn) const
{
    TVITEMA item = ColumnItem(hItem, nColumn, TVIF_STATE | TVIF_HANDLE);
    item.stateMask = nStateMask;
    // A failed request and a state without any of the asked bits both give 0.
    if (!SendMessage(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)))
        return 0;
    return item.state;
}

BOOL CTreeListCtrl::SetItemState(HTREEITEM hItem, int nColumn, UINT nState, UINT nStateMask)
{
    TVITEMA item = ColumnItem(hItem, nColumn, TVIF_STATE | TVIF_HANDLE);
    item.state = nState;
    item.stateMask = nStateMask;
    return static_cast<BOOL>(SendMessage(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

BOOL CTreeListCtrl::SetItemStateMask(HTREEITEM hItem, UINT nState, UINT nStateMask)
{
    return SetItemState(hItem, 0, nState, nStateMask);
}

int CTreeListCtrl::GetItemImage(HTREEITEM hItem, int nColumn) const
{
    // The overload below leaves its output alone on failure, so -1 stands for "no answer" here; an
    // image stored as -1 looks the same.
    int nImage = -1;
    return GetItemImage(hItem, &nImage, nColumn) ? nImage : -1;
}

BOOL CTreeListCtrl::GetItemImage(HTREEITEM hItem, int* pImage, int nColumn) const
{
    TVITEMA item = ColumnItem(hItem, nColumn, TVIF_IMAGE);
    if (!SendMessage(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)))
        return FALSE;
    *pImage = item.iImage;
    return TRUE;
}

BOOL CTreeListCtrl::SetItemImage(HTREEITEM hItem, int nImage, int nColumn)
{
    // TVIF_IMAGE alone: the selected image is not part of this request. SetItem can set both.
    TVITEMA item = ColumnItem(hItem, nColumn, TVIF_IMAGE);
    item.iImage = nImage;
    return static_cast<BOOL>(SendMessage(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

void* CTreeListCtrl::GetItemUserData(HTREEITEM hItem) const
{
    return reinterpret_cast<void*>(
        SendMessage(TLM_GETITEMUSERDATA, 0, reinterpret_cast<LPARAM>(hItem)));
}

COLORREF CTreeListCtrl::SetItemBkColor(HTREEITEM hItem, int nColumn, COLORREF color)
{
    return static_cast<COLORREF>(SendMessage(TLM_SETCELLBACKCOLOUR, CellParam(hItem, nColumn), color));
}

COLORREF CTreeListCtrl::GetItemBkColor(HTREEITEM hItem, int nColumn) const
{
    // Unlike the setters, the getters send the item in wParam and the column in lParam, so
    // CellParam must not be used for them.
    return static_cast<COLORREF>(
        SendMessage(TLM_GETCELLBACKCOLOUR, reinterpret_cast<WPARAM>(hItem), nColumn));
}

COLORREF CTreeListCtrl::SetItemTextColor(HTREEITEM hItem, int nColumn, COLORREF color)
{
    return static_cast<COLORREF>(SendMessage(TLM_SETCELLTEXTCOLOUR, CellParam(hItem, nColumn), color));
}

CWnd* CTreeListCtrl::EditLabel(HTREEITEM hItem, int nColumn, BOOL bFlag)
{
    // The flag asks for an edit box over the whole cell; without it the box
    // fits the text.
    WPARAM wParam = (static_cast<WPARAM>(nColumn) & 0x1FFFFFFF) | (bFlag ? 0x80000000 : 0);
    // Bit 31 arrives in TreeListOnEditLabel as kind 4, a plain edit box over the whole cell.
    // FromHandle may return a temporary CWnd, so the pointer is for use at once and not for
    // keeping.
    return CWnd::FromHandle(reinterpret_cast<HWND>(
        SendMessage(TVM_EDITLABELA, wParam, reinterpret_cast<LPARAM>(hItem))));
}

HTREEITEM CTreeListCtrl::GetItemOfRow(int nRow) const
{
    return reinterpret_cast<HTREEITEM>(SendMessage(TLM_GETROWITEM, 0, nRow));
}

int CTreeListCtrl::GetRowOfItem(HTREEITEM hItem) const
{
    return static_cast<int>(SendMessage(TLM_GETITEMROW, 0, reinterpret_cast<LPARAM>(hItem)));
}

// A row without an item deletes nothing (item 0 would delete them all).
BOOL CTreeListCtrl::DeleteRow(int nRow)
{
    HTREEITEM hRowItem = GetItemOfRow(nRow);
    return hRowItem ? DeleteItem(hRowItem) : FALSE;
}

int CTreeListCtrl::InsertRow(int nRow, LPCSTR lpszText, int nImage, int nState, UINT nStateMask)
{
    TVINSERTSTRUCTA insert = {};
    HTREEITEM hRowItem = GetItemOfRow(nRow);
    // With TLI_BEFOREITEM, hParent holds the item to insert before, not a parent. A row number
    // without an item, such as one past the end, appends at the root instead.
    insert.hParent = hRowItem ? hRowItem : TVI_ROOT;
    insert.hInsertAfter = hRowItem ? TLI_BEFOREITEM : TVI_LAST;
    // A null text becomes an empty one here, while SetRowItem takes null as "leave the text". The
    // state limit is also wider than in SetRowItem, which admits just the bits in 0x13.
    FillRowItem(insert.item, lpszText ? lpszText : "", nImage, nState, nStateMask, 0xFF13);
    return GetRowOfItem(InsertItem(&insert));
}

BOOL CTreeListCtrl::SetRowItem(int nRow, int nColumn, LPCSTR lpszText, int nImage, int nState, UINT nStateMask)
{
    HTREEITEM hRowItem = GetItemOfRow(nRow);
    if (!hRowItem)
        return FALSE;
    TVITEMA item = ColumnItem(hRowItem, nColumn, TVIF_HANDLE);
    FillRowItem(item, lpszText, nImage, nState, nStateMask, 0x13);
    return static_cast<BOOL>(SendMessage(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

BOOL CTreeListCtrl::SetRowColors(int nRow, int nColumn, COLORREF background, COLORREF text)
{
    HTREEITEM hRowItem = GetItemOfRow(nRow);
    if (!hRowItem)
        return FALSE;
    SetItemBkColor(hRowItem, nColumn, background);
    SetItemTextColor(hRowItem, nColumn, text);
    // TRUE says that the row has an item; the results of the two colour messages are not looked
    // at.
    return TRUE;
}

BOOL CTreeListCtrl::GetRowColors(int nRow, int nColumn, COLORREF* pBackground, COLORREF* pText) const
{
    HTREEITEM hRowItem = GetItemOfRow(nRow);
    // Both outputs are written in this case too, so callers never read unset colours. Neither
    // pointer may be null.
    if (!hRowItem) {
        *pBackground = static_cast<COLORREF>(-1);
        *pText = 0;
        return FALSE;
    }
    *pBackground = GetItemBkColor(hRowItem, nColumn);
    *pText = static_cast<COLORREF>(
        SendMessage(TLM_GETCELLTEXTCOLOUR, reinterpret_cast<WPARAM>(hRowItem), nColumn));
    return TRUE;
}
