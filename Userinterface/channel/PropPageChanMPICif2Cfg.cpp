/*
 * Shows and edits eight bus parameters, driven by a table that ties each control to its page
 * member and to the pane's value. When the page is shown, OnShowWindow loads the members from the
 * pane or zeroes them, and DoDataExchange carries them to the controls. A user's edit goes the
 * other way, through an OnChange handler and ChangeNumber.
 */
#include "channel/PropPageChanMPICif2Cfg.h"
#include "channel/ChannelCfgDlg.h"

IMPLEMENT_DYNAMIC(CPropPageChanMPICif2Cfg, CChannelWayPage)

namespace {

using C = CChannelCfgDlg;
using Page = CPropPageChanMPICif2Cfg;

// Compared with the pane's m_nProfileMPICifNum; it must stay equal to the value that the profile
// list gives to "User".
constexpr int kUserProfile = 4;

// One bus parameter: its field, its member on the page and the pane's value.
struct BusParameter {
    // The pointers to members let one loop serve all parameters: they name a member of the class
    // and are bound to this page or to the pane only where they are used.
    CChannelWayPage::NumberField field;
    int Page::* pMember;
    int C::* pPaneValue;
};

// Only the control and the slot are given here and in the entries below; the rest of the field is
// left to its defaults.
constexpr BusParameter kSlotTime{ { IDC_MPICIF_SLOT_TIME, ChannelSlot::MPICifSlotTime },
                                  &Page::m_nSlotTime, &C::m_nMPICifSlotTime };
constexpr BusParameter kStationDelayMin{ { IDC_MPICIF_STAT_DLY_MIN, ChannelSlot::MPICifStatDlyMin },
                                         &Page::m_nStationDelayMin, &C::m_nMPICifStatDlyMin };
constexpr BusParameter kStationDelayMax{ { IDC_MPICIF_STAT_DLY_MAX, ChannelSlot::MPICifStatDlyMax },
                                         &Page::m_nStationDelayMax, &C::m_nMPICifStatDlyMax };
constexpr BusParameter kQuietTime{ { IDC_MPICIF_QUIET_TIME, ChannelSlot::MPICifQuietTime },
                                   &Page::m_nQuietTime, &C::m_nMPICifQuietTime };
constexpr BusParameter kSetupTime{ { IDC_MPICIF_SETUP_TIME, ChannelSlot::MPICifSetupTime },
                                   &Page::m_nSetupTime, &C::m_nMPICifSetupTime };
constexpr BusParameter kTargetRotationTime{ { IDC_MPICIF_TR_TIME, ChannelSlot::MPICifTRTime },
                                            &Page::m_nTargetRotationTime, &C::m_nMPICifTRTime };
constexpr BusParameter kGapFactor{ { IDC_MPICIF_GAP, ChannelSlot::MPICifGap },
                                   &Page::m_nGapFactor, &C::m_nMPICifGap };
constexpr BusParameter kRetries{ { IDC_MPICIF_RETRIES, ChannelSlot::MPICifRetries },
                                 &Page::m_nRetries, &C::m_nMPICifRetries };

// Both loops, the exchange and the loading on show, run over this list. A parameter left out of it
// would be neither exchanged, loaded nor enabled, even if its constant and handler exist.
constexpr const BusParameter* kBusParameters[] = {
    &kSlotTime, &kStationDelayMin, &kStationDelayMax, &kQuietTime,
    &kSetupTime, &kTargetRotationTime, &kGapFactor, &kRetries,
};

}

CPropPageChanMPICif2Cfg::CPropPageChanMPICif2Cfg(CChannelCfgDlg* pPane)
    : CChannelWayPage(IDD, pPane),
      m_nSlotTime(0),
      m_nStationDelayMin(0),
      m_nStationDelayMax(0),
      m_nQuietTime(0),
      m_nSetupTime(0),
      m_nTargetRotationTime(0),
      m_nGapFactor(0),
      m_nRetries(0)
{
}

