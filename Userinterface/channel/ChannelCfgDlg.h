// CChannelCfgDlg: the configuration pane of one channel, a modeless child
// dialog. The form view shows one for the selected channel; the add, modify
// and copy dialog and the templates dialog embed one of their own. The host
// stores the document into m_pDoc before it creates the window, fills the
// pane through SetCommWay, the setters of the way parameters and the
// members below, then calls UpdateData(FALSE).
//
// Every field the user changes is written to the driver at once, one
// property of the pane's channel at a time (m_object: the channel the view
// filled the pane for, or the document's current channel); while the
// document's local-edit flag is 1 nothing is sent and the values stay in
// the members, where the templates and modify dialogs read them back.
//
// The way parameters. Each property has a value member named after its key
// (m_n<key>, m_str<key> for the texts, one-byte m_bTCPOptimizedNum); a
// value enters the pane through the setter SetParam and a page passes a
// value on through the writer WriteParam, both named by the property's
// slot (ChannelSlot::<key>; an MPI/PB NetLink bus parameter by its MPI key).
//   - A setter stores the value in the member of the set it names, then
//     hands the member of the set the pages edit to that set's page (Set
//     operation of the page). Quadruples and the MPI/CIF bus parameters are
//     only stored: their pages read the members when they are shown.
//   - A writer sends the value under the key of the edited set (for a
//     quadruple, of that set's profile: MPI for profile 0, PROFIBUS else)
//     and keeps it in the member when the driver takes it. It sends nothing
//     for the value the member already holds, and nothing in local-edit
//     mode (it keeps the value). It answers FALSE when the value was not
//     taken: the driver refused it (its report shown: a fixed box, the
//     driver's error text, with a range or a limit) or a BSTR could not be
//     made ("Error creating bstring for " and the property's label).
// One row per property (ChannelProperties.h) holds its slot, key, kind,
// members, label, report and the page operation its setter feeds;
// ChannelWriters.cpp reads the rows.
#pragma once
#include <bitset>
#include "Afx.h"
#include "model/ChannelCatalog.h"
#include "model/DataObj.h"
#include "core/PaneObject.h"
#include "server/ServerCall.h"
#include "resource.h"

class CUserInterfaceDoc;
class CChannelObj;
class CChannelWayPage;
struct ChannelParam;

class CChannelCfgDlg : public CDialog
{
public:
    enum { IDD = IDD_CHANNEL_CFG };

    // The pages of the ways, each with a page of the primary and of the
    // backup set (the MPI/CIF bus-parameter page has no backup page). The
    // NetLink roles of the MPI/PB way (code 5) and of the PPI way (code 9)
    // are pages of the same classes.
    enum PageRole {
        PAGE_PPI, PAGE_MPISER, PAGE_MPICIF, PAGE_MPICIF2, PAGE_MPINL1, PAGE_MPINL2, PAGE_TCP, PAGE_PCCP,
        PAGE_S5TCP, PAGE_FMSCIF, PAGE_PPINL1, PAGE_PPINL2, PAGE_DPCIFX, PAGE_PNCIFX, PAGE_CCCIFX, PAGE_DNCIFX,
        PAGE_ROLE_COUNT,
        PAGE_NONE = PAGE_ROLE_COUNT
    };

    explicit CChannelCfgDlg(CWnd* pParent = nullptr);
    // Deletes the pages, destroying the pane's window first.
    ~CChannelCfgDlg() override;

    // Selects the way of the code (a KVB_CommWay_dct value) for the primary
    // or the backup set and shows the pages of the primary way; no way when
    // the table lacks the code. The combo shows it at the next UpdateData(FALSE).
    void SetCommWay(int nCode, BOOL bBackup);
    // The code of the selected primary or backup way; -1 when none is.
    int GetCommWay(BOOL bBackup) const;
    // The primary set's first page in front.
    void ResetToFirstTab();
    // Reloads the document's current channel and shows it (outside local-edit
    // mode); a channel whose load did not complete leaves the members alone.
    void RefreshFromChannel();
    // The tabs of the primary way, the first selected.
    void RebuildTabs();
    // Shows the page of the selected tab and hides every other.
    void ShowCurrentPage();
    // Writes the communication way; TRUE when it was taken (or kept locally).
    BOOL OnCommWayChanged(int nCode);
    // Writes the address syntax (0, 1, 2); TRUE when it was taken.
    BOOL OnIOAddrSyntaxChanged(int nValue);
    void EnableSymbolListButton();
    // The id of the channel's first device; FALSE when it has none or its
    // devices can't be listed.
    BOOL FindFirstDevice(long* pDeviceId) const;
    // The MPI/PB NetLink profile of the set the pages edit.
    int GetCurrentMPINLProfile() const;

