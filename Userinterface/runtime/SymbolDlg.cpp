/*
 * Shows the symbols of the current device in a tree and writes the list back on OK. The tree is
 * built first, with the device as root and its data blocks below, and then each symbol read from
 * the driver is hung under the block it resolves to. Adding, editing and deleting change only the
 * tree; the driver gets the result as one list on OK. The id stored in a block's row links the
 * driver's answers to the tree, and m_hHitItem carries the clicked row from the notification to
 * the commands.
 */
#include "runtime/SymbolDlg.h"
#include "model/DeviceObj.h"
#include "server/DrvError.h"
#include "runtime/MonitorCalls.h"
#include "runtime/MonitorText.h"
#include "runtime/SymbolAddDlg.h"
#include "runtime/SymbolList.h"
#include "runtime/SymbolTree.h"
#include "core/UserInterfaceDoc.h"

BEGIN_MESSAGE_MAP(CSymbolDlg, CSymbolTreeDlg)
    ON_BN_CLICKED(IDC_SYMBOL_ADD, OnAddSymbol)
    ON_COMMAND(ID_SYMBOL_ADD, OnAddSymbol)
    ON_BN_CLICKED(IDC_SYMBOL_DELETE, OnDeleteSymbol)
    ON_COMMAND(ID_SYMBOL_DELETE, OnDeleteSymbol)
    ON_COMMAND(ID_SYMBOL_EDIT, OnEditSymbol)
    ON_BN_CLICKED(IDC_SYMBOL_SAVE_EXIT, OnOK)
    ON_BN_CLICKED(IDC_SYMBOL_HELP, OnHelp)
    ON_WM_HELPINFO()
    ON_NOTIFY(TVN_SELCHANGEDA, IDC_SYMBOL_TREE, OnSelChangedTree)
    ON_NOTIFY(TVN_ENDLABELEDITA, IDC_SYMBOL_TREE, OnEndLabelEdit)
END_MESSAGE_MAP()

CSymbolDlg::CSymbolDlg(CWnd* pParent)
    : CSymbolTreeDlg(IDD, ROW_SYMBOL, pParent), m_hControlTagItem(nullptr), m_bListRead(FALSE)
{
}

void CSymbolDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SYMBOL_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_SYMBOL_GLOBAL_BITMAP, m_bmpGlobal);
}

BOOL CSymbolDlg::OnInitDialog()
{
    // These controls are reached by id because the members are bound only in the
    // CDialog::OnInitDialog call further down.
    for (UINT nID : { IDC_SYMBOL_GLOBAL_BITMAP, IDC_SYMBOL_GLOBAL_TEXT, IDC_SYMBOL_SHOW_DEVICE })
        GetDlgItem(nID)->ShowWindow(SW_HIDE);
    CreateSymbolTree(*this, m_tree, IDC_SYMBOL_TREE, m_imageList, { IDI_DEVICE, IDI_DATABLOCK });
    BuildTree();
    CDialog::OnInitDialog();
    return TRUE;
}

CString CSymbolDlg::DeviceText() const
{
    return m_hRootItem ? RowText(m_tree, m_hRootItem) : CString();
}

