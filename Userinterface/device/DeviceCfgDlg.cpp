/*
 * Shows one device's settings and writes each changed field to the server as soon as the user
 * leaves or clicks it. A handler keeps the old member value, pulls the controls in with
 * UpdateData(TRUE), and sends a difference through WritePaneProperty; the outcome decides whether
 * the old value returns or dependent controls are updated. Most paths end in RefreshFromDevice,
 * which reloads the device and shows it again. The parameter rows tie a control to its member,
 * property and messages for a primary and a backup side. The text writers share m_bWriting, so
 * that moving the focus does not start a second write.
 */
#include "device/DeviceCfgDlg.h"
#include "device/DeviceParam.h"
#include <stdlib.h>
#include <string.h>
#include <algorithm>
#include "model/ChannelObj.h"
#include "device/CommWay.h"
#include "device/DeviceCfgDlgWays.h"
#include "device/DeviceLayout.h"
#include "model/DeviceObj.h"
#include "device/DeviceRASConnectionDlg.h"
#include "model/Dictionary.h"
#include "server/DrvError.h"
#include "runtime/MonitorDlg.h"
#include "device/NameChars.h"
#include "core/PaneCancel.h"
#include "device/PaneServices.h"
#include "runtime/SymbolDlg.h"
#include "tree/TreeItemUpdate.h"
#include "core/UserInterfaceDoc.h"
#include "server/ServerLoss.h"

namespace {

// Shown when the pane's own check turns a value down, where there is no server result to report.
const HRESULT kInvalidValue = static_cast<HRESULT>(0xC1030312);
// The one refusal for which the station writer shows the permitted range and not just the error.
const HRESULT kStationOutOfRange = static_cast<HRESULT>(0xC1030319);
// Upper limit named in the range message for a backup station, and for a primary station on ways
// without a limit of their own.
const int kHighestBackupStation = 126;
// Digits, the minus sign and the letters of "None" in either case, so that the word itself passes
// the check of the backup station.
const char kStationChars[] = "0123456789NOEnoe-";
// Stands in the edit for an empty station; the property itself is sent as an empty text.
const char kNoStation[] = "None";

} // namespace

// Edits write when they lose the focus, so a value is sent once and not at each keystroke; lists
// and boxes write at the change itself.
BEGIN_MESSAGE_MAP(CDeviceCfgDlg, CZPEDialog)
    ON_WM_HELPINFO()
    ON_EN_KILLFOCUS(IDC_DEV_NAME, OnKillFocusName)
    ON_EN_KILLFOCUS(IDC_DEV_DESCRIPTION, OnKillFocusDescription)
    ON_BN_CLICKED(IDC_DEV_ENABLE, OnClickedEnable)
    ON_EN_KILLFOCUS(IDC_DEV_PRIMARY_STATION, OnKillFocusPrimaryStation)
    ON_EN_KILLFOCUS(IDC_DEV_PRIMARY_IPADDR, OnKillFocusPrimaryIpAddr)
    ON_EN_KILLFOCUS(IDC_DEV_PRIMARY_SRCIPADDR, OnKillFocusPrimarySrcIpAddr)
    ON_CBN_SELCHANGE(IDC_DEV_PLCTYPE, OnSelChangePlcType)
    ON_EN_KILLFOCUS(IDC_DEV_PARAM2, OnKillFocusParam2)
    ON_EN_KILLFOCUS(IDC_DEV_PARAM3, OnKillFocusParam3)
    ON_EN_KILLFOCUS(IDC_DEV_PARAM4, OnKillFocusParam4)
    ON_EN_KILLFOCUS(IDC_DEV_PARAM5, OnKillFocusParam5)
    ON_EN_KILLFOCUS(IDC_DEV_PRIMARY_TIMEOUT, OnKillFocusPrimaryTimeout)
    ON_EN_KILLFOCUS(IDC_DEV_PRIMARY_RETRIES, OnKillFocusPrimaryRetries)
    ON_EN_KILLFOCUS(IDC_DEV_PRIMARY_DELAY, OnKillFocusPrimaryDelay)
    ON_EN_KILLFOCUS(IDC_DEV_BACKUP_STATION, OnKillFocusBackupStation)
    ON_EN_KILLFOCUS(IDC_DEV_BACKUP_IPADDR, OnKillFocusBackupIpAddr)
    ON_EN_KILLFOCUS(IDC_DEV_BACKUP_SRCIPADDR, OnKillFocusBackupSrcIpAddr)
    ON_EN_KILLFOCUS(IDC_DEV_BACKUP_PARAM2, OnKillFocusBackupParam2)
    ON_EN_KILLFOCUS(IDC_DEV_BACKUP_PARAM3, OnKillFocusBackupParam3)
    ON_EN_KILLFOCUS(IDC_DEV_BACKUP_PARAM4, OnKillFocusBackupParam4)
    ON_EN_KILLFOCUS(IDC_DEV_BACKUP_PARAM5, OnKillFocusBackupParam5)
    ON_EN_KILLFOCUS(IDC_DEV_BACKUP_TIMEOUT, OnKillFocusBackupTimeout)
    ON_EN_KILLFOCUS(IDC_DEV_BACKUP_RETRIES, OnKillFocusBackupRetries)
    ON_EN_KILLFOCUS(IDC_DEV_BACKUP_DELAY, OnKillFocusBackupDelay)
    ON_EN_SETFOCUS(IDC_DEV_BACKUP_RETRIES, OnSetFocusBackupRetries)
    ON_EN_SETFOCUS(IDC_DEV_PRIMARY_RETRIES, OnSetFocusPrimaryRetries)
    ON_BN_CLICKED(IDC_DEV_SORT_BLOCKS, OnClickedSortBlocks)
    ON_BN_CLICKED(IDC_DEV_SYMBOL_LIST, OnClickedSymbolList)
    ON_BN_CLICKED(IDC_DEV_DATA_MONITOR, OnClickedDataMonitor)
    ON_BN_CLICKED(IDC_DEV_CONFIG_RAS, OnClickedConfigRas)
    ON_BN_CLICKED(IDC_DEV_HSERIES, OnClickedHSeries)
    ON_BN_CLICKED(IDC_DEV_HSERIES_ASB, OnClickedHSeriesAsb)
    ON_BN_CLICKED(IDC_DEV_AUTO_SWITCH_BACK, OnClickedAutoSwitchBack)
    ON_BN_CLICKED(IDC_DEV_OPTION, OnClickedReadUnsolicited)
    ON_WM_RBUTTONDOWN()
    ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

