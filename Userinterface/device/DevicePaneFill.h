#pragma once
#include "core/PaneObject.h"

class CDeviceCfgDlg;
class CDeviceObj;

// The device on the pane as the device object holds it (no reload): the
// layout for the current channel's way, then every property the pane shows,
// in slot order. The caller ends with UpdateData(FALSE).
void FillDeviceForm(CDeviceCfgDlg& pane, const CDeviceObj& device);

// The pane for the selected device, as the form view fills it: the device
// reloaded, the pane bound to the device it writes to from then on (the
// view pins it to the selected one; by default it follows the document's
// current device), filled as above and its controls set. FALSE, the pane
// left as it was, when the load did not complete.
BOOL FillDevicePane(CDeviceCfgDlg& pane, CDeviceObj& device, const PaneObject& object = PaneObject());