void CSymbolDlg::BuildTree()
{
    // Without a document the tree stays empty and m_bListRead stays FALSE, so OK writes nothing.
    // With one, m_pCurDevice must be set, as it is used at once.
    if (!m_pDoc)
        return;
    CDeviceObj* pDevice = m_pDoc->m_pCurDevice;
    const long nDeviceId = pDevice->GetId();
    m_hRootItem = InsertSymbolTreeRow(m_tree, TVI_ROOT, pDevice->GetName(), 0, ROW_DEVICE, 0);
    m_hUnresolvedItem =
        InsertSymbolTreeRow(m_tree, m_hRootItem, "Unresolved Symbols", kNoSymbolImage, ROW_UNRESOLVED, 0);
    // This row carries the device's own id where the others carry a block id, so a symbol that
    // resolves to the device's id lands here.
    m_hControlTagItem =
        InsertSymbolTreeRow(m_tree, m_hRootItem, "Control Tag Symbols", kNoSymbolImage, ROW_BLOCK, nDeviceId);

    IDriverServer* pDriver = m_pDoc->m_pDriver;
    CCallVariant ids, names;
    long nCount = 0;
    // On this path the symbols are not loaded and m_bListRead stays FALSE, which later keeps OK
    // from writing an incomplete list.
    if (!pDriver || FAILED(pDriver->GetDataBlocks(nDeviceId, &ids.v, &names.v, &nCount)) || nCount < 0) {
        AfxMessageBox("Error getting data blocks", MB_OK);
        return;
    }
    for (const ListedObject& block : TakeListedObjects(ids.v, names.v, nCount)) {
        HTREEITEM hBlock = InsertSymbolTreeRow(m_tree, m_hRootItem, block.strName, 1, ROW_BLOCK, block.nId);
        m_tree.SetItemText(hBlock, ReadBlockAddressText(pDriver, block.nId), 1);
        m_pBlockItems.push_back(hBlock);
    }
    m_tree.Expand(m_hRootItem, TVE_EXPAND);
    // The block rows must exist by now, since each symbol looks for its parent among them.
    LoadSymbols(pDriver);
}

void CSymbolDlg::LoadSymbols(IDriverServer* pDriver)
{
    std::vector<CString> entries;
    if (!ReadSymbolList(pDriver, m_pDoc->m_pCurDevice->GetId(), entries)) {
        AfxMessageBox("Error getting symbol list", MB_OK);
        return;
    }
    // From here on OK may write. An entry that gets no row below goes into m_keptEntries as its
    // original text, so writing the list back does not lose it.
    m_bListRead = TRUE;
    for (const CString& strEntry : entries) {
        const SymbolEntry entry = SplitSymbolEntry(strEntry);
        ResolvedWords resolved;
        if (ResolveDriverAddress(pDriver, entry.strName, resolved) != S_OK) {
            AfxMessageBox("Error parsing symbol name", MB_OK);
            m_keptEntries.push_back(strEntry);
            continue;
        }
        HTREEITEM hParent = FindChildByData(m_tree, m_hRootItem, resolved.nBlockId);
        if (!hParent || !InsertSymbol(hParent, entry.strName, entry.strAddress))
            m_keptEntries.push_back(strEntry);
    }
}

HTREEITEM CSymbolDlg::InsertSymbol(HTREEITEM hParent, LPCSTR pszName, LPCSTR pszAddress)
{
    HTREEITEM hItem = InsertSymbolTreeRow(m_tree, hParent, pszName, kNoSymbolImage, ROW_SYMBOL, 0, pszAddress);
    if (hItem)
        m_tree.SetItemBkColor(hItem, 0, kDeviceSymbolColor);
    return hItem;
}

HTREEITEM CSymbolDlg::ParentForBlock(long nBlockId) const
{
    // -1 has to be tested before the search by id: the Unresolved row was inserted with 0 as its
    // data, so it does not carry the -1 that stands for no block.
    if (nBlockId == -1)
        return m_hUnresolvedItem;
    return m_hRootItem ? FindChildByData(m_tree, m_hRootItem, nBlockId) : nullptr;
}

BOOL CSymbolDlg::PlaceSymbol(HTREEITEM hOld, long nBlockId, LPCSTR pszName, LPCSTR pszAddress)
{
    HTREEITEM hParent = ParentForBlock(nBlockId);
    // The texts are copied before the old row, which may hold them, goes.
    const CString strName = pszName, strAddress = pszAddress;
    // The new row is inserted before the old one is deleted, so a failed placement leaves the old
    // symbol in the tree.
    if (!hParent || !InsertSymbol(hParent, strName, strAddress))
        return FALSE;
    if (hOld) {
        // The handle is invalid once its row is deleted, and the menu and button commands would
        // still read it.
        if (m_hHitItem == hOld)
            m_hHitItem = nullptr;
        m_tree.DeleteItem(hOld);
    }
    m_tree.Expand(hParent, TVE_EXPAND);
    return TRUE;
}

