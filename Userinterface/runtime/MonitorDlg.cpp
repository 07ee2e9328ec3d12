/*
 * Shows one device's data blocks as a tree, with watched variables beneath them whose values are
 * polled from the driver. Each row carries a RowRecord, and its nKind tells what the two values
 * mean: start address and enabled flag for a block, address word and type word for a variable.
 * Every tick reads the device's state first and, only when it is connected, the blocks' last
 * errors and the checked variables on screen. A failed state read sets m_bRefreshStopped, which
 * later ticks obey. Changes to the variables set m_bModified, and leaving the dialog asks about
 * it.
 */
#include "runtime/MonitorDlg.h"
#include "model/ChannelObj.h"
#include "model/DeviceObj.h"
#include "runtime/MonitorCalls.h"
#include "runtime/MonitorText.h"
#include "core/UserInterfaceDoc.h"
#include "runtime/VariableAddDlg.h"
#include "server/ServerLoss.h"

namespace {

// The refresh timer's handle; there is only ever one monitor.
UINT_PTR g_nRefreshTimer = 0;

const char kUnresolved[] = "Unresolved adresses";
// The image of rows that show none.
const int kNoImage = -2;

}

// Adding and removing have a button and a menu command each, both ending in the same handler; the
// context menus are tracked with this dialog as owner, so their commands arrive here.
BEGIN_MESSAGE_MAP(CMonitorDlg, CDialog)
    ON_BN_CLICKED(IDC_MONITOR_ADD_VAR, OnAddVariable)
    ON_COMMAND(ID_MONITOR_ADD_VARIABLE, OnAddVariable)
    ON_BN_CLICKED(IDC_MONITOR_REMOVE_VAR, OnRemoveVariable)
    ON_COMMAND(ID_MONITOR_DELETE, OnRemoveVariable)
    ON_BN_CLICKED(IDC_MONITOR_LOAD_VT, LoadVarTable)
    ON_BN_CLICKED(IDC_MONITOR_SAVE_VT, SaveVarTable)
    ON_BN_CLICKED(IDC_MONITOR_SAVE_VT_AS, SaveVarTableAs)
    ON_BN_CLICKED(IDC_MONITOR_EXIT, OnOK)
    ON_BN_CLICKED(IDC_MONITOR_HELP, OnHelp)
    ON_WM_HELPINFO()
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_NOTIFY(TVN_SELCHANGEDA, IDC_MONITOR_TREE, OnSelChangedTree)
    ON_NOTIFY(TVN_ENDLABELEDITA, IDC_MONITOR_TREE, OnEndLabelEditTree)
    ON_NOTIFY(TLN_CHECKCHANGED, IDC_MONITOR_TREE, OnCheckToggled)
END_MESSAGE_MAP()

CMonitorDlg::CMonitorDlg(CWnd* pParent)
    : CDialog(IDD, pParent), m_pDoc(nullptr), m_hRootItem(nullptr), m_hUnresolvedItem(nullptr),
      m_pBlockItems(nullptr), m_hHitItem(nullptr), m_bTimerStarted(FALSE), m_bModified(FALSE),
      m_bRefreshStopped(FALSE)
{
    m_menuBlock.LoadMenu(IDR_MONITOR_BLOCK_MENU);
    m_menuVariable.LoadMenu(IDR_MONITOR_VARIABLE_MENU);
}

CMonitorDlg::~CMonitorDlg()
{
    // The array holds only row handles; the rows themselves belong to the tree.
    delete[] m_pBlockItems;
}

void CMonitorDlg::DoDataExchange(CDataExchange* pDX)
{
    // The tree-list has no line here because it is no template control: OnInitDialog creates it in
    // the place of the placeholder.
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MONITOR_ADD_VAR, m_btnAddVar);
    DDX_Control(pDX, IDC_MONITOR_REMOVE_VAR, m_btnRemoveVar);
    DDX_Control(pDX, IDC_MONITOR_HELP, m_btnHelp);
}

