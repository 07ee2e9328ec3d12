/*
 * Shows and writes the bus parameters of both NetLink ways, driven by two kinds of table.
 * WayFields ties each field to its control, slot, list and message, one table per way, and
 * Fields() picks the table at each use. kShownValues ties each page member to the pane members it
 * is loaded from. Each time the page is shown, OnShowWindow reloads the members from the pane and
 * then refreshes the controls once. Edits go the other way, through the OnChange handlers to the
 * base class's Change operations. List members hold rows rather than values, so loading converts
 * them through the way's own list.
 */
#include "channel/PropPageChanMPINL2Cfg.h"
#include "channel/ChannelCfgDlg.h"

IMPLEMENT_DYNAMIC(CPropPageChanMPINL2Cfg, CChannelWayPage)

using C = CChannelCfgDlg;
using Page = CPropPageChanMPINL2Cfg;
using Message = CChannelWayPage::FieldMessage;

// Both tables below are initialised by position, so a member added in the middle shifts the later
// entries of each. The header declares the type in its public part, which lets the tables outside
// the class name it.
struct CPropPageChanMPINL2Cfg::WayFields {
    NumberField ownAddress;
    TextListField baudRate;
    NumberField slotTime;
    TextListField highestStation;
    NumberField stationDelayMin;
    NumberField stationDelayMax;
    NumberField quietTime;
    NumberField setupTime;
    NumberField targetRotationTime;
    NumberField gapFactor;
    NumberField retries;
};

