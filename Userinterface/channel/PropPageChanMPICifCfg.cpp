/*
 * Runs the page for the board, addressing, timing and profile settings of the MPI CIF way.
 * Constants describe each field, and the handlers and setters only pair such a constant with its
 * member and call the base class. User changes go through the OnChange handlers, the pane's values
 * through the Set operations. The lists are exchanged as row numbers, so a value must first be
 * turned into a row, except for the board.
 */
#include "channel/PropPageChanMPICifCfg.h"
#include "channel/ChannelCfgDlg.h"

IMPLEMENT_DYNAMIC(CPropPageChanMPICifCfg, CChannelWayPage)

namespace {

using C = CChannelCfgDlg;
using Page = CChannelWayPage;
using Message = CChannelWayPage::FieldMessage;

// The board's row is its number: the pane's value is only stored.
constexpr Page::TextListField kBoard{
    IDC_MPICIF_BOARD, ChannelSlot::BoardMPICif, KVB_MPICifBoard_dct, Page::SEARCH_ROW_TEXT, Message::None() };
constexpr Page::NumberField kOwnAddress{
    IDC_MPICIF_OWN_ADDRESS, ChannelSlot::OwnAddrMPICif, Message::DrvErrorRange(0xC103032A), 0 };
constexpr Page::NumberField kTimeout{
    IDC_MPICIF_TIMEOUT, ChannelSlot::TmoMPICif, Message::DrvErrorRange(0xC103032B), 500 };
constexpr Page::NumberField kOnlyMaster{
    IDC_MPICIF_ONLY_MASTER, ChannelSlot::OnlyMstMPICif, Message::DrvError(0xC1030330), 0 };
// The pane's value is looked up in the texts of the list, so it is not a row number; the same
// holds for kHighestStation.
constexpr Page::TextListField kBaudRate{
    IDC_MPICIF_BAUD, ChannelSlot::MPIBaudMPICif, KVB_MPICifBaud_dct, Page::SEARCH_DECIMAL,
    Message::DrvError(0xC103032C) };
constexpr Page::TextListField kHighestStation{
    IDC_MPICIF_HSA, ChannelSlot::HSAMPICif, KVB_MPICifHSA_dct, Page::SEARCH_DECIMAL,
    Message::DrvError(0xC103032D) };
// The profile 2 lies in the range but has no row: it is taken with none selected.
constexpr Page::ValueListField kProfile{
    IDC_MPICIF_PROFILE, ChannelSlot::ProfileMPICifNum, KVB_MPICIF_Profile_dct, Message::DrvErrorRange(0xC1030385), 0,
        Page::FOCUS_ON_CHANGE };
// Like kProfile, this list is searched by value and keeps row and value in separate members.
constexpr Page::ValueListField kConnType{
    IDC_MPICIF_CONN_TYPE, ChannelSlot::ConnTypeMPICifNum, KVB_MPICIF_ConnType_dct, Message::DrvErrorRange(0xC1030378),
        0, Page::FOCUS_ON_CHANGE };

}

// The lists searched by text and the board start with no selection (-1), while profile and
// ConnType start on their first row (0).
CPropPageChanMPICifCfg::CPropPageChanMPICifCfg(CChannelCfgDlg* pPane)
    : CChannelWayPage(IDD, pPane),
      m_nBoard(-1),
      m_nOwnAddress(0),
      m_nTimeout(0),
      m_bOnlyMaster(0),
      m_nBaudRate(-1),
      m_nHighestStation(-1),
      m_nProfileRow(0),
      m_nProfile(0),
      m_nConnTypeRow(0),
      m_nConnType(0)
{
}

void CPropPageChanMPICifCfg::DoDataExchange(CDataExchange* pDX)
{
    CChannelWayPage::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_MPICIF_BOARD, m_nBoard);
    // When saving, a text that is not a number ends the exchange here: m_nBoard is already new,
    // while the timeout and all members after it keep their old values.
    DDX_Text(pDX, IDC_MPICIF_OWN_ADDRESS, m_nOwnAddress);
    DDX_Text(pDX, IDC_MPICIF_TIMEOUT, m_nTimeout);
    DDX_Check(pDX, IDC_MPICIF_ONLY_MASTER, m_bOnlyMaster);
    DDX_CBIndex(pDX, IDC_MPICIF_BAUD, m_nBaudRate);
    DDX_CBIndex(pDX, IDC_MPICIF_HSA, m_nHighestStation);
    // Only the rows of profile and ConnType are exchanged; m_nProfile and m_nConnType have no
    // control of their own.
    DDX_CBIndex(pDX, IDC_MPICIF_PROFILE, m_nProfileRow);
    DDX_CBIndex(pDX, IDC_MPICIF_CONN_TYPE, m_nConnTypeRow);
}

