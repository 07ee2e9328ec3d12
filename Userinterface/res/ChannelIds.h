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

// The serial PPI page
#define IDC_PPI_PORT                    1380
#define IDC_PPI_BAUD                    1381
#define IDC_PPI_TIMEOUT                 1382
#define IDC_PPI_SM_AREA                 1383
#define IDC_PPI_VS_AREA                 1384
#define IDC_PPI_SM_DB                   1385
#define IDC_PPI_VS_DB                   1386
#define IDC_PPI_SM_INDEX                1387
#define IDC_PPI_VS_INDEX                1388
#define IDC_PPI_SM_LENGTH               1389
#define IDC_PPI_VS_LENGTH               1390

// The MPI serial page
#define IDC_MPISER_PORT                 1270
#define IDC_MPISER_MIN_BAUD             1271
#define IDC_MPISER_MAX_BAUD             1272
#define IDC_MPISER_OWN_ADDRESS          1273
#define IDC_MPISER_TIMEOUT              1274
#define IDC_MPISER_ONLY_MASTER          1275
#define IDC_MPISER_MPI_BAUD             1276
#define IDC_MPISER_HSA                  1277

// The MPI/PB CIF pages
#define IDC_MPICIF_CONN_TYPE            1280
#define IDC_MPICIF_BOARD                1281
#define IDC_MPICIF_OWN_ADDRESS          1282
#define IDC_MPICIF_TIMEOUT              1283
#define IDC_MPICIF_ONLY_MASTER          1284
#define IDC_MPICIF_BAUD                 1285
#define IDC_MPICIF_HSA                  1286
#define IDC_MPICIF_PROFILE              1287
#define IDC_MPICIF_SLOT_TIME            1291
#define IDC_MPICIF_STAT_DLY_MIN         1292
#define IDC_MPICIF_STAT_DLY_MAX         1293
#define IDC_MPICIF_QUIET_TIME           1294
#define IDC_MPICIF_SETUP_TIME           1295
#define IDC_MPICIF_TR_TIME              1296
#define IDC_MPICIF_GAP                  1297
#define IDC_MPICIF_RETRIES              1298

// The NetLink bus-parameter page
#define IDC_NLBUS_OWN_ADDRESS           1240
#define IDC_NLBUS_HSA                   1241
#define IDC_NLBUS_BAUD                  1242
#define IDC_NLBUS_SLOT_TIME             1243
#define IDC_NLBUS_STAT_DLY_MIN          1244
#define IDC_NLBUS_STAT_DLY_MAX          1245
#define IDC_NLBUS_QUIET_TIME            1246
#define IDC_NLBUS_SETUP_TIME            1247
#define IDC_NLBUS_TR_TIME               1248
#define IDC_NLBUS_GAP                   1249
#define IDC_NLBUS_RETRIES               1250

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
