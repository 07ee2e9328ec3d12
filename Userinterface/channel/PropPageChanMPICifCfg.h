// CPropPageChanMPICifCfg: the page of the first tab of the MPI/PB CIF way
// (code 3): board, own address, timeout, only-master flag, baud rate,
// highest station, bus profile and connection type.
// The pane's setters of these properties call its Set operations; the pane
// sets the board first, and the next Set operation shows it.
#pragma once
#include "channel/ChannelWayPage.h"
#include "resource.h"

class CPropPageChanMPICifCfg : public CChannelWayPage
{
    DECLARE_DYNAMIC(CPropPageChanMPICifCfg)
public:
    enum { IDD = IDD_CHAN_MPICIF_CFG };

    explicit CPropPageChanMPICifCfg(CChannelCfgDlg* pPane);

    void SetBoard(int nValue);
    void SetOwnAddress(int nValue);
    void SetTimeout(int nValue);
    void SetOnlyMaster(int nValue);
    void SetBaudRate(int nValue);
    void SetHighestStation(int nValue);
    // Each answers the writer's result.
    BOOL SetConnType(int nValue);
    BOOL SetProfile(int nValue);

    int m_nBoard;           // row, which is the board's number
    int m_nOwnAddress;
    int m_nTimeout;
    int m_bOnlyMaster;
    int m_nBaudRate;        // row
    int m_nHighestStation;  // row
    int m_nProfileRow;      // -1: no row carries the profile
    int m_nProfile;
    int m_nConnTypeRow;
    int m_nConnType;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnChangeBoard();
    afx_msg void OnChangeOwnAddress();
    afx_msg void OnChangeTimeout();
    afx_msg void OnChangeOnlyMaster();
    afx_msg void OnChangeBaudRate();
    afx_msg void OnChangeHighestStation();
    afx_msg void OnChangeProfile();
    afx_msg void OnChangeConnType();
    DECLARE_MESSAGE_MAP()
};
