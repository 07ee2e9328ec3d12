/*
 * Edits one data block's settings and sends each change to the driver as it is made. A handler
 * keeps the old member value, pulls the controls in with UpdateData(TRUE), stops if nothing
 * changed, sends the new value through WritePaneProperty, and on a refusal puts the old value
 * back. It then ends in RefreshFromObject, which reloads the block and repaints. The list fills
 * work in the other direction: they reload the channel, choose tables by its way, protocol and
 * syntax, and turn codes into rows. Members, controls and the m_bWriting flag are shared by both
 * paths, so the host must set the members before a fill or refresh pushes them to the screen.
 */
#include "device/DataBlockCfgDlg.h"
#include "device/DataBlockParam.h"
#include "model/ChannelObj.h"
#include "device/CommWay.h"
#include "device/DataBlockAreas.h"
#include "model/DataBlockObj.h"
#include "model/DeviceObj.h"
#include "server/DrvError.h"
#include "runtime/MonitorDlg.h"
#include "core/PaneCancel.h"
#include "tree/TreeItemUpdate.h"
#include "core/UserInterfaceDoc.h"

namespace {

// Stands on screen for the empty text that is sent; WriteTextField translates between the two.
const char kDisabled[] = "Disabled";
// The area code whose blocks show a Transfer DB and hide "Allow unsolicited"; ShowAreaFields tests
// for it.
const int kDigitalSignals = 14;
// The memory area that every FMS/CIF block has.
const int kFmsArea = 11;
// Bits of m_nLog2File, not check-box states: a mask of 3 means that both reads and writes are
// logged.
const int kLogReads = 1;
const int kLogWrites = 2;

// One element of an object list as the server answers it: an array of
// VARIANTs, or of the element type itself.
BOOL ReadListElement(const VARIANT& list, long nIndex, VARTYPE vt, VARIANT& element)
{
    // Anything but an array, or an array that is null, gives FALSE, so the caller can skip the
    // entry without checking the list itself.
    if (!(V_VT(&list) & VT_ARRAY) || !V_ARRAY(&list))
        return FALSE;
    VARTYPE vtArray = VT_EMPTY;
    if (FAILED(SafeArrayGetVartype(V_ARRAY(&list), &vtArray)))
        return FALSE;
    // Holds the element in its own type until it is converted, and owns any string that the array
    // hands out.
    VARIANT item;
    VariantInit(&item);
    if (vtArray == VT_VARIANT) {
        if (SafeArrayGetElement(V_ARRAY(&list), &nIndex, &item) != S_OK)
            return FALSE;
    } else {
        // The element is copied raw into the VARIANT's union below, so just the two types that the
        // lists use are let through; a larger one would not fit the place it is written to.
        if (vtArray != VT_BSTR && vtArray != VT_I4)
            return FALSE;
        // The address of lVal is also that of bstrVal, so this one call takes a number or a string
        // pointer.
        if (SafeArrayGetElement(V_ARRAY(&list), &nIndex, &item.lVal) != S_OK)
            return FALSE;
        // The type is set after the read succeeded; until then the item stays VT_EMPTY and owns
        // nothing.
        V_VT(&item) = vtArray;
    }
    // The caller must have initialized element, because the conversion clears what it held. The
    // item is freed whether or not the conversion worked.
    HRESULT hr = VariantChangeType(&element, &item, 0, vt);
    VariantClear(&item);
    return hr == S_OK;
}

} // namespace

// Text fields are written when they lose the focus, check boxes when clicked and lists when the
// selection changes.
BEGIN_MESSAGE_MAP(CDataBlockCfgDlg, CDialog)
    ON_WM_SHOWWINDOW()
    ON_WM_HELPINFO()
    ON_WM_RBUTTONDOWN()
    ON_EN_KILLFOCUS(IDC_DB_NAME, OnKillFocusName)
    ON_EN_KILLFOCUS(IDC_DB_DESCRIPTION, OnKillFocusDescription)
    ON_EN_KILLFOCUS(IDC_DB_START_ADDRESS, OnKillFocusStartAddress)
    ON_EN_KILLFOCUS(IDC_DB_LENGTH, OnKillFocusLength)
    ON_EN_KILLFOCUS(IDC_DB_TRANSFER_DB, OnKillFocusTransferDB)
    ON_EN_KILLFOCUS(IDC_DB_PRIMARY_RATE, OnKillFocusPrimaryRate)
    ON_EN_KILLFOCUS(IDC_DB_ACCESS_TIME, OnKillFocusAccessTime)
    ON_EN_KILLFOCUS(IDC_DB_SECONDARY_RATE, OnKillFocusSecondaryRate)
    ON_EN_KILLFOCUS(IDC_DB_PHASE, OnKillFocusPhase)
    ON_EN_KILLFOCUS(IDC_DB_DEADBAND, OnKillFocusDeadband)
    ON_BN_CLICKED(IDC_DB_ENABLE, OnClickedEnable)
    ON_BN_CLICKED(IDC_DB_LATCH_DATA, OnClickedLatchData)
    ON_BN_CLICKED(IDC_DB_DISABLE_OUTPUTS, OnClickedDisableOutputs)
    ON_BN_CLICKED(IDC_DB_DISABLE_COMM_ALARMS, OnClickedDisableCommAlarms)
    ON_BN_CLICKED(IDC_DB_LOG_READS, OnClickedLogReads)
    ON_BN_CLICKED(IDC_DB_LOG_WRITES, OnClickedLogWrites)
    ON_BN_CLICKED(IDC_DB_UNSOLICITED, OnClickedUnsolicited)
    ON_BN_CLICKED(IDC_DB_MONITOR, OnClickedMonitor)
    ON_CBN_SELCHANGE(IDC_DB_BLOCK_WRITE_MODE, OnSelChangeBlockWriteMode)
    ON_CBN_SELCHANGE(IDC_DB_MEM_AREA, OnSelChangeMemArea)
    ON_CBN_SELCHANGE(IDC_DB_DATA_TYPE, OnSelChangeDataType)
    ON_CBN_SELCHANGE(IDC_DB_BYTE_ORDER, OnSelChangeByteOrder)
    ON_CBN_SELCHANGE(IDC_DB_READ_BACK_BLOCK, OnSelChangeReadBackBlock)