CDeviceCfgDlg::CDeviceCfgDlg(CWnd* pParent)
    : CZPEDialog(IDD, pParent),
      m_bEnabled(0),
      m_nPlcTypeIndex(-1),
      m_nBackupPlcTypeIndex(-1),
      m_bHSeries(0),
      m_bHSeriesAsb(0),
      m_bAutoSwitchBack(0),
      m_bOptionCheck(0),
      m_bReadUnsolicited(0),
      m_bProfibusFdl(0),
      m_pDoc(nullptr),
      m_bWriting(FALSE),
      m_cols()
{
    m_bWritesAsLeft = TRUE;
    BuildPropNames();
}

void CDeviceCfgDlg::BuildPropNames()
{
    // The keys are read by slot number, so PropKeys must supply PROP_COUNT entries in the order of
    // DeviceSlot. The writers later pick the property name from m_props by that same index.
    const LPCSTR* keys = CDeviceObj::PropKeys();
    // Each property is declared as VT_BSTR here, including those that WriteNumberField sends.
    for (int nSlot = 0; nSlot < PROP_COUNT; ++nSlot)
        SetPropName(keys[nSlot], nSlot, VT_BSTR);
}

void CDeviceCfgDlg::SetPropName(CString strName, int nSlot, VARTYPE vt)
{
    m_props[nSlot].m_strName = strName;
    m_props[nSlot].m_vt = vt;
}