    // The pane's key table: the keys its writes send, by slot.
    void InitPropertyTable();
    void SetPropName(CString strName, int nIndex, VARTYPE vt);

    // The page of a role and set (0 primary, 1 backup); null before the
    // pane's window is created. A page has a window of its own only from
    // the first time it is shown: until then the pane keeps what is pushed
    // for it, and the page takes those values when it is created.
    template <class TPage>
    TPage* GetPage(PageRole role, int nSet) const
    {
        return static_cast<TPage*>(m_pPages[role][nSet]);
    }

    // The way parameters, by the slot of the property (its first slot).
    // A setter stores the value in the member of the set it names (bPB: a
    // NetLink bus parameter's PROFIBUS member) and hands the member of the
    // set the pages edit to that set's page; a writer sends the value for
    // the set the pages edit and answers FALSE when it was not taken.
    void SetParam(ChannelSlot slot, int nValue, BOOL bBackup = FALSE, BOOL bPB = FALSE);
    void SetParamText(ChannelSlot slot, const CString& strValue, BOOL bBackup = FALSE);
    BOOL WriteParam(ChannelSlot slot, int nValue);
    BOOL WriteParamText(ChannelSlot slot, const CString& strValue);

    // Every way value of the channel through the setters, way by way, so
    // that each page shows the channel.
    void FillWays(const CChannelObj& channel);
    // The way values the channel template keeps, into the pane through the
    // setters, and back from the members into the template.
    void LoadTemplateWays(const CChannelObj& tmpl);
    void SaveTemplateWays(CChannelObj& tmpl) const;
    // The ways and way values that differ from the channel as FillWays reads
    // it, back into the channel: what the user changed on the pages (and a
    // page's fallback for a value outside its range). A value the pane only
    // writes counts as changed once it holds one; a way without a row in the
    // way list stays as the channel holds it.
    void SaveWays(CChannelObj& channel) const;

    // Controls
    CButton m_btnSyntaxCompat;
    CButton m_btnSyntaxGerman;
    CButton m_btnSyntaxIEC;
    CTabCtrl m_tabWays;
    CComboBox m_cbCommWay;
    CComboBox m_cbBupCommWay;
    CButton m_chkEnable;
    CButton m_rbByteOffset;
    CEdit m_edDescription;
    CEdit m_edName;

    // General fields
    CString m_strDescription;
    CString m_strName;
    int m_bEnabled;         // 1 ticked
    int m_nRegOffset;       // 0 byte offset, 1 element offset
    CButton m_btnSymbolList;
    int m_nCommWay;         // KVB_CommWay_dct index; -2 way code 1, -1 none
    int m_nBupCommWay;
    int m_dUDAddrSyntax;    // 0 "V1.X", 1 "S7-German", 2 "S7-IEC"