CMonitorDlg::RowRecord* CMonitorDlg::RecordOf(HTREEITEM hItem) const
{
    // The record lies in the row's own user data, so what is written through the pointer stays
    // with the row and goes with it. A null item gives null, which lets callers pass a selection
    // or a hit test's result directly.
    return hItem ? static_cast<RowRecord*>(m_tree.GetItemUserData(hItem)) : nullptr;
}

BOOL CMonitorDlg::IsChecked(HTREEITEM hItem) const
{
    // The check box is a number in the state-image bits, not a flag of its own, so the whole field
    // is compared.
    return (m_tree.GetItemState(hItem, STATE_IMAGE_MASK) & STATE_IMAGE_MASK) == STATE_CHECKED;
}

BOOL CMonitorDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    GetDlgItem(IDC_MONITOR_SAVE_VT)->EnableWindow(FALSE);

    CRect rect;
    GetDlgItem(IDC_MONITOR_PLACEHOLDER)->GetWindowRect(&rect);
    // GetWindowRect answers in screen coordinates, while Create wants those of the parent's client
    // area.
    ScreenToClient(&rect);
    m_tree.Create(TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_EDITLABELS | TVS_CHECKBOXES |
                      TVS_FULLROWSELECT | WS_CHILD | WS_VISIBLE | WS_BORDER,
                  rect, this, IDC_MONITOR_TREE);

    m_imageList.Create(16, 16, ILC_COLOR32 | ILC_MASK, 2, 0);
    m_imageList.SetBkColor(::GetSysColor(COLOR_WINDOW));
    // The order fixes the image numbers given to InsertItem: 0 for the device, 1 for a block. The
    // image list makes its own copy, so each icon can be destroyed once it is added.
    const UINT icons[] = { IDI_DEVICE, IDI_DATABLOCK };
    for (UINT nIcon : icons) {
        HICON hIcon = static_cast<HICON>(
            ::LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIcon), IMAGE_ICON, 16, 16, 0));
        m_imageList.Add(hIcon);
        ::DestroyIcon(hIcon);
    }
    m_tree.SetImageList(&m_imageList, TVSIL_NORMAL);

    m_tree.InsertColumn(0, "Data Block Tree", LVCFMT_LEFT, -1);
    m_tree.InsertColumn(1, "Value(s)", LVCFMT_LEFT, -1);
    m_tree.SetExtendedStyle(TLXS_CELLSELECT | TLXS_GRIDLINES);
    // RecordOf writes into this space, so its size is set before the first row is inserted.
    m_tree.SetUserDataSize(256);
    // The openers always give a document; without one there is no device
    // to show.
    if (!m_pDoc)
        return TRUE;

    CDeviceObj* pDevice = m_pDoc->m_pCurDevice;
    m_strDeviceName = pDevice->GetName();
    m_hRootItem = m_tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE, m_strDeviceName, 0, 0,
                                    STATE_NONE, STATE_IMAGE_MASK, 0, TVI_ROOT, TVI_LAST);
    RecordOf(m_hRootItem)->nKind = ROW_DEVICE;
    // A disabled channel marks the device as disabled too; OnTimer makes the same test and then
    // reads nothing.
    if (!m_pDoc->m_pCurChannel->IsEnabled() || !pDevice->IsEnabled()) {
        m_tree.SetItemBkColor(m_hRootItem, 0, kMonitorDisabled);
        // The suffix goes into the row's text only. m_strDeviceName stays the bare name because
        // OnEndLabelEditTree puts it before an address to be resolved.
        m_tree.SetItemText(m_hRootItem, m_strDeviceName + kDeviceDisabledSuffix);
    }
    m_hUnresolvedItem = m_tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE, kUnresolved,
                                          kNoImage, kNoImage, STATE_NONE, STATE_IMAGE_MASK, 0, m_hRootItem, TVI_LAST);
    RecordOf(m_hUnresolvedItem)->nKind = ROW_UNRESOLVED;

    // MFC takes this answer only as a word on the keyboard focus. When the blocks can't be listed
    // the dialog still opens, with its device and folder rows.
    return InsertBlocks();
}

