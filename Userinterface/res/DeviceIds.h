// Ids of the device and data-block panes and their dialogs.
#pragma once

// Windows numbers each resource type separately, so a clash matters only between two dialog
// templates. 226 below, for example, is a string, while CoreIds.h uses the same number for the
// icon IDI_DEVICE_DISABLED. Control ids need to differ only within one dialog.
#define IDD_TEMPLATES                   157
#define IDD_GENERIC_ADD                 2900
#define IDD_DEVICE_CFG                  5000
#define IDD_DATABLOCK_CFG               7000
// The dialog numbers 8300 to 8312 form one run without gaps, shared with ChannelIds.h and
// RuntimeIds.h: 8304 is the data monitor and 8306 the FMS CIF page. Look in all three headers
// before numbering a new dialog.
#define IDD_DEVICE_RAS_CONNECTION       8305

// The configuration panes' right-click menu: its first popup holds the
// document's object and mode commands.
#define IDR_CONFIG_POPUP                156

// The templates dialog's tab control.
#define IDC_TEMPLATES_TAB               1001

// Labels of the device pane's rows, set by the layout of the channel's way.
// The pairs name the primary and the backup label.
#define IDS_DEV_MPI_ADDRESS             224
// String ids share one table across the whole module, and the resource compiler rejects a number
// used twice. The labels therefore jump from 227 to 232 around 228 and 229, the NetLink transfer
// messages in ChannelIds.h.
#define IDS_DEV_MPI_ADDRESS_BACKUP      225
#define IDS_DEV_PROFIBUS_ADDRESS        226
#define IDS_DEV_PROFIBUS_ADDRESS_BACKUP 227
#define IDS_DEV_PPI_ADDRESS             232
#define IDS_DEV_PPI_ADDRESS_BACKUP      233
#define IDS_DEV_MPIPB_ADDRESS           234
#define IDS_DEV_MPIPB_ADDRESS_BACKUP    235
#define IDS_DEV_RACK_SLOT               236
#define IDS_DEV_SLASH                   237
#define IDS_DEV_LOCAL_TSAP              238
#define IDS_DEV_REMOTE_TSAP             239
#define IDS_DEV_READ_CONN               240
#define IDS_DEV_WRITE_CONN              241
// The distance from a primary label to its backup is not constant. It is 1 for the addresses and
// the communication reference (224 and 225, 250 and 251), but 7 for the TSAPs and connections (238
// and 245, 241 and 248). Name both ids instead of adding an offset.
#define IDS_DEV_LOCAL_TSAP_BACKUP       245
#define IDS_DEV_REMOTE_TSAP_BACKUP      246
#define IDS_DEV_READ_CONN_BACKUP        247
#define IDS_DEV_WRITE_CONN_BACKUP       248
#define IDS_DEV_COMM_REF                250
#define IDS_DEV_COMM_REF_BACKUP         251
#define IDS_DEV_CIFX_CHANNEL            253
#define IDS_DEV_TCP_PORT                254
#define IDS_DEV_CONN_RESOURCE           255
#define IDS_DEV_RECEIVE_UNSOLICITED     256
#define IDS_DEV_CIFX_CHANNEL_RTE        257
#define IDS_DEV_PARALLEL_SERVICES       259