void CDeviceCfgDlg::DoDataExchange(CDataExchange* pDX)
{
    // UpdateData runs this whole exchange in one direction, so a handler that reads its own field
    // also takes the current content of all the others. The control members are attached first,
    // the values follow.
    CZPEDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DEV_NAME, m_editName);
    DDX_Control(pDX, IDC_DEV_DESCRIPTION, m_editDescription);
    DDX_Control(pDX, IDC_DEV_ENABLE, m_checkEnable);
    DDX_Control(pDX, IDC_DEV_PRIMARY_STATION, m_editPrimaryStation);
    DDX_Control(pDX, IDC_DEV_PRIMARY_IPADDR, m_ipPrimaryAddr);
    DDX_Control(pDX, IDC_DEV_PRIMARY_SRCIPADDR, m_ipPrimarySrcAddr);
    DDX_Control(pDX, IDC_DEV_PARAM2, m_editParam2);
    DDX_Control(pDX, IDC_DEV_PARAM3, m_editParam3);
    DDX_Control(pDX, IDC_DEV_PARAM4, m_editParam4);
    DDX_Control(pDX, IDC_DEV_PARAM5, m_editParam5);
    DDX_Control(pDX, IDC_DEV_PLCTYPE, m_comboPlcType);
    DDX_Control(pDX, IDC_DEV_PRIMARY_TIMEOUT, m_editPrimaryTimeout);
    DDX_Control(pDX, IDC_DEV_PRIMARY_RETRIES, m_editPrimaryRetries);
    DDX_Control(pDX, IDC_DEV_PRIMARY_DELAY, m_editPrimaryDelay);
    DDX_Control(pDX, IDC_DEV_BACKUP_STATION, m_editBackupStation);
    DDX_Control(pDX, IDC_DEV_BACKUP_IPADDR, m_ipBackupAddr);
    DDX_Control(pDX, IDC_DEV_BACKUP_SRCIPADDR, m_ipBackupSrcAddr);
    DDX_Control(pDX, IDC_DEV_BACKUP_PARAM2, m_editBackupParam2);
    DDX_Control(pDX, IDC_DEV_BACKUP_PARAM3, m_editBackupParam3);
    DDX_Control(pDX, IDC_DEV_BACKUP_PARAM4, m_editBackupParam4);
    DDX_Control(pDX, IDC_DEV_BACKUP_PARAM5, m_editBackupParam5);
    DDX_Control(pDX, IDC_DEV_BACKUP_PLCTYPE, m_comboBackupPlcType);
    DDX_Control(pDX, IDC_DEV_BACKUP_TIMEOUT, m_editBackupTimeout);
    DDX_Control(pDX, IDC_DEV_BACKUP_RETRIES, m_editBackupRetries);
    DDX_Control(pDX, IDC_DEV_BACKUP_DELAY, m_editBackupDelay);
    DDX_Control(pDX, IDC_DEV_HSERIES, m_checkHSeries);
    DDX_Control(pDX, IDC_DEV_HSERIES_ASB, m_checkHSeriesAsb);
    DDX_Control(pDX, IDC_DEV_AUTO_SWITCH_BACK, m_checkAutoSwitchBack);
    DDX_Control(pDX, IDC_DEV_OPTION, m_checkOption);
    DDX_Control(pDX, IDC_DEV_NAME_LABEL, m_staticName);
    DDX_Control(pDX, IDC_DEV_PLCTYPE_LABEL, m_staticPlcType);
    DDX_Control(pDX, IDC_DEV_PRIMARY_STATION_LABEL, m_staticPrimaryStation);
    DDX_Control(pDX, IDC_DEV_PRIMARY_IPADDR_LABEL, m_staticPrimaryIpAddr);
    DDX_Control(pDX, IDC_DEV_PRIMARY_SRCIPADDR_LABEL, m_staticPrimarySrcIpAddr);
    DDX_Control(pDX, IDC_DEV_PARAM2_LABEL, m_staticParam2);
    DDX_Control(pDX, IDC_DEV_PARAM3_LABEL, m_staticParam3);
    DDX_Control(pDX, IDC_DEV_PARAM4_LABEL, m_staticParam4);
    DDX_Control(pDX, IDC_DEV_PARAM5_LABEL, m_staticParam5);
    DDX_Control(pDX, IDC_DEV_BACKUP_PLCTYPE_LABEL, m_staticBackupPlcType);
    DDX_Control(pDX, IDC_DEV_BACKUP_STATION_LABEL, m_staticBackupStation);
    DDX_Control(pDX, IDC_DEV_BACKUP_IPADDR_LABEL, m_staticBackupIpAddr);
    DDX_Control(pDX, IDC_DEV_BACKUP_SRCIPADDR_LABEL, m_staticBackupSrcIpAddr);
    DDX_Control(pDX, IDC_DEV_BACKUP_PARAM2_LABEL, m_staticBackupParam2);
    DDX_Control(pDX, IDC_DEV_BACKUP_PARAM3_LABEL, m_staticBackupParam3);
    DDX_Control(pDX, IDC_DEV_BACKUP_PARAM4_LABEL, m_staticBackupParam4);
    DDX_Control(pDX, IDC_DEV_BACKUP_PARAM5_LABEL, m_staticBackupParam5);
    DDX_Control(pDX, IDC_DEV_GROUP1, m_groupParam1);
    DDX_Control(pDX, IDC_DEV_GROUP2, m_groupParam2);
    DDX_Control(pDX, IDC_DEV_BACKUP_GROUP1, m_groupBackupParam1);
    DDX_Control(pDX, IDC_DEV_BACKUP_GROUP2, m_groupBackupParam2);
    DDX_Control(pDX, IDC_DEV_PRIMARY_RETRIES_SPIN, m_spinPrimaryRetries);
    DDX_Control(pDX, IDC_DEV_BACKUP_RETRIES_SPIN, m_spinBackupRetries);
    DDX_Control(pDX, IDC_DEV_SORT_BLOCKS, m_btnSortBlocks);
    DDX_Control(pDX, IDC_DEV_SYMBOL_LIST, m_btnSymbolList);
    DDX_Control(pDX, IDC_DEV_DATA_MONITOR, m_btnDataMonitor);
    DDX_Control(pDX, IDC_DEV_CONFIG_RAS, m_btnConfigRas);

    DDX_Text(pDX, IDC_DEV_NAME, m_strName);
    // Has to follow the DDX_Text of the same edit, because MFC applies the limit to the control
    // exchanged last. When filling the pane it limits typing to 12 characters; when reading, a
    // longer text makes the exchange fail.
    DDV_MaxChars(pDX, m_strName, 12);
    DDX_Text(pDX, IDC_DEV_DESCRIPTION, m_strDescription);
    DDV_MaxChars(pDX, m_strDescription, 40);
    DDX_Check(pDX, IDC_DEV_ENABLE, m_bEnabled);
    DDX_Text(pDX, IDC_DEV_PRIMARY_STATION, m_strPrimaryStation);
    DDX_Text(pDX, IDC_DEV_PRIMARY_IPADDR, m_strPrimaryIpAddr);
    DDX_Text(pDX, IDC_DEV_PRIMARY_SRCIPADDR, m_strPrimarySrcIpAddr);
    DDX_Text(pDX, IDC_DEV_PARAM2, m_strParam2);
    DDX_Text(pDX, IDC_DEV_PARAM3, m_strParam3);
    DDX_Text(pDX, IDC_DEV_PARAM4, m_strParam4);
    DDX_Text(pDX, IDC_DEV_PARAM5, m_strParam5);
    // The member holds the list row, -1 for no selection, and not the PLC type code;
    // WriteNumberField translates it.
    DDX_CBIndex(pDX, IDC_DEV_PLCTYPE, m_nPlcTypeIndex);
    DDX_Text(pDX, IDC_DEV_PRIMARY_TIMEOUT, m_strPrimaryTimeout);
    DDX_Text(pDX, IDC_DEV_PRIMARY_RETRIES, m_strPrimaryRetries);
    DDX_Text(pDX, IDC_DEV_PRIMARY_DELAY, m_strPrimaryDelay);
    DDX_Text(pDX, IDC_DEV_BACKUP_STATION, m_strBackupStation);
    DDX_Text(pDX, IDC_DEV_BACKUP_IPADDR, m_strBackupIpAddr);
    DDX_Text(pDX, IDC_DEV_BACKUP_SRCIPADDR, m_strBackupSrcIpAddr);
    DDX_Text(pDX, IDC_DEV_BACKUP_PARAM2, m_strBackupParam2);
    DDX_Text(pDX, IDC_DEV_BACKUP_PARAM3, m_strBackupParam3);
    DDX_Text(pDX, IDC_DEV_BACKUP_PARAM4, m_strBackupParam4);
    DDX_Text(pDX, IDC_DEV_BACKUP_PARAM5, m_strBackupParam5);
    DDX_CBIndex(pDX, IDC_DEV_BACKUP_PLCTYPE, m_nBackupPlcTypeIndex);
    DDX_Text(pDX, IDC_DEV_BACKUP_TIMEOUT, m_strBackupTimeout);
    DDX_Text(pDX, IDC_DEV_BACKUP_RETRIES, m_strBackupRetries);
    DDX_Text(pDX, IDC_DEV_BACKUP_DELAY, m_strBackupDelay);
    DDX_Check(pDX, IDC_DEV_HSERIES, m_bHSeries);
    DDX_Check(pDX, IDC_DEV_HSERIES_ASB, m_bHSeriesAsb);
    DDX_Check(pDX, IDC_DEV_AUTO_SWITCH_BACK, m_bAutoSwitchBack);
    // One box serves two properties, so its state goes into a member of its own, and
    // OnClickedReadUnsolicited passes it on by way.
    DDX_Check(pDX, IDC_DEV_OPTION, m_bOptionCheck);
}

