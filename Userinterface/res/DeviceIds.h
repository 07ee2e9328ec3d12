// Ids of the device and data-block panes and their dialogs.
#pragma once

#define IDD_TEMPLATES                   157
#define IDD_GENERIC_ADD                 2900
#define IDD_DEVICE_CFG                  5000
#define IDD_DATABLOCK_CFG               7000
#define IDD_DEVICE_RAS_CONNECTION       8305

// Captions of the modify and copy dialog
#define IDS_MODIFY_CHANNEL              214
#define IDS_MODIFY_DEVICE               215
#define IDS_MODIFY_DATABLOCK            216
#define IDS_COPY_DEVICE                 217

// The dial-up settings of a device
#define IDC_RAS_EXIT                    1000
#define IDC_RAS_MODEM                   1002
#define IDC_RAS_USER_ID                 1003
#define IDC_RAS_PASSWORD                1004
#define IDC_RAS_PHONE_NUMBER            1005
#define IDC_RAS_COUNTRY_CODE            1006
#define IDC_RAS_PRIMARY_DNS             1007
#define IDC_RAS_SECONDARY_DNS           1008
#define IDC_RAS_MODEM_LABEL             1016
#define IDC_RAS_ADAPTER_GROUP           1021
#define IDC_RAS_ACCOUNT_GROUP           1022
