// CChannelObj: the program's working copy of one channel of the driver
// server: its 211 properties as text, the values as last loaded to compare
// against, the driver object id, its item in the configuration tree and the
// document through which it reaches the server.
//
// Accessors address a property by its slot (see ChannelCatalog.h); a
// primary/backup pair takes the backup selector last, a NetLink bus
// parameter the PROFIBUS selector before it. Setters only change the value
// text and return TRUE; nothing checks a range.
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
    BOOL SetCommWay(int nValue, bool bBackup) { return SetPairNumber(5, nValue, bBackup); }
    int GetCommWay(bool bBackup) const { return GetPairNumber(5, bBackup); }
    BOOL SetPortPPI(int nValue, bool bBackup) { return SetPairNumber(8, nValue, bBackup); }
    int GetPortPPI(bool bBackup) const { return GetPairNumber(8, bBackup); }
    BOOL SetBaudPPI(int nValue, bool bBackup) { return SetPairNumber(10, nValue, bBackup); }
    int GetBaudPPI(bool bBackup) const { return GetPairNumber(10, bBackup); }
    BOOL SetTmoPPI(int nValue, bool bBackup) { return SetPairNumber(12, nValue, bBackup); }
    int GetTmoPPI(bool bBackup) const { return GetPairNumber(12, bBackup); }
    BOOL SetSMTypePPI(int nValue, bool bBackup) { return SetPairNumber(14, nValue, bBackup); }
    int GetSMTypePPI(bool bBackup) const { return GetPairNumber(14, bBackup); }
    BOOL SetSMDBPPI(int nValue, bool bBackup) { return SetPairNumber(16, nValue, bBackup); }
    int GetSMDBPPI(bool bBackup) const { return GetPairNumber(16, bBackup); }
    BOOL SetSMBasePPI(int nValue, bool bBackup) { return SetPairNumber(18, nValue, bBackup); }
    int GetSMBasePPI(bool bBackup) const { return GetPairNumber(18, bBackup); }
    BOOL SetSMLenPPI(int nValue, bool bBackup) { return SetPairNumber(20, nValue, bBackup); }
    int GetSMLenPPI(bool bBackup) const { return GetPairNumber(20, bBackup); }
    BOOL SetVSTypePPI(int nValue, bool bBackup) { return SetPairNumber(22, nValue, bBackup); }
    int GetVSTypePPI(bool bBackup) const { return GetPairNumber(22, bBackup); }
    BOOL SetVSDBPPI(int nValue, bool bBackup) { return SetPairNumber(24, nValue, bBackup); }
    int GetVSDBPPI(bool bBackup) const { return GetPairNumber(24, bBackup); }
    BOOL SetVSBasePPI(int nValue, bool bBackup) { return SetPairNumber(26, nValue, bBackup); }
    int GetVSBasePPI(bool bBackup) const { return GetPairNumber(26, bBackup); }
    BOOL SetVSLenPPI(int nValue, bool bBackup) { return SetPairNumber(28, nValue, bBackup); }
    int GetVSLenPPI(bool bBackup) const { return GetPairNumber(28, bBackup); }
    BOOL SetPortMPITS(int nValue, bool bBackup) { return SetPairNumber(30, nValue, bBackup); }
    int GetPortMPITS(bool bBackup) const { return GetPairNumber(30, bBackup); }
    BOOL SetPortMPISer(int nValue, bool bBackup) { return SetPairNumber(32, nValue, bBackup); }
    int GetPortMPISer(bool bBackup) const { return GetPairNumber(32, bBackup); }
    BOOL SetMinBaudMPISer(int nValue, bool bBackup) { return SetPairNumber(34, nValue, bBackup); }
    int GetMinBaudMPISer(bool bBackup) const { return GetPairNumber(34, bBackup); }
    BOOL SetMaxBaudMPISer(int nValue, bool bBackup) { return SetPairNumber(36, nValue, bBackup); }
    int GetMaxBaudMPISer(bool bBackup) const { return GetPairNumber(36, bBackup); }
    BOOL SetOwnAddrMPISer(int nValue, bool bBackup) { return SetPairNumber(38, nValue, bBackup); }
    int GetOwnAddrMPISer(bool bBackup) const { return GetPairNumber(38, bBackup); }
    BOOL SetTmoMPISer(int nValue, bool bBackup) { return SetPairNumber(40, nValue, bBackup); }
    int GetTmoMPISer(bool bBackup) const { return GetPairNumber(40, bBackup); }
    BOOL SetOnlyMstMPISer(int nValue, bool bBackup) { return SetPairNumber(42, nValue, bBackup); }
    int GetOnlyMstMPISer(bool bBackup) const { return GetPairNumber(42, bBackup); }
    BOOL SetMPIBaudMPISer(int nValue, bool bBackup) { return SetPairNumber(44, nValue, bBackup); }
    int GetMPIBaudMPISer(bool bBackup) const { return GetPairNumber(44, bBackup); }
    BOOL SetHSAMPISer(int nValue, bool bBackup) { return SetPairNumber(46, nValue, bBackup); }
    int GetHSAMPISer(bool bBackup) const { return GetPairNumber(46, bBackup); }
    BOOL SetBoardMPICif(int nValue, bool bBackup) { return SetPairNumber(48, nValue, bBackup); }
    int GetBoardMPICif(bool bBackup) const { return GetPairNumber(48, bBackup); }
    BOOL SetOwnAddrMPICif(int nValue, bool bBackup) { return SetPairNumber(50, nValue, bBackup); }
    int GetOwnAddrMPICif(bool bBackup) const { return GetPairNumber(50, bBackup); }
    BOOL SetTmoMPICif(int nValue, bool bBackup) { return SetPairNumber(52, nValue, bBackup); }
    int GetTmoMPICif(bool bBackup) const { return GetPairNumber(52, bBackup); }
    BOOL SetOnlyMstMPICif(int nValue, bool bBackup) { return SetPairNumber(54, nValue, bBackup); }
    int GetOnlyMstMPICif(bool bBackup) const { return GetPairNumber(54, bBackup); }
    BOOL SetMPIBaudMPICif(int nValue, bool bBackup) { return SetPairNumber(56, nValue, bBackup); }
    int GetMPIBaudMPICif(bool bBackup) const { return GetPairNumber(56, bBackup); }
    BOOL SetHSAMPICif(int nValue, bool bBackup) { return SetPairNumber(58, nValue, bBackup); }
    int GetHSAMPICif(bool bBackup) const { return GetPairNumber(58, bBackup); }
    BOOL SetConnTypeMPICifNum(int nValue, bool bBackup) { return SetPairNumber(60, nValue, bBackup); }
    int GetConnTypeMPICifNum(bool bBackup) const { return GetPairNumber(60, bBackup); }
    BOOL SetProfileMPICifNum(int nValue, bool bBackup) { return SetPairNumber(62, nValue, bBackup); }
    int GetProfileMPICifNum(bool bBackup) const { return GetPairNumber(62, bBackup); }
    BOOL SetMPINLAdapter(int nValue, bool bBackup) { return SetPairNumber(72, nValue, bBackup); }
    int GetMPINLAdapter(bool bBackup) const { return GetPairNumber(72, bBackup); }
    BOOL SetMPINLProfile(int nValue, bool bBackup) { return SetPairNumber(74, nValue, bBackup); }
    int GetMPINLProfile(bool bBackup) const { return GetPairNumber(74, bBackup); }
    BOOL SetMPINLTmo(int nValue, bool bBackup) { return SetPairNumber(76, nValue, bBackup); }
    int GetMPINLTmo(bool bBackup) const { return GetPairNumber(76, bBackup); }
    BOOL SetMPINLTCPPort(int nValue, bool bBackup) { return SetPairNumber(86, nValue, bBackup); }
    int GetMPINLTCPPort(bool bBackup) const { return GetPairNumber(86, bBackup); }
    BOOL SetTmoTCP(int nValue, bool bBackup) { return SetPairNumber(132, nValue, bBackup); }
    int GetTmoTCP(bool bBackup) const { return GetPairNumber(132, bBackup); }
    BOOL SetConnTypeTCPNum(int nValue, bool bBackup) { return SetPairNumber(134, nValue, bBackup); }
    int GetConnTypeTCPNum(bool bBackup) const { return GetPairNumber(134, bBackup); }
    BOOL SetPCCPProtocolNum(int nValue, bool bBackup) { return SetPairNumber(138, nValue, bBackup); }
    int GetPCCPProtocolNum(bool bBackup) const { return GetPairNumber(138, bBackup); }
    BOOL SetPCCPTimeout(int nValue, bool bBackup) { return SetPairNumber(142, nValue, bBackup); }
    int GetPCCPTimeout(bool bBackup) const { return GetPairNumber(142, bBackup); }
    BOOL SetPCCPConnTypeNum(int nValue, bool bBackup) { return SetPairNumber(144, nValue, bBackup); }
    int GetPCCPConnTypeNum(bool bBackup) const { return GetPairNumber(144, bBackup); }
    BOOL SetS5TCPTimeout(int nValue, bool bBackup) { return SetPairNumber(146, nValue, bBackup); }
    int GetS5TCPTimeout(bool bBackup) const { return GetPairNumber(146, bBackup); }
    BOOL SetBoardFMSCif(int nValue, bool bBackup) { return SetPairNumber(148, nValue, bBackup); }
    int GetBoardFMSCif(bool bBackup) const { return GetPairNumber(148, bBackup); }
    BOOL SetTmoFMSCif(int nValue, bool bBackup) { return SetPairNumber(150, nValue, bBackup); }
    int GetTmoFMSCif(bool bBackup) const { return GetPairNumber(150, bBackup); }
    BOOL SetPPINLTmo(int nValue, bool bBackup) { return SetPairNumber(153, nValue, bBackup); }
    int GetPPINLTmo(bool bBackup) const { return GetPairNumber(153, bBackup); }
    BOOL SetPPINLOwnAddr(int nValue, bool bBackup) { return SetPairNumber(165, nValue, bBackup); }
    int GetPPINLOwnAddr(bool bBackup) const { return GetPairNumber(165, bBackup); }
    BOOL SetPPINLSlotTime(int nValue, bool bBackup) { return SetPairNumber(167, nValue, bBackup); }
    int GetPPINLSlotTime(bool bBackup) const { return GetPairNumber(167, bBackup); }
    BOOL SetPPINLBaudRate(int nValue, bool bBackup) { return SetPairNumber(169, nValue, bBackup); }
    int GetPPINLBaudRate(bool bBackup) const { return GetPairNumber(169, bBackup); }
    BOOL SetPPINLHSA(int nValue, bool bBackup) { return SetPairNumber(171, nValue, bBackup); }
    int GetPPINLHSA(bool bBackup) const { return GetPairNumber(171, bBackup); }
    BOOL SetPPINLStatDlyMin(int nValue, bool bBackup) { return SetPairNumber(173, nValue, bBackup); }
    int GetPPINLStatDlyMin(bool bBackup) const { return GetPairNumber(173, bBackup); }
    BOOL SetPPINLStatDlyMax(int nValue, bool bBackup) { return SetPairNumber(175, nValue, bBackup); }
    int GetPPINLStatDlyMax(bool bBackup) const { return GetPairNumber(175, bBackup); }
    BOOL SetPPINLQuietTime(int nValue, bool bBackup) { return SetPairNumber(177, nValue, bBackup); }
    int GetPPINLQuietTime(bool bBackup) const { return GetPairNumber(177, bBackup); }
    BOOL SetPPINLSetupTime(int nValue, bool bBackup) { return SetPairNumber(179, nValue, bBackup); }
    int GetPPINLSetupTime(bool bBackup) const { return GetPairNumber(179, bBackup); }
    BOOL SetPPINLTRTime(int nValue, bool bBackup) { return SetPairNumber(181, nValue, bBackup); }
    int GetPPINLTRTime(bool bBackup) const { return GetPairNumber(181, bBackup); }
    BOOL SetPPINLGap(int nValue, bool bBackup) { return SetPairNumber(183, nValue, bBackup); }
    int GetPPINLGap(bool bBackup) const { return GetPairNumber(183, bBackup); }
    BOOL SetPPINLRetries(int nValue, bool bBackup) { return SetPairNumber(185, nValue, bBackup); }
    int GetPPINLRetries(bool bBackup) const { return GetPairNumber(185, bBackup); }
    BOOL SetBoardDPCifX(int nValue, bool bBackup) { return SetPairNumber(187, nValue, bBackup); }
    int GetBoardDPCifX(bool bBackup) const { return GetPairNumber(187, bBackup); }
    BOOL SetTmoDPCifX(int nValue, bool bBackup) { return SetPairNumber(189, nValue, bBackup); }
    int GetTmoDPCifX(bool bBackup) const { return GetPairNumber(189, bBackup); }
    BOOL SetBusStartupDPCifX(int nValue, bool bBackup) { return SetPairNumber(191, nValue, bBackup); }
    int GetBusStartupDPCifX(bool bBackup) const { return GetPairNumber(191, bBackup); }
    BOOL SetBoardPNCifX(int nValue, bool bBackup) { return SetPairNumber(193, nValue, bBackup); }
    int GetBoardPNCifX(bool bBackup) const { return GetPairNumber(193, bBackup); }
    BOOL SetTmoPNCifX(int nValue, bool bBackup) { return SetPairNumber(195, nValue, bBackup); }
    int GetTmoPNCifX(bool bBackup) const { return GetPairNumber(195, bBackup); }
    BOOL SetBusStartupPNCifX(int nValue, bool bBackup) { return SetPairNumber(197, nValue, bBackup); }
    int GetBusStartupPNCifX(bool bBackup) const { return GetPairNumber(197, bBackup); }
    BOOL SetBoardCCCifX(int nValue, bool bBackup) { return SetPairNumber(199, nValue, bBackup); }
    int GetBoardCCCifX(bool bBackup) const { return GetPairNumber(199, bBackup); }
    BOOL SetTmoCCCifX(int nValue, bool bBackup) { return SetPairNumber(201, nValue, bBackup); }
    int GetTmoCCCifX(bool bBackup) const { return GetPairNumber(201, bBackup); }
    BOOL SetBusStartupCCCifX(int nValue, bool bBackup) { return SetPairNumber(203, nValue, bBackup); }
    int GetBusStartupCCCifX(bool bBackup) const { return GetPairNumber(203, bBackup); }
    BOOL SetBoardDNCifX(int nValue, bool bBackup) { return SetPairNumber(205, nValue, bBackup); }
    int GetBoardDNCifX(bool bBackup) const { return GetPairNumber(205, bBackup); }
    BOOL SetTmoDNCifX(int nValue, bool bBackup) { return SetPairNumber(207, nValue, bBackup); }
    int GetTmoDNCifX(bool bBackup) const { return GetPairNumber(207, bBackup); }
    BOOL SetBusStartupDNCifX(int nValue, bool bBackup) { return SetPairNumber(209, nValue, bBackup); }
    int GetBusStartupDNCifX(bool bBackup) const { return GetPairNumber(209, bBackup); }

    // Text pairs
    BOOL SetMPINLIPAddrTemp(CString strValue, bool bBackup) { return SetPairText(78, strValue, bBackup); }
    CString GetMPINLIPAddrTemp(bool bBackup) const { return GetPairText(78, bBackup); }
    BOOL SetMPINLIPAddr(CString strValue, bool bBackup) { return SetPairText(80, strValue, bBackup); }
    CString GetMPINLIPAddr(bool bBackup) const { return GetPairText(80, bBackup); }
    BOOL SetMPINLSubnetMask(CString strValue, bool bBackup) { return SetPairText(82, strValue, bBackup); }
    CString GetMPINLSubnetMask(bool bBackup) const { return GetPairText(82, bBackup); }
    BOOL SetMPINLGateway(CString strValue, bool bBackup) { return SetPairText(84, strValue, bBackup); }
    CString GetMPINLGateway(bool bBackup) const { return GetPairText(84, bBackup); }
    BOOL SetPCCPAccessPoint(CString strValue, bool bBackup) { return SetPairText(140, strValue, bBackup); }
    CString GetPCCPAccessPoint(bool bBackup) const { return GetPairText(140, bBackup); }
    BOOL SetPPINLIPAddrTemp(CString strValue, bool bBackup) { return SetPairText(155, strValue, bBackup); }
    CString GetPPINLIPAddrTemp(bool bBackup) const { return GetPairText(155, bBackup); }
    BOOL SetPPINLIPAddr(CString strValue, bool bBackup) { return SetPairText(157, strValue, bBackup); }
    CString GetPPINLIPAddr(bool bBackup) const { return GetPairText(157, bBackup); }
    BOOL SetPPINLSubnetMask(CString strValue, bool bBackup) { return SetPairText(159, strValue, bBackup); }
    CString GetPPINLSubnetMask(bool bBackup) const { return GetPairText(159, bBackup); }
    BOOL SetPPINLGateway(CString strValue, bool bBackup) { return SetPairText(161, strValue, bBackup); }
    CString GetPPINLGateway(bool bBackup) const { return GetPairText(161, bBackup); }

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
    BOOL SetMPINLOwnAddr(int nValue, bool bPB, bool bBackup) { return SetQuadNumber(88, nValue, bPB, bBackup); }
    int GetMPINLOwnAddr(bool bPB, bool bBackup) const { return GetQuadNumber(88, bPB, bBackup); }
    BOOL SetMPINLSlotTime(int nValue, bool bPB, bool bBackup) { return SetQuadNumber(92, nValue, bPB, bBackup); }
    int GetMPINLSlotTime(bool bPB, bool bBackup) const { return GetQuadNumber(92, bPB, bBackup); }
    BOOL SetMPINLBaudRate(int nValue, bool bPB, bool bBackup) { return SetQuadNumber(96, nValue, bPB, bBackup); }
    int GetMPINLBaudRate(bool bPB, bool bBackup) const { return GetQuadNumber(96, bPB, bBackup); }
    BOOL SetMPINLHSA(int nValue, bool bPB, bool bBackup) { return SetQuadNumber(100, nValue, bPB, bBackup); }
    int GetMPINLHSA(bool bPB, bool bBackup) const { return GetQuadNumber(100, bPB, bBackup); }
    BOOL SetMPINLStatDlyMin(int nValue, bool bPB, bool bBackup) { return SetQuadNumber(104, nValue, bPB, bBackup); }
    int GetMPINLStatDlyMin(bool bPB, bool bBackup) const { return GetQuadNumber(104, bPB, bBackup); }
    BOOL SetMPINLStatDlyMax(int nValue, bool bPB, bool bBackup) { return SetQuadNumber(108, nValue, bPB, bBackup); }
    int GetMPINLStatDlyMax(bool bPB, bool bBackup) const { return GetQuadNumber(108, bPB, bBackup); }
    BOOL SetMPINLQuietTime(int nValue, bool bPB, bool bBackup) { return SetQuadNumber(112, nValue, bPB, bBackup); }
    int GetMPINLQuietTime(bool bPB, bool bBackup) const { return GetQuadNumber(112, bPB, bBackup); }
    BOOL SetMPINLSetupTime(int nValue, bool bPB, bool bBackup) { return SetQuadNumber(116, nValue, bPB, bBackup); }
    int GetMPINLSetupTime(bool bPB, bool bBackup) const { return GetQuadNumber(116, bPB, bBackup); }
    BOOL SetMPINLTRTime(int nValue, bool bPB, bool bBackup) { return SetQuadNumber(120, nValue, bPB, bBackup); }
    int GetMPINLTRTime(bool bPB, bool bBackup) const { return GetQuadNumber(120, bPB, bBackup); }
    BOOL SetMPINLGap(int nValue, bool bPB, bool bBackup) { return SetQuadNumber(124, nValue, bPB, bBackup); }
    int GetMPINLGap(bool bPB, bool bBackup) const { return GetQuadNumber(124, bPB, bBackup); }
    BOOL SetMPINLRetries(int nValue, bool bPB, bool bBackup) { return SetQuadNumber(128, nValue, bPB, bBackup); }
    int GetMPINLRetries(bool bPB, bool bBackup) const { return GetQuadNumber(128, bPB, bBackup); }

private:
    BOOL SetPairNumber(int nPrimary, int nValue, bool bBackup);
    int GetPairNumber(int nPrimary, bool bBackup) const;
    BOOL SetPairText(int nPrimary, const CString& strValue, bool bBackup);
    CString GetPairText(int nPrimary, bool bBackup) const;
    BOOL SetSingleNumber(int nSlot, int nValue);
    int GetSingleNumber(int nSlot) const;
    BOOL SetQuadNumber(int nFirst, int nValue, bool bPB, bool bBackup);
    int GetQuadNumber(int nFirst, bool bPB, bool bBackup) const;
};
