// The way parameters of the channel pane: one row per property, and the
// setters, writers and the refill from the channel object over the rows.
#include "ChannelCfgDlg.h"
#include <array>
#include "ChannelObj.h"
#include "DrvError.h"
#include "PropPageChanCCCifXCfg.h"
#include "PropPageChanDNCifXCfg.h"
#include "PropPageChanDPCifXCfg.h"
#include "PropPageChanFMSCifCfg.h"
#include "PropPageChanMPICifCfg.h"
#include "PropPageChanMPINL1Cfg.h"
#include "PropPageChanMPINL2Cfg.h"
#include "PropPageChanMPISerCfg.h"
#include "PropPageChanPCCPCfg.h"
#include "PropPageChanPNCifXCfg.h"
#include "PropPageChanPPICfg.h"
#include "PropPageChanS5TCPCfg.h"
#include "PropPageChanTCPCfg.h"
#include "UserInterfaceDoc.h"

namespace {

using C = CChannelCfgDlg;

enum ParamKind {
    PAIR,       // primary and backup number
    TEXT_PAIR,  // primary and backup text
    QUAD,       // MPI, MPI backup, PROFIBUS, PROFIBUS backup number
    SINGLE,     // one number
    FLAG,       // one 0/1 flag
};

// What a writer shows when the driver refuses its value: the first case
// whose code matches (0: any code).
enum ReportForm { REPORT_NONE, REPORT_BOX, REPORT_CODE, REPORT_RANGE, REPORT_LIMIT };

struct ReportCase {
    HRESULT hrWhen;
    ReportForm form;
    LPCSTR pszText;
    int nLow;
    int nHigh;
};

struct Report {
    ReportCase cases[3];
};

constexpr Report NoReport() { return {}; }
// A fixed text in a box with an OK button and no icon.
constexpr Report Box(LPCSTR pszText) { return { { { 0, REPORT_BOX, pszText, 0, 0 } } }; }
// The driver's error text of the code.
constexpr Report Code() { return { { { 0, REPORT_CODE, nullptr, 0, 0 } } }; }
// The error text with the range.
constexpr Report Range(int nLow, int nHigh) { return { { { 0, REPORT_RANGE, nullptr, nLow, nHigh } } }; }
// The PPI mapping's base and length: the range for their range code, the
// limit 65535 for 0xC1030325, the plain error text for any other code.
constexpr Report ByCode(HRESULT hrRange, int nLow, int nHigh)
{
    return { { { hrRange, REPORT_RANGE, nullptr, nLow, nHigh },
               { static_cast<HRESULT>(0xC1030325), REPORT_LIMIT, nullptr, 65535, 0 },
               { 0, REPORT_CODE, nullptr, 0, 0 } } };
}

// The page operation a setter hands its value to.
struct Feed {
    C::PageRole role;
    void (*pfnCall)(CChannelWayPage* pPage, int nValue);
};

struct TextFeed {
    C::PageRole role;
    void (*pfnCall)(CChannelWayPage* pPage, const CString& strValue);
};

template <class TPage, auto Operation>
void CallPage(CChannelWayPage* pPage, int nValue)
{
    (static_cast<TPage*>(pPage)->*Operation)(nValue);
}

template <class TPage, auto Operation>
void CallPageText(CChannelWayPage* pPage, const CString& strValue)
{
    (static_cast<TPage*>(pPage)->*Operation)(strValue);
}

template <class TPage, auto Operation>
constexpr Feed To(C::PageRole role)
{
    return { role, &CallPage<TPage, Operation> };
}

template <class TPage, auto Operation>
constexpr TextFeed ToText(C::PageRole role)
{
    return { role, &CallPageText<TPage, Operation> };
}

constexpr Feed NoFeed() { return { C::PAGE_NONE, nullptr }; }
constexpr TextFeed NoTextFeed() { return { C::PAGE_NONE, nullptr }; }

// How a refill from the channel object reaches the members.
enum Refill {
    REFILL_STRAIGHT,  // into the members; the pages are not told
    REFILL_SETTER,    // through the setter, so that the page shows it
    REFILL_NONE,      // not refilled
};

}

struct ChannelParam {
    int nSlot;            // the first of its slots
    ParamKind kind;
    int C::* number[4];   // the members, in slot order
    CString C::* text[2];
    BYTE C::* flag;
    LPCSTR pszLabel;      // ends the allocation message; null: no writer
    Report report;
    Feed feed;
    TextFeed textFeed;
    Refill refill;
};