// The device's blocks under the root, each with its address; then the
// first refresh and the timer. FALSE, and no timer, when the blocks could
// not be listed.
BOOL CMonitorDlg::InsertBlocks()
{
    // ReadBlockAddress goes by position, so the order is fixed: three address pieces, then the
    // enabled state as the optional fourth.
    static const LPCSTR kAddressNames[] = { "MemAreaString", "StartAddress", "Length", "EnabledNum" };
    CCallVariant names;
    if (!BuildNameArray(kAddressNames, 4, &names.v))
        return FALSE;
    IDriverServer* pDriver = m_pDoc->m_pDriver;
    CCallVariant ids, blockNames;
    long nCount = 0;
    if (!pDriver || FAILED(pDriver->GetDataBlocks(m_pDoc->m_pCurDevice->GetId(), &ids.v, &blockNames.v, &nCount))
        || nCount < 0) {
        AfxMessageBox("Error getting data blocks", MB_OK);
        return FALSE;
    }
    // At least one element, and all null at first: a block that is skipped below leaves null at
    // its index.
    m_pBlockItems = new HTREEITEM[nCount > 0 ? nCount : 1]();

    for (long i = 0; i < nCount; ++i) {
        CCallVariant id, name;
        // A block whose id or name can't be had is skipped, and the rest are still listed.
        if (FAILED(TakeReplyElement(ids.v, i, &id.v)) || FAILED(VariantChangeType(&id.v, &id.v, 0, VT_I4))
            || FAILED(TakeReplyElement(blockNames.v, i, &name.v)) || FAILED(VariantChangeType(&name.v, &name.v, 0, VT_BSTR)))
            continue;
        const long nBlockId = V_I4(&id.v);
        const CString strName = V_BSTR(&name.v);
        HTREEITEM hBlock = m_tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, strName, 1, 1, 0, 0, 0,
                                             m_hRootItem, TVI_LAST);
        m_pBlockItems[i] = hBlock;
        // These values stand when the address can't be read: the row then shows the bare name, and
        // the block counts as enabled with start 0.
        BlockAddress address = { CString(), 0 };
        BOOL bEnabled = TRUE;
        if (ReadBlockAddress(pDriver, nBlockId, names.v, address, &bEnabled)) {
            CString strText = strName + " (" + address.strText + ")";
            if (!bEnabled) {
                strText += " (block is disabled)";
                m_tree.SetItemBkColor(hBlock, 0, kMonitorDisabled);
            }
            m_tree.SetItemText(hBlock, strText);
            m_tree.SetItemStateMask(hBlock, STATE_NONE, STATE_IMAGE_MASK);
        }
        // AddVariable finds a block's row by this id, and RefreshDataBlocks reads it back to ask
        // for the block's last error.
        m_tree.SetItemData(hBlock, static_cast<DWORD_PTR>(nBlockId));
        RowRecord* pRecord = RecordOf(hBlock);
        pRecord->nKind = ROW_BLOCK;
        pRecord->nValue1 = static_cast<DWORD>(address.nStart);
        pRecord->nValue2 = bEnabled ? 1 : 0;
    }

    m_tree.Expand(m_hRootItem, TVE_EXPAND);
    // The first tick is run by hand so that values appear without waiting a whole period. It can
    // fail, and then no timer may start. Had it already started the timer because of a changed
    // rate, SetTimer with the same id only replaces that one.
    if (!m_bTimerStarted) {
        m_bTimerStarted = TRUE;
        OnTimer(REFRESH_TIMER);
        if (!m_bRefreshStopped)
            StartRefreshTimer();
    }
    return TRUE;
}

void CMonitorDlg::StartRefreshTimer()
{
    // SetTimer takes the rate as it stands, so m_nRefreshRate is in milliseconds.
    g_nRefreshTimer = SetTimer(REFRESH_TIMER, m_pDoc->m_nRefreshRate, nullptr);
}

void CMonitorDlg::StopRefresh()
{
    // The flag is set and the timer ended before the message box opens. The box runs its own
    // message loop, so further ticks would otherwise come in behind it, and each failing one would
    // open another box.
    m_bRefreshStopped = TRUE;
    if (g_nRefreshTimer) {
        KillTimer(REFRESH_TIMER);
        g_nRefreshTimer = 0;
    }
    AfxMessageBox("Stats Error", MB_OK);
}

