// The channel's properties, one row each, in slot order: the one list that
// the channel object, the channel pane, its way pages and the templates
// dialog and the template store all read. Every slot is named by its key (ChannelSlot::TmoTCP is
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
//   stored      per key, the value of the template store that keeps it
//               (core/TemplateTables.cpp names the builders): its registry
//               name and kind with the default a reader gives when it is
//               missing, e.g. Number("ChannelPPIPort", 0); NotKept(): the
//               store has no value for the key
//
// CHANNEL_KEY(key, stored), CHANNEL_KEY_PAIR(key, backup key, stored per key): the properties the
//   pane writes through its own handlers, and the MPI/TS port no page edits
// CHANNEL_PAIR(keys, members, label, report, accepts, feed, refill, templates, stored)
// CHANNEL_TEXT_PAIR(keys, members, label, report, feed, refill, templates, stored)
// CHANNEL_QUAD(keys, members, label, report, accepts, templates, stored): the bus
//   page reads the members when it is shown, and the refresh takes them
//   straight
// CHANNEL_SINGLE, CHANNEL_FLAG(key, member, label, report, accepts, feed,
//   refill, templates, stored): one number; a flag is one byte holding 0 or 1

// General: the pane writes these itself; the MPI/TS port has no page.
CHANNEL_KEY(Name,
            At(0, Text("ChannelName", "Channel")))
CHANNEL_KEY(Description,
            At(1, Text("ChannelDescription", "")))
CHANNEL_KEY(EnabledNum,
            At(2, WrittenAs(Flag("ChannelEnabled", 0), 0)))
CHANNEL_KEY(RegOffsetAsc,
            At(4, Accessor("ChannelRegisterOffset", SetRegOffset, GetRegOffset, 0)))
CHANNEL_KEY(Protocol,
            NotKept())
CHANNEL_KEY_PAIR(CommWay, BupCommWay,
                 At(5, Number("ChannelCommunicationWay", 4)),
                 At(6, Number("ChannelBackupCommunicationWay", 15)))
CHANNEL_KEY(IOAddrSyntax,
            At(3, Accessor("ChannelIOAddressSyntax", SetSyntax, GetSyntax, 2)))
// PPI
CHANNEL_PAIR(PortPPI, BupPortPPI, m_nPortPPI, m_nBupPortPPI,
             "PPI port", Box("Error setting PPI Port"), Accepts(0, 7),
             PAGE_FEED(PAGE_PPI, CPropPageChanPPICfg, SetComPort), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(7, Number("ChannelPPIPort", 0)),
             At(8, Number("ChannelPPIPortBackup", 0)))
CHANNEL_PAIR(BaudPPI, BupBaudPPI, m_nBaudPPI, m_nBupBaudPPI,
             "PPI Baud Rate", Box("Error setting PPI Baud Rate"), AnyValue(),
             PAGE_FEED(PAGE_PPI, CPropPageChanPPICfg, SetBaudRate), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(9, Number("ChannelPPIBaudrate", 9600)),
             At(10, Number("ChannelPPIBaudrateBackup", 9600)))
CHANNEL_PAIR(TmoPPI, BupTmoPPI, m_nTmoPPI, m_nBupTmoPPI,
             "PPI Timeout", Range(0, 9999), Accepts(0, 9999),
             PAGE_FEED(PAGE_PPI, CPropPageChanPPICfg, SetTimeout), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(11, Number("ChannelPPITimeout", 0)),
             At(12, Number("ChannelPPITimeoutBackup", 0)))
CHANNEL_PAIR(SMTypePPI, BupSMTypePPI, m_nSMTypePPI, m_nBupSMTypePPI,
             "PPI SM Mapping Type", Box("Error setting PPI SM Mapping Type"), Accepts(0, 1),
             PAGE_FEED(PAGE_PPI, CPropPageChanPPICfg, SetSmArea), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(13, Number("ChannelPPISMMappingType", 0)),
             At(14, Number("ChannelPPISMMappingTypeBackup", 0)))
CHANNEL_PAIR(SMDBPPI, BupSMDBPPI, m_nSMDBPPI, m_nBupSMDBPPI,
             "PPI SM Datablock", Range(1, 65535), Accepts(1, 65535),
             PAGE_FEED(PAGE_PPI, CPropPageChanPPICfg, SetSmDbNumber), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(15, Number("ChannelPPISMMappingDB", 10)),
             At(16, Number("ChannelPPISMMappingDBBackup", 10)))
CHANNEL_PAIR(SMBasePPI, BupSMBasePPI, m_nSMBasePPI, m_nBupSMBasePPI,
             "PPI SM Base Address", ByCode(0xC1030323, 0, 65535), Accepts(0, 65535),
             PAGE_FEED(PAGE_PPI, CPropPageChanPPICfg, SetSmIndex), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(17, Number("ChannelPPISMMappingIndex", 0)),
             At(18, Number("ChannelPPISMMappingIndexBackup", 0)))
CHANNEL_PAIR(SMLenPPI, BupSMLenPPI, m_nSMLenPPI, m_nBupSMLenPPI,
             "PPI SM Mapping Length", ByCode(0xC1030324, 1, 256), Accepts(1, 256),
             PAGE_FEED(PAGE_PPI, CPropPageChanPPICfg, SetSmLength), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(19, Number("ChannelPPISMMappingLen", 256)),
             At(20, Number("ChannelPPISMMappingLenBackup", 256)))
CHANNEL_PAIR(VSTypePPI, BupVSTypePPI, m_nVSTypePPI, m_nBupVSTypePPI,
             "PPI VS Mapping Type", Box("Error setting PPI VS Mapping Type"), Accepts(0, 1),
             PAGE_FEED(PAGE_PPI, CPropPageChanPPICfg, SetVsArea), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(21, Number("ChannelPPIVSMappingType", 0)),
             At(22, Number("ChannelPPIVSMappingTypeBackup", 0)))
CHANNEL_PAIR(VSDBPPI, BupVSDBPPI, m_nVSDBPPI, m_nBupVSDBPPI,
             "PPI VS Datablock", Range(1, 65535), Accepts(1, 65535),
             PAGE_FEED(PAGE_PPI, CPropPageChanPPICfg, SetVsDbNumber), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(23, Number("ChannelPPIVSMappingDB", 10)),
             At(24, Number("ChannelPPIVSMappingDBBackup", 10)))
