/*
 * Shows the driver's channels, devices and data blocks as a tree, with the global symbols under
 * the blocks their addresses lie in, and lets the user add, edit and delete them. BuildTree makes
 * the rows first, since symbols are placed by looking up block rows. Edits change only the tree;
 * OnOK gathers the lists from it and writes them to the driver. Entries that cannot be placed are
 * kept as raw text and written back with the rest. Device symbols are loaded and removed with the
 * check box.
 */
#include "runtime/GlobalSymbolDlg.h"
#include "runtime/MonitorCalls.h"
#include "runtime/SymbolAddDlg.h"
#include "runtime/SymbolList.h"
#include "runtime/SymbolTree.h"
#include "core/UserInterfaceDoc.h"
#include "server/ServerLoss.h"

namespace {

// The block ids of a global symbol in no block: the driver's answer for a
// symbol whose address lies in none, and a symbol the user kept unplaced.
const long kNoBlock = 0;
const long kUnplaced = -1;

} // namespace

BEGIN_MESSAGE_MAP(CGlobalSymbolDlg, CSymbolTreeDlg)
    ON_BN_CLICKED(IDC_SYMBOL_ADD, OnAddSymbol)
    ON_COMMAND(ID_SYMBOL_ADD, OnAddSymbol)
    ON_BN_CLICKED(IDC_SYMBOL_DELETE, OnDeleteSymbol)
    ON_COMMAND(ID_SYMBOL_DELETE, OnDeleteSymbol)
    ON_COMMAND(ID_SYMBOL_EDIT, OnEditSymbol)
    ON_BN_CLICKED(IDC_SYMBOL_SHOW_DEVICE, OnShowDeviceSymbols)
    ON_BN_CLICKED(IDC_SYMBOL_SAVE_EXIT, OnOK)
    ON_BN_CLICKED(IDC_SYMBOL_HELP, OnHelp)
    ON_NOTIFY(TVN_SELCHANGEDA, IDC_GLOBAL_SYMBOL_TREE, OnSelChangedTree)
    ON_NOTIFY(TVN_ENDLABELEDITA, IDC_GLOBAL_SYMBOL_TREE, OnEndLabelEdit)
END_MESSAGE_MAP()

CGlobalSymbolDlg::CGlobalSymbolDlg(CWnd* pParent)
    : CSymbolTreeDlg(IDD, ROW_GLOBAL_SYMBOL, pParent), m_nDeviceCount(0), m_nBlockCount(0),
      m_bShowDeviceSymbols(0), m_bGlobalListRead(FALSE)
{
}

void CGlobalSymbolDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_SYMBOL_SHOW_DEVICE, m_bShowDeviceSymbols);
}

BOOL CGlobalSymbolDlg::OnInitDialog()
{
    CreateSymbolTree(*this, m_tree, IDC_GLOBAL_SYMBOL_TREE, m_imageList,
                     { IDR_MAINFRAME, IDI_CHANNEL, IDI_DEVICE, IDI_DATABLOCK });
    // The opener's counts are what the lists are expected to hold; they
    // grow with the rows whatever the driver holds by now.
    m_pDeviceItems.reserve(static_cast<size_t>(m_nDeviceCount > 0 ? m_nDeviceCount : 0));
    // Each device adds two folder rows besides its blocks, hence the doubled term: 2 devices and
    // 10 blocks reserve 14 when the device capacity is exactly 2. Counts below zero are taken as
    // 0, because the cast would turn them into huge sizes.
    m_pBlockItems.reserve(static_cast<size_t>(m_nBlockCount > 0 ? m_nBlockCount : 0)
                          + 2 * m_pDeviceItems.capacity());
    BuildTree();
    CDialog::OnInitDialog();
    return TRUE;
}