END_MESSAGE_MAP()

CDataBlockCfgDlg::CDataBlockCfgDlg(CWnd* pParent)
    : CDialog(IDD, pParent),
      m_bEnable(1),
      m_nMemArea(-1),
      m_nDataType(-1),
      m_bUnsolicited(0),
      m_bOptimized(0),
      m_nByteOrder(0),
      m_strAccessTime(kDisabled),
      m_nBlockWriteMode(-1),
      m_bDisableOutputs(0),
      m_bLatchData(0),
      m_bDisableCommAlarms(0),
      m_bLogReads(0),
      m_bLogWrites(0),
      m_nReadBackBlock(-1),
      m_nLog2File(0),
      m_pDoc(nullptr),
      m_bWriting(FALSE)
{
    m_bWritesAsLeft = TRUE;
    BuildPropNames();
}

void CDataBlockCfgDlg::BuildPropNames()
{
    // The keys must come in slot order: every write picks its property by
    // m_props[SlotIndex(slot)], so a key out of place would send a value under another property's
    // name.
    const LPCSTR* keys = CDataBlockObj::PropKeys();
    for (int nSlot = 0; nSlot < PROP_COUNT; ++nSlot)
        SetPropName(keys[nSlot], nSlot, VT_BSTR);
}

void CDataBlockCfgDlg::SetPropName(CString strName, int nSlot, VARTYPE vt)
{
    m_props[nSlot].m_strName = strName;
    m_props[nSlot].m_vt = vt;
}

// Runs in both directions for the whole pane. UpdateData(TRUE) overwrites every value member,
// which is why the handlers save the old value first, and UpdateData(FALSE) overwrites every
// control with its member.
void CDataBlockCfgDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // The first pass, from OnInitDialog, attaches the control members; before it they have no
    // window, hence the m_hWnd tests in the methods that a host may call early.
    DDX_Control(pDX, IDC_DB_NAME, m_editName);
    DDX_Control(pDX, IDC_DB_DESCRIPTION, m_editDescription);
    DDX_Control(pDX, IDC_DB_ENABLE, m_checkEnable);
    DDX_Control(pDX, IDC_DB_MEM_AREA, m_comboMemArea);
    DDX_Control(pDX, IDC_DB_START_ADDRESS, m_editStartAddress);
    DDX_Control(pDX, IDC_DB_END_ADDRESS, m_editEndAddress);
    DDX_Control(pDX, IDC_DB_LENGTH, m_editLength);
    DDX_Control(pDX, IDC_DB_DATA_TYPE, m_comboDataType);
    DDX_Control(pDX, IDC_DB_TRANSFER_DB_LABEL, m_staticTransferDB);
    DDX_Control(pDX, IDC_DB_TRANSFER_DB, m_editTransferDB);
    DDX_Control(pDX, IDC_DB_UNSOLICITED, m_checkUnsolicited);
    DDX_Control(pDX, IDC_DB_OPTIMIZED, m_checkOptimized);
    DDX_Control(pDX, IDC_DB_BYTE_ORDER, m_comboByteOrder);
    DDX_Control(pDX, IDC_DB_PRIMARY_RATE, m_editPrimaryRate);
    DDX_Control(pDX, IDC_DB_SECONDARY_RATE, m_editSecondaryRate);
    DDX_Control(pDX, IDC_DB_PHASE, m_editPhase);
    DDX_Control(pDX, IDC_DB_ACCESS_TIME, m_editAccessTime);
    DDX_Control(pDX, IDC_DB_DEADBAND, m_editDeadband);
    DDX_Control(pDX, IDC_DB_BLOCK_WRITE_MODE, m_comboBlockWriteMode);
    DDX_Control(pDX, IDC_DB_DISABLE_OUTPUTS, m_checkDisableOutputs);
    DDX_Control(pDX, IDC_DB_LATCH_DATA, m_checkLatchData);
    DDX_Control(pDX, IDC_DB_DISABLE_COMM_ALARMS, m_checkDisableCommAlarms);
    DDX_Control(pDX, IDC_DB_LOG_READS, m_checkLogReads);
    DDX_Control(pDX, IDC_DB_LOG_WRITES, m_checkLogWrites);
    DDX_Control(pDX, IDC_DB_MONITOR, m_btnMonitor);
    DDX_Control(pDX, IDC_DB_READ_BACK_BLOCK, m_comboReadBackBlock);

    DDX_Text(pDX, IDC_DB_NAME, m_strName);
    // Must directly follow the DDX_Text of the same field, since MFC applies the check to the
    // control exchanged last. When members go to the screen it also limits what can be typed to 20
    // characters.
    DDV_MaxChars(pDX, m_strName, 20);
    DDX_Text(pDX, IDC_DB_DESCRIPTION, m_strDescription);
    DDV_MaxChars(pDX, m_strDescription, 40);
    DDX_Check(pDX, IDC_DB_ENABLE, m_bEnable);
    // Exchanges the row number, -1 for no selection, and not the area code.
    DDX_CBIndex(pDX, IDC_DB_MEM_AREA, m_nMemArea);
    DDX_Text(pDX, IDC_DB_START_ADDRESS, m_strStartAddress);
    DDX_Text(pDX, IDC_DB_END_ADDRESS, m_strEndAddress);
    DDX_Text(pDX, IDC_DB_LENGTH, m_strLength);
    DDX_CBIndex(pDX, IDC_DB_DATA_TYPE, m_nDataType);
    DDX_Text(pDX, IDC_DB_TRANSFER_DB, m_strTransferDB);
    DDX_Check(pDX, IDC_DB_UNSOLICITED, m_bUnsolicited);
    DDX_Check(pDX, IDC_DB_OPTIMIZED, m_bOptimized);
    DDX_CBIndex(pDX, IDC_DB_BYTE_ORDER, m_nByteOrder);
    DDX_Text(pDX, IDC_DB_PRIMARY_RATE, m_strPrimaryRate);
    DDX_Text(pDX, IDC_DB_SECONDARY_RATE, m_strSecondaryRate);
    DDX_Text(pDX, IDC_DB_PHASE, m_strPhase);
    DDX_Text(pDX, IDC_DB_ACCESS_TIME, m_strAccessTime);
    DDX_Text(pDX, IDC_DB_DEADBAND, m_strDeadband);
    DDX_CBIndex(pDX, IDC_DB_BLOCK_WRITE_MODE, m_nBlockWriteMode);
    DDX_Check(pDX, IDC_DB_DISABLE_OUTPUTS, m_bDisableOutputs);
    DDX_Check(pDX, IDC_DB_LATCH_DATA, m_bLatchData);
    DDX_Check(pDX, IDC_DB_DISABLE_COMM_ALARMS, m_bDisableCommAlarms);
    DDX_Check(pDX, IDC_DB_LOG_READS, m_bLogReads);
    DDX_Check(pDX, IDC_DB_LOG_WRITES, m_bLogWrites);
    DDX_CBIndex(pDX, IDC_DB_READ_BACK_BLOCK, m_nReadBackBlock);
}

