// The document: its life from start-up to the end of the program, the
// configuration and statistics modes, the driver's start and stop, the
// cyclic refresh of the tree's state images, and the commands on the
// objects of the tree (add, copy, delete, modify).
#include "core/UserInterfaceDocInternal.h"
#include "core/BaseDriverBrowser.h"
#include "model/ChannelObj.h"
#include "core/ConfigTree.h"
#include "model/DataBlockObj.h"
#include "model/DeviceObj.h"
#include "core/DriverList.h"
#include "server/DrvError.h"
#include "core/EventLog.h"
#include "objects/GenericAddDlg.h"
#include "tree/LocalDriverBrowser.h"
#include "core/StatusDlg.h"
#include "objects/TemplatesDlg.h"
#include "core/TreeImages.h"
#include "resource.h"

CUserInterfaceDoc* g_pDoc = nullptr;
UINT_PTR g_nCyclicRefreshTimer = 0;

CString LoadText(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text;
}

// A BSTR the server hands out, as text.
CString TakeBstr(BSTR bstr)
{
    CString text(bstr);
    SysFreeString(bstr);
    return text;
}

namespace {

const UINT_PTR kCyclicRefreshTimer = 6;

CLocalDriverBrowser* LocalDriverBrowser()
{
    if (!g_pDriverBrowser || !g_pDriverBrowser->IsKindOf(RUNTIME_CLASS(CLocalDriverBrowser)))
        return nullptr;
    return static_cast<CLocalDriverBrowser*>(g_pDriverBrowser);
}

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
