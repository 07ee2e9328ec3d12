/*
 * Each fill overwrites what the pane's controls show, since UpdateData(FALSE) copies members to
 * controls, so the pane's window must already exist.
 */
#include "PaneFill.h"
#include "DataBlockCfgDlg.h"
#include "DataBlockObj.h"
#include "DeviceCfgDlg.h"
#include "DeviceObj.h"
#include "FormFill.h"

void FillDevicePane(CDeviceCfgDlg& pane, CDeviceObj& device)
{
    device.Load();
    FillDeviceForm(pane, device);
    pane.UpdateData(FALSE);
}

void FillDataBlockPane(CDataBlockCfgDlg& pane, CDataBlockObj& block)
{
    block.Load();
    FillDataBlockForm(pane, block);
    pane.UpdateData(FALSE);
}