// Fills the tree from the top down and loads the global symbols last, when the block rows they
// need exist. A failure for one channel's devices skips only that channel; global symbols that
// then find no row end up in m_keptGlobal.
void CGlobalSymbolDlg::BuildTree()
{
    m_hRootItem = InsertSymbolTreeRow(m_tree, TVI_ROOT, "KVB", 0, ROW_ROOT, 0);
    m_tree.SetItemBkColor(m_hRootItem, 0, kGlobalSymbolColor);
    m_hUnresolvedItem =
        InsertSymbolTreeRow(m_tree, m_hRootItem, "Unresolved Symbols", kNoSymbolImage, ROW_UNRESOLVED, 0);
    IDriverServer* pDriver = m_pDoc ? m_pDoc->m_pDriver : nullptr;
    if (!pDriver)
        return;
    CCallVariant ids, names;
    long nCount = 0;
    // Leaving here also skips LoadGlobalSymbols, so m_bGlobalListRead stays FALSE and OnOK refuses
    // to write a list over the driver's.
    if (FAILED(pDriver->GetChannels(&ids.v, &names.v, &nCount)) || nCount < 0) {
        AfxMessageBox("Error getting channes", MB_OK);
        return;
    }
    for (const ListedObject& channel : TakeListedObjects(ids.v, names.v, nCount)) {
        HTREEITEM hChannel = InsertSymbolTreeRow(m_tree, m_hRootItem, channel.strName, 1, ROW_CHANNEL, channel.nId);
        m_pChannelItems.push_back(hChannel);
        CCallVariant deviceIds, deviceNames;
        long nDevices = 0;
        if (FAILED(pDriver->GetDevices(channel.nId, &deviceIds.v, &deviceNames.v, &nDevices)) || nDevices < 0) {
            AfxMessageBox("Error getting devices", MB_OK);
            continue;
        }
        for (const ListedObject& device : TakeListedObjects(deviceIds.v, deviceNames.v, nDevices))
            AddDevice(hChannel, device.nId, device.strName);
    }
    m_tree.Expand(m_hRootItem, TVE_EXPAND);
    LoadGlobalSymbols();
}

// Keeps m_pBlockItems and m_blockData parallel and indexes the row by its data. The index is taken
// before the push, so size() is the new row's position. emplace ignores a key already present:
// every device has a folder with data 0, and the map holds the first device's.
void CGlobalSymbolDlg::AddBlockRow(HTREEITEM hRow, long nData)
{
    m_firstBlockRow.emplace(nData, m_pBlockItems.size());
    m_pBlockItems.push_back(hRow);
    m_blockData.push_back(nData);
}

// Adds the device, its two folders and its blocks, and records their span in m_pBlockItems as a
// half-open range. A first device with 3 blocks gets rows 0 to 4, stored as 0 and 5, and the next
// device starts at 5. m_deviceRows must gain one entry per device, in the order of m_pDeviceItems,
// because FindBlockRow uses one index for both.
void CGlobalSymbolDlg::AddDevice(HTREEITEM hChannel, long nDeviceId, const CString& strName)
{
    HTREEITEM hDevice = InsertSymbolTreeRow(m_tree, hChannel, strName, 2, ROW_DEVICE, nDeviceId);
    m_pDeviceItems.push_back(hDevice);
    DeviceRows rows = { m_pBlockItems.size(), 0 };
    AddBlockRow(InsertSymbolTreeRow(m_tree, hDevice, "Unresolved Symbols", kNoSymbolImage, ROW_UNRESOLVED, 0), 0);
    AddBlockRow(
        InsertSymbolTreeRow(m_tree, hDevice, "Control Tag Symbols", kNoSymbolImage, ROW_BLOCK, nDeviceId),
        nDeviceId);
    IDriverServer* pDriver = m_pDoc->m_pDriver;
    CCallVariant ids, names;
    long nCount = 0;
    // On failure the range still covers the two folders, so the device can take symbols there and
    // the parallel lists stay aligned.
    if (FAILED(pDriver->GetDataBlocks(nDeviceId, &ids.v, &names.v, &nCount)) || nCount < 0) {
        AfxMessageBox("Error getting data blocks", MB_OK);
    } else {
        for (const ListedObject& block : TakeListedObjects(ids.v, names.v, nCount)) {
            AddBlockRow(InsertSymbolTreeRow(m_tree, hDevice, block.strName, 3, ROW_BLOCK, block.nId,
                                            GetDataBlockAddressText(block.nId)),
                        block.nId);
        }
    }
    rows.nEnd = m_pBlockItems.size();
    m_deviceRows.push_back(rows);
}

