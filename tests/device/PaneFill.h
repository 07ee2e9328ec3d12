// The form view's fill of the device and data-block panes, in its order:
// the current object reloaded, every setter (or member) from the object's
// getters, then UpdateData(FALSE). Shared by the pane tests and the panes
// benchmark until the view does it itself.
#pragma once

class CDeviceCfgDlg;
class CDataBlockCfgDlg;
class CDeviceObj;
class CDataBlockObj;

void FillDevicePane(CDeviceCfgDlg& pane, CDeviceObj& device);
void FillDataBlockPane(CDataBlockCfgDlg& pane, CDataBlockObj& block);
