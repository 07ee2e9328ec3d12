/*
 * Shows a run of statistics rows in the fields of a tab page. m_strFields, m_pRows and the values
 * given to ShowValues share one index, counted from the page's first row.
 */
#include "runtime/SysStatsPage.h"

IMPLEMENT_DYNAMIC(CSysStatsPage, CZPEDialog)

CSysStatsPage::CSysStatsPage(UINT nIDTemplate, CWnd* pParent, const StatRow* pRows, int nRows)
    : CZPEDialog(nIDTemplate, pParent), m_strFields(nRows), m_pRows(pRows)
{
}

void CSysStatsPage::DoDataExchange(CDataExchange* pDX)
{
    CZPEDialog::DoDataExchange(pDX);
    for (size_t i = 0; i < m_strFields.size(); ++i) {
        // A row with field id 0 has no control on the page, so an exchange would fail.
        if (m_pRows[i].nIDField)
            DDX_Text(pDX, m_pRows[i].nIDField, m_strFields[i]);
    }
}

void CSysStatsPage::ShowValues(const CDataObj* pStats)
{
    for (size_t i = 0; i < m_strFields.size(); ++i) {
        if (m_pRows[i].nIDField)
            m_strFields[i] = pStats[i].m_strValue;
    }
    UpdateData(FALSE);
}