BOOL CDataBlockCfgDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // FALSE keeps Windows from giving the focus to the pane's first control, so creating the pane
    // does not pull the focus into it.
    return FALSE;
}

// Enter and Esc never close the pane.
void CDataBlockCfgDlg::OnOK()
{
}

void CDataBlockCfgDlg::OnCancel()
{
    HandCancelToOwner(*this);
}

void CDataBlockCfgDlg::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CDialog::OnShowWindow(bShow, nStatus);
}

BOOL CDataBlockCfgDlg::ReloadChannel()
{
    // Also FALSE without a document, so callers that go on after TRUE may use Channel() and m_pDoc
    // freely.
    return m_pDoc && m_channelRead.Reload(*m_pDoc->m_pCurChannel);
}

const CChannelObj& CDataBlockCfgDlg::Channel() const
{
    return m_channelRead.Of(*m_pDoc->m_pCurChannel);
}

int CDataBlockCfgDlg::Way() const
{
    // Channel() dereferences the document, so without one the answer is 0.
    return m_pDoc ? Channel().GetCommWay(FALSE) : 0;
}

BOOL CDataBlockCfgDlg::IsFdlDevice() const
{
    return m_pDoc && m_pDoc->m_pCurDevice->IsFlag(DeviceSlot::ProfibusFDL);
}

PaneObject CDataBlockCfgDlg::Target() const
{
    if (!m_pDoc)
        return PaneObject::None();
    // Worked out again at each call from the document's current block, so nothing here remembers a
    // block that the selection has since left.
    const CDataBlockObj& block = *m_pDoc->m_pCurDataBlock;
    return m_object.Resolved(block.GetId(), block.m_hItem);
}

void CDataBlockCfgDlg::RestoreFocus(UINT nCtrl)
{
    if (CWnd* pCtrl = GetDlgItem(nCtrl))
        pCtrl->SetFocus();
}

// ---------------------------------------------------------------------------
// Text fields

