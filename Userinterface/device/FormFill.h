// The device and data-block forms filled from their objects as the objects
// stand (no reload), in the order the form view fills its panes: every
// setter (or value member) from the object's getter; the lists of the data
// block follow its memory area. The caller ends with UpdateData(FALSE).
#pragma once

class CDeviceCfgDlg;
class CDataBlockCfgDlg;
class CDeviceObj;
class CDataBlockObj;

void FillDeviceForm(CDeviceCfgDlg& form, const CDeviceObj& device);
void FillDataBlockForm(CDataBlockCfgDlg& form, const CDataBlockObj& block);