CHANNEL_PAIR(VSBasePPI, BupVSBasePPI, m_nVSBasePPI, m_nBupVSBasePPI,
             "PPI VS Base Address", ByCode(0xC1030323, 0, 65535), Accepts(0, 65535),
             PAGE_FEED(PAGE_PPI, CPropPageChanPPICfg, SetVsIndex), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(25, Number("ChannelPPIVSMappingIndex", 0)),
             At(26, Number("ChannelPPIVSMappingIndexBackup", 0)))
CHANNEL_PAIR(VSLenPPI, BupVSLenPPI, m_nVSLenPPI, m_nBupVSLenPPI,
             "PPI VS Mapping Length", ByCode(0xC1030324, 1, 256), Accepts(1, 256),
             PAGE_FEED(PAGE_PPI, CPropPageChanPPICfg, SetVsLength), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(27, Number("ChannelPPIVSMappingLen", 256)),
             At(28, Number("ChannelPPIVSMappingLenBackup", 256)))
// MPI/TS
CHANNEL_KEY_PAIR(PortMPITS, BupPortMPITS,
                 NotKept(),
                 NotKept())
// MPI serial
CHANNEL_PAIR(PortMPISer, BupPortMPISer, m_nPortMPISer, m_nBupPortMPISer,
             "MPI-serial port", Box("Error setting MPI-serial Port"), Accepts(0, 7),
             PAGE_FEED(PAGE_MPISER, CPropPageChanMPISerCfg, SetComPort), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(29, Number("ChannelMPISerPort", 0)),
             At(30, Number("ChannelMPISerPortBackup", 0)))
CHANNEL_PAIR(MinBaudMPISer, BupMinBaudMPISer, m_nMinBaudMPISer, m_nBupMinBaudMPISer,
             "MPI-serial Min. Baud Rate", Code(), AnyValue(),
             PAGE_FEED(PAGE_MPISER, CPropPageChanMPISerCfg, SetMinBaudRate), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(31, Number("ChannelMPISerMinBaudrate", 9600)),
             At(32, Number("ChannelMPISerMinBaudrateBackup", 9600)))
CHANNEL_PAIR(MaxBaudMPISer, BupMaxBaudMPISer, m_nMaxBaudMPISer, m_nBupMaxBaudMPISer,
             "MPI-serial Max. Baud Rate", Code(), AnyValue(),
             PAGE_FEED(PAGE_MPISER, CPropPageChanMPISerCfg, SetMaxBaudRate), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(33, Number("ChannelMPISerMaxBaudrate", 115200)),
             At(34, Number("ChannelMPISerMaxBaudrateBackup", 115200)))
CHANNEL_PAIR(OwnAddrMPISer, BupOwnAddrMPISer, m_nOwnAddrMPISer, m_nBupOwnAddrMPISer,
             "MPI-serial Own Station Address", Range(0, 31), Accepts(0, 31),
             PAGE_FEED(PAGE_MPISER, CPropPageChanMPISerCfg, SetOwnAddress), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(37, Number("ChannelMPISerOwnAddr", 2)),
             At(38, Number("ChannelMPISerOwnAddrBackup", 2)))
CHANNEL_PAIR(TmoMPISer, BupTmoMPISer, m_nTmoMPISer, m_nBupTmoMPISer,
             "MPI-serial Timeout", Range(0, 9999), Accepts(0, 9999),
             PAGE_FEED(PAGE_MPISER, CPropPageChanMPISerCfg, SetTimeout), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(35, Number("ChannelMPISerTimeout", 3000)),
             At(36, Number("ChannelMPISerTimeoutBackup", 3000)))
CHANNEL_PAIR(OnlyMstMPISer, BupOnlyMstMPISer, m_nOnlyMstMPISer, m_nBupOnlyMstMPISer,
             "MPI-serial Single Master Flag", Code(), Accepts(0, 1),
             PAGE_FEED(PAGE_MPISER, CPropPageChanMPISerCfg, SetOnlyMaster), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(39, Number("ChannelMPISerOnlyMaster", 0)),
             At(40, Number("ChannelMPISerOnlyMasterBackup", 0)))
CHANNEL_PAIR(MPIBaudMPISer, BupMPIBaudMPISer, m_nMPIBaudMPISer, m_nBupMPIBaudMPISer,
             "MPI-serial MPI Baud Rate", Code(), AnyValue(),
             PAGE_FEED(PAGE_MPISER, CPropPageChanMPISerCfg, SetMpiBaudRate), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(41, Number("ChannelMPISerMPIBaudrate", 187500)),
             At(42, Number("ChannelMPISerMPIBaudrateBackup", 187500)))
CHANNEL_PAIR(HSAMPISer, BupHSAMPISer, m_nHSAMPISer, m_nBupHSAMPISer,
             "MPI-serial Highest Station Address", Code(), AnyValue(),
             PAGE_FEED(PAGE_MPISER, CPropPageChanMPISerCfg, SetHighestStation), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(43, Number("ChannelMPISerHSA", 31)),
             At(44, Number("ChannelMPISerHSABackup", 31)))
// MPI/CIF
CHANNEL_PAIR(BoardMPICif, BupBoardMPICif, m_nBoardMPICif, m_nBupBoardMPICif,
             "MPI/CIF board number", Code(), AnyValue(),
             PAGE_FEED(PAGE_MPICIF, CPropPageChanMPICifCfg, SetBoard), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(45, Number("ChannelMPICifBoard", 0)),
             NotKept())
CHANNEL_PAIR(OwnAddrMPICif, BupOwnAddrMPICif, m_nOwnAddrMPICif, m_nBupOwnAddrMPICif,
             "MPI CIF Own Station Address", Range(0, 126), Accepts(0, 126),
             PAGE_FEED(PAGE_MPICIF, CPropPageChanMPICifCfg, SetOwnAddress), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(47, Number("ChannelMPICifOwnAddr", 2)),
             NotKept())
CHANNEL_PAIR(TmoMPICif, BupTmoMPICif, m_nTmoMPICif, m_nBupTmoMPICif,
             "MPI CIF Timeout", Range(500, 9999), Accepts(500, 9999),
             PAGE_FEED(PAGE_MPICIF, CPropPageChanMPICifCfg, SetTimeout), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(46, Number("ChannelMPICifTimeout", 3000)),
             NotKept())
CHANNEL_PAIR(OnlyMstMPICif, BupOnlyMstMPICif, m_nOnlyMstMPICif, m_nBupOnlyMstMPICif,
             "MPI CIF Single Master Flag", Code(), Accepts(0, 1),
             PAGE_FEED(PAGE_MPICIF, CPropPageChanMPICifCfg, SetOnlyMaster), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(48, Number("ChannelMPICifOnlyMaster", 0)),
             NotKept())