// The device pane
#define IDC_DEV_NAME                    5001
#define IDC_DEV_ENABLE                  5002
#define IDC_DEV_DESCRIPTION             5003
#define IDC_DEV_PRIMARY_STATION         5004
#define IDC_DEV_PRIMARY_IPADDR          5005
#define IDC_DEV_PRIMARY_IPADDR_LABEL    5006
// Row labels get their text from the strings above according to the channel's way, so the id alone
// does not tell what a numbered parameter means. Judge its value together with the way.
#define IDC_DEV_PARAM2                  5007
#define IDC_DEV_PLCTYPE_LABEL           5008
#define IDC_DEV_BACKUP_PLCTYPE_LABEL    5009
#define IDC_DEV_PRIMARY_SRCIPADDR       5010
#define IDC_DEV_PARAM2_LABEL            5011
#define IDC_DEV_PARAM3                  5012
#define IDC_DEV_PRIMARY_SRCIPADDR_LABEL 5013
#define IDC_DEV_PARAM3_LABEL            5016
#define IDC_DEV_PRIMARY_TIMEOUT         5021
#define IDC_DEV_PRIMARY_RETRIES         5022
// Adjacent numbers do not tie a spin control to its edit. An up-down control finds its buddy
// through the z-order or an explicit message, so renumbering is harmless but reordering the
// template may not be.
#define IDC_DEV_PRIMARY_RETRIES_SPIN    5023
#define IDC_DEV_PRIMARY_DELAY           5024
// Backup fields have no fixed distance from their primary ones either: the station is 21 higher
// (5004 to 5025), the timeout 11 (5021 to 5032), parameter 4 only 4 (5041 to 5045). Code that
// handles both sides needs a pair of ids per field.
#define IDC_DEV_BACKUP_STATION          5025
#define IDC_DEV_BACKUP_IPADDR           5026
#define IDC_DEV_BACKUP_IPADDR_LABEL     5027
#define IDC_DEV_BACKUP_PARAM2_LABEL     5028
#define IDC_DEV_BACKUP_PARAM2           5029
#define IDC_DEV_BACKUP_PARAM3_LABEL     5030
#define IDC_DEV_BACKUP_PARAM3           5031
#define IDC_DEV_BACKUP_TIMEOUT          5032
// This label has an id of its own, so code can reach it together with its field. A label left at
// IDC_STATIC cannot be told from others of that id by GetDlgItem.
#define IDC_DEV_BACKUP_TIMEOUT_LABEL    5033
#define IDC_DEV_BACKUP_RETRIES          5034
#define IDC_DEV_BACKUP_RETRIES_SPIN     5035
#define IDC_DEV_BACKUP_RETRIES_LABEL    5036
#define IDC_DEV_BACKUP_DELAY            5037
#define IDC_DEV_BACKUP_DELAY_LABEL      5038
#define IDC_DEV_PARAM4_LABEL            5040
#define IDC_DEV_PARAM4                  5041
#define IDC_DEV_PARAM5_LABEL            5042
#define IDC_DEV_PARAM5                  5043
#define IDC_DEV_BACKUP_PARAM4_LABEL     5044
#define IDC_DEV_BACKUP_PARAM4           5045
#define IDC_DEV_BACKUP_PARAM5_LABEL     5046
#define IDC_DEV_BACKUP_PARAM5           5047
#define IDC_DEV_PRIMARY_STATION_LABEL   5048
// The primary group boxes are numbered in reverse, 5049 for the second and 5050 for the first,
// whereas the backup ones run forward, 5052 and 5053.
#define IDC_DEV_GROUP2                  5049
#define IDC_DEV_GROUP1                  5050
#define IDC_DEV_BACKUP_STATION_LABEL    5051
#define IDC_DEV_BACKUP_GROUP1           5052
#define IDC_DEV_BACKUP_GROUP2           5053
#define IDC_DEV_SORT_BLOCKS             5054
#define IDC_DEV_SYMBOL_LIST             5055
#define IDC_DEV_DATA_MONITOR            5056
#define IDC_DEV_HSERIES                 5057
#define IDC_DEV_AUTO_SWITCH_BACK        5058
#define IDC_DEV_OPTION                  5059
#define IDC_DEV_CONFIG_RAS              5060
#define IDC_DEV_BACKUP_SRCIPADDR        5061
#define IDC_DEV_HSERIES_ASB             5063
#define IDC_DEV_BACKUP_SRCIPADDR_LABEL  5064
#define IDC_DEV_PLCTYPE                 5065
#define IDC_DEV_NAME_LABEL              5066
#define IDC_DEV_BACKUP_PLCTYPE          5067

// The data-block pane
#define IDC_DB_NAME                     7001
#define IDC_DB_DESCRIPTION              7002
#define IDC_DB_START_ADDRESS            7003
#define IDC_DB_END_ADDRESS              7004
#define IDC_DB_LENGTH                   7005
#define IDC_DB_TRANSFER_DB              7006
#define IDC_DB_PRIMARY_RATE             7007
#define IDC_DB_ACCESS_TIME              7008
#define IDC_DB_SECONDARY_RATE           7009
#define IDC_DB_PHASE                    7010
#define IDC_DB_DEADBAND                 7013
#define IDC_DB_ENABLE                   7014
#define IDC_DB_LATCH_DATA               7015
#define IDC_DB_DISABLE_OUTPUTS          7016
#define IDC_DB_BLOCK_WRITE_MODE         7017
#define IDC_DB_MEM_AREA                 7018
// The templates dialog remembers which entry this list showed after loading and uses -1 when the
// template's type is none of the list's. Code that reads the selection has to allow for that case.
#define IDC_DB_DATA_TYPE                7019
#define IDC_DB_DISABLE_COMM_ALARMS      7020
#define IDC_DB_LOG_READS                7021
#define IDC_DB_LOG_WRITES               7022
#define IDC_DB_MONITOR                  7023
#define IDC_DB_BYTE_ORDER               7025
#define IDC_DB_UNSOLICITED              7026
// CTemplatesDlg also keeps the state this box showed after loading, next to the data type.
#define IDC_DB_OPTIMIZED                7027
#define IDC_DB_TRANSFER_DB_LABEL        7028
#define IDC_DB_READ_BACK_BLOCK          7029

// Captions of the modify and copy dialog
#define IDS_MODIFY_CHANNEL              214
// These captions fill 214 to 217 completely: 213 and 218 are strings in CoreIds.h, so a further
// caption needs a number elsewhere.
#define IDS_MODIFY_DEVICE               215
#define IDS_MODIFY_DATABLOCK            216
#define IDS_COPY_DEVICE                 217

// The dial-up settings of a device
#define IDC_RAS_EXIT                    1000
// The numbers from 1000 on recur in other dialogs; 1000 itself is also the configuration tree.
// Look these controls up through the dial-up dialog's own window.
#define IDC_RAS_MODEM                   1002
#define IDC_RAS_USER_ID                 1003
#define IDC_RAS_PASSWORD                1004
#define IDC_RAS_PHONE_NUMBER            1005
#define IDC_RAS_COUNTRY_CODE            1006
#define IDC_RAS_PRIMARY_DNS             1007
#define IDC_RAS_SECONDARY_DNS           1008
#define IDC_RAS_MODEM_LABEL             1016
#define IDC_RAS_ADAPTER_GROUP           1021
#define IDC_RAS_ACCOUNT_GROUP           1022