void CMonitorDlg::OnDestroy()
{
    // Done while the window still exists, since KillTimer needs it. The handle outlives the dialog
    // object, so it is set to 0 for the next monitor.
    if (g_nRefreshTimer) {
        KillTimer(REFRESH_TIMER);
        g_nRefreshTimer = 0;
    }
    CDialog::OnDestroy();
}

void CMonitorDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != REFRESH_TIMER) {
        CDialog::OnTimer(nIDEvent);
        return;
    }
    // The document may have lost its server while the monitor is open.
    if (m_bRefreshStopped || !m_pDoc || !m_pDoc->m_pDriver)
        return;
    // Tested on each tick, not just at the start, so a channel or device that is enabled or
    // disabled while the monitor is open is followed.
    if (!m_pDoc->m_pCurChannel->IsEnabled() || !m_pDoc->m_pCurDevice->IsEnabled())
        return;
    // A device that isn't connected and a failed call both answer FALSE here; the stop flag tells
    // them apart. Only the first clears the rows.
    const BOOL bConnected = RefreshDeviceState();
    // A failed refresh leaves the rows as they were.
    if (m_bRefreshStopped)
        return;
    if (bConnected)
        RefreshDataBlocks();
    else
        ClearDataBlockRows();
}

// The number and text of a state pair, connection state or last error, of
// object nId shown on its row; FALSE when the refresh failed and stopped.
BOOL CMonitorDlg::ReadStatePair(long nId, const VARIANT& names, HTREEITEM hRow, BOOL* pGood)
{
    *pGood = FALSE;
    CCallVariant values, results;
    // Only S_OK will do: a partial answer, S_FALSE, stops the refresh as well.
    if (GetMany(m_pDoc->m_pDriver, nId, names, &values.v, &results.v) != S_OK) {
        StopRefresh();
        return FALSE;
    }
    CString strValue[2];
    LONG nRead = 0;
    for (; nRead < 2; ++nRead) {
        CCallVariant result;
        const HRESULT hrTake = TakeReplyElement(results.v, nRead, &result.v);
        // A short answer is no error. The loop ends and nRead tells how many values there are;
        // every other failure stops the refresh.
        if (hrTake == DISP_E_BADINDEX)
            break;
        HRESULT code = E_FAIL;
        if (FAILED(hrTake) || !ReadReplyCode(result.v, &code) || code != S_OK
            || !TakeElementText(values.v, nRead, strValue[nRead])) {
            StopRefresh();
            return FALSE;
        }
    }
    // With one element read, DescribeState gets the number and a null text. *pGood needs a number,
    // so an empty answer counts as not connected although the call succeeded.
    const StateLook look = DescribeState(nRead > 0 ? strValue[0].GetString() : nullptr,
                                         nRead > 1 ? strValue[1].GetString() : nullptr);
    if (look.bNumber)
        m_tree.SetItemBkColor(hRow, 0, look.crBackground);
    if (look.bText)
        SetValueText(hRow, look.strValue);
    *pGood = look.bNumber && look.bGood;
    return TRUE;
}

BOOL CMonitorDlg::RefreshDeviceState()
{
    static const LPCSTR kStateNames[] = { "ConStateNum", "ConStateText" };
    CCallVariant names;
    BOOL bConnected = FALSE;
    // The return value can be passed over: after a failure bConnected is still FALSE, and OnTimer
    // looks at the stop flag.
    if (BuildNameArray(kStateNames, 2, &names.v))
        ReadStatePair(m_pDoc->m_pCurDevice->GetId(), names.v, m_hRootItem, &bConnected);
    return bConnected;
}

void CMonitorDlg::ClearDataBlockRows()
{
    // Goes over the root's direct children only: block rows lose their colour and error text,
    // while the variables beneath them keep their last values.
    for (HTREEITEM hChild = m_tree.GetChildItem(m_hRootItem); hChild; hChild = m_tree.GetNextSiblingItem(hChild)) {
        if (RecordOf(hChild)->nKind != ROW_BLOCK)
            continue;
        m_tree.SetItemBkColor(hChild, 0, kMonitorNone);
        SetValueText(hChild, "");
    }
}

