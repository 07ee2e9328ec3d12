// The data block's properties, one row each, in slot order: the one list
// that the data-block object, the data-block pane, the add/modify dialog,
// the templates dialog and the template store read. Every slot is named by its key
// (DataBlockSlot::PrimaryPollTime is the slot of "PrimaryPollTime").
//
// The includer defines DATABLOCK_PROPERTY and includes this file; the file
// undefines it at its end. The columns:
//   key        the key
//   kind       how the pane holds the value and sends it (PANE_TEXT,
//              PANE_FLAG, PANE_SHORT, PANE_LONG, PANE_BOOL, PANE_WRITE_MODE)
//   shown      what the data-block object gives for an empty value; a pane
//              edit that takes "Disabled" or "d" sends the empty text
//   member, control, message: the pane's value member, its control and what
//              the pane shows when the property's name cannot be made (null:
//              the pane has no writer of its own for it)
//   report     what the pane's writer shows when the driver refuses a value
//   copies     the copies between a pane and a block that take the value as
//              it is: FILLED, the fill; REFRESHED, the pane's reload; TAKEN,
//              the add/modify dialog's OK (a shown text as the empty one)
//   templates  what the templates dialog copies as it is between its pane
//              and the template: TEMPLATE_ALL, both ways; TEMPLATE_LOADED,
//              only into the pane; TEMPLATE_SAVED, only back
//   stored     the value of the template store that keeps the property, as
//              in ChannelProperties.h
//
// DATABLOCK_PROPERTY(key, kind, shown, member, control, message, report, copies, templates, stored)

DATABLOCK_PROPERTY(Name, PANE_TEXT, "", m_strName, IDC_DB_NAME, "Error creating bstring for datablock name",
                   Code(), FILLED | REFRESHED | TAKEN, TEMPLATE_ALL,
                   At(0, Failing(Text("DataBlockName", "Block"),
                               "Unable to write BlockName template value to registry")))
DATABLOCK_PROPERTY(Description, PANE_TEXT, "", m_strDescription, IDC_DB_DESCRIPTION,
                   "Error creating bstring for datablock description", Code(), FILLED | REFRESHED | TAKEN,
                   TEMPLATE_ALL,
                   At(1, Text("DataBlockDescription", "")))
DATABLOCK_PROPERTY(StartAddress, PANE_TEXT, "", m_strStartAddress, IDC_DB_START_ADDRESS,
                   "Error creating bstring for datablock start address", Code(), FILLED | REFRESHED | TAKEN,
                   TEMPLATE_NONE,
                   At(3, Failing(WrittenAs(Text("DataBlockStartAddress", "0"), "0"),
                           "Unable to write StartAddress template value to registry")))
DATABLOCK_PROPERTY(EndAddress, PANE_TEXT, "", m_strEndAddress, IDC_DB_END_ADDRESS, nullptr, NoReport(),
                   FILLED | REFRESHED | TAKEN, TEMPLATE_NONE,
                   At(4, Failing(WrittenAs(Text("DataBlockEndingAddress", "1"), "0"),
                           "Unable to write EndAddress template value to registry")))
DATABLOCK_PROPERTY(Length, PANE_TEXT, "", m_strLength, IDC_DB_LENGTH,
                   "Error creating bstring for datablock address length", Code(), FILLED | REFRESHED | TAKEN,
                   TEMPLATE_NONE,
                   At(5, Failing(WrittenAs(Text("DataBlockAddressLength", "2"), "0"),
                           "Unable to write Length template value to registry")))
DATABLOCK_PROPERTY(PrimaryPollTime, PANE_TEXT, "Disabled", m_strPrimaryRate, IDC_DB_PRIMARY_RATE,
                   "Error creating bstring for datablock poll rate", Code(), FILLED | REFRESHED | TAKEN,
                   TEMPLATE_ALL,
                   At(6, Failing(EmptyAs(Text("DataBlockPrimaryPoll", "01"), "Disabled", TRUE),
                           "Unable to write PrimaryPollRate template value to registry")))
DATABLOCK_PROPERTY(Phase, PANE_TEXT, "", m_strPhase, IDC_DB_PHASE, "Error creating bstring for datablock phase",
                   Code(), FILLED | REFRESHED | TAKEN, TEMPLATE_ALL,
                   At(7, Failing(Text("DataBlockPhase", "00"), "Unable to write Phase template value to registry")))
DATABLOCK_PROPERTY(SecondaryPollTime, PANE_TEXT, "Disabled", m_strSecondaryRate, IDC_DB_SECONDARY_RATE,
                   "Error creating bstring for datablock secondary poll rate", Code(), FILLED | REFRESHED | TAKEN,
                   TEMPLATE_ALL,
                   At(8, Failing(EmptyAs(Text("DataBlockSecondaryPoll", "5:00"), "Disabled", TRUE),
                           "Unable to write SecondaryPollRate template value to registry")))
DATABLOCK_PROPERTY(AccessTime, PANE_TEXT, "Disabled", m_strAccessTime, IDC_DB_ACCESS_TIME,
                   "Error creating bstring for datablock access time", Code(), FILLED | REFRESHED | TAKEN,
                   TEMPLATE_ALL,
                   At(9, Failing(EmptyAs(Text("DataBlockAccessTime", "5:00"), "Disabled", TRUE),
                           "Unable to write AccessTime template value to registry")))