namespace {

// The slots named here are the MPI ones, although the same entries serve a channel with a PROFIBUS
// profile. From the station delays on, the entries give only control and slot and leave the rest
// at its defaults, so these fields carry no range message of their own.
constexpr Page::WayFields kMPINetLink{
    { IDC_NLBUS_OWN_ADDRESS, ChannelSlot::MPINLOwnAddrMPI, Message::DrvErrorRange(0xC103032A), 0 },
    { IDC_NLBUS_BAUD, ChannelSlot::MPINLBaudRateMPI, KVB_MPINLBaudRate_dct, Page::SEARCH_DECIMAL,
      Message::DrvError(0xC103032C) },
    { IDC_NLBUS_SLOT_TIME, ChannelSlot::MPINLSlotTimeMPI, Message::DrvErrorRange(0xC103035C), 415 },
    { IDC_NLBUS_HSA, ChannelSlot::MPINLHSAMPI, KVB_MPINLHSA_dct, Page::SEARCH_DECIMAL,
      Message::DrvError(0xC103032D) },
    { IDC_NLBUS_STAT_DLY_MIN, ChannelSlot::MPINLStatDlyMinMPI },
    { IDC_NLBUS_STAT_DLY_MAX, ChannelSlot::MPINLStatDlyMaxMPI },
    { IDC_NLBUS_QUIET_TIME, ChannelSlot::MPINLQuietTimeMPI },
    { IDC_NLBUS_SETUP_TIME, ChannelSlot::MPINLSetupTimeMPI },
    { IDC_NLBUS_TR_TIME, ChannelSlot::MPINLTRTimeMPI },
    { IDC_NLBUS_GAP, ChannelSlot::MPINLGapMPI },
    { IDC_NLBUS_RETRIES, ChannelSlot::MPINLRetriesMPI },
};

// The station delays are checked against 20..60 and 30..100 here; the
// driver takes 20..30 and 60..100 and its refusals say so.
constexpr Page::WayFields kPPINetLink{
    { IDC_NLBUS_OWN_ADDRESS, ChannelSlot::PPINLOwnAddr, Message::DrvErrorRange(0xC103032A), 0 },
    { IDC_NLBUS_BAUD, ChannelSlot::PPINLBaudRate, KVB_PPINLBaudRate_dct, Page::SEARCH_DECIMAL,
      Message::DrvError(0xC103032C) },
    { IDC_NLBUS_SLOT_TIME, ChannelSlot::PPINLSlotTime, Message::DrvErrorRange(0xC103035C), 300 },
    { IDC_NLBUS_HSA, ChannelSlot::PPINLHSA, KVB_MPINLHSA_dct, Page::SEARCH_DECIMAL,
      Message::DrvError(0xC103032D) },
    { IDC_NLBUS_STAT_DLY_MIN, ChannelSlot::PPINLStatDlyMin, Message::DrvErrorRange(0xC1030360), 20 },
    { IDC_NLBUS_STAT_DLY_MAX, ChannelSlot::PPINLStatDlyMax, Message::DrvErrorRange(0xC1030362), 60 },
    { IDC_NLBUS_QUIET_TIME, ChannelSlot::PPINLQuietTime, Message::DrvErrorRange(0xC1030364), 0 },
    { IDC_NLBUS_SETUP_TIME, ChannelSlot::PPINLSetupTime, Message::DrvErrorRange(0xC1030365), 2 },
    { IDC_NLBUS_TR_TIME, ChannelSlot::PPINLTRTime, Message::DrvErrorRange(0xC1030366), 25600 },
    { IDC_NLBUS_GAP, ChannelSlot::PPINLGap, Message::DrvErrorRange(0xC1030367), 10 },
    { IDC_NLBUS_RETRIES, ChannelSlot::PPINLRetries, Message::DrvErrorRange(0xC1030368), 1 },
};

// Where a field's value comes from when the page is shown: the pane's MPI
// and PROFIBUS values of the MPI/PB NetLink way and its PPI NetLink value.
// A list field holds the row of the value in its way's list.
struct ShownValue {
    // Pointers to members: they name a field of the page or the pane without an object, which is
    // supplied in OnShowWindow.
    int Page::* pMember;
    int C::* pMPI;
    int C::* pPB;
    int C::* pPPI;
    // Null marks a plain number that is copied as it is. Otherwise it names the WayFields entry
    // whose table turns the value into a row.
    Page::TextListField Page::WayFields::* pList;
};

// One entry for each of the eleven members in DoDataExchange. A member without an entry would keep
// its old value when another channel is shown. The order of the entries does not matter, as each
// is loaded by itself.
constexpr ShownValue kShownValues[] = {
    { &Page::m_nOwnAddress, &C::m_nMPINLOwnAddrMPI, &C::m_nMPINLOwnAddrPB, &C::m_nPPINLOwnAddr, nullptr },
    { &Page::m_nBaudRate, &C::m_nMPINLBaudRateMPI, &C::m_nMPINLBaudRatePB, &C::m_nPPINLBaudRate,
      &Page::WayFields::baudRate },
    { &Page::m_nHighestStation, &C::m_nMPINLHSAMPI, &C::m_nMPINLHSAPB, &C::m_nPPINLHSA,
      &Page::WayFields::highestStation },
    { &Page::m_nSlotTime, &C::m_nMPINLSlotTimeMPI, &C::m_nMPINLSlotTimePB, &C::m_nPPINLSlotTime, nullptr },
    { &Page::m_nStationDelayMin, &C::m_nMPINLStatDlyMinMPI, &C::m_nMPINLStatDlyMinPB, &C::m_nPPINLStatDlyMin,
      nullptr },
    { &Page::m_nStationDelayMax, &C::m_nMPINLStatDlyMaxMPI, &C::m_nMPINLStatDlyMaxPB, &C::m_nPPINLStatDlyMax,
      nullptr },
    { &Page::m_nQuietTime, &C::m_nMPINLQuietTimeMPI, &C::m_nMPINLQuietTimePB, &C::m_nPPINLQuietTime, nullptr },
    { &Page::m_nSetupTime, &C::m_nMPINLSetupTimeMPI, &C::m_nMPINLSetupTimePB, &C::m_nPPINLSetupTime, nullptr },
    { &Page::m_nTargetRotationTime, &C::m_nMPINLTRTimeMPI, &C::m_nMPINLTRTimePB, &C::m_nPPINLTRTime, nullptr },
    { &Page::m_nGapFactor, &C::m_nMPINLGapMPI, &C::m_nMPINLGapPB, &C::m_nPPINLGap, nullptr },
    { &Page::m_nRetries, &C::m_nMPINLRetriesMPI, &C::m_nMPINLRetriesPB, &C::m_nPPINLRetries, nullptr },
};

}

// The two list members start at -1, no selection, because 0 would already select the first row.
// The real values arrive when the page is first shown.
CPropPageChanMPINL2Cfg::CPropPageChanMPINL2Cfg(CChannelCfgDlg* pPane, int nWay)
    : CChannelWayPage(IDD, pPane),
      m_nWay(nWay),
      m_nOwnAddress(0),
      m_nBaudRate(-1),
      m_nSlotTime(0),
      m_nHighestStation(-1),
      m_nStationDelayMin(0),
      m_nStationDelayMax(0),
      m_nQuietTime(0),
      m_nSetupTime(0),
      m_nTargetRotationTime(0),
      m_nGapFactor(0),
      m_nRetries(0)
{
}

const CPropPageChanMPINL2Cfg::WayFields& CPropPageChanMPINL2Cfg::Fields() const
{
    // Way 9 gets the PPI table and any other code the MPI one. Both are constants, so the
    // reference stays good for the life of the program.
    return IsPPINetLink() ? kPPINetLink : kMPINetLink;
}