CHANNEL_PAIR(MPIBaudMPICif, BupMPIBaudMPICif, m_nMPIBaudMPICif, m_nBupMPIBaudMPICif,
             "MPI CIF Baud Rate", Code(), AnyValue(),
             PAGE_FEED(PAGE_MPICIF, CPropPageChanMPICifCfg, SetBaudRate), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(49, Number("ChannelMPICifMPIBaudrate", 187500)),
             NotKept())
CHANNEL_PAIR(HSAMPICif, BupHSAMPICif, m_nHSAMPICif, m_nBupHSAMPICif,
             "MPI CIF Highest Station Address", Code(), AnyValue(),
             PAGE_FEED(PAGE_MPICIF, CPropPageChanMPICifCfg, SetHighestStation), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(50, Number("ChannelMPICifHSA", 31)),
             NotKept())
CHANNEL_PAIR(ConnTypeMPICifNum, BupConnTypeMPICif, m_nConnTypeMPICifNum, m_nBupConnTypeMPICifNum,
             "MPI CIF Connection Type", Code(), Accepts(0, 2),
             PAGE_FEED(PAGE_MPICIF, CPropPageChanMPICifCfg, SetConnType), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(51, Number("ChannelMPICifConnType", 0)),
             NotKept())
CHANNEL_PAIR(ProfileMPICifNum, BupProfileMPICifNum, m_nProfileMPICifNum, m_nBupProfileMPICifNum,
             "MPI CIF Bus Profile", Code(), Accepts(0, 4),
             PAGE_FEED(PAGE_MPICIF, CPropPageChanMPICifCfg, SetProfile), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(52, Number("ChannelMPICifProfile", 0)),
             NotKept())
// MPI/CIF bus parameters, one set
CHANNEL_SINGLE(MPICifSlotTime, m_nMPICifSlotTime,
               "MPI CIF Slot Time", Range(37, 16383), AnyValue(),
               NO_FEED, REFILL_STRAIGHT, TEMPLATE_ALL,
               At(53, Number("ChannelMPICifSlotTime", 415)))
CHANNEL_SINGLE(MPICifStatDlyMin, m_nMPICifStatDlyMin,
               "MPI CIF Station Delay Min", Range(1, 1023), AnyValue(),
               NO_FEED, REFILL_STRAIGHT, TEMPLATE_ALL,
               At(54, Number("ChannelMPICifStatDlyMin", 60)))
CHANNEL_SINGLE(MPICifStatDlyMax, m_nMPICifStatDlyMax,
               "MPI CIF Station Delay Max", Range(11, 1023), AnyValue(),
               NO_FEED, REFILL_STRAIGHT, TEMPLATE_ALL,
               At(55, Number("ChannelMPICifStatDlyMax", 400)))
CHANNEL_SINGLE(MPICifQuietTime, m_nMPICifQuietTime,
               "MPI CIF Quit Time", Range(0, 127), AnyValue(),
               NO_FEED, REFILL_STRAIGHT, TEMPLATE_ALL,
               At(56, Number("ChannelMPICifQuietTime", 1)))
CHANNEL_SINGLE(MPICifSetupTime, m_nMPICifSetupTime,
               "MPI CIF Setup Time", Range(1, 479), AnyValue(),
               NO_FEED, REFILL_STRAIGHT, TEMPLATE_ALL,
               At(57, Number("ChannelMPICifSetupTime", 1)))
CHANNEL_SINGLE(MPICifTRTime, m_nMPICifTRTime,
               "MPI CIF Target Rotation Time", Range(255, 16777215), AnyValue(),
               NO_FEED, REFILL_STRAIGHT, TEMPLATE_ALL,
               At(58, Number("ChannelMPICifTRTime", 10000)))
CHANNEL_SINGLE(MPICifGap, m_nMPICifGap,
               "MPI CIF Gap Factor", Range(1, 255), AnyValue(),
               NO_FEED, REFILL_STRAIGHT, TEMPLATE_ALL,
               At(59, Number("ChannelMPICifGap", 20)))
CHANNEL_SINGLE(MPICifRetries, m_nMPICifRetries,
               "MPI CIF Retries", Range(0, 7), AnyValue(),
               NO_FEED, REFILL_STRAIGHT, TEMPLATE_ALL,
               At(60, Number("ChannelMPICifRetries", 2)))
// MPI/PB NetLink
CHANNEL_PAIR(MPINLAdapter, MPINLAdapterBup, m_nMPINLAdapter, m_nMPINLAdapterBup,
             nullptr, NoReport(), AnyValue(),
             PAGE_FEED(PAGE_MPINL1, CPropPageChanMPINL1Cfg, SetAdapter), REFILL_SETTER, TEMPLATE_PRIMARY,
             At(61, Number("ChannelMPINLAdapter", 0)),
             At(62, Number("ChannelMPINLAdapterBackup", 0)))
CHANNEL_PAIR(MPINLProfile, MPINLProfileBup, m_nMPINLProfile, m_nMPINLProfileBup,
             "MPI/PB Netlink profile", Code(), Accepts(0, 1),
             PAGE_FEED(PAGE_MPINL1, CPropPageChanMPINL1Cfg, SetProfileOrType), REFILL_SETTER, TEMPLATE_PRIMARY,
             At(63, Number("ChannelMPINLProfile", 0)),
             At(64, Number("ChannelMPINLProfileBackup", 0)))
CHANNEL_PAIR(MPINLTmo, MPINLTmoBup, m_nMPINLTmo, m_nMPINLTmoBup,
             "MPINL Timeout", Range(500, 9999), Accepts(500, 9999),
             PAGE_FEED(PAGE_MPINL1, CPropPageChanMPINL1Cfg, SetTimeout), REFILL_SETTER, TEMPLATE_PRIMARY,
             At(65, Number("ChannelMPINLTmo", 2000)),
             At(66, Number("ChannelMPINLTmoBackup", 2000)))
CHANNEL_TEXT_PAIR(MPINLIPAddrTemp, MPINLIPAddrTempBup, m_strMPINLIPAddrTemp, m_strMPINLIPAddrTempBup,
                  "MPI/PB Netlink Temp. IP Address", Code(),
                  NO_SETTER, REFILL_NONE, TEMPLATE_NONE,
                  NotKept(),
                  NotKept())
CHANNEL_TEXT_PAIR(MPINLIPAddr, MPINLIPAddrBup, m_strMPINLIPAddr, m_strMPINLIPAddrBup,
                  "MPI/PB Netlink IP Address", Code(),
                  PAGE_FEED(PAGE_MPINL1, CPropPageChanMPINL1Cfg, SetPermanentIpAddress),
                  REFILL_SETTER, TEMPLATE_PRIMARY,
                  At(67, Text("ChannelMPINLIPAddr", "0.0.0.0")),
                  At(68, Text("ChannelMPINLIPAddrBackup", "0.0.0.0")))