namespace {

constexpr ChannelParam Pair(int nSlot, int C::* pPrimary, int C::* pBackup, LPCSTR pszLabel, Report report,
                            Feed feed, Refill refill)
{
    return { nSlot, PAIR, { pPrimary, pBackup }, {}, nullptr, pszLabel, report, feed, NoTextFeed(), refill };
}

constexpr ChannelParam TextPair(int nSlot, CString C::* pPrimary, CString C::* pBackup, LPCSTR pszLabel,
                                Report report, TextFeed feed, Refill refill)
{
    return { nSlot, TEXT_PAIR, {}, { pPrimary, pBackup }, nullptr, pszLabel, report, NoFeed(), feed, refill };
}

constexpr ChannelParam Quad(int nSlot, int C::* pMPI, int C::* pMPIBackup, int C::* pPB, int C::* pPBBackup,
                            LPCSTR pszLabel, Report report)
{
    return { nSlot, QUAD, { pMPI, pMPIBackup, pPB, pPBBackup }, {}, nullptr, pszLabel, report, NoFeed(),
             NoTextFeed(), REFILL_STRAIGHT };
}

constexpr ChannelParam Single(int nSlot, int C::* pMember, LPCSTR pszLabel, Report report, Feed feed, Refill refill)
{
    return { nSlot, SINGLE, { pMember }, {}, nullptr, pszLabel, report, feed, NoTextFeed(), refill };
}

constexpr ChannelParam Flag(int nSlot, BYTE C::* pMember, LPCSTR pszLabel, Report report, Feed feed, Refill refill)
{
    return { nSlot, FLAG, {}, {}, pMember, pszLabel, report, feed, NoTextFeed(), refill };
}

int MemberCount(const ChannelParam& param)
{
    switch (param.kind) {
    case PAIR:
    case TEXT_PAIR:
        return 2;
    case QUAD:
        return 4;
    default:
        return 1;
    }
}

const ChannelParam kParams[] = {
    // PPI
    Pair(8, &C::m_nPortPPI, &C::m_nBupPortPPI, "PPI port", Box("Error setting PPI Port"),
         To<CPropPageChanPPICfg, &CPropPageChanPPICfg::SetComPort>(C::PAGE_PPI), REFILL_STRAIGHT),
    Pair(10, &C::m_nBaudPPI, &C::m_nBupBaudPPI, "PPI Baud Rate", Box("Error setting PPI Baud Rate"),
         To<CPropPageChanPPICfg, &CPropPageChanPPICfg::SetBaudRate>(C::PAGE_PPI), REFILL_STRAIGHT),
    Pair(12, &C::m_nTmoPPI, &C::m_nBupTmoPPI, "PPI Timeout", Range(0, 9999),
         To<CPropPageChanPPICfg, &CPropPageChanPPICfg::SetTimeout>(C::PAGE_PPI), REFILL_STRAIGHT),
    Pair(14, &C::m_nSMTypePPI, &C::m_nBupSMTypePPI, "PPI SM Mapping Type", Box("Error setting PPI SM Mapping Type"),
         To<CPropPageChanPPICfg, &CPropPageChanPPICfg::SetSmArea>(C::PAGE_PPI), REFILL_STRAIGHT),
    Pair(16, &C::m_nSMDBPPI, &C::m_nBupSMDBPPI, "PPI SM Datablock", Range(1, 65535),
         To<CPropPageChanPPICfg, &CPropPageChanPPICfg::SetSmDbNumber>(C::PAGE_PPI), REFILL_STRAIGHT),
    Pair(18, &C::m_nSMBasePPI, &C::m_nBupSMBasePPI, "PPI SM Base Address", ByCode(0xC1030323, 0, 65535),
         To<CPropPageChanPPICfg, &CPropPageChanPPICfg::SetSmIndex>(C::PAGE_PPI), REFILL_STRAIGHT),
    Pair(20, &C::m_nSMLenPPI, &C::m_nBupSMLenPPI, "PPI SM Mapping Length", ByCode(0xC1030324, 1, 256),
         To<CPropPageChanPPICfg, &CPropPageChanPPICfg::SetSmLength>(C::PAGE_PPI), REFILL_STRAIGHT),
    Pair(22, &C::m_nVSTypePPI, &C::m_nBupVSTypePPI, "PPI VS Mapping Type", Box("Error setting PPI VS Mapping Type"),
         To<CPropPageChanPPICfg, &CPropPageChanPPICfg::SetVsArea>(C::PAGE_PPI), REFILL_STRAIGHT),
    Pair(24, &C::m_nVSDBPPI, &C::m_nBupVSDBPPI, "PPI VS Datablock", Range(1, 65535),
         To<CPropPageChanPPICfg, &CPropPageChanPPICfg::SetVsDbNumber>(C::PAGE_PPI), REFILL_STRAIGHT),
    Pair(26, &C::m_nVSBasePPI, &C::m_nBupVSBasePPI, "PPI VS Base Address", ByCode(0xC1030323, 0, 65535),
         To<CPropPageChanPPICfg, &CPropPageChanPPICfg::SetVsIndex>(C::PAGE_PPI), REFILL_STRAIGHT),
    Pair(28, &C::m_nVSLenPPI, &C::m_nBupVSLenPPI, "PPI VS Mapping Length", ByCode(0xC1030324, 1, 256),
         To<CPropPageChanPPICfg, &CPropPageChanPPICfg::SetVsLength>(C::PAGE_PPI), REFILL_STRAIGHT),
    // MPI serial
    Pair(32, &C::m_nPortMPISer, &C::m_nBupPortMPISer, "MPI-serial port", Box("Error setting MPI-serial Port"),
         To<CPropPageChanMPISerCfg, &CPropPageChanMPISerCfg::SetComPort>(C::PAGE_MPISER), REFILL_STRAIGHT),
    Pair(34, &C::m_nMinBaudMPISer, &C::m_nBupMinBaudMPISer, "MPI-serial Min. Baud Rate", Code(),
         To<CPropPageChanMPISerCfg, &CPropPageChanMPISerCfg::SetMinBaudRate>(C::PAGE_MPISER), REFILL_STRAIGHT),
    Pair(36, &C::m_nMaxBaudMPISer, &C::m_nBupMaxBaudMPISer, "MPI-serial Max. Baud Rate", Code(),
         To<CPropPageChanMPISerCfg, &CPropPageChanMPISerCfg::SetMaxBaudRate>(C::PAGE_MPISER), REFILL_STRAIGHT),
    Pair(38, &C::m_nOwnAddrMPISer, &C::m_nBupOwnAddrMPISer, "MPI-serial Own Station Address", Range(0, 31),
         To<CPropPageChanMPISerCfg, &CPropPageChanMPISerCfg::SetOwnAddress>(C::PAGE_MPISER), REFILL_STRAIGHT),
    Pair(40, &C::m_nTmoMPISer, &C::m_nBupTmoMPISer, "MPI-serial Timeout", Range(0, 9999),
         To<CPropPageChanMPISerCfg, &CPropPageChanMPISerCfg::SetTimeout>(C::PAGE_MPISER), REFILL_STRAIGHT),
    Pair(42, &C::m_nOnlyMstMPISer, &C::m_nBupOnlyMstMPISer, "MPI-serial Single Master Flag", Code(),
         To<CPropPageChanMPISerCfg, &CPropPageChanMPISerCfg::SetOnlyMaster>(C::PAGE_MPISER), REFILL_STRAIGHT),
    Pair(44, &C::m_nMPIBaudMPISer, &C::m_nBupMPIBaudMPISer, "MPI-serial MPI Baud Rate", Code(),
         To<CPropPageChanMPISerCfg, &CPropPageChanMPISerCfg::SetMpiBaudRate>(C::PAGE_MPISER), REFILL_STRAIGHT),
    Pair(46, &C::m_nHSAMPISer, &C::m_nBupHSAMPISer, "MPI-serial Highest Station Address", Code(),
         To<CPropPageChanMPISerCfg, &CPropPageChanMPISerCfg::SetHighestStation>(C::PAGE_MPISER), REFILL_STRAIGHT),
    // MPI/CIF
    Pair(48, &C::m_nBoardMPICif, &C::m_nBupBoardMPICif, "MPI/CIF board number", Code(),
         To<CPropPageChanMPICifCfg, &CPropPageChanMPICifCfg::SetBoard>(C::PAGE_MPICIF), REFILL_STRAIGHT),
    Pair(50, &C::m_nOwnAddrMPICif, &C::m_nBupOwnAddrMPICif, "MPI CIF Own Station Address", Range(0, 126),
         To<CPropPageChanMPICifCfg, &CPropPageChanMPICifCfg::SetOwnAddress>(C::PAGE_MPICIF), REFILL_STRAIGHT),
    Pair(52, &C::m_nTmoMPICif, &C::m_nBupTmoMPICif, "MPI CIF Timeout", Range(500, 9999),
         To<CPropPageChanMPICifCfg, &CPropPageChanMPICifCfg::SetTimeout>(C::PAGE_MPICIF), REFILL_STRAIGHT),
    Pair(54, &C::m_nOnlyMstMPICif, &C::m_nBupOnlyMstMPICif, "MPI CIF Single Master Flag", Code(),
         To<CPropPageChanMPICifCfg, &CPropPageChanMPICifCfg::SetOnlyMaster>(C::PAGE_MPICIF), REFILL_STRAIGHT),
    Pair(56, &C::m_nMPIBaudMPICif, &C::m_nBupMPIBaudMPICif, "MPI CIF Baud Rate", Code(),
         To<CPropPageChanMPICifCfg, &CPropPageChanMPICifCfg::SetBaudRate>(C::PAGE_MPICIF), REFILL_STRAIGHT),
    Pair(58, &C::m_nHSAMPICif, &C::m_nBupHSAMPICif, "MPI CIF Highest Station Address", Code(),
         To<CPropPageChanMPICifCfg, &CPropPageChanMPICifCfg::SetHighestStation>(C::PAGE_MPICIF), REFILL_STRAIGHT),
    Pair(60, &C::m_nConnTypeMPICifNum, &C::m_nBupConnTypeMPICifNum, "MPI CIF Connection Type", Code(),
         To<CPropPageChanMPICifCfg, &CPropPageChanMPICifCfg::SetConnType>(C::PAGE_MPICIF), REFILL_STRAIGHT),
    Pair(62, &C::m_nProfileMPICifNum, &C::m_nBupProfileMPICifNum, "MPI CIF Bus Profile", Code(),
         To<CPropPageChanMPICifCfg, &CPropPageChanMPICifCfg::SetProfile>(C::PAGE_MPICIF), REFILL_STRAIGHT),
    // MPI/CIF bus parameters, one set
    Single(64, &C::m_nMPICifSlotTime, "MPI CIF Slot Time", Range(37, 16383),
           NoFeed(), REFILL_STRAIGHT),
    Single(65, &C::m_nMPICifStatDlyMin, "MPI CIF Station Delay Min", Range(1, 1023),
           NoFeed(), REFILL_STRAIGHT),
    Single(66, &C::m_nMPICifStatDlyMax, "MPI CIF Station Delay Max", Range(11, 1023),
           NoFeed(), REFILL_STRAIGHT),
    Single(67, &C::m_nMPICifQuietTime, "MPI CIF Quit Time", Range(0, 127),
           NoFeed(), REFILL_STRAIGHT),
    Single(68, &C::m_nMPICifSetupTime, "MPI CIF Setup Time", Range(1, 479),
           NoFeed(), REFILL_STRAIGHT),
    Single(69, &C::m_nMPICifTRTime, "MPI CIF Target Rotation Time", Range(255, 16777215),
           NoFeed(), REFILL_STRAIGHT),
    Single(70, &C::m_nMPICifGap, "MPI CIF Gap Factor", Range(1, 255),
           NoFeed(), REFILL_STRAIGHT),
    Single(71, &C::m_nMPICifRetries, "MPI CIF Retries", Range(0, 7),
           NoFeed(), REFILL_STRAIGHT),
    // MPI/PB NetLink
    Pair(72, &C::m_nMPINLAdapter, &C::m_nMPINLAdapterBup, nullptr, NoReport(),
         To<CPropPageChanMPINL1Cfg, &CPropPageChanMPINL1Cfg::SetAdapter>(C::PAGE_MPINL1), REFILL_SETTER),
    Pair(74, &C::m_nMPINLProfile, &C::m_nMPINLProfileBup, "MPI/PB Netlink profile", Code(),
         To<CPropPageChanMPINL1Cfg, &CPropPageChanMPINL1Cfg::SetProfileOrType>(C::PAGE_MPINL1), REFILL_SETTER),
    Pair(76, &C::m_nMPINLTmo, &C::m_nMPINLTmoBup, "MPINL Timeout", Range(500, 9999),
         To<CPropPageChanMPINL1Cfg, &CPropPageChanMPINL1Cfg::SetTimeout>(C::PAGE_MPINL1), REFILL_SETTER),
    TextPair(78, &C::m_strMPINLIPAddrTemp, &C::m_strMPINLIPAddrTempBup, "MPI/PB Netlink Temp. IP Address", Code(),
             NoTextFeed(), REFILL_NONE),
    TextPair(80, &C::m_strMPINLIPAddr, &C::m_strMPINLIPAddrBup, "MPI/PB Netlink IP Address", Code(),
             ToText<CPropPageChanMPINL1Cfg, &CPropPageChanMPINL1Cfg::SetPermanentIpAddress>(C::PAGE_MPINL1),
             REFILL_SETTER),
    TextPair(82, &C::m_strMPINLSubnetMask, &C::m_strMPINLSubnetMaskBup, "MPI/PB Netlink Subnet Mask", Code(),
             ToText<CPropPageChanMPINL1Cfg, &CPropPageChanMPINL1Cfg::SetSubnetMask>(C::PAGE_MPINL1), REFILL_SETTER),
    TextPair(84, &C::m_strMPINLGateway, &C::m_strMPINLGatewayBup, "MPI/PB Netlink Gateway Address", Code(),
             ToText<CPropPageChanMPINL1Cfg, &CPropPageChanMPINL1Cfg::SetDefaultGateway>(C::PAGE_MPINL1), REFILL_SETTER),
    Pair(86, &C::m_nMPINLTCPPort, &C::m_nMPINLTCPPortBup, "MPINL TCP Port", Range(1, 65535),
         To<CPropPageChanMPINL1Cfg, &CPropPageChanMPINL1Cfg::SetTcpPort>(C::PAGE_MPINL1), REFILL_SETTER),
    // MPI/PB NetLink bus parameters: MPI, MPI backup, PROFIBUS, PROFIBUS backup
    Quad(88, &C::m_nMPINLOwnAddrMPI, &C::m_nMPINLOwnAddrMPIBup, &C::m_nMPINLOwnAddrPB, &C::m_nMPINLOwnAddrPBBup,
         "MPI/PB Netlink Own Station Address", Range(0, 126)),
    Quad(92, &C::m_nMPINLSlotTimeMPI, &C::m_nMPINLSlotTimeMPIBup, &C::m_nMPINLSlotTimePB, &C::m_nMPINLSlotTimePBBup,
         "MPI/PB Netlink Slot Time", Range(37, 16383)),
    Quad(96, &C::m_nMPINLBaudRateMPI, &C::m_nMPINLBaudRateMPIBup, &C::m_nMPINLBaudRatePB, &C::m_nMPINLBaudRatePBBup,
         "MPI/PB Netlink Baud Rate", Code()),
    Quad(100, &C::m_nMPINLHSAMPI, &C::m_nMPINLHSAMPIBup, &C::m_nMPINLHSAPB, &C::m_nMPINLHSAPBBup,
         "MPI/PB Netlink Highest Station Address", Code()),
    Quad(104, &C::m_nMPINLStatDlyMinMPI, &C::m_nMPINLStatDlyMinMPIBup,
         &C::m_nMPINLStatDlyMinPB, &C::m_nMPINLStatDlyMinPBBup,
         "MPI/PB Netlink Min Station Delay Time", Range(1, 1023)),
    Quad(108, &C::m_nMPINLStatDlyMaxMPI, &C::m_nMPINLStatDlyMaxMPIBup,
         &C::m_nMPINLStatDlyMaxPB, &C::m_nMPINLStatDlyMaxPBBup,
         "MPI/PB Netlink Max Station Delay Time", Range(11, 1023)),
    Quad(112, &C::m_nMPINLQuietTimeMPI, &C::m_nMPINLQuietTimeMPIBup,
         &C::m_nMPINLQuietTimePB, &C::m_nMPINLQuietTimePBBup,
         "MPI/PB Netlink Quite Time", Range(0, 127)),
    Quad(116, &C::m_nMPINLSetupTimeMPI, &C::m_nMPINLSetupTimeMPIBup,
         &C::m_nMPINLSetupTimePB, &C::m_nMPINLSetupTimePBBup,
         "MPI/PB Netlink Setup Time", Range(1, 479)),
    Quad(120, &C::m_nMPINLTRTimeMPI, &C::m_nMPINLTRTimeMPIBup, &C::m_nMPINLTRTimePB, &C::m_nMPINLTRTimePBBup,
         "MPI/PB Netlink Target Rotation Time", Range(255, 16777215)),
    Quad(124, &C::m_nMPINLGapMPI, &C::m_nMPINLGapMPIBup, &C::m_nMPINLGapPB, &C::m_nMPINLGapPBBup,
         "MPI/PB Netlink Gap Factor", Range(1, 255)),
    Quad(128, &C::m_nMPINLRetriesMPI, &C::m_nMPINLRetriesMPIBup, &C::m_nMPINLRetriesPB, &C::m_nMPINLRetriesPBBup,
         "MPI/PB Netlink Retries", Range(0, 7)),
    // S7 TCP/IP
    Pair(132, &C::m_nTmoTCP, &C::m_nBupTmoTCP, "TCP/IP Timeout", Range(0, 60000),
         To<CPropPageChanTCPCfg, &CPropPageChanTCPCfg::SetTimeout>(C::PAGE_TCP), REFILL_STRAIGHT),
    Pair(134, &C::m_nConnTypeTCPNum, &C::m_nBupConnTypeTCPNum, "S7 TCP/IP Connection Type", Code(),
         To<CPropPageChanTCPCfg, &CPropPageChanTCPCfg::SetConnType>(C::PAGE_TCP), REFILL_NONE),
    Single(136, &C::m_nTCPMaxGap, "TCP/IP Max Gap", Range(0, 255),
           To<CPropPageChanTCPCfg, &CPropPageChanTCPCfg::SetMaxGap>(C::PAGE_TCP), REFILL_NONE),
    Flag(137, &C::m_bTCPOptimizedNum, "TCP/IP Optimized Flag", Range(0, 1),
         To<CPropPageChanTCPCfg, &CPropPageChanTCPCfg::SetFragmentedPolling>(C::PAGE_TCP), REFILL_NONE),
    // PC/CP
    Pair(138, &C::m_nPCCPProtocolNum, &C::m_nPCCPProtocolNumBup, "PCCP Protocol", Range(0, 1),
         To<CPropPageChanPCCPCfg, &CPropPageChanPCCPCfg::SetProtocol>(C::PAGE_PCCP), REFILL_STRAIGHT),
    TextPair(140, &C::m_strPCCPAccessPoint, &C::m_strPCCPAccessPointBup, "PC/CP Access Point", Code(),
             ToText<CPropPageChanPCCPCfg, &CPropPageChanPCCPCfg::SetAccessPoint>(C::PAGE_PCCP), REFILL_STRAIGHT),
    Pair(142, &C::m_nPCCPTimeout, &C::m_nPCCPTimeoutBup, "PCCP Timeout", Range(1000, 30000),
         To<CPropPageChanPCCPCfg, &CPropPageChanPCCPCfg::SetTimeout>(C::PAGE_PCCP), REFILL_STRAIGHT),
    Pair(144, &C::m_nPCCPConnTypeNum, &C::m_nPCCPConnTypeNumBup, "PC/CP Connection Type", Code(),
         To<CPropPageChanPCCPCfg, &CPropPageChanPCCPCfg::SetConnType>(C::PAGE_PCCP), REFILL_STRAIGHT),
    // S5 TCP/IP
    Pair(146, &C::m_nS5TCPTimeout, &C::m_nS5TCPTimeoutBup, "S5TCP Timeout", Range(0, 60000),
         To<CPropPageChanS5TCPCfg, &CPropPageChanS5TCPCfg::SetTimeout>(C::PAGE_S5TCP), REFILL_STRAIGHT),
    // FMS/CIF
    Pair(148, &C::m_nBoardFMSCif, &C::m_nBupBoardFMSCif, "FMS/CIF board number", Code(),
         To<CPropPageChanFMSCifCfg, &CPropPageChanFMSCifCfg::SetBoard>(C::PAGE_FMSCIF), REFILL_STRAIGHT),
    Pair(150, &C::m_nTmoFMSCif, &C::m_nBupTmoFMSCif, "FMS-serial Timeout", Range(500, 19999),
         To<CPropPageChanFMSCifCfg, &CPropPageChanFMSCifCfg::SetTimeout>(C::PAGE_FMSCIF), REFILL_STRAIGHT),
    // PPI NetLink
    Single(152, &C::m_nPPINLType, "PPI NetLink Type", Range(0, 1),
           To<CPropPageChanMPINL1Cfg, &CPropPageChanMPINL1Cfg::SetProfileOrType>(C::PAGE_PPINL1), REFILL_SETTER),
    Pair(153, &C::m_nPPINLTmo, &C::m_nPPINLTmoBup, "PPI NetLink Timeout", Range(500, 9999),
         To<CPropPageChanMPINL1Cfg, &CPropPageChanMPINL1Cfg::SetTimeout>(C::PAGE_PPINL1), REFILL_SETTER),
    TextPair(155, &C::m_strPPINLIPAddrTemp, &C::m_strPPINLIPAddrTempBup, "PPI Netlink Temp. IP Address", Code(),
             NoTextFeed(), REFILL_NONE),
    TextPair(157, &C::m_strPPINLIPAddr, &C::m_strPPINLIPAddrBup, "PPI Netlink IP Address", Code(),
             ToText<CPropPageChanMPINL1Cfg, &CPropPageChanMPINL1Cfg::SetPermanentIpAddress>(C::PAGE_PPINL1),
             REFILL_SETTER),
    TextPair(159, &C::m_strPPINLSubnetMask, &C::m_strPPINLSubnetMaskBup, "PPI Netlink Subnet Mask", Code(),
             ToText<CPropPageChanMPINL1Cfg, &CPropPageChanMPINL1Cfg::SetSubnetMask>(C::PAGE_PPINL1), REFILL_SETTER),
    TextPair(161, &C::m_strPPINLGateway, &C::m_strPPINLGatewayBup, "PPI Netlink Gateway Address", Code(),
             ToText<CPropPageChanMPINL1Cfg, &CPropPageChanMPINL1Cfg::SetDefaultGateway>(C::PAGE_PPINL1), REFILL_SETTER),
    Pair(163, &C::m_nPPINLTCPPort, &C::m_nPPINLTCPPortBup, "PPINL TCP Port", Range(1, 65535),
         To<CPropPageChanMPINL1Cfg, &CPropPageChanMPINL1Cfg::SetTcpPort>(C::PAGE_PPINL1), REFILL_SETTER),
    Pair(165, &C::m_nPPINLOwnAddr, &C::m_nPPINLOwnAddrBup, "PPI Netlink Own Station Address", Range(0, 126),
         To<CPropPageChanMPINL2Cfg, &CPropPageChanMPINL2Cfg::SetOwnAddress>(C::PAGE_PPINL2), REFILL_STRAIGHT),
    Pair(167, &C::m_nPPINLSlotTime, &C::m_nPPINLSlotTimeBup, "PPI Netlink Slot Time", Range(100, 415),
         To<CPropPageChanMPINL2Cfg, &CPropPageChanMPINL2Cfg::SetSlotTime>(C::PAGE_PPINL2), REFILL_STRAIGHT),
    Pair(169, &C::m_nPPINLBaudRate, &C::m_nPPINLBaudRateBup, "PPI Netlink Baud Rate", Code(),
         To<CPropPageChanMPINL2Cfg, &CPropPageChanMPINL2Cfg::SetBaudRate>(C::PAGE_PPINL2), REFILL_STRAIGHT),
    Pair(171, &C::m_nPPINLHSA, &C::m_nPPINLHSABup, "PPI Netlink Highest Station Address", Code(),
         To<CPropPageChanMPINL2Cfg, &CPropPageChanMPINL2Cfg::SetHighestStation>(C::PAGE_PPINL2), REFILL_STRAIGHT),
    Pair(173, &C::m_nPPINLStatDlyMin, &C::m_nPPINLStatDlyMinBup, "PPI Netlink Min Station Delay Time", Range(20, 30),
         To<CPropPageChanMPINL2Cfg, &CPropPageChanMPINL2Cfg::SetStationDelayMin>(C::PAGE_PPINL2), REFILL_STRAIGHT),
    Pair(175, &C::m_nPPINLStatDlyMax, &C::m_nPPINLStatDlyMaxBup, "PPI Netlink Max Station Delay Time", Range(60, 100),
         To<CPropPageChanMPINL2Cfg, &CPropPageChanMPINL2Cfg::SetStationDelayMax>(C::PAGE_PPINL2), REFILL_STRAIGHT),
    Pair(177, &C::m_nPPINLQuietTime, &C::m_nPPINLQuietTimeBup, "PPI Netlink Quite Time", Range(0, 100),
         To<CPropPageChanMPINL2Cfg, &CPropPageChanMPINL2Cfg::SetQuietTime>(C::PAGE_PPINL2), REFILL_STRAIGHT),
    Pair(179, &C::m_nPPINLSetupTime, &C::m_nPPINLSetupTimeBup, "PPI Netlink Setup Time", Range(1, 100),
         To<CPropPageChanMPINL2Cfg, &CPropPageChanMPINL2Cfg::SetSetupTime>(C::PAGE_PPINL2), REFILL_STRAIGHT),
    Pair(181, &C::m_nPPINLTRTime, &C::m_nPPINLTRTimeBup, "PPI Netlink Target Rotation Time", Range(255, 100000),
         To<CPropPageChanMPINL2Cfg, &CPropPageChanMPINL2Cfg::SetTargetRotationTime>(C::PAGE_PPINL2), REFILL_STRAIGHT),
    Pair(183, &C::m_nPPINLGap, &C::m_nPPINLGapBup, "PPI Netlink Gap Factor", Range(1, 100),
         To<CPropPageChanMPINL2Cfg, &CPropPageChanMPINL2Cfg::SetGapFactor>(C::PAGE_PPINL2), REFILL_STRAIGHT),
    Pair(185, &C::m_nPPINLRetries, &C::m_nPPINLRetriesBup, "PPI Netlink Retries", Range(1, 10),
         To<CPropPageChanMPINL2Cfg, &CPropPageChanMPINL2Cfg::SetRetries>(C::PAGE_PPINL2), REFILL_STRAIGHT),
    // DP cifX
    Pair(187, &C::m_nBoardDPCifX, &C::m_nBupBoardDPCifX, "DP CIFX board number", Code(),
         To<CPropPageChanDPCifXCfg, &CPropPageChanDPCifXCfg::SetBoard>(C::PAGE_DPCIFX), REFILL_STRAIGHT),
    Pair(189, &C::m_nTmoDPCifX, &C::m_nBupTmoDPCifX, "DP CifX Timeout", Range(500, 19999),
         To<CPropPageChanDPCifXCfg, &CPropPageChanDPCifXCfg::SetTimeout>(C::PAGE_DPCIFX), REFILL_STRAIGHT),
    Pair(191, &C::m_nBusStartupDPCifX, &C::m_nBupBusStartupDPCifX, "DP CifX Bus Startup Mode", Range(0, 1),
         To<CPropPageChanDPCifXCfg, &CPropPageChanDPCifXCfg::SetBusStartup>(C::PAGE_DPCIFX), REFILL_STRAIGHT),
    // Real-time Ethernet cifX (PROFINET, EtherCAT, EtherNet/IP)
    Pair(193, &C::m_nBoardPNCifX, &C::m_nBupBoardPNCifX, "PN CIFX board number", Code(),
         To<CPropPageChanPNCifXCfg, &CPropPageChanPNCifXCfg::SetBoard>(C::PAGE_PNCIFX), REFILL_STRAIGHT),
    Pair(195, &C::m_nTmoPNCifX, &C::m_nBupTmoPNCifX, "PN CifX Timeout", Range(500, 19999),
         To<CPropPageChanPNCifXCfg, &CPropPageChanPNCifXCfg::SetTimeout>(C::PAGE_PNCIFX), REFILL_STRAIGHT),
    Pair(197, &C::m_nBusStartupPNCifX, &C::m_nBupBusStartupPNCifX, "PN CifX Bus Startup Mode", Range(0, 1),
         To<CPropPageChanPNCifXCfg, &CPropPageChanPNCifXCfg::SetBusStartup>(C::PAGE_PNCIFX), REFILL_STRAIGHT),
    // CC-Link cifX
    Pair(199, &C::m_nBoardCCCifX, &C::m_nBupBoardCCCifX, "CC-Link CIFX board number", Code(),
         To<CPropPageChanCCCifXCfg, &CPropPageChanCCCifXCfg::SetBoard>(C::PAGE_CCCIFX), REFILL_STRAIGHT),
    Pair(201, &C::m_nTmoCCCifX, &C::m_nBupTmoCCCifX, "CC-Link CifX Timeout", Range(500, 19999),
         To<CPropPageChanCCCifXCfg, &CPropPageChanCCCifXCfg::SetTimeout>(C::PAGE_CCCIFX), REFILL_STRAIGHT),
    Pair(203, &C::m_nBusStartupCCCifX, &C::m_nBupBusStartupCCCifX, "CC-Link CifX Bus Startup Mode", Range(0, 1),
         To<CPropPageChanCCCifXCfg, &CPropPageChanCCCifXCfg::SetBusStartup>(C::PAGE_CCCIFX), REFILL_STRAIGHT),
    // DeviceNet cifX
    Pair(205, &C::m_nBoardDNCifX, &C::m_nBupBoardDNCifX, "DeviceNet CIFX board number", Code(),
         To<CPropPageChanDNCifXCfg, &CPropPageChanDNCifXCfg::SetBoard>(C::PAGE_DNCIFX), REFILL_STRAIGHT),
    Pair(207, &C::m_nTmoDNCifX, &C::m_nBupTmoDNCifX, "DeviceNet CifX Timeout", Range(500, 19999),
         To<CPropPageChanDNCifXCfg, &CPropPageChanDNCifXCfg::SetTimeout>(C::PAGE_DNCIFX), REFILL_STRAIGHT),
    Pair(209, &C::m_nBusStartupDNCifX, &C::m_nBupBusStartupDNCifX, "DeviceNet CifX Bus Startup Mode", Range(0, 1),
         To<CPropPageChanDNCifXCfg, &CPropPageChanDNCifXCfg::SetBusStartup>(C::PAGE_DNCIFX), REFILL_STRAIGHT),
};

}

