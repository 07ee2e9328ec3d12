#include "device/DeviceCfgDlg.h"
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

using D = CDeviceCfgDlg;

const HRESULT kInvalidValue = static_cast<HRESULT>(0xC1030312);
const HRESULT kStationOutOfRange = static_cast<HRESULT>(0xC1030319);
const int kHighestBackupStation = 126;
const char kStationChars[] = "0123456789NOEnoe-";
const char kNoStation[] = "None";

struct SharedEditRow
{
    UINT nCtrl;
    const int* pWays;
    void (CDeviceCfgDlg::*pfnWriter)();
    int nSlot;
    LPCSTR pszAllocMessage;
};

const SharedEditRow kSharedEdits[] = {
    { IDC_DEV_PARAM2, kRackWays, &CDeviceCfgDlg::WritePrimaryRack, D::SLOT_RACK,
      "Error creating bstring for device primary rack" },
    { IDC_DEV_PARAM2, kS5Ways, &CDeviceCfgDlg::WritePrimaryLocalReadTsap, D::SLOT_LOCAL_READ_TSAP,
      "Error creating bstring for device primary local read TSAP" },
    { IDC_DEV_PARAM3, kRackWays, &CDeviceCfgDlg::WritePrimarySlot, D::SLOT_SLOT,
      "Error creating bstring for device primary slot" },
    { IDC_DEV_PARAM3, kS5Ways, &CDeviceCfgDlg::WritePrimaryRemoteReadTsap, D::SLOT_REMOTE_READ_TSAP,
      "Error creating bstring for device primary remote read TSAP" },
    { IDC_DEV_PARAM3, kFmsWays, &CDeviceCfgDlg::WriteParallelServices, D::SLOT_PARALLEL_SERVICES,
      "Error creating bstring for device parallel serices" },
    { IDC_DEV_PARAM4, kTcpWays, &CDeviceCfgDlg::WritePrimaryPort, D::SLOT_PORT,
      "Error creating bstring for device primary TCP/IP port" },
    { IDC_DEV_PARAM4, kS5Ways, &CDeviceCfgDlg::WritePrimaryLocalWriteTsap, D::SLOT_LOCAL_WRITE_TSAP,
      "Error creating bstring for device primary local write TSAP" },
    { IDC_DEV_PARAM5, kTcpWays, &CDeviceCfgDlg::WritePrimaryResId, D::SLOT_RESID,
      "Error creating bstring for device primary TCP/IP resource ID" },
    { IDC_DEV_PARAM5, kS5Ways, &CDeviceCfgDlg::WritePrimaryRemoteWriteTsap, D::SLOT_REMOTE_WRITE_TSAP,
      "Error creating bstring for device primary remote write TSAP" },
    { IDC_DEV_BACKUP_PARAM2, kRackWays, &CDeviceCfgDlg::WriteBackupRack, D::SLOT_RACK + D::BACKUP,
      "Error creating bstring for device backup rack" },
    { IDC_DEV_BACKUP_PARAM2, kS5Ways, &CDeviceCfgDlg::WriteBackupLocalReadTsap, D::SLOT_LOCAL_READ_TSAP + D::BACKUP,
      "Error creating bstring for device backup local read TSAP" },
    { IDC_DEV_BACKUP_PARAM3, kRackWays, &CDeviceCfgDlg::WriteBackupSlot, D::SLOT_SLOT + D::BACKUP,
      "Error creating bstring for device backup slot" },
    { IDC_DEV_BACKUP_PARAM3, kS5Ways, &CDeviceCfgDlg::WriteBackupRemoteReadTsap, D::SLOT_REMOTE_READ_TSAP + D::BACKUP,
      "Error creating bstring for device backup remote read TSAP" },
    { IDC_DEV_BACKUP_PARAM4, kTcpWays, &CDeviceCfgDlg::WriteBackupPort, D::SLOT_PORT + D::BACKUP,
      "Error creating bstring for device backup TCP/IP port" },
    { IDC_DEV_BACKUP_PARAM4, kS5Ways, &CDeviceCfgDlg::WriteBackupLocalWriteTsap, D::SLOT_LOCAL_WRITE_TSAP + D::BACKUP,
      "Error creating bstring for device backup local write TSAP" },
    { IDC_DEV_BACKUP_PARAM5, kS5Ways, &CDeviceCfgDlg::WriteBackupRemoteWriteTsap, D::SLOT_REMOTE_WRITE_TSAP + D::BACKUP,
      "Error creating bstring for device backup remote write TSAP" },
};

} // namespace