    // Way parameters: primary, then backup
    // PPI
    int m_nPortPPI = 0, m_nBupPortPPI = 0;
    int m_nBaudPPI = 0, m_nBupBaudPPI = 0;
    int m_nTmoPPI = 0, m_nBupTmoPPI = 0;
    int m_nSMTypePPI = 0, m_nBupSMTypePPI = 0;
    int m_nSMDBPPI = 0, m_nBupSMDBPPI = 0;
    int m_nSMBasePPI = 0, m_nBupSMBasePPI = 0;
    int m_nSMLenPPI = 0, m_nBupSMLenPPI = 0;
    int m_nVSTypePPI = 0, m_nBupVSTypePPI = 0;
    int m_nVSDBPPI = 0, m_nBupVSDBPPI = 0;
    int m_nVSBasePPI = 0, m_nBupVSBasePPI = 0;
    int m_nVSLenPPI = 0, m_nBupVSLenPPI = 0;
    // MPI serial
    int m_nPortMPISer = 0, m_nBupPortMPISer = 0;
    int m_nMinBaudMPISer = 0, m_nBupMinBaudMPISer = 0;
    int m_nMaxBaudMPISer = 0, m_nBupMaxBaudMPISer = 0;
    int m_nOwnAddrMPISer = 0, m_nBupOwnAddrMPISer = 0;
    int m_nTmoMPISer = 0, m_nBupTmoMPISer = 0;
    int m_nOnlyMstMPISer = 0, m_nBupOnlyMstMPISer = 0;
    int m_nMPIBaudMPISer = 0, m_nBupMPIBaudMPISer = 0;
    int m_nHSAMPISer = 0, m_nBupHSAMPISer = 0;
    // MPI/CIF
    int m_nBoardMPICif = 0, m_nBupBoardMPICif = 0;
    int m_nOwnAddrMPICif = 0, m_nBupOwnAddrMPICif = 0;
    int m_nTmoMPICif = 0, m_nBupTmoMPICif = 0;
    int m_nOnlyMstMPICif = 0, m_nBupOnlyMstMPICif = 0;
    int m_nMPIBaudMPICif = 0, m_nBupMPIBaudMPICif = 0;
    int m_nHSAMPICif = 0, m_nBupHSAMPICif = 0;
    int m_nConnTypeMPICifNum = 0, m_nBupConnTypeMPICifNum = 0;
    int m_nProfileMPICifNum = 0, m_nBupProfileMPICifNum = 0;
    // MPI/CIF bus parameters, one set
    int m_nMPICifSlotTime = 0;
    int m_nMPICifStatDlyMin = 0;
    int m_nMPICifStatDlyMax = 0;
    int m_nMPICifQuietTime = 0;
    int m_nMPICifSetupTime = 0;
    int m_nMPICifTRTime = 0;
    int m_nMPICifGap = 0;
    int m_nMPICifRetries = 0;
    // MPI/PB NetLink
    int m_nMPINLAdapter = 0, m_nMPINLAdapterBup = 0;
    int m_nMPINLProfile = 0, m_nMPINLProfileBup = 0;
    int m_nMPINLTmo = 0, m_nMPINLTmoBup = 0;
    CString m_strMPINLIPAddrTemp, m_strMPINLIPAddrTempBup;
    CString m_strMPINLIPAddr, m_strMPINLIPAddrBup;
    CString m_strMPINLSubnetMask, m_strMPINLSubnetMaskBup;
    CString m_strMPINLGateway, m_strMPINLGatewayBup;
    int m_nMPINLTCPPort = 0, m_nMPINLTCPPortBup = 0;
    // MPI/PB NetLink bus parameters: MPI, MPI backup, PROFIBUS, PROFIBUS backup
    int m_nMPINLOwnAddrMPI = 0, m_nMPINLOwnAddrMPIBup = 0, m_nMPINLOwnAddrPB = 0, m_nMPINLOwnAddrPBBup = 0;
    int m_nMPINLSlotTimeMPI = 0, m_nMPINLSlotTimeMPIBup = 0, m_nMPINLSlotTimePB = 0, m_nMPINLSlotTimePBBup = 0;
    int m_nMPINLBaudRateMPI = 0, m_nMPINLBaudRateMPIBup = 0, m_nMPINLBaudRatePB = 0, m_nMPINLBaudRatePBBup = 0;
    int m_nMPINLHSAMPI = 0, m_nMPINLHSAMPIBup = 0, m_nMPINLHSAPB = 0, m_nMPINLHSAPBBup = 0;
    int m_nMPINLStatDlyMinMPI = 0, m_nMPINLStatDlyMinMPIBup = 0, m_nMPINLStatDlyMinPB = 0, m_nMPINLStatDlyMinPBBup = 0;
    int m_nMPINLStatDlyMaxMPI = 0, m_nMPINLStatDlyMaxMPIBup = 0, m_nMPINLStatDlyMaxPB = 0, m_nMPINLStatDlyMaxPBBup = 0;
    int m_nMPINLQuietTimeMPI = 0, m_nMPINLQuietTimeMPIBup = 0, m_nMPINLQuietTimePB = 0, m_nMPINLQuietTimePBBup = 0;
    int m_nMPINLSetupTimeMPI = 0, m_nMPINLSetupTimeMPIBup = 0, m_nMPINLSetupTimePB = 0, m_nMPINLSetupTimePBBup = 0;
    int m_nMPINLTRTimeMPI = 0, m_nMPINLTRTimeMPIBup = 0, m_nMPINLTRTimePB = 0, m_nMPINLTRTimePBBup = 0;
    int m_nMPINLGapMPI = 0, m_nMPINLGapMPIBup = 0, m_nMPINLGapPB = 0, m_nMPINLGapPBBup = 0;
    int m_nMPINLRetriesMPI = 0, m_nMPINLRetriesMPIBup = 0, m_nMPINLRetriesPB = 0, m_nMPINLRetriesPBBup = 0;
    // S7 TCP/IP
    int m_nTmoTCP = 0, m_nBupTmoTCP = 0;
    int m_nConnTypeTCPNum = 0, m_nBupConnTypeTCPNum = 0;
    int m_nTCPMaxGap = 0;
    BYTE m_bTCPOptimizedNum = 0;
    // PC/CP
    int m_nPCCPProtocolNum = 0, m_nPCCPProtocolNumBup = 0;
    CString m_strPCCPAccessPoint, m_strPCCPAccessPointBup;
    int m_nPCCPTimeout = 0, m_nPCCPTimeoutBup = 0;
    int m_nPCCPConnTypeNum = 0, m_nPCCPConnTypeNumBup = 0;
    // S5 TCP/IP
    int m_nS5TCPTimeout = 0, m_nS5TCPTimeoutBup = 0;
    // FMS/CIF
    int m_nBoardFMSCif = 0, m_nBupBoardFMSCif = 0;
    int m_nTmoFMSCif = 0, m_nBupTmoFMSCif = 0;
    // PPI NetLink
    int m_nPPINLType = 0;
    int m_nPPINLTmo = 0, m_nPPINLTmoBup = 0;
    CString m_strPPINLIPAddrTemp, m_strPPINLIPAddrTempBup;
    CString m_strPPINLIPAddr, m_strPPINLIPAddrBup;
    CString m_strPPINLSubnetMask, m_strPPINLSubnetMaskBup;
    CString m_strPPINLGateway, m_strPPINLGatewayBup;
    int m_nPPINLTCPPort = 0, m_nPPINLTCPPortBup = 0;
    int m_nPPINLOwnAddr = 0, m_nPPINLOwnAddrBup = 0;
    int m_nPPINLSlotTime = 0, m_nPPINLSlotTimeBup = 0;
    int m_nPPINLBaudRate = 0, m_nPPINLBaudRateBup = 0;
    int m_nPPINLHSA = 0, m_nPPINLHSABup = 0;
    int m_nPPINLStatDlyMin = 0, m_nPPINLStatDlyMinBup = 0;
    int m_nPPINLStatDlyMax = 0, m_nPPINLStatDlyMaxBup = 0;
    int m_nPPINLQuietTime = 0, m_nPPINLQuietTimeBup = 0;
    int m_nPPINLSetupTime = 0, m_nPPINLSetupTimeBup = 0;
    int m_nPPINLTRTime = 0, m_nPPINLTRTimeBup = 0;
    int m_nPPINLGap = 0, m_nPPINLGapBup = 0;
    int m_nPPINLRetries = 0, m_nPPINLRetriesBup = 0;
    // DP cifX
    int m_nBoardDPCifX = 0, m_nBupBoardDPCifX = 0;
    int m_nTmoDPCifX = 0, m_nBupTmoDPCifX = 0;
    int m_nBusStartupDPCifX = 0, m_nBupBusStartupDPCifX = 0;
    // Real-time Ethernet cifX (PROFINET, EtherCAT, EtherNet/IP)
    int m_nBoardPNCifX = 0, m_nBupBoardPNCifX = 0;
    int m_nTmoPNCifX = 0, m_nBupTmoPNCifX = 0;
    int m_nBusStartupPNCifX = 0, m_nBupBusStartupPNCifX = 0;
    // CC-Link cifX
    int m_nBoardCCCifX = 0, m_nBupBoardCCCifX = 0;
    int m_nTmoCCCifX = 0, m_nBupTmoCCCifX = 0;
    int m_nBusStartupCCCifX = 0, m_nBupBusStartupCCCifX = 0;
    // DeviceNet cifX
    int m_nBoardDNCifX = 0, m_nBupBoardDNCifX = 0;
    int m_nTmoDNCifX = 0, m_nBupTmoDNCifX = 0;
    int m_nBusStartupDNCifX = 0, m_nBupBusStartupDNCifX = 0;

