// CPropPageChanMPINL1Cfg: the page of the first tab of the two NetLink
// ways, MPI/PB NetLink (code 5) and PPI NetLink (code 9): profile or type,
// timeout and the adapter's TCP/IP settings. On the MPI/PB NetLink way it
// also holds the up/download address with its tools: the search for
// adapters on the network ("NetIdentCfg.dll"), the two copy buttons and the
// download to and upload from the adapter, which the driver server does.
// Download and Upload are enabled only for an up/download address that
// reads as a dotted address other than 0.0.0.0.
// The pane's setters of these properties call its Set operations.
#pragma once
#include "channel/ChannelWayPage.h"
#include "NetIdentCfg.h"
#include "resource.h"

struct NetLinkFields;

class CPropPageChanMPINL1Cfg : public CChannelWayPage
{
    DECLARE_DYNAMIC(CPropPageChanMPINL1Cfg)
public:
    enum { IDD = IDD_CHAN_MPINL1_CFG };

    // nWay: the way code the page serves, 5 (MPI/PB NetLink) or 9 (PPI NetLink).
    CPropPageChanMPINL1Cfg(CChannelCfgDlg* pPane, int nWay);

    // The page has no adapter field: nothing to do.
    void SetAdapter(int nValue);
    void SetProfileOrType(int nValue);
    void SetTimeout(int nValue);
    // Empties the up/download address as well: it belongs to the channel
    // shown before.
    void SetPermanentIpAddress(CString strValue);
    void SetSubnetMask(CString strValue);
    void SetDefaultGateway(CString strValue);
    void SetTcpPort(int nValue);

    int m_nWay;

    CStatic m_stProfileLabel;
    CComboBox m_cbProfile;
    CStatic m_stUpDownLabel;
    CIPAddressCtrl m_ipUpDown;
    CButton m_btnScan;
    CButton m_btnCopyToPermanent;
    CButton m_btnCopyToUpDown;
    CButton m_btnDownload;
    CButton m_btnUpload;

    int m_nProfileOrType = 0;   // row of the profile (way 5) or NetLink type (way 9)
    int m_nTimeout = 0;
    CString m_strUpDownAddress;
    CString m_strIpAddress;
    CString m_strSubnetMask;
    CString m_strGateway;
    int m_nTcpPort = 1099;

    // The channels handed to the adapter search and the address chosen in
    // it; the rows stay from one search to the next.
    NETIDENT_BLOCK m_block = {};

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnChangeProfileOrType();
    afx_msg void OnChangeTimeout();
    afx_msg void OnChangeUpDownAddress();
    afx_msg void OnChangeIpAddress();
    afx_msg void OnChangeSubnetMask();
    afx_msg void OnChangeGateway();
    afx_msg void OnChangeTcpPort();
    afx_msg void OnScanNetLink();
    afx_msg void OnCopyUpDownloadToPermanent();
    afx_msg void OnCopyPermanentToUpDownload();
    afx_msg void OnDownloadToNetLink();
    afx_msg void OnUploadFromNetLink();
    DECLARE_MESSAGE_MAP()

private:
    // The label and the list of the way: profile or NetLink type.
    void ShowProfileList();
    // The tools follow the NetLink type (way 9: only for type 0), Download
    // and Upload also the up/download address.
    void UpdateTools();
    // Puts the MPI/PB NetLink channels of the driver into the block; FALSE
    // when the search must end (the reason shown). A channel list that
    // cannot be read leaves the rows of the last search.
    BOOL ReadNetLinkChannels();
    // One transfer through the driver server (1 upload, 2 download); TRUE
    // when it was done.
    BOOL TransferNetLink(long nAction, UINT nIDDone);

    CBitmap m_bmpCopyToPermanent;
    CBitmap m_bmpCopyToUpDown;
    const NetLinkFields& m_fields;
};
