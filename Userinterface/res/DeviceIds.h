// Ids of the device and data-block panes and their dialogs.
#pragma once

#define IDD_TEMPLATES                   157
#define IDD_GENERIC_ADD                 2900
#define IDD_DEVICE_CFG                  5000
#define IDD_DATABLOCK_CFG               7000