const ChannelParam& CChannelCfgDlg::ParamAt(int nSlot)
{
    static const std::array<const ChannelParam*, CHANNEL_PROP_COUNT> bySlot = [] {
        std::array<const ChannelParam*, CHANNEL_PROP_COUNT> rows = {};
        for (const ChannelParam& param : kParams)
            rows[param.nSlot] = &param;
        return rows;
    }();
    return *bySlot[nSlot];
}

int CChannelCfgDlg::NumberAt(const ChannelParam& param, int nIndex) const
{
    return param.kind == FLAG ? this->*param.flag : this->*param.number[nIndex];
}

void CChannelCfgDlg::StoreNumber(const ChannelParam& param, int nIndex, int nValue)
{
    if (param.kind == FLAG)
        this->*param.flag = nValue != 0 ? 1 : 0;
    else
        this->*param.number[nIndex] = nValue;
}

int CChannelCfgDlg::EditedMember(const ChannelParam& param) const
{
    int nBackup = m_nEditedSet != 0 ? 1 : 0;
    switch (param.kind) {
    case PAIR:
    case TEXT_PAIR:
        return nBackup;
    case QUAD:
        return (GetCurrentMPINLProfile() != 0 ? 2 : 0) + nBackup;
    default:
        return 0;
    }
}

