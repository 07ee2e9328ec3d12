/*
 * Holds three fixed name lists that tests compare the program's property calls with. The position
 * in a list is part of the expectation, so a name that moves, is added or is dropped changes the
 * slot of the names behind it. Each list is built on the first call of its function, and later
 * calls return the same vector.
 */
#include "DriverPropertyKeys.h"

// Partner names follow no single rule, so a test should read them from the list and not build
// them: PortPPI has BupPortPPI, MPINLTmo has MPINLTmoBup, and ConnTypeMPICifNum has
// BupConnTypeMPICif without the Num. Some names, such as MPICifGap and TCPMaxGap, have no partner
// at all.
const std::vector<std::string>& ChannelPropertyKeys()
{
    // Keep the comma after each name: two neighbouring literals without one join into a single
    // string, which compiles but loses a name and moves the later ones up a slot. Counting from 0,
    // PortPPI is at 8 and BupPortPPI at 9.
    static const std::vector<std::string> keys = {
        "Name", "Description", "EnabledNum", "RegOffsetAsc", "Protocol", "CommWay", "BupCommWay", "IOAddrSyntax",
        "PortPPI", "BupPortPPI", "BaudPPI", "BupBaudPPI", "TmoPPI", "BupTmoPPI", "SMTypePPI", "BupSMTypePPI",
        "SMDBPPI", "BupSMDBPPI", "SMBasePPI", "BupSMBasePPI", "SMLenPPI", "BupSMLenPPI", "VSTypePPI",
        "BupVSTypePPI", "VSDBPPI", "BupVSDBPPI", "VSBasePPI", "BupVSBasePPI", "VSLenPPI", "BupVSLenPPI",
        "PortMPITS", "BupPortMPITS", "PortMPISer", "BupPortMPISer", "MinBaudMPISer", "BupMinBaudMPISer",
        "MaxBaudMPISer", "BupMaxBaudMPISer", "OwnAddrMPISer", "BupOwnAddrMPISer", "TmoMPISer", "BupTmoMPISer",
        "OnlyMstMPISer", "BupOnlyMstMPISer", "MPIBaudMPISer", "BupMPIBaudMPISer", "HSAMPISer", "BupHSAMPISer",
        "BoardMPICif", "BupBoardMPICif", "OwnAddrMPICif", "BupOwnAddrMPICif", "TmoMPICif", "BupTmoMPICif",
        "OnlyMstMPICif", "BupOnlyMstMPICif", "MPIBaudMPICif", "BupMPIBaudMPICif", "HSAMPICif", "BupHSAMPICif",
        "ConnTypeMPICifNum", "BupConnTypeMPICif", "ProfileMPICifNum", "BupProfileMPICifNum", "MPICifSlotTime",
        "MPICifStatDlyMin", "MPICifStatDlyMax", "MPICifQuietTime", "MPICifSetupTime", "MPICifTRTime", "MPICifGap",
        "MPICifRetries", "MPINLAdapter", "MPINLAdapterBup", "MPINLProfile", "MPINLProfileBup", "MPINLTmo",
        "MPINLTmoBup", "MPINLIPAddrTemp", "MPINLIPAddrTempBup", "MPINLIPAddr", "MPINLIPAddrBup", "MPINLSubnetMask",
        "MPINLSubnetMaskBup", "MPINLGateway", "MPINLGatewayBup", "MPINLTCPPort", "MPINLTCPPortBup",
        "MPINLOwnAddrMPI", "MPINLOwnAddrMPIBup", "MPINLOwnAddrPB", "MPINLOwnAddrPBBup", "MPINLSlotTimeMPI",
        "MPINLSlotTimeMPIBup", "MPINLSlotTimePB", "MPINLSlotTimePBBup", "MPINLBaudRateMPI", "MPINLBaudRateMPIBup",
        "MPINLBaudRatePB", "MPINLBaudRatePBBup", "MPINLHSAMPI", "MPINLHSAMPIBup", "MPINLHSAPB", "MPINLHSAPBBup",
        "MPINLStatDlyMinMPI", "MPINLStatDlyMinMPIBup", "MPINLStatDlyMinPB", "MPINLStatDlyMinPBBup",
        "MPINLStatDlyMaxMPI", "MPINLStatDlyMaxMPIBup", "MPINLStatDlyMaxPB", "MPINLStatDlyMaxPBBup",
        "MPINLQuietTimeMPI", "MPINLQuietTimeMPIBup", "MPINLQuietTimePB", "MPINLQuietTimePBBup", "MPINLSetupTimeMPI",
        "MPINLSetupTimeMPIBup", "MPINLSetupTimePB", "MPINLSetupTimePBBup", "MPINLTRTimeMPI", "MPINLTRTimeMPIBup",
        "MPINLTRTimePB", "MPINLTRTimePBBup", "MPINLGapMPI", "MPINLGapMPIBup", "MPINLGapPB", "MPINLGapPBBup",
        "MPINLRetriesMPI", "MPINLRetriesMPIBup", "MPINLRetriesPB", "MPINLRetriesPBBup", "TmoTCP", "BupTmoTCP",
        "ConnTypeTCPNum", "BupConnTypeTCPNum", "TCPMaxGap", "TCPOptimizedNum", "PCCPProtocolNum",
        "PCCPProtocolNumBup", "PCCPAccessPoint", "PCCPAccessPointBup", "PCCPTimeout", "PCCPTimeoutBup",
        "PCCPConnTypeNum", "PCCPConnTypeNumBup", "S5TCPTimeout", "S5TCPTimeoutBup", "BoardFMSCif", "BupBoardFMSCif",
        "TmoFMSCif", "BupTmoFMSCif", "PPINLType", "PPINLTmo", "PPINLTmoBup", "PPINLIPAddrTemp",
        "PPINLIPAddrTempBup", "PPINLIPAddr", "PPINLIPAddrBup", "PPINLSubnetMask", "PPINLSubnetMaskBup",
        "PPINLGateway", "PPINLGatewayBup", "PPINLTCPPort", "PPINLTCPPortBup", "PPINLOwnAddr", "PPINLOwnAddrBup",
        "PPINLSlotTime", "PPINLSlotTimeBup", "PPINLBaudRate", "PPINLBaudRateBup", "PPINLHSA", "PPINLHSABup",
        "PPINLStatDlyMin", "PPINLStatDlyMinBup", "PPINLStatDlyMax", "PPINLStatDlyMaxBup", "PPINLQuietTime",
        "PPINLQuietTimeBup", "PPINLSetupTime", "PPINLSetupTimeBup", "PPINLTRTime", "PPINLTRTimeBup", "PPINLGap",
        "PPINLGapBup", "PPINLRetries", "PPINLRetriesBup", "BoardDPCifX", "BupBoardDPCifX", "TmoDPCifX",
        "BupTmoDPCifX", "BusStartupDPCifX", "BupBusStartupDPCifX", "BoardPNCifX", "BupBoardPNCifX", "TmoPNCifX",
        "BupTmoPNCifX", "BusStartupPNCifX", "BupBusStartupPNCifX", "BoardCCCifX", "BupBoardCCCifX", "TmoCCCifX",
        "BupTmoCCCifX", "BusStartupCCCifX", "BupBusStartupCCCifX", "BoardDNCifX", "BupBoardDNCifX", "TmoDNCifX",
        "BupTmoDNCifX", "BusStartupDNCifX", "BupBusStartupDNCifX",
    };
    // The reference stays valid until the program ends, because the list is static, so callers
    // need no copy.
    return keys;
}

