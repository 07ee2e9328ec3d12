// CPropPageChanMPICif2Cfg: the page of the second tab of the MPI/PB CIF way
// (code 3): the eight bus parameters, which it reads from the pane when it
// is shown. They are editable only for the profile "User" (4); for any
// other profile they show 0, disabled.
#pragma once
#include "channel/ChannelWayPage.h"
#include "resource.h"

class CPropPageChanMPICif2Cfg : public CChannelWayPage
{
    DECLARE_DYNAMIC(CPropPageChanMPICif2Cfg)
public:
    enum { IDD = IDD_CHAN_MPICIF2_CFG };

    explicit CPropPageChanMPICif2Cfg(CChannelCfgDlg* pPane);

    int m_nSlotTime;
    int m_nStationDelayMin;
    int m_nStationDelayMax;
    int m_nQuietTime;
    int m_nSetupTime;
    int m_nTargetRotationTime;
    int m_nGapFactor;
    int m_nRetries;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnChangeSlotTime();
    afx_msg void OnChangeStationDelayMin();
    afx_msg void OnChangeStationDelayMax();
    afx_msg void OnChangeQuietTime();
    afx_msg void OnChangeSetupTime();
    afx_msg void OnChangeTargetRotationTime();
    afx_msg void OnChangeGapFactor();
    afx_msg void OnChangeRetries();
    DECLARE_MESSAGE_MAP()
};
