/*
 * Serves two NetLink ways with one dialog: what differs between them (slots, list table, label and
 * messages) sits in a NetLinkFields table that the constructor picks once. An edit runs from a
 * control through an OnChange handler to the base class's Change operations, while a value from
 * the pane comes in through a Set operation; both use the same table entry. The scan and copy
 * tools write through the pane and restore the old text when the write is refused. The transfers
 * go to the driver server instead. Whatever changes the up/download address is followed by
 * UpdateTools, because the state of Download and Upload is derived from it.
 */
#include <winsock2.h>
#include <ws2tcpip.h>
#include "channel/PropPageChanMPINL1Cfg.h"
#include <string.h>
#include "channel/ChannelCfgDlg.h"
#include "channel/ChannelLibraries.h"
#include "model/ChannelObj.h"
#include "server/DrvError.h"
#include "core/UserInterfaceDoc.h"

IMPLEMENT_DYNAMIC(CPropPageChanMPINL1Cfg, CChannelWayPage)

using C = CChannelCfgDlg;
using Page = CChannelWayPage;
using Message = CChannelWayPage::FieldMessage;

// The rows of the page's fields on one of its ways.
struct NetLinkFields {
    // One dialog template serves both ways, so the label text comes from here and is set at run
    // time.
    LPCSTR pszProfileLabel;
    Page::TextListField profile;
    Page::NumberField timeout;
    Page::TextField upDown;
    Page::TextField permanent;
    Page::TextField subnetMask;
    Page::TextField gateway;
    Page::NumberField tcpPort;
    // What the pane holds as the up/download address: primary, backup.
    CString C::* upDownHeld[2];
};

