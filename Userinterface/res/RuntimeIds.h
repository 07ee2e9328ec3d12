// Ids of the statistics panes, data monitor, symbol dialogs and setup pages.
#pragma once

// Panes of the form view
#define IDD_SYSTEM                      2700
#define IDD_SYSTEM_STATS                2800
#define IDD_CHANNEL_STATS               4001
#define IDD_DEVICE_STATS                6000
#define IDD_DATABLOCK_STATS             8000

// Dialogs
#define IDD_SYMBOL                      199

// Pages of the setup sheet
#define IDD_PROPPAGE_BROWSER            106
#define IDD_PROPPAGE_OPC                183
#define IDD_PROPPAGE_DEBUG              253
#define IDD_PROPPAGE_ADVANCED           8002
#define IDD_PROPPAGE_PATH               8300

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
#define IDC_AUTO_CREATE_ON              1177
#define IDC_AUTO_CREATE_OFF             1178
#define IDC_DATABLOCK_GAP               1181
#define IDC_AUTO_SORT_OFF               1182
#define IDC_AUTO_SORT_ON                1183
#define IDC_AUTO_START_OFF              1184
#define IDC_AUTO_START_ON               1185
#define IDC_SERVER_WINDOW_NO            1186
#define IDC_SERVER_WINDOW_YES           1187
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
#define IDC_LOG_IN                      1317
#define IDC_LOGIN_CANCEL                1318
