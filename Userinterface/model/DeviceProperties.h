// The device's properties, one row each, in slot order: the one list that
// the device object, the device pane, the add/modify dialog, the templates
// dialog and the template store read. Every slot is named by its key
// (DeviceSlot::PrimaryReplyTimeout is the slot of "PrimaryReplyTimeout").
// A station row is one property of each station: its primary slot among the
// primary ones ("Primary" before the key), its backup twin at the same place
// among the backup ones ("Backup" before the key).
//
// The includer defines the row macros it reads and includes this file; the
// file undefines them at its end. The columns, where a row kind has them:
//   key        the key; a station row's without "Primary" or "Backup"
//   kind       how the pane holds the value and sends it: PANE_TEXT, a
//              PANE_FLAG, PANE_PLC_TYPE (the code shown as the row of the
//              PLC-type list)
//   shown      what the device object gives for an empty value
//   ways       the ways on which the pane's control shows it (null: every
//              way): a text goes into the member and is written only then,
//              a flag goes into the option box as well then
//   kept       where a setter keeps a text on more ways than it is shown
//              on: those ways (null: the ways above)
//   member, control, message: the pane's value member, its control and what
//              the pane shows when the property's name cannot be made (null:
//              the pane has no writer for it); a station row has them for
//              each station
//   report     what the pane's writer shows when the driver refuses a value
//   accepts    the values the pane takes while it keeps its edits
//   effect     what a new value brings about in the pane (AFTER_BACKUP_FIELDS
//              of the backup twin, AFTER_TSAP_ROWS of the primary one)
//   copies     the copies between a pane and a device that take it:
//              REFRESHED, the pane's reload; TAKEN, the add/modify
//              dialog's OK (a shared edit only on its ways)
//   templates  what the templates dialog copies between its pane and the
//              template: TEMPLATE_ALL, both ways; TEMPLATE_PRIMARY, the
//              primary into the pane, both back; TEMPLATE_SAVED, only back
//   stored     the value of the template store that keeps the property (a
//              station row: each station's), as in ChannelProperties.h
//
// DEVICE_GENERAL(key, kind, member, control, message, report, copies, templates, stored)
// DEVICE_STATION(key, kind, shown, ways, kept, member, control, message, backupMember, backupControl,
//                backupMessage, accepts, effect, copies, templates, stored, backupStored)
// DEVICE_SETTING(key, kind, shown, ways, member, control, message, report, effect, copies, templates, stored)
// DEVICE_KEY(key, stored): a setting of the device that no pane shows

DEVICE_GENERAL(Name, PANE_TEXT, m_strName, IDC_DEV_NAME, "Error creating bstring for device name",
               Code(), REFRESHED | TAKEN, TEMPLATE_ALL,
               At(0, Text("DeviceName", "Device")))
DEVICE_GENERAL(Description, PANE_TEXT, m_strDescription, IDC_DEV_DESCRIPTION,
               "Error creating bstring for device description", Code(), REFRESHED | TAKEN, TEMPLATE_ALL,
               At(1, Text("DeviceDescription", "")))
DEVICE_GENERAL(EnabledNum, PANE_FLAG, m_bEnabled, IDC_DEV_ENABLE, "Error creating bstring for enabled check box",
               Box("Error setting enabled check box"), REFRESHED | TAKEN, TEMPLATE_NONE,
               At(2, WrittenAs(Flag("DeviceEnabled", 0), 0)))
// Stations
DEVICE_STATION(Station, PANE_TEXT, "None", nullptr, nullptr,
               m_strPrimaryStation, IDC_DEV_PRIMARY_STATION, "Error creating bstring for device primary station",
               m_strBackupStation, IDC_DEV_BACKUP_STATION, "Error creating bstring for backup station",
               AnyValue(), AFTER_BACKUP_FIELDS, REFRESHED | TAKEN, TEMPLATE_ALL,
               At(3, EmptyAs(Text("DevicePrimStation", "1"), "None", TRUE)),
               At(13, EmptyAs(Text("DeviceBackStation", ""), "None", TRUE)))
DEVICE_STATION(IPAddr, PANE_TEXT, "", nullptr, nullptr,
               m_strPrimaryIpAddr, IDC_DEV_PRIMARY_IPADDR, "Error creating bstring for device primary IP address",
               m_strBackupIpAddr, IDC_DEV_BACKUP_IPADDR, "Error creating bstring for device backup IP address",
               AnyValue(), AFTER_BACKUP_FIELDS, 0, TEMPLATE_ALL,
               At(4, EmptyAs(Text("DevicePrimIPAddr", "0.0.0.0"), "None", FALSE)),
               At(14, EmptyAs(Text("DeviceBackIPAddr", "0.0.0.0"), "None", FALSE)))