CHANNEL_TEXT_PAIR(MPINLSubnetMask, MPINLSubnetMaskBup, m_strMPINLSubnetMask, m_strMPINLSubnetMaskBup,
                  "MPI/PB Netlink Subnet Mask", Code(),
                  PAGE_FEED(PAGE_MPINL1, CPropPageChanMPINL1Cfg, SetSubnetMask), REFILL_SETTER, TEMPLATE_PRIMARY,
                  At(69, Text("ChannelMPINLSubnetMask", "0.0.0.0")),
                  At(70, Text("ChannelMPINLSubnetMaskBackup", "0.0.0.0")))
CHANNEL_TEXT_PAIR(MPINLGateway, MPINLGatewayBup, m_strMPINLGateway, m_strMPINLGatewayBup,
                  "MPI/PB Netlink Gateway Address", Code(),
                  PAGE_FEED(PAGE_MPINL1, CPropPageChanMPINL1Cfg, SetDefaultGateway), REFILL_SETTER, TEMPLATE_PRIMARY,
                  At(71, Text("ChannelMPINLGateway", "0.0.0.0")),
                  At(72, Text("ChannelMPINLGatewayBackup", "0.0.0.0")))
CHANNEL_PAIR(MPINLTCPPort, MPINLTCPPortBup, m_nMPINLTCPPort, m_nMPINLTCPPortBup,
             "MPINL TCP Port", Range(1, 65535), Accepts(1, 65535),
             PAGE_FEED(PAGE_MPINL1, CPropPageChanMPINL1Cfg, SetTcpPort), REFILL_SETTER, TEMPLATE_PRIMARY,
             At(73, Number("ChannelMPINLTCPPort", 1099)),
             At(74, Number("ChannelMPINLTCPPortBackup", 1099)))
// MPI/PB NetLink bus parameters: MPI, MPI backup, PROFIBUS, PROFIBUS backup
CHANNEL_QUAD(MPINLOwnAddrMPI, MPINLOwnAddrMPIBup, MPINLOwnAddrPB, MPINLOwnAddrPBBup,
             m_nMPINLOwnAddrMPI, m_nMPINLOwnAddrMPIBup, m_nMPINLOwnAddrPB, m_nMPINLOwnAddrPBBup,
             "MPI/PB Netlink Own Station Address", Range(0, 126), Accepts(0, 126), TEMPLATE_PRIMARY,
             At(79, Number("ChannelMPINLMPIOwnAddr", 0)),
             At(80, Number("ChannelMPINLMPIOwnAddrBackup", 0)),
             At(81, Number("ChannelMPINLPBOwnAddr", 0)),
             At(82, Number("ChannelMPINLPBOwnAddrBackup", 0)))
CHANNEL_QUAD(MPINLSlotTimeMPI, MPINLSlotTimeMPIBup, MPINLSlotTimePB, MPINLSlotTimePBBup,
             m_nMPINLSlotTimeMPI, m_nMPINLSlotTimeMPIBup, m_nMPINLSlotTimePB, m_nMPINLSlotTimePBBup,
             "MPI/PB Netlink Slot Time", Range(37, 16383), Accepts(37, 16383), TEMPLATE_PRIMARY,
             At(75, Number("ChannelMPINLMPISlotTime", 415)),
             At(76, Number("ChannelMPINLMPISlotTimeBackup", 415)),
             At(77, Number("ChannelMPINLPBSlotTime", 300)),
             At(78, Number("ChannelMPINLPBSlotTimeBackup", 300)))
CHANNEL_QUAD(MPINLBaudRateMPI, MPINLBaudRateMPIBup, MPINLBaudRatePB, MPINLBaudRatePBBup,
             m_nMPINLBaudRateMPI, m_nMPINLBaudRateMPIBup, m_nMPINLBaudRatePB, m_nMPINLBaudRatePBBup,
             "MPI/PB Netlink Baud Rate", Code(), AnyValue(), TEMPLATE_PRIMARY,
             At(83, Number("ChannelMPINLMPIBaudrate", 187500)),
             At(84, Number("ChannelMPINLMPIBaudrateBackup", 187500)),
             At(85, Number("ChannelMPINLPBBaudrate", 1500000)),
             At(86, Number("ChannelMPINLPBBaudrateBackup", 1500000)))
CHANNEL_QUAD(MPINLHSAMPI, MPINLHSAMPIBup, MPINLHSAPB, MPINLHSAPBBup,
             m_nMPINLHSAMPI, m_nMPINLHSAMPIBup, m_nMPINLHSAPB, m_nMPINLHSAPBBup,
             "MPI/PB Netlink Highest Station Address", Code(), AnyValue(), TEMPLATE_PRIMARY,
             At(87, Number("ChannelMPINLMPIHSA", 31)),
             At(88, Number("ChannelMPINLMPIHSABackup", 31)),
             At(89, Number("ChannelMPINLPBHSA", 63)),
             At(90, Number("ChannelMPINLPBHSABackup", 63)))
CHANNEL_QUAD(MPINLStatDlyMinMPI, MPINLStatDlyMinMPIBup, MPINLStatDlyMinPB, MPINLStatDlyMinPBBup,
             m_nMPINLStatDlyMinMPI, m_nMPINLStatDlyMinMPIBup, m_nMPINLStatDlyMinPB, m_nMPINLStatDlyMinPBBup,
             "MPI/PB Netlink Min Station Delay Time", Range(1, 1023), AnyValue(), TEMPLATE_PRIMARY,
             At(91, Number("ChannelMPINLMPIStationDelayMin", 60)),
             At(92, Number("ChannelMPINLMPIStationDelayMinBackup", 60)),
             At(93, Number("ChannelMPINLPBStationDelayMin", 11)),
             At(94, Number("ChannelMPINLPBStationDelayMinBackup", 11)))
CHANNEL_QUAD(MPINLStatDlyMaxMPI, MPINLStatDlyMaxMPIBup, MPINLStatDlyMaxPB, MPINLStatDlyMaxPBBup,
             m_nMPINLStatDlyMaxMPI, m_nMPINLStatDlyMaxMPIBup, m_nMPINLStatDlyMaxPB, m_nMPINLStatDlyMaxPBBup,
             "MPI/PB Netlink Max Station Delay Time", Range(11, 1023), AnyValue(), TEMPLATE_PRIMARY,
             At(95, Number("ChannelMPINLMPIStationDelayMax", 400)),
             At(96, Number("ChannelMPINLMPIStationDelayMaxBackup", 400)),
             At(97, Number("ChannelMPINLPBStationDelayMax", 150)),
             At(98, Number("ChannelMPINLStationDelayMaxBackup", 150)))
