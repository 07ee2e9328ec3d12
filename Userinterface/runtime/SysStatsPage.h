// CSysStatsPage: one tab page of the system statistics pane, a child dialog
// whose fields show a run of the pane's rows. The pane hands it the values;
// the page has no handlers of its own.
#pragma once
#include <vector>
#include "model/DataObj.h"
#include "runtime/StatsTable.h"
#include "core/ZPEDialog.h"

class CSysStatsPage : public CZPEDialog
{
    DECLARE_DYNAMIC(CSysStatsPage)
public:
    // Puts the values of the page's rows, given from the first of them on,
    // into its strings and fields.
    void ShowValues(const CDataObj* pStats);

    std::vector<CString> m_strFields;  // one per row of the page

protected:
    CSysStatsPage(UINT nIDTemplate, CWnd* pParent, const StatRow* pRows, int nRows);

    void DoDataExchange(CDataExchange* pDX) override;

    const StatRow* m_pRows;
};
