/*
 * Carries one DWORD value between a check box and the driver's registry key. Activation opens the
 * key and loads the box from it; deactivation takes the box, writes the value back and closes the
 * key.
 */
#include "setup/PropertyPageOPC.h"
#include "setup/SetupPageSupport.h"
#include "setup/SetupRegistry.h"

namespace {

const char kOpc10Only[] = "OPC10ONLY";

} // namespace

IMPLEMENT_DYNCREATE(CPropertyPageOPC, CPropertyPage)

BEGIN_MESSAGE_MAP(CPropertyPageOPC, CPropertyPage)
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

CPropertyPageOPC::CPropertyPageOPC() : CPropertyPage(IDD), m_hKey(nullptr), m_bOpc10Only(0)
{
}

CPropertyPageOPC::~CPropertyPageOPC()
{
    // A sheet cancelled while this page was in front never left it.
    CloseDriverKey(m_hKey);
}

void CPropertyPageOPC::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_OPC10_ONLY, m_bOpc10Only);
}

BOOL CPropertyPageOPC::OnSetActive()
{
    // A handle still held from an earlier activation would be lost when the open below overwrites
    // m_hKey.
    CloseDriverKey(m_hKey);
    if (OpenDriverKeyForWriting(&m_hKey) == ERROR_SUCCESS) {
        // The read starts from the member, so a missing value or one of another type leaves the
        // box as it was.
        DWORD dwValue = static_cast<DWORD>(m_bOpc10Only);
        QueryDwordValue(kOpc10Only, dwValue);
        m_bOpc10Only = static_cast<int>(dwValue);
    }
    UpdateData(FALSE);
    return CPropertyPage::OnSetActive();
}

BOOL CPropertyPageOPC::OnKillActive()
{
    UpdateData(TRUE);
    // If the key could not be opened, the choice stays in the member only.
    if (m_hKey) {
        SetDwordValue(kOpc10Only, m_bOpc10Only ? 1 : 0);
        CloseDriverKey(m_hKey);
    }
    return CPropertyPage::OnKillActive();
}

LONG CPropertyPageOPC::QueryDwordValue(CString strName, DWORD& dwValue)
{
    return QueryDriverDword(m_hKey, strName, dwValue);
}

LONG CPropertyPageOPC::SetDwordValue(CString strName, DWORD dwValue)
{
    return SetDriverDword(m_hKey, strName, dwValue);
}

BOOL CPropertyPageOPC::OnHelpInfo(HELPINFO* pHelpInfo)
{
    ShowControlHelp(pHelpInfo);
    return TRUE;
}
