/*
 * Shows the driver's statistics on two tab pages, "Statistics" and "Debug", fed from a single
 * table of rows. Both pages exist from OnInitDialog on and lie at the same place on the tab
 * control; changing the tab just shows one and hides the other. A refresh fills m_stats in table
 * order, and UpdatePages gives each page a pointer to its first value. The pages must therefore be
 * created before ShowStats runs.
 */
#include "runtime/SystemStatsDlg.h"
#include <iterator>
#include "runtime/PropPageSysStatsDebug.h"
#include "runtime/PropPageSysStatsInfo.h"

namespace {

// The order of the rows ties names, fields and values together, and the rows of a page must stay
// next to each other.
const StatRow kSystemStats[] = {
    // The "Statistics" page
    { "MsgTransmitCount", IDC_SYSSTATS_REQUESTED, STAT_TEXT },
    { "MsgReceiveCount", IDC_SYSSTATS_SUCCESSFUL, STAT_TEXT },
    { "MsgTimeoutCount", IDC_SYSSTATS_TIMEOUTS, STAT_TEXT },
    { "MsgRetryCount", IDC_SYSSTATS_RETRIES, STAT_TEXT },
    { "MsgErrorCount", IDC_SYSSTATS_ERRORS, STAT_TEXT },
    { "PollOverrunCount", IDC_SYSSTATS_OVERRUNS, STAT_TEXT },
    { "BytesPerSecond", IDC_SYSSTATS_BYTES, STAT_TEXT },
    { "TelesPerSecond", IDC_SYSSTATS_TELEGRAMS, STAT_TEXT },
    { "ChannelCount", IDC_SYSSTATS_CHANNELS, STAT_TEXT },
    { "DeviceCount", IDC_SYSSTATS_DEVICES, STAT_TEXT },
    { "DataBlockCount", IDC_SYSSTATS_BLOCKS, STAT_TEXT },
    // The "Debug" page
    { "WriteQueuePoolLow", 0, STAT_TEXT },
    { "WriteQueuePoolCurr", IDC_SYSSTATS_POOL_CURR, STAT_TEXT },
    { "WriteQueueQueueNumHigh", IDC_SYSSTATS_QUEUE_HIGH, STAT_TEXT },
    { "WriteQueueQueueNumCurr", IDC_SYSSTATS_QUEUE_CURR, STAT_TEXT },
    { "TotalWriteRequests", IDC_SYSSTATS_TOTAL_WRITES, STAT_TEXT },
    { "RefsDUD", IDC_SYSSTATS_REFS_DUD, STAT_TEXT },
    { "RefsOPC", IDC_SYSSTATS_REFS_OPC, STAT_TEXT },
    { "RefsPoll", IDC_SYSSTATS_REFS_POLL, STAT_TEXT },
    { "RefsFIXSAC", IDC_SYSSTATS_REFS_FIXSAC, STAT_TEXT },
    { "EmbryonicConns", IDC_SYSSTATS_HALF_OPEN, STAT_TEXT },
    { "RefsCIMDev", IDC_SYSSTATS_REFS_CIMDEV, STAT_TEXT },
};

// The index of "WriteQueuePoolLow": rows 0 to 10 belong to the first page and rows 11 to 21 to the
// second. A row added to or removed from the "Statistics" part must change this number too, or
// values appear on the wrong page.
const int kDebugFirst = 11;

// Where a page sits on the tab control: below the tabs.
const int kPageLeft = 4;
const int kPageTop = 22;

} // namespace

IMPLEMENT_DYNAMIC(CSystemStatsDlg, CStatsPane)

BEGIN_MESSAGE_MAP(CSystemStatsDlg, CStatsPane)
    ON_NOTIFY(TCN_SELCHANGE, IDC_SYSSTATS_TAB, OnSelChangeTab)
    ON_WM_RBUTTONDOWN()
    ON_WM_HELPINFO()
    ON_BN_CLICKED(IDC_TROUBLESHOOTING, OnTroubleshooting)
END_MESSAGE_MAP()

