// Ids of the application core: frame, document, view, tree, connection.
#pragma once

// The document template: document, main frame and view
#define IDR_MAINFRAME                   128

// Dialog templates
#define IDD_USERINTERFACE_FORM          102

// Strings
#define IDS_DRIVER_CODE                 150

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

// Commands of the view
#define ID_DEACTIVATE_INPLACE           32769
#define ID_RESET_COUNTERS               32795
#define ID_REFRESH_TREE                 32798
#define ID_TOGGLE_SERVER_WINDOW         8201

// Enter in a pane or page: the next field
#define ID_NEXT_CONTROL                 32801

// The configuration tree: the icons of its images, the cursor over the
// tree bar's inner edge, the tree bar's sizes in the application profile
#define IDC_TREE_SPLIT                  105
#define IDI_CHANNEL                     147
#define IDI_DEVICE                      148
#define IDI_DATABLOCK                   149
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

// The view's right-click menus: configuration mode, statistics mode
#define IDR_CONFIG_POPUP                156
#define IDR_STATS_MENU                  158

// The tree bar and its tree
#define IDD_TREE_BAR                    104
#define IDC_CONFIG_TREE                 1000