CString CGlobalSymbolDlg::GetDataBlockAddressText(long nBlockId)
{
    IDriverServer* pDriver = m_pDoc ? m_pDoc->m_pDriver : nullptr;
    return pDriver ? ReadBlockAddressText(pDriver, nBlockId) : CString();
}

// Without a device the map gives the first row that has this data. With one, only that device's
// range is searched, which is needed for data 0, shared by the "Unresolved Symbols" folders of all
// devices. Returns null for an unknown device or id.
HTREEITEM CGlobalSymbolDlg::FindBlockRow(long nData, HTREEITEM hDevice) const
{
    if (!hDevice) {
        const auto found = m_firstBlockRow.find(nData);
        return found == m_firstBlockRow.end() ? nullptr : m_pBlockItems[found->second];
    }
    for (size_t d = 0; d < m_pDeviceItems.size(); ++d) {
        if (m_pDeviceItems[d] != hDevice)
            continue;
        for (size_t i = m_deviceRows[d].nFirst; i < m_deviceRows[d].nEnd; ++i) {
            if (m_blockData[i] == nData)
                return m_pBlockItems[i];
        }
    }
    return nullptr;
}

// Adds a symbol row under its block and colours it. A device symbol with block id 0 goes to the
// "Unresolved Symbols" folder of hDevice, whose data is 0. Returns null when no row matches; the
// loaders then keep the entry's text instead.
HTREEITEM CGlobalSymbolDlg::InsertSymbolItem(int nKind, long nBlockId, LPCSTR pszName, LPCSTR pszAddress,
                                             HTREEITEM hDevice)
{
    // A global symbol in no block (the driver places a symbol's address in
    // none at 0) belongs to no device's folder.
    if (nKind == ROW_GLOBAL_SYMBOL && (nBlockId == kNoBlock || nBlockId == kUnplaced))
        return InsertUnresolvedGlobal(pszName, pszAddress);
    HTREEITEM hParent = FindBlockRow(nBlockId, hDevice);
    if (!hParent)
        return nullptr;
    HTREEITEM hItem = InsertSymbolTreeRow(m_tree, hParent, pszName, kNoSymbolImage, static_cast<DWORD>(nKind), 0,
                                          pszAddress);
    if (!hItem)
        return nullptr;
    if (nKind != ROW_GLOBAL_SYMBOL) {
        m_tree.SetItemBkColor(hItem, 0, kDeviceSymbolColor);
        return hItem;
    }
    // The symbol, its block or folder, the device and the channel.
    HTREEITEM hRow = hItem;
    // Four levels reach from the symbol to the channel and stop short of the root, which BuildTree
    // has coloured already. RemoveGlobalRow undoes this marking.
    for (int nLevel = 0; hRow && nLevel < 4; ++nLevel, hRow = m_tree.GetParentItem(hRow))
        m_tree.SetItemBkColor(hRow, 0, kGlobalSymbolColor);
    return hItem;
}

HTREEITEM CGlobalSymbolDlg::InsertUnresolvedGlobal(LPCSTR pszName, LPCSTR pszAddress)
{
    HTREEITEM hItem = InsertSymbolTreeRow(m_tree, m_hUnresolvedItem, pszName, 0, ROW_GLOBAL_SYMBOL, 0, pszAddress);
    if (hItem)
        m_tree.SetItemBkColor(hItem, 0, kGlobalSymbolColor);
    return hItem;
}

