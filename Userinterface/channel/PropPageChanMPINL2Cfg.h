// CPropPageChanMPINL2Cfg: the page of the second tab of the two NetLink
// ways (codes 5 and 9): the bus parameters. The way decides the lists,
// ranges and writers: the MPI/PB NetLink way writes the MPI or the
// PROFIBUS variant of each parameter by the channel's profile, the PPI
// NetLink way its own parameters.
// When shown, the page takes the pane's values of the primary set: on the
// MPI/PB NetLink way the MPI values for the profile 0 and the PROFIBUS
// values for any other. The pane's PPI NetLink setters call its Set
// operations; on the MPI/PB NetLink page most of them only refresh the
// controls.
#pragma once
#include "channel/ChannelWayPage.h"
#include "resource.h"

class CPropPageChanMPINL2Cfg : public CChannelWayPage
{
    DECLARE_DYNAMIC(CPropPageChanMPINL2Cfg)
public:
    enum { IDD = IDD_CHAN_MPINL2_CFG };

    // nWay: the way code the page serves, 5 (MPI/PB NetLink) or 9 (PPI NetLink).
    CPropPageChanMPINL2Cfg(CChannelCfgDlg* pPane, int nWay);

    void SetOwnAddress(int nValue);
    void SetSlotTime(int nValue);
    void SetBaudRate(int nValue);
    void SetHighestStation(int nValue);
    void SetStationDelayMin(int nValue);
    void SetStationDelayMax(int nValue);
    void SetQuietTime(int nValue);
    void SetSetupTime(int nValue);
    void SetTargetRotationTime(int nValue);
    void SetGapFactor(int nValue);
    void SetRetries(int nValue);

    int m_nWay;
    int m_nOwnAddress;
    int m_nBaudRate;        // row
    int m_nSlotTime;
    int m_nHighestStation;  // row
    int m_nStationDelayMin;
    int m_nStationDelayMax;
    int m_nQuietTime;
    int m_nSetupTime;
    int m_nTargetRotationTime;
    int m_nGapFactor;
    int m_nRetries;

    // The fields of one way.
    struct WayFields;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnChangeOwnAddress();
    afx_msg void OnChangeBaudRate();
    afx_msg void OnChangeSlotTime();
    afx_msg void OnChangeHighestStation();
    afx_msg void OnChangeStationDelayMin();
    afx_msg void OnChangeStationDelayMax();
    afx_msg void OnChangeQuietTime();
    afx_msg void OnChangeSetupTime();
    afx_msg void OnChangeTargetRotationTime();
    afx_msg void OnChangeGapFactor();
    afx_msg void OnChangeRetries();
    DECLARE_MESSAGE_MAP()

private:
    const WayFields& Fields() const;
    BOOL IsPPINetLink() const { return m_nWay == 9; }
    // A Set operation that the MPI/PB NetLink page answers by refreshing
    // its controls only.
    void SetOnPPINetLink(const NumberField& field, int& nMember, int nValue);
};
