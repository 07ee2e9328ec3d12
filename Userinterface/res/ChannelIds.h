// Ids of the channel pane and its communication-way pages.
#pragma once

// Labels and group boxes that nothing addresses.
#ifndef IDC_STATIC
#define IDC_STATIC                      (-1)
#endif

// The channel pane
#define IDD_CHANNEL_CFG                 3000

// The channel pane's controls; the help topics key on these ids.
#define IDC_CHANNEL_NAME                3001
#define IDC_CHANNEL_ENABLE              3002
#define IDC_CHANNEL_DESCRIPTION         3003
#define IDC_SYNTAX_COMPAT               3020
#define IDC_SYNTAX_GERMAN               3021
#define IDC_SYNTAX_IEC                  3022
#define IDC_COMMWAY_GROUP               1220
#define IDC_COMMWAY                     1221
#define IDC_BUP_COMMWAY                 1222
#define IDC_REGOFFSET_BYTE              1223
#define IDC_REGOFFSET_ELEMENT           1224
#define IDC_SYMBOLIC_ADDR               1225
#define IDC_SYMBOL_LIST                 1226
#define IDC_WAY_TABS                    4000

// The communication-way pages, children of the pane on its tab control.
// Those whose Enter key moves to the next field have an accelerator table
// of the same id.
#define IDD_CHAN_PPI_CFG                3091
#define IDD_CHAN_MPISER_CFG             3092
#define IDD_CHAN_MPICIF_CFG             3097
#define IDD_CHAN_MPICIF2_CFG            3098
#define IDD_CHAN_MPINL1_CFG             8301
#define IDD_CHAN_MPINL2_CFG             195
#define IDD_CHAN_TCP_CFG                3099
#define IDD_CHAN_S5TCP_CFG              8302
#define IDD_CHAN_PCCP_CFG               196
#define IDD_CHAN_FMSCIF_CFG             8306
#define IDD_CHAN_DPCIFX_CFG             8307
#define IDD_CHAN_PNCIFX_CFG             8310
#define IDD_CHAN_CCCIFX_CFG             8311
#define IDD_CHAN_DNCIFX_CFG             8312

// NetLink adapter page (both NetLink ways)
#define IDC_NL_PROFILE                  1227
#define IDC_NL_PROFILE_LABEL            1398
#define IDC_NL_TIMEOUT                  1237
#define IDC_NL_UPDOWN_ADDR              1231
#define IDC_NL_UPDOWN_LABEL             1331
#define IDC_NL_IP_ADDR                  1228
#define IDC_NL_SUBNET_MASK              1229
#define IDC_NL_GATEWAY                  1230
#define IDC_NL_TCP_PORT                 1238
#define IDC_NL_SCAN                     1232
#define IDC_NL_DOWNLOAD                 1233
#define IDC_NL_UPLOAD                   1234
#define IDC_NL_COPY_TO_PERMANENT        1235
#define IDC_NL_COPY_TO_UPDOWN           1236
// The curved arrows of the two copy buttons
#define IDB_NL_COPY_TO_PERMANENT        200
#define IDB_NL_COPY_TO_UPDOWN           201
// What a finished transfer says
#define IDS_NL_DOWNLOAD_DONE            228
#define IDS_NL_UPLOAD_DONE              229

// S7 TCP/IP page
#define IDC_TCP_TIMEOUT                 1254
#define IDC_TCP_CONN_GROUP              1257
#define IDC_TCP_CONN_TYPE_LABEL         1258
#define IDC_TCP_CONN_TYPE               1259
#define IDC_TCP_OPTIMIZE_GROUP          1308
#define IDC_TCP_FRAGMENTED              1309
#define IDC_TCP_MAX_GAP                 1310

// S5 TCP/IP page
#define IDC_S5TCP_TIMEOUT               1253

// PC/CP page
#define IDC_PCCP_ACCESS_POINT           1260
#define IDC_PCCP_TIMEOUT                1261
#define IDC_PCCP_CONN_TYPE              1262
#define IDC_PCCP_PROTOCOL_MPI           1263
#define IDC_PCCP_PROTOCOL_PPI           1264

// FMS CIF page
#define IDC_FMS_BOARD                   1365
#define IDC_FMS_TIMEOUT                 1366

// cifX pages: board, timeout, bus start-up by the driver
#define IDC_DPCIFX_BOARD                1370
#define IDC_DPCIFX_TIMEOUT              1371
#define IDC_DPCIFX_BUS_STARTUP          1372
#define IDC_PNCIFX_BOARD                1375
#define IDC_PNCIFX_TIMEOUT              1376
#define IDC_PNCIFX_BUS_STARTUP          1377
#define IDC_CCCIFX_BOARD                1332
#define IDC_CCCIFX_TIMEOUT              1333
#define IDC_CCCIFX_BUS_STARTUP          1334
#define IDC_DNCIFX_BOARD                1335
#define IDC_DNCIFX_TIMEOUT              1336
#define IDC_DNCIFX_BUS_STARTUP          1337