BOOL CGlobalSymbolDlg::PlaceSymbol(HTREEITEM hOld, long nBlockId, LPCSTR pszName, LPCSTR pszAddress)
{
    // The texts are copied before the old row, which may hold them, goes.
    const CString strName = pszName, strAddress = pszAddress;
    // The new row goes in before the old one is removed. If it cannot be inserted, the old symbol
    // is still there, and if both lie in the same block, RemoveGlobalRow finds the new row and
    // leaves the colours alone.
    HTREEITEM hNew = InsertSymbolItem(ROW_GLOBAL_SYMBOL, nBlockId, strName, strAddress);
    if (!hNew)
        return FALSE;
    if (hOld)
        RemoveGlobalRow(hOld);
    m_tree.Expand(m_tree.GetParentItem(hNew), TVE_EXPAND);
    return TRUE;
}

BOOL CGlobalSymbolDlg::HasGlobalChild(HTREEITEM hParent) const
{
    for (HTREEITEM hChild = m_tree.GetChildItem(hParent); hChild; hChild = m_tree.GetNextSiblingItem(hChild)) {
        // The colour is tested rather than the row kind, so the same check works at each level: a
        // block is asked about its symbols, a device about its blocks, a channel about its
        // devices.
        if (m_tree.GetItemBkColor(hChild, 0) == kGlobalSymbolColor)
            return TRUE;
    }
    return FALSE;
}

void CGlobalSymbolDlg::ClearGlobalColor(HTREEITEM hItem)
{
    m_tree.SetItemBkColor(hItem, 0, ::GetSysColor(COLOR_WINDOW));
}

// Deletes a global symbol and takes the colour off ancestors that no longer lead to one.
// m_hHitItem is cleared first if it is this row, since the handle is dead afterwards, and the
// parent is fetched while the row still exists.
void CGlobalSymbolDlg::RemoveGlobalRow(HTREEITEM hItem)
{
    if (m_hHitItem == hItem)
        m_hHitItem = nullptr;
    HTREEITEM hParent = m_tree.GetParentItem(hItem);
    m_tree.DeleteItem(hItem);
    // The block or folder, the device and the channel each keep the colour
    // while one of their children has it.
    HTREEITEM hRow = hParent;
    for (int nLevel = 0; hRow && nLevel < 3 && RowKind(m_tree, hRow) != ROW_ROOT;
         ++nLevel, hRow = m_tree.GetParentItem(hRow)) {
        // A row that keeps its colour is itself a coloured child of the next one up, so the walk
        // can end. If a block loses its last global symbol while another block of the device has
        // one, only the first block is cleared.
        if (HasGlobalChild(hRow))
            break;
        ClearGlobalColor(hRow);
    }
}

// Counts by gathering the same tree entries as OnOK; those in m_keptGlobal are not included.
int CGlobalSymbolDlg::CountGlobalSymbols() const
{
    std::vector<CString> entries;
    AppendSymbolEntries(m_tree, m_hUnresolvedItem, kNoRow, entries);
    for (HTREEITEM hRow : m_pBlockItems)
        AppendSymbolEntries(m_tree, hRow, ROW_GLOBAL_SYMBOL, entries);
    return static_cast<int>(entries.size());
}

int CGlobalSymbolDlg::CountDeviceSymbols(HTREEITEM hDevice) const
{
    int nCount = 0;
    for (HTREEITEM hRow = m_tree.GetChildItem(hDevice); hRow; hRow = m_tree.GetNextSiblingItem(hRow)) {
        for (HTREEITEM hItem = m_tree.GetChildItem(hRow); hItem; hItem = m_tree.GetNextSiblingItem(hItem)) {
            if (RowKind(m_tree, hItem) == ROW_DEVICE_SYMBOL)
                ++nCount;
        }
    }
    return nCount;
}

