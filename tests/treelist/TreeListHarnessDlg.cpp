/*
 * Runs a tree-list control inside a dialog and appends each outcome to m_log. Every row carries a
 * Record in the control's user data, and its kind decides whether a handler acts, so the root row
 * is never edited, moved or deleted here. A selection change stores the cell's text and starts an
 * edit, and the end of that edit is judged against the stored text. A right click stores the row
 * under the mouse, which the delete command uses up.
 */
#include "TreeListHarnessDlg.h"
#include "TreeListHarnessIds.h"

BEGIN_MESSAGE_MAP(CTreeListHarnessDlg, CDialog)
    ON_NOTIFY(TVN_SELCHANGEDA, CTreeListHarnessDlg::kTreeId, OnSelChangedTree)
    ON_NOTIFY(TVN_ENDLABELEDITA, CTreeListHarnessDlg::kTreeId, OnEndLabelEditTree)
    ON_NOTIFY(TLN_CHECKCHANGED, CTreeListHarnessDlg::kTreeId, OnCheckChangedTree)
    ON_NOTIFY(NM_RETURN, CTreeListHarnessDlg::kTreeId, OnReturnTree)
    ON_NOTIFY(NM_RCLICK, CTreeListHarnessDlg::kTreeId, OnRClickTree)
    ON_COMMAND(ID_HARNESS_DELETE, OnDeleteSymbol)
    ON_BN_CLICKED(IDC_HARNESS_REMOVE, OnDeleteSymbol)
END_MESSAGE_MAP()

CTreeListHarnessDlg::CTreeListHarnessDlg(BOOL bCheckBoxes)
    : CDialog(IDD_TREELIST_HARNESS), m_bCheckBoxes(bCheckBoxes)
{
    // TPM_RETURNCMD makes TrackPopupMenu return the chosen id instead of posting WM_COMMAND, so
    // OnRClickTree sends the command itself.
    m_chooseCommand = [this](CMenu& menu, CPoint point) {
        return static_cast<UINT>(::TrackPopupMenu(menu.m_hMenu, TPM_RIGHTBUTTON | TPM_RETURNCMD, point.x, point.y,
                                                  0, m_hWnd, nullptr));
    };
}

BOOL CTreeListHarnessDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CRect rect;
    GetDlgItem(IDC_HARNESS_PLACEHOLDER)->GetWindowRect(&rect);
    // GetWindowRect answers screen coordinates, while a child window is placed in its parent's
    // client coordinates.
    ScreenToClient(&rect);
    // The two styles differ only in bit 0x100, TVS_CHECKBOXES.
    const DWORD style = m_bCheckBoxes ? 0x110F : 0x100F;
    m_tree.Create(style | WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, rect, this, kTreeId);
    m_tree.InsertColumn(0, "Symbol Tree", 0, -1);
    m_tree.InsertColumn(1, "Phys. Address", 0, -1);
    m_tree.SetExtendedStyle(0x50000);
    // The size is set before the first row goes in, because RecordOf writes straight into that
    // row's data.
    m_tree.SetUserDataSize(sizeof(Record));
    m_hRoot = m_tree.InsertItem("Device1");
    RecordOf(m_hRoot)->kind = kRoot;
    // Clears the state image index (bits 0xF000), so that the root shows no check box.
    m_tree.SetItemStateMask(m_hRoot, 0, 0xF000);
    AddSymbol("Motor", "DB10.DBW4");
    AddSymbol("Valve", "M 20.0");
    AddSymbol("Level", "DB10.DBD8");
    m_tree.Expand(m_hRoot, TVE_EXPAND);
    return TRUE;
}

// The base class is not called, so the dialog stays open and an Enter that reached the default
// button shows up in the log.
void CTreeListHarnessDlg::OnOK()
{
    m_log.push_back("OK");
}

void CTreeListHarnessDlg::OnCancel()
{
    m_log.push_back("Cancel");
}

HTREEITEM CTreeListHarnessDlg::AddSymbol(LPCSTR lpszName, LPCSTR lpszAddress)
{
    HTREEITEM hItem = m_tree.InsertItem(lpszName, m_hRoot);
    m_tree.SetItemText(hItem, lpszAddress, 1);
    m_tree.SetItemBkColor(hItem, 0, RGB(116, 195, 242));
    RecordOf(hItem)->kind = kSymbol;
    return hItem;
}

