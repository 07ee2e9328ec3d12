// CDataBlockStatsDlg: the statistics pane of a data block, a modeless child
// dialog that the form view shows in statistics mode. It reads the
// document's current data block and refreshes itself on its own timer while
// shown; the driver's times of the last read, write, error and unsolicited
// message show in local time. The view sets the title prefix before it
// creates the window and stores the document after.
#pragma once
#include "runtime/ObjectStatsDlg.h"
#include "resource.h"

class CDataBlockStatsDlg : public CObjectStatsDlg
{
    DECLARE_DYNAMIC(CDataBlockStatsDlg)
public:
    enum { IDD = IDD_DATABLOCK_STATS };

    explicit CDataBlockStatsDlg(CWnd* pParent = nullptr);

protected:
    StatsObject CurrentObject() const override;
};
