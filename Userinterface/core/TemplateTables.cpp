// The rows of the three template keys, in the order the savers write them.
#include "core/TemplateStore.h"
#include "model/ChannelObj.h"
#include "model/DataBlockObj.h"
#include "model/DeviceObj.h"
#include "resource.h"

const char kChannelDefaultsKey[] = "ChannelDefaults";
const char kDeviceDefaultsKey[] = "DeviceDefaults";
const char kDataBlockDefaultsKey[] = "DataBlockDefaults";

namespace {

const char kUnableToWrite[] = "Unable to write to registry";

// The driver's own reply timeout of a new device. Every value a saver writes
// from a template is read back, so that the Templates dialog shows it and
// its OK writes back what the store held. The program once wrote the reply
// timeouts empty without ever showing them: an empty one is no choice of
// the user's and reads as the driver's.
const char kDriverReplyTimeout[] = "1000";

// The builders of one kind's rows: a row is written from its property and
// read with its default unless a modifier says otherwise.
template <class TObj>
struct Rows {
    using Row = TemplateValue<TObj>;

    static constexpr Row Make(UINT nName, BOOL bDword, LPCSTR pszProperty, TemplateHeld held, int nDefault,
                              LPCSTR pszDefault)
    {
        return { nName, bDword, pszProperty, held, nullptr, nullptr, TRUE, nDefault, pszDefault,
                 WRITES_PROPERTY, 0, "", nullptr, FALSE, FALSE, kUnableToWrite };
    }
    static constexpr Row Number(UINT nName, LPCSTR pszProperty, int nDefault)
    {
        return Make(nName, TRUE, pszProperty, HELD_NUMBER, nDefault, nullptr);
    }
    static constexpr Row Flag(UINT nName, LPCSTR pszProperty, int nDefault)
    {
        return Make(nName, TRUE, pszProperty, HELD_FLAG, nDefault, nullptr);
    }
    static constexpr Row Text(UINT nName, LPCSTR pszProperty, LPCSTR pszDefault)
    {
        return Make(nName, FALSE, pszProperty, HELD_TEXT, 0, pszDefault);
    }
    // A missing value gives the code 64 ("S7 300/400").
    static constexpr Row PlcType(UINT nName, LPCSTR pszProperty)
    {
        return Make(nName, FALSE, pszProperty, HELD_PLC_TYPE, 64, nullptr);
    }
    static constexpr Row Accessor(UINT nName, BOOL (*set)(TObj&, int), int (*get)(const TObj&), int nDefault)
    {
        Row row = Make(nName, TRUE, nullptr, HELD_BY_ACCESSOR, nDefault, nullptr);
        row.set = set;
        row.get = get;
        return row;
    }
    // A value that carries no property: only its constant is written.
    static constexpr Row Constant(UINT nName, int nConstant)
    {
        return WrittenAs(NotRead(Make(nName, TRUE, nullptr, HELD_NUMBER, 0, nullptr)), nConstant);
    }

