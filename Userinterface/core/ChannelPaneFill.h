// The way values of a channel that the form view passes into the channel
// pane when the channel is selected: every pane setter that the channel
// object has a getter for, way by way, so that each page shows the channel.
#pragma once

class CChannelCfgDlg;
class CChannelObj;

void FillChannelWays(CChannelCfgDlg& pane, const CChannelObj& channel);

// The whole channel on the pane as the channel object holds it (no reload):
// the general fields, every way value, both ways with the tabs of the
// primary one, the first tab in front. The caller ends with UpdateData(FALSE).
void FillChannelForm(CChannelCfgDlg& pane, const CChannelObj& channel);
