// CPropPageChanPCCPCfg: the page of the PC/CP way (code 6): the access
// point, chosen from the list that "AGLink40.dll" gives, the timeout, the
// connection type and the protocol (MPI or PPI), whose buttons the template
// hides.
// The pane's setters of these properties call its Set operations.
#pragma once
#include "channel/ChannelWayPage.h"
#include "resource.h"

class CPropPageChanPCCPCfg : public CChannelWayPage
{
    DECLARE_DYNAMIC(CPropPageChanPCCPCfg)
public:
    enum { IDD = IDD_CHAN_PCCP_CFG };

    explicit CPropPageChanPCCPCfg(CChannelCfgDlg* pPane);

    // Each of these answers the writer's result.
    BOOL SetProtocol(int nValue);
    BOOL SetTimeout(int nValue);
    BOOL SetConnType(int nValue);
    // Selects the first entry that begins with the text (any case), none
    // when no entry does, and writes the text itself.
    void SetAccessPoint(CString strValue);

    int m_nProtocol = 0;        // 0 MPI, 1 PPI
    int m_nAccessPointRow = 0;
    CString m_strAccessPoint;
    int m_nTimeout = 1000;
    int m_nConnTypeRow = 0;
    int m_nConnType = 0;        // the value of the connection type, kept apart from its row

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnChangeProtocol();
    afx_msg void OnChangeAccessPoint();
    afx_msg void OnChangeTimeout();
    afx_msg void OnChangeConnType();
    DECLARE_MESSAGE_MAP()

private:
    // Fills the list with the access points of the library: "name --> device".
    void FillAccessPoints();
    // The access point of a row: the entry without its device part.
    CString AccessPointOfRow(int nRow) const;
};
