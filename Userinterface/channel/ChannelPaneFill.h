#pragma once

class CChannelCfgDlg;
class CChannelObj;

// The whole channel on the pane as the channel object holds it (no reload):
// the general fields, every way value, both ways with the tabs of the
// primary one, the first tab in front. The caller ends with UpdateData(FALSE).
void FillChannelForm(CChannelCfgDlg& pane, const CChannelObj& channel);
