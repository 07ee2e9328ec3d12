// Ids of the statistics panes, data monitor, symbol dialogs and setup pages.
#pragma once

// Panes of the form view
#define IDD_SYSTEM                      2700
// The pane and its controls mostly share a number range, but the dialog and control numbers are
// independent of each other. Moving a pane to another number does not require renumbering its
// controls.
#define IDD_SYSTEM_STATS                2800
#define IDD_CHANNEL_STATS               4001
#define IDD_DEVICE_STATS                6000
#define IDD_DATABLOCK_STATS             8000

// The two pages on the system statistics pane's tabs
#define IDD_SYSSTATS_INFO               8308
// This page and the one above are child dialogs. GetDlgItem searches direct children only, so a
// counter placed on a page must be looked up through the page, not through the statistics pane.
#define IDD_SYSSTATS_DEBUG              8309

// Dialogs
#define IDD_SYMBOL                      199
#define IDD_MONITOR                     8304

// Pages of the setup sheet
#define IDD_PROPPAGE_BROWSER            106
// Page numbers say nothing about tab order: a property sheet shows its pages in the order in which
// they are added.
#define IDD_PROPPAGE_OPC                183
#define IDD_PROPPAGE_DEBUG              253
#define IDD_PROPPAGE_ADVANCED           8002
#define IDD_PROPPAGE_PATH               8300

// Icons of the configuration's objects; the driver's own is IDR_MAINFRAME.
#define IDI_CHANNEL                     147
// These three are the icons of the plain kinds; the disabled, alarm and error variants are in
// CoreIds.h. Explorer shows a program's lowest-numbered icon, so a new icon below IDR_MAINFRAME
// (128) would replace it there.
#define IDI_DEVICE                      148
#define IDI_DATABLOCK                   149

// The statistics panes' context menu
#define IDR_STATS_MENU                  158

// Failures of a statistics refresh
#define IDS_SYSTEM_STATS_FAILED         300
// From here the messages come in pairs, an even number for the failed refresh and the next odd one
// for the handle: 302 and 303 for a channel, 304 and 305 for a device, 306 and 307 for a data
// block. The system has only 300.
#define IDS_CHANNEL_STATS_FAILED        302
#define IDS_CHANNEL_STATS_HANDLE        303
#define IDS_DEVICE_STATS_FAILED         304
#define IDS_DEVICE_STATS_HANDLE         305
#define IDS_DATABLOCK_STATS_FAILED      306
#define IDS_DATABLOCK_STATS_HANDLE      307

// Controls every statistics pane has
#define IDC_TROUBLESHOOTING             1163

// The system pane
#define IDC_GLOBAL_SYMBOL_LIST          2701
// The system pane's ids are interleaved with those of the system statistics pane: 2801, 2803 and
// 2805 here, 2802, 2804 and 2806 there. The number range therefore does not show which pane a
// control belongs to.
#define IDC_SYSTEM_NAME                 2801
#define IDC_SYSTEM_RUNNING_AS           2803
#define IDC_SYSTEM_BITMAP_BUTTON        2805
#define IDC_SYSTEM_PROGRAM_PATH         2832

// The system statistics pane and its pages
#define IDC_SYSSTATS_TAB                2804
#define IDC_SYSSTATS_REQUESTED          2802
#define IDC_SYSSTATS_SUCCESSFUL         2806
#define IDC_SYSSTATS_TIMEOUTS           2807
#define IDC_SYSSTATS_RETRIES            2808
#define IDC_SYSSTATS_ERRORS             2809
#define IDC_SYSSTATS_OVERRUNS           2810
#define IDC_SYSSTATS_CHANNELS           2811
#define IDC_SYSSTATS_DEVICES            2812
#define IDC_SYSSTATS_BLOCKS             2813
#define IDC_SYSSTATS_BYTES              2814
#define IDC_SYSSTATS_TELEGRAMS          2815
// Peak and current values are not neighbours: the queue has 2818 and 2822, the total writes 2819
// and 2824. Address each by name.
#define IDC_SYSSTATS_QUEUE_HIGH         2818
#define IDC_SYSSTATS_TOTAL_WRITES_HIGH  2819
#define IDC_SYSSTATS_POOL_CURR          2820
#define IDC_SYSSTATS_QUEUE_CURR         2822
#define IDC_SYSSTATS_TOTAL_WRITES       2824
#define IDC_SYSSTATS_REFS_DUD           2826
#define IDC_SYSSTATS_REFS_OPC           2827
#define IDC_SYSSTATS_REFS_POLL          2828
#define IDC_SYSSTATS_REFS_FIXSAC        2829
#define IDC_SYSSTATS_HALF_OPEN          2830
// This reference count stands apart from the other four, 2826 to 2829. A loop from the first to
// this one would also touch 2830, the half-open count, and 2832, a control of the system pane.
#define IDC_SYSSTATS_REFS_CIMDEV        2833

