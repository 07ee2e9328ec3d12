// CPropPageChanPPICfg: the page of the serial PPI way (code 1): COM port,
// baud rate, timeout and the SM and VS mappings.
// The pane's setters of these properties call its Set operations.
//
// Each mapping goes to a data block (area 0) or to the flags (area 1); the
// area list's row is the area. While an area is the flags its data block
// number is disabled and shows 0.
#pragma once
#include "channel/ChannelWayPage.h"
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

    int m_nComPort;     // row
    int m_nBaudRate;    // row
    int m_nTimeout;
    int m_nSmArea;      // row: 0 data block, 1 flags
    int m_nSmDbNumber;
    int m_nSmIndex;
    int m_nSmLength;
    int m_nVsArea;
    int m_nVsDbNumber;
    int m_nVsIndex;
    int m_nVsLength;

    // The mapping of one of the two areas: its fields and members.
    struct Mapping;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnChangeComPort();
    afx_msg void OnChangeBaudRate();
    afx_msg void OnChangeTimeout();
    afx_msg void OnChangeSmArea();
    afx_msg void OnChangeSmDbNumber();
    afx_msg void OnChangeSmIndex();
    afx_msg void OnChangeSmLength();
    afx_msg void OnChangeVsArea();
    afx_msg void OnChangeVsDbNumber();
    afx_msg void OnChangeVsIndex();
    afx_msg void OnChangeVsLength();
    DECLARE_MESSAGE_MAP()

private:
    void ChangeArea(const Mapping& mapping);
    void SetArea(const Mapping& mapping, int nValue);
    void SetDbNumber(const Mapping& mapping, int nValue);
    void FillAreaList(UINT nID);
};
