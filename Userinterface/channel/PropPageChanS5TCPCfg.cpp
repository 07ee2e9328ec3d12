/*
 * Links a single timeout field with its channel parameter: leaving the field passes the user's
 * number to ChangeNumber, and a value pushed by the pane goes through SetNumber, both with the
 * same descriptor.
 */
#include "channel/PropPageChanS5TCPCfg.h"
#include "channel/ChannelCfgDlg.h"

IMPLEMENT_DYNAMIC(CPropPageChanS5TCPCfg, CChannelWayPage)

namespace {

using Page = CChannelWayPage;

constexpr Page::NumberField kTimeout{ IDC_S5TCP_TIMEOUT, ChannelSlot::S5TCPTimeout,
                                      Page::FieldMessage::DrvErrorRange(static_cast<HRESULT>(0xC1030335)), 0 };

} // namespace

BEGIN_MESSAGE_MAP(CPropPageChanS5TCPCfg, CChannelWayPage)
    ON_EN_KILLFOCUS(IDC_S5TCP_TIMEOUT, OnChangeTimeout)
END_MESSAGE_MAP()

CPropPageChanS5TCPCfg::CPropPageChanS5TCPCfg(CChannelCfgDlg* pPane)
    : CChannelWayPage(IDD, pPane)
{
}

void CPropPageChanS5TCPCfg::DoDataExchange(CDataExchange* pDX)
{
    CChannelWayPage::DoDataExchange(pDX);
    // The member is an int, so MFC rejects text that is no number during the exchange.
    DDX_Text(pDX, IDC_S5TCP_TIMEOUT, m_nTimeout);
}

void CPropPageChanS5TCPCfg::OnChangeTimeout()
{
    ChangeNumber(kTimeout, m_nTimeout);
}

void CPropPageChanS5TCPCfg::SetTimeout(int nValue)
{
    SetNumber(kTimeout, m_nTimeout, nValue);
}