// A flag check box: its member, its property and its two messages.
struct CDeviceCfgDlg::CheckRow
{
    UINT nCtrl;
    int CDeviceCfgDlg::*pMember;
    int nSlot;
    LPCSTR pszRejected;
    LPCSTR pszAllocMessage;
};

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

namespace {

const CDeviceCfgDlg::CheckRow kHSeriesRow = {
    IDC_DEV_HSERIES, &CDeviceCfgDlg::m_bHSeries, D::SLOT_HSERIES,
    "Error setting H-Series check box", "Error creating bstring for H-Series check box" };
const CDeviceCfgDlg::CheckRow kHSeriesAsbRow = {
    IDC_DEV_HSERIES_ASB, &CDeviceCfgDlg::m_bHSeriesAsb, D::SLOT_HSERIES_ASB,
    "Error setting H-Series ASB check box", "Error creating bstring for H-Series ASB check box" };
const CDeviceCfgDlg::CheckRow kAutoSwitchBackRow = {
    IDC_DEV_AUTO_SWITCH_BACK, &CDeviceCfgDlg::m_bAutoSwitchBack, D::SLOT_AUTO_SWITCH_BACK,
    "Error setting Auto switch back check box", "Error creating bstring forAuto switch back check box" };
const CDeviceCfgDlg::CheckRow kProfibusFdlRow = {
    IDC_DEV_OPTION, &CDeviceCfgDlg::m_bOptionCheck, D::SLOT_PROFIBUS_FDL,
    "Error setting FDL check box", "Error creating bstring for FDL check box" };
const CDeviceCfgDlg::CheckRow kReadUnsolicitedRow = {
    IDC_DEV_OPTION, &CDeviceCfgDlg::m_bOptionCheck, D::SLOT_READ_UNSOLICITED,
    "Error setting Unsoliceted check box", "Error creating bstring for Unsoliceted check box" };

} // namespace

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
    const LPCSTR* keys = CDeviceObj::PropKeys();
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
    DDX_Check(pDX, IDC_DEV_OPTION, m_bOptionCheck);
}

BOOL CDeviceCfgDlg::OnInitDialog()
{
    CZPEDialog::OnInitDialog();
    DctFillCombo(&m_comboPlcType, KVB_TCP_PLCType_dct);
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
    HandCancelToOwner(*this);
}

int CDeviceCfgDlg::Way() const
{
    return m_pDoc ? Channel().GetCommWay(FALSE) : 0;
}

BOOL CDeviceCfgDlg::ReloadChannel()
{
    return m_pDoc && m_channelRead.Reload(*m_pDoc->m_pCurChannel);
}

const CChannelObj& CDeviceCfgDlg::Channel() const
{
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
    const CDeviceObj& device = *m_pDoc->m_pCurDevice;
    return m_object.Resolved(device.GetId(), device.m_hItem);
}

void CDeviceCfgDlg::RestoreFocus(UINT nCtrl)
{
    if (CWnd* pCtrl = GetDlgItem(nCtrl))
        pCtrl->SetFocus();
}

void CDeviceCfgDlg::RenameTreeItem()
{
    UpdateTreeItem(KIND_DEVICE, Target().hItem, m_strName, TREE_IMAGE_KEPT);
}

// ---------------------------------------------------------------------------
// Text fields

void CDeviceCfgDlg::WriteTextField(UINT nCtrl, CString& strMember, int nSlot, LPCSTR pszAllocMessage,
                                   TextSuccess success)
{
    if (m_bWriting)
        return;
    CWritingGuard guard(m_bWriting);
    CString strOld = strMember;
    UpdateData(TRUE);
    if (nSlot == SLOT_NAME)
        strMember.Trim();
    if (strMember == strOld)
        return;
    WriteOutcome outcome = WritePaneProperty(m_pDoc, Target(), m_props[nSlot], PaneValue::Text(strMember),
                                                 pszAllocMessage);
    if (outcome.result == WRITE_KEPT) {
        CheckLocalValue(nCtrl, strMember, strOld, nSlot);
    } else if (outcome.result == WRITE_REFUSED) {
        ShowDrvError(outcome.hr);
        strMember = strOld;
        UpdateData(FALSE);
        RestoreFocus(nCtrl);
    } else if (outcome.result == WRITE_ACCEPTED) {
        if (success == AFTER_RENAME)
            RenameTreeItem();
        else if (success == AFTER_BACKUP_CONTROLS)
            UpdateBackupControls();
    }
    RefreshFromDevice();
}

