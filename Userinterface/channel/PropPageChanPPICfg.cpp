#include "channel/PropPageChanPPICfg.h"
#include "channel/ChannelCfgDlg.h"

IMPLEMENT_DYNAMIC(CPropPageChanPPICfg, CChannelWayPage)

namespace {

using C = CChannelCfgDlg;
using Page = CPropPageChanPPICfg;
using Message = CChannelWayPage::FieldMessage;

constexpr int AREA_DATA_BLOCK = 0;
constexpr int AREA_FLAGS = 1;

constexpr CChannelWayPage::TextListField kComPort{
    IDC_PPI_PORT, ChannelSlot::PortPPI, KVB_PPIPort_dct, CChannelWayPage::SEARCH_COM_PORT,
        Message::Text("Configured COM-Port out of range!"), Message::Text("Configured COM-Port not available!") };
constexpr CChannelWayPage::TextListField kBaudRate{
    IDC_PPI_BAUD, ChannelSlot::BaudPPI, KVB_PPIBaud_dct, CChannelWayPage::SEARCH_DECIMAL,
    Message::DrvError(0xC103031A) };
constexpr CChannelWayPage::NumberField kTimeout{
    IDC_PPI_TIMEOUT, ChannelSlot::TmoPPI, Message::Text("Configured Timeout is out of range!"), 0 };

}

struct CPropPageChanPPICfg::Mapping {
    NumberField area;
    NumberField dbNumber;
    // The number a chosen data block area shows: the one the pane holds, or,
    // when that is no data block number, the fallback, written without a word.
    NumberField chosenDbNumber;
    NumberField index;
    NumberField length;
    int Page::* pArea;
    int Page::* pDbNumber;
    // The number the pane holds for the driver: primary, backup.
    int C::* heldDbNumber[2];
};

namespace {

constexpr Page::Mapping kSm{
    { IDC_PPI_SM_AREA, ChannelSlot::SMTypePPI, Message::Text("Configured SM Mapping area not valid!"),
      AREA_DATA_BLOCK },
    { IDC_PPI_SM_DB, ChannelSlot::SMDBPPI, Message::Text("Configured SM Mapping DB number is out of range!"), 1 },
    { IDC_PPI_SM_DB, ChannelSlot::SMDBPPI, Message::None(), 1 },
    { IDC_PPI_SM_INDEX, ChannelSlot::SMBasePPI, Message::Text("Configured SM Mapping base index is out of range!"), 0 },
    { IDC_PPI_SM_LENGTH, ChannelSlot::SMLenPPI, Message::Text("Configured SM Mapping length is out of range!"), 1 },
    &Page::m_nSmArea, &Page::m_nSmDbNumber, { &C::m_nSMDBPPI, &C::m_nBupSMDBPPI } };

constexpr Page::Mapping kVs{
    { IDC_PPI_VS_AREA, ChannelSlot::VSTypePPI, Message::Text("Configured VS Mapping area not valid!"),
      AREA_DATA_BLOCK },
    { IDC_PPI_VS_DB, ChannelSlot::VSDBPPI, Message::Text("Configured VS Mapping DB number is out of range!"), 1 },
    { IDC_PPI_VS_DB, ChannelSlot::VSDBPPI, Message::None(), 1 },
    { IDC_PPI_VS_INDEX, ChannelSlot::VSBasePPI, Message::Text("Configured VM Mapping base index is out of range!"), 0 },
    { IDC_PPI_VS_LENGTH, ChannelSlot::VSLenPPI, Message::Text("Configured VS Mapping length is out of range!"), 1 },
    &Page::m_nVsArea, &Page::m_nVsDbNumber, { &C::m_nVSDBPPI, &C::m_nBupVSDBPPI } };

}

CPropPageChanPPICfg::CPropPageChanPPICfg(CChannelCfgDlg* pPane)
    : CChannelWayPage(IDD, pPane),
      m_nComPort(-1),
      m_nBaudRate(-1),
      m_nTimeout(0),
      m_nSmArea(-1),
      m_nSmDbNumber(0),
      m_nSmIndex(0),
      m_nSmLength(0),
      m_nVsArea(-1),
      m_nVsDbNumber(0),
      m_nVsIndex(0),
      m_nVsLength(0)
{
}