// The channel statistics pane
#define IDC_CHSTATS_TITLE               1155
#define IDC_CHSTATS_REQUESTED           4002
#define IDC_CHSTATS_SUCCESSFUL          4003
#define IDC_CHSTATS_TIMEOUTS            4004
#define IDC_CHSTATS_RETRIES             4005
#define IDC_CHSTATS_READ_COUNT_MAX      4006
#define IDC_CHSTATS_DEVICES             4007
#define IDC_CHSTATS_BLOCKS              4008
#define IDC_CHSTATS_ERRORS              4009
#define IDC_CHSTATS_OVERRUNS            4010
#define IDC_CHSTATS_ACTIVE_QUEUE        4011
#define IDC_CHSTATS_READ_QUEUE          4013
#define IDC_CHSTATS_BYTES               4015
#define IDC_CHSTATS_TELEGRAMS           4016
#define IDC_CHSTATS_REQ_BYTES           4017
// The two pending-write fields lie outside the pane's 40xx range, so a loop over that range misses
// them.
#define IDC_CHSTATS_PENDING_WRITES      1313
#define IDC_CHSTATS_PENDING_WRITES_MAX  1314

// The device statistics pane
#define IDC_DEVSTATS_TITLE              1156
#define IDC_DEVSTATS_BLOCKS             6001
// The same counter sits at a different offset in each pane. Timeouts are 3 above the dialog's
// number for a channel (4004), 6 for a device (6006) and 12 for a data block (8012), so shared
// code needs a table of ids per pane.
#define IDC_DEVSTATS_REQUESTED          6002
#define IDC_DEVSTATS_SUCCESSFUL         6003
#define IDC_DEVSTATS_ERRORS             6004
#define IDC_DEVSTATS_OVERRUNS           6005
#define IDC_DEVSTATS_TIMEOUTS           6006
#define IDC_DEVSTATS_RETRIES            6007
#define IDC_DEVSTATS_BYTES              6008
#define IDC_DEVSTATS_TELEGRAMS          6009
#define IDC_DEVSTATS_IN_USE             6010
#define IDC_DEVSTATS_MASTER_CPU         6011
#define IDC_DEVSTATS_SWITCHED           6012
// The label has its own id, so it can be shown or hidden along with the value at 6011; 6012
// between them is a separate field.
#define IDC_DEVSTATS_MASTER_CPU_LABEL   6013
#define IDC_DEVSTATS_DATA_BYTES         6014
#define IDC_DEVSTATS_UNUSED             6015
#define IDC_DEVSTATS_REQ_BYTES          6016
#define IDC_DEVSTATS_REQ_BYTES_MAX      6017
#define IDC_DEVSTATS_PENDING_WRITES     6018
#define IDC_DEVSTATS_PENDING_WRITES_MAX 6019
// 1319 is also a debug flag on the logging page and a control of the debug login. This works
// because each is looked up in its own dialog.
#define IDC_DEVSTATS_BLOCK_SCANS        1319