// Edit fields report when they lose the focus, so a half-typed number is not passed on; lists and
// the check box report at once.
BEGIN_MESSAGE_MAP(CPropPageChanMPICifCfg, CChannelWayPage)
    ON_CBN_SELCHANGE(IDC_MPICIF_BOARD, OnChangeBoard)
    ON_EN_KILLFOCUS(IDC_MPICIF_OWN_ADDRESS, OnChangeOwnAddress)
    ON_EN_KILLFOCUS(IDC_MPICIF_TIMEOUT, OnChangeTimeout)
    ON_BN_CLICKED(IDC_MPICIF_ONLY_MASTER, OnChangeOnlyMaster)
    ON_CBN_SELCHANGE(IDC_MPICIF_BAUD, OnChangeBaudRate)
    ON_CBN_SELCHANGE(IDC_MPICIF_HSA, OnChangeHighestStation)
    ON_CBN_SELCHANGE(IDC_MPICIF_PROFILE, OnChangeProfile)
    ON_CBN_SELCHANGE(IDC_MPICIF_CONN_TYPE, OnChangeConnType)
END_MESSAGE_MAP()

BOOL CPropPageChanMPICifCfg::OnInitDialog()
{
    CChannelWayPage::OnInitDialog();
    // Each list must be filled from the same table that its field constant names, or a selected
    // row would stand for a different entry there.
    FillList(IDC_MPICIF_BOARD, KVB_MPICifBoard_dct);
    FillList(IDC_MPICIF_BAUD, KVB_MPICifBaud_dct);
    FillList(IDC_MPICIF_HSA, KVB_MPICifHSA_dct);
    FillList(IDC_MPICIF_PROFILE, KVB_MPICIF_Profile_dct);
    FillList(IDC_MPICIF_CONN_TYPE, KVB_MPICIF_ConnType_dct);
    return TRUE;
}

void CPropPageChanMPICifCfg::OnChangeBoard() { ChangeListItem(kBoard, m_nBoard); }
void CPropPageChanMPICifCfg::OnChangeOwnAddress() { ChangeNumber(kOwnAddress, m_nOwnAddress); }
void CPropPageChanMPICifCfg::OnChangeTimeout() { ChangeNumber(kTimeout, m_nTimeout); }
void CPropPageChanMPICifCfg::OnChangeOnlyMaster() { ChangeNumber(kOnlyMaster, m_bOnlyMaster); }
void CPropPageChanMPICifCfg::OnChangeBaudRate() { ChangeListItem(kBaudRate, m_nBaudRate); }
void CPropPageChanMPICifCfg::OnChangeHighestStation() { ChangeListItem(kHighestStation, m_nHighestStation); }
// Passes the row, not m_nProfile: the selection that the exchange delivers is a row number, and
// kProfile holds the table that gives its value.
void CPropPageChanMPICifCfg::OnChangeProfile() { ChangeListItem(kProfile, m_nProfileRow); }
void CPropPageChanMPICifCfg::OnChangeConnType() { ChangeListItem(kConnType, m_nConnTypeRow); }

// No look-up is needed, as the board's number is its row: SetBoard(2) stands for row 2.
void CPropPageChanMPICifCfg::SetBoard(int nValue) { SetListByIndex(m_nBoard, nValue); }
void CPropPageChanMPICifCfg::SetOwnAddress(int nValue) { SetNumber(kOwnAddress, m_nOwnAddress, nValue); }
void CPropPageChanMPICifCfg::SetTimeout(int nValue) { SetNumber(kTimeout, m_nTimeout, nValue); }
void CPropPageChanMPICifCfg::SetOnlyMaster(int nValue) { SetNumber(kOnlyMaster, m_bOnlyMaster, nValue); }
// m_nBaudRate receives a row, not the rate itself, so it must not be read as a baud rate.
void CPropPageChanMPICifCfg::SetBaudRate(int nValue) { SetListByText(kBaudRate, m_nBaudRate, nValue); }
void CPropPageChanMPICifCfg::SetHighestStation(int nValue)
{
    SetListByText(kHighestStation, m_nHighestStation, nValue);
}

BOOL CPropPageChanMPICifCfg::SetConnType(int nValue)
{
    // Hands the result of SetListByValue to the caller, which the setters returning void do not
    // do.
    return SetListByValue(kConnType, m_nConnTypeRow, m_nConnType, nValue);
}

BOOL CPropPageChanMPICifCfg::SetProfile(int nValue)
{
    // Row and value are both passed because they can differ: for the profile 2 there is a value
    // but no row to select.
    return SetListByValue(kProfile, m_nProfileRow, m_nProfile, nValue);
}
