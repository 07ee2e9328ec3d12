// CChannelObj: the program's working copy of one channel of the driver
// server: its 211 properties as text, the values as last loaded to compare
// against, the driver object id, its item in the configuration tree and the
// host through which it reaches the server and the tree.
//
// Accessors address a property by its slot (see ChannelCatalog.h); a
// primary/backup pair takes the backup selector last, a NetLink bus
// parameter the PROFIBUS selector before it; any value but 0 sets a
// selector. Setters only change the value text and return TRUE; nothing
// checks a range.
#pragma once
#include "Afx.h"
#include "ChannelCatalog.h"
#include "PropertyObject.h"

class CChannelObj : public CPropertyObject<CChannelObj, CHANNEL_PROP_COUNT>
{
public:
    static const LPCSTR* PropKeys() { return g_channelObjectKeys; }

    // Exchange with the driver server.
    BOOL Create(long* pNewId);
    BOOL SaveChanges();

    // General
    BOOL SetEnabled(BOOL bEnabled);
    BOOL IsEnabled() const;
    // "E" (element offset) for 1, "B" (byte offset) for anything else.
    BOOL SetRegOffsetAsc(int nAsc);
    BOOL IsRegOffsetAsc() const;
    // 0 "V1.X", 1 "S7-German", 2 (and any other value) "S7-IEC".
    BOOL SetIOAddrSyntax(int nSyntax);
    int GetIOAddrSyntax() const;

