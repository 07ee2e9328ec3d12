#pragma once
#include "core/PaneObject.h"

class CDataBlockCfgDlg;
class CDataBlockObj;

// The block on the pane as the block object holds it (no reload), in the
// order the form view fills it: every value member from the block, the
// lists following its memory area. The caller ends with UpdateData(FALSE).
void FillDataBlockForm(CDataBlockCfgDlg& pane, const CDataBlockObj& block);

// The pane for the selected block, as the form view fills it: the block
// reloaded, the pane bound to the block it writes to from then on (the view
// pins it to the selected one; by default it follows the document's current
// block), filled as above and its controls set. FALSE, the pane left as it
// was, when the load did not complete.
BOOL FillDataBlockPane(CDataBlockCfgDlg& pane, CDataBlockObj& block, const PaneObject& object = PaneObject());
