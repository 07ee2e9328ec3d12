// Resource ids of the shell tests' own windows: a pane with an edit field
// and a combo box, on the view as the program's panes lie there.
#pragma once
#include "resource.h"

#define IDD_KEY_PANE    9900
#define IDC_KEY_EDIT    9901
#define IDC_KEY_COMBO   9902
#define IDC_KEY_LAST    9903
