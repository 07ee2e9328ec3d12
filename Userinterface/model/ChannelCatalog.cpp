#include "ChannelCatalog.h"

const LPCSTR g_channelObjectKeys[CHANNEL_PROP_COUNT] = {
    // General
    /*   0 */ "Name", "Description", "EnabledNum", "RegOffsetAsc", "Protocol",
    /*   5 */ "CommWay", "BupCommWay",
    /*   7 */ "IOAddrSyntax",
    // PPI
    /*   8 */ "PortPPI", "BupPortPPI", "BaudPPI", "BupBaudPPI", "TmoPPI", "BupTmoPPI",
    /*  14 */ "SMTypePPI", "BupSMTypePPI", "SMDBPPI", "BupSMDBPPI",
    /*  18 */ "SMBasePPI", "BupSMBasePPI", "SMLenPPI", "BupSMLenPPI",
    /*  22 */ "VSTypePPI", "BupVSTypePPI", "VSDBPPI", "BupVSDBPPI",
    /*  26 */ "VSBasePPI", "BupVSBasePPI", "VSLenPPI", "BupVSLenPPI",
    // MPI/TS
    /*  30 */ "PortMPITS", "BupPortMPITS",
    // MPI serial
    /*  32 */ "PortMPISer", "BupPortMPISer", "MinBaudMPISer", "BupMinBaudMPISer",
    /*  36 */ "MaxBaudMPISer", "BupMaxBaudMPISer", "OwnAddrMPISer", "BupOwnAddrMPISer",
    /*  40 */ "TmoMPISer", "BupTmoMPISer", "OnlyMstMPISer", "BupOnlyMstMPISer",
    /*  44 */ "MPIBaudMPISer", "BupMPIBaudMPISer", "HSAMPISer", "BupHSAMPISer",
    // MPI/CIF
    /*  48 */ "BoardMPICif", "BupBoardMPICif", "OwnAddrMPICif", "BupOwnAddrMPICif",
    /*  52 */ "TmoMPICif", "BupTmoMPICif", "OnlyMstMPICif", "BupOnlyMstMPICif",
    /*  56 */ "MPIBaudMPICif", "BupMPIBaudMPICif", "HSAMPICif", "BupHSAMPICif",
    /*  60 */ "ConnTypeMPICifNum", "BupConnTypeMPICif", "ProfileMPICifNum", "BupProfileMPICifNum",
    /*  64 */ "MPICifSlotTime", "MPICifStatDlyMin", "MPICifStatDlyMax", "MPICifQuietTime",
    /*  68 */ "MPICifSetupTime", "MPICifTRTime", "MPICifGap", "MPICifRetries",
    // MPI/PB NetLink
    /*  72 */ "MPINLAdapter", "MPINLAdapterBup", "MPINLProfile", "MPINLProfileBup",
    /*  76 */ "MPINLTmo", "MPINLTmoBup", "MPINLIPAddrTemp", "MPINLIPAddrTempBup",
    /*  80 */ "MPINLIPAddr", "MPINLIPAddrBup", "MPINLSubnetMask", "MPINLSubnetMaskBup",
    /*  84 */ "MPINLGateway", "MPINLGatewayBup", "MPINLTCPPort", "MPINLTCPPortBup",
    // MPI/PB NetLink bus parameters: MPI, MPI backup, PROFIBUS, PROFIBUS backup
    /*  88 */ "MPINLOwnAddrMPI", "MPINLOwnAddrMPIBup", "MPINLOwnAddrPB", "MPINLOwnAddrPBBup",
    /*  92 */ "MPINLSlotTimeMPI", "MPINLSlotTimeMPIBup", "MPINLSlotTimePB", "MPINLSlotTimePBBup",
    /*  96 */ "MPINLBaudRateMPI", "MPINLBaudRateMPIBup", "MPINLBaudRatePB", "MPINLBaudRatePBBup",
    /* 100 */ "MPINLHSAMPI", "MPINLHSAMPIBup", "MPINLHSAPB", "MPINLHSAPBBup",
    /* 104 */ "MPINLStatDlyMinMPI", "MPINLStatDlyMinMPIBup", "MPINLStatDlyMinPB", "MPINLStatDlyMinPBBup",
    /* 108 */ "MPINLStatDlyMaxMPI", "MPINLStatDlyMaxMPIBup", "MPINLStatDlyMaxPB", "MPINLStatDlyMaxPBBup",
    /* 112 */ "MPINLQuietTimeMPI", "MPINLQuietTimeMPIBup", "MPINLQuietTimePB", "MPINLQuietTimePBBup",
    /* 116 */ "MPINLSetupTimeMPI", "MPINLSetupTimeMPIBup", "MPINLSetupTimePB", "MPINLSetupTimePBBup",
    /* 120 */ "MPINLTRTimeMPI", "MPINLTRTimeMPIBup", "MPINLTRTimePB", "MPINLTRTimePBBup",
    /* 124 */ "MPINLGapMPI", "MPINLGapMPIBup", "MPINLGapPB", "MPINLGapPBBup",
    /* 128 */ "MPINLRetriesMPI", "MPINLRetriesMPIBup", "MPINLRetriesPB", "MPINLRetriesPBBup",
    // S7 TCP/IP
    /* 132 */ "TmoTCP", "BupTmoTCP", "ConnTypeTCPNum", "BupConnTypeTCPNum",
    /* 136 */ "TCPMaxGap", "TCPOptimizedNum",
    // PC/CP
    /* 138 */ "PCCPProtocolNum", "PCCPProtocolNumBup", "PCCPAccessPoint", "PCCPAccessPointBup",
    /* 142 */ "PCCPTimeout", "PCCPTimeoutBup", "PCCPConnTypeNum", "PCCPConnTypeNumBup",
    // S5 TCP/IP
    /* 146 */ "S5TCPTimeout", "S5TCPTimeoutBup",
    // FMS/CIF
    /* 148 */ "BoardFMSCif", "BupBoardFMSCif", "TmoFMSCif", "BupTmoFMSCif",
    // PPI NetLink
    /* 152 */ "PPINLType",
    /* 153 */ "PPINLTmo", "PPINLTmoBup", "PPINLIPAddrTemp", "PPINLIPAddrTempBup",
    /* 157 */ "PPINLIPAddr", "PPINLIPAddrBup", "PPINLSubnetMask", "PPINLSubnetMaskBup",
    /* 161 */ "PPINLGateway", "PPINLGatewayBup", "PPINLTCPPort", "PPINLTCPPortBup",
    /* 165 */ "PPINLOwnAddr", "PPINLOwnAddrBup", "PPINLSlotTime", "PPINLSlotTimeBup",
    /* 169 */ "PPINLBaudRate", "PPINLBaudRateBup", "PPINLHSA", "PPINLHSABup",
    /* 173 */ "PPINLStatDlyMin", "PPINLStatDlyMinBup", "PPINLStatDlyMax", "PPINLStatDlyMaxBup",
    /* 177 */ "PPINLQuietTime", "PPINLQuietTimeBup", "PPINLSetupTime", "PPINLSetupTimeBup",
    /* 181 */ "PPINLTRTime", "PPINLTRTimeBup", "PPINLGap", "PPINLGapBup",
    /* 185 */ "PPINLRetries", "PPINLRetriesBup",
    // cifX DP
    /* 187 */ "BoardDPCifX", "BupBoardDPCifX", "TmoDPCifX", "BupTmoDPCifX",
    /* 191 */ "BusStartupDPCifX", "BupBusStartupDPCifX",
    // cifX real-time Ethernet (PROFINET, EtherCAT, EtherNet/IP)
    /* 193 */ "BoardPNCifX", "BupBoardPNCifX", "TmoPNCifX", "BupTmoPNCifX",
    /* 197 */ "BusStartupPNCifX", "BupBusStartupPNCifX",
    // cifX CC-Link
    /* 199 */ "BoardCCCifX", "BupBoardCCCifX", "TmoCCCifX", "BupTmoCCCifX",
    /* 203 */ "BusStartupCCCifX", "BupBusStartupCCCifX",
    // cifX DeviceNet
    /* 205 */ "BoardDNCifX", "BupBoardDNCifX", "TmoDNCifX", "BupTmoDNCifX",
    /* 209 */ "BusStartupDNCifX", "BupBusStartupDNCifX",
};

LPCSTR ChannelPaneKey(int nSlot)
{
    switch (nSlot) {
    case 7:
        return "IOAddrSyntaxNum";
    case 30:
    case 31:
        return nullptr;
    case 61:
        return "BupConnTypeMPICifNum";
    default:
        return g_channelObjectKeys[nSlot];
    }
}