// Reads list 0, the global one, and places each symbol by the block id the driver resolves for its
// name. An entry that fails to resolve or finds no row is kept verbatim in m_keptGlobal, so that
// saving does not drop it.
void CGlobalSymbolDlg::LoadGlobalSymbols()
{
    IDriverServer* pDriver = m_pDoc ? m_pDoc->m_pDriver : nullptr;
    if (!pDriver)
        return;
    std::vector<CString> entries;
    if (!ReadSymbolList(pDriver, 0, entries)) {
        AfxMessageBox("Error getting symbol list", MB_OK);
        return;
    }
    // Set as soon as the list itself is read; single entries that fail below do not matter,
    // because they are kept.
    m_bGlobalListRead = TRUE;
    for (const CString& strEntry : entries) {
        const SymbolEntry entry = SplitSymbolEntry(strEntry);
        ResolvedWords resolved;
        if (ResolveDriverAddress(pDriver, entry.strName, resolved) != S_OK) {
            AfxMessageBox("Error parsing symbol name", MB_OK);
            m_keptGlobal.push_back(strEntry);
        } else if (!InsertSymbolItem(ROW_GLOBAL_SYMBOL, resolved.nBlockId, entry.strName, entry.strAddress)) {
            m_keptGlobal.push_back(strEntry);
        }
    }
}

// Loads each device's own list, with the search limited to that device's rows. A symbol that
// resolves to a block of another device therefore finds no row and is kept under this device's id.
// A device whose list cannot be read gets no symbol rows, so OnOK leaves its list alone.
void CGlobalSymbolDlg::LoadDeviceSymbols()
{
    IDriverServer* pDriver = m_pDoc ? m_pDoc->m_pDriver : nullptr;
    if (!pDriver)
        return;
    for (HTREEITEM hDevice : m_pDeviceItems) {
        const long nDeviceId = RowData(m_tree, hDevice);
        std::vector<CString> entries;
        if (!ReadSymbolList(pDriver, nDeviceId, entries)) {
            AfxMessageBox("Error getting symbol list", MB_OK);
            continue;
        }
        std::vector<CString>& kept = m_keptDevice[nDeviceId];
        for (const CString& strEntry : entries) {
            const SymbolEntry entry = SplitSymbolEntry(strEntry);
            ResolvedWords resolved;
            if (ResolveDriverAddress(pDriver, entry.strName, resolved) != S_OK) {
                AfxMessageBox("Error parsing symbol name", MB_OK);
                kept.push_back(strEntry);
            } else if (!InsertSymbolItem(ROW_DEVICE_SYMBOL, resolved.nBlockId, entry.strName, entry.strAddress,
                                         hDevice)) {
                kept.push_back(strEntry);
            }
        }
    }
}

void CGlobalSymbolDlg::RemoveDeviceSymbols()
{
    // The rows are collected first, because deleting during the walk would destroy the handle
    // needed to reach the next sibling. Colours of the ancestors stay as they are, since device
    // symbols never marked them.
    std::vector<HTREEITEM> rows;
    for (HTREEITEM hDevice : m_pDeviceItems) {
        for (HTREEITEM hRow = m_tree.GetChildItem(hDevice); hRow; hRow = m_tree.GetNextSiblingItem(hRow)) {
            for (HTREEITEM hItem = m_tree.GetChildItem(hRow); hItem; hItem = m_tree.GetNextSiblingItem(hItem)) {
                if (RowKind(m_tree, hItem) == ROW_DEVICE_SYMBOL)
                    rows.push_back(hItem);
            }
        }
    }
    for (HTREEITEM hItem : rows) {
        if (m_hHitItem == hItem)
            m_hHitItem = nullptr;
        m_tree.DeleteItem(hItem);
    }
    // Loading fills these lists again; without the clear, showing the symbols a second time would
    // double the kept entries.
    m_keptDevice.clear();
    m_tree.UpdateWindow();
}