namespace {

// Both tables below use these two codes, so a refused timeout or port reads the same on either
// way.
const HRESULT KVB_E_NETLINK_TIMEOUT_RANGE = static_cast<HRESULT>(0xC1030375);
const HRESULT KVB_E_TCP_PORT_RANGE = static_cast<HRESULT>(0xC1030382);

// The initialisers are positional and have to follow the member order of NetLinkFields. The last
// pair is indexed by the edited set: 0 takes the primary address, 1 the backup one.
const NetLinkFields kMPINLFields{
    "plugged into:",
    { IDC_NL_PROFILE, ChannelSlot::MPINLProfile, KVB_MPINLProfile_dct, Page::SEARCH_ROW_TEXT,
      Message::Text("Configured Profile out of range!"), Message::Text("Configured Profile not available!") },
    { IDC_NL_TIMEOUT, ChannelSlot::MPINLTmo, Message::DrvErrorRange(KVB_E_NETLINK_TIMEOUT_RANGE), 500 },
    { IDC_NL_UPDOWN_ADDR, ChannelSlot::MPINLIPAddrTemp },
    { IDC_NL_IP_ADDR, ChannelSlot::MPINLIPAddr },
    { IDC_NL_SUBNET_MASK, ChannelSlot::MPINLSubnetMask },
    { IDC_NL_GATEWAY, ChannelSlot::MPINLGateway },
    { IDC_NL_TCP_PORT, ChannelSlot::MPINLTCPPort, Message::DrvErrorRange(KVB_E_TCP_PORT_RANGE), 1099 },
    { &C::m_strMPINLIPAddrTemp, &C::m_strMPINLIPAddrTempBup },
};

// The control IDs are those of kMPINLFields; the slots, the list table and the texts differ. That
// is why DoDataExchange and the handlers need no test of the way.
const NetLinkFields kPPINLFields{
    "Netlink Type",
    { IDC_NL_PROFILE, ChannelSlot::PPINLType, KVB_PPINL_Type_dct, Page::SEARCH_ROW_TEXT,
      Message::Text("Configured Netlink Type is out of range!"),
      Message::Text("Configured Netlink Type not available!") },
    { IDC_NL_TIMEOUT, ChannelSlot::PPINLTmo, Message::DrvErrorRange(KVB_E_NETLINK_TIMEOUT_RANGE), 500 },
    { IDC_NL_UPDOWN_ADDR, ChannelSlot::PPINLIPAddrTemp },
    { IDC_NL_IP_ADDR, ChannelSlot::PPINLIPAddr },
    { IDC_NL_SUBNET_MASK, ChannelSlot::PPINLSubnetMask },
    { IDC_NL_GATEWAY, ChannelSlot::PPINLGateway },
    { IDC_NL_TCP_PORT, ChannelSlot::PPINLTCPPort, Message::DrvErrorRange(KVB_E_TCP_PORT_RANGE), 1099 },
    { &C::m_strPPINLIPAddrTemp, &C::m_strPPINLIPAddrTempBup },
};

// The up/download row and the five tools, which only the MPI/PB NetLink way shows.
const UINT kUpDownControls[] = { IDC_NL_UPDOWN_LABEL, IDC_NL_UPDOWN_ADDR, IDC_NL_SCAN, IDC_NL_COPY_TO_PERMANENT,
                                 IDC_NL_COPY_TO_UPDOWN, IDC_NL_DOWNLOAD, IDC_NL_UPLOAD };

// The channel search keeps only channels whose CommWay equals kMPINLWay. kPPINLWay is the value
// the page tests for, so any other way code gets the MPI/PB NetLink fields and tools.
const int kMPINLWay = 5;
const int kPPINLWay = 9;
// Action codes for NetLinkTransfer: up brings the adapter's settings to the channel, down sends
// the channel's settings to the adapter.
const int kNetLinkTransferUp = 1;
const int kNetLinkTransferDown = 2;

// An address the adapter can be reached at: dotted, and not 0.0.0.0.
BOOL IsTransferAddress(const CString& strAddress)
{
    IN_ADDR address = {};
    return inet_pton(AF_INET, strAddress, &address) == 1 && address.S_un.S_addr != 0;
}

// Element nIndex of a one-dimensional array of VARIANT.
BOOL ReadAnswerElement(const VARIANT& answer, LONG nIndex, VARIANT& element)
{
    // The dimension is checked because SafeArrayGetElement reads one index per dimension and is
    // given the address of a single LONG. The type must match exactly: an array of another element
    // type, or one passed by reference, is refused.
    if (V_VT(&answer) != (VT_ARRAY | VT_VARIANT) || !V_ARRAY(&answer) || SafeArrayGetDim(V_ARRAY(&answer)) != 1)
        return FALSE;
    // The element is a copy that the caller has to clear. An index outside the array's bounds
    // makes the call fail, which gives FALSE here.
    return SUCCEEDED(SafeArrayGetElement(V_ARRAY(&answer), &nIndex, &element));
}

// The names read of each channel for the search.
const LPCSTR kSearchNames[] = { "CommWay", "Name", "MPINLIPAddr" };

} // namespace

// Edit fields are taken when they lose the focus, so a half-typed number or address is not written
// at each key. The list is taken as soon as a row is selected.
BEGIN_MESSAGE_MAP(CPropPageChanMPINL1Cfg, CChannelWayPage)
    ON_WM_SHOWWINDOW()
    ON_CBN_SELCHANGE(IDC_NL_PROFILE, OnChangeProfileOrType)
    ON_EN_KILLFOCUS(IDC_NL_TIMEOUT, OnChangeTimeout)
    ON_EN_KILLFOCUS(IDC_NL_UPDOWN_ADDR, OnChangeUpDownAddress)
    ON_EN_KILLFOCUS(IDC_NL_IP_ADDR, OnChangeIpAddress)
    ON_EN_KILLFOCUS(IDC_NL_SUBNET_MASK, OnChangeSubnetMask)
    ON_EN_KILLFOCUS(IDC_NL_GATEWAY, OnChangeGateway)
    ON_EN_KILLFOCUS(IDC_NL_TCP_PORT, OnChangeTcpPort)
    ON_BN_CLICKED(IDC_NL_SCAN, OnScanNetLink)
    ON_BN_CLICKED(IDC_NL_COPY_TO_PERMANENT, OnCopyUpDownloadToPermanent)
    ON_BN_CLICKED(IDC_NL_COPY_TO_UPDOWN, OnCopyPermanentToUpDownload)
    ON_BN_CLICKED(IDC_NL_DOWNLOAD, OnDownloadToNetLink)
    ON_BN_CLICKED(IDC_NL_UPLOAD, OnUploadFromNetLink)