void CMonitorDlg::RefreshDataBlocks()
{
    // A new rate is taken up at the first tick that finds the device connected; until then the old
    // period runs on.
    if (m_pDoc->m_bRefreshRateChanged) {
        if (g_nRefreshTimer) {
            KillTimer(REFRESH_TIMER);
            g_nRefreshTimer = 0;
        }
        StartRefreshTimer();
        m_pDoc->m_bRefreshRateChanged = FALSE;
    }
    static const LPCSTR kErrorNames[] = { "LastError", "LastErrorString" };
    CCallVariant names;
    if (!BuildNameArray(kErrorNames, 2, &names.v))
        return;
    // Gathered once for the whole tick. Only rows on screen cost a driver call: of 200 variables
    // with 20 in view, at most 20 are read.
    const std::vector<ShownVariable> shown = ShownVariables();
    for (HTREEITEM hChild = m_tree.GetChildItem(m_hRootItem); hChild; hChild = m_tree.GetNextSiblingItem(hChild)) {
        const RowRecord* pRecord = RecordOf(hChild);
        if (pRecord->nKind != ROW_BLOCK) {
            // Variables that are in no block have nothing to be read from.
            RefreshVariables(shown, hChild, FALSE, -1, 0);
            continue;
        }
        if (!pRecord->nValue2) {
            m_tree.SetItemBkColor(hChild, 0, kMonitorNone);
            continue;
        }
        const long nBlockId = static_cast<long>(m_tree.GetItemData(hChild));
        BOOL bNoError = FALSE;
        // The refresh has been stopped by then, so the remaining blocks are not asked either.
        if (!ReadStatePair(nBlockId, names.v, hChild, &bNoError))
            return;
        RefreshVariables(shown, hChild, TRUE, nBlockId, static_cast<long>(pRecord->nValue1));
    }
}

// The rows on screen are those from the first visible one on that have a
// row rectangle; variables have no children, so each belongs to the last
// block or folder row above it.
std::vector<CMonitorDlg::ShownVariable> CMonitorDlg::ShownVariables() const
{
    std::vector<ShownVariable> shown;
    HTREEITEM hParent = nullptr;
    BOOL bParentKnown = FALSE;
    CRect rect;
    // The walk ends at the first row without a rectangle, so rows scrolled out below are not
    // visited.
    for (HTREEITEM hItem = m_tree.GetFirstVisibleItem(); hItem && m_tree.GetItemRect(hItem, &rect, FALSE);
         hItem = m_tree.GetNextVisibleItem(hItem)) {
        if (RecordOf(hItem)->nKind != ROW_VARIABLE) {
            hParent = hItem;
            bParentKnown = TRUE;
            continue;
        }
        // Reached only when the view begins in the middle of a block's variables. The tree is
        // asked once for their parent, and the variables that follow reuse it until the next block
        // or folder row.
        if (!bParentKnown) {
            hParent = m_tree.GetParentItem(hItem);
            bParentKnown = TRUE;
        }
        shown.push_back({ hParent, hItem });
    }
    return shown;
}

// The variables of one row that are on screen: a checked one is read when
// bRead allows, an unchecked one shows no value.
void CMonitorDlg::RefreshVariables(const std::vector<ShownVariable>& shown, HTREEITEM hParent, BOOL bRead,
                                   long nBlockId, long nStart)
{
    for (const ShownVariable& variable : shown) {
        if (variable.hParent != hParent)
            continue;
        if (!IsChecked(variable.hItem)) {
            SetValueText(variable.hItem, "");
        } else if (bRead) {
            // The record holds the address word and the type word just as AddVariable stored them;
            // they are decoded anew at each read.
            const RowRecord* pRecord = RecordOf(variable.hItem);
            ReadVariableValue(variable.hItem, nBlockId, nStart, pRecord->nValue1, pRecord->nValue2);
        }
    }
}

