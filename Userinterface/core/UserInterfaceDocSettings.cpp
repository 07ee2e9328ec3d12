// The document's settings: the connection choice from the application
// profile, the default paths and the statistics refresh rate from the server
// machine's registry and the server; the setup sheet that changes them is
// the program's document's (CProgramDoc, shell/).
#include "core/UserInterfaceDocInternal.h"
#include "core/BaseDriverBrowser.h"
#include "server/CallBstr.h"
#include "server/DrvError.h"
#include "core/Registry.h"
#include "core/TemplateStore.h"
#include "resource.h"
#include <vector>

namespace {

// Both limits are valid rates themselves: 10 and 60000 are accepted from the registry, while 9 or
// 60001 leaves the default of 1000.
const UINT kDefaultRefreshRate = 1000;
const UINT kMinRefreshRate = 10;
const UINT kMaxRefreshRate = 60000;
const char kDriverDefaultsKey[] = "DriverDefaults";

// A text value of any length; values of other types as the wrapper reads them.
LONG ReadTextValue(CRegistry& registry, LPCSTR lpszName, CString& strValue)
{
    // Emptied first, so a value that is missing or cannot be read comes back as empty text, not as
    // what the caller's string held before.
    strValue.Empty();
    DWORD dwType = REG_NONE;
    DWORD cbData = 0;
    LONG lResult = RegQueryValueExA(registry.GetKeyValue(), lpszName, nullptr, &dwType, nullptr, &cbData);
    if (lResult != ERROR_SUCCESS)
        return lResult;
    // Text skips this branch because its buffer holds only 128 bytes; REG_NONE is read as text
    // too.
    if (dwType != REG_SZ && dwType != REG_NONE) {
        char szText[128];
        DWORD dwSize = sizeof(szText);
        lResult = registry.ReadValue(lpszName, szText, &dwSize);
        if (lResult == ERROR_SUCCESS)
            strValue = szText;
        return lResult;
    }
    // One zero byte more than the size, since registry text can be stored without its terminator:
    // a value of 6 bytes gets a 7-byte buffer whose last byte stays 0, because the second query is
    // still told 6.
    std::vector<char> data(cbData + 1, '\0');
    lResult = RegQueryValueExA(registry.GetKeyValue(), lpszName, nullptr, &dwType,
                               reinterpret_cast<LPBYTE>(data.data()), &cbData);
    if (lResult == ERROR_SUCCESS)
        strValue = data.data();
    return lResult;
}

// The three default paths: the server's operations and the document's fields.
struct DefaultPathRow {
    HRESULT (STDMETHODCALLTYPE IDriverServer::*get)(BSTR*);
    HRESULT (STDMETHODCALLTYPE IDriverServer::*put)(BSTR);
    CString CUserInterfaceDoc::*field;
};

// Drives both the reading from the server and the writing to it, so a new path needs one row here,
// and another in the list of ReadDefaultPaths, which goes by registry names.
const DefaultPathRow kDefaultPaths[] = {
    { &IDriverServer::GetDefaultConfigPath, &IDriverServer::PutDefaultConfigPath,
      &CUserInterfaceDoc::m_strDefaultConfigPath },
    { &IDriverServer::GetDefaultConfigFileName, &IDriverServer::PutDefaultConfigFileName,
      &CUserInterfaceDoc::m_strDefaultConfigFileName },
    { &IDriverServer::GetDefaultSymbolFileName, &IDriverServer::PutDefaultSymbolFileName,
      &CUserInterfaceDoc::m_strDefaultSymbolFileName },
};

}

void CUserInterfaceDoc::LoadConnectionSettings()
{
    CWinApp* pApp = AfxGetApp();
    CString section = LoadText(IDS_PROFILE_SECTION);
    CString remoteLocal = pApp ? pApp->GetProfileString(section, LoadText(IDS_PROFILE_REMOTE_LOCAL), "0") : "0";
    CString machine = pApp ? pApp->GetProfileString(section, LoadText(IDS_PROFILE_REMOTE_MACHINE), "") : "";
    CString showOnStartup =
        pApp ? pApp->GetProfileString(section, LoadText(IDS_PROFILE_SHOW_ON_STARTUP), "TRUE") : "TRUE";
    // Both comparisons are exact and case-sensitive: only "1" selects the remote server, and
    // "true" in small letters counts as not shown.
    m_bUseRemote = remoteLocal == "1";
    m_strRemoteMachine = machine;
    m_bShowOnStartup = showOnStartup == "TRUE";
}

