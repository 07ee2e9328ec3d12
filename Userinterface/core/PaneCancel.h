// The Cancel of a pane, which Esc in its fields sends it. A pane never
// closes on it; a dialog that embeds the pane (the modify and templates
// dialogs) takes it as its own Cancel, so that Esc closes that dialog with
// the focus in any field of its form. In the form view it does nothing.
#pragma once
#include "Afx.h"

void HandCancelToOwner(CWnd& pane);
