/*
 * Links each control of the page with one channel parameter. A constant descriptor per setting
 * names the control, the parameter's slot and the message to show, and both directions use it: a
 * user's change goes through ChangeListItem or ChangeNumber, a value pushed by the pane through
 * SetListByText or SetNumber. The list members hold rows and not values, so OnInitDialog fills
 * each list from the same table that its descriptor names.
 */
#include "channel/PropPageChanMPISerCfg.h"
#include "channel/ChannelCfgDlg.h"

IMPLEMENT_DYNAMIC(CPropPageChanMPISerCfg, CChannelWayPage)

namespace {

using C = CChannelCfgDlg;
using Page = CChannelWayPage;
using Message = CChannelWayPage::FieldMessage;

// Two messages tell a port number out of range from a port that is not available. This is also the
// only list here that is not searched with SEARCH_DECIMAL.
constexpr Page::TextListField kComPort{
    IDC_MPISER_PORT, ChannelSlot::PortMPISer, KVB_MPISerPort_dct, Page::SEARCH_COM_PORT,
        Message::Text("Configured COM-Port out of range!"), Message::Text("Configured COM-Port not available!") };
// The lower and the upper baud rate share one table, so a given row means the same rate in both
// lists; only the control, the slot and the error code differ.
constexpr Page::TextListField kMinBaudRate{
    IDC_MPISER_MIN_BAUD, ChannelSlot::MinBaudMPISer, KVB_MPISerCOMBaud_dct, Page::SEARCH_DECIMAL,
    Message::DrvError(0xC1030331) };
constexpr Page::TextListField kMaxBaudRate{
    IDC_MPISER_MAX_BAUD, ChannelSlot::MaxBaudMPISer, KVB_MPISerCOMBaud_dct, Page::SEARCH_DECIMAL,
    Message::DrvError(0xC1030332) };
constexpr Page::NumberField kOwnAddress{
    IDC_MPISER_OWN_ADDRESS, ChannelSlot::OwnAddrMPISer, Message::DrvErrorRange(0xC103032A), 0 };
constexpr Page::NumberField kTimeout{
    IDC_MPISER_TIMEOUT, ChannelSlot::TmoMPISer, Message::DrvErrorRange(0xC103032B), 0 };
// The check box is treated as a number, so it needs no helper of its own.
constexpr Page::NumberField kOnlyMaster{
    IDC_MPISER_ONLY_MASTER, ChannelSlot::OnlyMstMPISer, Message::DrvError(0xC1030330), 0 };
constexpr Page::TextListField kMpiBaudRate{
    IDC_MPISER_MPI_BAUD, ChannelSlot::MPIBaudMPISer, KVB_MPISerMPIBaud_dct, Page::SEARCH_DECIMAL,
    Message::DrvError(0xC103032C) };
constexpr Page::TextListField kHighestStation{
    IDC_MPISER_HSA, ChannelSlot::HSAMPISer, KVB_MPISerHSA_dct, Page::SEARCH_DECIMAL,
    Message::DrvError(0xC103032D) };

}

// A row of -1 selects nothing in a combo box, so the lists show no choice until a row is set.
CPropPageChanMPISerCfg::CPropPageChanMPISerCfg(CChannelCfgDlg* pPane)
    : CChannelWayPage(IDD, pPane),
      m_nComPort(-1),
      m_nMinBaudRate(-1),
      m_nMaxBaudRate(-1),
      m_nOwnAddress(0),
      m_nTimeout(0),
      m_bOnlyMaster(0),
      m_nMpiBaudRate(-1),
      m_nHighestStation(-1)
{
}

void CPropPageChanMPISerCfg::DoDataExchange(CDataExchange* pDX)
{
    CChannelWayPage::DoDataExchange(pDX);
    // The row index is exchanged, not the text: choosing the third entry stores 2. Reordering a
    // table therefore changes what a row stands for.
    DDX_CBIndex(pDX, IDC_MPISER_PORT, m_nComPort);
    DDX_CBIndex(pDX, IDC_MPISER_MIN_BAUD, m_nMinBaudRate);
    DDX_CBIndex(pDX, IDC_MPISER_MAX_BAUD, m_nMaxBaudRate);
    // Text that is no number makes MFC report it and abort the exchange, so the transfers below do
    // not run in that case.
    DDX_Text(pDX, IDC_MPISER_OWN_ADDRESS, m_nOwnAddress);
    DDX_Text(pDX, IDC_MPISER_TIMEOUT, m_nTimeout);
    DDX_Check(pDX, IDC_MPISER_ONLY_MASTER, m_bOnlyMaster);
    DDX_CBIndex(pDX, IDC_MPISER_MPI_BAUD, m_nMpiBaudRate);
    DDX_CBIndex(pDX, IDC_MPISER_HSA, m_nHighestStation);
}