CHANNEL_QUAD(MPINLQuietTimeMPI, MPINLQuietTimeMPIBup, MPINLQuietTimePB, MPINLQuietTimePBBup,
             m_nMPINLQuietTimeMPI, m_nMPINLQuietTimeMPIBup, m_nMPINLQuietTimePB, m_nMPINLQuietTimePBBup,
             "MPI/PB Netlink Quite Time", Range(0, 127), AnyValue(), TEMPLATE_PRIMARY,
             At(99, Number("ChannelMPINLMPIQuietTime", 1)),
             At(100, Number("ChannelMPINLMPIQuietTimeBackup", 1)),
             At(101, Number("ChannelMPINLPBQuietTime", 0)),
             At(102, Number("ChannelMPINLPBQuietTimeBackup", 0)))
CHANNEL_QUAD(MPINLSetupTimeMPI, MPINLSetupTimeMPIBup, MPINLSetupTimePB, MPINLSetupTimePBBup,
             m_nMPINLSetupTimeMPI, m_nMPINLSetupTimeMPIBup, m_nMPINLSetupTimePB, m_nMPINLSetupTimePBBup,
             "MPI/PB Netlink Setup Time", Range(1, 479), AnyValue(), TEMPLATE_PRIMARY,
             At(103, Number("ChannelMPINLMPISetupTime", 1)),
             At(104, Number("ChannelMPINLMPISetupTimeBackup", 1)),
             At(105, Number("ChannelMPINLPBSetupTime", 1)),
             At(106, Number("ChannelMPINLPBSetupTimeBackup", 1)))
CHANNEL_QUAD(MPINLTRTimeMPI, MPINLTRTimeMPIBup, MPINLTRTimePB, MPINLTRTimePBBup,
             m_nMPINLTRTimeMPI, m_nMPINLTRTimeMPIBup, m_nMPINLTRTimePB, m_nMPINLTRTimePBBup,
             "MPI/PB Netlink Target Rotation Time", Range(255, 16777215), AnyValue(), TEMPLATE_PRIMARY,
             At(107, Number("ChannelMPINLMPITargetRotationTime", 10000)),
             At(108, Number("ChannelMPINLMPITargetRotationTimeBackup", 10000)),
             At(109, Number("ChannelMPINLPBTargetRotationTime", 22405)),
             At(110, Number("ChannelMPINLTargetRotationTimeBackup", 22405)))
CHANNEL_QUAD(MPINLGapMPI, MPINLGapMPIBup, MPINLGapPB, MPINLGapPBBup,
             m_nMPINLGapMPI, m_nMPINLGapMPIBup, m_nMPINLGapPB, m_nMPINLGapPBBup,
             "MPI/PB Netlink Gap Factor", Range(1, 255), AnyValue(), TEMPLATE_PRIMARY,
             At(111, Number("ChannelMPINLMPIGapFactor", 20)),
             At(112, Number("ChannelMPINLMPIGapFactorBackup", 20)),
             At(113, Number("ChannelMPINLPBGapFactor", 10)),
             At(114, Number("ChannelMPINLPBGapFactorBackup", 10)))
CHANNEL_QUAD(MPINLRetriesMPI, MPINLRetriesMPIBup, MPINLRetriesPB, MPINLRetriesPBBup,
             m_nMPINLRetriesMPI, m_nMPINLRetriesMPIBup, m_nMPINLRetriesPB, m_nMPINLRetriesPBBup,
             "MPI/PB Netlink Retries", Range(0, 7), AnyValue(), TEMPLATE_PRIMARY,
             At(115, Number("ChannelMPINLMPIRetries", 2)),
             At(116, Number("ChannelMPINLMPIRetriesBackup", 2)),
             At(117, Number("ChannelMPINLPBRetries", 1)),
             At(118, Number("ChannelMPINLPBRetriesBackup", 1)))
// S7 TCP/IP
CHANNEL_PAIR(TmoTCP, BupTmoTCP, m_nTmoTCP, m_nBupTmoTCP,
             "TCP/IP Timeout", Range(0, 60000), Accepts(0, 60000),
             PAGE_FEED(PAGE_TCP, CPropPageChanTCPCfg, SetTimeout), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(119, Number("ChannelTCPIPTimeout", 15000)),
             At(120, Number("ChannelTCPIPTimeoutBackup", 15000)))
CHANNEL_PAIR(ConnTypeTCPNum, BupConnTypeTCPNum, m_nConnTypeTCPNum, m_nBupConnTypeTCPNum,
             "S7 TCP/IP Connection Type", Code(), Accepts(0, 3),
             PAGE_FEED(PAGE_TCP, CPropPageChanTCPCfg, SetConnType), REFILL_NONE, TEMPLATE_ALL,
             At(121, Number("ChannelTCPIPConnType", 0)),
             At(122, Number("ChannelTCPIPConnTypeBackup", 0)))
CHANNEL_SINGLE(TCPMaxGap, m_nTCPMaxGap,
               "TCP/IP Max Gap", Range(0, 255), Accepts(0, 255),
               PAGE_FEED(PAGE_TCP, CPropPageChanTCPCfg, SetMaxGap), REFILL_NONE, TEMPLATE_ALL,
               At(123, ReadOnly(Number("ChannelTCPIPMaxGap", 10))))
CHANNEL_FLAG(TCPOptimizedNum, m_bTCPOptimizedNum,
             "TCP/IP Optimized Flag", Range(0, 1), Accepts(0, 1),
             PAGE_FEED(PAGE_TCP, CPropPageChanTCPCfg, SetFragmentedPolling), REFILL_NONE, TEMPLATE_ALL,
             At(124, ReadOnly(Number("ChannelTCPIPOptimized", 0))))
// PC/CP
CHANNEL_PAIR(PCCPProtocolNum, PCCPProtocolNumBup, m_nPCCPProtocolNum, m_nPCCPProtocolNumBup,
             "PCCP Protocol", Range(0, 1), Accepts(0, 1),
             PAGE_FEED(PAGE_PCCP, CPropPageChanPCCPCfg, SetProtocol), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(125, Number("ChannelPCCPProtocol", 0)),
             At(126, Number("ChannelPCCPProtocolBackup", 0)))