void CMonitorDlg::ReadVariableValue(HTREEITEM hItem, long nBlockId, long nStart, DWORD dwAddressWord,
                                    DWORD dwTypeWord)
{
    const WatchReadRequest request = DecodeTypeWord(dwTypeWord, dwAddressWord);
    // The low 16 bits are the address counted from the start of the memory area, and the driver
    // wants it counted from the start of the block: low bits 112 in a block starting at 100 give
    // 12.
    const long nRelative = static_cast<long>(dwAddressWord & 0xFFFF) - nStart;
    CCallVariant out1, out2, values;
    // A variable that can't be read keeps its old text and doesn't stop the refresh, unlike a
    // failed state read.
    if (m_pDoc->m_pDriver->ReadVariable(nBlockId, request.vt, nRelative, request.nBit, request.nCount, 0, 0.0f,
                                        0.0f, &out1.v, &out2.v, &values.v) != S_OK)
        return;
    CString strText;
    if (JoinValues(values.v, strText))
        SetValueText(hItem, strText);
}

// Column 1 of a row; an unchanged text is not set again, so that a tick
// repaints only what changed.
void CMonitorDlg::SetValueText(HTREEITEM hItem, LPCSTR pszText)
{
    LPCSTR pszOld = m_tree.GetItemText(hItem, 1);
    // A cell that has no text yet counts as empty, so setting "" on it does nothing.
    if (pszOld ? strcmp(pszOld, pszText) == 0 : *pszText == '\0')
        return;
    m_tree.SetItemText(hItem, pszText, 1);
}

HTREEITEM CMonitorDlg::AddVariable(LPCSTR pszText, long nBlockId, DWORD dwAddressWord, DWORD dwTypeWord)
{
    HTREEITEM hParent = nullptr;
    // Block id -1 stands for an address in no block and leads to the folder row. Any other id has
    // to match a block's row, or the answer is null and nothing is inserted.
    if (nBlockId == -1) {
        hParent = m_hUnresolvedItem;
    } else {
        for (HTREEITEM hChild = m_tree.GetChildItem(m_hRootItem); hChild && !hParent;
             hChild = m_tree.GetNextSiblingItem(hChild)) {
            if (static_cast<long>(m_tree.GetItemData(hChild)) == nBlockId)
                hParent = hChild;
        }
    }
    if (!hParent)
        return nullptr;
    HTREEITEM hItem = m_tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, pszText, kNoImage,
                                        kNoImage, 0, 0, static_cast<LPARAM>(nBlockId), hParent, TVI_LAST);
    if (!hItem)
        return nullptr;
    RowRecord* pRecord = RecordOf(hItem);
    // The kind is what makes the row a variable for refreshing, editing and deleting; the two
    // words are what ReadVariableValue needs later.
    pRecord->nKind = ROW_VARIABLE;
    pRecord->nValue1 = dwAddressWord;
    pRecord->nValue2 = dwTypeWord;
    m_tree.SetItemBkColor(hItem, 0, kMonitorVariable);
    // Opened so that the new row can come into view; a row under a closed parent is not read by
    // the refresh.
    m_tree.Expand(hParent, TVE_EXPAND);
    return hItem;
}

void CMonitorDlg::RemoveAllVariables()
{
    for (HTREEITEM hChild = m_tree.GetChildItem(m_hRootItem); hChild; hChild = m_tree.GetNextSiblingItem(hChild)) {
        // Takes the first child again and again, because a deleted row can't be asked for its next
        // sibling. The block and folder rows stay.
        while (HTREEITEM hItem = m_tree.GetChildItem(hChild))
            DeleteRow(hItem);
    }
}

void CMonitorDlg::DeleteRow(HTREEITEM hItem)
{
    // The remembered row of the last right click must not outlive the row itself.
    if (m_hHitItem == hItem)
        m_hHitItem = nullptr;
    m_tree.DeleteItem(hItem);
}

void CMonitorDlg::OnAddVariable()
{
    CVariableAddDlg dialog(nullptr);
    dialog.m_strDevice = m_strDeviceName;
    dialog.m_pDoc = m_pDoc;
    if (dialog.DoModal() != IDOK)
        return;
    // The dialog hands back the address as text together with its block id and both words, which
    // go into the new row's record unchanged.
    AddVariable(dialog.m_strAddress, dialog.m_nBlockId, static_cast<DWORD>(dialog.m_nAddress),
                static_cast<DWORD>(dialog.m_nType));
    m_bModified = TRUE;
}

