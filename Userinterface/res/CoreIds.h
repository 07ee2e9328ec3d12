// Ids of the application core: frame, document, view, tree, connection.
#pragma once

// The document template: document, main frame and view; also the main
// frame's menu, accelerators, main toolbar and the program's icon
#define IDR_MAINFRAME                   128
// The main frame's other toolbars
#define IDR_CONFIG_TOOLBAR              130
#define IDR_RUNTIME_TOOLBAR             132

// Dialog templates
#define IDD_ABOUTBOX                    100
#define IDD_USERINTERFACE_FORM          102
#define IDD_TREE_BAR                    104
#define IDD_STATUS                      171
#define IDD_OLE_SERVER                  8100

// Controls of the About box
#define IDC_ABOUT_DESCRIPTION           1010
#define IDC_ABOUT_VERSION               1011
#define IDC_ABOUT_COPYRIGHT             1012

// The configuration tree in the tree bar
#define IDC_CONFIG_TREE                 1000

// Controls of the status window and the connection dialog
#define IDC_STATUS_TEXT                 1149
#define IDC_CONNECT                     1159
#define IDC_REMOTE_MACHINE              8101
#define IDC_USE_LOCAL_SERVER            8103
#define IDC_USE_REMOTE_SERVER           8104
#define IDC_SHOW_ON_STARTUP             8105
#define IDC_NETWORK_TREE                8106

// Strings
#define IDS_OLE_INIT_FAILED             101
#define IDS_CONFIG_FILTER               131
#define IDS_DRIVER_CODE                 150
#define IDS_SAVE_CHANGES                213
#define IDS_CONNECT_FAILED              218
#define IDS_DELETE_CHANNEL              220
#define IDS_DELETE_DEVICE               221
#define IDS_DELETE_DATABLOCK            222
// The connection settings in the application profile: section and keys
#define IDS_PROFILE_SECTION             400
#define IDS_PROFILE_REMOTE_LOCAL        401
#define IDS_PROFILE_REMOTE_MACHINE      402
#define IDS_PROFILE_SHOW_ON_STARTUP     403
// Value names of the driver defaults in the registry of the server machine
#define IDS_REG_DEFAULT_CONFIG_FILE     800
#define IDS_REG_DEFAULT_CONFIG_PATH     801
#define IDS_REG_REFRESH_RATE            802
#define IDS_REG_DEFAULT_SYMBOL_FILE     803

// Commands of the document
#define ID_ADD_CHANNEL                  32771
#define ID_ADD_DEVICE                   32772
#define ID_ADD_DATABLOCK                32773
#define ID_COPY_DEVICE                  32774
#define ID_DELETE                       32775
#define ID_MODIFY                       32776
#define ID_CONFIG_MODE                  32777
#define ID_STATS_MODE                   32778
#define ID_TEMPLATES                    32786
#define ID_SETUP                        32788
#define ID_OLE_SERVER                   32789
#define ID_START                        32793
#define ID_STOP                         32794
#define ID_REFRESH_ONLINE_STATE         32813
#define ID_CYCLIC_TREE_REFRESH          32814
// Posted to the main window when a call found the server gone; no menu,
// button or key sends it
#define ID_SERVER_LOST                  32815

// Commands of the view
#define ID_DEACTIVATE_INPLACE           32769
#define ID_RESET_COUNTERS               32795
#define ID_REFRESH_TREE                 32798
#define ID_TOGGLE_SERVER_WINDOW         8201

// Commands of the main frame
#define ID_VIEW_RUNTIME_TOOLBAR         32779
#define ID_VIEW_TREE_BROWSER            32780
#define ID_VIEW_CONFIG_TOOLBAR          32781
#define ID_DATASCOPE                    32787
#define ID_SERVER_WINDOW                32819

// Enter in a pane or page: the next field
#define ID_NEXT_CONTROL                 32801

// The configuration tree: the icons of its images besides those of the
// kinds of object, the cursor over the tree bar's inner edge, the tree
// bar's sizes in the application profile
#define IDC_TREE_SPLIT                  105
#define IDI_CHANNEL_DISABLED            209
#define IDI_DEVICE_DISABLED             226
#define IDI_DEVICE_ALARM                228
#define IDI_DATABLOCK_DISABLED          230
#define IDI_DATABLOCK_ERROR             232
#define IDI_CHANNEL_ALARM               236
#define IDI_DEVICE_CONN_ERROR           238
#define IDI_DATABLOCK_BAD_QUALITY       239
#define IDS_TREE_BAR_SECTION            200
#define IDS_TREE_BAR_DOCKED_STATE       201
#define IDS_TREE_BAR_FLOATING_CX        202
#define IDS_TREE_BAR_FLOATING_CY        203
#define IDS_TREE_BAR_DOCKED_CX          204
#define IDS_TREE_BAR_DOCKED_CY          205