CHANNEL_TEXT_PAIR(PCCPAccessPoint, PCCPAccessPointBup, m_strPCCPAccessPoint, m_strPCCPAccessPointBup,
                  "PC/CP Access Point", Code(),
                  PAGE_FEED(PAGE_PCCP, CPropPageChanPCCPCfg, SetAccessPoint), REFILL_STRAIGHT, TEMPLATE_NONE,
                  NotKept(),
                  NotKept())
CHANNEL_PAIR(PCCPTimeout, PCCPTimeoutBup, m_nPCCPTimeout, m_nPCCPTimeoutBup,
             "PCCP Timeout", Range(1000, 30000), Accepts(1000, 30000),
             PAGE_FEED(PAGE_PCCP, CPropPageChanPCCPCfg, SetTimeout), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(127, Number("ChannelPCCPTimeout", 7000)),
             At(128, Number("ChannelPCCPTimeoutBackup", 7000)))
CHANNEL_PAIR(PCCPConnTypeNum, PCCPConnTypeNumBup, m_nPCCPConnTypeNum, m_nPCCPConnTypeNumBup,
             "PC/CP Connection Type", Code(), Accepts(0, 2),
             PAGE_FEED(PAGE_PCCP, CPropPageChanPCCPCfg, SetConnType), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(129, Number("ChannelPCCPConnType", 0)),
             At(130, Number("ChannelPCCPConnTypeBackup", 0)))
// S5 TCP/IP
CHANNEL_PAIR(S5TCPTimeout, S5TCPTimeoutBup, m_nS5TCPTimeout, m_nS5TCPTimeoutBup,
             "S5TCP Timeout", Range(0, 60000), Accepts(0, 60000),
             PAGE_FEED(PAGE_S5TCP, CPropPageChanS5TCPCfg, SetTimeout), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(131, Number("ChannelS5TCPIPTimeout", 15000)),
             At(132, Number("ChannelS5TCPIPTimeoutBackup", 15000)))
// FMS/CIF
CHANNEL_PAIR(BoardFMSCif, BupBoardFMSCif, m_nBoardFMSCif, m_nBupBoardFMSCif,
             "FMS/CIF board number", Code(), Accepts(0, 3),
             PAGE_FEED(PAGE_FMSCIF, CPropPageChanFMSCifCfg, SetBoard), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(133, Number("ChannelFMSCifBoard", 0)),
             At(134, Number("ChannelFMSCifBoardBackup", 0)))
CHANNEL_PAIR(TmoFMSCif, BupTmoFMSCif, m_nTmoFMSCif, m_nBupTmoFMSCif,
             "FMS-serial Timeout", Range(500, 19999), Accepts(500, 19999),
             PAGE_FEED(PAGE_FMSCIF, CPropPageChanFMSCifCfg, SetTimeout), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(135, Number("ChannelFMSCifTimeout", 4000)),
             At(136, Number("ChannelFMSCifTimeoutBackup", 4000)))
// PPI NetLink
CHANNEL_SINGLE(PPINLType, m_nPPINLType,
               "PPI NetLink Type", Range(0, 1), Accepts(0, 1),
               PAGE_FEED(PAGE_PPINL1, CPropPageChanMPINL1Cfg, SetProfileOrType), REFILL_SETTER, TEMPLATE_ALL,
               NotKept())
CHANNEL_PAIR(PPINLTmo, PPINLTmoBup, m_nPPINLTmo, m_nPPINLTmoBup,
             "PPI NetLink Timeout", Range(500, 9999), Accepts(500, 9999),
             PAGE_FEED(PAGE_PPINL1, CPropPageChanMPINL1Cfg, SetTimeout), REFILL_SETTER, TEMPLATE_PRIMARY,
             At(137, ReadOnly(Number("ChannelPPINLTmo", 2000))),
             At(138, ReadOnly(Number("ChannelPPINLTmoBackup", 2000))))
CHANNEL_TEXT_PAIR(PPINLIPAddrTemp, PPINLIPAddrTempBup, m_strPPINLIPAddrTemp, m_strPPINLIPAddrTempBup,
                  "PPI Netlink Temp. IP Address", Code(),
                  NO_SETTER, REFILL_NONE, TEMPLATE_NONE,
                  NotKept(),
                  NotKept())
CHANNEL_TEXT_PAIR(PPINLIPAddr, PPINLIPAddrBup, m_strPPINLIPAddr, m_strPPINLIPAddrBup,
                  "PPI Netlink IP Address", Code(),
                  PAGE_FEED(PAGE_PPINL1, CPropPageChanMPINL1Cfg, SetPermanentIpAddress),
                  REFILL_SETTER, TEMPLATE_PRIMARY,
                  At(139, ReadOnly(Text("ChannelPPINLIPAddr", "0.0.0.0"))),
                  At(140, ReadOnly(Text("ChannelPPINLIPAddrBackup", "0.0.0.0"))))
CHANNEL_TEXT_PAIR(PPINLSubnetMask, PPINLSubnetMaskBup, m_strPPINLSubnetMask, m_strPPINLSubnetMaskBup,
                  "PPI Netlink Subnet Mask", Code(),
                  PAGE_FEED(PAGE_PPINL1, CPropPageChanMPINL1Cfg, SetSubnetMask), REFILL_SETTER, TEMPLATE_PRIMARY,
                  At(141, ReadOnly(Text("ChannelPPINLSubnetMask", "0.0.0.0"))),
                  At(142, ReadOnly(Text("ChannelPPINLSubnetMaskBackup", "0.0.0.0"))))
CHANNEL_TEXT_PAIR(PPINLGateway, PPINLGatewayBup, m_strPPINLGateway, m_strPPINLGatewayBup,
                  "PPI Netlink Gateway Address", Code(),
                  PAGE_FEED(PAGE_PPINL1, CPropPageChanMPINL1Cfg, SetDefaultGateway), REFILL_SETTER, TEMPLATE_PRIMARY,
                  At(143, ReadOnly(Text("ChannelPPINLGateway", "0.0.0.0"))),
                  At(144, ReadOnly(Text("ChannelPPINLGatewayBackup", "0.0.0.0"))))
CHANNEL_PAIR(PPINLTCPPort, PPINLTCPPortBup, m_nPPINLTCPPort, m_nPPINLTCPPortBup,
             "PPINL TCP Port", Range(1, 65535), Accepts(1, 65535),
             PAGE_FEED(PAGE_PPINL1, CPropPageChanMPINL1Cfg, SetTcpPort), REFILL_SETTER, TEMPLATE_NONE,
             NotKept(),
             NotKept())