// Looks only at the root's direct children, compares with case, and answers the first match or
// null.
HTREEITEM CTreeListHarnessDlg::FindSymbol(LPCSTR lpszName) const
{
    for (HTREEITEM hItem = m_tree.GetChildItem(m_hRoot); hItem; hItem = m_tree.GetNextSiblingItem(hItem)) {
        LPCSTR text = m_tree.GetItemText(hItem, 0);
        if (text && strcmp(text, lpszName) == 0)
            return hItem;
    }
    return nullptr;
}

// The pointer leads into the control's own data for the row, so a write through it changes the
// row.
CTreeListHarnessDlg::Record* CTreeListHarnessDlg::RecordOf(HTREEITEM hItem) const
{
    return static_cast<Record*>(m_tree.GetItemUserData(hItem));
}

// The clicked cell of a symbol is edited at once.
void CTreeListHarnessDlg::OnSelChangedTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* nm = reinterpret_cast<const NMTREEVIEWA*>(pNMHDR);
    *pResult = 0;
    HTREEITEM hItem = nm->itemNew.hItem;
    const Record* record = hItem ? RecordOf(hItem) : nullptr;
    if (!record || record->kind != kSymbol)
        return;
    // The item structure has no column field; this control passes the column in cChildren.
    const int column = nm->itemNew.cChildren;
    LPCSTR text = m_tree.GetItemText(hItem, column);
    m_strEditText = text ? text : "";
    m_tree.EditLabel(hItem, column, FALSE);
}

// A name in use is refused; a new address moves the symbol: its row goes and
// a new one is inserted in its place at the end.
void CTreeListHarnessDlg::OnEndLabelEditTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* nm = reinterpret_cast<const NMTVDISPINFOA*>(pNMHDR);
    *pResult = 0;
    // A null text means the edit was cancelled, and an unchanged text needs no work.
    if (!nm->item.pszText || m_strEditText == nm->item.pszText)
        return;
    HTREEITEM hItem = nm->item.hItem;
    const std::string text = nm->item.pszText;
    if (nm->item.cChildren == 0) {
        HTREEITEM hOther = FindSymbol(text.c_str());
        // A match on the edited row itself is no conflict. The result 1 refuses the text here,
        // unlike the standard tree view, where nonzero accepts it.
        if (hOther && hOther != hItem) {
            m_log.push_back("in use: " + text);
            *pResult = 1;
        }
        return;
    }
    // Both texts are copied before the row goes. AddSymbol makes a new row, so hItem must not be
    // used after the delete.
    const std::string name = m_tree.GetItemText(hItem, 0);
    m_tree.DeleteItem(hItem);
    AddSymbol(name.c_str(), text.c_str());
    m_log.push_back("moved: " + name);
}

void CTreeListHarnessDlg::OnCheckChangedTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* nm = reinterpret_cast<const NMTREEVIEWA*>(pNMHDR);
    *pResult = 0;
    if (Record* record = RecordOf(nm->itemNew.hItem))
        ++record->checkedChanges;
}

void CTreeListHarnessDlg::OnReturnTree(NMHDR*, LRESULT* pResult)
{
    m_log.push_back("return");
    *pResult = 0;
}

void CTreeListHarnessDlg::OnRClickTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* nm = reinterpret_cast<const NMTREEVIEWA*>(pNMHDR);
    *pResult = 0;
    TVHITTESTINFO hit = {};
    // ptDrag is in the tree's client coordinates: right for the hit test, but converted to screen
    // coordinates for the menu below.
    hit.pt = nm->ptDrag;
    m_hHitItem = m_tree.HitTest(&hit);
    const Record* record = m_hHitItem ? RecordOf(m_hHitItem) : nullptr;
    if (!record || record->kind != kSymbol)
        return;
    CMenu menu;
    menu.LoadMenu(IDR_HARNESS_MENU);
    CPoint point(nm->ptDrag);
    m_tree.ClientToScreen(&point);
    CMenu* popup = menu.GetSubMenu(0);
    const UINT command = m_chooseCommand(*popup, point);
    // SendMessage runs OnDeleteSymbol before it returns, while m_hHitItem still names the clicked
    // row.
    if (command)
        SendMessage(WM_COMMAND, command, 0);
}

// The row under the last right click, else the caret row.
void CTreeListHarnessDlg::OnDeleteSymbol()
{
    HTREEITEM hItem = m_hHitItem ? m_hHitItem : m_tree.GetSelectedItem();
    m_hHitItem = nullptr;
    const Record* record = hItem ? RecordOf(hItem) : nullptr;
    if (!record || record->kind != kSymbol)
        return;
    // The name is logged first because it can't be read once the row is deleted.
    m_log.push_back(std::string("deleted: ") + m_tree.GetItemText(hItem, 0));
    m_tree.DeleteItem(hItem);
    m_tree.UpdateWindow();
}
