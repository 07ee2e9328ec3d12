#include "UserInterfaceDoc.h"
#include "ChannelObj.h"
#include "DataBlockObj.h"
#include "DeviceObj.h"
#include "resource.h"

CUserInterfaceDoc* g_pDoc = nullptr;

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
      m_nCurObjKind(0),
      m_bDriverRunning(FALSE),
      m_bConnectedLocal(FALSE),
      m_bConfigLocked(FALSE),
      m_nLastChangeCount(-1),
      m_pRegistry(nullptr),
      m_bShowOnStartup(FALSE),
      m_bUseRemote(FALSE),
      m_bRestoreOnFail(FALSE),
      m_bSavedConnectedLocal(FALSE),
      m_bSavedShowOnStartup(FALSE),
      m_bSavedUseRemote(FALSE),
      m_pStatusDlg(nullptr),
      m_pChannelTemplate(new CChannelObj),
      m_pDeviceTemplate(new CDeviceObj),
      m_pDataBlockTemplate(new CDataBlockObj),
      m_pCurChannel(new CChannelObj),
      m_pCurDevice(new CDeviceObj),
      m_pCurDataBlock(new CDataBlockObj),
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
    m_pCurChannel->m_pDoc = this;
    m_pCurDevice->m_pDoc = this;
    m_pCurDataBlock->m_pDoc = this;
}

CUserInterfaceDoc::~CUserInterfaceDoc()
{
    delete m_pChannelTemplate;
    delete m_pDeviceTemplate;
    delete m_pDataBlockTemplate;
    delete m_pCurChannel;
    delete m_pCurDevice;
    delete m_pCurDataBlock;
    if (m_pDriver)
        m_pDriver->Release();
    if (m_pLogSource)
        m_pLogSource->Release();
}

BOOL CUserInterfaceDoc::OnNewDocument()
{
    return COleServerDoc::OnNewDocument();
}

BOOL CUserInterfaceDoc::OnOpenDocument(LPCSTR lpszPathName)
{
    return FALSE;
}

BOOL CUserInterfaceDoc::SaveModified()
{
    return TRUE;
}

int CUserInterfaceDoc::RunServerDialog()
{
    return IDCANCEL;
}

void CUserInterfaceDoc::LoadConnectionSettings()
{
}

void CUserInterfaceDoc::ReadDefaultPaths()
{
}

void CUserInterfaceDoc::ReadStatisticsRefreshRate()
{
}

void CUserInterfaceDoc::WriteStatisticsRefreshRate()
{
}

void CUserInterfaceDoc::ReadChannelDefaults()
{
}

void CUserInterfaceDoc::ReadDeviceDefaults()
{
}

void CUserInterfaceDoc::ReadDataBlockDefaults()
{
}

void CUserInterfaceDoc::GetServerDefaultPaths()
{
}

void CUserInterfaceDoc::SetServerDefaultPaths()
{
}

void CUserInterfaceDoc::StartServerWatchTimer()
{
}

void CUserInterfaceDoc::StopServerWatchTimer()
{
}

void CALLBACK CUserInterfaceDoc::ServerWatchTimerProc(HWND hWnd, UINT nMsg, UINT_PTR nIDEvent, DWORD dwTime)
{
}

void CUserInterfaceDoc::OnFileNew()
{
}

void CUserInterfaceDoc::OnUpdateFileNew(CCmdUI* pCmdUI)
{
}

void CUserInterfaceDoc::OnFileOpen()
{
}

void CUserInterfaceDoc::OnUpdateFileOpen(CCmdUI* pCmdUI)
{
}

void CUserInterfaceDoc::OnFileSave()
{
}

void CUserInterfaceDoc::OnFileSaveAs()
{
}

void CUserInterfaceDoc::OnConfigMode()
{
}

void CUserInterfaceDoc::OnUpdateConfigMode(CCmdUI* pCmdUI)
{
}

void CUserInterfaceDoc::OnStatsMode()
{
}

void CUserInterfaceDoc::OnUpdateStatsMode(CCmdUI* pCmdUI)
{
}

void CUserInterfaceDoc::OnTemplates()
{
}

void CUserInterfaceDoc::OnUpdateTemplates(CCmdUI* pCmdUI)
{
}

void CUserInterfaceDoc::OnSetup()
{
}

void CUserInterfaceDoc::OnUpdateSetup(CCmdUI* pCmdUI)
{
}

void CUserInterfaceDoc::OnOleServer()
{
}

void CUserInterfaceDoc::OnUpdateOleServer(CCmdUI* pCmdUI)
{
}

void CUserInterfaceDoc::OnStart()
{
}

void CUserInterfaceDoc::OnUpdateStart(CCmdUI* pCmdUI)
{
}

void CUserInterfaceDoc::OnStop()
{
}

void CUserInterfaceDoc::OnUpdateStop(CCmdUI* pCmdUI)
{
}

void CUserInterfaceDoc::OnRefreshOnlineState()
{
}

void CUserInterfaceDoc::OnCyclicTreeRefresh()
{
}

void CUserInterfaceDoc::OnUpdateCyclicTreeRefresh(CCmdUI* pCmdUI)
{
}

void CUserInterfaceDoc::OnAddChannel()
{
}

void CUserInterfaceDoc::OnUpdateAddChannel(CCmdUI* pCmdUI)
{
}

void CUserInterfaceDoc::OnAddDevice()
{
}

void CUserInterfaceDoc::OnUpdateAddDevice(CCmdUI* pCmdUI)
{
}

void CUserInterfaceDoc::OnAddDataBlock()
{
}

void CUserInterfaceDoc::OnUpdateAddDataBlock(CCmdUI* pCmdUI)
{
}

void CUserInterfaceDoc::OnCopyDevice()
{
}

void CUserInterfaceDoc::OnUpdateCopyDevice(CCmdUI* pCmdUI)
{
}

void CUserInterfaceDoc::OnDelete()
{
}

void CUserInterfaceDoc::OnUpdateDelete(CCmdUI* pCmdUI)
{
}

void CUserInterfaceDoc::OnModify()
{
}

void CUserInterfaceDoc::OnUpdateModify(CCmdUI* pCmdUI)
{
}