void CPropPageChanPPICfg::DoDataExchange(CDataExchange* pDX)
{
    CChannelWayPage::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_PPI_PORT, m_nComPort);
    DDX_CBIndex(pDX, IDC_PPI_BAUD, m_nBaudRate);
    DDX_Text(pDX, IDC_PPI_TIMEOUT, m_nTimeout);
    DDX_CBIndex(pDX, IDC_PPI_SM_AREA, m_nSmArea);
    DDX_Text(pDX, IDC_PPI_SM_DB, m_nSmDbNumber);
    DDX_Text(pDX, IDC_PPI_SM_INDEX, m_nSmIndex);
    DDX_Text(pDX, IDC_PPI_SM_LENGTH, m_nSmLength);
    DDX_CBIndex(pDX, IDC_PPI_VS_AREA, m_nVsArea);
    DDX_Text(pDX, IDC_PPI_VS_DB, m_nVsDbNumber);
    DDX_Text(pDX, IDC_PPI_VS_INDEX, m_nVsIndex);
    DDX_Text(pDX, IDC_PPI_VS_LENGTH, m_nVsLength);
}

BEGIN_MESSAGE_MAP(CPropPageChanPPICfg, CChannelWayPage)
    ON_CBN_SELCHANGE(IDC_PPI_PORT, OnChangeComPort)
    ON_CBN_SELCHANGE(IDC_PPI_BAUD, OnChangeBaudRate)
    ON_EN_KILLFOCUS(IDC_PPI_TIMEOUT, OnChangeTimeout)
    ON_CBN_SELCHANGE(IDC_PPI_SM_AREA, OnChangeSmArea)
    ON_EN_KILLFOCUS(IDC_PPI_SM_DB, OnChangeSmDbNumber)
    ON_EN_KILLFOCUS(IDC_PPI_SM_INDEX, OnChangeSmIndex)
    ON_EN_KILLFOCUS(IDC_PPI_SM_LENGTH, OnChangeSmLength)
    ON_CBN_SELCHANGE(IDC_PPI_VS_AREA, OnChangeVsArea)
    ON_EN_KILLFOCUS(IDC_PPI_VS_DB, OnChangeVsDbNumber)
    ON_EN_KILLFOCUS(IDC_PPI_VS_INDEX, OnChangeVsIndex)
    ON_EN_KILLFOCUS(IDC_PPI_VS_LENGTH, OnChangeVsLength)
END_MESSAGE_MAP()

BOOL CPropPageChanPPICfg::OnInitDialog()
{
    CChannelWayPage::OnInitDialog();
    FillList(IDC_PPI_PORT, KVB_PPIPort_dct);
    FillList(IDC_PPI_BAUD, KVB_PPIBaud_dct);
    FillAreaList(IDC_PPI_SM_AREA);
    FillAreaList(IDC_PPI_VS_AREA);
    return TRUE;
}

// The list is sorted, and "Data Block" comes before "Flags": each row is
// its area.
void CPropPageChanPPICfg::FillAreaList(UINT nID)
{
    CComboBox* pList = static_cast<CComboBox*>(GetDlgItem(nID));
    pList->ResetContent();
    pList->SetItemData(pList->AddString("Data Block"), AREA_DATA_BLOCK);
    pList->SetItemData(pList->AddString("Flags"), AREA_FLAGS);
}