// Looks through the global symbols in the tree and the kept entries, as both are written to the
// same list. Device symbols do not count. hExcept lets a symbol being edited keep its own name.
BOOL CGlobalSymbolDlg::IsSymbolNameUsed(LPCSTR pszName, HTREEITEM hExcept) const
{
    std::vector<HTREEITEM> parents = { m_hUnresolvedItem };
    parents.insert(parents.end(), m_pBlockItems.begin(), m_pBlockItems.end());
    for (HTREEITEM hParent : parents) {
        for (HTREEITEM hItem = m_tree.GetChildItem(hParent); hItem; hItem = m_tree.GetNextSiblingItem(hItem)) {
            if (hItem != hExcept && RowKind(m_tree, hItem) == ROW_GLOBAL_SYMBOL && RowText(m_tree, hItem) == pszName)
                return TRUE;
        }
    }
    for (const CString& strEntry : m_keptGlobal) {
        if (SplitSymbolEntry(strEntry).strName == pszName)
            return TRUE;
    }
    return FALSE;
}

BOOL CGlobalSymbolDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const BOOL bHandled = CDialog::OnNotify(wParam, lParam, pResult);
    BOOL bRight = FALSE;
    if (!TakeTreeClick(m_tree, IDC_GLOBAL_SYMBOL_TREE, lParam, &bRight, &m_hHitItem))
        return bHandled;
    const DWORD nKind = RowKind(m_tree, m_hHitItem);
    if (bRight) {
        if (nKind == ROW_DEVICE)
            TrackRowMenu(m_tree, m_menuDevice, lParam, this);
        else if (nKind == ROW_GLOBAL_SYMBOL)
            TrackRowMenu(m_tree, m_menuSymbol, lParam, this);
    } else if (nKind == ROW_DEVICE || nKind == ROW_DEVICE_SYMBOL) {
        EnableDelete(FALSE);
    } else if (nKind == ROW_BLOCK) {
        EnableDelete(FALSE);
        // A left click on a block or control tag folder stands for its device, so a following
        // OnAddSymbol starts from the device row.
        m_hHitItem = m_tree.GetParentItem(m_hHitItem);
    } else if (nKind == ROW_GLOBAL_SYMBOL) {
        EnableDelete(TRUE);
    }
    return bHandled;
}

BOOL CGlobalSymbolDlg::IsNameTaken(const CString& strName, HTREEITEM hExcept) const
{
    return IsSymbolNameUsed(strName, hExcept);
}

void CGlobalSymbolDlg::OnAddSymbol()
{
    // The device of the clicked row: the row itself, the device of a block
    // or folder, or of a symbol.
    CString strDevice;
    // A symbol lies two levels below its device, a block or folder one. For rows in the
    // "Unresolved Symbols" folder at the top, the same steps end at the root, which is no device,
    // and strDevice stays empty.
    const DWORD nKind = RowKind(m_tree, m_hHitItem);
    if (nKind == ROW_BLOCK || nKind == ROW_UNRESOLVED)
        m_hHitItem = m_tree.GetParentItem(m_hHitItem);
    else if (nKind == ROW_DEVICE_SYMBOL || nKind == ROW_GLOBAL_SYMBOL)
        m_hHitItem = m_tree.GetParentItem(m_tree.GetParentItem(m_hHitItem));
    if (RowKind(m_tree, m_hHitItem) == ROW_DEVICE)
        strDevice = RowText(m_tree, m_hHitItem);

    CSymbolAddDlg dialog(this, FALSE);
    dialog.m_strDevice = strDevice;
    dialog.m_pDoc = m_pDoc;
    dialog.m_isNameUsed = [this](const CString& strName) { return IsSymbolNameUsed(strName); };
    if (dialog.DoModal() != IDOK)
        return;
    PlaceSymbol(nullptr, dialog.m_nBlockId, dialog.m_strSymbol, dialog.m_strAddress);
}

