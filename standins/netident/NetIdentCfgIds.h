// The adapter dialog's template and controls.
#pragma once

#define IDD_NETIDENT_ADAPTERS 100
#define IDC_NETIDENT_STATUS 1001
#define IDC_NETIDENT_LIST 1002
