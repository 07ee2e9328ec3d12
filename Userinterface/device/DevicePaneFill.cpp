/*
 * Fills the device pane: FillDevicePane hands FillDeviceForm to FillPaneFrom as the step that
 * passes the device to FillValues.
 */
#include "device/DevicePaneFill.h"
#include "device/DeviceCfgDlg.h"
#include "model/DeviceObj.h"

void FillDeviceForm(CDeviceCfgDlg& pane, const CDeviceObj& device)
{
    pane.FillValues(device);
}

BOOL FillDevicePane(CDeviceCfgDlg& pane, CDeviceObj& device, const PaneObject& object)
{
    return FillPaneFrom(pane, device, object, FillDeviceForm);
}
