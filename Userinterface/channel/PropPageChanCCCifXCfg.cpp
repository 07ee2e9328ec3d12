/*
 * Supplies the shared cifX page with the CC-Link controls, slots, board list and error codes, and
 * sends the three notifications straight to the inherited handlers.
 */
#include "channel/PropPageChanCCCifXCfg.h"
#include "channel/ChannelCfgDlg.h"

IMPLEMENT_DYNAMIC(CPropPageChanCCCifXCfg, CCifXWayPage)

namespace {

using Message = CChannelWayPage::FieldMessage;

// The base class keeps a reference to this table, not a copy, so it must stay a constant with
// static storage.
constexpr CifXFields kFields{
    KVB_CCCifXBoard_dct,
    { IDC_CCCIFX_BOARD, ChannelSlot::BoardCCCifX, KVB_CCCifXBoard_dct, Message::None(), 0 },
    { IDC_CCCIFX_TIMEOUT, ChannelSlot::TmoCCCifX, Message::DrvErrorRange(static_cast<HRESULT>(0xC1030395)), 500 },
    { IDC_CCCIFX_BUS_STARTUP, ChannelSlot::BusStartupCCCifX, Message::DrvError(static_cast<HRESULT>(0xC1030396)), 0 },
};

} // namespace

BEGIN_MESSAGE_MAP(CPropPageChanCCCifXCfg, CCifXWayPage)
    ON_CBN_SELCHANGE(IDC_CCCIFX_BOARD, OnChangeBoard)
    ON_EN_KILLFOCUS(IDC_CCCIFX_TIMEOUT, OnChangeTimeout)
    ON_BN_CLICKED(IDC_CCCIFX_BUS_STARTUP, OnChangeBusStartup)
END_MESSAGE_MAP()

CPropPageChanCCCifXCfg::CPropPageChanCCCifXCfg(CChannelCfgDlg* pPane)
    : CCifXWayPage(IDD, pPane, kFields)
{
}
