// Resource ids of the core tests' own dialogs. The pages reuse the program's
// template ids: 3091 has an accelerator table, 3097 none.
#pragma once
#include "resource.h"

#define IDD_PAGE_WITHOUT_TABLE  3097
#define IDD_HOST                100
#define IDC_HOST_PAGE           1001
#define IDC_PAGE_FIRST          1010
#define IDC_PAGE_SECOND         1011
#define IDC_PAGE_LAST           1012
