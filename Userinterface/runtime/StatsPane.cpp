/*
 * Runs the refresh cycle of a statistics pane. Showing the pane refreshes it at once and starts
 * the window timer; each tick then reads the values into the records, passes them to the fields
 * and updates the controls, until the pane is hidden or a refresh fails. The record names must be
 * set before the request arrays are built, because the arrays take copies of them. The document
 * supplies the server, the refresh rate and the flag for a changed rate, so m_pDoc must be set
 * before a cycle can start.
 */
#include "runtime/StatsPane.h"
#include "core/HtmlHelp.h"
#include "core/UserInterfaceDoc.h"
#include "server/ServerLoss.h"
#include "resource.h"

IMPLEMENT_DYNAMIC(CStatsPane, CDialog)

BEGIN_MESSAGE_MAP(CStatsPane, CDialog)
    ON_WM_SHOWWINDOW()
    ON_WM_TIMER()
END_MESSAGE_MAP()

CStatsPane::CStatsPane(UINT nIDTemplate, CWnd* pParent, const StatRow* pRows, int nRows, UINT_PTR nIDTimer,
                       StatsWalk walk)
    : CDialog(nIDTemplate, pParent),
      m_pDoc(nullptr),
      m_pRows(pRows),
      m_stats(nRows),
      m_bTimerStarted(FALSE),
      m_nTimer(0),
      m_nIDTimer(nIDTimer),
      m_walk(walk)
{
    // A raw VARIANT holds an undefined type tag, and VariantClear acts on that tag, so all six
    // must be initialized before any of the later clears.
    for (VARIANT* pv : { &m_varNames, &m_varValues, &m_varResults, &m_varResetNames, &m_varResetValues,
                         &m_varResetResults })
        VariantInit(pv);
}

CStatsPane::~CStatsPane()
{
    for (VARIANT* pv : { &m_varNames, &m_varValues, &m_varResults, &m_varResetNames, &m_varResetValues,
                         &m_varResetResults })
        VariantClear(pv);
}

void CStatsPane::OnOK()
{
}

void CStatsPane::OnCancel()
{
}

void CStatsPane::BuildStatNames()
{
    for (int i = 0; i < static_cast<int>(m_stats.size()); ++i)
        SetStatName(m_pRows[i].pszName, i);
}

void CStatsPane::SetStatName(CString strName, int nIndex)
{
    m_stats[nIndex].m_strName = strName;
}

void CStatsPane::BuildStatsRequest()
{
    BuildStatsArray(m_stats.data(), static_cast<int>(m_stats.size()), nullptr, &m_varNames);
    ClearReply();
}

void CStatsPane::BuildResetRequest()
{
    int nCount = static_cast<int>(m_stats.size());
    // The values are built only when the names were. Both arrays have one element per record, so
    // name k is paired with the "0" at k.
    if (BuildStatsArray(m_stats.data(), nCount, nullptr, &m_varResetNames))
        BuildStatsArray(m_stats.data(), nCount, "0", &m_varResetValues);
    VariantClear(&m_varResetResults);
}

IDriverServer* CStatsPane::Driver() const
{
    return m_pDoc ? m_pDoc->m_pDriver : nullptr;
}

void CStatsPane::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CDialog::OnShowWindow(bShow, nStatus);
    if (bShow) {
        OnShowPane();
        return;
    }
    StopTimer();
    m_bTimerStarted = FALSE;
}

void CStatsPane::OnShowPane()
{
    StartCycle();
}

void CStatsPane::StartCycle()
{
    // Without a server (while the document reconnects) nothing starts; the
    // next show tries again.
    if (m_bTimerStarted || !Driver())
        return;
    // Set before the first Tick, because a message box opened there pumps messages, and another
    // show arriving meanwhile must not start a second cycle.
    m_bTimerStarted = TRUE;
    Tick();
    // A failed first refresh has shown its message; the timer starts all the same.
    m_nTimer = SetTimer(m_nIDTimer, m_pDoc->m_nRefreshRate, nullptr);
}

void CStatsPane::OnTimer(UINT_PTR nIDEvent)
{
    Tick();
    CDialog::OnTimer(nIDEvent);
}

void CStatsPane::Tick()
{
    if (!Driver()) {
        StopTimer();
        return;
    }
    // The result is not needed here: after a failed refresh the fields still get the records,
    // which hold the values stored before the failure and older ones for the rest.
    RefreshStats();
    ShowStats();
    UpdateData(FALSE);
}