void CChannelCfgDlg::SetParam(int nSlot, int nValue, BOOL bBackup, BOOL bPB)
{
    const ChannelParam& param = ParamAt(nSlot);
    int nIndex = 0;
    if (param.kind == PAIR || param.kind == QUAD)
        nIndex += bBackup ? 1 : 0;
    if (param.kind == QUAD)
        nIndex += bPB ? 2 : 0;
    StoreNumber(param, nIndex, nValue);
    if (param.feed.pfnCall)
        FeedPage(param, param.kind == PAIR ? EditedMember(param) : 0);
}

void CChannelCfgDlg::SetParamText(int nSlot, const CString& strValue, BOOL bBackup)
{
    const ChannelParam& param = ParamAt(nSlot);
    this->*param.text[bBackup ? 1 : 0] = strValue;
    if (param.textFeed.pfnCall)
        FeedPage(param, EditedMember(param));
}

void CChannelCfgDlg::FeedPage(const ChannelParam& param, int nSet)
{
    const PageRole role = param.kind == TEXT_PAIR ? param.textFeed.role : param.feed.role;
    CChannelWayPage* pPage = m_pPages[role][nSet];
    if (!pPage)
        return;
    if (!pPage->m_hWnd) {
        m_pendingFeeds[nSet].set(param.nSlot);
        return;
    }
    if (param.kind == TEXT_PAIR)
        param.textFeed.pfnCall(pPage, this->*param.text[nSet]);
    else
        param.feed.pfnCall(pPage, NumberAt(param, nSet));
}