    // Number pairs
    BOOL SetCommWay(int nValue, BOOL bBackup) { return SetPairNumber(5, nValue, bBackup); }
    int GetCommWay(BOOL bBackup) const { return GetPairNumber(5, bBackup); }
    BOOL SetPortPPI(int nValue, BOOL bBackup) { return SetPairNumber(8, nValue, bBackup); }
    int GetPortPPI(BOOL bBackup) const { return GetPairNumber(8, bBackup); }
    BOOL SetBaudPPI(int nValue, BOOL bBackup) { return SetPairNumber(10, nValue, bBackup); }
    int GetBaudPPI(BOOL bBackup) const { return GetPairNumber(10, bBackup); }
    BOOL SetTmoPPI(int nValue, BOOL bBackup) { return SetPairNumber(12, nValue, bBackup); }
    int GetTmoPPI(BOOL bBackup) const { return GetPairNumber(12, bBackup); }
    BOOL SetSMTypePPI(int nValue, BOOL bBackup) { return SetPairNumber(14, nValue, bBackup); }
    int GetSMTypePPI(BOOL bBackup) const { return GetPairNumber(14, bBackup); }
    BOOL SetSMDBPPI(int nValue, BOOL bBackup) { return SetPairNumber(16, nValue, bBackup); }
    int GetSMDBPPI(BOOL bBackup) const { return GetPairNumber(16, bBackup); }
    BOOL SetSMBasePPI(int nValue, BOOL bBackup) { return SetPairNumber(18, nValue, bBackup); }
    int GetSMBasePPI(BOOL bBackup) const { return GetPairNumber(18, bBackup); }
    BOOL SetSMLenPPI(int nValue, BOOL bBackup) { return SetPairNumber(20, nValue, bBackup); }
    int GetSMLenPPI(BOOL bBackup) const { return GetPairNumber(20, bBackup); }
    BOOL SetVSTypePPI(int nValue, BOOL bBackup) { return SetPairNumber(22, nValue, bBackup); }
    int GetVSTypePPI(BOOL bBackup) const { return GetPairNumber(22, bBackup); }
    BOOL SetVSDBPPI(int nValue, BOOL bBackup) { return SetPairNumber(24, nValue, bBackup); }
    int GetVSDBPPI(BOOL bBackup) const { return GetPairNumber(24, bBackup); }
    BOOL SetVSBasePPI(int nValue, BOOL bBackup) { return SetPairNumber(26, nValue, bBackup); }
    int GetVSBasePPI(BOOL bBackup) const { return GetPairNumber(26, bBackup); }
    BOOL SetVSLenPPI(int nValue, BOOL bBackup) { return SetPairNumber(28, nValue, bBackup); }
    int GetVSLenPPI(BOOL bBackup) const { return GetPairNumber(28, bBackup); }
    BOOL SetPortMPITS(int nValue, BOOL bBackup) { return SetPairNumber(30, nValue, bBackup); }
    int GetPortMPITS(BOOL bBackup) const { return GetPairNumber(30, bBackup); }
    BOOL SetPortMPISer(int nValue, BOOL bBackup) { return SetPairNumber(32, nValue, bBackup); }
    int GetPortMPISer(BOOL bBackup) const { return GetPairNumber(32, bBackup); }
    BOOL SetMinBaudMPISer(int nValue, BOOL bBackup) { return SetPairNumber(34, nValue, bBackup); }
    int GetMinBaudMPISer(BOOL bBackup) const { return GetPairNumber(34, bBackup); }
    BOOL SetMaxBaudMPISer(int nValue, BOOL bBackup) { return SetPairNumber(36, nValue, bBackup); }
    int GetMaxBaudMPISer(BOOL bBackup) const { return GetPairNumber(36, bBackup); }
    BOOL SetOwnAddrMPISer(int nValue, BOOL bBackup) { return SetPairNumber(38, nValue, bBackup); }
    int GetOwnAddrMPISer(BOOL bBackup) const { return GetPairNumber(38, bBackup); }
    BOOL SetTmoMPISer(int nValue, BOOL bBackup) { return SetPairNumber(40, nValue, bBackup); }
    int GetTmoMPISer(BOOL bBackup) const { return GetPairNumber(40, bBackup); }
    BOOL SetOnlyMstMPISer(int nValue, BOOL bBackup) { return SetPairNumber(42, nValue, bBackup); }
    int GetOnlyMstMPISer(BOOL bBackup) const { return GetPairNumber(42, bBackup); }
    BOOL SetMPIBaudMPISer(int nValue, BOOL bBackup) { return SetPairNumber(44, nValue, bBackup); }
    int GetMPIBaudMPISer(BOOL bBackup) const { return GetPairNumber(44, bBackup); }
    BOOL SetHSAMPISer(int nValue, BOOL bBackup) { return SetPairNumber(46, nValue, bBackup); }
    int GetHSAMPISer(BOOL bBackup) const { return GetPairNumber(46, bBackup); }
    BOOL SetBoardMPICif(int nValue, BOOL bBackup) { return SetPairNumber(48, nValue, bBackup); }
    int GetBoardMPICif(BOOL bBackup) const { return GetPairNumber(48, bBackup); }
    BOOL SetOwnAddrMPICif(int nValue, BOOL bBackup) { return SetPairNumber(50, nValue, bBackup); }
    int GetOwnAddrMPICif(BOOL bBackup) const { return GetPairNumber(50, bBackup); }
    BOOL SetTmoMPICif(int nValue, BOOL bBackup) { return SetPairNumber(52, nValue, bBackup); }
    int GetTmoMPICif(BOOL bBackup) const { return GetPairNumber(52, bBackup); }
    BOOL SetOnlyMstMPICif(int nValue, BOOL bBackup) { return SetPairNumber(54, nValue, bBackup); }
    int GetOnlyMstMPICif(BOOL bBackup) const { return GetPairNumber(54, bBackup); }
    BOOL SetMPIBaudMPICif(int nValue, BOOL bBackup) { return SetPairNumber(56, nValue, bBackup); }
    int GetMPIBaudMPICif(BOOL bBackup) const { return GetPairNumber(56, bBackup); }
    BOOL SetHSAMPICif(int nValue, BOOL bBackup) { return SetPairNumber(58, nValue, bBackup); }
    int GetHSAMPICif(BOOL bBackup) const { return GetPairNumber(58, bBackup); }
    BOOL SetConnTypeMPICifNum(int nValue, BOOL bBackup) { return SetPairNumber(60, nValue, bBackup); }
    int GetConnTypeMPICifNum(BOOL bBackup) const { return GetPairNumber(60, bBackup); }
    BOOL SetProfileMPICifNum(int nValue, BOOL bBackup) { return SetPairNumber(62, nValue, bBackup); }
    int GetProfileMPICifNum(BOOL bBackup) const { return GetPairNumber(62, bBackup); }
    BOOL SetMPINLAdapter(int nValue, BOOL bBackup) { return SetPairNumber(72, nValue, bBackup); }
    int GetMPINLAdapter(BOOL bBackup) const { return GetPairNumber(72, bBackup); }
    BOOL SetMPINLProfile(int nValue, BOOL bBackup) { return SetPairNumber(74, nValue, bBackup); }
    int GetMPINLProfile(BOOL bBackup) const { return GetPairNumber(74, bBackup); }
    BOOL SetMPINLTmo(int nValue, BOOL bBackup) { return SetPairNumber(76, nValue, bBackup); }
    int GetMPINLTmo(BOOL bBackup) const { return GetPairNumber(76, bBackup); }
    BOOL SetMPINLTCPPort(int nValue, BOOL bBackup) { return SetPairNumber(86, nValue, bBackup); }
    int GetMPINLTCPPort(BOOL bBackup) const { return GetPairNumber(86, bBackup); }
    BOOL SetTmoTCP(int nValue, BOOL bBackup) { return SetPairNumber(132, nValue, bBackup); }
    int GetTmoTCP(BOOL bBackup) const { return GetPairNumber(132, bBackup); }
    BOOL SetConnTypeTCPNum(int nValue, BOOL bBackup) { return SetPairNumber(134, nValue, bBackup); }
    int GetConnTypeTCPNum(BOOL bBackup) const { return GetPairNumber(134, bBackup); }
    BOOL SetPCCPProtocolNum(int nValue, BOOL bBackup) { return SetPairNumber(138, nValue, bBackup); }
    int GetPCCPProtocolNum(BOOL bBackup) const { return GetPairNumber(138, bBackup); }
    BOOL SetPCCPTimeout(int nValue, BOOL bBackup) { return SetPairNumber(142, nValue, bBackup); }
    int GetPCCPTimeout(BOOL bBackup) const { return GetPairNumber(142, bBackup); }
    BOOL SetPCCPConnTypeNum(int nValue, BOOL bBackup) { return SetPairNumber(144, nValue, bBackup); }
    int GetPCCPConnTypeNum(BOOL bBackup) const { return GetPairNumber(144, bBackup); }
    BOOL SetS5TCPTimeout(int nValue, BOOL bBackup) { return SetPairNumber(146, nValue, bBackup); }
    int GetS5TCPTimeout(BOOL bBackup) const { return GetPairNumber(146, bBackup); }
    BOOL SetBoardFMSCif(int nValue, BOOL bBackup) { return SetPairNumber(148, nValue, bBackup); }
    int GetBoardFMSCif(BOOL bBackup) const { return GetPairNumber(148, bBackup); }
    BOOL SetTmoFMSCif(int nValue, BOOL bBackup) { return SetPairNumber(150, nValue, bBackup); }
    int GetTmoFMSCif(BOOL bBackup) const { return GetPairNumber(150, bBackup); }
    BOOL SetPPINLTmo(int nValue, BOOL bBackup) { return SetPairNumber(153, nValue, bBackup); }
    int GetPPINLTmo(BOOL bBackup) const { return GetPairNumber(153, bBackup); }
    BOOL SetPPINLOwnAddr(int nValue, BOOL bBackup) { return SetPairNumber(165, nValue, bBackup); }
    int GetPPINLOwnAddr(BOOL bBackup) const { return GetPairNumber(165, bBackup); }
    BOOL SetPPINLSlotTime(int nValue, BOOL bBackup) { return SetPairNumber(167, nValue, bBackup); }
    int GetPPINLSlotTime(BOOL bBackup) const { return GetPairNumber(167, bBackup); }
    BOOL SetPPINLBaudRate(int nValue, BOOL bBackup) { return SetPairNumber(169, nValue, bBackup); }
    int GetPPINLBaudRate(BOOL bBackup) const { return GetPairNumber(169, bBackup); }
    BOOL SetPPINLHSA(int nValue, BOOL bBackup) { return SetPairNumber(171, nValue, bBackup); }
    int GetPPINLHSA(BOOL bBackup) const { return GetPairNumber(171, bBackup); }
    BOOL SetPPINLStatDlyMin(int nValue, BOOL bBackup) { return SetPairNumber(173, nValue, bBackup); }
    int GetPPINLStatDlyMin(BOOL bBackup) const { return GetPairNumber(173, bBackup); }
    BOOL SetPPINLStatDlyMax(int nValue, BOOL bBackup) { return SetPairNumber(175, nValue, bBackup); }
    int GetPPINLStatDlyMax(BOOL bBackup) const { return GetPairNumber(175, bBackup); }
    BOOL SetPPINLQuietTime(int nValue, BOOL bBackup) { return SetPairNumber(177, nValue, bBackup); }
    int GetPPINLQuietTime(BOOL bBackup) const { return GetPairNumber(177, bBackup); }
    BOOL SetPPINLSetupTime(int nValue, BOOL bBackup) { return SetPairNumber(179, nValue, bBackup); }
    int GetPPINLSetupTime(BOOL bBackup) const { return GetPairNumber(179, bBackup); }
    BOOL SetPPINLTRTime(int nValue, BOOL bBackup) { return SetPairNumber(181, nValue, bBackup); }
    int GetPPINLTRTime(BOOL bBackup) const { return GetPairNumber(181, bBackup); }
    BOOL SetPPINLGap(int nValue, BOOL bBackup) { return SetPairNumber(183, nValue, bBackup); }
    int GetPPINLGap(BOOL bBackup) const { return GetPairNumber(183, bBackup); }
    BOOL SetPPINLRetries(int nValue, BOOL bBackup) { return SetPairNumber(185, nValue, bBackup); }
    int GetPPINLRetries(BOOL bBackup) const { return GetPairNumber(185, bBackup); }
    BOOL SetBoardDPCifX(int nValue, BOOL bBackup) { return SetPairNumber(187, nValue, bBackup); }
    int GetBoardDPCifX(BOOL bBackup) const { return GetPairNumber(187, bBackup); }
    BOOL SetTmoDPCifX(int nValue, BOOL bBackup) { return SetPairNumber(189, nValue, bBackup); }
    int GetTmoDPCifX(BOOL bBackup) const { return GetPairNumber(189, bBackup); }
    BOOL SetBusStartupDPCifX(int nValue, BOOL bBackup) { return SetPairNumber(191, nValue, bBackup); }
    int GetBusStartupDPCifX(BOOL bBackup) const { return GetPairNumber(191, bBackup); }
    BOOL SetBoardPNCifX(int nValue, BOOL bBackup) { return SetPairNumber(193, nValue, bBackup); }
    int GetBoardPNCifX(BOOL bBackup) const { return GetPairNumber(193, bBackup); }
    BOOL SetTmoPNCifX(int nValue, BOOL bBackup) { return SetPairNumber(195, nValue, bBackup); }
    int GetTmoPNCifX(BOOL bBackup) const { return GetPairNumber(195, bBackup); }
    BOOL SetBusStartupPNCifX(int nValue, BOOL bBackup) { return SetPairNumber(197, nValue, bBackup); }
    int GetBusStartupPNCifX(BOOL bBackup) const { return GetPairNumber(197, bBackup); }
    BOOL SetBoardCCCifX(int nValue, BOOL bBackup) { return SetPairNumber(199, nValue, bBackup); }
    int GetBoardCCCifX(BOOL bBackup) const { return GetPairNumber(199, bBackup); }
    BOOL SetTmoCCCifX(int nValue, BOOL bBackup) { return SetPairNumber(201, nValue, bBackup); }
    int GetTmoCCCifX(BOOL bBackup) const { return GetPairNumber(201, bBackup); }
    BOOL SetBusStartupCCCifX(int nValue, BOOL bBackup) { return SetPairNumber(203, nValue, bBackup); }
    int GetBusStartupCCCifX(BOOL bBackup) const { return GetPairNumber(203, bBackup); }
    BOOL SetBoardDNCifX(int nValue, BOOL bBackup) { return SetPairNumber(205, nValue, bBackup); }
    int GetBoardDNCifX(BOOL bBackup) const { return GetPairNumber(205, bBackup); }
    BOOL SetTmoDNCifX(int nValue, BOOL bBackup) { return SetPairNumber(207, nValue, bBackup); }
    int GetTmoDNCifX(BOOL bBackup) const { return GetPairNumber(207, bBackup); }
    BOOL SetBusStartupDNCifX(int nValue, BOOL bBackup) { return SetPairNumber(209, nValue, bBackup); }
    int GetBusStartupDNCifX(BOOL bBackup) const { return GetPairNumber(209, bBackup); }