BOOL CDeviceCfgDlg::OnInitDialog()
{
    // Must come first: the dialog's initial data exchange attaches m_comboPlcType to its window,
    // and the list cannot be filled before that.
    CZPEDialog::OnInitDialog();
    DctFillCombo(&m_comboPlcType, KVB_TCP_PLCType_dct);
    // Takes the places while the controls still stand where the dialog template put them, before
    // OnShowWindow has them arranged.
    SaveTemplatePlaces();
    m_bLaidOut = FALSE;
    return TRUE;
}

// Enter and Esc never close the pane.
void CDeviceCfgDlg::OnOK()
{
}

void CDeviceCfgDlg::OnCancel()
{
    // The base handler is not called, as it would end the dialog; the owner gets the cancel
    // instead.
    HandCancelToOwner(*this);
}

int CDeviceCfgDlg::Way() const
{
    // Without a document the way is 0, which keeps Channel from dereferencing a null m_pDoc.
    return m_pDoc ? Channel().GetCommWay(FALSE) : 0;
}

BOOL CDeviceCfgDlg::ReloadChannel()
{
    // FALSE both without a document and when the reload fails; HighestStation then names no range.
    return m_pDoc && m_channelRead.Reload(*m_pDoc->m_pCurChannel);
}

const CChannelObj& CDeviceCfgDlg::Channel() const
{
    // Needs a document, since m_pDoc is dereferenced unchecked; callers test it first, as Way and
    // ReloadChannel do.
    return m_channelRead.Of(*m_pDoc->m_pCurChannel);
}

BOOL CDeviceCfgDlg::IsDriverReady() const
{
    return m_pDoc && m_pDoc->m_pDriver;
}

PaneObject CDeviceCfgDlg::Target() const
{
    if (!m_pDoc)
        return PaneObject::None();
    // Worked out anew on each call, because the document's current device can change while the
    // pane exists. The writes, the tree updates and the refresh all ask here which device they are
    // about.
    const CDeviceObj& device = *m_pDoc->m_pCurDevice;
    return m_object.Resolved(device.GetId(), device.m_hItem);
}

void CDeviceCfgDlg::RestoreFocus(UINT nCtrl)
{
    // GetDlgItem gives null for an ID the dialog does not have; the focus then stays where it is.
    if (CWnd* pCtrl = GetDlgItem(nCtrl))
        pCtrl->SetFocus();
}

void CDeviceCfgDlg::RenameTreeItem()
{
    // Takes the text from m_strName, so the member must already hold the accepted name.
    UpdateTreeItem(KIND_DEVICE, Target().hItem, m_strName, TREE_IMAGE_KEPT);
}

// ---------------------------------------------------------------------------
// Text fields