DATABLOCK_PROPERTY(LatchDataNum, PANE_FLAG, "", m_bLatchData, IDC_DB_LATCH_DATA,
                   "Error creating bstring for datablock latch data", Code(), FILLED | REFRESHED | TAKEN,
                   TEMPLATE_ALL,
                   At(10, Failing(Flag("DataBlockLatchData", 0),
                               "Unable to write Latched template value to registry")))
DATABLOCK_PROPERTY(OutputDisabledNum, PANE_FLAG, "", m_bDisableOutputs, IDC_DB_DISABLE_OUTPUTS,
                   "Error creating bstring for datablock disable outputs", Code(), FILLED | REFRESHED | TAKEN,
                   TEMPLATE_ALL,
                   At(11, Failing(Flag("DataBlockDisableOutputs", 0),
                           "Unable to write OutputDisable template value to registry")))
DATABLOCK_PROPERTY(EnabledNum, PANE_FLAG, "", m_bEnable, IDC_DB_ENABLE, "Error creating bstring for enabled check box",
                   Code(), FILLED | REFRESHED | TAKEN, TEMPLATE_NONE,
                   At(2, Failing(WrittenAs(Flag("DataBlockEnabled", 0), 0),
                           "Unable to write Enabled template value to registry")))
DATABLOCK_PROPERTY(DeadBand, PANE_TEXT, "", m_strDeadband, IDC_DB_DEADBAND,
                   "Error creating bstring for datablock deadband", Code(), FILLED | REFRESHED | TAKEN, TEMPLATE_ALL,
                   At(13, Failing(Text("DataBlockExceptionDeadband", "00"),
                           "Unable to write Deadband template value to registry")))
DATABLOCK_PROPERTY(BlockWriteModeNum, PANE_WRITE_MODE, "", m_nBlockWriteMode, IDC_DB_BLOCK_WRITE_MODE,
                   "Error creating bstring for datablock block write mode", Code(), FILLED | REFRESHED | TAKEN,
                   TEMPLATE_ALL,
                   At(12, Failing(Accessor("DataBlockBlockWriteMode", SetWriteMode, GetWriteMode, 0),
                           "Unable to write BlockWriteMode template value to registry")))
// The pane holds the type code until its list turns it into a row.
DATABLOCK_PROPERTY(DataTypeNum, PANE_SHORT, "", m_nDataType, IDC_DB_DATA_TYPE,
                   "Error creating bstring for datablock datatype", Code(), FILLED, TEMPLATE_LOADED,
                   At(14, Failing(Number("DataBlockDataType", 2),
                               "Unable to write DataType template value to registry")))
DATABLOCK_PROPERTY(MemArea, PANE_SHORT, "", m_nMemArea, IDC_DB_MEM_AREA,
                   "Error creating bstring for datablock memory area", Code(), 0, TEMPLATE_NONE,
                   At(15, Failing(Number("DataBlockMemoryArea", 0),
                               "Unable to write MemArea template value to registry")))
// Written by the Log Reads and Log Writes boxes, each with its own message.
DATABLOCK_PROPERTY(Log2FileNum, PANE_SHORT, "", m_nLog2File, IDC_DB_LOG_READS, nullptr,
                   Box("Error setting log file check box"), TAKEN, TEMPLATE_NONE,
                   At(16, Failing(NotRead(WrittenAs(Number("DataBlockLog2File", 0), 0)),
                           "Unable to write Log File template value to registry")))
DATABLOCK_PROPERTY(CommAlarmingNum, PANE_FLAG, "", m_bDisableCommAlarms, IDC_DB_DISABLE_COMM_ALARMS,
                   "Error creating bstring for Comm Alarm Disable check box",
                   Box("Error setting Comm Alarm Disable check box"), FILLED | TAKEN, TEMPLATE_NONE,
                   NotKept())
DATABLOCK_PROPERTY(TransferDB, PANE_TEXT, "", m_strTransferDB, IDC_DB_TRANSFER_DB,
                   "Error creating bstring for datablock transfer db no",
                   RangeOn(static_cast<HRESULT>(0xC103037C), 1, 65535), FILLED | TAKEN, TEMPLATE_ALL,
                   NotKept())
DATABLOCK_PROPERTY(ByteOrderNum, PANE_LONG, "", m_nByteOrder, IDC_DB_BYTE_ORDER,
                   "Error creating bstring for datablock byte order", Code(), FILLED, TEMPLATE_SAVED,
                   NotKept())
DATABLOCK_PROPERTY(UnsolNum, PANE_BOOL, "", m_bUnsolicited, IDC_DB_UNSOLICITED,
                   "Error creating bstring for datablock unsolicited flag", Code(), TAKEN, TEMPLATE_ALL,
                   At(17, Flag("DataBlockUnsolicited", 0)))
DATABLOCK_PROPERTY(OptimizedNum, PANE_FLAG, "", m_bOptimized, IDC_DB_OPTIMIZED, nullptr, NoReport(), TAKEN,
                   TEMPLATE_LOADED,
                   At(18, Flag("DataBlockOptimized", 0)))
DATABLOCK_PROPERTY(ReadAfterWriteBlock, PANE_TEXT, "", m_strReadBackBlock, IDC_DB_READ_BACK_BLOCK,
                   "Error creating bstring for read back block name", Code(), TAKEN, TEMPLATE_SAVED,
                   NotKept())

#undef DATABLOCK_PROPERTY
