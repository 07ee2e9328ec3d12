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