CHANNEL_PAIR(PPINLOwnAddr, PPINLOwnAddrBup, m_nPPINLOwnAddr, m_nPPINLOwnAddrBup,
             "PPI Netlink Own Station Address", Range(0, 126), Accepts(0, 126),
             PAGE_FEED(PAGE_PPINL2, CPropPageChanMPINL2Cfg, SetOwnAddress), REFILL_STRAIGHT, TEMPLATE_PRIMARY,
             At(145, ReadOnly(Number("ChannelPPINLOwnAddr", 0))),
             At(146, ReadOnly(Number("ChannelPPINLOwnAddrBackup", 0))))
CHANNEL_PAIR(PPINLSlotTime, PPINLSlotTimeBup, m_nPPINLSlotTime, m_nPPINLSlotTimeBup,
             "PPI Netlink Slot Time", Range(100, 415), Accepts(100, 415),
             PAGE_FEED(PAGE_PPINL2, CPropPageChanMPINL2Cfg, SetSlotTime), REFILL_STRAIGHT, TEMPLATE_PRIMARY,
             At(147, ReadOnly(Number("ChannelPPINLSlotTime", 415))),
             At(148, ReadOnly(Number("ChannelPPINLSlotTimeBackup", 300))))
CHANNEL_PAIR(PPINLBaudRate, PPINLBaudRateBup, m_nPPINLBaudRate, m_nPPINLBaudRateBup,
             "PPI Netlink Baud Rate", Code(), AnyValue(),
             PAGE_FEED(PAGE_PPINL2, CPropPageChanMPINL2Cfg, SetBaudRate), REFILL_STRAIGHT, TEMPLATE_PRIMARY,
             At(149, ReadOnly(Number("ChannelPPINLBaudrate", 9600))),
             At(150, ReadOnly(Number("ChannelPPINLBaudrateBackup", 9600))))
CHANNEL_PAIR(PPINLHSA, PPINLHSABup, m_nPPINLHSA, m_nPPINLHSABup,
             "PPI Netlink Highest Station Address", Code(), AnyValue(),
             PAGE_FEED(PAGE_PPINL2, CPropPageChanMPINL2Cfg, SetHighestStation), REFILL_STRAIGHT, TEMPLATE_PRIMARY,
             At(151, ReadOnly(Number("ChannelPPINLHSA", 31))),
             At(152, ReadOnly(Number("ChannelPPINLHSABackup", 31))))
CHANNEL_PAIR(PPINLStatDlyMin, PPINLStatDlyMinBup, m_nPPINLStatDlyMin, m_nPPINLStatDlyMinBup,
             "PPI Netlink Min Station Delay Time", Range(20, 30), Accepts(20, 60),
             PAGE_FEED(PAGE_PPINL2, CPropPageChanMPINL2Cfg, SetStationDelayMin), REFILL_STRAIGHT, TEMPLATE_PRIMARY,
             At(153, ReadOnly(Number("ChannelPPINLStationDelayMin", 20))),
             At(154, ReadOnly(Number("ChannelPPINLStationDelayMinBackup", 20))))
CHANNEL_PAIR(PPINLStatDlyMax, PPINLStatDlyMaxBup, m_nPPINLStatDlyMax, m_nPPINLStatDlyMaxBup,
             "PPI Netlink Max Station Delay Time", Range(60, 100), Accepts(30, 100),
             PAGE_FEED(PAGE_PPINL2, CPropPageChanMPINL2Cfg, SetStationDelayMax), REFILL_STRAIGHT, TEMPLATE_PRIMARY,
             At(155, ReadOnly(Number("ChannelPPINLStationDelayMax", 60))),
             At(156, ReadOnly(Number("ChannelPPINLStationDelayMaxBackup", 60))))
CHANNEL_PAIR(PPINLQuietTime, PPINLQuietTimeBup, m_nPPINLQuietTime, m_nPPINLQuietTimeBup,
             "PPI Netlink Quite Time", Range(0, 100), Accepts(0, 100),
             PAGE_FEED(PAGE_PPINL2, CPropPageChanMPINL2Cfg, SetQuietTime), REFILL_STRAIGHT, TEMPLATE_PRIMARY,
             At(157, ReadOnly(Number("ChannelPPINLQuietTime", 0))),
             At(158, ReadOnly(Number("ChannelPPINLQuietTimeBackup", 0))))
CHANNEL_PAIR(PPINLSetupTime, PPINLSetupTimeBup, m_nPPINLSetupTime, m_nPPINLSetupTimeBup,
             "PPI Netlink Setup Time", Range(1, 100), Accepts(1, 100),
             PAGE_FEED(PAGE_PPINL2, CPropPageChanMPINL2Cfg, SetSetupTime), REFILL_STRAIGHT, TEMPLATE_PRIMARY,
             At(159, ReadOnly(Number("ChannelPPINLSetupTime", 2))),
             At(160, ReadOnly(Number("ChannelPPINLSetupTimeBackup", 2))))
CHANNEL_PAIR(PPINLTRTime, PPINLTRTimeBup, m_nPPINLTRTime, m_nPPINLTRTimeBup,
             "PPI Netlink Target Rotation Time", Range(255, 100000), Accepts(255, 100000),
             PAGE_FEED(PAGE_PPINL2, CPropPageChanMPINL2Cfg, SetTargetRotationTime), REFILL_STRAIGHT, TEMPLATE_PRIMARY,
             At(161, ReadOnly(Number("ChannelPPINLTargetRotationTime", 25600))),
             At(162, ReadOnly(Number("ChannelPPINLTargetRotationTimeBackup", 25600))))
CHANNEL_PAIR(PPINLGap, PPINLGapBup, m_nPPINLGap, m_nPPINLGapBup,
             "PPI Netlink Gap Factor", Range(1, 100), Accepts(1, 100),
             PAGE_FEED(PAGE_PPINL2, CPropPageChanMPINL2Cfg, SetGapFactor), REFILL_STRAIGHT, TEMPLATE_PRIMARY,
             At(163, ReadOnly(Number("ChannelPPINLGapFactor", 10))),
             At(164, ReadOnly(Number("ChannelPPINLGapFactorBackup", 10))))
CHANNEL_PAIR(PPINLRetries, PPINLRetriesBup, m_nPPINLRetries, m_nPPINLRetriesBup,
             "PPI Netlink Retries", Range(1, 10), Accepts(1, 10),
             PAGE_FEED(PAGE_PPINL2, CPropPageChanMPINL2Cfg, SetRetries), REFILL_STRAIGHT, TEMPLATE_PRIMARY,
             At(165, ReadOnly(Number("ChannelPPINLRetries", 1))),
             At(166, ReadOnly(Number("ChannelPPINLRetriesBackup", 1))))