void CGlobalSymbolDlg::OnEditSymbol()
{
    // A local copy keeps the check, the name test and the replacement on one row, whatever happens
    // to m_hHitItem while the dialog runs.
    HTREEITEM hItem = m_hHitItem;
    if (RowKind(m_tree, hItem) != ROW_GLOBAL_SYMBOL)
        return;
    CSymbolAddDlg dialog(nullptr, TRUE);
    dialog.m_strDevice = RowText(m_tree, m_tree.GetParentItem(m_tree.GetParentItem(hItem)));
    dialog.m_strSymbol = RowText(m_tree, hItem, 0);
    dialog.m_strAddress = RowText(m_tree, hItem, 1);
    dialog.m_nScope = CSymbolAddDlg::SCOPE_GLOBAL;
    dialog.m_pDoc = m_pDoc;
    dialog.m_isNameUsed = [this, hItem](const CString& strName) { return IsSymbolNameUsed(strName, hItem); };
    if (dialog.DoModal() != IDOK)
        return;
    PlaceSymbol(hItem, dialog.m_nBlockId, dialog.m_strSymbol, dialog.m_strAddress);
}

void CGlobalSymbolDlg::OnDeleteSymbol()
{
    // The button and the menu command both end here, so the kind is tested again instead of
    // relying on the button's state.
    if (RowKind(m_tree, m_hHitItem) != ROW_GLOBAL_SYMBOL)
        return;
    RemoveGlobalRow(m_hHitItem);
    EnableDelete(FALSE);
    m_tree.UpdateWindow();
}

void CGlobalSymbolDlg::OnShowDeviceSymbols()
{
    const int bWasShown = m_bShowDeviceSymbols;
    UpdateData(TRUE);
    // Without a real change nothing may run: loading again over rows already shown would insert
    // each device symbol twice.
    if (m_bShowDeviceSymbols == bWasShown)
        return;
    if (m_bShowDeviceSymbols)
        LoadDeviceSymbols();
    else
        RemoveDeviceSymbols();
}

// Writes the global list, then the device lists, and closes only if none stopped it. A list never
// read must not be written, as the tree would then replace the driver's symbols with an incomplete
// set. The global list is already written when a device list holds the dialog open; the next
// attempt writes it again.
void CGlobalSymbolDlg::OnOK()
{
    if (!m_bGlobalListRead) {
        AfxMessageBox(kSymbolListNotRead, MB_OK);
        return;
    }
    std::vector<CString> entries;
    AppendSymbolEntries(m_tree, m_hUnresolvedItem, kNoRow, entries);
    for (HTREEITEM hRow : m_pBlockItems)
        AppendSymbolEntries(m_tree, hRow, ROW_GLOBAL_SYMBOL, entries);
    entries.insert(entries.end(), m_keptGlobal.begin(), m_keptGlobal.end());
    // A list that was read goes back also when the user deleted every symbol.
    IDriverServer* pDriver = m_pDoc->m_pDriver;
    if (!pDriver)
        return;
    HRESULT hr = S_OK;
    if (!WriteSymbolList(pDriver, 0, entries, &hr))
        return;
    // A refused list keeps the dialog open with the user's edits; a lost
    // server has its own one message.
    if (hr != S_OK) {
        if (!TakeServerLoss(hr))
            AfxMessageBox("Failed to write global symbol list to driver object", MB_OK);
        return;
    }

    // Every device list is written whole or not at all; one that could not
    // be built keeps the dialog open.
    BOOL bAllWritten = TRUE;
    for (HTREEITEM hDevice : m_pDeviceItems) {
        // No symbol rows means the list is hidden, was not read, is empty or was kept whole; in
        // each case the driver's list is left untouched.
        if (CountDeviceSymbols(hDevice) == 0)
            continue;
        const long nDeviceId = RowData(m_tree, hDevice);
        std::vector<CString> deviceEntries;
        for (HTREEITEM hRow = m_tree.GetChildItem(hDevice); hRow; hRow = m_tree.GetNextSiblingItem(hRow))
            AppendSymbolEntries(m_tree, hRow, ROW_DEVICE_SYMBOL, deviceEntries);
        const std::vector<CString>& kept = m_keptDevice[nDeviceId];
        deviceEntries.insert(deviceEntries.end(), kept.begin(), kept.end());
        HRESULT hrDevice = S_OK;
        if (!WriteSymbolList(pDriver, nDeviceId, deviceEntries, &hrDevice))
            bAllWritten = FALSE;
    }
    if (bAllWritten)
        EndDialog(IDOK);
}