void CPropPageChanPPICfg::OnChangeComPort() { ChangeListItem(kComPort, m_nComPort); }
void CPropPageChanPPICfg::OnChangeBaudRate() { ChangeListItem(kBaudRate, m_nBaudRate); }
void CPropPageChanPPICfg::OnChangeTimeout() { ChangeNumber(kTimeout, m_nTimeout); }
void CPropPageChanPPICfg::OnChangeSmArea() { ChangeArea(kSm); }
void CPropPageChanPPICfg::OnChangeSmDbNumber() { ChangeNumber(kSm.dbNumber, m_nSmDbNumber); }
void CPropPageChanPPICfg::OnChangeSmIndex() { ChangeNumber(kSm.index, m_nSmIndex); }
void CPropPageChanPPICfg::OnChangeSmLength() { ChangeNumber(kSm.length, m_nSmLength); }
void CPropPageChanPPICfg::OnChangeVsArea() { ChangeArea(kVs); }
void CPropPageChanPPICfg::OnChangeVsDbNumber() { ChangeNumber(kVs.dbNumber, m_nVsDbNumber); }
void CPropPageChanPPICfg::OnChangeVsIndex() { ChangeNumber(kVs.index, m_nVsIndex); }
void CPropPageChanPPICfg::OnChangeVsLength() { ChangeNumber(kVs.length, m_nVsLength); }

void CPropPageChanPPICfg::SetComPort(int nValue) { SetListByText(kComPort, m_nComPort, nValue); }
void CPropPageChanPPICfg::SetBaudRate(int nValue) { SetListByText(kBaudRate, m_nBaudRate, nValue); }
void CPropPageChanPPICfg::SetTimeout(int nValue) { SetNumber(kTimeout, m_nTimeout, nValue); }
void CPropPageChanPPICfg::SetSmArea(int nValue) { SetArea(kSm, nValue); }
void CPropPageChanPPICfg::SetSmDbNumber(int nValue) { SetDbNumber(kSm, nValue); }
void CPropPageChanPPICfg::SetSmIndex(int nValue) { SetNumber(kSm.index, m_nSmIndex, nValue); }
void CPropPageChanPPICfg::SetSmLength(int nValue) { SetNumber(kSm.length, m_nSmLength, nValue); }
void CPropPageChanPPICfg::SetVsArea(int nValue) { SetArea(kVs, nValue); }
void CPropPageChanPPICfg::SetVsDbNumber(int nValue) { SetDbNumber(kVs, nValue); }
void CPropPageChanPPICfg::SetVsIndex(int nValue) { SetNumber(kVs.index, m_nVsIndex, nValue); }
void CPropPageChanPPICfg::SetVsLength(int nValue) { SetNumber(kVs.length, m_nVsLength, nValue); }

// The user chose an area: once it is written (or put back), the data block
// number follows the area the page holds. The flags disable it at 0 and
// write nothing, so the driver keeps its number for a later data block. A
// data block enables it with the number the driver holds; only where that
// is no data block number is 1 shown and written, so that the field never
// shows what the driver does not hold.
void CPropPageChanPPICfg::ChangeArea(const Mapping& mapping)
{
    ChangeNumber(mapping.area, this->*mapping.pArea);
    BOOL bFlags = this->*mapping.pArea == AREA_FLAGS;
    GetDlgItem(mapping.dbNumber.nID)->EnableWindow(!bFlags);
    if (!bFlags) {
        int nHeld = m_pPane->*mapping.heldDbNumber[m_pPane->m_nEditedSet != 0 ? 1 : 0];
        SetNumber(mapping.chosenDbNumber, this->*mapping.pDbNumber, nHeld);
        return;
    }
    this->*mapping.pDbNumber = 0;
    UpdateData(FALSE);
}

// The pane pushed an area. The flags disable the data block number, which
// then shows 0; the driver keeps its number, as nothing but the area is
// written.
void CPropPageChanPPICfg::SetArea(const Mapping& mapping, int nValue)
{
    BOOL bFlags = nValue == AREA_FLAGS;
    GetDlgItem(mapping.dbNumber.nID)->EnableWindow(!bFlags);
    if (bFlags)
        this->*mapping.pDbNumber = 0;
    SetNumber(mapping.area, this->*mapping.pArea, nValue);
}

// While the area is the flags the field stays at 0 whatever number the
// driver keeps, and nothing is written.
void CPropPageChanPPICfg::SetDbNumber(const Mapping& mapping, int nValue)
{
    if (this->*mapping.pArea == AREA_FLAGS)
        return;
    SetNumber(mapping.dbNumber, this->*mapping.pDbNumber, nValue);
}
