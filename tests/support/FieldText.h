// What a control of a dialog shows, as a test reads it: an edit's or IP
// address control's text, a combo box's selected row ("" for none), a
// button's "checked" or "unchecked"; "(no field)" when the dialog has no
// control of that id.
#pragma once
#include <string>
#include "Afx.h"

std::string FieldText(CWnd& dialog, UINT nID);