    CUserInterfaceDoc* m_pDoc;
    // The channel the pane writes to and renames.
    PaneObject m_object;
    CChannelWayPage* m_pPages[PAGE_ROLE_COUNT][2];
    // The slots pushed for each set's page while the page had no window.
    std::bitset<CHANNEL_PROP_COUNT> m_pendingFeeds[2];
    // What the MPI/CIF bus-parameter page is to be, also before it is created.
    BOOL m_bMPICifBusEnabled;
    int m_nEditedSet;       // 0 the pages edit the primary set, 1 the backup set
    CDataObj m_keyTable[CHANNEL_PROP_COUNT];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Enter and Esc never close the pane; Esc is the Cancel of a dialog that
    // embeds it.
    void OnOK() override;
    void OnCancel() override;

    afx_msg void OnKillfocusName();
    afx_msg void OnKillfocusDescription();
    afx_msg void OnClickedEnable();
    afx_msg void OnSelchangeCommWay();
    afx_msg void OnClickedSyntaxCompat();
    afx_msg void OnClickedSyntaxGerman();
    afx_msg void OnClickedSyntaxIEC();
    afx_msg void OnClickedRegOffset();
    afx_msg void OnClickedSymbolList();
    afx_msg void OnSelchangeTab(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    // WM_USER, which the dialog manager sends as DM_GETDEFID: the pane has no
    // default button (DC_HASDEFID with id 0), so Enter in a field presses none.
    afx_msg LRESULT OnUserMessage(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    static const ChannelParam& ParamAt(ChannelSlot slot);
    // The setter of one member (its index among the param's members).
    void SetMember(const ChannelParam& param, int nIndex, int nValue);
    void SetMemberText(const ChannelParam& param, int nIndex, const CString& strValue);
    void SetMemberFrom(const ChannelParam& param, int nIndex, const CChannelObj& channel);
    // One member's value into the record of its slot, as text.
    void StoreMemberInto(const ChannelParam& param, int nIndex, CDataObj& record) const;
    // Whether the member holds what FillWays gives it from the channel.
    BOOL HoldsFilledValue(const ChannelParam& param, int nIndex, const CChannelObj& channel) const;
    WriteOutcome WriteNumberParam(const ChannelParam& param, int nValue);
    // The member of the set the pages edit: its index among the param's members.
    int EditedMember(const ChannelParam& param) const;
    int NumberAt(const ChannelParam& param, int nIndex) const;
    // A flag takes 1 for any value but 0.
    void StoreNumber(const ChannelParam& param, int nIndex, int nValue);
    // Hands the pushed value of the set to its page, or keeps it for the
    // page's creation while the page has no window.
    void FeedPage(const ChannelParam& param, int nSet);
    // A new page's window takes the values pushed before, in the order of
    // the rows.
    void FeedPendingValues(PageRole role, int nSet);

    // One property of the pane's channel to the driver under the pane's key
    // of the slot. When the key or the value (bValueMade) could not be
    // made, pszAllocMessage shows and nothing is sent.
    WriteOutcome WriteProperty(ChannelSlot slot, const CCallVariant& value, BOOL bValueMade, LPCSTR pszAllocMessage);
    WriteOutcome WriteNumber(ChannelSlot slot, VARTYPE vt, int nValue, LPCSTR pszAllocMessage);
    WriteOutcome WriteText(ChannelSlot slot, const CString& strValue, LPCSTR pszAllocMessage);
    // The channel of m_object; none without a document.
    PaneObject Target() const;
    BOOL IsLocalEdit() const;

    // The way parameters from the channel object: most straight into the
    // members, the NetLink adapter values through their setters.
    void CopyWayParameters(const CChannelObj& channel);
    void OnClickedSyntax(int nSyntax);
    // The name or description after the user left its edit: written, or
    // restored with the message when the driver refuses it.
    WriteOutcome WriteEditedText(CString& strMember, ChannelSlot slot, LPCSTR pszAllocMessage, LPCSTR pszRefusedMessage,
                                 CEdit& edit);
    // Sets the channel's item in the configuration tree: its text, or its
    // images by the enable state.
    void SetTreeText(const CString& strText);
    void SetTreeImage(BOOL bEnabled);
    void CreatePages();
    // The page's window, created the first time the page is to be shown.
    CChannelWayPage* PageToShow(PageRole role);
    void EnableMPICifBusPage(BOOL bEnable);
};