void CPropPageChanMPINL2Cfg::DoDataExchange(CDataExchange* pDX)
{
    // A member must appear here and in kShownValues: this moves it between page and control, the
    // other between pane and page.
    CChannelWayPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NLBUS_OWN_ADDRESS, m_nOwnAddress);
    // Moves the selected row, so m_nBaudRate is not a baud rate; m_nHighestStation below is a row
    // in the same way.
    DDX_CBIndex(pDX, IDC_NLBUS_BAUD, m_nBaudRate);
    DDX_Text(pDX, IDC_NLBUS_SLOT_TIME, m_nSlotTime);
    DDX_CBIndex(pDX, IDC_NLBUS_HSA, m_nHighestStation);
    DDX_Text(pDX, IDC_NLBUS_STAT_DLY_MIN, m_nStationDelayMin);
    DDX_Text(pDX, IDC_NLBUS_STAT_DLY_MAX, m_nStationDelayMax);
    DDX_Text(pDX, IDC_NLBUS_QUIET_TIME, m_nQuietTime);
    DDX_Text(pDX, IDC_NLBUS_SETUP_TIME, m_nSetupTime);
    DDX_Text(pDX, IDC_NLBUS_TR_TIME, m_nTargetRotationTime);
    DDX_Text(pDX, IDC_NLBUS_GAP, m_nGapFactor);
    DDX_Text(pDX, IDC_NLBUS_RETRIES, m_nRetries);
}

// A handler works only through its entry here; without one the text would stay in the control and
// not be written. Numbers are handled on leaving the field, lists on selection.
BEGIN_MESSAGE_MAP(CPropPageChanMPINL2Cfg, CChannelWayPage)
    ON_WM_SHOWWINDOW()
    ON_EN_KILLFOCUS(IDC_NLBUS_OWN_ADDRESS, OnChangeOwnAddress)
    ON_CBN_SELCHANGE(IDC_NLBUS_BAUD, OnChangeBaudRate)
    ON_EN_KILLFOCUS(IDC_NLBUS_SLOT_TIME, OnChangeSlotTime)
    ON_CBN_SELCHANGE(IDC_NLBUS_HSA, OnChangeHighestStation)
    ON_EN_KILLFOCUS(IDC_NLBUS_STAT_DLY_MIN, OnChangeStationDelayMin)
    ON_EN_KILLFOCUS(IDC_NLBUS_STAT_DLY_MAX, OnChangeStationDelayMax)
    ON_EN_KILLFOCUS(IDC_NLBUS_QUIET_TIME, OnChangeQuietTime)
    ON_EN_KILLFOCUS(IDC_NLBUS_SETUP_TIME, OnChangeSetupTime)
    ON_EN_KILLFOCUS(IDC_NLBUS_TR_TIME, OnChangeTargetRotationTime)
    ON_EN_KILLFOCUS(IDC_NLBUS_GAP, OnChangeGapFactor)
    ON_EN_KILLFOCUS(IDC_NLBUS_RETRIES, OnChangeRetries)
END_MESSAGE_MAP()

// Each way's page holds its own baud rates from the start.
BOOL CPropPageChanMPINL2Cfg::OnInitDialog()
{
    // Runs before the lists are filled, as in the other page. The rows are selected later, when
    // OnShowWindow has loaded them.
    CChannelWayPage::OnInitDialog();
    FillList(IDC_NLBUS_BAUD, Fields().baudRate.pTable);
    // Both ways share this table, so it is named directly. The baud rates differ by way and come
    // from Fields().
    FillList(IDC_NLBUS_HSA, KVB_MPINLHSA_dct);
    return TRUE;
}

// Loads on every show and not just once, because the channel or its profile may have changed while
// the page was hidden.
void CPropPageChanMPINL2Cfg::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CChannelWayPage::OnShowWindow(bShow, nStatus);
    if (!bShow)
        return;
    // Profile 0 is MPI and any other value counts as PROFIBUS. The result has no effect on the PPI
    // NetLink way.
    BOOL bProfibus = m_pPane->GetCurrentMPINLProfile() != 0;
    for (const ShownValue& shown : kShownValues) {
        // The way is tested before the profile. For the own address, way 5 with profile 0 reads
        // m_nMPINLOwnAddrMPI, way 5 with profile 2 reads m_nMPINLOwnAddrPB, and way 9 reads
        // m_nPPINLOwnAddr.
        int C::* pSource = IsPPINetLink() ? shown.pPPI : bProfibus ? shown.pPB : shown.pMPI;
        int nValue = m_pPane->*pSource;
        // The parentheses are needed: a plain dot binds tighter than .*, so without them pTable
        // would be looked up on the pointer itself. The table must be the one OnInitDialog filled
        // the list from, or the row would select a different entry.
        this->*shown.pMember = shown.pList ? DctIndexFromValue((Fields().*shown.pList).pTable, nValue) : nValue;
    }
    // One refresh after the loop. Refreshing inside it would show a mix of the old and the new
    // channel.
    UpdateData(FALSE);
}