    // Text pairs
    BOOL SetMPINLIPAddrTemp(CString strValue, BOOL bBackup) { return SetPairText(78, strValue, bBackup); }
    CString GetMPINLIPAddrTemp(BOOL bBackup) const { return GetPairText(78, bBackup); }
    BOOL SetMPINLIPAddr(CString strValue, BOOL bBackup) { return SetPairText(80, strValue, bBackup); }
    CString GetMPINLIPAddr(BOOL bBackup) const { return GetPairText(80, bBackup); }
    BOOL SetMPINLSubnetMask(CString strValue, BOOL bBackup) { return SetPairText(82, strValue, bBackup); }
    CString GetMPINLSubnetMask(BOOL bBackup) const { return GetPairText(82, bBackup); }
    BOOL SetMPINLGateway(CString strValue, BOOL bBackup) { return SetPairText(84, strValue, bBackup); }
    CString GetMPINLGateway(BOOL bBackup) const { return GetPairText(84, bBackup); }
    BOOL SetPCCPAccessPoint(CString strValue, BOOL bBackup) { return SetPairText(140, strValue, bBackup); }
    CString GetPCCPAccessPoint(BOOL bBackup) const { return GetPairText(140, bBackup); }
    BOOL SetPPINLIPAddrTemp(CString strValue, BOOL bBackup) { return SetPairText(155, strValue, bBackup); }
    CString GetPPINLIPAddrTemp(BOOL bBackup) const { return GetPairText(155, bBackup); }
    BOOL SetPPINLIPAddr(CString strValue, BOOL bBackup) { return SetPairText(157, strValue, bBackup); }
    CString GetPPINLIPAddr(BOOL bBackup) const { return GetPairText(157, bBackup); }
    BOOL SetPPINLSubnetMask(CString strValue, BOOL bBackup) { return SetPairText(159, strValue, bBackup); }
    CString GetPPINLSubnetMask(BOOL bBackup) const { return GetPairText(159, bBackup); }
    BOOL SetPPINLGateway(CString strValue, BOOL bBackup) { return SetPairText(161, strValue, bBackup); }
    CString GetPPINLGateway(BOOL bBackup) const { return GetPairText(161, bBackup); }

