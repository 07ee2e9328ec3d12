// The device and data-block forms filled from their objects as the objects
// stand (no reload), in the order the form view fills its panes: every
// setter (or value member) from the object's getter; the lists of the data
// block follow its memory area. The caller ends with UpdateData(FALSE).
#pragma once
#include "core/PaneObject.h"

class CDeviceCfgDlg;
class CDataBlockCfgDlg;
class CDeviceObj;
class CDataBlockObj;

void FillDeviceForm(CDeviceCfgDlg& form, const CDeviceObj& device);
void FillDataBlockForm(CDataBlockCfgDlg& form, const CDataBlockObj& block);

// A pane for the selected object, as the form view fills it: the object
// reloaded, the pane bound to the object it writes to from then on (the
// view pins it to the selected one; by default it follows the document's
// current object), filled as above and its controls set. FALSE, the pane
// left as it was, when the load did not complete.
BOOL FillDevicePane(CDeviceCfgDlg& pane, CDeviceObj& device, const PaneObject& object = PaneObject());
BOOL FillDataBlockPane(CDataBlockCfgDlg& pane, CDataBlockObj& block, const PaneObject& object = PaneObject());
