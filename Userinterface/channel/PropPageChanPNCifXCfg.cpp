/*
 * Supplies CCifXWayPage with the control IDs, parameter slots and messages of this page. The class
 * adds only its constructor and message map; the handlers named there are inherited and work on
 * the fields handed over through the constructor.
 */
#include "channel/PropPageChanPNCifXCfg.h"
#include "channel/ChannelCfgDlg.h"

IMPLEMENT_DYNAMIC(CPropPageChanPNCifXCfg, CCifXWayPage)

namespace {

using Message = CChannelWayPage::FieldMessage;

// The board table is named twice and has to be the same in both places.
constexpr CifXFields kFields{
    KVB_PNCifXBoard_dct,
    { IDC_PNCIFX_BOARD, ChannelSlot::BoardPNCifX, KVB_PNCifXBoard_dct, Message::None(), 0 },
    { IDC_PNCIFX_TIMEOUT, ChannelSlot::TmoPNCifX, Message::DrvErrorRange(static_cast<HRESULT>(0xC1030383)), 500 },
    { IDC_PNCIFX_BUS_STARTUP, ChannelSlot::BusStartupPNCifX, Message::DrvError(static_cast<HRESULT>(0xC1030384)), 0 },
};

} // namespace

BEGIN_MESSAGE_MAP(CPropPageChanPNCifXCfg, CCifXWayPage)
    ON_CBN_SELCHANGE(IDC_PNCIFX_BOARD, OnChangeBoard)
    ON_EN_KILLFOCUS(IDC_PNCIFX_TIMEOUT, OnChangeTimeout)
    ON_BN_CLICKED(IDC_PNCIFX_BUS_STARTUP, OnChangeBusStartup)
END_MESSAGE_MAP()

CPropPageChanPNCifXCfg::CPropPageChanPNCifXCfg(CChannelCfgDlg* pPane)
    : CCifXWayPage(IDD, pPane, kFields)
{
}