// Lists and the check box act at once. The edit fields wait until they lose the focus, so a
// half-typed number is not passed on.
BEGIN_MESSAGE_MAP(CPropPageChanMPISerCfg, CChannelWayPage)
    ON_CBN_SELCHANGE(IDC_MPISER_PORT, OnChangeComPort)
    ON_CBN_SELCHANGE(IDC_MPISER_MIN_BAUD, OnChangeMinBaudRate)
    ON_CBN_SELCHANGE(IDC_MPISER_MAX_BAUD, OnChangeMaxBaudRate)
    ON_EN_KILLFOCUS(IDC_MPISER_OWN_ADDRESS, OnChangeOwnAddress)
    ON_EN_KILLFOCUS(IDC_MPISER_TIMEOUT, OnChangeTimeout)
    ON_BN_CLICKED(IDC_MPISER_ONLY_MASTER, OnChangeOnlyMaster)
    ON_CBN_SELCHANGE(IDC_MPISER_MPI_BAUD, OnChangeMpiBaudRate)
    ON_CBN_SELCHANGE(IDC_MPISER_HSA, OnChangeHighestStation)
END_MESSAGE_MAP()

BOOL CPropPageChanMPISerCfg::OnInitDialog()
{
    CChannelWayPage::OnInitDialog();
    // A combo box can only select a row it already holds, so the lists are filled here, before a
    // row is shown.
    FillList(IDC_MPISER_PORT, KVB_MPISerPort_dct);
    FillList(IDC_MPISER_MIN_BAUD, KVB_MPISerCOMBaud_dct);
    FillList(IDC_MPISER_MAX_BAUD, KVB_MPISerCOMBaud_dct);
    FillList(IDC_MPISER_MPI_BAUD, KVB_MPISerMPIBaud_dct);
    FillList(IDC_MPISER_HSA, KVB_MPISerHSA_dct);
    return TRUE;
}

// Descriptor and member must belong to the same setting. All the members are plain int, so the
// compiler does not notice a mixed-up pair.
void CPropPageChanMPISerCfg::OnChangeComPort() { ChangeListItem(kComPort, m_nComPort); }
void CPropPageChanMPISerCfg::OnChangeMinBaudRate() { ChangeListItem(kMinBaudRate, m_nMinBaudRate); }
void CPropPageChanMPISerCfg::OnChangeMaxBaudRate() { ChangeListItem(kMaxBaudRate, m_nMaxBaudRate); }
void CPropPageChanMPISerCfg::OnChangeOwnAddress() { ChangeNumber(kOwnAddress, m_nOwnAddress); }
void CPropPageChanMPISerCfg::OnChangeTimeout() { ChangeNumber(kTimeout, m_nTimeout); }
void CPropPageChanMPISerCfg::OnChangeOnlyMaster() { ChangeNumber(kOnlyMaster, m_bOnlyMaster); }
void CPropPageChanMPISerCfg::OnChangeMpiBaudRate() { ChangeListItem(kMpiBaudRate, m_nMpiBaudRate); }
void CPropPageChanMPISerCfg::OnChangeHighestStation() { ChangeListItem(kHighestStation, m_nHighestStation); }

// The setters for lists take the setting's value, not its row: a pushed 3 does not mean the fourth
// entry.
void CPropPageChanMPISerCfg::SetComPort(int nValue) { SetListByText(kComPort, m_nComPort, nValue); }
void CPropPageChanMPISerCfg::SetMinBaudRate(int nValue) { SetListByText(kMinBaudRate, m_nMinBaudRate, nValue); }
void CPropPageChanMPISerCfg::SetMaxBaudRate(int nValue) { SetListByText(kMaxBaudRate, m_nMaxBaudRate, nValue); }
void CPropPageChanMPISerCfg::SetOwnAddress(int nValue) { SetNumber(kOwnAddress, m_nOwnAddress, nValue); }
void CPropPageChanMPISerCfg::SetTimeout(int nValue) { SetNumber(kTimeout, m_nTimeout, nValue); }
void CPropPageChanMPISerCfg::SetOnlyMaster(int nValue) { SetNumber(kOnlyMaster, m_bOnlyMaster, nValue); }
void CPropPageChanMPISerCfg::SetMpiBaudRate(int nValue) { SetListByText(kMpiBaudRate, m_nMpiBaudRate, nValue); }
void CPropPageChanMPISerCfg::SetHighestStation(int nValue)
{
    SetListByText(kHighestStation, m_nHighestStation, nValue);
}
