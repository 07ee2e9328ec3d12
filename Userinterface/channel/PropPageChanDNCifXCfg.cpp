#include "PropPageChanDNCifXCfg.h"
#include "ChannelCfgDlg.h"

IMPLEMENT_DYNAMIC(CPropPageChanDNCifXCfg, CCifXWayPage)

namespace {

using Message = CChannelWayPage::FieldMessage;

constexpr CifXFields kFields{
    KVB_DNCifXBoard_dct,
    { IDC_DNCIFX_BOARD, &CChannelCfgDlg::OnBoardDNCifXChanged, KVB_DNCifXBoard_dct, 0, 3, Message::None(), 0 },
    { IDC_DNCIFX_TIMEOUT, &CChannelCfgDlg::OnTmoDNCifXChanged, 500, 19999,
      Message::DrvErrorRange(static_cast<HRESULT>(0xC1030397)), 500 },
    { IDC_DNCIFX_BUS_STARTUP, &CChannelCfgDlg::OnBusStartupDNCifXChanged, 0, 1,
      Message::DrvError(static_cast<HRESULT>(0xC1030398)), 0 },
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
