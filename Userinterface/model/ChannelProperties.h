// The channel's properties, one row each, in slot order: the one list that
// the channel object, the channel pane, its way pages and the templates
// dialog all read. Every slot is named by its key (ChannelSlot::TmoTCP is
// the slot of "TmoTCP"); a row gives its first slot, and its other keys
// follow at the next slots.
//
// The includer defines the row macros it reads and includes this file; the
// file undefines them at its end. The columns, where a row kind has them:
//   keys        the primary key, then the backup key (a quadruple: MPI, MPI
//               backup, PROFIBUS, PROFIBUS backup)
//   members     the channel pane's value members, in the same order
//   label       ends the pane's "Error creating bstring for " message;
//               nullptr: the pane has no writer for the property
//   report      what the pane's writer shows when the driver refuses
//   accepts     the values a way page takes from the pane as they are; a
//               page shows its message for any other and takes its fallback
//   feed        the page operation the pane's setter hands the value to
//               (PAGE_FEED(role, page class, operation)); NO_FEED: the
//               setter only stores; NO_SETTER: the pane has a writer only
//   refill      how the pane's refresh from the channel object takes it
//   templates   which members the templates dialog keeps in the channel
//               template
//
// CHANNEL_KEY(key), CHANNEL_KEY_PAIR(key, backup key): the properties the
//   pane writes through its own handlers, and the MPI/TS port no page edits
// CHANNEL_PAIR(keys, members, label, report, accepts, feed, refill, templates)
// CHANNEL_TEXT_PAIR(keys, members, label, report, feed, refill, templates)
// CHANNEL_QUAD(keys, members, label, report, accepts, templates): the bus
//   page reads the members when it is shown, and the refresh takes them
//   straight
// CHANNEL_SINGLE, CHANNEL_FLAG(key, member, label, report, accepts, feed,
//   refill, templates): one number; a flag is one byte holding 0 or 1