END_MESSAGE_MAP()

CPropPageChanMPINL1Cfg::CPropPageChanMPINL1Cfg(CChannelCfgDlg* pPane, int nWay)
    : CChannelWayPage(IDD, pPane), m_nWay(nWay), m_fields(nWay == kPPINLWay ? kPPINLFields : kMPINLFields)
{
}

void CPropPageChanMPINL1Cfg::DoDataExchange(CDataExchange* pDX)
{
    CChannelWayPage::DoDataExchange(pDX);
    // These calls attach the button and label members to their windows. Until they have run,
    // UpdateTools and ShowProfileList have no window to work on.
    DDX_Control(pDX, IDC_NL_PROFILE_LABEL, m_stProfileLabel);
    DDX_Control(pDX, IDC_NL_PROFILE, m_cbProfile);
    DDX_Control(pDX, IDC_NL_UPDOWN_LABEL, m_stUpDownLabel);
    DDX_Control(pDX, IDC_NL_UPDOWN_ADDR, m_ipUpDown);
    DDX_Control(pDX, IDC_NL_SCAN, m_btnScan);
    DDX_Control(pDX, IDC_NL_COPY_TO_PERMANENT, m_btnCopyToPermanent);
    DDX_Control(pDX, IDC_NL_COPY_TO_UPDOWN, m_btnCopyToUpDown);
    DDX_Control(pDX, IDC_NL_DOWNLOAD, m_btnDownload);
    DDX_Control(pDX, IDC_NL_UPLOAD, m_btnUpload);
    // Carries the row, not the value behind it; -1 stands for no selection.
    DDX_CBIndex(pDX, IDC_NL_PROFILE, m_nProfileOrType);
    // A text that is no integer makes UpdateData(TRUE) return FALSE, for the timeout as for the
    // port below. The copy handlers test for that before they touch an address.
    DDX_Text(pDX, IDC_NL_TIMEOUT, m_nTimeout);
    DDX_Text(pDX, IDC_NL_UPDOWN_ADDR, m_strUpDownAddress);
    DDX_Text(pDX, IDC_NL_IP_ADDR, m_strIpAddress);
    DDX_Text(pDX, IDC_NL_SUBNET_MASK, m_strSubnetMask);
    DDX_Text(pDX, IDC_NL_GATEWAY, m_strGateway);
    DDX_Text(pDX, IDC_NL_TCP_PORT, m_nTcpPort);
}

BOOL CPropPageChanMPINL1Cfg::OnInitDialog()
{
    // Comes first, since the steps below use controls that the data exchange attaches.
    CChannelWayPage::OnInitDialog();
    ShowProfileList();
    BOOL bUpDown = m_nWay != kPPINLWay;
    for (UINT nID : kUpDownControls)
        GetDlgItem(nID)->ShowWindow(bUpDown ? SW_SHOW : SW_HIDE);
    if (bUpDown) {
        // The bitmaps are members because a button does not take over the handle it is given: they
        // must live as long as the button shows them. BS_BITMAP has to be set too, or the button
        // would draw its text.
        m_bmpCopyToPermanent.LoadBitmap(IDB_NL_COPY_TO_PERMANENT);
        m_bmpCopyToUpDown.LoadBitmap(IDB_NL_COPY_TO_UPDOWN);
        m_btnCopyToPermanent.ModifyStyle(0, BS_BITMAP);
        m_btnCopyToUpDown.ModifyStyle(0, BS_BITMAP);
        m_btnCopyToPermanent.SetBitmap(m_bmpCopyToPermanent);
        m_btnCopyToUpDown.SetBitmap(m_bmpCopyToUpDown);
    }
    UpdateTools();
    return TRUE;
}

void CPropPageChanMPINL1Cfg::ShowProfileList()
{
    m_stProfileLabel.SetWindowText(m_fields.pszProfileLabel);
    FillList(IDC_NL_PROFILE, m_fields.profile.pTable);
}

