#include "channel/ChannelPaneFill.h"
#include "channel/ChannelCfgDlg.h"
#include "model/ChannelObj.h"

void FillChannelForm(CChannelCfgDlg& pane, const CChannelObj& channel)
{
    pane.m_strName = channel.GetName();
    pane.m_strDescription = channel.GetDescription();
    pane.m_bEnabled = channel.IsEnabled();
    pane.m_dUDAddrSyntax = channel.GetIOAddrSyntax();
    pane.m_nRegOffset = channel.IsRegOffsetAsc();
    // The values first: a page made when its way is chosen shows this
    // channel's values, never those the pane held before.
    pane.FillWays(channel);
    pane.SetCommWay(channel.GetCommWay(FALSE), FALSE);
    pane.SetCommWay(channel.GetCommWay(TRUE), TRUE);
    pane.ResetToFirstTab();
}
