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
#define IDD_MONITOR                     8304

// Pages of the setup sheet
#define IDD_PROPPAGE_BROWSER            106
#define IDD_PROPPAGE_OPC                183
#define IDD_PROPPAGE_DEBUG              253
#define IDD_PROPPAGE_ADVANCED           8002
#define IDD_PROPPAGE_PATH               8300

// Icons of the configuration's objects, also the data monitor's rows
#define IDI_DEVICE                      148
#define IDI_DATABLOCK                   149

// The data monitor
#define IDS_DATA_MONITOR                151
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
#define ID_MONITOR_DELETE               32806
#define ID_MONITOR_ADD_VARIABLE         32807

// The watch-variable dialog
#define IDD_VARIABLE_ADD                8303
#define IDC_VARADD_DEVICE               1410
#define IDC_VARADD_ADDRESS              1411
#define IDC_VARADD_VALIDATE             1412
#define IDC_VARADD_CANCEL               1413
#define IDC_VARADD_OK                   1414
#define IDC_VARADD_HELP                 1415

// The validate buttons' looks, enabled and disabled (16 x 15)
#define IDB_VALIDATE                    208
#define IDB_VALIDATE_DISABLED           209