void CPropPageChanMPINL1Cfg::UpdateTools()
{
    // Row 0 is meant, not a stored type value. On way 9 with row 1, bTools is FALSE and the five
    // buttons go off whatever the address; on way 5 bTools is TRUE for any row.
    BOOL bTools = m_nWay != kPPINLWay || m_nProfileOrType == 0;
    m_btnScan.EnableWindow(bTools);
    m_btnCopyToPermanent.EnableWindow(bTools);
    m_btnCopyToUpDown.EnableWindow(bTools);
    // Reads the member and not the control, so a caller has to bring m_strUpDownAddress up to date
    // first.
    BOOL bTransfer = bTools && IsTransferAddress(m_strUpDownAddress);
    m_btnDownload.EnableWindow(bTransfer);
    m_btnUpload.EnableWindow(bTransfer);
}

// The list is filled again, so the pane's refresh of the controls right
// after it selects the row.
void CPropPageChanMPINL1Cfg::OnShowWindow(BOOL bShow, UINT nStatus)
{
    // Hiding the page needs no work, as the list and the tools are rebuilt at the next show.
    CChannelWayPage::OnShowWindow(bShow, nStatus);
    if (!bShow)
        return;
    ShowProfileList();
    UpdateTools();
}

void CPropPageChanMPINL1Cfg::OnChangeProfileOrType()
{
    ChangeListItem(m_fields.profile, m_nProfileOrType);
    // Follows the change because on the PPI NetLink way the tools depend on the selected row.
    UpdateTools();
}

void CPropPageChanMPINL1Cfg::OnChangeTimeout()
{
    ChangeNumber(m_fields.timeout, m_nTimeout);
}

void CPropPageChanMPINL1Cfg::OnChangeUpDownAddress()
{
    ChangeText(m_fields.upDown, m_strUpDownAddress);
    // Follows the change so that Download and Upload are judged by the address just entered.
    UpdateTools();
}

void CPropPageChanMPINL1Cfg::OnChangeIpAddress()
{
    // No UpdateTools here: the tools depend on the up/download address, not on the permanent one.
    ChangeText(m_fields.permanent, m_strIpAddress);
}

void CPropPageChanMPINL1Cfg::OnChangeSubnetMask()
{
    ChangeText(m_fields.subnetMask, m_strSubnetMask);
}

void CPropPageChanMPINL1Cfg::OnChangeGateway()
{
    ChangeText(m_fields.gateway, m_strGateway);
}

void CPropPageChanMPINL1Cfg::OnChangeTcpPort()
{
    ChangeNumber(m_fields.tcpPort, m_nTcpPort);
}

void CPropPageChanMPINL1Cfg::SetAdapter(int)
{
}

void CPropPageChanMPINL1Cfg::SetProfileOrType(int nValue)
{
    // nValue is the property's value, while the member receives a row of the way's list.
    SetListByText(m_fields.profile, m_nProfileOrType, nValue);
}

void CPropPageChanMPINL1Cfg::SetTimeout(int nValue)
{
    SetNumber(m_fields.timeout, m_nTimeout, nValue);
}

void CPropPageChanMPINL1Cfg::SetPermanentIpAddress(CString strValue)
{
    // What the pane held as the up/download address goes as well, so that
    // the same address entered for this channel is written to it.
    m_strUpDownAddress.Empty();
    (m_pPane->*m_fields.upDownHeld[m_pPane->m_nEditedSet != 0 ? 1 : 0]).Empty();
    // Any nonzero edited set has had its backup address emptied above, and set 0 its primary one.
    // With no up/download address left, UpdateTools then switches Download and Upload off.
    SetText(m_fields.permanent, m_strIpAddress, strValue);
    UpdateTools();
}

void CPropPageChanMPINL1Cfg::SetSubnetMask(CString strValue)
{
    SetText(m_fields.subnetMask, m_strSubnetMask, strValue);
}

void CPropPageChanMPINL1Cfg::SetDefaultGateway(CString strValue)
{
    SetText(m_fields.gateway, m_strGateway, strValue);
}