BOOL CDeviceCfgDlg::CheckLocalValue(UINT nCtrl, CString& strMember, const CString& strOld, int nSlot)
{
    BOOL bRefused = FALSE;
    if (nSlot == SLOT_NAME) {
        bRefused = strpbrk(strMember, g_strInvalidNameChars) != nullptr;
    } else if (nSlot == SLOT_RETRIES || nSlot == SLOT_RETRIES + BACKUP) {
        long nRetries = atol(strMember);
        bRefused = nRetries < 0 || nRetries > 9;
    }
    if (!bRefused)
        return TRUE;
    ShowDrvError(kInvalidValue);
    strMember = strOld;
    UpdateData(FALSE);
    RestoreFocus(nCtrl);
    return FALSE;
}

void CDeviceCfgDlg::OnKillFocusName()
{
    WriteTextField(IDC_DEV_NAME, m_strName, SLOT_NAME, "Error creating bstring for device name", AFTER_RENAME);
}

void CDeviceCfgDlg::OnKillFocusDescription()
{
    WriteTextField(IDC_DEV_DESCRIPTION, m_strDescription, SLOT_DESCRIPTION,
                   "Error creating bstring for device description");
}

void CDeviceCfgDlg::OnKillFocusPrimaryIpAddr()
{
    WriteTextField(IDC_DEV_PRIMARY_IPADDR, m_strPrimaryIpAddr, SLOT_IPADDR,
                   "Error creating bstring for device primary IP address");
}

void CDeviceCfgDlg::OnKillFocusPrimarySrcIpAddr()
{
    WriteTextField(IDC_DEV_PRIMARY_SRCIPADDR, m_strPrimarySrcIpAddr, SLOT_SRCIPADDR,
                   "Error creating bstring for device primary source IP address");
}

void CDeviceCfgDlg::OnKillFocusPrimaryTimeout()
{
    WriteTextField(IDC_DEV_PRIMARY_TIMEOUT, m_strPrimaryTimeout, SLOT_TIMEOUT,
                   "Error creating bstring for primary timeout");
}

void CDeviceCfgDlg::OnKillFocusPrimaryRetries()
{
    WriteTextField(IDC_DEV_PRIMARY_RETRIES, m_strPrimaryRetries, SLOT_RETRIES,
                   "Error creating bstring for primary retries");
}

void CDeviceCfgDlg::OnKillFocusPrimaryDelay()
{
    WriteTextField(IDC_DEV_PRIMARY_DELAY, m_strPrimaryDelay, SLOT_DELAY, "Error creating bstring for primary delay");
}

void CDeviceCfgDlg::OnKillFocusBackupIpAddr()
{
    WriteTextField(IDC_DEV_BACKUP_IPADDR, m_strBackupIpAddr, SLOT_IPADDR + BACKUP,
                   "Error creating bstring for device backup IP address", AFTER_BACKUP_CONTROLS);
}

void CDeviceCfgDlg::OnKillFocusBackupSrcIpAddr()
{
    WriteTextField(IDC_DEV_BACKUP_SRCIPADDR, m_strBackupSrcIpAddr, SLOT_SRCIPADDR + BACKUP,
                   "Error creating bstring for device backup source IP address", AFTER_BACKUP_CONTROLS);
}

void CDeviceCfgDlg::OnKillFocusBackupTimeout()
{
    WriteTextField(IDC_DEV_BACKUP_TIMEOUT, m_strBackupTimeout, SLOT_TIMEOUT + BACKUP,
                   "Error creating bstring for backup timeout");
}

void CDeviceCfgDlg::OnKillFocusBackupRetries()
{
    WriteTextField(IDC_DEV_BACKUP_RETRIES, m_strBackupRetries, SLOT_RETRIES + BACKUP,
                   "Error creating bstring for backup retries");
}

