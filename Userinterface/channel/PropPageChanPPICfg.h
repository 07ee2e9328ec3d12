// CPropPageChanPPICfg: the page of the serial PPI way (code 1): COM port,
// baud rate, timeout and the SM and VS mappings.
// The pane's setters of these properties call its Set operations.
#pragma once
#include "ChannelWayPage.h"
#include "resource.h"

class CPropPageChanPPICfg : public CChannelWayPage
{
    DECLARE_DYNAMIC(CPropPageChanPPICfg)
public:
    enum { IDD = IDD_CHAN_PPI_CFG };

    explicit CPropPageChanPPICfg(CChannelCfgDlg* pPane);

    void SetComPort(int nValue);
    void SetBaudRate(int nValue);
    void SetTimeout(int nValue);
    void SetSmArea(int nValue);
    void SetSmDbNumber(int nValue);
    void SetSmIndex(int nValue);
    void SetSmLength(int nValue);
    void SetVsArea(int nValue);
    void SetVsDbNumber(int nValue);
    void SetVsIndex(int nValue);
    void SetVsLength(int nValue);
};