void CDataBlockCfgDlg::WriteTextField(DataBlockSlot slot)
{
    // Message boxes and SetFocus below make other fields lose the focus while this write is still
    // running; their handlers come back here and must not start a second write.
    if (m_bWriting)
        return;
    CWritingGuard guard(m_bWriting);
    const DataBlockParam& param = DataBlockParamAt(slot);
    // A reference into the pane: UpdateData changes it in place, so the old text has to be copied
    // before that call.
    CString& strMember = this->*param.pText;
    CString strOld = strMember;
    UpdateData(TRUE);
    if (strMember == strOld)
        return;
    // A row with a text to show in place of the empty one follows the "Disabled" rule; on other
    // rows "d" is an ordinary entry.
    const BOOL bDisabledRule = *param.pszShown != '\0';
    // The member is what gets sent and this is what gets shown; they part when the entry means
    // disabled. Typing "D" sends an empty text and shows "Disabled".
    CString strShown = strMember;
    if (bDisabledRule && (strMember.CompareNoCase("disabled") == 0 || strMember.CompareNoCase("d") == 0)) {
        strMember.Empty();
        strShown = kDisabled;
    }
    // Every FMS/CIF block lies in the FMS objects: the area goes first.
    if (slot == DataBlockSlot::StartAddress && Way() == WAY_FMS_CIF) {
        const DataBlockParam& area = DataBlockParamAt(DataBlockSlot::MemArea);
        WriteOutcome outcome = WritePaneProperty(m_pDoc, Target(), m_props[SlotIndex(area.slot)],
                                                 NumberValue(area.kind, kFmsArea), area.pszMessage);
        if (outcome.result == WRITE_REFUSED) {
            ShowRefusal(area.report, outcome.hr);
            UpdateData(FALSE);
            RestoreFocus(area.nControl);
        }
    }
    WriteOutcome outcome = WritePaneProperty(m_pDoc, Target(), m_props[SlotIndex(slot)], PaneValue::Text(strMember),
                                             param.pszMessage);
    if (outcome.result == WRITE_REFUSED) {
        ShowRefusal(param.report, outcome.hr);
        // Member, displayed text and edit all go back together, so that the next comparison starts
        // from the value the driver still has.
        strMember = strOld;
        strShown = strOld;
        UpdateData(FALSE);
        RestoreFocus(param.nControl);
    } else if (outcome.result == WRITE_ACCEPTED && slot == DataBlockSlot::Name) {
        // The tree shows the new name once the driver has accepted it; a refused name never
        // reaches it. The item keeps its image.
        UpdateTreeItem(KIND_DATABLOCK, Target().hItem, m_strName, TREE_IMAGE_KEPT);
    }
    // Puts the displayed text back into the member before the refresh, which would otherwise show
    // the empty text that was sent. After a refusal it equals the old text.
    if (bDisabledRule)
        strMember = strShown;
    // Still under the guard, and last, so that a value the driver adjusted replaces the one that
    // was typed.
    RefreshFromObject();
}

void CDataBlockCfgDlg::OnKillFocusName() { WriteTextField(DataBlockSlot::Name); }
void CDataBlockCfgDlg::OnKillFocusDescription() { WriteTextField(DataBlockSlot::Description); }
void CDataBlockCfgDlg::OnKillFocusStartAddress() { WriteTextField(DataBlockSlot::StartAddress); }
void CDataBlockCfgDlg::OnKillFocusLength() { WriteTextField(DataBlockSlot::Length); }
void CDataBlockCfgDlg::OnKillFocusTransferDB() { WriteTextField(DataBlockSlot::TransferDB); }
void CDataBlockCfgDlg::OnKillFocusPrimaryRate() { WriteTextField(DataBlockSlot::PrimaryPollTime); }
void CDataBlockCfgDlg::OnKillFocusSecondaryRate() { WriteTextField(DataBlockSlot::SecondaryPollTime); }
void CDataBlockCfgDlg::OnKillFocusPhase() { WriteTextField(DataBlockSlot::Phase); }
void CDataBlockCfgDlg::OnKillFocusAccessTime() { WriteTextField(DataBlockSlot::AccessTime); }
void CDataBlockCfgDlg::OnKillFocusDeadband() { WriteTextField(DataBlockSlot::DeadBand); }

// ---------------------------------------------------------------------------
// Check boxes and lists

WriteResult CDataBlockCfgDlg::WriteIntField(DataBlockSlot slot, int& nMember, int nOld, int nValue, UINT nCtrl,
                                            LPCSTR pszAllocMessage)
{
    const DataBlockParam& param = DataBlockParamAt(slot);
    // nValue can differ from the member: for the memory area the member is a row and the value
    // sent is its code, and for logging the member is one box and the value is the whole mask.
    WriteOutcome outcome = WritePaneProperty(m_pDoc, Target(), m_props[SlotIndex(slot)], NumberValue(param.kind, nValue),
                                             pszAllocMessage ? pszAllocMessage : param.pszMessage);
    if (outcome.result == WRITE_REFUSED) {
        ShowRefusal(param.report, outcome.hr);
        // Restores the row or check state, not the sent value. Ticking Log Writes with mask 1
        // sends 3; on a refusal m_bLogWrites goes back to 0.
        nMember = nOld;
        UpdateData(FALSE);
        // Both log boxes share one slot, whose row can name just one control, so they pass their
        // own.
        RestoreFocus(nCtrl ? nCtrl : param.nControl);
    }
    return outcome.result;
}

void CDataBlockCfgDlg::WriteFlag(DataBlockSlot slot)
{
    // The slot's row says which member belongs to the box, so one method serves all plain flags.
    int& nMember = this->*DataBlockParamAt(slot).pNumber;
    int nOld = nMember;
    // A mouse click moves the focus to the box first, so a text field being edited has already
    // gone through its own write by now.
    UpdateData(TRUE);
    if (nMember == nOld)
        return;
    WriteIntField(slot, nMember, nOld, nMember);
    RefreshFromObject();
}

void CDataBlockCfgDlg::OnClickedEnable()
{
    int nOld = m_bEnable;
    UpdateData(TRUE);
    if (m_bEnable == nOld)
        return;
    WriteResult result = WriteIntField(DataBlockSlot::EnabledNum, m_bEnable, nOld, m_bEnable);
    // After a refusal m_bEnable holds the old state again, so the icon is drawn from the state in
    // force in both cases.
    if (result == WRITE_ACCEPTED || result == WRITE_REFUSED)
        UpdateTreeItem(KIND_DATABLOCK, Target().hItem, m_strName, m_bEnable == 1 ? TREE_ENABLED : TREE_DISABLED);
    RefreshFromObject();
}