void CStatsPane::StopTimer()
{
    // KillTimer takes the id given to SetTimer, so m_nTimer serves only to tell whether a timer
    // runs. Setting it to 0 makes a repeated stop do nothing.
    if (m_nTimer)
        KillTimer(m_nIDTimer);
    m_nTimer = 0;
}

void CStatsPane::ClearReply()
{
    VariantClear(&m_varValues);
    VariantClear(&m_varResults);
}

BOOL CStatsPane::RefreshStats()
{
    IDriverServer* pDriver = Driver();
    if (!pDriver) {
        StopTimer();
        return FALSE;
    }
    // A new rate reaches the first timer owner that sees the document's flag.
    if (m_pDoc->m_bRefreshRateChanged) {
        // The new interval needs a fresh SetTimer. Clearing the flag afterwards keeps the
        // following ticks from restarting the timer each time.
        StopTimer();
        m_nTimer = SetTimer(m_nIDTimer, m_pDoc->m_nRefreshRate, nullptr);
        m_pDoc->m_bRefreshRateChanged = FALSE;
    }

    HRESULT hr = GetMany(pDriver, StatsObjectId(), m_varNames, &m_varValues, &m_varResults);
    if (IsFailedStatsCall(m_walk, hr)) {
        StopTimer();
        ClearReply();
        // A lost server is said once, on its own path.
        if (!TakeServerLoss(hr))
            OnRefreshFailed(hr);
        return FALSE;
    }
    StatsWalkEnd end = WalkStatsReply(m_varValues, m_varResults, m_pRows, m_stats.data(),
                                      static_cast<int>(m_stats.size()), m_walk);
    // The records hold their own texts by now, so the reply can be released before any message
    // opens, and the next call starts with empty variants.
    ClearReply();
    if (end.bComplete)
        return TRUE;
    // The timer stops before a message opens, so no tick comes while it shows.
    StopTimer();
    // A Strict pane reports every incomplete walk. A Silent one speaks only for these two access
    // errors; for a refused name its timer stops without a message.
    if (m_walk == StatsWalk::Strict)
        AfxMessageBox("Stats Error", MB_OK);
    else if (end.hrAccess == E_INVALIDARG || end.hrAccess == E_OUTOFMEMORY)
        AfxMessageBox("GetPropertyData():  Error retrieving error data", MB_OK);
    return FALSE;
}

void CStatsPane::ResetStats()
{
    IDriverServer* pDriver = Driver();
    if (!pDriver)
        return;
    ResetStatistics(pDriver, StatsObjectId(), m_varResetNames, m_varResetValues, &m_varResetResults,
                    static_cast<int>(m_stats.size()));
}

void CStatsPane::OnRButtonDown(UINT nFlags, CPoint point)
{
    // The menu's commands go through the main window's command routing: the
    // view resets, the document switches the mode.
    CMenu menu;
    CWnd* pOwner = AfxGetMainWnd();
    if (pOwner && menu.LoadMenu(IDR_STATS_MENU)) {
        CMenu* pPopup = menu.GetSubMenu(0);
        CPoint screen = point;
        // The click arrives in client coordinates, but TrackPopupMenu expects screen coordinates.
        ClientToScreen(&screen);
        if (pPopup)
            pPopup->TrackPopupMenu(TPM_RIGHTBUTTON, screen.x, screen.y, pOwner);
    }
    CDialog::OnRButtonDown(nFlags, point);
}

BOOL CStatsPane::OnHelpInfo(HELPINFO* pHelpInfo)
{
    if (pHelpInfo->iContextType != HELPINFO_WINDOW)
        return CDialog::OnHelpInfo(pHelpInfo);
    CWinApp* pApp = AfxGetApp();
    if (pHelpInfo->iCtrlId != 0 && pApp)
        HtmlHelpA(static_cast<HWND>(pHelpInfo->hItemHandle), pApp->m_pszHelpFilePath, HH_HELP_CONTEXT,
                  static_cast<DWORD_PTR>(pHelpInfo->iCtrlId));
    // A window whose control id is 0 opens no help, yet the request counts as handled.
    return TRUE;
}

void CStatsPane::OnTroubleshooting()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp)
        pApp->WinHelp(IDC_TROUBLESHOOTING, HELP_CONTEXT);
}