void CDeviceCfgDlg::OnKillFocusBackupDelay()
{
    WriteTextField(IDC_DEV_BACKUP_DELAY, m_strBackupDelay, SLOT_DELAY + BACKUP,
                   "Error creating bstring for backup delay");
}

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
    if (m_bWriting)
        return;
    CWritingGuard guard(m_bWriting);
    UINT nCtrl = bPrimary ? IDC_DEV_PRIMARY_STATION : IDC_DEV_BACKUP_STATION;
    CEdit& edit = bPrimary ? m_editPrimaryStation : m_editBackupStation;
    CString& strMember = bPrimary ? m_strPrimaryStation : m_strBackupStation;
    CString strOld = strMember;
    UpdateData(TRUE);
    if (!bPrimary && !StrHasOnlyChars(strMember, kStationChars)) {
        AfxMessageBox("Backup station field value contains invalid character(s)!");
        strMember = strOld;
        UpdateData(FALSE);
        RestoreFocus(nCtrl);
        return;
    }
    if (strMember == strOld)
        return;

    CString strShown = strMember;
    if (IsNoStationWord(strMember)) {
        strMember.Empty();
        strShown = kNoStation;
    }
    WriteOutcome outcome = WritePaneProperty(
        m_pDoc, Target(), m_props[bPrimary ? SLOT_STATION : SLOT_STATION + BACKUP], PaneValue::Text(strMember),
        bPrimary ? "Error creating bstring for device primary station" : "Error creating bstring for backup station");
    if (outcome.result == WRITE_REFUSED) {
        int nHighest = outcome.hr != kStationOutOfRange ? -1 : bPrimary ? HighestStation() : kHighestBackupStation;
        if (nHighest >= 0)
            ShowDrvErrorRange(outcome.hr, 0, nHighest);
        else
            ShowDrvError(outcome.hr);
        strMember = strOld;
        strShown = strOld;
        UpdateData(FALSE);
    } else if (outcome.result == WRITE_ACCEPTED && !bPrimary) {
        UpdateBackupControls();
        edit.SetFocus();
        OnNextControl();
    }
    strMember = strShown;
    RefreshFromDevice();
    // The old text back, whole, to type over; after the reload, which sets
    // the edit's text anew.
    if (outcome.result == WRITE_REFUSED) {
        edit.SetSel(0, -1);
        edit.SetFocus();
    }
}

// The highest station of the channel's primary parameter set, by way; -1
// when the channel did not reload.
int CDeviceCfgDlg::HighestStation()
{
    if (!ReloadChannel())
        return -1;
    const CChannelObj& channel = Channel();
    switch (channel.GetCommWay(FALSE)) {
    case WAY_MPI_SER: return channel.GetHSAMPISer(FALSE);
    case WAY_MPI_CIF: return channel.GetHSAMPICif(FALSE);
    case WAY_MPI_NETLINK: return channel.GetMPINLHSA(channel.GetMPINLProfile(FALSE) != 0, FALSE);
    case WAY_PPI_NETLINK: return channel.GetPPINLHSA(FALSE);
    default: return kHighestBackupStation;
    }
}

// ---------------------------------------------------------------------------
// Shared edits

void CDeviceCfgDlg::RouteSharedEdit(UINT nCtrl)
{
    int nWay = Way();
    for (const SharedEditRow& row : kSharedEdits) {
        if (row.nCtrl == nCtrl && WayIn(row.pWays, nWay)) {
            (this->*row.pfnWriter)();
            return;
        }
    }
}

void CDeviceCfgDlg::WriteSharedEdit(void (CDeviceCfgDlg::*pfnWriter)())
{
    const SharedEditRow* pRow = std::find_if(std::begin(kSharedEdits), std::end(kSharedEdits),
                                             [pfnWriter](const SharedEditRow& row) { return row.pfnWriter == pfnWriter; });
    CString* pMember = nullptr;
    switch (pRow->nCtrl) {
    case IDC_DEV_PARAM2: pMember = &m_strParam2; break;
    case IDC_DEV_PARAM3: pMember = &m_strParam3; break;
    case IDC_DEV_PARAM4: pMember = &m_strParam4; break;
    case IDC_DEV_PARAM5: pMember = &m_strParam5; break;
    case IDC_DEV_BACKUP_PARAM2: pMember = &m_strBackupParam2; break;
    case IDC_DEV_BACKUP_PARAM3: pMember = &m_strBackupParam3; break;
    case IDC_DEV_BACKUP_PARAM4: pMember = &m_strBackupParam4; break;
    default: pMember = &m_strBackupParam5; break;
    }
    WriteTextField(pRow->nCtrl, *pMember, pRow->nSlot, pRow->pszAllocMessage);
}