void CChannelCfgDlg::FeedPendingValues(PageRole role, int nSet)
{
    for (const ChannelParam& param : kParams) {
        const PageRole fed = param.kind == TEXT_PAIR ? param.textFeed.role : param.feed.role;
        if (fed != role || !m_pendingFeeds[nSet].test(param.nSlot))
            continue;
        m_pendingFeeds[nSet].reset(param.nSlot);
        FeedPage(param, nSet);
    }
}

WriteOutcome CChannelCfgDlg::WriteNumberParam(const ChannelParam& param, int nValue)
{
    int nIndex = EditedMember(param);
    if (NumberAt(param, nIndex) == nValue)
        return { WRITE_UNCHANGED, S_OK };
    WriteOutcome outcome = WriteNumber(param.nSlot + nIndex, VT_I4, nValue,
                                       CString("Error creating bstring for ") + param.pszLabel);
    if (outcome.result == WRITE_REFUSED)
        ReportRefusal(param, outcome.hr);
    else if (outcome.result != WRITE_NOT_MADE)
        StoreNumber(param, nIndex, nValue);
    return outcome;
}

BOOL CChannelCfgDlg::WriteParamText(int nSlot, const CString& strValue)
{
    const ChannelParam& param = ParamAt(nSlot);
    int nIndex = EditedMember(param);
    CString& strMember = this->*param.text[nIndex];
    if (strMember == strValue)
        return TRUE;
    WriteOutcome outcome = WriteText(param.nSlot + nIndex, strValue,
                                     CString("Error creating bstring for ") + param.pszLabel);
    if (outcome.result == WRITE_REFUSED)
        ReportRefusal(param, outcome.hr);
    else if (outcome.result != WRITE_NOT_MADE)
        strMember = strValue;
    return outcome.Taken();
}