// The data-block statistics pane
#define IDC_DBSTATS_TITLE               1157
#define IDC_DBSTATS_REQUESTED           8003
#define IDC_DBSTATS_SUCCESSFUL          8004
#define IDC_DBSTATS_UNSOLICITED         8005
#define IDC_DBSTATS_ERRORS              8006
#define IDC_DBSTATS_LAST_ERROR          8007
#define IDC_DBSTATS_OVERRUNS            8008
#define IDC_DBSTATS_READ_TIME           8009
#define IDC_DBSTATS_WRITE_TIME          8010
#define IDC_DBSTATS_ERROR_TIME          8011
#define IDC_DBSTATS_TIMEOUTS            8012
#define IDC_DBSTATS_RETRIES             8013
#define IDC_DBSTATS_QUALITY             8014
#define IDC_DBSTATS_LAST_ERROR_TEXT     8015
#define IDC_DBSTATS_RUNTIME             8016
#define IDC_DBSTATS_UNSOL_TIME          8017
// The maximum is two above the current runtime, not one; 8017 between them is the unsolicited
// time.
#define IDC_DBSTATS_RUNTIME_MAX         8018
#define IDC_DBSTATS_REG_EXCEPTIONS      8019
#define IDC_DBSTATS_POLL_TIME_ACTUAL    8020
#define IDC_DBSTATS_REQ_BYTES           8021
#define IDC_DBSTATS_FRAGMENTS           8022
#define IDC_DBSTATS_PENDING_WRITES      8023
#define IDC_DBSTATS_PENDING_WRITES_MAX  8024
// The set poll time belongs with the actual one at 8020, despite the gap between their numbers.
#define IDC_DBSTATS_POLL_TIME_SET       8025
#define IDC_DBSTATS_SCANS               8026

// The data monitor
#define IDS_DATA_MONITOR                151
// The symbol dialogs use this menu too, under the name IDR_SYMBOL_MENU, so a change to its items
// shows up in both places.
#define IDR_MONITOR_VARIABLE_MENU       201
#define IDR_MONITOR_BLOCK_MENU          202
#define IDC_MONITOR_TREE                124
#define IDC_MONITOR_ADD_VAR             1430
#define IDC_MONITOR_REMOVE_VAR          1431
#define IDC_MONITOR_LOAD_VT             1432
#define IDC_MONITOR_SAVE_VT             1433
#define IDC_MONITOR_EXIT                1434
#define IDC_MONITOR_PLACEHOLDER         1435
#define IDC_MONITOR_HELP                1436
#define IDC_MONITOR_SAVE_VT_AS          1437
// Menu commands travel through MFC's shared command routing, so their numbers should be unique
// across the program, unlike control ids. Take new ones from 0x8000 to 0xDFFF; MFC reserves the
// range above.
#define ID_MONITOR_DELETE               32806
#define ID_MONITOR_ADD_VARIABLE         32807

// The watch-variable dialog
#define IDD_VARIABLE_ADD                8303
#define IDC_VARADD_DEVICE               1410
#define IDC_VARADD_ADDRESS              1411
#define IDC_VARADD_VALIDATE             1412
// Esc sends IDCANCEL (2), not 1413, so a click on this button and the key arrive as different
// commands. CDialog's own OnCancel answers only the key.
#define IDC_VARADD_CANCEL               1413
#define IDC_VARADD_OK                   1414
#define IDC_VARADD_HELP                 1415

// The validate buttons' looks, enabled and disabled (16 x 15)
#define IDB_VALIDATE                    208
#define IDB_VALIDATE_DISABLED           209

// The symbol dialogs: device and global lists on one template
#define IDR_SYMBOL_DEVICE_MENU          200
// Because the menu is the monitor's, its items send the monitor's commands. The delete and edit
// ids below must therefore remain aliases: 32807 means adding a variable in the monitor but
// editing a symbol here. Separate numbers would leave those menu items without a handler.
#define IDR_SYMBOL_MENU                 IDR_MONITOR_VARIABLE_MENU
#define ID_SYMBOL_ADD                   32804
#define ID_SYMBOL_DELETE                ID_MONITOR_DELETE
#define ID_SYMBOL_EDIT                  ID_MONITOR_ADD_VARIABLE
#define IDB_SYMBOL_DEVICE               215
#define IDB_SYMBOL_GLOBAL               216
#define IDC_SYMBOL_TREE                 123
// The global list has a tree id of its own although both lists use one template. 124, between the
// two tree ids, is the monitor's tree.
#define IDC_GLOBAL_SYMBOL_TREE          125
#define IDC_SYMBOL_ADD                  1420
#define IDC_SYMBOL_DELETE               1421
#define IDC_SYMBOL_SAVE_EXIT            1422
#define IDC_SYMBOL_PLACEHOLDER          1423
#define IDC_SYMBOL_HELP                 1424
#define IDC_SYMBOL_GLOBAL_BITMAP        1425
#define IDC_SYMBOL_GLOBAL_TEXT          1426
#define IDC_SYMBOL_SHOW_DEVICE          1427