void CDeviceCfgDlg::OnKillFocusParam2() { RouteSharedEdit(IDC_DEV_PARAM2); }
void CDeviceCfgDlg::OnKillFocusParam3() { RouteSharedEdit(IDC_DEV_PARAM3); }
void CDeviceCfgDlg::OnKillFocusParam4() { RouteSharedEdit(IDC_DEV_PARAM4); }
void CDeviceCfgDlg::OnKillFocusParam5() { RouteSharedEdit(IDC_DEV_PARAM5); }
void CDeviceCfgDlg::OnKillFocusBackupParam2() { RouteSharedEdit(IDC_DEV_BACKUP_PARAM2); }
void CDeviceCfgDlg::OnKillFocusBackupParam3() { RouteSharedEdit(IDC_DEV_BACKUP_PARAM3); }
void CDeviceCfgDlg::OnKillFocusBackupParam4() { RouteSharedEdit(IDC_DEV_BACKUP_PARAM4); }
void CDeviceCfgDlg::OnKillFocusBackupParam5() { RouteSharedEdit(IDC_DEV_BACKUP_PARAM5); }

void CDeviceCfgDlg::WritePrimaryRack() { WriteSharedEdit(&CDeviceCfgDlg::WritePrimaryRack); }
void CDeviceCfgDlg::WritePrimaryLocalReadTsap() { WriteSharedEdit(&CDeviceCfgDlg::WritePrimaryLocalReadTsap); }
void CDeviceCfgDlg::WritePrimarySlot() { WriteSharedEdit(&CDeviceCfgDlg::WritePrimarySlot); }
void CDeviceCfgDlg::WritePrimaryRemoteReadTsap() { WriteSharedEdit(&CDeviceCfgDlg::WritePrimaryRemoteReadTsap); }
void CDeviceCfgDlg::WriteParallelServices() { WriteSharedEdit(&CDeviceCfgDlg::WriteParallelServices); }
void CDeviceCfgDlg::WritePrimaryPort() { WriteSharedEdit(&CDeviceCfgDlg::WritePrimaryPort); }
void CDeviceCfgDlg::WritePrimaryLocalWriteTsap() { WriteSharedEdit(&CDeviceCfgDlg::WritePrimaryLocalWriteTsap); }
void CDeviceCfgDlg::WritePrimaryResId() { WriteSharedEdit(&CDeviceCfgDlg::WritePrimaryResId); }
void CDeviceCfgDlg::WritePrimaryRemoteWriteTsap() { WriteSharedEdit(&CDeviceCfgDlg::WritePrimaryRemoteWriteTsap); }
void CDeviceCfgDlg::WriteBackupRack() { WriteSharedEdit(&CDeviceCfgDlg::WriteBackupRack); }
void CDeviceCfgDlg::WriteBackupLocalReadTsap() { WriteSharedEdit(&CDeviceCfgDlg::WriteBackupLocalReadTsap); }
void CDeviceCfgDlg::WriteBackupSlot() { WriteSharedEdit(&CDeviceCfgDlg::WriteBackupSlot); }
void CDeviceCfgDlg::WriteBackupRemoteReadTsap() { WriteSharedEdit(&CDeviceCfgDlg::WriteBackupRemoteReadTsap); }
void CDeviceCfgDlg::WriteBackupPort() { WriteSharedEdit(&CDeviceCfgDlg::WriteBackupPort); }
void CDeviceCfgDlg::WriteBackupLocalWriteTsap() { WriteSharedEdit(&CDeviceCfgDlg::WriteBackupLocalWriteTsap); }
void CDeviceCfgDlg::WriteBackupRemoteWriteTsap() { WriteSharedEdit(&CDeviceCfgDlg::WriteBackupRemoteWriteTsap); }

// ---------------------------------------------------------------------------
// PLC type, Enable and the flag check boxes

void CDeviceCfgDlg::OnSelChangePlcType()
{
    int nOld = m_nPlcTypeIndex;
    UpdateData(TRUE);
    if (m_nPlcTypeIndex == nOld)
        return;
    int nPlcType = static_cast<int>(m_comboPlcType.GetItemData(m_nPlcTypeIndex));
    WriteOutcome outcome = WritePaneProperty(m_pDoc, Target(), m_props[SLOT_PLCTYPE],
                                                 PaneValue::Short(nPlcType), "Error creating bstring for device PLC type");
    if (outcome.result == WRITE_REFUSED) {
        ShowDrvError(outcome.hr);
        m_nPlcTypeIndex = nOld;
        UpdateData(FALSE);
        RestoreFocus(IDC_DEV_PLCTYPE);
    } else if (outcome.result == WRITE_ACCEPTED) {
        UpdateTsapControls();
    }
}