void CDataBlockCfgDlg::OnClickedLatchData() { WriteFlag(DataBlockSlot::LatchDataNum); }
void CDataBlockCfgDlg::OnClickedDisableOutputs() { WriteFlag(DataBlockSlot::OutputDisabledNum); }
void CDataBlockCfgDlg::OnClickedDisableCommAlarms() { WriteFlag(DataBlockSlot::CommAlarmingNum); }

// One bit of the log mask; the pane keeps the new mask unless the driver
// refused it.
void CDataBlockCfgDlg::WriteLogBit(UINT nCtrl, int& nMember, int nBit, LPCSTR pszAllocMessage)
{
    int nOld = nMember;
    UpdateData(TRUE);
    if (nMember == nOld)
        return;
    // Changes one bit and leaves the others alone. With mask 1, ticking Log Writes gives 1 | 2 =
    // 3; clearing Log Reads after that gives 3 & ~1 = 2.
    int nMask = nMember ? (m_nLog2File | nBit) : (m_nLog2File & ~nBit);
    // The next click builds its mask from m_nLog2File, so it must follow every outcome but a
    // refusal, including a value kept without being sent.
    if (WriteIntField(DataBlockSlot::Log2FileNum, nMember, nOld, nMask, nCtrl, pszAllocMessage) != WRITE_REFUSED)
        m_nLog2File = nMask;
    RefreshFromObject();
}

void CDataBlockCfgDlg::OnClickedLogReads()
{
    WriteLogBit(IDC_DB_LOG_READS, m_bLogReads, kLogReads, "Error creating bstring for Log Reads check box");
}

void CDataBlockCfgDlg::OnClickedLogWrites()
{
    WriteLogBit(IDC_DB_LOG_WRITES, m_bLogWrites, kLogWrites, "Error creating bstring for Log Writes check box");
}

void CDataBlockCfgDlg::OnClickedUnsolicited()
{
    int nOld = m_bUnsolicited;
    UpdateData(TRUE);
    if (m_bUnsolicited == nOld)
        return;
    // A refusal has put the old state back into the member, so the rate fields already match it
    // and need no change.
    if (WriteIntField(DataBlockSlot::UnsolNum, m_bUnsolicited, nOld, m_bUnsolicited) == WRITE_ACCEPTED)
        EnableUnsolicitedRates();
    RefreshFromObject();
}

// An unsolicited block is not polled: its secondary rate, phase and access
// time do not apply.
void CDataBlockCfgDlg::EnableUnsolicitedRates()
{
    CWritingGuard guard(m_bWriting);
    BOOL bPolled = m_bUnsolicited ? FALSE : TRUE;
    m_editSecondaryRate.EnableWindow(bPolled);
    m_editPhase.EnableWindow(bPolled);
    m_editAccessTime.EnableWindow(bPolled);
}

void CDataBlockCfgDlg::OnSelChangeBlockWriteMode()
{
    int nOld = m_nBlockWriteMode;
    UpdateData(TRUE);
    if (m_nBlockWriteMode == nOld)
        return;
    // The row number itself is the value sent, so the order of the rows in the list is tied to the
    // driver's numbering.
    WriteIntField(DataBlockSlot::BlockWriteModeNum, m_nBlockWriteMode, nOld, m_nBlockWriteMode);
    RefreshFromObject();
}

void CDataBlockCfgDlg::OnSelChangeByteOrder()
{
    int nOld = m_nByteOrder;
    UpdateData(TRUE);
    if (m_nByteOrder == nOld)
        return;
    // As with the write mode, the row number is the value sent.
    WriteIntField(DataBlockSlot::ByteOrderNum, m_nByteOrder, nOld, m_nByteOrder);
    RefreshFromObject();
}

void CDataBlockCfgDlg::OnSelChangeMemArea()
{
    int nOld = m_nMemArea;
    UpdateData(TRUE);
    if (m_nMemArea == nOld)
        return;
    // FillMemAreaCombo stored each area's code as item data, so the code comes from the chosen row
    // itself.
    int nCode = static_cast<int>(m_comboMemArea.GetItemData(m_nMemArea));
    // The area has to be accepted before the data types are rebuilt, because the rebuild may force
    // another type and sends it at once for the new area.
    if (WriteIntField(DataBlockSlot::MemArea, m_nMemArea, nOld, nCode) == WRITE_ACCEPTED)
        FillDataTypeCombo(MemAreaIndexToCode());
    // Runs after a refusal too: m_nMemArea is then the old row again, and the fields follow
    // whichever area is left.
    ShowAreaFields(Way());
    RefreshFromObject();
}

void CDataBlockCfgDlg::OnSelChangeDataType()
{
    int nOld = m_nDataType;
    UpdateData(TRUE);
    if (m_nDataType == nOld)
        return;
    HRESULT hr = WriteDataType();
    // WriteDataType answers 0, which is S_OK, when it had nothing to send, so that case passes as
    // a success.
    if (hr != S_OK) {
        ShowDrvError(hr);
        m_nDataType = nOld;
        UpdateData(FALSE);
        RestoreFocus(IDC_DB_DATA_TYPE);
    }
    RefreshFromObject();
}