void CPropPageChanMPINL1Cfg::SetTcpPort(int nValue)
{
    SetNumber(m_fields.tcpPort, m_nTcpPort, nValue);
}

// Asks the driver for the channel list, then for three properties of each channel, and keeps those
// on the MPI/PB NetLink way. With five channels of which two are on that way, the block ends with
// two rows.
BOOL CPropPageChanMPINL1Cfg::ReadNetLinkChannels()
{
    IDriverServer* pDriver = m_pDoc ? m_pDoc->m_pDriver : nullptr;
    CCallVariant ids, names;
    long nCount = 0;
    if (!pDriver || FAILED(pDriver->GetChannels(&ids.v, &names.v, &nCount)))
        return TRUE;

    // The count 3 must match kSearchNames, and the answers come back by position: 0 is the way, 1
    // the name, 2 the address. Reordering the names means changing the indexes below.
    CCallVariant searchNames;
    if (!BuildNameArray(kSearchNames, 3, &searchNames.v))
        return FALSE;

    // Counts rows kept, not channels seen, so channels of other ways do not use up the block's
    // NETIDENT_MAX_ROWS rows.
    DWORD nRows = 0;
    for (LONG i = 0; i < nCount && nRows < NETIDENT_MAX_ROWS; ++i) {
        // Declared inside the loop so that each channel starts with empty variants. The id may
        // arrive in another integer type and is converted in place to VT_I4.
        CCallVariant id, values, codes;
        BOOL bHasId = ReadAnswerElement(ids.v, i, id.v) && SUCCEEDED(VariantChangeType(&id.v, &id.v, 0, VT_I4));
        // A channel whose properties did not all come back leaves no row.
        if (!bHasId || GetMany(pDriver, V_I4(&id.v), searchNames.v, &values.v, &codes.v) != S_OK)
            continue;
        // Unlike the id, these answers are not converted: a value of another type drops the
        // channel without a message.
        CCallVariant way, name, address;
        if (ReadAnswerElement(values.v, 0, way.v) && V_VT(&way.v) == VT_I4 && V_I4(&way.v) == kMPINLWay
            && ReadAnswerElement(values.v, 1, name.v) && V_VT(&name.v) == VT_BSTR
            && ReadAnswerElement(values.v, 2, address.v) && V_VT(&address.v) == VT_BSTR) {
            // The row is claimed only after the checks have passed, so the rows stay without gaps.
            // It may hold data of an earlier search, hence the clearing of the name before at most
            // NETIDENT_NAME_SLOT - 1 characters are copied. The shown channel is recognised by its
            // full name, not the shortened one. inet_addr gives the address in network byte order,
            // and INADDR_NONE for text it cannot read.
            NETIDENT_ROW& row = m_block.rows[nRows++];
            CString strName(V_BSTR(&name.v));
            memset(row.szName, 0, sizeof(row.szName));
            strncpy(row.szName, strName, NETIDENT_NAME_SLOT - 1);
            row.dwShown = strName == m_pPane->m_strName ? 1 : 0;
            row.dwAddress = inet_addr(CString(V_BSTR(&address.v)));
        }
    }
    // Set last: rows from this count on may still hold older entries and do not count.
    m_block.dwRowCount = nRows;
    return TRUE;
}