// The row whose side the edit is on the current way: a shared edit carries
// one property on some ways and another on others.
void CDeviceCfgDlg::WriteEdit(UINT nCtrl)
{
    const int nWay = Way();
    for (int i = 0; i < DeviceParamCount(); ++i) {
        const DeviceParam& param = DeviceParams()[i];
        for (int nSide = 0; nSide < param.SideCount(); ++nSide) {
            const DeviceSide& side = param.sides[nSide];
            // All four conditions are needed: the same control ID can occur in several rows, and
            // only ShownOn tells which one applies now. Sides without a text member or a message
            // are passed over, and an edit without a matching row writes nothing.
            if (side.nControl == nCtrl && side.pText && side.pszMessage && param.ShownOn(nWay)) {
                WriteTextField(param, nSide);
                // Stops at the first match, so one loss of focus can never write two properties.
                return;
            }
        }
    }
}

void CDeviceCfgDlg::WriteTextField(const DeviceParam& param, int nSide)
{
    // Message boxes and RestoreFocus move the focus and can raise another kill-focus while a write
    // is still running; that nested call ends here.
    if (m_bWriting)
        return;
    CWritingGuard guard(m_bWriting);
    const DeviceSide& side = param.sides[nSide];
    const DeviceSlot slot = param.SlotOf(nSide);
    CString& strMember = this->*side.pText;
    // Copied before UpdateData overwrites the member, as this is the only copy to compare with and
    // to put back.
    CString strOld = strMember;
    UpdateData(TRUE);
    // Trimmed before the comparison, so blanks added around an unchanged name do not cause a
    // write.
    if (slot == DeviceSlot::Name)
        strMember.Trim();
    if (strMember == strOld)
        return;
    WriteOutcome outcome = WritePaneProperty(m_pDoc, Target(), m_props[SlotIndex(slot)],
                                             PaneValue::Text(strMember), side.pszMessage);
    // A kept value has not been judged by the server, so the pane checks it itself. The result is
    // not needed here, because CheckLocalValue already puts the old text back.
    if (outcome.result == WRITE_KEPT) {
        CheckLocalValue(param, nSide, strMember, strOld);
    } else if (outcome.result == WRITE_REFUSED) {
        ShowRefusal(param.report, outcome.hr);
        // The member goes back first and UpdateData(FALSE) then carries it to the edit; the other
        // way round the refused text would stay visible.
        strMember = strOld;
        UpdateData(FALSE);
        RestoreFocus(side.nControl);
    } else if (outcome.result == WRITE_ACCEPTED) {
        // Dependent parts follow only an accepted value. Side 1 is the backup side, so a primary
        // edit of the same row leaves the backup controls alone.
        if (slot == DeviceSlot::Name)
            RenameTreeItem();
        else if (param.effect == AFTER_BACKUP_FIELDS && nSide == 1)
            UpdateBackupControls();
    }
    // Reached after accepted, refused and kept values alike; only a nested call or an unchanged
    // text returns earlier.
    RefreshFromDevice();
}

BOOL CDeviceCfgDlg::CheckLocalValue(const DeviceParam& param, int nSide, CString& strMember, const CString& strOld)
{
    // A name is refused for a single forbidden character. Other rows are judged by the number atol
    // reads: "12x" counts as 12, and a text without leading digits as 0, so it passes where the
    // row accepts 0.
    BOOL bRefused = param.SlotOf(nSide) == DeviceSlot::Name ? strpbrk(strMember, g_strInvalidNameChars) != nullptr
                                                             : !param.accepts.Holds(atol(strMember));
    if (!bRefused)
        return TRUE;
    ShowDrvError(kInvalidValue);
    strMember = strOld;
    UpdateData(FALSE);
    RestoreFocus(param.sides[nSide].nControl);
    return FALSE;
}

// These handlers only name their control. WriteEdit finds the property for the current way, so the
// shared PARAM edits need no handler for each way.
void CDeviceCfgDlg::OnKillFocusName() { WriteEdit(IDC_DEV_NAME); }
void CDeviceCfgDlg::OnKillFocusDescription() { WriteEdit(IDC_DEV_DESCRIPTION); }
void CDeviceCfgDlg::OnKillFocusPrimaryIpAddr() { WriteEdit(IDC_DEV_PRIMARY_IPADDR); }
void CDeviceCfgDlg::OnKillFocusPrimarySrcIpAddr() { WriteEdit(IDC_DEV_PRIMARY_SRCIPADDR); }
void CDeviceCfgDlg::OnKillFocusPrimaryTimeout() { WriteEdit(IDC_DEV_PRIMARY_TIMEOUT); }
void CDeviceCfgDlg::OnKillFocusPrimaryRetries() { WriteEdit(IDC_DEV_PRIMARY_RETRIES); }
void CDeviceCfgDlg::OnKillFocusPrimaryDelay() { WriteEdit(IDC_DEV_PRIMARY_DELAY); }
void CDeviceCfgDlg::OnKillFocusParam2() { WriteEdit(IDC_DEV_PARAM2); }
void CDeviceCfgDlg::OnKillFocusParam3() { WriteEdit(IDC_DEV_PARAM3); }
void CDeviceCfgDlg::OnKillFocusParam4() { WriteEdit(IDC_DEV_PARAM4); }
void CDeviceCfgDlg::OnKillFocusParam5() { WriteEdit(IDC_DEV_PARAM5); }
void CDeviceCfgDlg::OnKillFocusBackupIpAddr() { WriteEdit(IDC_DEV_BACKUP_IPADDR); }
void CDeviceCfgDlg::OnKillFocusBackupSrcIpAddr() { WriteEdit(IDC_DEV_BACKUP_SRCIPADDR); }
void CDeviceCfgDlg::OnKillFocusBackupTimeout() { WriteEdit(IDC_DEV_BACKUP_TIMEOUT); }
void CDeviceCfgDlg::OnKillFocusBackupRetries() { WriteEdit(IDC_DEV_BACKUP_RETRIES); }
void CDeviceCfgDlg::OnKillFocusBackupDelay() { WriteEdit(IDC_DEV_BACKUP_DELAY); }
void CDeviceCfgDlg::OnKillFocusBackupParam2() { WriteEdit(IDC_DEV_BACKUP_PARAM2); }
void CDeviceCfgDlg::OnKillFocusBackupParam3() { WriteEdit(IDC_DEV_BACKUP_PARAM3); }
void CDeviceCfgDlg::OnKillFocusBackupParam4() { WriteEdit(IDC_DEV_BACKUP_PARAM4); }
void CDeviceCfgDlg::OnKillFocusBackupParam5() { WriteEdit(IDC_DEV_BACKUP_PARAM5); }