// General: the pane writes these itself; the MPI/TS port has no page.
CHANNEL_KEY(Name)
CHANNEL_KEY(Description)
CHANNEL_KEY(EnabledNum)
CHANNEL_KEY(RegOffsetAsc)
CHANNEL_KEY(Protocol)
CHANNEL_KEY_PAIR(CommWay, BupCommWay)
CHANNEL_KEY(IOAddrSyntax)
// PPI
CHANNEL_PAIR(PortPPI, BupPortPPI, m_nPortPPI, m_nBupPortPPI,
             "PPI port", Box("Error setting PPI Port"), Accepts(0, 7),
             PAGE_FEED(PAGE_PPI, CPropPageChanPPICfg, SetComPort), REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_PAIR(BaudPPI, BupBaudPPI, m_nBaudPPI, m_nBupBaudPPI,
             "PPI Baud Rate", Box("Error setting PPI Baud Rate"), AnyValue(),
             PAGE_FEED(PAGE_PPI, CPropPageChanPPICfg, SetBaudRate), REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_PAIR(TmoPPI, BupTmoPPI, m_nTmoPPI, m_nBupTmoPPI,
             "PPI Timeout", Range(0, 9999), Accepts(0, 9999),
             PAGE_FEED(PAGE_PPI, CPropPageChanPPICfg, SetTimeout), REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_PAIR(SMTypePPI, BupSMTypePPI, m_nSMTypePPI, m_nBupSMTypePPI,
             "PPI SM Mapping Type", Box("Error setting PPI SM Mapping Type"), Accepts(0, 1),
             PAGE_FEED(PAGE_PPI, CPropPageChanPPICfg, SetSmArea), REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_PAIR(SMDBPPI, BupSMDBPPI, m_nSMDBPPI, m_nBupSMDBPPI,
             "PPI SM Datablock", Range(1, 65535), Accepts(1, 65535),
             PAGE_FEED(PAGE_PPI, CPropPageChanPPICfg, SetSmDbNumber), REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_PAIR(SMBasePPI, BupSMBasePPI, m_nSMBasePPI, m_nBupSMBasePPI,
             "PPI SM Base Address", ByCode(0xC1030323, 0, 65535), Accepts(0, 65535),
             PAGE_FEED(PAGE_PPI, CPropPageChanPPICfg, SetSmIndex), REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_PAIR(SMLenPPI, BupSMLenPPI, m_nSMLenPPI, m_nBupSMLenPPI,
             "PPI SM Mapping Length", ByCode(0xC1030324, 1, 256), Accepts(1, 256),
             PAGE_FEED(PAGE_PPI, CPropPageChanPPICfg, SetSmLength), REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_PAIR(VSTypePPI, BupVSTypePPI, m_nVSTypePPI, m_nBupVSTypePPI,
             "PPI VS Mapping Type", Box("Error setting PPI VS Mapping Type"), Accepts(0, 1),
             PAGE_FEED(PAGE_PPI, CPropPageChanPPICfg, SetVsArea), REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_PAIR(VSDBPPI, BupVSDBPPI, m_nVSDBPPI, m_nBupVSDBPPI,
             "PPI VS Datablock", Range(1, 65535), Accepts(1, 65535),
             PAGE_FEED(PAGE_PPI, CPropPageChanPPICfg, SetVsDbNumber), REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_PAIR(VSBasePPI, BupVSBasePPI, m_nVSBasePPI, m_nBupVSBasePPI,
             "PPI VS Base Address", ByCode(0xC1030323, 0, 65535), Accepts(0, 65535),
             PAGE_FEED(PAGE_PPI, CPropPageChanPPICfg, SetVsIndex), REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_PAIR(VSLenPPI, BupVSLenPPI, m_nVSLenPPI, m_nBupVSLenPPI,
             "PPI VS Mapping Length", ByCode(0xC1030324, 1, 256), Accepts(1, 256),
             PAGE_FEED(PAGE_PPI, CPropPageChanPPICfg, SetVsLength), REFILL_STRAIGHT, TEMPLATE_ALL)
// MPI/TS
CHANNEL_KEY_PAIR(PortMPITS, BupPortMPITS)
// MPI serial
CHANNEL_PAIR(PortMPISer, BupPortMPISer, m_nPortMPISer, m_nBupPortMPISer,
             "MPI-serial port", Box("Error setting MPI-serial Port"), Accepts(0, 7),
             PAGE_FEED(PAGE_MPISER, CPropPageChanMPISerCfg, SetComPort), REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_PAIR(MinBaudMPISer, BupMinBaudMPISer, m_nMinBaudMPISer, m_nBupMinBaudMPISer,
             "MPI-serial Min. Baud Rate", Code(), AnyValue(),
             PAGE_FEED(PAGE_MPISER, CPropPageChanMPISerCfg, SetMinBaudRate), REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_PAIR(MaxBaudMPISer, BupMaxBaudMPISer, m_nMaxBaudMPISer, m_nBupMaxBaudMPISer,
             "MPI-serial Max. Baud Rate", Code(), AnyValue(),
             PAGE_FEED(PAGE_MPISER, CPropPageChanMPISerCfg, SetMaxBaudRate), REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_PAIR(OwnAddrMPISer, BupOwnAddrMPISer, m_nOwnAddrMPISer, m_nBupOwnAddrMPISer,
             "MPI-serial Own Station Address", Range(0, 31), Accepts(0, 31),
             PAGE_FEED(PAGE_MPISER, CPropPageChanMPISerCfg, SetOwnAddress), REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_PAIR(TmoMPISer, BupTmoMPISer, m_nTmoMPISer, m_nBupTmoMPISer,
             "MPI-serial Timeout", Range(0, 9999), Accepts(0, 9999),
             PAGE_FEED(PAGE_MPISER, CPropPageChanMPISerCfg, SetTimeout), REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_PAIR(OnlyMstMPISer, BupOnlyMstMPISer, m_nOnlyMstMPISer, m_nBupOnlyMstMPISer,
             "MPI-serial Single Master Flag", Code(), Accepts(0, 1),
             PAGE_FEED(PAGE_MPISER, CPropPageChanMPISerCfg, SetOnlyMaster), REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_PAIR(MPIBaudMPISer, BupMPIBaudMPISer, m_nMPIBaudMPISer, m_nBupMPIBaudMPISer,
             "MPI-serial MPI Baud Rate", Code(), AnyValue(),
             PAGE_FEED(PAGE_MPISER, CPropPageChanMPISerCfg, SetMpiBaudRate), REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_PAIR(HSAMPISer, BupHSAMPISer, m_nHSAMPISer, m_nBupHSAMPISer,
             "MPI-serial Highest Station Address", Code(), AnyValue(),
             PAGE_FEED(PAGE_MPISER, CPropPageChanMPISerCfg, SetHighestStation), REFILL_STRAIGHT, TEMPLATE_ALL)
// MPI/CIF
CHANNEL_PAIR(BoardMPICif, BupBoardMPICif, m_nBoardMPICif, m_nBupBoardMPICif,
             "MPI/CIF board number", Code(), AnyValue(),
             PAGE_FEED(PAGE_MPICIF, CPropPageChanMPICifCfg, SetBoard), REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_PAIR(OwnAddrMPICif, BupOwnAddrMPICif, m_nOwnAddrMPICif, m_nBupOwnAddrMPICif,
             "MPI CIF Own Station Address", Range(0, 126), Accepts(0, 126),
             PAGE_FEED(PAGE_MPICIF, CPropPageChanMPICifCfg, SetOwnAddress), REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_PAIR(TmoMPICif, BupTmoMPICif, m_nTmoMPICif, m_nBupTmoMPICif,
             "MPI CIF Timeout", Range(500, 9999), Accepts(500, 9999),
             PAGE_FEED(PAGE_MPICIF, CPropPageChanMPICifCfg, SetTimeout), REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_PAIR(OnlyMstMPICif, BupOnlyMstMPICif, m_nOnlyMstMPICif, m_nBupOnlyMstMPICif,
             "MPI CIF Single Master Flag", Code(), Accepts(0, 1),
             PAGE_FEED(PAGE_MPICIF, CPropPageChanMPICifCfg, SetOnlyMaster), REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_PAIR(MPIBaudMPICif, BupMPIBaudMPICif, m_nMPIBaudMPICif, m_nBupMPIBaudMPICif,
             "MPI CIF Baud Rate", Code(), AnyValue(),
             PAGE_FEED(PAGE_MPICIF, CPropPageChanMPICifCfg, SetBaudRate), REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_PAIR(HSAMPICif, BupHSAMPICif, m_nHSAMPICif, m_nBupHSAMPICif,
             "MPI CIF Highest Station Address", Code(), AnyValue(),
             PAGE_FEED(PAGE_MPICIF, CPropPageChanMPICifCfg, SetHighestStation), REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_PAIR(ConnTypeMPICifNum, BupConnTypeMPICif, m_nConnTypeMPICifNum, m_nBupConnTypeMPICifNum,
             "MPI CIF Connection Type", Code(), Accepts(0, 2),
             PAGE_FEED(PAGE_MPICIF, CPropPageChanMPICifCfg, SetConnType), REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_PAIR(ProfileMPICifNum, BupProfileMPICifNum, m_nProfileMPICifNum, m_nBupProfileMPICifNum,
             "MPI CIF Bus Profile", Code(), Accepts(0, 4),
             PAGE_FEED(PAGE_MPICIF, CPropPageChanMPICifCfg, SetProfile), REFILL_STRAIGHT, TEMPLATE_ALL)
// MPI/CIF bus parameters, one set
CHANNEL_SINGLE(MPICifSlotTime, m_nMPICifSlotTime,
               "MPI CIF Slot Time", Range(37, 16383), AnyValue(),
               NO_FEED, REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_SINGLE(MPICifStatDlyMin, m_nMPICifStatDlyMin,
               "MPI CIF Station Delay Min", Range(1, 1023), AnyValue(),
               NO_FEED, REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_SINGLE(MPICifStatDlyMax, m_nMPICifStatDlyMax,
               "MPI CIF Station Delay Max", Range(11, 1023), AnyValue(),
               NO_FEED, REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_SINGLE(MPICifQuietTime, m_nMPICifQuietTime,
               "MPI CIF Quit Time", Range(0, 127), AnyValue(),
               NO_FEED, REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_SINGLE(MPICifSetupTime, m_nMPICifSetupTime,
               "MPI CIF Setup Time", Range(1, 479), AnyValue(),
               NO_FEED, REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_SINGLE(MPICifTRTime, m_nMPICifTRTime,
               "MPI CIF Target Rotation Time", Range(255, 16777215), AnyValue(),
               NO_FEED, REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_SINGLE(MPICifGap, m_nMPICifGap,
               "MPI CIF Gap Factor", Range(1, 255), AnyValue(),
               NO_FEED, REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_SINGLE(MPICifRetries, m_nMPICifRetries,
               "MPI CIF Retries", Range(0, 7), AnyValue(),
               NO_FEED, REFILL_STRAIGHT, TEMPLATE_ALL)
// MPI/PB NetLink
CHANNEL_PAIR(MPINLAdapter, MPINLAdapterBup, m_nMPINLAdapter, m_nMPINLAdapterBup,
             nullptr, NoReport(), AnyValue(),
             PAGE_FEED(PAGE_MPINL1, CPropPageChanMPINL1Cfg, SetAdapter), REFILL_SETTER, TEMPLATE_PRIMARY)
CHANNEL_PAIR(MPINLProfile, MPINLProfileBup, m_nMPINLProfile, m_nMPINLProfileBup,
             "MPI/PB Netlink profile", Code(), Accepts(0, 1),
             PAGE_FEED(PAGE_MPINL1, CPropPageChanMPINL1Cfg, SetProfileOrType), REFILL_SETTER, TEMPLATE_PRIMARY)
CHANNEL_PAIR(MPINLTmo, MPINLTmoBup, m_nMPINLTmo, m_nMPINLTmoBup,
             "MPINL Timeout", Range(500, 9999), Accepts(500, 9999),
             PAGE_FEED(PAGE_MPINL1, CPropPageChanMPINL1Cfg, SetTimeout), REFILL_SETTER, TEMPLATE_PRIMARY)
CHANNEL_TEXT_PAIR(MPINLIPAddrTemp, MPINLIPAddrTempBup, m_strMPINLIPAddrTemp, m_strMPINLIPAddrTempBup,
                  "MPI/PB Netlink Temp. IP Address", Code(),
                  NO_SETTER, REFILL_NONE, TEMPLATE_NONE)
CHANNEL_TEXT_PAIR(MPINLIPAddr, MPINLIPAddrBup, m_strMPINLIPAddr, m_strMPINLIPAddrBup,
                  "MPI/PB Netlink IP Address", Code(),
                  PAGE_FEED(PAGE_MPINL1, CPropPageChanMPINL1Cfg, SetPermanentIpAddress),
                  REFILL_SETTER, TEMPLATE_PRIMARY)
CHANNEL_TEXT_PAIR(MPINLSubnetMask, MPINLSubnetMaskBup, m_strMPINLSubnetMask, m_strMPINLSubnetMaskBup,
                  "MPI/PB Netlink Subnet Mask", Code(),
                  PAGE_FEED(PAGE_MPINL1, CPropPageChanMPINL1Cfg, SetSubnetMask), REFILL_SETTER, TEMPLATE_PRIMARY)
CHANNEL_TEXT_PAIR(MPINLGateway, MPINLGatewayBup, m_strMPINLGateway, m_strMPINLGatewayBup,
                  "MPI/PB Netlink Gateway Address", Code(),
                  PAGE_FEED(PAGE_MPINL1, CPropPageChanMPINL1Cfg, SetDefaultGateway), REFILL_SETTER, TEMPLATE_PRIMARY)
CHANNEL_PAIR(MPINLTCPPort, MPINLTCPPortBup, m_nMPINLTCPPort, m_nMPINLTCPPortBup,
             "MPINL TCP Port", Range(1, 65535), Accepts(1, 65535),
             PAGE_FEED(PAGE_MPINL1, CPropPageChanMPINL1Cfg, SetTcpPort), REFILL_SETTER, TEMPLATE_PRIMARY)
// MPI/PB NetLink bus parameters: MPI, MPI backup, PROFIBUS, PROFIBUS backup
CHANNEL_QUAD(MPINLOwnAddrMPI, MPINLOwnAddrMPIBup, MPINLOwnAddrPB, MPINLOwnAddrPBBup,
             m_nMPINLOwnAddrMPI, m_nMPINLOwnAddrMPIBup, m_nMPINLOwnAddrPB, m_nMPINLOwnAddrPBBup,
             "MPI/PB Netlink Own Station Address", Range(0, 126), Accepts(0, 126), TEMPLATE_PRIMARY)
CHANNEL_QUAD(MPINLSlotTimeMPI, MPINLSlotTimeMPIBup, MPINLSlotTimePB, MPINLSlotTimePBBup,
             m_nMPINLSlotTimeMPI, m_nMPINLSlotTimeMPIBup, m_nMPINLSlotTimePB, m_nMPINLSlotTimePBBup,
             "MPI/PB Netlink Slot Time", Range(37, 16383), Accepts(37, 16383), TEMPLATE_PRIMARY)
CHANNEL_QUAD(MPINLBaudRateMPI, MPINLBaudRateMPIBup, MPINLBaudRatePB, MPINLBaudRatePBBup,
             m_nMPINLBaudRateMPI, m_nMPINLBaudRateMPIBup, m_nMPINLBaudRatePB, m_nMPINLBaudRatePBBup,
             "MPI/PB Netlink Baud Rate", Code(), AnyValue(), TEMPLATE_PRIMARY)
CHANNEL_QUAD(MPINLHSAMPI, MPINLHSAMPIBup, MPINLHSAPB, MPINLHSAPBBup,
             m_nMPINLHSAMPI, m_nMPINLHSAMPIBup, m_nMPINLHSAPB, m_nMPINLHSAPBBup,
             "MPI/PB Netlink Highest Station Address", Code(), AnyValue(), TEMPLATE_PRIMARY)
CHANNEL_QUAD(MPINLStatDlyMinMPI, MPINLStatDlyMinMPIBup, MPINLStatDlyMinPB, MPINLStatDlyMinPBBup,
             m_nMPINLStatDlyMinMPI, m_nMPINLStatDlyMinMPIBup, m_nMPINLStatDlyMinPB, m_nMPINLStatDlyMinPBBup,
             "MPI/PB Netlink Min Station Delay Time", Range(1, 1023), AnyValue(), TEMPLATE_PRIMARY)
CHANNEL_QUAD(MPINLStatDlyMaxMPI, MPINLStatDlyMaxMPIBup, MPINLStatDlyMaxPB, MPINLStatDlyMaxPBBup,
             m_nMPINLStatDlyMaxMPI, m_nMPINLStatDlyMaxMPIBup, m_nMPINLStatDlyMaxPB, m_nMPINLStatDlyMaxPBBup,
             "MPI/PB Netlink Max Station Delay Time", Range(11, 1023), AnyValue(), TEMPLATE_PRIMARY)
CHANNEL_QUAD(MPINLQuietTimeMPI, MPINLQuietTimeMPIBup, MPINLQuietTimePB, MPINLQuietTimePBBup,
             m_nMPINLQuietTimeMPI, m_nMPINLQuietTimeMPIBup, m_nMPINLQuietTimePB, m_nMPINLQuietTimePBBup,
             "MPI/PB Netlink Quite Time", Range(0, 127), AnyValue(), TEMPLATE_PRIMARY)
CHANNEL_QUAD(MPINLSetupTimeMPI, MPINLSetupTimeMPIBup, MPINLSetupTimePB, MPINLSetupTimePBBup,
             m_nMPINLSetupTimeMPI, m_nMPINLSetupTimeMPIBup, m_nMPINLSetupTimePB, m_nMPINLSetupTimePBBup,
             "MPI/PB Netlink Setup Time", Range(1, 479), AnyValue(), TEMPLATE_PRIMARY)
CHANNEL_QUAD(MPINLTRTimeMPI, MPINLTRTimeMPIBup, MPINLTRTimePB, MPINLTRTimePBBup,
             m_nMPINLTRTimeMPI, m_nMPINLTRTimeMPIBup, m_nMPINLTRTimePB, m_nMPINLTRTimePBBup,
             "MPI/PB Netlink Target Rotation Time", Range(255, 16777215), AnyValue(), TEMPLATE_PRIMARY)
CHANNEL_QUAD(MPINLGapMPI, MPINLGapMPIBup, MPINLGapPB, MPINLGapPBBup,
             m_nMPINLGapMPI, m_nMPINLGapMPIBup, m_nMPINLGapPB, m_nMPINLGapPBBup,
             "MPI/PB Netlink Gap Factor", Range(1, 255), AnyValue(), TEMPLATE_PRIMARY)
CHANNEL_QUAD(MPINLRetriesMPI, MPINLRetriesMPIBup, MPINLRetriesPB, MPINLRetriesPBBup,
             m_nMPINLRetriesMPI, m_nMPINLRetriesMPIBup, m_nMPINLRetriesPB, m_nMPINLRetriesPBBup,
             "MPI/PB Netlink Retries", Range(0, 7), AnyValue(), TEMPLATE_PRIMARY)
// S7 TCP/IP
CHANNEL_PAIR(TmoTCP, BupTmoTCP, m_nTmoTCP, m_nBupTmoTCP,
             "TCP/IP Timeout", Range(0, 60000), Accepts(0, 60000),
             PAGE_FEED(PAGE_TCP, CPropPageChanTCPCfg, SetTimeout), REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_PAIR(ConnTypeTCPNum, BupConnTypeTCPNum, m_nConnTypeTCPNum, m_nBupConnTypeTCPNum,
             "S7 TCP/IP Connection Type", Code(), Accepts(0, 3),
             PAGE_FEED(PAGE_TCP, CPropPageChanTCPCfg, SetConnType), REFILL_NONE, TEMPLATE_ALL)
CHANNEL_SINGLE(TCPMaxGap, m_nTCPMaxGap,
               "TCP/IP Max Gap", Range(0, 255), Accepts(0, 255),
               PAGE_FEED(PAGE_TCP, CPropPageChanTCPCfg, SetMaxGap), REFILL_NONE, TEMPLATE_ALL)
CHANNEL_FLAG(TCPOptimizedNum, m_bTCPOptimizedNum,
             "TCP/IP Optimized Flag", Range(0, 1), Accepts(0, 1),
             PAGE_FEED(PAGE_TCP, CPropPageChanTCPCfg, SetFragmentedPolling), REFILL_NONE, TEMPLATE_ALL)
// PC/CP
CHANNEL_PAIR(PCCPProtocolNum, PCCPProtocolNumBup, m_nPCCPProtocolNum, m_nPCCPProtocolNumBup,
             "PCCP Protocol", Range(0, 1), Accepts(0, 1),
             PAGE_FEED(PAGE_PCCP, CPropPageChanPCCPCfg, SetProtocol), REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_TEXT_PAIR(PCCPAccessPoint, PCCPAccessPointBup, m_strPCCPAccessPoint, m_strPCCPAccessPointBup,
                  "PC/CP Access Point", Code(),
                  PAGE_FEED(PAGE_PCCP, CPropPageChanPCCPCfg, SetAccessPoint), REFILL_STRAIGHT, TEMPLATE_NONE)
CHANNEL_PAIR(PCCPTimeout, PCCPTimeoutBup, m_nPCCPTimeout, m_nPCCPTimeoutBup,
             "PCCP Timeout", Range(1000, 30000), Accepts(1000, 30000),
             PAGE_FEED(PAGE_PCCP, CPropPageChanPCCPCfg, SetTimeout), REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_PAIR(PCCPConnTypeNum, PCCPConnTypeNumBup, m_nPCCPConnTypeNum, m_nPCCPConnTypeNumBup,
             "PC/CP Connection Type", Code(), Accepts(0, 2),
             PAGE_FEED(PAGE_PCCP, CPropPageChanPCCPCfg, SetConnType), REFILL_STRAIGHT, TEMPLATE_ALL)
// S5 TCP/IP
CHANNEL_PAIR(S5TCPTimeout, S5TCPTimeoutBup, m_nS5TCPTimeout, m_nS5TCPTimeoutBup,
             "S5TCP Timeout", Range(0, 60000), Accepts(0, 60000),
             PAGE_FEED(PAGE_S5TCP, CPropPageChanS5TCPCfg, SetTimeout), REFILL_STRAIGHT, TEMPLATE_ALL)
// FMS/CIF
CHANNEL_PAIR(BoardFMSCif, BupBoardFMSCif, m_nBoardFMSCif, m_nBupBoardFMSCif,
             "FMS/CIF board number", Code(), Accepts(0, 3),
             PAGE_FEED(PAGE_FMSCIF, CPropPageChanFMSCifCfg, SetBoard), REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_PAIR(TmoFMSCif, BupTmoFMSCif, m_nTmoFMSCif, m_nBupTmoFMSCif,
             "FMS-serial Timeout", Range(500, 19999), Accepts(500, 19999),
             PAGE_FEED(PAGE_FMSCIF, CPropPageChanFMSCifCfg, SetTimeout), REFILL_STRAIGHT, TEMPLATE_ALL)
// PPI NetLink
CHANNEL_SINGLE(PPINLType, m_nPPINLType,
               "PPI NetLink Type", Range(0, 1), Accepts(0, 1),
               PAGE_FEED(PAGE_PPINL1, CPropPageChanMPINL1Cfg, SetProfileOrType), REFILL_SETTER, TEMPLATE_ALL)
CHANNEL_PAIR(PPINLTmo, PPINLTmoBup, m_nPPINLTmo, m_nPPINLTmoBup,
             "PPI NetLink Timeout", Range(500, 9999), Accepts(500, 9999),
             PAGE_FEED(PAGE_PPINL1, CPropPageChanMPINL1Cfg, SetTimeout), REFILL_SETTER, TEMPLATE_PRIMARY)
CHANNEL_TEXT_PAIR(PPINLIPAddrTemp, PPINLIPAddrTempBup, m_strPPINLIPAddrTemp, m_strPPINLIPAddrTempBup,
                  "PPI Netlink Temp. IP Address", Code(),
                  NO_SETTER, REFILL_NONE, TEMPLATE_NONE)
CHANNEL_TEXT_PAIR(PPINLIPAddr, PPINLIPAddrBup, m_strPPINLIPAddr, m_strPPINLIPAddrBup,
                  "PPI Netlink IP Address", Code(),
                  PAGE_FEED(PAGE_PPINL1, CPropPageChanMPINL1Cfg, SetPermanentIpAddress),
                  REFILL_SETTER, TEMPLATE_PRIMARY)
CHANNEL_TEXT_PAIR(PPINLSubnetMask, PPINLSubnetMaskBup, m_strPPINLSubnetMask, m_strPPINLSubnetMaskBup,
                  "PPI Netlink Subnet Mask", Code(),
                  PAGE_FEED(PAGE_PPINL1, CPropPageChanMPINL1Cfg, SetSubnetMask), REFILL_SETTER, TEMPLATE_PRIMARY)
CHANNEL_TEXT_PAIR(PPINLGateway, PPINLGatewayBup, m_strPPINLGateway, m_strPPINLGatewayBup,
                  "PPI Netlink Gateway Address", Code(),
                  PAGE_FEED(PAGE_PPINL1, CPropPageChanMPINL1Cfg, SetDefaultGateway), REFILL_SETTER, TEMPLATE_PRIMARY)
CHANNEL_PAIR(PPINLTCPPort, PPINLTCPPortBup, m_nPPINLTCPPort, m_nPPINLTCPPortBup,
             "PPINL TCP Port", Range(1, 65535), Accepts(1, 65535),
             PAGE_FEED(PAGE_PPINL1, CPropPageChanMPINL1Cfg, SetTcpPort), REFILL_SETTER, TEMPLATE_NONE)
CHANNEL_PAIR(PPINLOwnAddr, PPINLOwnAddrBup, m_nPPINLOwnAddr, m_nPPINLOwnAddrBup,
             "PPI Netlink Own Station Address", Range(0, 126), Accepts(0, 126),
             PAGE_FEED(PAGE_PPINL2, CPropPageChanMPINL2Cfg, SetOwnAddress), REFILL_STRAIGHT, TEMPLATE_PRIMARY)
CHANNEL_PAIR(PPINLSlotTime, PPINLSlotTimeBup, m_nPPINLSlotTime, m_nPPINLSlotTimeBup,
             "PPI Netlink Slot Time", Range(100, 415), Accepts(100, 415),
             PAGE_FEED(PAGE_PPINL2, CPropPageChanMPINL2Cfg, SetSlotTime), REFILL_STRAIGHT, TEMPLATE_PRIMARY)
CHANNEL_PAIR(PPINLBaudRate, PPINLBaudRateBup, m_nPPINLBaudRate, m_nPPINLBaudRateBup,
             "PPI Netlink Baud Rate", Code(), AnyValue(),
             PAGE_FEED(PAGE_PPINL2, CPropPageChanMPINL2Cfg, SetBaudRate), REFILL_STRAIGHT, TEMPLATE_PRIMARY)
CHANNEL_PAIR(PPINLHSA, PPINLHSABup, m_nPPINLHSA, m_nPPINLHSABup,
             "PPI Netlink Highest Station Address", Code(), AnyValue(),
             PAGE_FEED(PAGE_PPINL2, CPropPageChanMPINL2Cfg, SetHighestStation), REFILL_STRAIGHT, TEMPLATE_PRIMARY)
CHANNEL_PAIR(PPINLStatDlyMin, PPINLStatDlyMinBup, m_nPPINLStatDlyMin, m_nPPINLStatDlyMinBup,
             "PPI Netlink Min Station Delay Time", Range(20, 30), Accepts(20, 60),
             PAGE_FEED(PAGE_PPINL2, CPropPageChanMPINL2Cfg, SetStationDelayMin), REFILL_STRAIGHT, TEMPLATE_PRIMARY)
CHANNEL_PAIR(PPINLStatDlyMax, PPINLStatDlyMaxBup, m_nPPINLStatDlyMax, m_nPPINLStatDlyMaxBup,
             "PPI Netlink Max Station Delay Time", Range(60, 100), Accepts(30, 100),
             PAGE_FEED(PAGE_PPINL2, CPropPageChanMPINL2Cfg, SetStationDelayMax), REFILL_STRAIGHT, TEMPLATE_PRIMARY)
CHANNEL_PAIR(PPINLQuietTime, PPINLQuietTimeBup, m_nPPINLQuietTime, m_nPPINLQuietTimeBup,
             "PPI Netlink Quite Time", Range(0, 100), Accepts(0, 100),
             PAGE_FEED(PAGE_PPINL2, CPropPageChanMPINL2Cfg, SetQuietTime), REFILL_STRAIGHT, TEMPLATE_PRIMARY)
CHANNEL_PAIR(PPINLSetupTime, PPINLSetupTimeBup, m_nPPINLSetupTime, m_nPPINLSetupTimeBup,
             "PPI Netlink Setup Time", Range(1, 100), Accepts(1, 100),
             PAGE_FEED(PAGE_PPINL2, CPropPageChanMPINL2Cfg, SetSetupTime), REFILL_STRAIGHT, TEMPLATE_PRIMARY)
CHANNEL_PAIR(PPINLTRTime, PPINLTRTimeBup, m_nPPINLTRTime, m_nPPINLTRTimeBup,
             "PPI Netlink Target Rotation Time", Range(255, 100000), Accepts(255, 100000),
             PAGE_FEED(PAGE_PPINL2, CPropPageChanMPINL2Cfg, SetTargetRotationTime), REFILL_STRAIGHT, TEMPLATE_PRIMARY)
CHANNEL_PAIR(PPINLGap, PPINLGapBup, m_nPPINLGap, m_nPPINLGapBup,
             "PPI Netlink Gap Factor", Range(1, 100), Accepts(1, 100),
             PAGE_FEED(PAGE_PPINL2, CPropPageChanMPINL2Cfg, SetGapFactor), REFILL_STRAIGHT, TEMPLATE_PRIMARY)
CHANNEL_PAIR(PPINLRetries, PPINLRetriesBup, m_nPPINLRetries, m_nPPINLRetriesBup,
             "PPI Netlink Retries", Range(1, 10), Accepts(1, 10),
             PAGE_FEED(PAGE_PPINL2, CPropPageChanMPINL2Cfg, SetRetries), REFILL_STRAIGHT, TEMPLATE_PRIMARY)
// DP cifX
CHANNEL_PAIR(BoardDPCifX, BupBoardDPCifX, m_nBoardDPCifX, m_nBupBoardDPCifX,
             "DP CIFX board number", Code(), Accepts(0, 8),
             PAGE_FEED(PAGE_DPCIFX, CPropPageChanDPCifXCfg, SetBoard), REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_PAIR(TmoDPCifX, BupTmoDPCifX, m_nTmoDPCifX, m_nBupTmoDPCifX,
             "DP CifX Timeout", Range(500, 19999), Accepts(500, 19999),
             PAGE_FEED(PAGE_DPCIFX, CPropPageChanDPCifXCfg, SetTimeout), REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_PAIR(BusStartupDPCifX, BupBusStartupDPCifX, m_nBusStartupDPCifX, m_nBupBusStartupDPCifX,
             "DP CifX Bus Startup Mode", Range(0, 1), Accepts(0, 1),
             PAGE_FEED(PAGE_DPCIFX, CPropPageChanDPCifXCfg, SetBusStartup), REFILL_STRAIGHT, TEMPLATE_ALL)
// Real-time Ethernet cifX (PROFINET, EtherCAT, EtherNet/IP)
CHANNEL_PAIR(BoardPNCifX, BupBoardPNCifX, m_nBoardPNCifX, m_nBupBoardPNCifX,
             "PN CIFX board number", Code(), Accepts(0, 4),
             PAGE_FEED(PAGE_PNCIFX, CPropPageChanPNCifXCfg, SetBoard), REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_PAIR(TmoPNCifX, BupTmoPNCifX, m_nTmoPNCifX, m_nBupTmoPNCifX,
             "PN CifX Timeout", Range(500, 19999), Accepts(500, 19999),
             PAGE_FEED(PAGE_PNCIFX, CPropPageChanPNCifXCfg, SetTimeout), REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_PAIR(BusStartupPNCifX, BupBusStartupPNCifX, m_nBusStartupPNCifX, m_nBupBusStartupPNCifX,
             "PN CifX Bus Startup Mode", Range(0, 1), Accepts(0, 1),
             PAGE_FEED(PAGE_PNCIFX, CPropPageChanPNCifXCfg, SetBusStartup), REFILL_STRAIGHT, TEMPLATE_ALL)
// CC-Link cifX
CHANNEL_PAIR(BoardCCCifX, BupBoardCCCifX, m_nBoardCCCifX, m_nBupBoardCCCifX,
             "CC-Link CIFX board number", Code(), Accepts(0, 3),
             PAGE_FEED(PAGE_CCCIFX, CPropPageChanCCCifXCfg, SetBoard), REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_PAIR(TmoCCCifX, BupTmoCCCifX, m_nTmoCCCifX, m_nBupTmoCCCifX,
             "CC-Link CifX Timeout", Range(500, 19999), Accepts(500, 19999),
             PAGE_FEED(PAGE_CCCIFX, CPropPageChanCCCifXCfg, SetTimeout), REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_PAIR(BusStartupCCCifX, BupBusStartupCCCifX, m_nBusStartupCCCifX, m_nBupBusStartupCCCifX,
             "CC-Link CifX Bus Startup Mode", Range(0, 1), Accepts(0, 1),
             PAGE_FEED(PAGE_CCCIFX, CPropPageChanCCCifXCfg, SetBusStartup), REFILL_STRAIGHT, TEMPLATE_ALL)
// DeviceNet cifX
CHANNEL_PAIR(BoardDNCifX, BupBoardDNCifX, m_nBoardDNCifX, m_nBupBoardDNCifX,
             "DeviceNet CIFX board number", Code(), Accepts(0, 3),
             PAGE_FEED(PAGE_DNCIFX, CPropPageChanDNCifXCfg, SetBoard), REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_PAIR(TmoDNCifX, BupTmoDNCifX, m_nTmoDNCifX, m_nBupTmoDNCifX,
             "DeviceNet CifX Timeout", Range(500, 19999), Accepts(500, 19999),
             PAGE_FEED(PAGE_DNCIFX, CPropPageChanDNCifXCfg, SetTimeout), REFILL_STRAIGHT, TEMPLATE_ALL)
CHANNEL_PAIR(BusStartupDNCifX, BupBusStartupDNCifX, m_nBusStartupDNCifX, m_nBupBusStartupDNCifX,
             "DeviceNet CifX Bus Startup Mode", Range(0, 1), Accepts(0, 1),
             PAGE_FEED(PAGE_DNCIFX, CPropPageChanDNCifXCfg, SetBusStartup), REFILL_STRAIGHT, TEMPLATE_ALL)

#undef CHANNEL_KEY
#undef CHANNEL_KEY_PAIR
#undef CHANNEL_PAIR
#undef CHANNEL_TEXT_PAIR
#undef CHANNEL_QUAD
#undef CHANNEL_SINGLE
#undef CHANNEL_FLAG
