#include "UserInterfaceDoc.h"
#include "BaseDriverBrowser.h"
#include "CallBstr.h"
#include "ChannelObj.h"
#include "ClientFileDialog.h"
#include "ConfigTree.h"
#include "DataBlockObj.h"
#include "DeviceObj.h"
#include "DriverList.h"
#include "DrvError.h"
#include "EventLog.h"
#include "GenericAddDlg.h"
#include "LocalDriverBrowser.h"
#include "LogViewerSink.h"
#include "OLEServerDlg.h"
#include "PropertyPageAdvanced.h"
#include "PropertyPageBrowser.h"
#include "PropertyPageDebug.h"
#include "PropertyPageOPC.h"
#include "PropertyPagePath.h"
#include "Registry.h"
#include "StatusDlg.h"
#include "TemplateStore.h"
#include "TemplatesDlg.h"
#include "TreeImages.h"
#include "UserInterfaceView.h"
#include "resource.h"
#include <vector>

CUserInterfaceDoc* g_pDoc = nullptr;
UINT_PTR g_nServerWatchTimer = 0;
UINT_PTR g_nCyclicRefreshTimer = 0;

namespace {

const UINT_PTR kCyclicRefreshTimer = 6;
const UINT_PTR kServerWatchTimer = 7;
const UINT kDefaultRefreshRate = 1000;
const UINT kMinRefreshRate = 10;
const UINT kMaxRefreshRate = 60000;
const char kDriverDefaultsKey[] = "DriverDefaults";

// The server process is gone, as the RPC layer tells it.
const HRESULT kServerUnavailable = HRESULT_FROM_WIN32(RPC_S_SERVER_UNAVAILABLE);
const HRESULT kServerUnknownInterface = HRESULT_FROM_WIN32(RPC_S_UNKNOWN_IF);

CString LoadText(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text;
}

CString UntitledTitle()
{
    CString title;
    return title.LoadString(AFX_IDS_UNTITLED) ? title : CString("Untitled");
}

// A BSTR the server hands out, as text.
CString TakeBstr(BSTR bstr)
{
    CString text(bstr);
    SysFreeString(bstr);
    return text;
}

// A modal dialog, sheet, file dialog or message box of the program stands:
// each disables the main window, its owner, while it runs.
BOOL IsModalLoopRunning()
{
    CWnd* pMainWnd = AfxGetMainWnd();
    return pMainWnd && pMainWnd->m_hWnd && !pMainWnd->IsWindowEnabled();
}

// Each form view of the document.
template <class Action>
void ForEachFormView(CDocument& doc, Action action)
{
    POSITION position = doc.GetFirstViewPosition();
    while (position) {
        CView* pView = doc.GetNextView(position);
        if (pView->IsKindOf(RUNTIME_CLASS(CUserInterfaceView)))
            action(*static_cast<CUserInterfaceView*>(pView));
    }
}

// The server's count of the changes to its tree; -1 when it gives none.
long ConfigChangeCount(const CUserInterfaceDoc& doc)
{
    long nCount = 0;
    return doc.m_pDriver && doc.m_pDriver->GetConfigChangeCount(&nCount) == S_OK ? nCount : -1;
}

// A change of the tree that a command of the program makes while this
// lives. When the server's count stood where the server watch last saw it,
// the count after the change is taken as seen: the watch rebuilds the tree
// only for the changes of other clients, and what the command left (a new
// object selected with its pane, the branches the user opened) stays.
class COwnChange {
public:
    explicit COwnChange(CUserInterfaceDoc& doc)
        : m_doc(doc), m_bInStep(doc.m_nLastChangeCount != -1 && ConfigChangeCount(doc) == doc.m_nLastChangeCount)
    {
        ++m_doc.m_nOwnChanges;
    }
    ~COwnChange()
    {
        --m_doc.m_nOwnChanges;
        if (m_bInStep)
            m_doc.m_nLastChangeCount = ConfigChangeCount(m_doc);
    }
    COwnChange(const COwnChange&) = delete;
    COwnChange& operator=(const COwnChange&) = delete;

private:
    CUserInterfaceDoc& m_doc;
    const BOOL m_bInStep;
};

CLocalDriverBrowser* LocalDriverBrowser()
{
    if (!g_pDriverBrowser || !g_pDriverBrowser->IsKindOf(RUNTIME_CLASS(CLocalDriverBrowser)))
        return nullptr;
    return static_cast<CLocalDriverBrowser*>(g_pDriverBrowser);
}

// The filter of configuration files: both patterns of the first type name
// the driver's own extension.
CString ConfigFileFilter()
{
    CString filter = LoadText(IDS_CONFIG_FILTER);
    CString code = LoadText(IDS_DRIVER_CODE).Left(3);
    std::string text = static_cast<LPCSTR>(filter);
    size_t nPos = 0;
    for (int i = 0; i < 2; ++i) {
        nPos = text.find("###", nPos);
        if (nPos == std::string::npos)
            break;
        text.replace(nPos, code.GetLength(), static_cast<LPCSTR>(code));
        nPos += 3;
    }
    return text.c_str();
}

// A text value of any length; values of other types as the wrapper reads them.
LONG ReadTextValue(CRegistry& registry, LPCSTR lpszName, CString& strValue)
{
    strValue.Empty();
    DWORD dwType = REG_NONE;
    DWORD cbData = 0;
    LONG lResult = RegQueryValueExA(registry.GetKeyValue(), lpszName, nullptr, &dwType, nullptr, &cbData);
    if (lResult != ERROR_SUCCESS)
        return lResult;
    if (dwType != REG_SZ && dwType != REG_NONE) {
        char szText[128];
        DWORD dwSize = sizeof(szText);
        lResult = registry.ReadValue(lpszName, szText, &dwSize);
        if (lResult == ERROR_SUCCESS)
            strValue = szText;
        return lResult;
    }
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

const DefaultPathRow kDefaultPaths[] = {
    { &IDriverServer::GetDefaultConfigPath, &IDriverServer::PutDefaultConfigPath,
      &CUserInterfaceDoc::m_strDefaultConfigPath },
    { &IDriverServer::GetDefaultConfigFileName, &IDriverServer::PutDefaultConfigFileName,
      &CUserInterfaceDoc::m_strDefaultConfigFileName },
    { &IDriverServer::GetDefaultSymbolFileName, &IDriverServer::PutDefaultSymbolFileName,
      &CUserInterfaceDoc::m_strDefaultSymbolFileName },
};

// One of the Add commands: the server's add under the current parent, the
// list it is then found in, and the tree item and current object it takes.
struct AddOperation {
    int nKind;
    HRESULT (*add)(CUserInterfaceDoc& doc, VARIANT& codes, long& nNewId);
    HRESULT (*list)(CUserInterfaceDoc& doc, VARIANT& ids, VARIANT& names, long& nCount);
    HTREEITEM (*take)(CUserInterfaceDoc& doc, const CString& strName, long nId);
};

// No property values go with an add: the server gives the new object its defaults.
VARIANT NoValues()
{
    VARIANT empty;
    VariantInit(&empty);
    return empty;
}

const AddOperation kAddChannel = {
    KIND_CHANNEL,
    [](CUserInterfaceDoc& doc, VARIANT& codes, long& nNewId) {
        return doc.m_pDriver->AddChannel(NoValues(), NoValues(), &codes, &nNewId);
    },
    [](CUserInterfaceDoc& doc, VARIANT& ids, VARIANT& names, long& nCount) {
        return doc.m_pDriver->GetChannels(&ids, &names, &nCount);
    },
    [](CUserInterfaceDoc& doc, const CString& strName, long nId) {
        g_pDriverBrowser->AddChannel(strName, nId);
        doc.m_pCurChannel->SetId(nId);
        return doc.m_pCurChannel->m_hItem;
    },
};

const AddOperation kAddDevice = {
    KIND_DEVICE,
    [](CUserInterfaceDoc& doc, VARIANT& codes, long& nNewId) {
        return doc.m_pDriver->AddDevice(doc.m_pCurChannel->GetId(), NoValues(), NoValues(), &codes, &nNewId);
    },
    [](CUserInterfaceDoc& doc, VARIANT& ids, VARIANT& names, long& nCount) {
        return doc.m_pDriver->GetDevices(doc.m_pCurChannel->GetId(), &ids, &names, &nCount);
    },
    [](CUserInterfaceDoc& doc, const CString& strName, long nId) {
        g_pDriverBrowser->AddDevice(doc.m_pCurChannel->GetId(), strName, nId);
        doc.m_pCurDevice->SetId(nId);
        return doc.m_pCurDevice->m_hItem;
    },
};

const AddOperation kAddDataBlock = {
    KIND_DATABLOCK,
    [](CUserInterfaceDoc& doc, VARIANT& codes, long& nNewId) {
        return doc.m_pDriver->AddDataBlock(doc.m_pCurDevice->GetId(), NoValues(), NoValues(), &codes, &nNewId);
    },
    [](CUserInterfaceDoc& doc, VARIANT& ids, VARIANT& names, long& nCount) {
        return doc.m_pDriver->GetDataBlocks(doc.m_pCurDevice->GetId(), &ids, &names, &nCount);
    },
    [](CUserInterfaceDoc& doc, const CString& strName, long nId) {
        g_pDriverBrowser->AddDataBlock(doc.m_pCurDevice->GetId(), strName, nId);
        doc.m_pCurDataBlock->SetId(nId);
        return doc.m_pCurDataBlock->m_hItem;
    },
};

void RunAdd(CUserInterfaceDoc& doc, const AddOperation& operation)
{
    if (!doc.m_pDriver || !g_pDriverBrowser)
        return;
    COwnChange change(doc);
    const int nSavedKind = doc.m_nCurObjKind;
    doc.m_nCurObjKind = operation.nKind;
    doc.m_bTreeLoaded = FALSE;

    VARIANT codes;
    VariantInit(&codes);
    long nNewId = 0;
    HRESULT hr;
    {
        CWaitCursor wait;
        hr = operation.add(doc, codes, nNewId);
    }
    VariantClear(&codes);
    // Refused or not, the add is over: the tree may refill itself again.
    doc.m_bTreeLoaded = TRUE;
    if (FAILED(hr)) {
        ShowDrvError(hr);
        doc.m_nCurObjKind = nSavedKind;
        return;
    }

    VARIANT ids, names;
    VariantInit(&ids);
    VariantInit(&names);
    long nCount = 0;
    {
        CWaitCursor wait;
        hr = operation.list(doc, ids, names, nCount);
    }
    if (FAILED(hr)) {
        ShowDrvError(hr);
        doc.m_nCurObjKind = nSavedKind;
        return;
    }
    // The entry with the id the server gave the new object; the last one
    // listed only when that id is not among them.
    BOOL bFound = FALSE;
    BOOL bAny = FALSE;
    long nId = 0;
    CString strName;
    for (long i = 0; i < nCount && !bFound; ++i) {
        long nEntryId = 0;
        CString strEntryName;
        if (FAILED(ReadListEntry(ids, names, i, nEntryId, strEntryName)))
            continue;
        bAny = TRUE;
        nId = nEntryId;
        strName = strEntryName;
        bFound = nEntryId == nNewId;
    }
    VariantClear(&ids);
    VariantClear(&names);
    if (!bAny) {
        doc.m_nCurObjKind = nSavedKind;
        return;
    }

    HTREEITEM hItem = operation.take(doc, strName, nId);
    CTreeCtrl* pTree = GetConfigTree();
    if (pTree && pTree->m_hWnd && hItem) {
        pTree->EnsureVisible(hItem);
        pTree->SelectItem(hItem);
    }
}

// Delete, by the kind of the selected object: the question, the server's
// delete, and the id of the object.
struct DeleteOperation {
    UINT nQuestion;
    HRESULT (*remove)(CUserInterfaceDoc& doc);
    long (*id)(CUserInterfaceDoc& doc);
};

const DeleteOperation kDeletes[] = {
    { IDS_DELETE_CHANNEL,
      [](CUserInterfaceDoc& doc) { return doc.m_pDriver->DeleteChannel(doc.m_pCurChannel->GetId()); },
      [](CUserInterfaceDoc& doc) { return doc.m_pCurChannel->GetId(); } },
    { IDS_DELETE_DEVICE,
      [](CUserInterfaceDoc& doc) {
          return doc.m_pDriver->DeleteDevice(doc.m_pCurChannel->GetId(), doc.m_pCurDevice->GetId());
      },
      [](CUserInterfaceDoc& doc) { return doc.m_pCurDevice->GetId(); } },
    { IDS_DELETE_DATABLOCK,
      [](CUserInterfaceDoc& doc) {
          return doc.m_pDriver->DeleteDataBlock(doc.m_pCurDevice->GetId(), doc.m_pCurDataBlock->GetId());
      },
      [](CUserInterfaceDoc& doc) { return doc.m_pCurDataBlock->GetId(); } },
};

}

IMPLEMENT_DYNCREATE(CUserInterfaceDoc, COleServerDoc)

BEGIN_MESSAGE_MAP(CUserInterfaceDoc, COleServerDoc)
    ON_COMMAND(ID_FILE_NEW, OnFileNew)
    ON_UPDATE_COMMAND_UI(ID_FILE_NEW, OnUpdateFileNew)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
    ON_UPDATE_COMMAND_UI(ID_FILE_OPEN, OnUpdateFileOpen)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
    ON_COMMAND(ID_CONFIG_MODE, OnConfigMode)
    ON_UPDATE_COMMAND_UI(ID_CONFIG_MODE, OnUpdateConfigMode)
    ON_COMMAND(ID_STATS_MODE, OnStatsMode)
    ON_UPDATE_COMMAND_UI(ID_STATS_MODE, OnUpdateStatsMode)
    ON_COMMAND(ID_TEMPLATES, OnTemplates)
    ON_UPDATE_COMMAND_UI(ID_TEMPLATES, OnUpdateTemplates)
    ON_COMMAND(ID_SETUP, OnSetup)
    ON_UPDATE_COMMAND_UI(ID_SETUP, OnUpdateSetup)
    ON_COMMAND(ID_OLE_SERVER, OnOleServer)
    ON_UPDATE_COMMAND_UI(ID_OLE_SERVER, OnUpdateOleServer)
    ON_COMMAND(ID_START, OnStart)
    ON_UPDATE_COMMAND_UI(ID_START, OnUpdateStart)
    ON_COMMAND(ID_STOP, OnStop)
    ON_UPDATE_COMMAND_UI(ID_STOP, OnUpdateStop)
    ON_COMMAND(ID_REFRESH_ONLINE_STATE, OnRefreshOnlineState)
    ON_COMMAND(ID_CYCLIC_TREE_REFRESH, OnCyclicTreeRefresh)
    ON_UPDATE_COMMAND_UI(ID_CYCLIC_TREE_REFRESH, OnUpdateCyclicTreeRefresh)
    ON_COMMAND(ID_ADD_CHANNEL, OnAddChannel)
    ON_UPDATE_COMMAND_UI(ID_ADD_CHANNEL, OnUpdateAddChannel)
    ON_COMMAND(ID_ADD_DEVICE, OnAddDevice)
    ON_UPDATE_COMMAND_UI(ID_ADD_DEVICE, OnUpdateAddDevice)
    ON_COMMAND(ID_ADD_DATABLOCK, OnAddDataBlock)
    ON_UPDATE_COMMAND_UI(ID_ADD_DATABLOCK, OnUpdateAddDataBlock)
    ON_COMMAND(ID_COPY_DEVICE, OnCopyDevice)
    ON_UPDATE_COMMAND_UI(ID_COPY_DEVICE, OnUpdateCopyDevice)
    ON_COMMAND(ID_DELETE, OnDelete)
    ON_UPDATE_COMMAND_UI(ID_DELETE, OnUpdateDelete)
    ON_COMMAND(ID_MODIFY, OnModify)
    ON_UPDATE_COMMAND_UI(ID_MODIFY, OnUpdateModify)
END_MESSAGE_MAP()

CUserInterfaceDoc::CUserInterfaceDoc()
    : m_bConfigMode(TRUE),
      m_nCurObjKind(KIND_ROOT),
      m_bDriverRunning(FALSE),
      m_bConnectedLocal(FALSE),
      m_bConfigLocked(FALSE),
      m_nLastChangeCount(-1),
      m_nOwnChanges(0),
      m_pRegistry(nullptr),
      m_bShowOnStartup(FALSE),
      m_bUseRemote(FALSE),
      m_bRestoreOnFail(FALSE),
      m_bSavedConnectedLocal(FALSE),
      m_bSavedShowOnStartup(FALSE),
      m_bSavedUseRemote(FALSE),
      m_pStatusDlg(nullptr),
      m_pChannelTemplate(nullptr),
      m_pDeviceTemplate(nullptr),
      m_pDataBlockTemplate(nullptr),
      m_pCurChannel(nullptr),
      m_pCurDevice(nullptr),
      m_pCurDataBlock(nullptr),
      m_pDriver(nullptr),
      m_pLogSource(nullptr),
      m_pEventLog(nullptr),
      m_nRefreshRate(0),
      m_bRefreshRateChanged(FALSE),
      m_bTreeHasButtons(FALSE),
      m_bTreeHasLines(FALSE),
      m_bTreeLinesAtRoot(FALSE),
      m_nChannelInsertMode(0),
      m_bTreeLoaded(FALSE),
      m_bCanAddChannel(FALSE),
      m_bCanAddDevice(FALSE),
      m_bCanAddDataBlock(FALSE),
      m_bCanCopyDevice(FALSE),
      m_bCanModify(FALSE),
      m_bCanDelete(FALSE),
      m_bLocalEdit(FALSE),
      m_bCyclicRefresh(FALSE),
      m_bSetupLocked(FALSE)
{
    LoadConnectionSettings();

    // Hidden until a connection attempt tells its progress in it.
    m_pStatusDlg = new CStatusDlg;
    m_pStatusDlg->Create(CStatusDlg::IDD);

    m_pChannelTemplate = new CChannelObj;
    m_pDeviceTemplate = new CDeviceObj;
    m_pDataBlockTemplate = new CDataBlockObj;
    m_pCurChannel = new CChannelObj;
    m_pCurDevice = new CDeviceObj;
    m_pCurDataBlock = new CDataBlockObj;
    m_pCurChannel->m_pHost = this;
    m_pCurDevice->m_pHost = this;
    m_pCurDataBlock->m_pHost = this;

    m_pEventLog = new CEventLog(LoadText(IDS_DRIVER_CODE));
    SetDrvErrorLog(m_pEventLog);
}

CUserInterfaceDoc::~CUserInterfaceDoc()
{
    delete m_pChannelTemplate;
    delete m_pDeviceTemplate;
    delete m_pDataBlockTemplate;
    delete m_pCurChannel;
    delete m_pCurDevice;
    delete m_pCurDataBlock;
    if (m_pStatusDlg) {
        m_pStatusDlg->DestroyWindow();
        delete m_pStatusDlg;
    }
    SetDrvErrorLog(nullptr);
    delete m_pEventLog;
    if (m_pDriver)
        m_pDriver->Release();
    if (m_pLogSource)
        m_pLogSource->Release();
}

void CUserInterfaceDoc::CommitPendingEdit()
{
    ForEachFormView(*this, [](CUserInterfaceView& view) { view.CommitPendingEdit(); });
}

CUserInterfaceDoc* CUserInterfaceDoc::FromMainWnd()
{
    CWnd* pMainWnd = AfxGetMainWnd();
    if (!pMainWnd || !pMainWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
        return nullptr;
    CDocument* pDoc = static_cast<CFrameWnd*>(pMainWnd)->GetActiveDocument();
    if (!pDoc || !pDoc->IsKindOf(RUNTIME_CLASS(CUserInterfaceDoc)))
        return nullptr;
    return static_cast<CUserInterfaceDoc*>(pDoc);
}

BOOL CUserInterfaceDoc::OnNewDocument()
{
    if (!COleServerDoc::OnNewDocument())
        return FALSE;
    if (RunServerDialog() != IDOK)
        return FALSE;
    ReadChannelDefaults();
    ReadDeviceDefaults();
    ReadDataBlockDefaults();
    ReadDefaultPaths();
    ReadStatisticsRefreshRate();
    return TRUE;
}

int CUserInterfaceDoc::RunServerDialog()
{
    COLEServerDlg dialog;
    dialog.m_pDoc = this;
    return static_cast<int>(dialog.DoModal());
}

BOOL CUserInterfaceDoc::OnOpenDocument(LPCSTR lpszPathName)
{
    OnConfigMode();
    if (!m_pDriver)
        return FALSE;

    COwnChange change(*this);
    HRESULT hr;
    {
        CWaitCursor wait;
        CCallBstr path(lpszPathName);
        hr = m_pDriver->OpenConfiguration(path);
    }
    if (FAILED(hr)) {
        ShowDrvError(hr);
        return FALSE;
    }
    CString strName;
    if (!AskConfigFileName(strName))
        return FALSE;
    TakeConfigFileName(strName);
    RebuildTree();

    VARIANT_BOOL bRunning = VARIANT_FALSE;
    if (m_pDriver && m_pDriver->GetRunning(&bRunning) == S_OK)
        m_bDriverRunning = bRunning != VARIANT_FALSE;
    return TRUE;
}

// Without a server (a reconnection that found none) nothing is asked.
BOOL CUserInterfaceDoc::SaveModified()
{
    return QuerySaveConfiguration(TRUE);
}

BOOL CUserInterfaceDoc::QuerySaveConfiguration(BOOL bGoOnWhenUnknown)
{
    if (!m_pDriver)
        return bGoOnWhenUnknown;
    VARIANT_BOOL bSaved = VARIANT_TRUE;
    HRESULT hr;
    {
        CWaitCursor wait;
        hr = m_pDriver->GetSaved(&bSaved);
    }
    if (FAILED(hr)) {
        ShowDrvError(hr);
        return bGoOnWhenUnknown;
    }
    if (bSaved != VARIANT_FALSE)
        return TRUE;

    switch (AfxMessageBox(IDS_SAVE_CHANGES, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDCANCEL:
        return FALSE;
    case IDNO:
        return TRUE;
    default:
        break;
    }
    OnFileSave();
    // A save that failed or was cancelled leaves the changes unsaved: the
    // command that asked must not discard them.
    if (!m_pDriver)
        return FALSE;
    {
        CWaitCursor wait;
        hr = m_pDriver->GetSaved(&bSaved);
    }
    if (FAILED(hr)) {
        ShowDrvError(hr);
        return FALSE;
    }
    return bSaved != VARIANT_FALSE;
}

BOOL CUserInterfaceDoc::AskConfigFileName(CString& strName)
{
    BSTR bstrName = nullptr;
    HRESULT hr;
    {
        CWaitCursor wait;
        hr = m_pDriver->GetConfigFileName(&bstrName);
    }
    strName = TakeBstr(bstrName);
    if (FAILED(hr)) {
        ShowDrvError(hr);
        return FALSE;
    }
    return TRUE;
}

void CUserInterfaceDoc::TakeConfigFileName(const CString& strName)
{
    if (strName.IsEmpty()) {
        m_strPathName.Empty();
        SetTitle(UntitledTitle());
    } else {
        SetPathName(strName);
    }
}

void CUserInterfaceDoc::LoadConnectionSettings()
{
    CWinApp* pApp = AfxGetApp();
    CString section = LoadText(IDS_PROFILE_SECTION);
    CString remoteLocal = pApp ? pApp->GetProfileString(section, LoadText(IDS_PROFILE_REMOTE_LOCAL), "0") : "0";
    CString machine = pApp ? pApp->GetProfileString(section, LoadText(IDS_PROFILE_REMOTE_MACHINE), "") : "";
    CString showOnStartup =
        pApp ? pApp->GetProfileString(section, LoadText(IDS_PROFILE_SHOW_ON_STARTUP), "TRUE") : "TRUE";
    m_bUseRemote = remoteLocal == "1";
    m_strRemoteMachine = machine;
    m_bShowOnStartup = showOnStartup == "TRUE";
}

BOOL CUserInterfaceDoc::OpenServerKey(LPCSTR lpszSubKey)
{
    CloseServerKey();
    m_pRegistry = new CRegistry;
    return OpenServerMachineKey(*m_pRegistry, *this, lpszSubKey) == ERROR_SUCCESS;
}

void CUserInterfaceDoc::CloseServerKey()
{
    delete m_pRegistry;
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
        for (const auto& value : values)
            ReadTextValue(*m_pRegistry, LoadText(value.nName), this->*value.field);
    }
    CloseServerKey();
}

void CUserInterfaceDoc::ReadStatisticsRefreshRate()
{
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
        if (FAILED(hr)) {
            ShowDrvError(hr);
            return;
        }
    }
}

void CUserInterfaceDoc::StartServerWatchTimer()
{
    CWnd* pMainWnd = AfxGetMainWnd();
    if (!pMainWnd || !pMainWnd->m_hWnd)
        return;
    if (g_nServerWatchTimer)
        pMainWnd->KillTimer(g_nServerWatchTimer);
    g_nServerWatchTimer = pMainWnd->SetTimer(kServerWatchTimer, m_nRefreshRate, ServerWatchTimerProc);
}

void CUserInterfaceDoc::StopServerWatchTimer()
{
    CWnd* pMainWnd = AfxGetMainWnd();
    if (g_nServerWatchTimer && pMainWnd && pMainWnd->m_hWnd)
        pMainWnd->KillTimer(g_nServerWatchTimer);
    g_nServerWatchTimer = 0;
}

void CALLBACK CUserInterfaceDoc::ServerWatchTimerProc(HWND, UINT, UINT_PTR, DWORD)
{
    CUserInterfaceDoc* pDoc = FromMainWnd();
    if (pDoc)
        pDoc->ServerWatchTick();
}

void CUserInterfaceDoc::ServerWatchTick()
{
    if (!m_pDriver)
        return;
    VARIANT_BOOL bRunning = VARIANT_FALSE;
    HRESULT hr = m_pDriver->GetRunning(&bRunning);
    if (hr == kServerUnavailable || hr == kServerUnknownInterface) {
        // A dialog of another command may hold the server or the current
        // objects: the new connection waits until it has closed.
        if (!IsModalLoopRunning())
            Reconnect();
        return;
    }
    if (hr != S_OK)
        return;

    m_bDriverRunning = bRunning != VARIANT_FALSE;
    VARIANT_BOOL bLocked = VARIANT_FALSE;
    m_bConfigLocked = m_pDriver->GetConfigLocked(&bLocked) == S_OK && bLocked == VARIANT_TRUE;
    long nCount = 0;
    if (m_pDriver->GetConfigChangeCount(&nCount) != S_OK)
        return;
    if (m_nLastChangeCount == -1) {
        m_nLastChangeCount = nCount;
        return;
    }
    // A reload moves the current objects: not under a dialog that works on
    // them. Nor while a command of the program changes the tree or a fill
    // runs: a call out of process runs the timers while it waits, and a
    // reload then would fill the tree inside the fill under way. The count
    // stays, so a later tick reloads what another client changed.
    if (nCount == m_nLastChangeCount || IsModalLoopRunning() || m_nOwnChanges > 0 || m_bTreeLoaded != TRUE)
        return;
    CommitPendingEdit();
    RebuildTree();
    m_nLastChangeCount = nCount;
}

void CUserInterfaceDoc::Reconnect()
{
    // An edit still in a pane field belongs to an object of the lost
    // server: it goes nowhere, least of all to an object of the new one.
    ForEachFormView(*this, [](CUserInterfaceView& view) { view.ForgetPaneObjects(); });
    StopServerWatchTimer();
    // The cyclic refresh would ask the server for the old tree's objects.
    StopCyclicRefreshTimer();
    // The proxy of a server that is gone is not called again: while the
    // message stands, the panes' timers find no server rather than a failing one.
    m_pDriver = nullptr;
    m_bConnectedLocal = FALSE;
    m_strConnectedMachine.Empty();
    AfxMessageBox("The RARIRU server background process is unavailable!\r\nPress OK to reconnect...",
                  MB_OK | MB_ICONEXCLAMATION);
    if (!OnNewDocument()) {
        if (CWnd* pMainWnd = AfxGetMainWnd())
            pMainWnd->PostMessage(WM_CLOSE);
        return;
    }
    RenewLogSink();
    // The base's new document emptied the path: the new server's file it is.
    CString strName;
    if (AskConfigFileName(strName))
        TakeConfigFileName(strName);
    m_nLastChangeCount = -1;
    RebuildTree();
    if (CWnd* pMainWnd = AfxGetMainWnd())
        pMainWnd->SetActiveWindow();
    StartServerWatchTimer();
    if (m_bCyclicRefresh)
        StartCyclicRefreshTimer();
}

void CUserInterfaceDoc::RenewLogSink()
{
    // A sink on the log source in force serves on; its subscription stays.
    if (g_pLogViewerSink && g_pLogViewerSink->GetLogSource() == m_pLogSource)
        return;
    CLogViewerSink* pSink = CLogViewerSink::Create(m_pLogSource);
    // The earlier sink's source may no longer answer: a failing Unadvise
    // does not keep it, and no call from that source reaches it afterwards.
    if (CLogViewerSink* pOldSink = g_pLogViewerSink) {
        pOldSink->Unadvise();
        CoDisconnectObject(static_cast<ILogViewerSink*>(pOldSink), 0);
        delete pOldSink;
    }
    g_pLogViewerSink = pSink;
}

void CUserInterfaceDoc::RebuildTree()
{
    if (!g_pDriverBrowser)
        return;
    g_pDriverBrowser->ClearTree();
    ReloadTree();
    SelectTreeRoot();
}

void CUserInterfaceDoc::SelectTreeRoot()
{
    CTreeCtrl* pTree = GetConfigTree();
    if (!pTree || !pTree->m_hWnd)
        return;
    HTREEITEM hRoot = pTree->GetRootItem();
    if (!hRoot)
        return;
    pTree->SelectItem(hRoot);
    if (HTREEITEM hFirstChild = pTree->GetChildItem(hRoot)) {
        pTree->EnsureVisible(hFirstChild);
        pTree->SelectItem(hRoot);
    }
}

void CUserInterfaceDoc::OnFileNew()
{
    if (!m_pDriver || !QuerySaveConfiguration(FALSE))
        return;
    OnConfigMode();
    CTreeCtrl* pTree = GetConfigTree();
    if (pTree && pTree->m_hWnd && pTree->GetRootItem())
        pTree->SelectItem(pTree->GetRootItem());

    COwnChange change(*this);
    HRESULT hr;
    {
        CWaitCursor wait;
        hr = m_pDriver->NewConfiguration();
    }
    if (FAILED(hr)) {
        ShowDrvError(hr);
        return;
    }
    m_strPathName.Empty();
    CString strName;
    if (!AskConfigFileName(strName))
        return;
    TakeConfigFileName(strName);
    RebuildTree();
}

void CUserInterfaceDoc::OnUpdateFileNew(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bConfigLocked != 1);
}

