// Ids of the channel pane and its communication-way pages.
#pragma once

// The channel pane
#define IDD_CHANNEL_CFG                 3000

// Dialog templates whose Enter key moves to the next field: each has an
// accelerator table of the same id.
#define IDD_CHAN_PPI_CFG                3091
#define IDD_CHAN_MPISER_CFG             3092
#define IDD_CHAN_TCP_CFG                3099
