// What the setup sheet's pages and the debug login share: the radio pairs
// whose stored value may match neither button, and context help by control.
#pragma once
#include "Afx.h"
#include "core/ControlHelp.h"

// DDX_Radio over the pair starting at nIDC, except that a value matching
// neither button (neither is checked) stays as it was until the user picks one.
void ExchangeChoice(CDataExchange* pDX, int nIDC, int& value);