BOOL CSymbolDlg::IsSymbolInUse(LPCSTR pszName, HTREEITEM hExcept) const
{
    if (RowKind(m_tree, m_hRootItem) != ROW_DEVICE)
        return FALSE;
    // Only ROW_BLOCK rows are searched, the control tag row among them. The comparison is
    // case-sensitive, and hExcept lets a symbol being edited keep its own name.
    for (HTREEITEM hBlock = m_tree.GetChildItem(m_hRootItem); hBlock; hBlock = m_tree.GetNextSiblingItem(hBlock)) {
        if (RowKind(m_tree, hBlock) != ROW_BLOCK)
            continue;
        for (HTREEITEM hItem = m_tree.GetChildItem(hBlock); hItem; hItem = m_tree.GetNextSiblingItem(hItem)) {
            if (hItem != hExcept && RowKind(m_tree, hItem) == ROW_SYMBOL && RowText(m_tree, hItem) == pszName)
                return TRUE;
        }
    }
    return FALSE;
}

BOOL CSymbolDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const BOOL bHandled = CDialog::OnNotify(wParam, lParam, pResult);
    BOOL bRight = FALSE;
    if (!TakeTreeClick(m_tree, IDC_SYMBOL_TREE, lParam, &bRight, &m_hHitItem))
        return bHandled;
    const DWORD nKind = RowKind(m_tree, m_hHitItem);
    // After a right click m_hHitItem stays set, because the command chosen from the menu reads it
    // to find its symbol.
    if (bRight) {
        if (nKind == ROW_DEVICE)
            TrackRowMenu(m_tree, m_menuDevice, lParam, this);
        else if (nKind == ROW_SYMBOL)
            TrackRowMenu(m_tree, m_menuSymbol, lParam, this);
    } else if (nKind == ROW_DEVICE || nKind == ROW_BLOCK) {
        // Device and block rows can't be deleted, so the button goes off and the remembered row is
        // dropped.
        EnableDelete(FALSE);
        m_hHitItem = nullptr;
    } else if (nKind == ROW_SYMBOL) {
        EnableDelete(TRUE);
    }
    return bHandled;
}

BOOL CSymbolDlg::IsNameTaken(const CString& strName, HTREEITEM hExcept) const
{
    return IsSymbolInUse(strName, hExcept);
}

// A new address of a symbol is this device's unless it names its own
// device with "!".
CString CSymbolDlg::ResolvedAs(const CString& strTyped) const
{
    return AddressToResolve(DeviceText(), strTyped);
}

void CSymbolDlg::OnAddSymbol()
{
    if (!m_hRootItem)
        return;
    CSymbolAddDlg dialog(nullptr, FALSE);
    dialog.m_strDevice = DeviceText();
    dialog.m_nScope = CSymbolAddDlg::SCOPE_DEVICE_PREFIX;
    dialog.m_pDoc = m_pDoc;
    // When adding, the dialog presets the name with the device and a colon, so the name arrives
    // here in full and is compared as it stands.
    dialog.m_isNameUsed = [this](const CString& strName) { return IsSymbolInUse(strName); };
    if (dialog.DoModal() != IDOK)
        return;
    PlaceSymbol(nullptr, dialog.m_nBlockId, dialog.m_strSymbol, dialog.m_strAddress);
}

