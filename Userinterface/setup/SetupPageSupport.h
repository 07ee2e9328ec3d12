// What the setup sheet's pages and the debug login share: the radio pairs
// whose stored value may match neither button, and context help by control.
#pragma once
#include "Afx.h"

// DDX_Radio over the pair starting at nIDC, except that a value matching
// neither button (neither is checked) stays as it was until the user picks one.
void ExchangeChoice(CDataExchange* pDX, int nIDC, int& value);

// WM_HELP from a control with an id: the help file's topic of that id.
// Answers whether the request came from such a control.
BOOL ShowControlHelp(const HELPINFO* pHelpInfo);
