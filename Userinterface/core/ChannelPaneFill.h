// The way values of a channel that the form view passes into the channel
// pane when the channel is selected: every pane setter that the channel
// object has a getter for, way by way, so that each page shows the channel.
#pragma once

class CChannelCfgDlg;
class CChannelObj;

void FillChannelWays(CChannelCfgDlg& pane, const CChannelObj& channel);