// DP cifX
CHANNEL_PAIR(BoardDPCifX, BupBoardDPCifX, m_nBoardDPCifX, m_nBupBoardDPCifX,
             "DP CIFX board number", Code(), Accepts(0, 8),
             PAGE_FEED(PAGE_DPCIFX, CPropPageChanDPCifXCfg, SetBoard), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(167, Number("ChannelDPCifXBoard", 0)),
             At(168, Number("ChannelDPCifXBoardBackup", 0)))
CHANNEL_PAIR(TmoDPCifX, BupTmoDPCifX, m_nTmoDPCifX, m_nBupTmoDPCifX,
             "DP CifX Timeout", Range(500, 19999), Accepts(500, 19999),
             PAGE_FEED(PAGE_DPCIFX, CPropPageChanDPCifXCfg, SetTimeout), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(169, Number("ChannelDPCifXTimeout", 4000)),
             At(170, Number("ChannelDPCifXTimeoutBackup", 4000)))
CHANNEL_PAIR(BusStartupDPCifX, BupBusStartupDPCifX, m_nBusStartupDPCifX, m_nBupBusStartupDPCifX,
             "DP CifX Bus Startup Mode", Range(0, 1), Accepts(0, 1),
             PAGE_FEED(PAGE_DPCIFX, CPropPageChanDPCifXCfg, SetBusStartup), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(171, Number("ChannelDPCifXBusStartup", 1)),
             At(172, Number("ChannelDPCifXBusStartupBackup", 1)))
// Real-time Ethernet cifX (PROFINET, EtherCAT, EtherNet/IP)
CHANNEL_PAIR(BoardPNCifX, BupBoardPNCifX, m_nBoardPNCifX, m_nBupBoardPNCifX,
             "PN CIFX board number", Code(), Accepts(0, 4),
             PAGE_FEED(PAGE_PNCIFX, CPropPageChanPNCifXCfg, SetBoard), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(173, Number("ChannelPNCifXBoard", 0)),
             At(174, Number("ChannelPNCifXBoardBackup", 0)))
CHANNEL_PAIR(TmoPNCifX, BupTmoPNCifX, m_nTmoPNCifX, m_nBupTmoPNCifX,
             "PN CifX Timeout", Range(500, 19999), Accepts(500, 19999),
             PAGE_FEED(PAGE_PNCIFX, CPropPageChanPNCifXCfg, SetTimeout), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(175, Number("ChannelPNCifXTimeout", 4000)),
             At(176, Number("ChannelPNCifXTimeoutBackup", 4000)))
CHANNEL_PAIR(BusStartupPNCifX, BupBusStartupPNCifX, m_nBusStartupPNCifX, m_nBupBusStartupPNCifX,
             "PN CifX Bus Startup Mode", Range(0, 1), Accepts(0, 1),
             PAGE_FEED(PAGE_PNCIFX, CPropPageChanPNCifXCfg, SetBusStartup), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(177, Number("ChannelPNCifXBusStartup", 1)),
             At(178, Number("ChannelPNCifXBusStartupBackup", 1)))
// CC-Link cifX
CHANNEL_PAIR(BoardCCCifX, BupBoardCCCifX, m_nBoardCCCifX, m_nBupBoardCCCifX,
             "CC-Link CIFX board number", Code(), Accepts(0, 3),
             PAGE_FEED(PAGE_CCCIFX, CPropPageChanCCCifXCfg, SetBoard), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(179, Number("ChannelCCCifXBoard", 0)),
             At(180, Number("ChannelCCCifXBoardBackup", 0)))
CHANNEL_PAIR(TmoCCCifX, BupTmoCCCifX, m_nTmoCCCifX, m_nBupTmoCCCifX,
             "CC-Link CifX Timeout", Range(500, 19999), Accepts(500, 19999),
             PAGE_FEED(PAGE_CCCIFX, CPropPageChanCCCifXCfg, SetTimeout), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(181, Number("ChannelCCCifXTimeout", 4000)),
             At(182, Number("ChannelCCCifXTimeoutBackup", 4000)))
CHANNEL_PAIR(BusStartupCCCifX, BupBusStartupCCCifX, m_nBusStartupCCCifX, m_nBupBusStartupCCCifX,
             "CC-Link CifX Bus Startup Mode", Range(0, 1), Accepts(0, 1),
             PAGE_FEED(PAGE_CCCIFX, CPropPageChanCCCifXCfg, SetBusStartup), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(183, Number("ChannelCCCifXBusStartup", 1)),
             At(184, Number("ChannelCCCifXBusStartupBackup", 1)))
// DeviceNet cifX
CHANNEL_PAIR(BoardDNCifX, BupBoardDNCifX, m_nBoardDNCifX, m_nBupBoardDNCifX,
             "DeviceNet CIFX board number", Code(), Accepts(0, 3),
             PAGE_FEED(PAGE_DNCIFX, CPropPageChanDNCifXCfg, SetBoard), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(185, Number("ChannelDNCifXBoard", 0)),
             At(186, Number("ChannelDNCifXBoardBackup", 0)))
CHANNEL_PAIR(TmoDNCifX, BupTmoDNCifX, m_nTmoDNCifX, m_nBupTmoDNCifX,
             "DeviceNet CifX Timeout", Range(500, 19999), Accepts(500, 19999),
             PAGE_FEED(PAGE_DNCIFX, CPropPageChanDNCifXCfg, SetTimeout), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(187, Number("ChannelDNCifXTimeout", 4000)),
             At(188, Number("ChannelDNCifXTimeoutBackup", 4000)))
CHANNEL_PAIR(BusStartupDNCifX, BupBusStartupDNCifX, m_nBusStartupDNCifX, m_nBupBusStartupDNCifX,
             "DeviceNet CifX Bus Startup Mode", Range(0, 1), Accepts(0, 1),
             PAGE_FEED(PAGE_DNCIFX, CPropPageChanDNCifXCfg, SetBusStartup), REFILL_STRAIGHT, TEMPLATE_ALL,
             At(189, Number("ChannelDNCifXBusStartup", 1)),
             At(190, Number("ChannelDNCifXBusStartupBackup", 1)))

#undef CHANNEL_KEY
#undef CHANNEL_KEY_PAIR
#undef CHANNEL_PAIR
#undef CHANNEL_TEXT_PAIR
#undef CHANNEL_QUAD
#undef CHANNEL_SINGLE
#undef CHANNEL_FLAG
