/*
 * Fills a statistics pane for whichever object CurrentObject names, with the texts, control ids
 * and timer taken from m_kind. Each show records the object's id in m_nShownId, and
 * FollowSelection compares against it to decide whether to start over. ShowStats copies the values
 * into m_strFields, which DoDataExchange ties to the controls. m_kind is a reference, so the kind
 * passed in must outlive the pane.
 */
#include "runtime/ObjectStatsDlg.h"
#include "core/BaseDriverBrowser.h"
#include "core/UserInterfaceDoc.h"
#include "resource.h"

namespace {

// Clears and rebuilds the tree after a refresh found the object gone. The
// refresh may run inside the pane's own show, where the hide that the new
// selection brings would come too early to take.
const UINT WM_STATS_RELOAD_TREE = WM_APP + 1;

} // namespace

IMPLEMENT_DYNAMIC(CObjectStatsDlg, CStatsPane)

BEGIN_MESSAGE_MAP(CObjectStatsDlg, CStatsPane)
    ON_WM_RBUTTONDOWN()
    ON_WM_HELPINFO()
    ON_BN_CLICKED(IDC_TROUBLESHOOTING, OnTroubleshooting)
    ON_MESSAGE(WM_STATS_RELOAD_TREE, OnReloadTree)
END_MESSAGE_MAP()

CObjectStatsDlg::CObjectStatsDlg(const ObjectStatsKind& kind, CWnd* pParent, const StatRow* pRows, int nRows)
    : CStatsPane(kind.nIDTemplate, pParent, pRows, nRows, kind.nIDTimer, StatsWalk::Strict),
      m_strFields(nRows),
      m_kind(kind),
      m_nShownId(0)
{
}

void CObjectStatsDlg::DoDataExchange(CDataExchange* pDX)
{
    CStatsPane::DoDataExchange(pDX);
    DDX_Control(pDX, m_kind.nIDTitle, m_title);
    DDX_Text(pDX, m_kind.nIDTitle, m_strTitle);
    for (size_t i = 0; i < m_strFields.size(); ++i) {
        // Rows without a field and check rows have no text to exchange; ShowStats skips them by
        // the same test, so keep the two alike.
        if (m_pRows[i].nIDField && m_pRows[i].rule != STAT_CHECK)
            DDX_Text(pDX, m_pRows[i].nIDField, m_strFields[i]);
    }
}

BOOL CObjectStatsDlg::OnInitDialog()
{
    CStatsPane::OnInitDialog();
    BuildStatNames();
    BuildStatsRequest();
    BuildResetRequest();
    m_strTitle = m_kind.pszTitlePrefix;
    return TRUE;
}

void CObjectStatsDlg::OnShowPane()
{
    m_strTitle = m_kind.pszTitlePrefix;
    // Set before the base show runs; without a document the id is 0.
    m_nShownId = m_pDoc ? CurrentObject().nId : 0;
    if (g_pDriverBrowser && m_pDoc)
        m_strTitle += g_pDriverBrowser->ItemText(CurrentObject().hItem);
    CStatsPane::OnShowPane();
}

void CObjectStatsDlg::FollowSelection()
{
    // Same id means nothing to do, so repeated selection messages don't restart the timer or read
    // again.
    if (!m_pDoc || !IsWindowVisible() || CurrentObject().nId == m_nShownId)
        return;
    StopTimer();
    m_bTimerStarted = FALSE;
    OnShowPane();
}

long CObjectStatsDlg::StatsObjectId() const
{
    return CurrentObject().nId;
}

void CObjectStatsDlg::OnRefreshFailed(HRESULT hr)
{
    CString strMessage;
    // E_HANDLE means the driver no longer knows the object. The tree reload is posted, not called,
    // so the refresh can finish first; other failures only show their code.
    if (hr == E_HANDLE) {
        strMessage.Format(m_kind.nIDSInvalidHandle, CurrentObject().strName.GetString());
        AfxMessageBox(strMessage, MB_OK);
        PostMessage(WM_STATS_RELOAD_TREE);
        return;
    }
    strMessage.Format(m_kind.nIDSFailed, CurrentObject().strName.GetString(), static_cast<unsigned>(hr));
    AfxMessageBox(strMessage, MB_OK);
}

LRESULT CObjectStatsDlg::OnReloadTree(WPARAM, LPARAM)
{
    if (g_pDriverBrowser)
        g_pDriverBrowser->ClearTree();
    if (m_pDoc)
        m_pDoc->ReloadTree();
    return 0;
}

void CObjectStatsDlg::ShowStats()
{
    // The index i means the same row in m_pRows, m_stats and m_strFields, so the three must stay
    // in one order.
    for (size_t i = 0; i < m_strFields.size(); ++i) {
        if (m_pRows[i].nIDField && m_pRows[i].rule != STAT_CHECK)
            m_strFields[i] = m_stats[i].m_strValue;
    }
}