void CChannelCfgDlg::ReportRefusal(const ChannelParam& param, HRESULT hr)
{
    for (const ReportCase& report : param.report.cases) {
        if (report.hrWhen != 0 && report.hrWhen != hr)
            continue;
        switch (report.form) {
        case REPORT_NONE:
            break;
        case REPORT_BOX:
            AfxMessageBox(report.pszText, MB_OK);
            break;
        case REPORT_CODE:
            ShowDrvError(hr);
            break;
        case REPORT_RANGE:
            ShowDrvErrorRange(hr, report.nLow, report.nHigh);
            break;
        case REPORT_LIMIT:
            ShowDrvErrorArg(hr, report.nLow);
            break;
        }
        return;
    }
}

void CChannelCfgDlg::SetProfileMPICifNum(int nValue, BOOL bBackup)
{
    SetParam(62, nValue, bBackup);
    if (m_nEditedSet == 0)
        EnableMPICifBusPage(m_nProfileMPICifNum == 4);
}

BOOL CChannelCfgDlg::OnProfileMPICifNumChanged(int nValue)
{
    WriteOutcome outcome = WriteNumberParam(ParamAt(62), nValue);
    if (outcome.result == WRITE_ACCEPTED && m_nEditedSet == 0)
        EnableMPICifBusPage(nValue == 4);
    return outcome.Taken();
}

int CChannelCfgDlg::GetCurrentMPINLProfile() const
{
    return m_nEditedSet != 0 ? m_nMPINLProfileBup : m_nMPINLProfile;
}

void CChannelCfgDlg::CopyWayParameters(const CChannelObj& channel)
{
    for (const ChannelParam& param : kParams) {
        if (param.refill != REFILL_STRAIGHT)
            continue;
        for (int i = 0; i < MemberCount(param); ++i) {
            const CDataObj& record = channel.m_props[param.nSlot + i];
            if (param.kind == TEXT_PAIR)
                this->*param.text[i] = record.m_strValue;
            else
                StoreNumber(param, i, record.GetNumber());
        }
    }
    for (const ChannelParam& param : kParams) {
        if (param.refill != REFILL_SETTER)
            continue;
        for (int i = 0; i < MemberCount(param); ++i) {
            const CDataObj& record = channel.m_props[param.nSlot + i];
            if (param.kind == TEXT_PAIR)
                SetParamText(param.nSlot, record.m_strValue, i);
            else
                SetParam(param.nSlot, record.GetNumber(), i);
        }
    }
}