// The symbol add and edit dialog
#define IDD_SYMBOL_ADD                  202
// The related dialogs each start a block of ten: 1400 for this one, 1410 for the watch variable,
// 1420 for the symbol lists, 1430 for the monitor.
#define IDC_SYMADD_GLOBAL               1400
#define IDC_SYMADD_DEVICE_RELATED       1401
#define IDC_SYMADD_NAME                 1402
#define IDC_SYMADD_DEVICE               1403
#define IDC_SYMADD_ADDRESS              1404
#define IDC_SYMADD_VALIDATE             1405
#define IDC_SYMADD_OK                   1406

// The debug login of the "Logging && Debug" page
#define IDD_DEBUG_LOGIN                 254

// "Display Setup"
#define IDC_SHOW_LINES                  1062
#define IDC_SHOW_BUTTONS                1063
#define IDC_SHOW_LINES_AT_ROOT          1064
#define IDC_REFRESH_RATE                1068

// "Default Path"
#define IDC_DEFAULT_CONFIG_FILE_NAME    8301
#define IDC_DEFAULT_CONFIG_PATH         8302
#define IDC_DEFAULT_SYMBOL_FILE_NAME    8303

// "Advanced": edits, and the first and second button of each radio pair
#define IDC_MAX_SIZE                    1169
#define IDC_WQ_WARNING_LEVEL            1170
#define IDC_WQ_ALARM_LEVEL              1171
#define IDC_SIMULATION_OFF              1174
#define IDC_SIMULATION_ON               1175
// The first button does not mean the same in every pair. A zero-based radio index of 0 is "on"
// here but "off" for simulation, auto sort and auto start.
#define IDC_AUTO_CREATE_ON              1177
#define IDC_AUTO_CREATE_OFF             1178
#define IDC_DATABLOCK_GAP               1181
#define IDC_AUTO_SORT_OFF               1182
#define IDC_AUTO_SORT_ON                1183
#define IDC_AUTO_START_OFF              1184
#define IDC_AUTO_START_ON               1185
#define IDC_SERVER_WINDOW_NO            1186
#define IDC_SERVER_WINDOW_YES           1187
// The partner of this button is 1196, with the redundancy pair 1194 and 1195 in between.
// CheckRadioButton over 1191 to 1196 would also clear that pair, so set these two buttons one by
// one.
#define IDC_FLOAT_CHECK_YES             1191
#define IDC_RED_NODE_PRIMARY            1194
#define IDC_RED_NODE_BACKUP             1195
#define IDC_FLOAT_CHECK_NO              1196

// "OPC"
#define IDC_OPC10_ONLY                  1191

// "Logging && Debug"
#define IDC_LOG_FILE_PATH               1176
#define IDC_RING_BUFFER_SIZE            1179
#define IDC_LOG_TO_FILE_OFF             1188
#define IDC_LOG_TO_FILE_ON              1189
#define IDC_LOG_PERIOD_HOUR             1190
#define IDC_LOG_PERIOD_DAY              1192
#define IDC_BLOCK_SCANS                 1197
#define IDC_USER_DATA_LEN               1199
#define IDC_LOGIN_DUD                   1315
#define IDC_LOGIN_DRV                   1316
// The flags run without a gap from 1318 to 1330, in the order listed.
#define IDC_FLAG_READ                   1318
#define IDC_FLAG_SEND                   1319
#define IDC_FLAG_PARSE_ADDR             1320
#define IDC_FLAG_DISPLAY_ADDR           1321
#define IDC_FLAG_GENERAL                1322
#define IDC_FLAG_INTERFACES             1323
#define IDC_FLAG_CHANNEL                1324
#define IDC_FLAG_DEVICE                 1325
#define IDC_FLAG_DATABLOCK              1326
#define IDC_FLAG_OUTPUT_PROCESS         1327
#define IDC_FLAG_FMS_CHANNEL            1328
#define IDC_FLAG_ERRORS                 1329
#define IDC_FLAG_DIGITAL_SIGNALS        1330

// The debug login
#define IDC_PASSWORD                    1316
// Several login ids repeat numbers of the logging page: 1316 is a login control there, 1318 and
// 1319 are flags. Handlers and lookups must stay with the dialog they belong to.
#define IDC_LOG_IN                      1317
#define IDC_LOGIN_CANCEL                1318
#define IDC_LOGIN_NO_CODE               1319
