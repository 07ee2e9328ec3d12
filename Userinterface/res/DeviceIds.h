// Ids of the device and data-block panes and their dialogs.
#pragma once

#define IDD_DEVICE_CFG                  5000