BOOL CUserInterfaceDoc::ChooseConfigFile(BOOL bOpen, CString& strPath)
{
    DWORD dwFlags = bOpen ? OFN_FILEMUSTEXIST | OFN_HIDEREADONLY : OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    CClientFileDialog dialog(bOpen, LoadText(IDS_DRIVER_CODE),
                             m_strDefaultConfigFileName.IsEmpty() ? nullptr : static_cast<LPCSTR>(m_strDefaultConfigFileName),
                             dwFlags, ConfigFileFilter(), nullptr);
    if (!m_strDefaultConfigPath.IsEmpty())
        dialog.m_ofn.lpstrInitialDir = m_strDefaultConfigPath;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    strPath = dialog.GetPathName();
    return TRUE;
}

void CUserInterfaceDoc::OnFileOpen()
{
    if (!m_pDriver || !QuerySaveConfiguration(FALSE))
        return;
    CString strPath;
    if (ChooseConfigFile(TRUE, strPath))
        OnOpenDocument(strPath);
}

void CUserInterfaceDoc::OnUpdateFileOpen(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bConfigLocked != 1);
}

void CUserInterfaceDoc::OnFileSave()
{
    if (!m_pDriver)
        return;
    // A local configuration without a file of its own is saved under a
    // name the user chooses; a remote server's path lies on its machine.
    if (!m_bUseRemote) {
        DWORD dwAttributes = m_strPathName.IsEmpty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesA(m_strPathName);
        if (dwAttributes == INVALID_FILE_ATTRIBUTES || (dwAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            OnFileSaveAs();
            return;
        }
    }
    HRESULT hr;
    {
        CWaitCursor wait;
        COwnChange change(*this);
        hr = m_pDriver->SaveConfiguration();
    }
    if (FAILED(hr))
        ShowDrvError(hr);
}

void CUserInterfaceDoc::OnFileSaveAs()
{
    if (!m_pDriver)
        return;
    CString strPath;
    if (!ChooseConfigFile(FALSE, strPath))
        return;
    HRESULT hr;
    {
        CWaitCursor wait;
        COwnChange change(*this);
        CCallBstr path(strPath);
        hr = m_pDriver->SaveConfigurationAs(path);
    }
    if (FAILED(hr)) {
        ShowDrvError(hr);
        return;
    }
    CString strName;
    if (!AskConfigFileName(strName))
        return;
    if (strName.IsEmpty())
        SetTitle(UntitledTitle());
    else
        SetPathName(strName);
}

void CUserInterfaceDoc::OnConfigMode()
{
    m_bConfigMode = TRUE;
    UpdateAllViews(nullptr);
}

void CUserInterfaceDoc::OnUpdateConfigMode(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(m_bConfigMode != 0);
}

void CUserInterfaceDoc::OnStatsMode()
{
    m_bConfigMode = FALSE;
    UpdateAllViews(nullptr);
}

void CUserInterfaceDoc::OnUpdateStatsMode(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(m_bConfigMode == 0);
}

void CUserInterfaceDoc::OnTemplates()
{
    CTemplatesDlg dialog(nullptr);
    dialog.m_pDoc = this;
    dialog.DoModal();
}

void CUserInterfaceDoc::OnUpdateTemplates(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bSetupLocked != 1);
}