void CDeviceCfgDlg::OnClickedEnable()
{
    int nOld = m_bEnabled;
    UpdateData(TRUE);
    if (m_bEnabled == nOld)
        return;
    WriteOutcome outcome = WritePaneProperty(m_pDoc, Target(), m_props[SLOT_ENABLED],
                                                 PaneValue::Short(m_bEnabled ? 1 : 0),
                                                 "Error creating bstring for enabled check box");
    if (outcome.result == WRITE_REFUSED) {
        AfxMessageBox("Error setting enabled check box");
        m_bEnabled = nOld;
        UpdateData(FALSE);
        RestoreFocus(IDC_DEV_ENABLE);
    } else if (outcome.result == WRITE_ACCEPTED) {
        UpdateTreeItem(KIND_DEVICE, Target().hItem, m_strName, m_bEnabled ? TREE_ENABLED : TREE_DISABLED);
    }
    RefreshFromDevice();
}

// Sends the flag's new value; a rejection shows the box's own message and
// puts the old value back. The caller has seen that the value changed.
WriteResult CDeviceCfgDlg::WriteCheck(const CheckRow& row, int nOld)
{
    int& rValue = this->*row.pMember;
    WriteOutcome outcome = WritePaneProperty(m_pDoc, Target(), m_props[row.nSlot],
                                                 PaneValue::Short(rValue ? 1 : 0), row.pszAllocMessage);
    if (outcome.result == WRITE_REFUSED) {
        AfxMessageBox(row.pszRejected);
        rValue = nOld;
        UpdateData(FALSE);
        RestoreFocus(row.nCtrl);
    }
    return outcome.result;
}

// TRUE when the flag's box changed after the pane took the new values; the
// handlers act only while the pane has a server.
BOOL CDeviceCfgDlg::CheckChanged(int CDeviceCfgDlg::*pMember, int& nOld)
{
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
    if (WriteCheck(kHSeriesRow, nOld) == WRITE_ACCEPTED)
        ApplyHSeriesEnabling();
    RefreshFromDevice();
}

void CDeviceCfgDlg::OnClickedHSeriesAsb()
{
    int nOld;
    if (!CheckChanged(&CDeviceCfgDlg::m_bHSeriesAsb, nOld))
        return;
    WriteCheck(kHSeriesAsbRow, nOld);
    RefreshFromDevice();
}

void CDeviceCfgDlg::OnClickedAutoSwitchBack()
{
    int nOld;
    if (!CheckChanged(&CDeviceCfgDlg::m_bAutoSwitchBack, nOld))
        return;
    WriteResult result = WriteCheck(kAutoSwitchBackRow, nOld);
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
        int nOldFdl = m_bProfibusFdl;
        m_bProfibusFdl = m_bOptionCheck;
        if (WriteCheck(kProfibusFdlRow, nOld) == WRITE_REFUSED)
            m_bProfibusFdl = nOldFdl;
        return;
    }
    WriteResult result = WriteCheck(kReadUnsolicitedRow, nOld);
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
    if (hr != S_OK && !TakeServerLoss(hr))
        AfxMessageBox("Error sorting data blocks");
}

void CDeviceCfgDlg::OnClickedSymbolList()
{
    if (!IsDriverReady())
        return;
    CSymbolDlg dialog;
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
    if (pHelpInfo->iContextType != HELPINFO_WINDOW)
        return CZPEDialog::OnHelpInfo(pHelpInfo);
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
    if (bShow)
        ArrangeControls();
}

void CDeviceCfgDlg::OnSetFocusPrimaryRetries()
{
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
        const CDeviceObj& device = *m_pDoc->m_pCurDevice;
        m_strName = device.GetName();
        m_strDescription = device.GetDescription();
        m_bEnabled = device.IsEnabled();
        m_strPrimaryStation = device.GetStation(TRUE);
        m_strPrimaryTimeout = device.GetReplyTimeout(TRUE);
        m_strPrimaryRetries = device.GetRetries(TRUE);
        m_strPrimaryDelay = device.GetDelay(TRUE);
        m_strBackupStation = device.GetStation(FALSE);
        m_strBackupTimeout = device.GetReplyTimeout(FALSE);
        m_strBackupRetries = device.GetRetries(FALSE);
        m_strBackupDelay = device.GetDelay(FALSE);
        m_bHSeries = device.IsHSeries();
        m_bHSeriesAsb = device.IsHSeriesAsb();
        m_bAutoSwitchBack = device.IsAutoSwitchBack();
    }
    if (m_strPrimaryStation.IsEmpty())
        m_strPrimaryStation = kNoStation;
    if (m_strBackupStation.IsEmpty())
        m_strBackupStation = kNoStation;
    if (!m_hWnd)
        return;
    UpdateData(FALSE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}