    // Single numbers
    BOOL SetMPICifSlotTime(int nValue) { return SetSingleNumber(64, nValue); }
    int GetMPICifSlotTime() const { return GetSingleNumber(64); }
    BOOL SetMPICifStatDlyMin(int nValue) { return SetSingleNumber(65, nValue); }
    int GetMPICifStatDlyMin() const { return GetSingleNumber(65); }
    BOOL SetMPICifStatDlyMax(int nValue) { return SetSingleNumber(66, nValue); }
    int GetMPICifStatDlyMax() const { return GetSingleNumber(66); }
    BOOL SetMPICifQuietTime(int nValue) { return SetSingleNumber(67, nValue); }
    int GetMPICifQuietTime() const { return GetSingleNumber(67); }
    BOOL SetMPICifSetupTime(int nValue) { return SetSingleNumber(68, nValue); }
    int GetMPICifSetupTime() const { return GetSingleNumber(68); }
    BOOL SetMPICifTRTime(int nValue) { return SetSingleNumber(69, nValue); }
    int GetMPICifTRTime() const { return GetSingleNumber(69); }
    BOOL SetMPICifGap(int nValue) { return SetSingleNumber(70, nValue); }
    int GetMPICifGap() const { return GetSingleNumber(70); }
    BOOL SetMPICifRetries(int nValue) { return SetSingleNumber(71, nValue); }
    int GetMPICifRetries() const { return GetSingleNumber(71); }
    BOOL SetTCPMaxGap(int nValue) { return SetSingleNumber(136, nValue); }
    int GetTCPMaxGap() const { return GetSingleNumber(136); }
    BOOL SetTCPOptimizedNum(int nValue) { return SetSingleNumber(137, nValue); }
    int GetTCPOptimizedNum() const { return GetSingleNumber(137); }
    BOOL SetPPINLType(int nValue) { return SetSingleNumber(152, nValue); }
    int GetPPINLType() const { return GetSingleNumber(152); }