void CPropPageChanMPICif2Cfg::DoDataExchange(CDataExchange* pDX)
{
    CChannelWayPage::DoDataExchange(pDX);
    // When saving, DDX_Text stops the whole exchange at a text that is not a number, so the
    // parameters later in the list then keep their old members.
    for (const BusParameter* pParameter : kBusParameters)
        DDX_Text(pDX, pParameter->field.nID, this->*pParameter->pMember);
}

BEGIN_MESSAGE_MAP(CPropPageChanMPICif2Cfg, CChannelWayPage)
    ON_WM_SHOWWINDOW()
    ON_EN_KILLFOCUS(IDC_MPICIF_SLOT_TIME, OnChangeSlotTime)
    ON_EN_KILLFOCUS(IDC_MPICIF_STAT_DLY_MIN, OnChangeStationDelayMin)
    ON_EN_KILLFOCUS(IDC_MPICIF_STAT_DLY_MAX, OnChangeStationDelayMax)
    ON_EN_KILLFOCUS(IDC_MPICIF_QUIET_TIME, OnChangeQuietTime)
    ON_EN_KILLFOCUS(IDC_MPICIF_SETUP_TIME, OnChangeSetupTime)
    ON_EN_KILLFOCUS(IDC_MPICIF_TR_TIME, OnChangeTargetRotationTime)
    ON_EN_KILLFOCUS(IDC_MPICIF_GAP, OnChangeGapFactor)
    ON_EN_KILLFOCUS(IDC_MPICIF_RETRIES, OnChangeRetries)
END_MESSAGE_MAP()

// The pane's values for the profile "User", else zeros in disabled fields.
// The pane refreshes the controls right after it has shown the page.
void CPropPageChanMPICif2Cfg::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CChannelWayPage::OnShowWindow(bShow, nStatus);
    // Hiding the page leaves the members and the enabled state as they are; the next show sets
    // them afresh.
    if (!bShow)
        return;
    BOOL bUser = m_pPane->m_nProfileMPICifNum == kUserProfile;
    for (const BusParameter* pParameter : kBusParameters) {
        // Only the page's copy becomes 0, and the pane keeps its own values. With profile 3, for
        // example, bUser is FALSE and all eight members are 0; once the profile is 4, the next
        // show brings the pane's values back.
        this->*pParameter->pMember = bUser ? m_pPane->*pParameter->pPaneValue : 0;
        // A disabled field cannot take the focus, so the user cannot start its kill-focus handler
        // and send the 0 on.
        GetDlgItem(pParameter->field.nID)->EnableWindow(bUser);
    }
}

// Each handler must pass the member that its BusParameter points to, since DoDataExchange fills
// that one.
void CPropPageChanMPICif2Cfg::OnChangeSlotTime() { ChangeNumber(kSlotTime.field, m_nSlotTime); }
void CPropPageChanMPICif2Cfg::OnChangeStationDelayMin() { ChangeNumber(kStationDelayMin.field, m_nStationDelayMin); }
void CPropPageChanMPICif2Cfg::OnChangeStationDelayMax() { ChangeNumber(kStationDelayMax.field, m_nStationDelayMax); }
void CPropPageChanMPICif2Cfg::OnChangeQuietTime() { ChangeNumber(kQuietTime.field, m_nQuietTime); }
void CPropPageChanMPICif2Cfg::OnChangeSetupTime() { ChangeNumber(kSetupTime.field, m_nSetupTime); }
void CPropPageChanMPICif2Cfg::OnChangeTargetRotationTime()
{
    ChangeNumber(kTargetRotationTime.field, m_nTargetRotationTime);
}
void CPropPageChanMPICif2Cfg::OnChangeGapFactor() { ChangeNumber(kGapFactor.field, m_nGapFactor); }
void CPropPageChanMPICif2Cfg::OnChangeRetries() { ChangeNumber(kRetries.field, m_nRetries); }