// The handlers look up Fields() when they run, so the same code writes the MPI/PB or the PPI
// parameter depending on the page's way.
void CPropPageChanMPINL2Cfg::OnChangeOwnAddress() { ChangeNumber(Fields().ownAddress, m_nOwnAddress); }
void CPropPageChanMPINL2Cfg::OnChangeBaudRate() { ChangeListItem(Fields().baudRate, m_nBaudRate); }
void CPropPageChanMPINL2Cfg::OnChangeSlotTime() { ChangeNumber(Fields().slotTime, m_nSlotTime); }
void CPropPageChanMPINL2Cfg::OnChangeHighestStation() { ChangeListItem(Fields().highestStation, m_nHighestStation); }
// By the ranges noted at the PPI table, a minimum of 45 passes the page's check of 20..60 and is
// then refused by the driver, which takes up to 30.
void CPropPageChanMPINL2Cfg::OnChangeStationDelayMin() { ChangeNumber(Fields().stationDelayMin, m_nStationDelayMin); }
// Likewise a maximum of 50 lies within 30..100 but below the 60 from which the driver accepts it.
void CPropPageChanMPINL2Cfg::OnChangeStationDelayMax() { ChangeNumber(Fields().stationDelayMax, m_nStationDelayMax); }
void CPropPageChanMPINL2Cfg::OnChangeQuietTime() { ChangeNumber(Fields().quietTime, m_nQuietTime); }
void CPropPageChanMPINL2Cfg::OnChangeSetupTime() { ChangeNumber(Fields().setupTime, m_nSetupTime); }
void CPropPageChanMPINL2Cfg::OnChangeTargetRotationTime()
{
    ChangeNumber(Fields().targetRotationTime, m_nTargetRotationTime);
}
void CPropPageChanMPINL2Cfg::OnChangeGapFactor() { ChangeNumber(Fields().gapFactor, m_nGapFactor); }
void CPropPageChanMPINL2Cfg::OnChangeRetries() { ChangeNumber(Fields().retries, m_nRetries); }

// This setter and those for slot time, baud rate and highest station take the value on both ways;
// the remaining seven go through SetOnPPINetLink.
void CPropPageChanMPINL2Cfg::SetOwnAddress(int nValue) { SetNumber(Fields().ownAddress, m_nOwnAddress, nValue); }
void CPropPageChanMPINL2Cfg::SetSlotTime(int nValue) { SetNumber(Fields().slotTime, m_nSlotTime, nValue); }
// nValue is the baud rate itself; the member receives the row found for it.
void CPropPageChanMPINL2Cfg::SetBaudRate(int nValue) { SetListByText(Fields().baudRate, m_nBaudRate, nValue); }
void CPropPageChanMPINL2Cfg::SetHighestStation(int nValue)
{
    SetListByText(Fields().highestStation, m_nHighestStation, nValue);
}
// On the MPI/PB NetLink page this and the setters after it do not take nValue; there the members
// are loaded by OnShowWindow.
void CPropPageChanMPINL2Cfg::SetStationDelayMin(int nValue)
{
    SetOnPPINetLink(Fields().stationDelayMin, m_nStationDelayMin, nValue);
}
void CPropPageChanMPINL2Cfg::SetStationDelayMax(int nValue)
{
    SetOnPPINetLink(Fields().stationDelayMax, m_nStationDelayMax, nValue);
}
void CPropPageChanMPINL2Cfg::SetQuietTime(int nValue) { SetOnPPINetLink(Fields().quietTime, m_nQuietTime, nValue); }
void CPropPageChanMPINL2Cfg::SetSetupTime(int nValue) { SetOnPPINetLink(Fields().setupTime, m_nSetupTime, nValue); }
void CPropPageChanMPINL2Cfg::SetTargetRotationTime(int nValue)
{
    SetOnPPINetLink(Fields().targetRotationTime, m_nTargetRotationTime, nValue);
}
void CPropPageChanMPINL2Cfg::SetGapFactor(int nValue) { SetOnPPINetLink(Fields().gapFactor, m_nGapFactor, nValue); }
void CPropPageChanMPINL2Cfg::SetRetries(int nValue) { SetOnPPINetLink(Fields().retries, m_nRetries, nValue); }

void CPropPageChanMPINL2Cfg::SetOnPPINetLink(const NumberField& field, int& nMember, int nValue)
{
    // On way 5, SetRetries(3) with m_nRetries at 1 drops the 3 and the control shows 1 again. On
    // way 9 the 3 goes to SetNumber with the PPI entry. The refresh also replaces text typed but
    // not yet taken over into a member.
    if (IsPPINetLink())
        SetNumber(field, nMember, nValue);
    else
        UpdateData(FALSE);
}