void CUserInterfaceDoc::OnSetup()
{
    CPropertySheet sheet(AFX_IDS_APP_TITLE);
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.m_psh.dwFlags &= ~PSH_HASHELP;
    CPropertyPageBrowser browserPage;
    CPropertyPagePath pathPage;
    CPropertyPageAdvanced advancedPage;
    CPropertyPageOPC opcPage;
    CPropertyPageDebug debugPage;

    browserPage.m_bHasButtons = m_bTreeHasButtons;
    browserPage.m_bHasLines = m_bTreeHasLines;
    browserPage.m_bLinesAtRoot = m_bTreeLinesAtRoot;
    browserPage.m_nRefreshRate = m_nRefreshRate;
    GetServerDefaultPaths();
    pathPage.m_strConfigPath = m_strDefaultConfigPath;
    pathPage.m_strConfigFileName = m_strDefaultConfigFileName;
    pathPage.m_strSymbolFileName = m_strDefaultSymbolFileName;
    debugPage.m_pDriver = m_pDriver;

    CPropertyPage* pages[] = { &browserPage, &pathPage, &advancedPage, &opcPage, &debugPage };
    for (CPropertyPage* pPage : pages) {
        pPage->m_psp.dwFlags &= ~PSP_HASHELP;
        sheet.AddPage(pPage);
    }
    if (sheet.DoModal() != IDOK)
        return;

    if (browserPage.m_nRefreshRate != m_nRefreshRate) {
        m_nRefreshRate = browserPage.m_nRefreshRate;
        m_bRefreshRateChanged = TRUE;
        WriteStatisticsRefreshRate();
    }

    const struct {
        DWORD dwStyle;
        BOOL bOn;
        BOOL CUserInterfaceDoc::*flag;
    } styles[] = {
        { TVS_HASBUTTONS, browserPage.m_bHasButtons, &CUserInterfaceDoc::m_bTreeHasButtons },
        { TVS_HASLINES, browserPage.m_bHasLines, &CUserInterfaceDoc::m_bTreeHasLines },
        { TVS_LINESATROOT, browserPage.m_bLinesAtRoot, &CUserInterfaceDoc::m_bTreeLinesAtRoot },
    };
    for (const auto& style : styles) {
        if (g_pDriverBrowser)
            g_pDriverBrowser->SetTreeStyle(style.dwStyle, style.bOn != 0);
        this->*style.flag = style.bOn != 0;
    }

    const struct {
        const CString& page;
        CString CUserInterfaceDoc::*field;
    } paths[] = {
        { pathPage.m_strConfigPath, &CUserInterfaceDoc::m_strDefaultConfigPath },
        { pathPage.m_strConfigFileName, &CUserInterfaceDoc::m_strDefaultConfigFileName },
        { pathPage.m_strSymbolFileName, &CUserInterfaceDoc::m_strDefaultSymbolFileName },
    };
    BOOL bPathChanged = FALSE;
    for (const auto& path : paths) {
        if (this->*path.field == path.page)
            continue;
        this->*path.field = path.page;
        bPathChanged = TRUE;
    }
    if (bPathChanged)
        SetServerDefaultPaths();
}

