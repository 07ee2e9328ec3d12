/*
 * Supplies the shared cifX page with the DeviceNet controls, slots, board list and error codes;
 * the behaviour itself is inherited.
 */
#include "channel/PropPageChanDNCifXCfg.h"
#include "channel/ChannelCfgDlg.h"

IMPLEMENT_DYNAMIC(CPropPageChanDNCifXCfg, CCifXWayPage)

namespace {

using Message = CChannelWayPage::FieldMessage;

// The board list is named twice, once for filling and look-up and once in the board field. Both
// must be the same table, so that row numbers agree.
constexpr CifXFields kFields{
    KVB_DNCifXBoard_dct,
    { IDC_DNCIFX_BOARD, ChannelSlot::BoardDNCifX, KVB_DNCifXBoard_dct, Message::None(), 0 },
    { IDC_DNCIFX_TIMEOUT, ChannelSlot::TmoDNCifX, Message::DrvErrorRange(static_cast<HRESULT>(0xC1030397)), 500 },
    { IDC_DNCIFX_BUS_STARTUP, ChannelSlot::BusStartupDNCifX, Message::DrvError(static_cast<HRESULT>(0xC1030398)), 0 },
};

} // namespace

BEGIN_MESSAGE_MAP(CPropPageChanDNCifXCfg, CCifXWayPage)
    ON_CBN_SELCHANGE(IDC_DNCIFX_BOARD, OnChangeBoard)
    ON_EN_KILLFOCUS(IDC_DNCIFX_TIMEOUT, OnChangeTimeout)
    ON_BN_CLICKED(IDC_DNCIFX_BUS_STARTUP, OnChangeBusStartup)
END_MESSAGE_MAP()

CPropPageChanDNCifXCfg::CPropPageChanDNCifXCfg(CChannelCfgDlg* pPane)
    : CCifXWayPage(IDD, pPane, kFields)
{
}