// ---------------------------------------------------------------------------
// Stations

void CDeviceCfgDlg::OnKillFocusPrimaryStation()
{
    WriteStation(TRUE);
}

void CDeviceCfgDlg::OnKillFocusBackupStation()
{
    WriteStation(FALSE);
}

void CDeviceCfgDlg::WriteStation(BOOL bPrimary)
{
    // The same flag as in WriteTextField, so leaving a station edit during another field's write
    // sends nothing, and the reverse.
    if (m_bWriting)
        return;
    CWritingGuard guard(m_bWriting);
    // The PrimaryStation row covers both stations: side 0 is the primary one, side 1 the backup.
    const DeviceParam& param = DeviceParamAt(DeviceSlot::PrimaryStation);
    const int nSide = bPrimary ? 0 : 1;
    const DeviceSide& side = param.sides[nSide];
    UINT nCtrl = side.nControl;
    CEdit& edit = bPrimary ? m_editPrimaryStation : m_editBackupStation;
    CString& strMember = this->*side.pText;
    CString strOld = strMember;
    UpdateData(TRUE);
    // Checked before anything is sent, and for the backup station only. "12" and "None" pass,
    // "12a" does not; a primary station is left to the server to judge.
    if (!bPrimary && !StrHasOnlyChars(strMember, kStationChars)) {
        AfxMessageBox("Backup station field value contains invalid character(s)!");
        strMember = strOld;
        UpdateData(FALSE);
        RestoreFocus(nCtrl);
        return;
    }
    if (strMember == strOld)
        return;

    // From here on there are two texts: strMember is what the server gets, strShown what the edit
    // is to display. Typing "none" sends an empty text and shows "None".
    CString strShown = strMember;
    if (IsNoStationWord(strMember)) {
        strMember.Empty();
        strShown = kNoStation;
    }
    WriteOutcome outcome = WritePaneProperty(m_pDoc, Target(), m_props[SlotIndex(param.SlotOf(nSide))],
                                             PaneValue::Text(strMember), side.pszMessage);
    if (outcome.result == WRITE_REFUSED) {
        // -1 stands for no known range. If a primary station is refused as out of range and
        // HighestStation gives 31, the message names 0 to 31; any other refusal code, or a channel
        // that did not reload, gives the plain error.
        int nHighest = outcome.hr != kStationOutOfRange ? -1 : bPrimary ? HighestStation() : kHighestBackupStation;
        if (nHighest >= 0)
            ShowDrvErrorRange(outcome.hr, 0, nHighest);
        else
            ShowDrvError(outcome.hr);
        strMember = strOld;
        // strShown has to be reset too, because it is assigned to the member further down and
        // would bring the refused text back.
        strShown = strOld;
        UpdateData(FALSE);
    } else if (outcome.result == WRITE_ACCEPTED && !bPrimary) {
        UpdateBackupControls();
        // The focus returns to the edit and moves on from there, so the next control is chosen
        // after the backup controls have been updated.
        edit.SetFocus();
        OnNextControl();
    }
    // Set before the refresh, which replaces it if the device is reloaded; when it is not, this
    // text is what the edit shows.
    strMember = strShown;
    RefreshFromDevice();
    // The old text back, whole, to type over; after the reload, which sets
    // the edit's text anew.
    if (outcome.result == WRITE_REFUSED) {
        // 0 and -1 select the whole text.
        edit.SetSel(0, -1);
        edit.SetFocus();
    }
}