const std::vector<std::string>& DevicePropertyKeys()
{
    // The 15 Primary names at 3 to 17 and the 15 Backup names at 18 to 32 stand in the same order,
    // so a partner is 15 slots further on: PrimaryRack is at 9 and BackupRack at 24. A name added
    // to one group only would break that distance.
    static const std::vector<std::string> keys = {
        "Name", "Description", "EnabledNum", "PrimaryStation", "PrimaryIPAddr", "PrimarySrcIPAddr", "PrimaryPort",
        "PrimaryPLCTypeNum", "PrimaryResID", "PrimaryRack", "PrimarySlot", "PrimaryLocalReadTSAP",
        "PrimaryRemoteReadTSAP", "PrimaryLocalWriteTSAP", "PrimaryRemoteWriteTSAP", "PrimaryReplyTimeout",
        "PrimaryRetries", "PrimaryDelay", "BackupStation", "BackupIPAddr", "BackupSrcIPAddr", "BackupPort",
        "BackupPLCTypeNum", "BackupResID", "BackupRack", "BackupSlot", "BackupLocalReadTSAP",
        "BackupRemoteReadTSAP", "BackupLocalWriteTSAP", "BackupRemoteWriteTSAP", "BackupReplyTimeout",
        "BackupRetries", "BackupDelay", "Log2FileNum", "RASConnectionNum", "H_Series", "H_SeriesASB",
        "AutoSwitchBack", "ReadUnsolicited", "ProfibusFDL", "ParallelServices",
    };
    return keys;
}

const std::vector<std::string>& DataBlockPropertyKeys()
{
    // Slots do not carry over from the other lists: EnabledNum is at 2 for a channel and a device
    // but at 11 here, and Log2FileNum is at 33 for a device but at 16 here. Look a name up in the
    // list of its own object.
    static const std::vector<std::string> keys = {
        "Name", "Description", "StartAddress", "EndAddress", "Length", "PrimaryPollTime", "Phase",
        "SecondaryPollTime", "AccessTime", "LatchDataNum", "OutputDisabledNum", "EnabledNum", "DeadBand",
        "BlockWriteModeNum", "DataTypeNum", "MemArea", "Log2FileNum", "CommAlarmingNum", "TransferDB",
        "ByteOrderNum", "UnsolNum", "OptimizedNum", "ReadAfterWriteBlock",
    };
    return keys;
}