void CSymbolDlg::OnEditSymbol()
{
    HTREEITEM hItem = m_hHitItem;
    if (RowKind(m_tree, hItem) != ROW_SYMBOL)
        return;
    // A symbol's parent is a block row or the Unresolved row, and the parent of those is the
    // device, hence two steps up.
    const CString strDevice = RowText(m_tree, m_tree.GetParentItem(m_tree.GetParentItem(hItem)));
    const CString strName = RowText(m_tree, hItem, 0);
    CString strAddress = RowText(m_tree, hItem, 1);
    // Only this device's own prefix goes: an address that names its device
    // with "!" stays whole.
    const CString strPrefix = strDevice + ":";
    // For a device "Dev1", both "Dev1:X5" and "dev1:X5" become "X5", while "Dev2!X5" is left
    // alone. The length is checked first so that a shorter address is never compared.
    if (strAddress.GetLength() >= strPrefix.GetLength() && strAddress.Left(strPrefix.GetLength()).CompareNoCase(strPrefix) == 0)
        strAddress = strAddress.Mid(strPrefix.GetLength());

    CSymbolAddDlg dialog(nullptr, TRUE);
    dialog.m_nScope = CSymbolAddDlg::SCOPE_DEVICE_PREFIX;
    dialog.m_strDevice = strDevice;
    const int nColon = strName.Find(':');
    // Everything after the first colon is offered for editing: "Dev1:Motor" shows as "Motor", and
    // a name without a colon is shown whole.
    dialog.m_strSymbol = nColon < 0 ? strName : strName.Mid(nColon + 1);
    dialog.m_strAddress = strAddress;
    dialog.m_pDoc = m_pDoc;
    dialog.m_isNameUsed = [this, hItem, strDevice](const CString& strShort) {
        // The rows hold full names, so the short one gets its device prefix back before the
        // comparison, as it does again when the symbol is placed.
        return IsSymbolInUse(strDevice + ":" + strShort, hItem);
    };
    if (dialog.DoModal() != IDOK)
        return;
    PlaceSymbol(hItem, dialog.m_nBlockId, strDevice + ":" + dialog.m_strSymbol, dialog.m_strAddress);
}

void CSymbolDlg::OnDeleteSymbol()
{
    if (RowKind(m_tree, m_hHitItem) != ROW_SYMBOL)
        return;
    m_tree.DeleteItem(m_hHitItem);
    m_hHitItem = nullptr;
    EnableDelete(FALSE);
    m_tree.UpdateWindow();
}

void CSymbolDlg::OnOK()
{
    // Writing a tree whose symbols were never read would replace the driver's list with an
    // incomplete one.
    if (!m_bListRead) {
        AfxMessageBox(kSymbolListNotRead, MB_OK);
        return;
    }
    std::vector<CString> entries;
    // Unresolved symbols are gathered separately, because the loop below takes only rows of kind
    // ROW_BLOCK.
    AppendSymbolEntries(m_tree, m_hUnresolvedItem, kNoRow, entries);
    for (HTREEITEM hBlock = m_tree.GetChildItem(m_hRootItem); hBlock; hBlock = m_tree.GetNextSiblingItem(hBlock)) {
        if (RowKind(m_tree, hBlock) == ROW_BLOCK)
            AppendSymbolEntries(m_tree, hBlock, ROW_SYMBOL, entries);
    }
    // Entries without a row go back unchanged, after those taken from the tree.
    entries.insert(entries.end(), m_keptEntries.begin(), m_keptEntries.end());
    // A list that was read goes back also when the user deleted every symbol.
    IDriverServer* pDriver = m_pDoc->m_pDriver;
    if (!pDriver)
        return;
    HRESULT hr = S_OK;
    // The dialog closes only when the write succeeds and hr is exactly S_OK. In the other cases it
    // stays open with the user's changes still in the tree.
    if (!WriteSymbolList(pDriver, m_pDoc->m_pCurDevice->GetId(), entries, &hr))
        return;
    if (hr != S_OK) {
        ShowDrvError(hr);
        return;
    }
    EndDialog(IDOK);
}

BOOL CSymbolDlg::OnHelpInfo(HELPINFO* pHelpInfo)
{
    // The base class is asked only when the control's own help did not handle the request.
    return ShowControlHelp(pHelpInfo) || CSymbolTreeDlg::OnHelpInfo(pHelpInfo);
}