// The highest station of the channel's primary parameter set, by way; -1
// when the channel did not reload.
int CDeviceCfgDlg::HighestStation()
{
    // The limit depends on the channel's current settings, so they are read again before it is
    // named to the user.
    if (!ReloadChannel())
        return -1;
    const CChannelObj& channel = Channel();
    switch (channel.GetCommWay(FALSE)) {
    case WAY_MPI_SER: return channel.GetHSAMPISer(FALSE);
    case WAY_MPI_CIF: return channel.GetHSAMPICif(FALSE);
    // The limit also depends on the profile: any value other than 0 is passed on as TRUE.
    case WAY_MPI_NETLINK: return channel.GetMPINLHSA(channel.GetMPINLProfile(FALSE) != 0, FALSE);
    case WAY_PPI_NETLINK: return channel.GetPPINLHSA(FALSE);
    default: return kHighestBackupStation;
    }
}

// ---------------------------------------------------------------------------
// PLC type, Enable and the flag check boxes

void CDeviceCfgDlg::OnSelChangePlcType()
{
    // The row before the change, to compare with and to return to if the server refuses.
    int nOld = m_nPlcTypeIndex;
    UpdateData(TRUE);
    if (m_nPlcTypeIndex == nOld)
        return;
    // The TSAP controls depend on the PLC type, so they are updated only once the new type is
    // accepted.
    if (WriteNumberField(DeviceSlot::PrimaryPLCTypeNum, m_nPlcTypeIndex, nOld) == WRITE_ACCEPTED)
        UpdateTsapControls();
}

void CDeviceCfgDlg::OnClickedEnable()
{
    int nOld = m_bEnabled;
    UpdateData(TRUE);
    if (m_bEnabled == nOld)
        return;
    // The tree shows whether a device is enabled, so its image changes only with an accepted
    // value; after a refusal it already matches the old one.
    if (WriteNumberField(DeviceSlot::EnabledNum, m_bEnabled, nOld) == WRITE_ACCEPTED)
        UpdateTreeItem(KIND_DEVICE, Target().hItem, m_strName, m_bEnabled ? TREE_ENABLED : TREE_DISABLED);
    RefreshFromDevice();
}

// Sends the new value of a list or a box's member as its property; a
// rejection shows the property's report and puts the old value back. The
// caller has seen that the value changed.
WriteResult CDeviceCfgDlg::WriteNumberField(DeviceSlot slot, int& rValue, int nOld)
{
    int nSide = 0;
    // Also reports through nSide which side of the row the slot belongs to, so that message and
    // focus go to the right control.
    const DeviceParam& param = DeviceParamAt(slot, &nSide);
    const DeviceSide& side = param.sides[nSide];
    // Only the PLC type list needs translating from row to code; the other kinds already hold the
    // value to send.
    const int nValue = param.kind == PANE_PLC_TYPE ? DctValueFromIndex(KVB_TCP_PLCType_dct, rValue) : rValue;
    WriteOutcome outcome = WritePaneProperty(m_pDoc, Target(), m_props[SlotIndex(slot)],
                                             NumberValue(param.kind, nValue), side.pszMessage);
    if (outcome.result == WRITE_REFUSED) {
        ShowRefusal(param.report, outcome.hr);
        // rValue refers to the pane's own member, so this restores the member itself, and
        // UpdateData then resets the control.
        rValue = nOld;
        UpdateData(FALSE);
        RestoreFocus(side.nControl);
    }
    // Returned so that each caller can decide on its own follow-up; the refusal has been fully
    // handled here.
    return outcome.result;
}

// TRUE when the flag's box changed after the pane took the new values; the
// handlers act only while the pane has a server.
BOOL CDeviceCfgDlg::CheckChanged(int CDeviceCfgDlg::*pMember, int& nOld)
{
    // nOld stays unset on this path, so callers may read it only after TRUE.
    if (!IsDriverReady())
        return FALSE;
    nOld = this->*pMember;
    UpdateData(TRUE);
    return this->*pMember != nOld;
}

void CDeviceCfgDlg::OnClickedHSeries()
{
    int nOld;
    if (!CheckChanged(&CDeviceCfgDlg::m_bHSeries, nOld))
        return;
    // The enabling of the related controls follows m_bHSeries, which after a refusal is back at
    // its old value and needs no update.
    if (WriteNumberField(DeviceSlot::H_Series, m_bHSeries, nOld) == WRITE_ACCEPTED)
        ApplyHSeriesEnabling();
    RefreshFromDevice();
}

void CDeviceCfgDlg::OnClickedHSeriesAsb()
{
    int nOld;
    if (!CheckChanged(&CDeviceCfgDlg::m_bHSeriesAsb, nOld))
        return;
    WriteNumberField(DeviceSlot::H_SeriesASB, m_bHSeriesAsb, nOld);
    RefreshFromDevice();
}

void CDeviceCfgDlg::OnClickedAutoSwitchBack()
{
    int nOld;
    if (!CheckChanged(&CDeviceCfgDlg::m_bAutoSwitchBack, nOld))
        return;
    WriteResult result = WriteNumberField(DeviceSlot::AutoSwitchBack, m_bAutoSwitchBack, nOld);
    // The H-series box is disabled while automatic switch-back is on. After a refusal
    // m_bAutoSwitchBack already holds the old value again, so the same line sets the box to match
    // it.
    if (result == WRITE_ACCEPTED || result == WRITE_REFUSED)
        m_checkHSeries.EnableWindow(m_bAutoSwitchBack ? FALSE : TRUE);
    RefreshFromDevice();
}