DEVICE_STATION(SrcIPAddr, PANE_TEXT, "", nullptr, nullptr,
               m_strPrimarySrcIpAddr, IDC_DEV_PRIMARY_SRCIPADDR,
               "Error creating bstring for device primary source IP address",
               m_strBackupSrcIpAddr, IDC_DEV_BACKUP_SRCIPADDR,
               "Error creating bstring for device backup source IP address",
               AnyValue(), AFTER_BACKUP_FIELDS, 0, TEMPLATE_ALL,
               At(5, ReadOnly(Text("DevicePrimarySrcIPAddr", "0.0.0.0"))),
               At(15, ReadOnly(Text("DeviceBackupSrcIPAddr", "0.0.0.0"))))
DEVICE_STATION(Port, PANE_TEXT, "", kTcpWays, kPortWays,
               m_strParam4, IDC_DEV_PARAM4, "Error creating bstring for device primary TCP/IP port",
               m_strBackupParam4, IDC_DEV_BACKUP_PARAM4, "Error creating bstring for device backup TCP/IP port",
               AnyValue(), AFTER_NOTHING, TAKEN, TEMPLATE_PRIMARY,
               At(6, Text("DevicePrimaryPort", "102")),
               At(16, ReadOnly(Text("DeviceBackupPort", "102"))))
DEVICE_STATION(PLCTypeNum, PANE_PLC_TYPE, "", nullptr, nullptr,
               m_nPlcTypeIndex, IDC_DEV_PLCTYPE, "Error creating bstring for device PLC type",
               m_nBackupPlcTypeIndex, IDC_DEV_BACKUP_PLCTYPE, nullptr,
               AnyValue(), AFTER_TSAP_ROWS, TAKEN, TEMPLATE_PRIMARY,
               At(7, PlcType("DevicePrimaryPLCType")),
               At(17, ReadOnly(PlcType("DeviceBackupPLCType"))))
DEVICE_STATION(ResID, PANE_TEXT, "", kTcpWays, nullptr,
               m_strParam5, IDC_DEV_PARAM5, "Error creating bstring for device primary TCP/IP resource ID",
               m_strBackupParam5, IDC_DEV_BACKUP_PARAM5, nullptr,
               AnyValue(), AFTER_NOTHING, 0, TEMPLATE_NONE,
               At(9, Text("DevicePrimaryResID", "")),
               NotKept())
DEVICE_STATION(Rack, PANE_TEXT, "None", kRackWays, nullptr,
               m_strParam2, IDC_DEV_PARAM2, "Error creating bstring for device primary rack",
               m_strBackupParam2, IDC_DEV_BACKUP_PARAM2, "Error creating bstring for device backup rack",
               AnyValue(), AFTER_NOTHING, TAKEN, TEMPLATE_ALL,
               At(22, EmptyAs(Text("DeviceRack", "0"), "None", TRUE)),
               NotKept())
DEVICE_STATION(Slot, PANE_TEXT, "None", kRackWays, nullptr,
               m_strParam3, IDC_DEV_PARAM3, "Error creating bstring for device primary slot",
               m_strBackupParam3, IDC_DEV_BACKUP_PARAM3, "Error creating bstring for device backup slot",
               AnyValue(), AFTER_NOTHING, TAKEN, TEMPLATE_ALL,
               At(21, EmptyAs(Text("DeviceSlot", "2"), "None", TRUE)),
               NotKept())
DEVICE_STATION(LocalReadTSAP, PANE_TEXT, "", kS5Ways, nullptr,
               m_strParam2, IDC_DEV_PARAM2, "Error creating bstring for device primary local read TSAP",
               m_strBackupParam2, IDC_DEV_BACKUP_PARAM2, "Error creating bstring for device backup local read TSAP",
               AnyValue(), AFTER_NOTHING, 0, TEMPLATE_NONE,
               NotKept(),
               NotKept())
DEVICE_STATION(RemoteReadTSAP, PANE_TEXT, "", kS5Ways, nullptr,
               m_strParam3, IDC_DEV_PARAM3, "Error creating bstring for device primary remote read TSAP",
               m_strBackupParam3, IDC_DEV_BACKUP_PARAM3, "Error creating bstring for device backup remote read TSAP",
               AnyValue(), AFTER_NOTHING, 0, TEMPLATE_NONE,
               NotKept(),
               NotKept())
DEVICE_STATION(LocalWriteTSAP, PANE_TEXT, "", kS5Ways, nullptr,
               m_strParam4, IDC_DEV_PARAM4, "Error creating bstring for device primary local write TSAP",
               m_strBackupParam4, IDC_DEV_BACKUP_PARAM4, "Error creating bstring for device backup local write TSAP",
               AnyValue(), AFTER_NOTHING, 0, TEMPLATE_NONE,
               NotKept(),
               NotKept())
