/*
 * Runs a page with a board list and a timeout field. User changes go from the message map through
 * the OnChange handlers to the base class, together with the constant that describes the field.
 * Values from the pane come in through SetBoard and SetTimeout. Both directions share m_nBoard and
 * m_nTimeout, which DoDataExchange exchanges with the controls.
 */
#include "channel/PropPageChanFMSCifCfg.h"
#include "channel/ChannelCfgDlg.h"

IMPLEMENT_DYNAMIC(CPropPageChanFMSCifCfg, CChannelWayPage)

namespace {

using Page = CChannelWayPage;
using Message = CChannelWayPage::FieldMessage;

// Only the user's choice of a board uses its writer.
constexpr Page::ValueListField kBoard{ IDC_FMS_BOARD, ChannelSlot::BoardFMSCif, KVB_FMSCifBoard_dct,
                                       Message::None(), 0 };
constexpr Page::NumberField kTimeout{ IDC_FMS_TIMEOUT, ChannelSlot::TmoFMSCif,
                                      Message::DrvErrorRange(static_cast<HRESULT>(0xC103037B)), 500 };

} // namespace

// The timeout is handled when its field loses the focus, not at each keystroke.
BEGIN_MESSAGE_MAP(CPropPageChanFMSCifCfg, CChannelWayPage)
    ON_CBN_SELCHANGE(IDC_FMS_BOARD, OnChangeBoard)
    ON_EN_KILLFOCUS(IDC_FMS_TIMEOUT, OnChangeTimeout)
END_MESSAGE_MAP()

CPropPageChanFMSCifCfg::CPropPageChanFMSCifCfg(CChannelCfgDlg* pPane)
    : CChannelWayPage(IDD, pPane)
{
}

BOOL CPropPageChanFMSCifCfg::OnInitDialog()
{
    CChannelWayPage::OnInitDialog();
    // Must be the table that kBoard and SetBoard use, because m_nBoard is a row number in it.
    FillList(IDC_FMS_BOARD, KVB_FMSCifBoard_dct);
    return TRUE;
}

void CPropPageChanFMSCifCfg::DoDataExchange(CDataExchange* pDX)
{
    CChannelWayPage::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_FMS_BOARD, m_nBoard);
    DDX_Text(pDX, IDC_FMS_TIMEOUT, m_nTimeout);
}

void CPropPageChanFMSCifCfg::OnChangeBoard()
{
    ChangeListItem(kBoard, m_nBoard);
}

void CPropPageChanFMSCifCfg::OnChangeTimeout()
{
    ChangeNumber(kTimeout, m_nTimeout);
}

void CPropPageChanFMSCifCfg::SetBoard(int nValue)
{
    // A board's value is its row; a value without a row selects none.
    SetListByIndex(m_nBoard, DctIndexFromValue(KVB_FMSCifBoard_dct, nValue));
}

void CPropPageChanFMSCifCfg::SetTimeout(int nValue)
{
    SetNumber(kTimeout, m_nTimeout, nValue);
}