void CMonitorDlg::OnRemoveVariable()
{
    HTREEITEM hItem = m_tree.GetSelectedItem();
    // Only a variable goes: the device, block and folder rows stay.
    if (hItem && RecordOf(hItem)->nKind == ROW_VARIABLE) {
        DeleteRow(hItem);
        m_tree.UpdateWindow();
        m_bModified = TRUE;
        m_btnRemoveVar.EnableWindow(FALSE);
    }
    m_hHitItem = nullptr;
}

void CMonitorDlg::OnSelChangedTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* pNM = reinterpret_cast<const NMTREEVIEWA*>(pNMHDR);
    *pResult = 0;
    HTREEITEM hItem = pNM->itemNew.hItem;
    const RowRecord* pRecord = RecordOf(hItem);
    // The record is null when the selection was cleared; only variables can be edited or removed.
    if (!pRecord || pRecord->nKind != ROW_VARIABLE) {
        m_btnRemoveVar.EnableWindow(FALSE);
        return;
    }
    // The tree-list's notification carries the column in cChildren, which here is no count of
    // children.
    const int nColumn = pNM->itemNew.cChildren;
    LPCSTR pszText = m_tree.GetItemText(hItem, nColumn);
    // Kept before the edit begins: OnEndLabelEditTree compares the new text with it and puts it
    // back when the edit is refused.
    m_strEditText = pszText ? pszText : "";
    m_tree.EditLabel(hItem, nColumn, FALSE);
    m_btnRemoveVar.EnableWindow(TRUE);
}

// A new address in column 0 moves the variable to the block that holds it.
// The old row goes only once the new one stands; else the edit is refused
// and the old text stays.
void CMonitorDlg::OnEndLabelEditTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* pNM = reinterpret_cast<const NMTVDISPINFOA*>(pNMHDR);
    *pResult = 0;
    // A null text means the edit was cancelled. Unchanged text, and an edit in the value column,
    // leave the variable alone as well.
    if (!pNM->item.pszText || m_strEditText == pNM->item.pszText || pNM->item.cChildren != 0)
        return;
    HTREEITEM hItem = pNM->item.hItem;
    const CString strNew = pNM->item.pszText;
    if (!m_pDoc->m_pDriver) {
        *pResult = 1;
        return;
    }
    ResolvedWords resolved;
    // The driver wants the device in front: for a device named Press, the typed text MW4 is
    // resolved as Press:MW4.
    const HRESULT hr = ResolveDriverAddress(m_pDoc->m_pDriver, m_strDeviceName + ":" + strNew, resolved);
    // A lost server is no missing block: it has its own one message.
    if (TakeServerLoss(hr)) {
        m_tree.SetItemText(hItem, m_strEditText);
        *pResult = 1;
        return;
    }
    if (hr != S_OK) {
        // The new text is shown while the question is open and taken back on No. On Yes the
        // variable is added with whatever ResolveDriverAddress left; with block id -1 it lands in
        // the folder of unresolved addresses.
        m_tree.SetItemText(hItem, strNew);
        if (AfxMessageBox(kNoDataBlockQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES) {
            m_tree.SetItemText(hItem, m_strEditText);
            *pResult = 1;
            return;
        }
    }
    HTREEITEM hNew = AddVariable(strNew, resolved.nBlockId, static_cast<DWORD>(resolved.nAddressWord),
                                 static_cast<DWORD>(resolved.nTypeWord));
    // No row carries the resolved block id, for instance because that block was skipped when the
    // list was built.
    if (!hNew) {
        m_tree.SetItemText(hItem, m_strEditText);
        *pResult = 1;
        return;
    }
    // The variable stays watched, or not, at its new address.
    if (IsChecked(hItem))
        m_tree.SetItemStateMask(hNew, STATE_CHECKED, STATE_IMAGE_MASK);
    // The check state has to be copied before this, since the old row can't be asked afterwards.
    DeleteRow(hItem);
    m_bModified = TRUE;
}