void CPropPageChanMPINL1Cfg::OnScanNetLink()
{
    if (!ReadNetLinkChannels())
        return;
    // The block outlives the search, so the last choice must be cleared; otherwise leaving the
    // search without choosing would look like choosing that adapter again.
    m_block.dwChosenAddress = 0;
    // The library may switch the resource handle to its own.
    HINSTANCE hResources = AfxGetResourceHandle();
    BOOL bSearched = NetIdentStart(nullptr, &m_block);
    AfxSetResourceHandle(hResources);
    if (!bSearched) {
        AfxMessageBox("The search for NetLink adapters is not available: \"" NETIDENTCFG_DLL "\" or its entry \""
                      NETIDENTCFG_START "\" could not be loaded from the program's folder.",
                      MB_OK);
        return;
    }
    // Zero means nothing was chosen. The address stays as it was, and Download and Upload stay off
    // until UpdateTools runs again.
    if (m_block.dwChosenAddress == 0) {
        m_btnDownload.EnableWindow(FALSE);
        m_btnUpload.EnableWindow(FALSE);
        return;
    }
    // Kept so that a refused write can be undone. The chosen address is already in network byte
    // order, as inet_ntoa expects, and its result is copied at once because it lies in a buffer
    // that a later call reuses.
    CString strOld = m_strUpDownAddress;
    IN_ADDR chosen = {};
    chosen.S_un.S_addr = m_block.dwChosenAddress;
    m_strUpDownAddress = inet_ntoa(chosen);
    UpdateData(FALSE);
    // Writes directly instead of through ChangeText, so restoring the member and the control is
    // done here.
    if (!m_pPane->WriteParamText(m_fields.upDown.slot, m_strUpDownAddress)) {
        m_strUpDownAddress = strOld;
        UpdateData(FALSE);
        FocusField(IDC_NL_UPDOWN_ADDR);
    }
    // Reached after a good and a refused write alike, since either leaves a valid member to judge.
    UpdateTools();
}

void CPropPageChanMPINL1Cfg::OnCopyUpDownloadToPermanent()
{
    CString strOld = m_strIpAddress;
    // Takes over what the controls show, so the copy uses the visible address. If a field cannot
    // be read, nothing is copied.
    if (!UpdateData(TRUE))
        return;
    m_strIpAddress = m_strUpDownAddress;
    UpdateData(FALSE);
    if (m_pPane->WriteParamText(m_fields.permanent.slot, m_strIpAddress))
        return;
    m_strIpAddress = strOld;
    UpdateData(FALSE);
}

void CPropPageChanMPINL1Cfg::OnCopyPermanentToUpDownload()
{
    // Taken before the exchange, so a refused write brings back the address the member held on
    // entry. The transfer handlers call this method too.
    CString strOld = m_strUpDownAddress;
    if (!UpdateData(TRUE))
        return;
    m_strUpDownAddress = m_strIpAddress;
    UpdateData(FALSE);
    if (!m_pPane->WriteParamText(m_fields.upDown.slot, m_strUpDownAddress)) {
        m_strUpDownAddress = strOld;
        UpdateData(FALSE);
    }
    // The copy may have turned an unusable up/download address into a usable one, or the reverse.
    UpdateTools();
}

BOOL CPropPageChanMPINL1Cfg::TransferNetLink(long nAction, UINT nIDDone)
{
    // Nothing reaches the driver while the pane keeps its values locally.
    IDriverServer* pDriver = m_pDoc ? m_pDoc->m_pDriver : nullptr;
    if (!pDriver || m_pDoc->m_bLocalEdit == 1)
        return FALSE;
    HRESULT hr = S_OK;
    {
        // The inner block ends the wait cursor before a message box opens. The call needs a
        // current channel, as its id tells the driver which settings to transfer.
        CWaitCursor wait;
        hr = pDriver->NetLinkTransfer(m_pDoc->m_pCurChannel->GetId(), nAction);
    }
    // Any code but S_OK counts as not done, including success codes such as S_FALSE.
    if (hr != S_OK) {
        ShowDrvError(hr);
        return FALSE;
    }
    AfxMessageBox(nIDDone, MB_OK);
    return TRUE;
}

void CPropPageChanMPINL1Cfg::OnDownloadToNetLink()
{
    // After a good download the permanent address is copied over the up/download one, so the two
    // fields agree. A failed transfer leaves both alone.
    if (TransferNetLink(kNetLinkTransferDown, IDS_NL_DOWNLOAD_DONE))
        OnCopyPermanentToUpDownload();
}

void CPropPageChanMPINL1Cfg::OnUploadFromNetLink()
{
    if (!TransferNetLink(kNetLinkTransferUp, IDS_NL_UPLOAD_DONE))
        return;
    // The refresh has to come before the copy: the copy takes the permanent address shown on the
    // page, and in the other order it would take the one from before the upload.
    m_pPane->RefreshFromChannel();
    OnCopyPermanentToUpDownload();
}
