// CPropPageChanS5TCPCfg: the page of the S5 TCP/IP way (code 7): the
// timeout.
// The pane's setters of these properties call its Set operations.
#pragma once
#include "channel/ChannelWayPage.h"
#include "resource.h"

class CPropPageChanS5TCPCfg : public CChannelWayPage
{
    DECLARE_DYNAMIC(CPropPageChanS5TCPCfg)
public:
    enum { IDD = IDD_CHAN_S5TCP_CFG };

    explicit CPropPageChanS5TCPCfg(CChannelCfgDlg* pPane);

    void SetTimeout(int nValue);

    int m_nTimeout = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnChangeTimeout();
    DECLARE_MESSAGE_MAP()
};