DEVICE_STATION(RemoteWriteTSAP, PANE_TEXT, "", kS5Ways, nullptr,
               m_strParam5, IDC_DEV_PARAM5, "Error creating bstring for device primary remote write TSAP",
               m_strBackupParam5, IDC_DEV_BACKUP_PARAM5,
               "Error creating bstring for device backup remote write TSAP",
               AnyValue(), AFTER_NOTHING, 0, TEMPLATE_NONE,
               NotKept(),
               NotKept())
DEVICE_STATION(ReplyTimeout, PANE_TEXT, "", nullptr, nullptr,
               m_strPrimaryTimeout, IDC_DEV_PRIMARY_TIMEOUT, "Error creating bstring for primary timeout",
               m_strBackupTimeout, IDC_DEV_BACKUP_TIMEOUT, "Error creating bstring for backup timeout",
               AnyValue(), AFTER_NOTHING, REFRESHED | TAKEN, TEMPLATE_ALL,
               At(10, EmptyIsMissing(Text("DevicePrimTimeout", kDriverReplyTimeout))),
               At(18, EmptyIsMissing(Text("DeviceBackTimeout", kDriverReplyTimeout))))
DEVICE_STATION(Retries, PANE_TEXT, "", nullptr, nullptr,
               m_strPrimaryRetries, IDC_DEV_PRIMARY_RETRIES, "Error creating bstring for primary retries",
               m_strBackupRetries, IDC_DEV_BACKUP_RETRIES, "Error creating bstring for backup retries",
               Accepts(0, 9), AFTER_NOTHING, REFRESHED | TAKEN, TEMPLATE_ALL,
               At(11, Text("DevicePrimRetries", "3")),
               At(19, Text("DeviceBackRetries", "3")))
DEVICE_STATION(Delay, PANE_TEXT, "", nullptr, nullptr,
               m_strPrimaryDelay, IDC_DEV_PRIMARY_DELAY, "Error creating bstring for primary delay",
               m_strBackupDelay, IDC_DEV_BACKUP_DELAY, "Error creating bstring for backup delay",
               AnyValue(), AFTER_NOTHING, REFRESHED | TAKEN, TEMPLATE_ALL,
               At(12, Text("DevicePrimDelay", "10")),
               At(20, Text("DeviceBackDelay", "10")))
// The device's settings
DEVICE_KEY(Log2FileNum,
           NotKept())
DEVICE_SETTING(RASConnectionNum, PANE_FLAG, "", nullptr, m_bOptionCheck, IDC_DEV_OPTION, nullptr, NoReport(),
               AFTER_NOTHING, 0, TEMPLATE_NONE,
               NotKept())
DEVICE_SETTING(H_Series, PANE_FLAG, "", nullptr, m_bHSeries, IDC_DEV_HSERIES,
               "Error creating bstring for H-Series check box", Box("Error setting H-Series check box"),
               AFTER_HSERIES, REFRESHED | TAKEN, TEMPLATE_SAVED,
               NotKept())
DEVICE_SETTING(H_SeriesASB, PANE_FLAG, "", nullptr, m_bHSeriesAsb, IDC_DEV_HSERIES_ASB,
               "Error creating bstring for H-Series ASB check box", Box("Error setting H-Series ASB check box"),
               AFTER_NOTHING, REFRESHED | TAKEN, TEMPLATE_SAVED,
               NotKept())
DEVICE_SETTING(AutoSwitchBack, PANE_FLAG, "", nullptr, m_bAutoSwitchBack, IDC_DEV_AUTO_SWITCH_BACK,
               "Error creating bstring forAuto switch back check box", Box("Error setting Auto switch back check box"),
               AFTER_SWITCH_BACK, REFRESHED | TAKEN, TEMPLATE_SAVED,
               NotKept())
DEVICE_SETTING(ReadUnsolicited, PANE_FLAG, "", kTcpWays, m_bReadUnsolicited, IDC_DEV_OPTION,
               "Error creating bstring for Unsoliceted check box", Box("Error setting Unsoliceted check box"),
               AFTER_NOTHING, TAKEN, TEMPLATE_SAVED,
               NotKept())
DEVICE_SETTING(ProfibusFDL, PANE_FLAG, "", kFmsWays, m_bProfibusFdl, IDC_DEV_OPTION,
               "Error creating bstring for FDL check box", Box("Error setting FDL check box"),
               AFTER_NOTHING, TAKEN, TEMPLATE_SAVED,
               NotKept())
DEVICE_SETTING(ParallelServices, PANE_TEXT, "None", kFmsWays, m_strParam3, IDC_DEV_PARAM3,
               "Error creating bstring for device parallel serices", Code(), AFTER_NOTHING, TAKEN, TEMPLATE_SAVED,
               NotKept())

#undef DEVICE_GENERAL
#undef DEVICE_STATION
#undef DEVICE_SETTING
#undef DEVICE_KEY
