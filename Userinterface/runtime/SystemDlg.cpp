/*
 * Shows the driver's own properties in the system pane and opens the global symbol list. The base
 * class fetches the values into m_stats; ShowStats then leads to UpdateDisplay, which copies them
 * into the named members and from there into the fields. The kind of process is asked separately
 * at each show, since it is not a row of the table.
 */
#include "runtime/SystemDlg.h"
#include <iterator>
#include <stdlib.h>
#include "runtime/GlobalSymbolDlg.h"
#include "core/UserInterfaceDoc.h"

namespace {

// The counts have field id 0 because no control shows them; they are requested for
// OnGlobalSymbolList. The order must match kKeptIn.
const StatRow kSystemProperties[] = {
    { "Name", IDC_SYSTEM_NAME, STAT_TEXT },
    { "ProgramPathAndName", IDC_SYSTEM_PROGRAM_PATH, STAT_TEXT },
    { "ChannelCount", 0, STAT_TEXT },
    { "DeviceCount", 0, STAT_TEXT },
    { "DataBlockCount", 0, STAT_TEXT },
};

// The member that keeps each row's value, in row order.
CString CSystemDlg::* const kKeptIn[] = {
    &CSystemDlg::m_strName,         &CSystemDlg::m_strProgramPath, &CSystemDlg::m_strChannelCount,
    &CSystemDlg::m_strDeviceCount,  &CSystemDlg::m_strDataBlockCount,
};

// UpdateDisplay uses one index for both tables, so a row without a member would read past the end
// of kKeptIn.
static_assert(std::size(kKeptIn) == std::size(kSystemProperties), "one member per row");

} // namespace

IMPLEMENT_DYNAMIC(CSystemDlg, CStatsPane)

BEGIN_MESSAGE_MAP(CSystemDlg, CStatsPane)
    ON_BN_CLICKED(IDC_GLOBAL_SYMBOL_LIST, OnGlobalSymbolList)
END_MESSAGE_MAP()

CSystemDlg::CSystemDlg(CWnd* pParent)
    : CStatsPane(IDD, pParent, kSystemProperties, static_cast<int>(std::size(kSystemProperties)), 1,
                 StatsWalk::Silent)
{
}

void CSystemDlg::InitPropertyTable()
{
    BuildStatNames();
}

void CSystemDlg::ReadProperties()
{
    BuildStatsRequest();
}

void CSystemDlg::StoreProperties()
{
    RefreshStats();
}

void CSystemDlg::UpdateDisplay()
{
    // Row 3, "DeviceCount", goes to kKeptIn[3], which is m_strDeviceCount.
    for (size_t i = 0; i < m_stats.size(); ++i)
        this->*kKeptIn[i] = m_stats[i].m_strValue;
    UpdateData(FALSE);
}

void CSystemDlg::DoDataExchange(CDataExchange* pDX)
{
    CStatsPane::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_SYSTEM_NAME, m_strName);
    DDX_Text(pDX, IDC_SYSTEM_PROGRAM_PATH, m_strProgramPath);
    DDX_Text(pDX, IDC_SYSTEM_RUNNING_AS, m_strRunningAs);
    DDX_Control(pDX, IDC_GLOBAL_SYMBOL_LIST, m_btnGlobalSymbolList);
}

long CSystemDlg::StatsObjectId() const
{
    // Object 0 is the driver itself, not a channel, device or block.
    return 0;
}

// Left empty so that a failure on the timer doesn't open a message box at every cycle.
void CSystemDlg::OnRefreshFailed(HRESULT)
{
}

void CSystemDlg::ShowStats()
{
    UpdateDisplay();
}

void CSystemDlg::OnShowPane()
{
    if (!Driver())
        return;
    StartCycle();
    // Asked at every show, never on the timer. A failed refresh may have
    // shown a box, during which the document may have lost its server.
    IDriverServer* pDriver = Driver();
    VARIANT_BOOL bService = VARIANT_FALSE;
    if (pDriver && SUCCEEDED(pDriver->GetIsService(&bService)))
        m_strRunningAs = bService == VARIANT_TRUE ? "Service" : "User process";
    else
        m_strRunningAs.Empty();
    // m_strRunningAs is not among the values that UpdateDisplay copies, so it needs this transfer
    // of its own to reach the field.
    UpdateData(FALSE);
}

void CSystemDlg::OnGlobalSymbolList()
{
    if (!Driver())
        return;
    // The counts of the dialog's rows must be those of the driver now.
    StoreProperties();
    UpdateDisplay();
    CGlobalSymbolDlg dlg(nullptr);
    dlg.m_pDoc = m_pDoc;
    // The properties arrive as text: "12" gives 12, while an empty text gives 0.
    dlg.m_nDeviceCount = static_cast<int>(strtol(m_strDeviceCount, nullptr, 10));
    dlg.m_nBlockCount = static_cast<int>(strtol(m_strDataBlockCount, nullptr, 10));
    dlg.DoModal();
}