    static constexpr Row ReadOnly(Row row)
    {
        row.write = NOT_WRITTEN;
        return row;
    }
    static constexpr Row NotRead(Row row)
    {
        row.bRead = FALSE;
        return row;
    }
    static constexpr Row WrittenAs(Row row, int nConstant)
    {
        row.write = WRITES_CONSTANT;
        row.nConstant = nConstant;
        return row;
    }
    static constexpr Row WrittenAs(Row row, LPCSTR pszConstant)
    {
        row.write = WRITES_CONSTANT;
        row.pszConstant = pszConstant;
        return row;
    }
    // The word is written as the empty text; with bRead the empty text read becomes the word.
    static constexpr Row EmptyAs(Row row, LPCSTR pszWord, BOOL bRead)
    {
        row.pszEmptyWord = pszWord;
        row.bEmptyReadsAsWord = bRead;
        return row;
    }
    static constexpr Row EmptyIsMissing(Row row)
    {
        row.bEmptyIsMissing = TRUE;
        return row;
    }
    static constexpr Row Failing(Row row, LPCSTR pszFailure)
    {
        row.pszFailure = pszFailure;
        return row;
    }
};

using C = Rows<CChannelObj>;
using D = Rows<CDeviceObj>;
using B = Rows<CDataBlockObj>;

// The numbers that the objects keep as texts of their own.
BOOL SetSyntax(CChannelObj& channel, int nSyntax)
{
    return channel.SetIOAddrSyntax(nSyntax);
}

int GetSyntax(const CChannelObj& channel)
{
    return channel.GetIOAddrSyntax();
}

BOOL SetRegOffset(CChannelObj& channel, int nAsc)
{
    return channel.SetRegOffsetAsc(nAsc);
}

int GetRegOffset(const CChannelObj& channel)
{
    return channel.IsRegOffsetAsc();
}

BOOL SetWriteMode(CDataBlockObj& block, int nMode)
{
    return block.SetBlockWriteMode(static_cast<UINT>(nMode));
}

int GetWriteMode(const CDataBlockObj& block)
{
    return block.GetBlockWriteMode();
}

const TemplateValue<CChannelObj> kChannelRows[] = {
    C::Text(IDS_ChannelName, "Name", "Channel"),
    C::Text(IDS_ChannelDescription, "Description", ""),
    C::WrittenAs(C::Flag(IDS_ChannelEnabled, "EnabledNum", 0), 0),
    C::Accessor(IDS_ChannelIOAddressSyntax, SetSyntax, GetSyntax, 2),
    C::Accessor(IDS_ChannelRegisterOffset, SetRegOffset, GetRegOffset, 0),
    C::Number(IDS_ChannelCommunicationWay, "CommWay", 4),
    C::Number(IDS_ChannelBackupCommunicationWay, "BupCommWay", 15),
    // PPI
    C::Number(IDS_ChannelPPIPort, "PortPPI", 0),
    C::Number(IDS_ChannelPPIPortBackup, "BupPortPPI", 0),
    C::Number(IDS_ChannelPPIBaudrate, "BaudPPI", 9600),
    C::Number(IDS_ChannelPPIBaudrateBackup, "BupBaudPPI", 9600),
    C::Number(IDS_ChannelPPITimeout, "TmoPPI", 0),
    C::Number(IDS_ChannelPPITimeoutBackup, "BupTmoPPI", 0),
    C::Number(IDS_ChannelPPISMMappingType, "SMTypePPI", 0),
    C::Number(IDS_ChannelPPISMMappingTypeBackup, "BupSMTypePPI", 0),
    C::Number(IDS_ChannelPPISMMappingDB, "SMDBPPI", 10),
    C::Number(IDS_ChannelPPISMMappingDBBackup, "BupSMDBPPI", 10),
    C::Number(IDS_ChannelPPISMMappingIndex, "SMBasePPI", 0),
    C::Number(IDS_ChannelPPISMMappingIndexBackup, "BupSMBasePPI", 0),
    C::Number(IDS_ChannelPPISMMappingLen, "SMLenPPI", 256),
    C::Number(IDS_ChannelPPISMMappingLenBackup, "BupSMLenPPI", 256),
    C::Number(IDS_ChannelPPIVSMappingType, "VSTypePPI", 0),
    C::Number(IDS_ChannelPPIVSMappingTypeBackup, "BupVSTypePPI", 0),
    C::Number(IDS_ChannelPPIVSMappingDB, "VSDBPPI", 10),
    C::Number(IDS_ChannelPPIVSMappingDBBackup, "BupVSDBPPI", 10),
    C::Number(IDS_ChannelPPIVSMappingIndex, "VSBasePPI", 0),
    C::Number(IDS_ChannelPPIVSMappingIndexBackup, "BupVSBasePPI", 0),
    C::Number(IDS_ChannelPPIVSMappingLen, "VSLenPPI", 256),
    C::Number(IDS_ChannelPPIVSMappingLenBackup, "BupVSLenPPI", 256),
    // MPI serial
    C::Number(IDS_ChannelMPISerPort, "PortMPISer", 0),
    C::Number(IDS_ChannelMPISerPortBackup, "BupPortMPISer", 0),
    C::Number(IDS_ChannelMPISerMinBaudrate, "MinBaudMPISer", 9600),
    C::Number(IDS_ChannelMPISerMinBaudrateBackup, "BupMinBaudMPISer", 9600),
    C::Number(IDS_ChannelMPISerMaxBaudrate, "MaxBaudMPISer", 115200),
    C::Number(IDS_ChannelMPISerMaxBaudrateBackup, "BupMaxBaudMPISer", 115200),
    C::Number(IDS_ChannelMPISerTimeout, "TmoMPISer", 3000),
    C::Number(IDS_ChannelMPISerTimeoutBackup, "BupTmoMPISer", 3000),
    C::Number(IDS_ChannelMPISerOwnAddr, "OwnAddrMPISer", 2),
    C::Number(IDS_ChannelMPISerOwnAddrBackup, "BupOwnAddrMPISer", 2),
    C::Number(IDS_ChannelMPISerOnlyMaster, "OnlyMstMPISer", 0),
    C::Number(IDS_ChannelMPISerOnlyMasterBackup, "BupOnlyMstMPISer", 0),
    C::Number(IDS_ChannelMPISerMPIBaudrate, "MPIBaudMPISer", 187500),
    C::Number(IDS_ChannelMPISerMPIBaudrateBackup, "BupMPIBaudMPISer", 187500),
    C::Number(IDS_ChannelMPISerHSA, "HSAMPISer", 31),
    C::Number(IDS_ChannelMPISerHSABackup, "BupHSAMPISer", 31),
    // MPI/CIF: no backup values
    C::Number(IDS_ChannelMPICifBoard, "BoardMPICif", 0),
    C::Number(IDS_ChannelMPICifTimeout, "TmoMPICif", 3000),
    C::Number(IDS_ChannelMPICifOwnAddr, "OwnAddrMPICif", 2),
    C::Number(IDS_ChannelMPICifOnlyMaster, "OnlyMstMPICif", 0),
    C::Number(IDS_ChannelMPICifMPIBaudrate, "MPIBaudMPICif", 187500),
    C::Number(IDS_ChannelMPICifHSA, "HSAMPICif", 31),
    C::Number(IDS_ChannelMPICifConnType, "ConnTypeMPICifNum", 0),
    C::Number(IDS_ChannelMPICifProfile, "ProfileMPICifNum", 0),
    C::Number(IDS_ChannelMPICifSlotTime, "MPICifSlotTime", 415),
    C::Number(IDS_ChannelMPICifStatDlyMin, "MPICifStatDlyMin", 60),
    C::Number(IDS_ChannelMPICifStatDlyMax, "MPICifStatDlyMax", 400),
    C::Number(IDS_ChannelMPICifQuietTime, "MPICifQuietTime", 1),
    C::Number(IDS_ChannelMPICifSetupTime, "MPICifSetupTime", 1),
    C::Number(IDS_ChannelMPICifTRTime, "MPICifTRTime", 10000),
    C::Number(IDS_ChannelMPICifGap, "MPICifGap", 20),
    C::Number(IDS_ChannelMPICifRetries, "MPICifRetries", 2),
    // MPI/PB NetLink
    C::Number(IDS_ChannelMPINLAdapter, "MPINLAdapter", 0),
    C::Number(IDS_ChannelMPINLAdapterBackup, "MPINLAdapterBup", 0),
    C::Number(IDS_ChannelMPINLProfile, "MPINLProfile", 0),
    C::Number(IDS_ChannelMPINLProfileBackup, "MPINLProfileBup", 0),
    C::Number(IDS_ChannelMPINLTmo, "MPINLTmo", 2000),
    C::Number(IDS_ChannelMPINLTmoBackup, "MPINLTmoBup", 2000),
    C::Text(IDS_ChannelMPINLIPAddr, "MPINLIPAddr", "0.0.0.0"),
    C::Text(IDS_ChannelMPINLIPAddrBackup, "MPINLIPAddrBup", "0.0.0.0"),
    C::Text(IDS_ChannelMPINLSubnetMask, "MPINLSubnetMask", "0.0.0.0"),
    C::Text(IDS_ChannelMPINLSubnetMaskBackup, "MPINLSubnetMaskBup", "0.0.0.0"),
    C::Text(IDS_ChannelMPINLGateway, "MPINLGateway", "0.0.0.0"),
    C::Text(IDS_ChannelMPINLGatewayBackup, "MPINLGatewayBup", "0.0.0.0"),
    C::Number(IDS_ChannelMPINLTCPPort, "MPINLTCPPort", 1099),
    C::Number(IDS_ChannelMPINLTCPPortBackup, "MPINLTCPPortBup", 1099),
    C::Number(IDS_ChannelMPINLMPISlotTime, "MPINLSlotTimeMPI", 415),
    C::Number(IDS_ChannelMPINLMPISlotTimeBackup, "MPINLSlotTimeMPIBup", 415),
    C::Number(IDS_ChannelMPINLPBSlotTime, "MPINLSlotTimePB", 300),
    C::Number(IDS_ChannelMPINLPBSlotTimeBackup, "MPINLSlotTimePBBup", 300),
    C::Number(IDS_ChannelMPINLMPIOwnAddr, "MPINLOwnAddrMPI", 0),
    C::Number(IDS_ChannelMPINLMPIOwnAddrBackup, "MPINLOwnAddrMPIBup", 0),
    C::Number(IDS_ChannelMPINLPBOwnAddr, "MPINLOwnAddrPB", 0),
    C::Number(IDS_ChannelMPINLPBOwnAddrBackup, "MPINLOwnAddrPBBup", 0),
    C::Number(IDS_ChannelMPINLMPIBaudrate, "MPINLBaudRateMPI", 187500),
    C::Number(IDS_ChannelMPINLMPIBaudrateBackup, "MPINLBaudRateMPIBup", 187500),
    C::Number(IDS_ChannelMPINLPBBaudrate, "MPINLBaudRatePB", 1500000),
    C::Number(IDS_ChannelMPINLPBBaudrateBackup, "MPINLBaudRatePBBup", 1500000),
    C::Number(IDS_ChannelMPINLMPIHSA, "MPINLHSAMPI", 31),
    C::Number(IDS_ChannelMPINLMPIHSABackup, "MPINLHSAMPIBup", 31),
    C::Number(IDS_ChannelMPINLPBHSA, "MPINLHSAPB", 63),
    C::Number(IDS_ChannelMPINLPBHSABackup, "MPINLHSAPBBup", 63),
    C::Number(IDS_ChannelMPINLMPIStationDelayMin, "MPINLStatDlyMinMPI", 60),
    C::Number(IDS_ChannelMPINLMPIStationDelayMinBackup, "MPINLStatDlyMinMPIBup", 60),
    C::Number(IDS_ChannelMPINLPBStationDelayMin, "MPINLStatDlyMinPB", 11),
    C::Number(IDS_ChannelMPINLPBStationDelayMinBackup, "MPINLStatDlyMinPBBup", 11),
    C::Number(IDS_ChannelMPINLMPIStationDelayMax, "MPINLStatDlyMaxMPI", 400),
    C::Number(IDS_ChannelMPINLMPIStationDelayMaxBackup, "MPINLStatDlyMaxMPIBup", 400),
    C::Number(IDS_ChannelMPINLPBStationDelayMax, "MPINLStatDlyMaxPB", 150),
    C::Number(IDS_ChannelMPINLStationDelayMaxBackup, "MPINLStatDlyMaxPBBup", 150),
    C::Number(IDS_ChannelMPINLMPIQuietTime, "MPINLQuietTimeMPI", 1),
    C::Number(IDS_ChannelMPINLMPIQuietTimeBackup, "MPINLQuietTimeMPIBup", 1),
    C::Number(IDS_ChannelMPINLPBQuietTime, "MPINLQuietTimePB", 0),
    C::Number(IDS_ChannelMPINLPBQuietTimeBackup, "MPINLQuietTimePBBup", 0),
    C::Number(IDS_ChannelMPINLMPISetupTime, "MPINLSetupTimeMPI", 1),
    C::Number(IDS_ChannelMPINLMPISetupTimeBackup, "MPINLSetupTimeMPIBup", 1),
    C::Number(IDS_ChannelMPINLPBSetupTime, "MPINLSetupTimePB", 1),
    C::Number(IDS_ChannelMPINLPBSetupTimeBackup, "MPINLSetupTimePBBup", 1),
    C::Number(IDS_ChannelMPINLMPITargetRotationTime, "MPINLTRTimeMPI", 10000),
    C::Number(IDS_ChannelMPINLMPITargetRotationTimeBackup, "MPINLTRTimeMPIBup", 10000),
    C::Number(IDS_ChannelMPINLPBTargetRotationTime, "MPINLTRTimePB", 22405),
    C::Number(IDS_ChannelMPINLTargetRotationTimeBackup, "MPINLTRTimePBBup", 22405),
    C::Number(IDS_ChannelMPINLMPIGapFactor, "MPINLGapMPI", 20),
    C::Number(IDS_ChannelMPINLMPIGapFactorBackup, "MPINLGapMPIBup", 20),
    C::Number(IDS_ChannelMPINLPBGapFactor, "MPINLGapPB", 10),
    C::Number(IDS_ChannelMPINLPBGapFactorBackup, "MPINLGapPBBup", 10),
    C::Number(IDS_ChannelMPINLMPIRetries, "MPINLRetriesMPI", 2),
    C::Number(IDS_ChannelMPINLMPIRetriesBackup, "MPINLRetriesMPIBup", 2),
    C::Number(IDS_ChannelMPINLPBRetries, "MPINLRetriesPB", 1),
    C::Number(IDS_ChannelMPINLPBRetriesBackup, "MPINLRetriesPBBup", 1),
    // TCP/IP; the maximum gap and the optimization are only read
    C::Number(IDS_ChannelTCPIPTimeout, "TmoTCP", 15000),
    C::Number(IDS_ChannelTCPIPTimeoutBackup, "BupTmoTCP", 15000),
    C::Number(IDS_ChannelTCPIPConnType, "ConnTypeTCPNum", 0),
    C::Number(IDS_ChannelTCPIPConnTypeBackup, "BupConnTypeTCPNum", 0),
    C::ReadOnly(C::Number(IDS_ChannelTCPIPMaxGap, "TCPMaxGap", 10)),
    C::ReadOnly(C::Number(IDS_ChannelTCPIPOptimized, "TCPOptimizedNum", 0)),
    // PC/CP
    C::Number(IDS_ChannelPCCPProtocol, "PCCPProtocolNum", 0),
    C::Number(IDS_ChannelPCCPProtocolBackup, "PCCPProtocolNumBup", 0),
    C::Number(IDS_ChannelPCCPTimeout, "PCCPTimeout", 7000),
    C::Number(IDS_ChannelPCCPTimeoutBackup, "PCCPTimeoutBup", 7000),
    C::Number(IDS_ChannelPCCPConnType, "PCCPConnTypeNum", 0),
    C::Number(IDS_ChannelPCCPConnTypeBackup, "PCCPConnTypeNumBup", 0),
    // S5 TCP/IP
    C::Number(IDS_ChannelS5TCPIPTimeout, "S5TCPTimeout", 15000),
    C::Number(IDS_ChannelS5TCPIPTimeoutBackup, "S5TCPTimeoutBup", 15000),
    // FMS/CIF
    C::Number(IDS_ChannelFMSCifBoard, "BoardFMSCif", 0),
    C::Number(IDS_ChannelFMSCifBoardBackup, "BupBoardFMSCif", 0),
    C::Number(IDS_ChannelFMSCifTimeout, "TmoFMSCif", 4000),
    C::Number(IDS_ChannelFMSCifTimeoutBackup, "BupTmoFMSCif", 4000),
    // PPI NetLink: only read
    C::ReadOnly(C::Number(IDS_ChannelPPINLTmo, "PPINLTmo", 2000)),
    C::ReadOnly(C::Number(IDS_ChannelPPINLTmoBackup, "PPINLTmoBup", 2000)),
    C::ReadOnly(C::Text(IDS_ChannelPPINLIPAddr, "PPINLIPAddr", "0.0.0.0")),
    C::ReadOnly(C::Text(IDS_ChannelPPINLIPAddrBackup, "PPINLIPAddrBup", "0.0.0.0")),
    C::ReadOnly(C::Text(IDS_ChannelPPINLSubnetMask, "PPINLSubnetMask", "0.0.0.0")),
    C::ReadOnly(C::Text(IDS_ChannelPPINLSubnetMaskBackup, "PPINLSubnetMaskBup", "0.0.0.0")),
    C::ReadOnly(C::Text(IDS_ChannelPPINLGateway, "PPINLGateway", "0.0.0.0")),
    C::ReadOnly(C::Text(IDS_ChannelPPINLGatewayBackup, "PPINLGatewayBup", "0.0.0.0")),
    C::ReadOnly(C::Number(IDS_ChannelPPINLOwnAddr, "PPINLOwnAddr", 0)),
    C::ReadOnly(C::Number(IDS_ChannelPPINLOwnAddrBackup, "PPINLOwnAddrBup", 0)),
    C::ReadOnly(C::Number(IDS_ChannelPPINLSlotTime, "PPINLSlotTime", 415)),
    C::ReadOnly(C::Number(IDS_ChannelPPINLSlotTimeBackup, "PPINLSlotTimeBup", 300)),
    C::ReadOnly(C::Number(IDS_ChannelPPINLBaudrate, "PPINLBaudRate", 9600)),
    C::ReadOnly(C::Number(IDS_ChannelPPINLBaudrateBackup, "PPINLBaudRateBup", 9600)),
    C::ReadOnly(C::Number(IDS_ChannelPPINLHSA, "PPINLHSA", 31)),
    C::ReadOnly(C::Number(IDS_ChannelPPINLHSABackup, "PPINLHSABup", 31)),
    C::ReadOnly(C::Number(IDS_ChannelPPINLStationDelayMin, "PPINLStatDlyMin", 20)),
    C::ReadOnly(C::Number(IDS_ChannelPPINLStationDelayMinBackup, "PPINLStatDlyMinBup", 20)),
    C::ReadOnly(C::Number(IDS_ChannelPPINLStationDelayMax, "PPINLStatDlyMax", 60)),
    C::ReadOnly(C::Number(IDS_ChannelPPINLStationDelayMaxBackup, "PPINLStatDlyMaxBup", 60)),
    C::ReadOnly(C::Number(IDS_ChannelPPINLQuietTime, "PPINLQuietTime", 0)),
    C::ReadOnly(C::Number(IDS_ChannelPPINLQuietTimeBackup, "PPINLQuietTimeBup", 0)),
    C::ReadOnly(C::Number(IDS_ChannelPPINLSetupTime, "PPINLSetupTime", 2)),
    C::ReadOnly(C::Number(IDS_ChannelPPINLSetupTimeBackup, "PPINLSetupTimeBup", 2)),
    C::ReadOnly(C::Number(IDS_ChannelPPINLTargetRotationTime, "PPINLTRTime", 25600)),
    C::ReadOnly(C::Number(IDS_ChannelPPINLTargetRotationTimeBackup, "PPINLTRTimeBup", 25600)),
    C::ReadOnly(C::Number(IDS_ChannelPPINLGapFactor, "PPINLGap", 10)),
    C::ReadOnly(C::Number(IDS_ChannelPPINLGapFactorBackup, "PPINLGapBup", 10)),
    C::ReadOnly(C::Number(IDS_ChannelPPINLRetries, "PPINLRetries", 1)),
    C::ReadOnly(C::Number(IDS_ChannelPPINLRetriesBackup, "PPINLRetriesBup", 1)),
    // DP cifX
    C::Number(IDS_ChannelDPCifXBoard, "BoardDPCifX", 0),
    C::Number(IDS_ChannelDPCifXBoardBackup, "BupBoardDPCifX", 0),
    C::Number(IDS_ChannelDPCifXTimeout, "TmoDPCifX", 4000),
    C::Number(IDS_ChannelDPCifXTimeoutBackup, "BupTmoDPCifX", 4000),
    C::Number(IDS_ChannelDPCifXBusStartup, "BusStartupDPCifX", 1),
    C::Number(IDS_ChannelDPCifXBusStartupBackup, "BupBusStartupDPCifX", 1),
    // PROFINET cifX
    C::Number(IDS_ChannelPNCifXBoard, "BoardPNCifX", 0),
    C::Number(IDS_ChannelPNCifXBoardBackup, "BupBoardPNCifX", 0),
    C::Number(IDS_ChannelPNCifXTimeout, "TmoPNCifX", 4000),
    C::Number(IDS_ChannelPNCifXTimeoutBackup, "BupTmoPNCifX", 4000),
    C::Number(IDS_ChannelPNCifXBusStartup, "BusStartupPNCifX", 1),
    C::Number(IDS_ChannelPNCifXBusStartupBackup, "BupBusStartupPNCifX", 1),
    // CC-Link cifX
    C::Number(IDS_ChannelCCCifXBoard, "BoardCCCifX", 0),
    C::Number(IDS_ChannelCCCifXBoardBackup, "BupBoardCCCifX", 0),
    C::Number(IDS_ChannelCCCifXTimeout, "TmoCCCifX", 4000),
    C::Number(IDS_ChannelCCCifXTimeoutBackup, "BupTmoCCCifX", 4000),
    C::Number(IDS_ChannelCCCifXBusStartup, "BusStartupCCCifX", 1),
    C::Number(IDS_ChannelCCCifXBusStartupBackup, "BupBusStartupCCCifX", 1),
    // DeviceNet cifX
    C::Number(IDS_ChannelDNCifXBoard, "BoardDNCifX", 0),
    C::Number(IDS_ChannelDNCifXBoardBackup, "BupBoardDNCifX", 0),
    C::Number(IDS_ChannelDNCifXTimeout, "TmoDNCifX", 4000),
    C::Number(IDS_ChannelDNCifXTimeoutBackup, "BupTmoDNCifX", 4000),
    C::Number(IDS_ChannelDNCifXBusStartup, "BusStartupDNCifX", 1),
    C::Number(IDS_ChannelDNCifXBusStartupBackup, "BupBusStartupDNCifX", 1),
};

const TemplateValue<CDeviceObj> kDeviceRows[] = {
    D::Text(IDS_DeviceName, "Name", "Device"),
    D::Text(IDS_DeviceDescription, "Description", ""),
    D::WrittenAs(D::Flag(IDS_DeviceEnabled, "EnabledNum", 0), 0),
    D::EmptyAs(D::Text(IDS_DevicePrimStation, "PrimaryStation", "1"), "None", TRUE),
    D::EmptyAs(D::Text(IDS_DevicePrimIPAddr, "PrimaryIPAddr", "0.0.0.0"), "None", FALSE),
    D::ReadOnly(D::Text(IDS_DevicePrimarySrcIPAddr, "PrimarySrcIPAddr", "0.0.0.0")),
    D::Text(IDS_DevicePrimaryPort, "PrimaryPort", "102"),
    D::PlcType(IDS_DevicePrimaryPLCType, "PrimaryPLCTypeNum"),
    D::Constant(IDS_DevicePrimaryReserve, 0),
    D::Text(IDS_DevicePrimaryResID, "PrimaryResID", ""),
    D::EmptyIsMissing(D::Text(IDS_DevicePrimTimeout, "PrimaryReplyTimeout", kDriverReplyTimeout)),
    D::Text(IDS_DevicePrimRetries, "PrimaryRetries", "3"),
    D::Text(IDS_DevicePrimDelay, "PrimaryDelay", "10"),
    D::EmptyAs(D::Text(IDS_DeviceBackStation, "BackupStation", ""), "None", TRUE),
    D::EmptyAs(D::Text(IDS_DeviceBackIPAddr, "BackupIPAddr", "0.0.0.0"), "None", FALSE),
    D::ReadOnly(D::Text(IDS_DeviceBackupSrcIPAddr, "BackupSrcIPAddr", "0.0.0.0")),
    D::ReadOnly(D::Text(IDS_DeviceBackupPort, "BackupPort", "102")),
    D::ReadOnly(D::PlcType(IDS_DeviceBackupPLCType, "BackupPLCTypeNum")),
    D::EmptyIsMissing(D::Text(IDS_DeviceBackTimeout, "BackupReplyTimeout", kDriverReplyTimeout)),
    D::Text(IDS_DeviceBackRetries, "BackupRetries", "3"),
    D::Text(IDS_DeviceBackDelay, "BackupDelay", "10"),
    D::EmptyAs(D::Text(IDS_DeviceSlot, "PrimarySlot", "2"), "None", TRUE),
    D::EmptyAs(D::Text(IDS_DeviceRack, "PrimaryRack", "0"), "None", TRUE),
};

const TemplateValue<CDataBlockObj> kDataBlockRows[] = {
    B::Failing(B::Text(IDS_DataBlockName, "Name", "Block"), "Unable to write BlockName template value to registry"),
    B::Text(IDS_DataBlockDescription, "Description", ""),
    B::Failing(B::WrittenAs(B::Flag(IDS_DataBlockEnabled, "EnabledNum", 0), 0),
               "Unable to write Enabled template value to registry"),
    B::Failing(B::WrittenAs(B::Text(IDS_DataBlockStartAddress, "StartAddress", "0"), "0"),
               "Unable to write StartAddress template value to registry"),
    B::Failing(B::WrittenAs(B::Text(IDS_DataBlockEndingAddress, "EndAddress", "1"), "0"),
               "Unable to write EndAddress template value to registry"),
    B::Failing(B::WrittenAs(B::Text(IDS_DataBlockAddressLength, "Length", "2"), "0"),
               "Unable to write Length template value to registry"),
    B::Failing(B::EmptyAs(B::Text(IDS_DataBlockPrimaryPoll, "PrimaryPollTime", "01"), "Disabled", TRUE),
               "Unable to write PrimaryPollRate template value to registry"),
    B::Failing(B::Text(IDS_DataBlockPhase, "Phase", "00"), "Unable to write Phase template value to registry"),
    B::Failing(B::EmptyAs(B::Text(IDS_DataBlockSecondaryPoll, "SecondaryPollTime", "5:00"), "Disabled", TRUE),
               "Unable to write SecondaryPollRate template value to registry"),
    B::Failing(B::EmptyAs(B::Text(IDS_DataBlockAccessTime, "AccessTime", "5:00"), "Disabled", TRUE),
               "Unable to write AccessTime template value to registry"),
    B::Failing(B::Flag(IDS_DataBlockLatchData, "LatchDataNum", 0),
               "Unable to write Latched template value to registry"),
    B::Failing(B::Flag(IDS_DataBlockDisableOutputs, "OutputDisabledNum", 0),
               "Unable to write OutputDisable template value to registry"),
    B::Failing(B::Accessor(IDS_DataBlockBlockWriteMode, SetWriteMode, GetWriteMode, 0),
               "Unable to write BlockWriteMode template value to registry"),
    B::Failing(B::Text(IDS_DataBlockExceptionDeadband, "DeadBand", "00"),
               "Unable to write Deadband template value to registry"),
    B::Failing(B::Number(IDS_DataBlockDataType, "DataTypeNum", 2),
               "Unable to write DataType template value to registry"),
    B::Failing(B::Number(IDS_DataBlockMemoryArea, "MemArea", 0),
               "Unable to write MemArea template value to registry"),
    B::Failing(B::NotRead(B::WrittenAs(B::Number(IDS_DataBlockLog2File, "Log2FileNum", 0), 0)),
               "Unable to write Log File template value to registry"),
    B::Flag(IDS_DataBlockUnsolicited, "UnsolNum", 0),
    B::Flag(IDS_DataBlockOptimized, "OptimizedNum", 0),
};

} // namespace

const TemplateTable<CChannelObj> g_channelTemplateValues = { kChannelRows, _countof(kChannelRows) };
const TemplateTable<CDeviceObj> g_deviceTemplateValues = { kDeviceRows, _countof(kDeviceRows) };
const TemplateTable<CDataBlockObj> g_dataBlockTemplateValues = { kDataBlockRows, _countof(kDataBlockRows) };