void CUserInterfaceDoc::OnUpdateSetup(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bSetupLocked != 1);
}

void CUserInterfaceDoc::OnOleServer()
{
    // The tree's objects belong to the connection in force until the tree
    // has been rebuilt: no cyclic refresh asks a new server about them.
    StopCyclicRefreshTimer();
    if (!OnNewDocument()) {
        if (CWnd* pMainWnd = AfxGetMainWnd())
            pMainWnd->PostMessage(WM_CLOSE);
        return;
    }
    RenewLogSink();

    m_strPathName.Empty();
    CString strName;
    if (m_pDriver && AskConfigFileName(strName)) {
        TakeConfigFileName(strName);
        m_nLastChangeCount = -1;
        RebuildTree();
        StartServerWatchTimer();
    }
    if (m_bCyclicRefresh)
        StartCyclicRefreshTimer();
}

void CUserInterfaceDoc::OnUpdateOleServer(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void CUserInterfaceDoc::OnStart()
{
    m_bDriverRunning = TRUE;
    if (!m_pDriver)
        return;
    HRESULT hr;
    {
        CWaitCursor wait;
        hr = m_pDriver->StartDriver();
    }
    if (FAILED(hr))
        ShowDrvError(hr);
    UpdateAllViews(nullptr);
}

void CUserInterfaceDoc::OnUpdateStart(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(m_bDriverRunning == 1);
}

void CUserInterfaceDoc::OnStop()
{
    m_bDriverRunning = FALSE;
    if (!m_pDriver)
        return;
    HRESULT hr;
    {
        CWaitCursor wait;
        hr = m_pDriver->StopDriver();
    }
    if (FAILED(hr))
        ShowDrvError(hr);
}

void CUserInterfaceDoc::OnUpdateStop(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(m_bDriverRunning == 0);
}

void CUserInterfaceDoc::OnRefreshOnlineState()
{
    CLocalDriverBrowser* pBrowser = LocalDriverBrowser();
    if (m_pDriver && pBrowser)
        pBrowser->RefreshStateImages();
}

void CUserInterfaceDoc::StartCyclicRefreshTimer()
{
    CWnd* pMainWnd = AfxGetMainWnd();
    if (!pMainWnd || !pMainWnd->m_hWnd)
        return;
    g_nCyclicRefreshTimer = pMainWnd->SetTimer(kCyclicRefreshTimer, m_nRefreshRate, CyclicRefreshTimerProc);
}

void CUserInterfaceDoc::StopCyclicRefreshTimer()
{
    CWnd* pMainWnd = AfxGetMainWnd();
    if (g_nCyclicRefreshTimer && pMainWnd && pMainWnd->m_hWnd)
        pMainWnd->KillTimer(g_nCyclicRefreshTimer);
    g_nCyclicRefreshTimer = 0;
}

void CALLBACK CUserInterfaceDoc::CyclicRefreshTimerProc(HWND, UINT, UINT_PTR, DWORD)
{
    CUserInterfaceDoc* pDoc = FromMainWnd();
    if (pDoc)
        pDoc->OnRefreshOnlineState();
}

void CUserInterfaceDoc::OnCyclicTreeRefresh()
{
    if (!m_bCyclicRefresh) {
        m_bCyclicRefresh = TRUE;
        StartCyclicRefreshTimer();
        return;
    }
    StopCyclicRefreshTimer();
    m_bCyclicRefresh = FALSE;
    CLocalDriverBrowser* pBrowser = LocalDriverBrowser();
    if (m_pDriver && pBrowser)
        pBrowser->RefreshEnableImages();
}

void CUserInterfaceDoc::OnUpdateCyclicTreeRefresh(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(m_bCyclicRefresh != 0);
}

void CUserInterfaceDoc::OnAddChannel()
{
    RunAdd(*this, kAddChannel);
}

void CUserInterfaceDoc::OnUpdateAddChannel(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bConfigLocked == 0 && m_bCanAddChannel == 1);
}

