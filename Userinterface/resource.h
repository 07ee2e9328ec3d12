// Resource ids of the program.
#pragma once

// Dialog templates whose Enter key moves to the next field: each has an
// accelerator table of the same id.
#define IDD_CHAN_PPI_CFG                3091
#define IDD_CHAN_MPISER_CFG             3092
#define IDD_CHAN_TCP_CFG                3099
#define IDD_DEVICE_CFG                  5000

// Commands
#define ID_NEXT_CONTROL                 32801
