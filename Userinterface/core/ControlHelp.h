// Context help by control, for the dialogs and pages whose controls have
// topics of their own in the help file.
#pragma once
#include "Afx.h"

// WM_HELP from a control with an id: the help file's topic of that id.
// Answers whether the request came from such a control.
BOOL ShowControlHelp(const HELPINFO* pHelpInfo);