void CUserInterfaceDoc::OnAddDevice()
{
    RunAdd(*this, kAddDevice);
}

void CUserInterfaceDoc::OnUpdateAddDevice(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bConfigLocked == 0 && m_bCanAddDevice == 1);
}

void CUserInterfaceDoc::OnAddDataBlock()
{
    RunAdd(*this, kAddDataBlock);
}

void CUserInterfaceDoc::OnUpdateAddDataBlock(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bConfigLocked == 0 && m_bCanAddDataBlock == 1);
}

void CUserInterfaceDoc::OnCopyDevice()
{
    const int nSavedKind = m_nCurObjKind;
    m_nCurObjKind = KIND_DEVICE;
    CGenericAddDlg dialog(nullptr);
    dialog.m_pDoc = this;
    dialog.m_nMode = 2;
    if (dialog.DoModal() == IDOK)
        UpdateAllViews(nullptr, 1);
    else
        m_nCurObjKind = nSavedKind;
}

void CUserInterfaceDoc::OnUpdateCopyDevice(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bCanCopyDevice == 1);
}

void CUserInterfaceDoc::OnDelete()
{
    if (!m_pDriver || m_nCurObjKind < KIND_CHANNEL || m_nCurObjKind > KIND_DATABLOCK)
        return;
    const DeleteOperation& operation = kDeletes[m_nCurObjKind - KIND_CHANNEL];
    if (AfxMessageBox(operation.nQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    COwnChange change(*this);
    HRESULT hr;
    {
        CWaitCursor wait;
        hr = operation.remove(*this);
    }
    // An object the server kept stays in the tree.
    if (FAILED(hr)) {
        ShowDrvError(hr);
        return;
    }
    if (g_pDriverBrowser)
        g_pDriverBrowser->DeleteSelected(operation.id(*this));
}

void CUserInterfaceDoc::OnUpdateDelete(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bConfigLocked == 0 && m_bCanDelete == 1);
}

void CUserInterfaceDoc::OnModify()
{
    CGenericAddDlg dialog(nullptr);
    dialog.m_pDoc = this;
    dialog.m_nMode = 1;
    dialog.DoModal();
    UpdateAllViews(nullptr, 1);
}

void CUserInterfaceDoc::OnUpdateModify(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bCanModify == 1 && m_bConfigLocked == 0);
}