void CDataBlockCfgDlg::OnSelChangeReadBackBlock()
{
    int nOld = m_nReadBackBlock;
    UpdateData(TRUE);
    if (m_nReadBackBlock == nOld)
        return;
    // Stays empty when no row is selected, and the list's first row is empty as well; both send an
    // empty name.
    CString strBlock;
    if (m_nReadBackBlock >= 0)
        m_comboReadBackBlock.GetLBText(m_nReadBackBlock, strBlock);
    const DataBlockParam& param = DataBlockParamAt(DataBlockSlot::ReadAfterWriteBlock);
    // The driver is given the block's name, not the row, because row numbers change with the
    // device's list of blocks.
    WriteOutcome outcome = WritePaneProperty(m_pDoc, Target(), m_props[SlotIndex(param.slot)],
                                             PaneValue::Text(strBlock), param.pszMessage);
    if (outcome.result == WRITE_REFUSED) {
        ShowRefusal(param.report, outcome.hr);
        m_nReadBackBlock = nOld;
        UpdateData(FALSE);
        RestoreFocus(IDC_DB_READ_BACK_BLOCK);
    } else if (outcome.result == WRITE_ACCEPTED || outcome.result == WRITE_KEPT) {
        // Kept locally as well: the owners carry the name into the block.
        m_strReadBackBlock = strBlock;
    }
    RefreshFromObject();
}

void CDataBlockCfgDlg::OnClickedMonitor()
{
    if (!m_pDoc || !m_pDoc->m_pDriver)
        return;
    CMonitorDlg dialog;
    // Must be set before DoModal, which creates the dialog's window and does not return until it
    // closes.
    dialog.m_pDoc = m_pDoc;
    dialog.DoModal();
}

BOOL CDataBlockCfgDlg::OnHelpInfo(HELPINFO* pHelpInfo)
{
    // For a menu item hItemHandle is a menu handle, so the cast to a window handle below holds for
    // the window type alone.
    if (pHelpInfo->iContextType != HELPINFO_WINDOW)
        return CDialog::OnHelpInfo(pHelpInfo);
    ShowPaneHelp(static_cast<HWND>(pHelpInfo->hItemHandle), pHelpInfo->iCtrlId);
    return TRUE;
}

void CDataBlockCfgDlg::OnRButtonDown(UINT nFlags, CPoint point)
{
    ShowConfigPopup(this, point);
    CDialog::OnRButtonDown(nFlags, point);
}

// ---------------------------------------------------------------------------
// Filling by the owner

void CDataBlockCfgDlg::SetUnsolicited(BOOL bOn)
{
    // Set even without a window, so a host may call this early; the box shows the value at the
    // next UpdateData(FALSE).
    m_bUnsolicited = bOn;
    if (!m_hWnd || !m_pDoc)
        return;
    // Whether the box can be used depends on the device, not on bOn: a checked box may be
    // disabled.
    m_checkUnsolicited.EnableWindow(m_pDoc->m_pCurDevice->IsFlag(DeviceSlot::ReadUnsolicited));
    EnableUnsolicitedRates();
}

void CDataBlockCfgDlg::SetOptimized(BOOL bOn)
{
    int nWay = Way();
    // MemAreaIndexToCode reads m_nMemArea as a row, so the area code must have been converted
    // before this is called.
    if (m_hWnd && IsOptimizingWay(nWay) && OptimizedAllowed(nWay, MemAreaIndexToCode())) {
        m_bOptimized = bOn;
        m_checkOptimized.EnableWindow(TRUE);
        return;
    }
    m_bOptimized = 0;
    if (!m_hWnd)
        return;
    m_checkOptimized.EnableWindow(FALSE);
    // This branch refreshes the screen itself and pushes all members with it, while the branch
    // above leaves that to the caller.
    UpdateData(FALSE);
}

void CDataBlockCfgDlg::SetLog2File(int nMask)
{
    // The mask is kept whole, so bits without a box survive later clicks. A mask of 5 checks Log
    // Reads and leaves Log Writes clear; ticking Log Writes then sends 7.
    m_nLog2File = nMask;
    m_bLogReads = (nMask & kLogReads) ? 1 : 0;
    m_bLogWrites = (nMask & kLogWrites) ? 1 : 0;
}

// The Transfer DB edit or the byte-order list under their shared label, and
// "Allow unsolicited", which a Digital Signals block does not have.
void CDataBlockCfgDlg::ShowAreaFields(int nWay)
{
    CWritingGuard guard(m_bWriting);
    if (IsByteOrderWay(nWay)) {
        ShowControl(m_editTransferDB, FALSE);
        ShowControl(m_comboByteOrder, TRUE);
        SetControlText(m_staticTransferDB, "Byte Order");
        ShowControl(m_staticTransferDB, TRUE);
        ShowControl(m_checkUnsolicited, TRUE);
        return;
    }
    ShowControl(m_comboByteOrder, FALSE);
    // Example: area 14 shows the Transfer DB and hides "Allow unsolicited"; area 0 does the
    // opposite.
    BOOL bTransferDb = MemAreaIndexToCode() == kDigitalSignals;
    SetControlText(m_staticTransferDB, "Transfer DB");
    ShowControl(m_staticTransferDB, bTransferDb);
    ShowControl(m_editTransferDB, bTransferDb);
    ShowControl(m_checkUnsolicited, !bTransferDb);
}

void CDataBlockCfgDlg::FillMemAreaCombo()
{
    // The area comes from the block object, not from m_nMemArea, which holds a list row by now.
    if (m_pDoc)
        FillMemAreaCombo(m_pDoc->m_pCurDataBlock->GetNumber(DataBlockSlot::MemArea));
}