void CMonitorDlg::OnCheckToggled(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* pNM = reinterpret_cast<const NMTREEVIEWA*>(pNMHDR);
    *pResult = 0;
    // Notifications that carry no state are of no interest here.
    if (!(pNM->itemNew.mask & TVIF_STATE))
        return;
    HTREEITEM hItem = pNM->itemNew.hItem;
    const RowRecord* pRecord = RecordOf(hItem);
    if (!pRecord)
        return;
    switch (pRecord->nKind) {
    case ROW_VARIABLE:
        // Which variables are checked is part of the table, so a toggle alone makes leaving ask
        // about saving.
        m_bModified = TRUE;
        break;
    case ROW_DEVICE:
    case ROW_BLOCK:
        // Only bit 0x1000 is written, to the opposite of the reported one: a reported 0x1000
        // becomes 0, a reported 0 becomes 0x1000.
        m_tree.SetItemStateMask(hItem, (pNM->itemNew.state & 0x1000) ? 0 : 0x1000, 0x1000);
        break;
    case ROW_UNRESOLVED:
        // The folder has no check box, so a toggle is taken back to the state without one.
        m_tree.SetItemStateMask(hItem, STATE_NONE, STATE_IMAGE_MASK);
        break;
    default:
        break;
    }
}

BOOL CMonitorDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The base class goes first so that the message map's handlers run; its answer is returned
    // whether or not a menu is shown.
    const BOOL bHandled = CDialog::OnNotify(wParam, lParam, pResult);
    const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    // NM_RCLICK is a negative number and the header's code is unsigned, hence the cast.
    if (pHeader->idFrom != IDC_MONITOR_TREE || pHeader->code != static_cast<UINT>(NM_RCLICK) || !m_tree.m_hWnd)
        return bHandled;
    // The click's place in the tree-list, where the cursor was.
    CPoint point(reinterpret_cast<const NMTREEVIEWA*>(lParam)->ptDrag);
    TVHITTESTINFO hit = {};
    hit.pt = point;
    // A click beside the rows gives null, then a null record and so no menu. The hit test needs
    // client coordinates, which is why the point is turned into screen coordinates only
    // afterwards, for the menu.
    m_hHitItem = m_tree.HitTest(&hit);
    const RowRecord* pRecord = RecordOf(m_hHitItem);
    CMenu* pMenu = nullptr;
    if (pRecord && pRecord->nKind == ROW_BLOCK)
        pMenu = &m_menuBlock;
    else if (pRecord && pRecord->nKind == ROW_VARIABLE)
        pMenu = &m_menuVariable;
    if (!pMenu || !pMenu->m_hMenu)
        return bHandled;
    m_tree.ClientToScreen(&point);
    // A loaded menu is a bar; its first submenu is the popup that can be tracked.
    pMenu->GetSubMenu(0)->TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, this);
    return bHandled;
}

void CMonitorDlg::OnOK()
{
    // CDialog::OnOK is not called, so leaving exchanges no data with the controls.
    if (MayLeaveList())
        EndDialog(IDOK);
}

// Escape, the close box and Alt+F4 end the monitor as Exit does.
void CMonitorDlg::OnCancel()
{
    if (MayLeaveList())
        EndDialog(IDCANCEL);
}

// A changed list is saved or dropped as the user answers; Cancel, or a
// save that failed or was cancelled, keeps it.
BOOL CMonitorDlg::MayLeaveList()
{
    if (!m_bModified)
        return TRUE;
    switch (AfxMessageBox("Variable Table has been changed! Do you want to save it?",
                          MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        // Without a file name the user chooses one first. The result of the save decides whether
        // the dialog may close.
        return m_strFileName.IsEmpty() ? ChooseFileAndSave() : SaveToFile();
    case IDNO:
        return TRUE;
    // Cancel comes here, and so does 0, which AfxMessageBox answers when it can't show the box:
    // the list is kept.
    default:
        return FALSE;
    }
}

void CMonitorDlg::OnHelp()
{
    // The button's control id serves as the number of the help topic.
    ShowHelpTopic(m_hWnd, IDC_MONITOR_HELP);
}

BOOL CMonitorDlg::OnHelpInfo(HELPINFO* pHelpInfo)
{
    // The base class gets the request only when ShowControlHelp answered FALSE.
    return ShowControlHelp(pHelpInfo) || CDialog::OnHelpInfo(pHelpInfo);
}
