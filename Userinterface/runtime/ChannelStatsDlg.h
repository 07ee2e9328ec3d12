// CChannelStatsDlg: the statistics pane of a channel, a modeless child dialog
// that the form view shows in statistics mode. It reads the document's
// current channel and refreshes itself on its own timer while shown. The
// view sets the title prefix before it creates the window and stores the
// document after.
#pragma once
#include "runtime/ObjectStatsDlg.h"
#include "resource.h"

class CChannelStatsDlg : public CObjectStatsDlg
{
    DECLARE_DYNAMIC(CChannelStatsDlg)
public:
    enum { IDD = IDD_CHANNEL_STATS };

    explicit CChannelStatsDlg(CWnd* pParent = nullptr);

protected:
    StatsObject CurrentObject() const override;
};