    // NetLink bus parameters: MPI, MPI backup, PROFIBUS, PROFIBUS backup
    BOOL SetMPINLOwnAddr(int nValue, BOOL bPB, BOOL bBackup) { return SetQuadNumber(88, nValue, bPB, bBackup); }
    int GetMPINLOwnAddr(BOOL bPB, BOOL bBackup) const { return GetQuadNumber(88, bPB, bBackup); }
    BOOL SetMPINLSlotTime(int nValue, BOOL bPB, BOOL bBackup) { return SetQuadNumber(92, nValue, bPB, bBackup); }
    int GetMPINLSlotTime(BOOL bPB, BOOL bBackup) const { return GetQuadNumber(92, bPB, bBackup); }
    BOOL SetMPINLBaudRate(int nValue, BOOL bPB, BOOL bBackup) { return SetQuadNumber(96, nValue, bPB, bBackup); }
    int GetMPINLBaudRate(BOOL bPB, BOOL bBackup) const { return GetQuadNumber(96, bPB, bBackup); }
    BOOL SetMPINLHSA(int nValue, BOOL bPB, BOOL bBackup) { return SetQuadNumber(100, nValue, bPB, bBackup); }
    int GetMPINLHSA(BOOL bPB, BOOL bBackup) const { return GetQuadNumber(100, bPB, bBackup); }
    BOOL SetMPINLStatDlyMin(int nValue, BOOL bPB, BOOL bBackup) { return SetQuadNumber(104, nValue, bPB, bBackup); }
    int GetMPINLStatDlyMin(BOOL bPB, BOOL bBackup) const { return GetQuadNumber(104, bPB, bBackup); }
    BOOL SetMPINLStatDlyMax(int nValue, BOOL bPB, BOOL bBackup) { return SetQuadNumber(108, nValue, bPB, bBackup); }
    int GetMPINLStatDlyMax(BOOL bPB, BOOL bBackup) const { return GetQuadNumber(108, bPB, bBackup); }
    BOOL SetMPINLQuietTime(int nValue, BOOL bPB, BOOL bBackup) { return SetQuadNumber(112, nValue, bPB, bBackup); }
    int GetMPINLQuietTime(BOOL bPB, BOOL bBackup) const { return GetQuadNumber(112, bPB, bBackup); }
    BOOL SetMPINLSetupTime(int nValue, BOOL bPB, BOOL bBackup) { return SetQuadNumber(116, nValue, bPB, bBackup); }
    int GetMPINLSetupTime(BOOL bPB, BOOL bBackup) const { return GetQuadNumber(116, bPB, bBackup); }
    BOOL SetMPINLTRTime(int nValue, BOOL bPB, BOOL bBackup) { return SetQuadNumber(120, nValue, bPB, bBackup); }
    int GetMPINLTRTime(BOOL bPB, BOOL bBackup) const { return GetQuadNumber(120, bPB, bBackup); }
    BOOL SetMPINLGap(int nValue, BOOL bPB, BOOL bBackup) { return SetQuadNumber(124, nValue, bPB, bBackup); }
    int GetMPINLGap(BOOL bPB, BOOL bBackup) const { return GetQuadNumber(124, bPB, bBackup); }
    BOOL SetMPINLRetries(int nValue, BOOL bPB, BOOL bBackup) { return SetQuadNumber(128, nValue, bPB, bBackup); }
    int GetMPINLRetries(BOOL bPB, BOOL bBackup) const { return GetQuadNumber(128, bPB, bBackup); }

private:
    BOOL SetPairNumber(int nPrimary, int nValue, BOOL bBackup);
    int GetPairNumber(int nPrimary, BOOL bBackup) const;
    BOOL SetPairText(int nPrimary, const CString& strValue, BOOL bBackup);
    CString GetPairText(int nPrimary, BOOL bBackup) const;
    BOOL SetSingleNumber(int nSlot, int nValue);
    int GetSingleNumber(int nSlot) const;
    BOOL SetQuadNumber(int nFirst, int nValue, BOOL bPB, BOOL bBackup);
    int GetQuadNumber(int nFirst, BOOL bPB, BOOL bBackup) const;
};
