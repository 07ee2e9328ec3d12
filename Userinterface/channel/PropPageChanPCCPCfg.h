// CPropPageChanPCCPCfg: the page of the PC/CP way (code 6): access point,
// timeout, connection type and protocol.
// The pane's setters of these properties call its Set operations.
#pragma once
#include "ChannelWayPage.h"
#include "resource.h"

class CPropPageChanPCCPCfg : public CChannelWayPage
{
    DECLARE_DYNAMIC(CPropPageChanPCCPCfg)
public:
    enum { IDD = IDD_CHAN_PCCP_CFG };

    explicit CPropPageChanPCCPCfg(CChannelCfgDlg* pPane);

    void SetProtocol(int nValue);
    void SetAccessPoint(CString strValue);
    void SetTimeout(int nValue);
    void SetConnType(int nValue);
};
