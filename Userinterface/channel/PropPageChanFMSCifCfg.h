// CPropPageChanFMSCifCfg: the page of the FMS CIF way (code 8): board and
// timeout.
// The pane's setters of these properties call its Set operations.
#pragma once
#include "channel/ChannelWayPage.h"
#include "resource.h"

class CPropPageChanFMSCifCfg : public CChannelWayPage
{
    DECLARE_DYNAMIC(CPropPageChanFMSCifCfg)
public:
    enum { IDD = IDD_CHAN_FMSCIF_CFG };

    explicit CPropPageChanFMSCifCfg(CChannelCfgDlg* pPane);

    // The board value is the row index; it is only stored, and shows at the
    // next refresh of the controls.
    void SetBoard(int nValue);
    void SetTimeout(int nValue);

    int m_nBoard = -1;
    int m_nTimeout = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnChangeBoard();
    afx_msg void OnChangeTimeout();
    DECLARE_MESSAGE_MAP()
};