void CDataBlockCfgDlg::FillMemAreaCombo(int nAreaCode)
{
    // If the channel cannot be read, the lists stay as they are and m_nDataType remains a type
    // code.
    if (!m_hWnd || !ReloadChannel())
        return;
    const CChannelObj& channel = Channel();
    int nSyntax = channel.GetIOAddrSyntax();
    int nWay = channel.GetCommWay(FALSE);
    MemAreaSet set = MemAreaSetFor(nWay, channel.GetPCCPProtocolNum(FALSE), IsFdlDevice());
    std::vector<std::pair<CString, DWORD_PTR>> rows;
    for (const MemAreaEntry& entry : MemAreaEntries(set, nSyntax))
        rows.emplace_back(entry.strText, static_cast<DWORD_PTR>(entry.nCode));
    // The count is compared as well, because a newly created window has an empty list while
    // m_memAreaRows may still hold the rows of an earlier one.
    if (rows != m_memAreaRows || m_comboMemArea.GetCount() != static_cast<int>(rows.size())) {
        m_comboMemArea.ResetContent();
        for (const auto& row : rows)
            m_comboMemArea.SetItemData(m_comboMemArea.AddString(row.first), row.second);
        m_memAreaRows = rows;
    }
    ShowAreaFields(nWay);
    // m_nDataType changes its meaning here: a type code on entry, a list row from the assignment
    // below on. Calling this twice without setting the code again would look up a row as if it
    // were a code.
    const int nBlockType = m_nDataType;
    int nTypeIndex;
    if (!LookUpDataType(nBlockType, nTypeIndex))
        return;
    m_nDataType = nTypeIndex;
    if (!BuildDataTypeList(nAreaCode))
        return;
    // Showing a block sends only a type that its area forced in place of
    // the one it holds: sending the held one back would mark an unchanged
    // configuration as modified. The driver's end address follows the type.
    if (GetDataTypeCode() != nBlockType && WriteDataType() == S_OK)
        ReloadEndAddress();
}

void CDataBlockCfgDlg::ReloadEndAddress()
{
    if (!m_pDoc || IsLocalEdit(m_pDoc) || !m_pDoc->m_pDriver)
        return;
    CDataBlockObj& block = *m_pDoc->m_pCurDataBlock;
    // The document's current block is the one reloaded, so its end address is taken just when the
    // pane stands for that block. The member alone is set; the screen follows at the next
    // UpdateData(FALSE).
    if (Target().Is(block.GetId()) && block.Load())
        m_strEndAddress = block.GetText(DataBlockSlot::EndAddress);
}

HRESULT CDataBlockCfgDlg::FillDataTypeCombo(int nAreaCode)
{
    // Sends the type even if the area forced none, unlike FillMemAreaCombo. The 0 for a list that
    // could not be built looks the same as an accepted write.
    return BuildDataTypeList(nAreaCode) ? WriteDataType() : 0;
}

BOOL CDataBlockCfgDlg::BuildDataTypeList(int nAreaCode)
{
    if (!m_hWnd || !m_pDoc)
        return FALSE;
    int nWay = Way();
    int nSyntax = Channel().GetIOAddrSyntax();
    const DctRow* pRows = DataTypeListTable(nWay, nSyntax, IsFdlDevice());
    // Comparing the table pointers is enough to see whether the list must change; an empty list is
    // filled regardless, as after the window was created.
    if (pRows != m_pDataTypeRows || m_comboDataType.GetCount() == 0) {
        DctFillCombo(&m_comboDataType, pRows);
        m_pDataTypeRows = pRows;
    }
    DataTypeRule rule = DataTypeRuleFor(nWay, nSyntax, nAreaCode);
    // Row 0 is a valid forced position, so the test is for -1, which leaves the user's row in
    // place.
    if (rule.nForcedPosition >= 0)
        m_nDataType = rule.nForcedPosition;
    // Comes after the fill, since refilling the list loses its selection.
    m_comboDataType.SetCurSel(m_nDataType);
    m_comboDataType.EnableWindow(rule.bEnabled);
    if (OptimizedAllowed(nWay, nAreaCode)) {
        m_checkOptimized.EnableWindow(TRUE);
    } else {
        m_checkOptimized.EnableWindow(FALSE);
        m_bOptimized = 0;
        // Pushes every member, not just the cleared box, so the members must already hold what the
        // pane is to show.
        UpdateData(FALSE);
    }
    return TRUE;
}

HRESULT CDataBlockCfgDlg::WriteDataType()
{
    int nCode = GetDataTypeCode();
    // No entry at the position: there is no type to send.
    if (nCode == CB_ERR)
        return 0;
    const DataBlockParam& param = DataBlockParamAt(DataBlockSlot::DataTypeNum);
    WriteOutcome outcome = WritePaneProperty(m_pDoc, Target(), m_props[SlotIndex(param.slot)],
                                             NumberValue(param.kind, nCode), param.pszMessage);
    // When the value did not go to the driver there is no server result, and 0 tells the callers
    // that there is nothing to report.
    return outcome.result == WRITE_ACCEPTED || outcome.result == WRITE_REFUSED ? outcome.hr : 0;
}

