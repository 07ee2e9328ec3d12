// CPropPageChanTCPCfg: the page of the S7 TCP/IP way (code 4): timeout,
// connection type and the read access optimization (fragmented polling on
// demand and its largest gap, which the page only shows).
// The pane's setters of these properties call its Set operations.
#pragma once
#include "channel/ChannelWayPage.h"
#include "resource.h"

class CPropPageChanTCPCfg : public CChannelWayPage
{
    DECLARE_DYNAMIC(CPropPageChanTCPCfg)
public:
    enum { IDD = IDD_CHAN_TCP_CFG };

    explicit CPropPageChanTCPCfg(CChannelCfgDlg* pPane);

    void SetTimeout(int nValue);
    // Answers the writer's result.
    BOOL SetConnType(int nValue);
    void SetMaxGap(int nValue);
    void SetFragmentedPolling(int nValue);

    int m_nTimeout = 0;
    int m_nConnTypeRow = 0;
    int m_nConnType = 0;        // the value of the connection type, kept apart from its row
    int m_nFragmentedPolling = 0;
    int m_nMaxGap = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnChangeTimeout();
    afx_msg void OnChangeConnType();
    afx_msg void OnChangeFragmentedPolling();
    afx_msg void OnChangeMaxGap();
    DECLARE_MESSAGE_MAP()
};
