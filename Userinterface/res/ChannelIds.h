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
