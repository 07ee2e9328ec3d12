/*
 * Supplies the shared cifX page with the DP controls, slots, board list and error codes; the
 * behaviour itself is inherited.
 */
#include "channel/PropPageChanDPCifXCfg.h"
#include "channel/ChannelCfgDlg.h"

IMPLEMENT_DYNAMIC(CPropPageChanDPCifXCfg, CCifXWayPage)

namespace {

using Message = CChannelWayPage::FieldMessage;

constexpr CifXFields kFields{
    KVB_DPCifXBoard_dct,
    { IDC_DPCIFX_BOARD, ChannelSlot::BoardDPCifX, KVB_DPCifXBoard_dct, Message::None(), 0 },
    { IDC_DPCIFX_TIMEOUT, ChannelSlot::TmoDPCifX, Message::DrvErrorRange(static_cast<HRESULT>(0xC103037E)), 500 },
    { IDC_DPCIFX_BUS_STARTUP, ChannelSlot::BusStartupDPCifX, Message::DrvError(static_cast<HRESULT>(0xC103037F)), 0 },
};

} // namespace

// The timeout is taken when its field loses the focus, so a half-typed number is not passed on;
// the board and the check box react at once.
BEGIN_MESSAGE_MAP(CPropPageChanDPCifXCfg, CCifXWayPage)
    ON_CBN_SELCHANGE(IDC_DPCIFX_BOARD, OnChangeBoard)
    ON_EN_KILLFOCUS(IDC_DPCIFX_TIMEOUT, OnChangeTimeout)
    ON_BN_CLICKED(IDC_DPCIFX_BUS_STARTUP, OnChangeBusStartup)
END_MESSAGE_MAP()

CPropPageChanDPCifXCfg::CPropPageChanDPCifXCfg(CChannelCfgDlg* pPane)
    : CCifXWayPage(IDD, pPane, kFields)
{
}