// Holds one key at a time in m_pRegistry. The object stays allocated even when opening fails, so
// callers run CloseServerKey on either result.
BOOL CUserInterfaceDoc::OpenServerKey(LPCSTR lpszSubKey)
{
    CloseServerKey();
    m_pRegistry = new CRegistry;
    return OpenServerMachineKey(*m_pRegistry, *this, lpszSubKey) == ERROR_SUCCESS;
}

void CUserInterfaceDoc::CloseServerKey()
{
    delete m_pRegistry;
    // Null again, so that a second close, such as the one at the start of OpenServerKey, deletes
    // nothing.
    m_pRegistry = nullptr;
}

void CUserInterfaceDoc::ReadDefaultPaths()
{
    if (OpenServerKey(kDriverDefaultsKey)) {
        const struct {
            UINT nName;
            CString CUserInterfaceDoc::*field;
        } values[] = {
            { IDS_REG_DEFAULT_CONFIG_PATH, &CUserInterfaceDoc::m_strDefaultConfigPath },
            { IDS_REG_DEFAULT_CONFIG_FILE, &CUserInterfaceDoc::m_strDefaultConfigFileName },
            { IDS_REG_DEFAULT_SYMBOL_FILE, &CUserInterfaceDoc::m_strDefaultSymbolFileName },
        };
        // The result is not looked at: an unreadable value leaves its field empty, whereas a key
        // that does not open leaves all three fields as they were.
        for (const auto& value : values)
            ReadTextValue(*m_pRegistry, LoadText(value.nName), this->*value.field);
    }
    CloseServerKey();
}

void CUserInterfaceDoc::ReadStatisticsRefreshRate()
{
    // Set before the attempt, so that a failure at any step below ends with the default.
    m_nRefreshRate = kDefaultRefreshRate;
    int nRate = 0;
    if (OpenServerKey(kDriverDefaultsKey) &&
        m_pRegistry->ReadNumber(LoadText(IDS_REG_REFRESH_RATE), &nRate) == ERROR_SUCCESS &&
        nRate >= static_cast<int>(kMinRefreshRate) && nRate <= static_cast<int>(kMaxRefreshRate))
        m_nRefreshRate = static_cast<UINT>(nRate);
    CloseServerKey();
}

void CUserInterfaceDoc::WriteStatisticsRefreshRate()
{
    if (OpenServerKey(kDriverDefaultsKey)) {
        CString rate;
        rate.Format("%u", m_nRefreshRate);
        if (m_pRegistry->WriteValue(LoadText(IDS_REG_REFRESH_RATE), rate) != ERROR_SUCCESS)
            AfxMessageBox("Unable to write to registry", MB_OK);
    }
    CloseServerKey();
}

void CUserInterfaceDoc::GetServerDefaultPaths()
{
    if (!m_pDriver)
        return;
    CWaitCursor wait;
    for (const DefaultPathRow& row : kDefaultPaths) {
        BSTR bstrPath = nullptr;
        HRESULT hr = (m_pDriver->*row.get)(&bstrPath);
        // Taken before the check, so that a string handed out along with a failure goes through
        // TakeBstr as well.
        CString path = TakeBstr(bstrPath);
        if (FAILED(hr)) {
            ShowDrvError(hr);
            return;
        }
        this->*row.field = path;
    }
}

void CUserInterfaceDoc::SetServerDefaultPaths()
{
    if (!m_pDriver)
        return;
    CWaitCursor wait;
    for (const DefaultPathRow& row : kDefaultPaths) {
        CCallBstr path(this->*row.field);
        HRESULT hr = (m_pDriver->*row.put)(path);
        // The first failure ends the loop with a single message. Nothing is rolled back: if the
        // second row fails, the server keeps the first path just set.
        if (FAILED(hr)) {
            ShowDrvError(hr);
            return;
        }
    }
}

void CUserInterfaceDoc::OnUpdateSetup(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bSetupLocked != 1);
}