int CDataBlockCfgDlg::GetDataTypeCode()
{
    if (!m_hWnd || m_nDataType < 0)
        return CB_ERR;
    // GetItemData answers CB_ERR for a row past the end, the same value as for no selection, so
    // WriteDataType needs a single test.
    return static_cast<int>(m_comboDataType.GetItemData(m_nDataType));
}

BOOL CDataBlockCfgDlg::LookUpMemArea(int nValue, BOOL bCodeToIndex, int& nResult)
{
    if (!ReloadChannel())
        return FALSE;
    const CChannelObj& channel = Channel();
    // Chosen by the same three inputs as in FillMemAreaCombo, way, protocol and FDL flag; if the
    // two differed, rows would convert to codes of another list.
    const DctRow* pTable = MemAreaTable(
        MemAreaSetFor(channel.GetCommWay(FALSE), channel.GetPCCPProtocolNum(FALSE), IsFdlDevice()));
    nResult = bCodeToIndex ? DctIndexFromValue(pTable, nValue) : DctValueFromIndex(pTable, nValue);
    return TRUE;
}

BOOL CDataBlockCfgDlg::LookUpDataType(int nCode, int& nIndex)
{
    if (!ReloadChannel())
        return FALSE;
    // The code table depends on the way and the FDL flag but not on the address syntax, which
    // affects just the list that is shown.
    nIndex = DctIndexFromValue(DataTypeCodeTable(Way(), IsFdlDevice()), nCode);
    return TRUE;
}

int CDataBlockCfgDlg::MemAreaCodeToIndex(int nCode)
{
    // Left unset when the lookup fails, so it may be read after TRUE only.
    int nIndex;
    return LookUpMemArea(nCode, TRUE, nIndex) ? nIndex : -1;
}

int CDataBlockCfgDlg::MemAreaIndexToCode()
{
    int nCode;
    return LookUpMemArea(m_nMemArea, FALSE, nCode) ? nCode : -1;
}

int CDataBlockCfgDlg::DataTypeCodeToIndex(int nCode)
{
    int nIndex;
    return LookUpDataType(nCode, nIndex) ? nIndex : -1;
}

void CDataBlockCfgDlg::FillReadBackCombo(CString strBlockName)
{
    // Stored before the checks, so the name is kept even when there is no window or driver to fill
    // the list from.
    m_strReadBackBlock = strBlockName;
    if (!m_hWnd || !m_pDoc || !m_pDoc->m_pDriver)
        return;
    VARIANT ids, names;
    VariantInit(&ids);
    VariantInit(&names);
    long nCount = 0;
    HRESULT hr = m_pDoc->m_pDriver->GetDataBlocks(m_pDoc->m_pCurDevice->GetId(), &ids, &names, &nCount);
    if (FAILED(hr)) {
        AfxMessageBox("Error getting data blocks");
        VariantClear(&ids);
        VariantClear(&names);
        return;
    }
    // Starts with the empty row, which stands for no read-back block; the driver's blocks follow
    // from row 1.
    std::vector<CString> rows(1, CString());
    for (long i = 0; i < nCount; ++i) {
        VARIANT name, id;
        VariantInit(&name);
        VariantInit(&id);
        // A block is listed if both its name and its id can be read; the id is checked but not
        // kept. The text is copied into the row before the VARIANT is cleared.
        if (ReadListElement(names, i, VT_BSTR, name) && ReadListElement(ids, i, VT_I4, id))
            rows.emplace_back(V_BSTR(&name));
        VariantClear(&name);
        VariantClear(&id);
    }
    VariantClear(&ids);
    VariantClear(&names);
    // Skips the refill when the names are unchanged. The selection below is an index into rows, so
    // the list has to keep them in this order.
    if (rows != m_readBackRows || m_comboReadBackBlock.GetCount() != static_cast<int>(rows.size())) {
        m_comboReadBackBlock.ResetContent();
        for (const CString& strRow : rows)
            m_comboReadBackBlock.AddString(strRow);
        m_readBackRows = rows;
    }
    // An empty name selects row 0; a name that is not found leaves -1, no selection, so that a
    // missing block is not shown as none chosen. With rows "", "DB1", "db2", the name "DB2"
    // selects row 2, as case is ignored.
    int nSelect = strBlockName.IsEmpty() ? 0 : -1;
    for (int nRow = 1; nSelect < 0 && nRow < static_cast<int>(rows.size()); ++nRow) {
        if (rows[nRow].CompareNoCase(strBlockName) == 0)
            nSelect = nRow;
    }
    m_nReadBackBlock = nSelect;
    UpdateData(FALSE);
}

void CDataBlockCfgDlg::RefreshFromObject()
{
    // In a local edit nothing was sent, so a reload would replace the user's entries with the
    // driver's old values.
    if (m_pDoc && !IsLocalEdit(m_pDoc)) {
        CDataBlockObj& block = *m_pDoc->m_pCurDataBlock;
        // A pane pinned to another block than the current one keeps what it shows.
        if (Target().Is(block.GetId()) && block.Load())
            RefreshValues(block);
    } else {
        // No reload fills in the word here, so empty times get it directly; a time that holds a
        // text is left alone.
        for (CString* pTime : { &m_strPrimaryRate, &m_strSecondaryRate, &m_strAccessTime })
            if (pTime->IsEmpty())
                *pTime = kDisabled;
    }
    if (!m_hWnd)
        return;
    // Runs even if the reload failed, so the controls show the members again, including a value
    // restored after a refusal.
    UpdateData(FALSE);
    // Repaints at once instead of waiting for the next paint message.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}