CSystemStatsDlg::CSystemStatsDlg(CWnd* pParent)
    : CStatsPane(IDD, pParent, kSystemStats, static_cast<int>(std::size(kSystemStats)), 1, StatsWalk::Strict),
      m_pInfoPage(nullptr),
      m_pDebugPage(nullptr)
{
}

CSystemStatsDlg::~CSystemStatsDlg()
{
    // Both pointers are null if OnInitDialog never ran, and deleting null does nothing.
    delete m_pInfoPage;
    delete m_pDebugPage;
}

void CSystemStatsDlg::ResetCounters()
{
    ResetStats();
}

void CSystemStatsDlg::DoDataExchange(CDataExchange* pDX)
{
    CStatsPane::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SYSSTATS_TAB, m_tab);
}

BOOL CSystemStatsDlg::OnInitDialog()
{
    CStatsPane::OnInitDialog();
    // The names come first, as the requests are built for them.
    BuildStatNames();
    BuildStatsRequest();
    BuildResetRequest();

    m_pInfoPage = new CPropPageSysStatsInfo(kSystemStats, kDebugFirst, this);
    m_pInfoPage->Create(CPropPageSysStatsInfo::IDD, this);
    m_pInfoPage->ShowWindow(SW_SHOW);
    // The second page gets the table from row 11 on and the remaining count, 22 - 11 = 11, so its
    // own index 0 is table row 11.
    m_pDebugPage = new CPropPageSysStatsDebug(kSystemStats + kDebugFirst,
                                              static_cast<int>(std::size(kSystemStats)) - kDebugFirst, this);
    m_pDebugPage->Create(CPropPageSysStatsDebug::IDD, this);

    // The pages lie on the tab control's body, in its colours.
    CRect rcTab;
    m_tab.GetWindowRect(&rcTab);
    ScreenToClient(&rcTab);
    for (CWnd* pPage : { static_cast<CWnd*>(m_pInfoPage), static_cast<CWnd*>(m_pDebugPage) }) {
        CRect rcPage;
        pPage->GetClientRect(&rcPage);
        // The page keeps the size of its template and is only moved: with the tab control at (10,
        // 20) it lands at (14, 42). Both pages get the same corner.
        pPage->MoveWindow(rcTab.left + kPageLeft, rcTab.top + kPageTop, rcPage.Width(), rcPage.Height(), TRUE);
        pPage->EnableThemeDialogTexture(ETDT_ENABLETAB);
    }

    m_tab.InsertItem(0, "Statistics");
    m_tab.InsertItem(1, "Debug");
    return TRUE;
}

long CSystemStatsDlg::StatsObjectId() const
{
    return 0;
}

// Puts the failure code into the text of the message resource and waits for the user to close the
// box.
void CSystemStatsDlg::OnRefreshFailed(HRESULT hr)
{
    CString strMessage;
    strMessage.Format(IDS_SYSTEM_STATS_FAILED, static_cast<unsigned>(hr));
    AfxMessageBox(strMessage, MB_OK);
}

void CSystemStatsDlg::ShowStats()
{
    UpdatePages();
}

void CSystemStatsDlg::UpdatePages()
{
    // Each page reads as many values as it was given rows at construction, so m_stats must hold
    // the whole table here.
    m_pInfoPage->ShowValues(&m_stats[0]);
    m_pDebugPage->ShowValues(&m_stats[kDebugFirst]);
}

void CSystemStatsDlg::OnSelChangeTab(NMHDR*, LRESULT* pResult)
{
    ShowSelectedPage();
    *pResult = 0;
}

// The case numbers are the positions at which OnInitDialog inserted the tabs. With no tab selected
// GetCurSel gives -1, and both pages stay as they are.
void CSystemStatsDlg::ShowSelectedPage()
{
    switch (m_tab.GetCurSel()) {
    case 0:
        m_pDebugPage->ShowWindow(SW_HIDE);
        m_pInfoPage->ShowWindow(SW_SHOW);
        break;
    case 1:
        m_pDebugPage->ShowWindow(SW_SHOW);
        m_pInfoPage->ShowWindow(SW_HIDE);
        break;
    default:
        break;
    }
}