// The option box: "S5 via FDL" on FMS/CIF, which the pane does not reload
// after, "Receive unsolicited" on the other ways.
void CDeviceCfgDlg::OnClickedReadUnsolicited()
{
    int nOld;
    if (!CheckChanged(&CDeviceCfgDlg::m_bOptionCheck, nOld))
        return;
    if (Way() == WAY_FMS_CIF) {
        // WriteNumberField restores only the member it is given, m_bOptionCheck, so the old
        // m_bProfibusFdl is kept here and put back separately.
        int nOldFdl = m_bProfibusFdl;
        m_bProfibusFdl = m_bOptionCheck;
        if (WriteNumberField(DeviceSlot::ProfibusFDL, m_bOptionCheck, nOld) == WRITE_REFUSED)
            m_bProfibusFdl = nOldFdl;
        return;
    }
    // Decides below whether m_bReadUnsolicited follows the box; on a refusal it was never changed
    // and needs no restoring.
    WriteResult result = WriteNumberField(DeviceSlot::ReadUnsolicited, m_bOptionCheck, nOld);
    // Kept locally as well, so that a template takes the box's new state.
    if (result == WRITE_ACCEPTED || result == WRITE_KEPT)
        m_bReadUnsolicited = m_bOptionCheck;
    RefreshFromDevice();
}

// ---------------------------------------------------------------------------
// Buttons, help, menu and spins

void CDeviceCfgDlg::OnClickedSortBlocks()
{
    if (!IsDriverReady())
        return;
    const HRESULT hr = m_pDoc->m_pDriver->SortDataBlocks(Target().nId);
    // TakeServerLoss gets the failure first; the general message appears only when it does not
    // take the result as a lost server.
    if (hr != S_OK && !TakeServerLoss(hr))
        AfxMessageBox("Error sorting data blocks");
}

void CDeviceCfgDlg::OnClickedSymbolList()
{
    if (!IsDriverReady())
        return;
    CSymbolDlg dialog;
    // The document has to be set before DoModal, which does not return until the dialog is closed.
    dialog.m_pDoc = m_pDoc;
    dialog.DoModal();
}

void CDeviceCfgDlg::OnClickedDataMonitor()
{
    if (!IsDriverReady())
        return;
    CMonitorDlg dialog;
    dialog.m_pDoc = m_pDoc;
    dialog.DoModal();
}

void CDeviceCfgDlg::OnClickedConfigRas()
{
    if (!IsDriverReady())
        return;
    CDeviceRASConnectionDlg dialog;
    dialog.m_pDoc = m_pDoc;
    dialog.DoModal();
}

BOOL CDeviceCfgDlg::OnHelpInfo(HELPINFO* pHelpInfo)
{
    // Only help for a window or control is handled here; other contexts, such as menu items, go to
    // the base class.
    if (pHelpInfo->iContextType != HELPINFO_WINDOW)
        return CZPEDialog::OnHelpInfo(pHelpInfo);
    // The help topic depends on the way as well as on the control, because a shared edit stands
    // for different properties.
    ShowPaneHelp(static_cast<HWND>(pHelpInfo->hItemHandle), DeviceHelpId(pHelpInfo->iCtrlId, Way()));
    return TRUE;
}

void CDeviceCfgDlg::OnRButtonDown(UINT nFlags, CPoint point)
{
    ShowConfigPopup(this, point);
    CZPEDialog::OnRButtonDown(nFlags, point);
}

void CDeviceCfgDlg::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CZPEDialog::OnShowWindow(bShow, nStatus);
    // Arranged on each showing but not on hiding, so the layout is brought up to date before the
    // user sees the pane.
    if (bShow)
        ArrangeControls();
}

void CDeviceCfgDlg::OnSetFocusPrimaryRetries()
{
    // The range is set each time the edit gets the focus, so the arrows step from 0 to 9; a typed
    // number is not limited by it.
    m_spinPrimaryRetries.SetRange(0, 9);
}

void CDeviceCfgDlg::OnSetFocusBackupRetries()
{
    m_spinBackupRetries.SetRange(0, 9);
}

// ---------------------------------------------------------------------------
// Reload

void CDeviceCfgDlg::RefreshFromDevice()
{
    // A pane pinned to another device than the current one keeps what it shows.
    if (m_pDoc && !IsLocalEdit(m_pDoc) && Target().Is(m_pDoc->m_pCurDevice->GetId())
        && m_pDoc->m_pCurDevice->Load()) {
        // Load comes last in the condition, so nothing is read from the server for local editing
        // or for a pane pinned elsewhere. If any part fails, the members keep their values and are
        // still shown below.
        RefreshValues(*m_pDoc->m_pCurDevice);
    }
    // Done whether or not a reload took place, because both a loaded device and a local edit can
    // leave the station empty.
    if (m_strPrimaryStation.IsEmpty())
        m_strPrimaryStation = kNoStation;
    if (m_strBackupStation.IsEmpty())
        m_strBackupStation = kNoStation;
    // Without a window only the members are brought up to date, as UpdateData needs the controls
    // to exist.
    if (!m_hWnd)
        return;
    UpdateData(FALSE);
    // RDW_UPDATENOW paints at once and does not wait for the next paint message.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}
