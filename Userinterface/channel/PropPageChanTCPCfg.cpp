/*
 * Links the controls of the page with the channel's connection parameters through one constant
 * descriptor per setting. User changes arrive by the message map and go to ChangeNumber or
 * ChangeListItem; values from the pane go to SetNumber or SetListByValue. Only the connection type
 * is a list, so it alone needs filling at start and has two members, one for the row and one for
 * the value.
 */
#include "channel/PropPageChanTCPCfg.h"
#include "channel/ChannelCfgDlg.h"

IMPLEMENT_DYNAMIC(CPropPageChanTCPCfg, CChannelWayPage)

namespace {

using Page = CChannelWayPage;
using Message = CChannelWayPage::FieldMessage;

constexpr Page::NumberField kTimeout{ IDC_TCP_TIMEOUT, ChannelSlot::TmoTCP,
                                      Message::DrvErrorRange(static_cast<HRESULT>(0xC1030335)), 0 };
constexpr Page::ValueListField kConnType{ IDC_TCP_CONN_TYPE, ChannelSlot::ConnTypeTCPNum,
                                          KVB_TCP_ConnType_dct,
                                              Message::DrvErrorRange(static_cast<HRESULT>(0xC1030379)), 0,
                                          Page::FOCUS_ON_CHANGE };
// The largest gap and the fragmented polling share their code.
constexpr Page::NumberField kMaxGap{ IDC_TCP_MAX_GAP, ChannelSlot::TCPMaxGap,
                                     Message::DrvErrorRange(static_cast<HRESULT>(0xC1030390)), 0 };
// The check box state is written as a number, like the edit fields.
constexpr Page::NumberField kFragmentedPolling{ IDC_TCP_FRAGMENTED, ChannelSlot::TCPOptimizedNum,
                                                Message::DrvErrorRange(static_cast<HRESULT>(0xC1030390)), 0 };

} // namespace

// The edit fields report when they lose the focus, the list and the check box as soon as they are
// used.
BEGIN_MESSAGE_MAP(CPropPageChanTCPCfg, CChannelWayPage)
    ON_EN_KILLFOCUS(IDC_TCP_TIMEOUT, OnChangeTimeout)
    ON_CBN_SELCHANGE(IDC_TCP_CONN_TYPE, OnChangeConnType)
    ON_BN_CLICKED(IDC_TCP_FRAGMENTED, OnChangeFragmentedPolling)
    ON_EN_KILLFOCUS(IDC_TCP_MAX_GAP, OnChangeMaxGap)
END_MESSAGE_MAP()

CPropPageChanTCPCfg::CPropPageChanTCPCfg(CChannelCfgDlg* pPane)
    : CChannelWayPage(IDD, pPane)
{
}

BOOL CPropPageChanTCPCfg::OnInitDialog()
{
    CChannelWayPage::OnInitDialog();
    // Filled from the table that kConnType names, so that rows in the list and in the descriptor
    // agree.
    FillList(IDC_TCP_CONN_TYPE, KVB_TCP_ConnType_dct);
    return TRUE;
}

void CPropPageChanTCPCfg::DoDataExchange(CDataExchange* pDX)
{
    CChannelWayPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_TCP_TIMEOUT, m_nTimeout);
    // Only the row is exchanged with the control; m_nConnType takes no part here.
    DDX_CBIndex(pDX, IDC_TCP_CONN_TYPE, m_nConnTypeRow);
    DDX_Check(pDX, IDC_TCP_FRAGMENTED, m_nFragmentedPolling);
    DDX_Text(pDX, IDC_TCP_MAX_GAP, m_nMaxGap);
}

void CPropPageChanTCPCfg::OnChangeTimeout()
{
    ChangeNumber(kTimeout, m_nTimeout);
}

void CPropPageChanTCPCfg::OnChangeConnType()
{
    ChangeListItem(kConnType, m_nConnTypeRow);
}

void CPropPageChanTCPCfg::OnChangeFragmentedPolling()
{
    ChangeNumber(kFragmentedPolling, m_nFragmentedPolling);
}

void CPropPageChanTCPCfg::OnChangeMaxGap()
{
    ChangeNumber(kMaxGap, m_nMaxGap);
}

void CPropPageChanTCPCfg::SetTimeout(int nValue)
{
    SetNumber(kTimeout, m_nTimeout, nValue);
}

BOOL CPropPageChanTCPCfg::SetConnType(int nValue)
{
    // nValue is the connection type itself and not a row. The result is handed back so that the
    // caller learns how the call went, which the other setters here do not report.
    return SetListByValue(kConnType, m_nConnTypeRow, m_nConnType, nValue);
}

void CPropPageChanTCPCfg::SetMaxGap(int nValue)
{
    SetNumber(kMaxGap, m_nMaxGap, nValue);
}

void CPropPageChanTCPCfg::SetFragmentedPolling(int nValue)
{
    SetNumber(kFragmentedPolling, m_nFragmentedPolling, nValue);
}
