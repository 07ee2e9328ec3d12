// Resource ids of the tree-list harness dialog (test code only).
#pragma once
#define IDD_TREELIST_HARNESS     100
#define IDC_HARNESS_PLACEHOLDER  1001
#define IDC_HARNESS_REMOVE       1002
#define IDR_HARNESS_MENU         200
#define ID_HARNESS_DELETE        32806
#define ID_HARNESS_EDIT          32807
