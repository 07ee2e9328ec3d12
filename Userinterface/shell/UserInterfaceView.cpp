#include "shell/UserInterfaceView.h"
#include <algorithm>
#include "channel/ChannelCfgDlg.h"
#include "model/ChannelObj.h"
#include "channel/ChannelPaneFill.h"
#include "runtime/ChannelStatsDlg.h"
#include "core/BaseDriverBrowser.h"
#include "device/DataBlockCfgDlg.h"
#include "model/DataBlockObj.h"
#include "runtime/DataBlockStatsDlg.h"
#include "device/DeviceCfgDlg.h"
#include "model/DeviceObj.h"
#include "runtime/DeviceStatsDlg.h"
#include "server/DrvError.h"
#include "device/DataBlockPaneFill.h"
#include "device/DevicePaneFill.h"
#include "core/HtmlHelp.h"
#include "runtime/SystemDlg.h"
#include "runtime/SystemStatsDlg.h"
#include "core/TreeImages.h"
#include "core/UserInterfaceDoc.h"

namespace {

BOOL IsShown(const CWnd* pPane)
{
    return pPane && pPane->m_hWnd && (pPane->GetStyle() & WS_VISIBLE);
}

BOOL Holds(const CWnd* pPane, HWND hWnd)
{
    return hWnd && (hWnd == pPane->m_hWnd || ::IsChild(pPane->m_hWnd, hWnd));
}

BOOL IsClass(HWND hWnd, LPCSTR pszClass)
{
    char className[32] = {};
    return hWnd && ::GetClassNameA(hWnd, className, sizeof(className)) && lstrcmpiA(className, pszClass) == 0;
}

// The field that has the focus and takes its edit when it loses it, with
// what its dialog then hears: an edit, or the IP address control of the
// part that has the focus (EN_KILLFOCUS); the drop-down of the edit that
// has the focus (CBN_KILLFOCUS). Null for any other window (the panes'
// lists and buttons write when they change).
struct EditedField {
    HWND hField;
    WORD nNotification;
};

EditedField FieldWithFocus(HWND hFocus)
{
    HWND hParent = ::GetParent(hFocus);
    if (IsClass(hParent, WC_IPADDRESSA))
        return { hParent, EN_KILLFOCUS };
    if (IsClass(hParent, WC_COMBOBOXA))
        return { hParent, CBN_KILLFOCUS };
    return { IsClass(hFocus, WC_EDITA) ? hFocus : nullptr, EN_KILLFOCUS };
}

// The size that holds both the given size and the pane's window.
CSize PaneExtent(const CWnd* pPane, CSize size)
{
    if (!pPane || !pPane->m_hWnd)
        return size;
    CRect rect;
    pPane->GetWindowRect(&rect);
    return CSize(std::max<LONG>(size.cx, rect.Width()), std::max<LONG>(size.cy, rect.Height()));
}

// The size a pane's window will have, from its dialog template in the
// dialog units of a made pane (they share one font).
CSize TemplateExtent(UINT nIDTemplate, const CWnd* pMade, CSize size)
{
    if (!pMade || !pMade->m_hWnd)
        return size;
    HINSTANCE hInstance = AfxGetResourceHandle();
    HRSRC hResource = ::FindResourceA(hInstance, MAKEINTRESOURCEA(nIDTemplate), RT_DIALOG);
    const WORD* pTemplate = hResource ? static_cast<const WORD*>(::LockResource(::LoadResource(hInstance, hResource)))
                                      : nullptr;
    if (!pTemplate)
        return size;
    // DLGTEMPLATEEX: dlgVer, signature, helpID, exStyle, style, cDlgItems, x, y, cx, cy.
    const BOOL bExtended = pTemplate[0] == 1 && pTemplate[1] == 0xFFFF;
    const BYTE* pBytes = reinterpret_cast<const BYTE*>(pTemplate);
    const short* pExtent = reinterpret_cast<const short*>(pBytes + (bExtended ? 22 : 14));
    CRect rect(0, 0, pExtent[0], pExtent[1]);
    ::MapDialogRect(pMade->m_hWnd, &rect);
    return CSize(std::max<LONG>(size.cx, rect.Width()), std::max<LONG>(size.cy, rect.Height()));
}

template <class TPane>
void DeletePane(TPane*& pPane)
{
    if (pPane && pPane->m_hWnd)
        pPane->DestroyWindow();
    delete pPane;
    pPane = nullptr;
}

} // namespace

IMPLEMENT_DYNCREATE(CUserInterfaceView, CPaneView)

BEGIN_MESSAGE_MAP(CUserInterfaceView, CPaneView)
    ON_WM_RBUTTONDOWN()
    ON_UPDATE_COMMAND_UI(ID_RESET_COUNTERS, OnUpdateResetCounters)
    ON_COMMAND(ID_RESET_COUNTERS, OnResetCounters)
    ON_WM_HELPINFO()
    ON_COMMAND(ID_TOGGLE_SERVER_WINDOW, OnToggleServerWindow)
    ON_COMMAND(ID_REFRESH_TREE, OnRefreshTree)
    ON_COMMAND(ID_DEACTIVATE_INPLACE, OnDeactivateInPlace)
END_MESSAGE_MAP()

CUserInterfaceView::CUserInterfaceView()
    : CPaneView(IDD),
      m_pSystemDlg(nullptr),
      m_pSystemStatsDlg(nullptr),
      m_pChannelCfgDlg(nullptr),
      m_pChannelStatsDlg(nullptr),
      m_pDeviceCfgDlg(nullptr),
      m_pDeviceStatsDlg(nullptr),
      m_pDataBlockCfgDlg(nullptr),
      m_pDataBlockStatsDlg(nullptr)
{
}

CUserInterfaceView::~CUserInterfaceView()
{
    DeletePane(m_pSystemDlg);
    DeletePane(m_pChannelCfgDlg);
    DeletePane(m_pDeviceCfgDlg);
    DeletePane(m_pDataBlockCfgDlg);
    DeletePane(m_pSystemStatsDlg);
    DeletePane(m_pChannelStatsDlg);
    DeletePane(m_pDeviceStatsDlg);
    DeletePane(m_pDataBlockStatsDlg);
}

CUserInterfaceDoc* CUserInterfaceView::GetDocument() const
{
    return static_cast<CUserInterfaceDoc*>(m_pDocument);
}

// ---------------------------------------------------------------------------
// First update and updates

void CUserInterfaceView::OnInitialUpdate()
{
    CUserInterfaceDoc* pDoc = GetDocument();
    m_sizeForm = GetTotalSize();
    NewPanes();
    CreatePaneWindow(m_pSystemDlg);

    // The frame opens large enough for the largest pane, made or not; then
    // the view scrolls over the pane it shows.
    CSize sizeLargest = m_sizeForm;
    for (CWnd* pPane : Panes())
        sizeLargest = PaneExtent(pPane, sizeLargest);
    const UINT unmade[] = { CSystemStatsDlg::IDD, CChannelCfgDlg::IDD,   CChannelStatsDlg::IDD,  CDeviceCfgDlg::IDD,
                            CDeviceStatsDlg::IDD, CDataBlockCfgDlg::IDD, CDataBlockStatsDlg::IDD };
    for (UINT nIDTemplate : unmade)
        sizeLargest = TemplateExtent(nIDTemplate, m_pSystemDlg, sizeLargest);
    SetScrollSizes(MM_TEXT, sizeLargest);
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->RecalcLayout(TRUE);
    ResizeParentToFit(FALSE);
    CenterFrame();
    SetScrollSizes(MM_TEXT, m_sizeForm);
    pDoc->m_bRefreshRateChanged = FALSE;

    // The view's first update is the root's selection in the new tree, which
    // shows the root's pane: one read of the driver's values, not two.
    UpdateData(FALSE);

    pDoc->m_nChannelInsertMode = 1;
    pDoc->m_bTreeHasButtons = TRUE;
    pDoc->m_bTreeHasLines = TRUE;
    pDoc->m_bTreeLinesAtRoot = TRUE;
    TakeConfigFileName();
    pDoc->m_bConfigMode = TRUE;
    pDoc->m_nCurObjKind = KIND_ROOT;

    // The panes write to the driver from here on.
    pDoc->m_bLocalEdit = FALSE;

    pDoc->ReloadTree();
    // Without a root in the tree, the view shows its pane itself.
    if (!IsShown(m_pSystemDlg))
        OnUpdate(nullptr, 0, nullptr);

    VARIANT_BOOL bRunning = VARIANT_FALSE;
    if (pDoc->m_pDriver)
        pDoc->m_pDriver->GetRunning(&bRunning);
    pDoc->m_bDriverRunning = bRunning != VARIANT_FALSE;
    pDoc->StartServerWatchTimer();
}

void CUserInterfaceView::CenterFrame()
{
    CFrameWnd* pFrame = GetParentFrame();
    if (!pFrame)
        return;
    CRect frame;
    pFrame->GetWindowRect(&frame);
    int x = (::GetSystemMetrics(SM_CXSCREEN) - frame.Width()) / 2;
    int y = (::GetSystemMetrics(SM_CYSCREEN) - frame.Height()) / 2;
    ::SetWindowPos(pFrame->m_hWnd, HWND_TOP, x, y, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
}

// A failed call leaves the document untitled, as an empty name does.
void CUserInterfaceView::TakeConfigFileName()
{
    CUserInterfaceDoc* pDoc = GetDocument();
    BSTR bstrName = nullptr;
    CString strName;
    if (pDoc->m_pDriver && SUCCEEDED(pDoc->m_pDriver->GetConfigFileName(&bstrName)) && bstrName)
        strName = CString(bstrName);
    SysFreeString(bstrName);
    pDoc->TakeConfigFileName(strName);
}

void CUserInterfaceView::OnUpdate(CView*, LPARAM, CObject*)
{
    CUserInterfaceDoc* pDoc = GetDocument();
    const int nKind = pDoc->m_nCurObjKind;
    if (pDoc->m_bConfigMode) {
        switch (nKind) {
        case KIND_ROOT:
            // The pane reads the driver's values as it comes into sight.
            if (IsShown(m_pSystemDlg)) {
                m_pSystemDlg->StoreProperties();
                m_pSystemDlg->UpdateDisplay();
            }
            ShowPane(m_pSystemDlg);
            break;
        case KIND_CHANNEL:
            // A pane is never shown with values of another object.
            if (!FillChannelPane())
                ShowPane(nullptr);
            break;
        case KIND_DEVICE:
            if (!FillDevicePane())
                ShowPane(nullptr);
            break;
        case KIND_DATABLOCK:
            if (!FillDataBlockPane())
                ShowPane(nullptr);
            break;
        default:
            break;
        }
    } else if (nKind == KIND_ROOT) {
        ShowPane(m_pSystemStatsDlg);
    } else if (nKind >= KIND_CHANNEL && nKind <= KIND_DATABLOCK) {
        CObjectStatsDlg* const statsPanes[] = { m_pChannelStatsDlg, m_pDeviceStatsDlg, m_pDataBlockStatsDlg };
        CObjectStatsDlg* pPane = statsPanes[nKind - KIND_CHANNEL];
        ShowPane(pPane);
        // Shown before for another object of its kind: the title and the
        // values of the selected one come at once.
        if (pPane && pPane->m_hWnd)
            pPane->FollowSelection();
    }
    SetMenuFlags(nKind);
}

std::array<CWnd*, 8> CUserInterfaceView::Panes() const
{
    return { m_pSystemDlg, m_pSystemStatsDlg, m_pChannelCfgDlg, m_pChannelStatsDlg,
             m_pDeviceCfgDlg, m_pDeviceStatsDlg, m_pDataBlockCfgDlg, m_pDataBlockStatsDlg };
}

void CUserInterfaceView::ShowPane(CWnd* pPane)
{
    const HWND hFocus = ::GetFocus();
    BOOL bFocusHidden = FALSE;
    for (CWnd* pOther : Panes()) {
        if (pOther == pPane || !IsShown(pOther))
            continue;
        bFocusHidden = bFocusHidden || Holds(pOther, hFocus);
        pOther->ShowWindow(SW_HIDE);
    }
    CreatePaneWindow(pPane);
    if (pPane && pPane->m_hWnd && !IsShown(pPane))
        pPane->ShowWindow(SW_SHOW);
    // The view scrolls over the whole of the pane it shows.
    const CSize size = PaneExtent(pPane, m_sizeForm);
    if (size != GetTotalSize())
        SetScrollSizes(MM_TEXT, size);
    if (!bFocusHidden)
        return;
    // The keys go on to a window the user sees, never into a field out of sight.
    if (g_pDriverBrowser && g_pDriverBrowser->FocusTree())
        return;
    if (pPane && pPane->m_hWnd)
        pPane->SetFocus();
}

void CUserInterfaceView::CommitPendingEdit()
{
    HWND hFocus = ::GetFocus();
    if (!hFocus || !::IsChild(m_hWnd, hFocus))
        return;
    const EditedField field = FieldWithFocus(hFocus);
    if (!field.hField)
        return;
    // What the field's dialog hears when the field loses the focus.
    ::SendMessageA(::GetParent(field.hField), WM_COMMAND,
                   MAKEWPARAM(::GetDlgCtrlID(field.hField), field.nNotification),
                   reinterpret_cast<LPARAM>(field.hField));
}

void CUserInterfaceView::ForgetPaneObjects()
{
    if (m_pChannelCfgDlg)
        m_pChannelCfgDlg->m_object = PaneObject::None();
    if (m_pDeviceCfgDlg)
        m_pDeviceCfgDlg->m_object = PaneObject::None();
    if (m_pDataBlockCfgDlg)
        m_pDataBlockCfgDlg->m_object = PaneObject::None();
}

BOOL CUserInterfaceView::FillChannelPane()
{
    CChannelObj* pChannel = GetDocument()->m_pCurChannel;
    CChannelCfgDlg* pPane = m_pChannelCfgDlg;
    CreatePaneWindow(pPane);
    if (!pPane || !pPane->m_hWnd || !pChannel->Load())
        return FALSE;
    pPane->m_object = PaneObject::Pinned(pChannel->GetId(), pChannel->m_hItem);
    FillChannelForm(*pPane, *pChannel);
    pPane->UpdateData(FALSE);
    ShowPane(pPane);
    return TRUE;
}

BOOL CUserInterfaceView::FillDevicePane()
{
    CDeviceObj& device = *GetDocument()->m_pCurDevice;
    CDeviceCfgDlg* pPane = m_pDeviceCfgDlg;
    CreatePaneWindow(pPane);
    if (!pPane || !pPane->m_hWnd)
        return FALSE;
    // The fill and the show lay the pane out from one read of the channel.
    CChannelReadScope channelRead(pPane->m_channelRead);
    if (!::FillDevicePane(*pPane, device, PaneObject::Pinned(device.GetId(), device.m_hItem)))
        return FALSE;
    ShowPane(pPane);
    return TRUE;
}

BOOL CUserInterfaceView::FillDataBlockPane()
{
    CDataBlockObj& block = *GetDocument()->m_pCurDataBlock;
    CDataBlockCfgDlg* pPane = m_pDataBlockCfgDlg;
    CreatePaneWindow(pPane);
    if (!pPane || !pPane->m_hWnd)
        return FALSE;
    CChannelReadScope channelRead(pPane->m_channelRead);
    if (!::FillDataBlockPane(*pPane, block, PaneObject::Pinned(block.GetId(), block.m_hItem)))
        return FALSE;
    ShowPane(pPane);
    return TRUE;
}

// ---------------------------------------------------------------------------
// Panes

void CUserInterfaceView::NewPanes()
{
    CUserInterfaceDoc* pDoc = GetDocument();
    m_pSystemDlg = new CSystemDlg(this);
    m_pSystemDlg->m_pDoc = pDoc;
    m_pSystemStatsDlg = new CSystemStatsDlg(this);
    m_pSystemStatsDlg->m_pDoc = pDoc;
    m_pChannelCfgDlg = new CChannelCfgDlg(this);
    m_pChannelCfgDlg->m_pDoc = pDoc;
    m_pChannelStatsDlg = new CChannelStatsDlg(this);
    m_pChannelStatsDlg->m_strTitle = "Channel Statistics for ";
    m_pChannelStatsDlg->m_pDoc = pDoc;
    m_pDeviceCfgDlg = new CDeviceCfgDlg(this);
    m_pDeviceCfgDlg->m_pDoc = pDoc;
    m_pDeviceStatsDlg = new CDeviceStatsDlg(this);
    m_pDeviceStatsDlg->m_strTitle = "Device Statistics for ";
    m_pDeviceStatsDlg->m_pDoc = pDoc;
    m_pDataBlockCfgDlg = new CDataBlockCfgDlg(this);
    m_pDataBlockCfgDlg->m_pDoc = pDoc;
    m_pDataBlockStatsDlg = new CDataBlockStatsDlg(this);
    m_pDataBlockStatsDlg->m_strTitle = "Data Block Statistics for ";
    m_pDataBlockStatsDlg->m_pDoc = pDoc;
}

void CUserInterfaceView::CreatePaneWindow(CWnd* pPane)
{
    if (!pPane || pPane->m_hWnd)
        return;
    using Maker = void (CUserInterfaceView::*)();
    const std::pair<CWnd*, Maker> makers[] = {
        { m_pSystemDlg, &CUserInterfaceView::CreateSystemDlg },
        { m_pSystemStatsDlg, &CUserInterfaceView::CreateSystemStatsDlg },
        { m_pChannelCfgDlg, &CUserInterfaceView::CreateChannelCfgDlg },
        { m_pChannelStatsDlg, &CUserInterfaceView::CreateChannelStatsDlg },
        { m_pDeviceCfgDlg, &CUserInterfaceView::CreateDeviceCfgDlg },
        { m_pDeviceStatsDlg, &CUserInterfaceView::CreateDeviceStatsDlg },
        { m_pDataBlockCfgDlg, &CUserInterfaceView::CreateDataBlockCfgDlg },
        { m_pDataBlockStatsDlg, &CUserInterfaceView::CreateDataBlockStatsDlg },
    };
    // A channel pane put the document into local-edit mode as it is made,
    // for the dialogs that embed one; the view's panes keep the mode as it is.
    CUserInterfaceDoc* pDoc = GetDocument();
    const BOOL bLocalEdit = pDoc->m_bLocalEdit;
    for (const auto& maker : makers) {
        if (maker.first == pPane)
            (this->*maker.second)();
    }
    pDoc->m_bLocalEdit = bLocalEdit;
}

void CUserInterfaceView::CreateSystemDlg()
{
    m_pSystemDlg->Create(CSystemDlg::IDD, this);
    m_pSystemDlg->InitPropertyTable();
    m_pSystemDlg->ReadProperties();
}

void CUserInterfaceView::CreateSystemStatsDlg()
{
    m_pSystemStatsDlg->Create(CSystemStatsDlg::IDD, this);
}

void CUserInterfaceView::CreateChannelCfgDlg()
{
    if (m_pChannelCfgDlg->Create(CChannelCfgDlg::IDD, this))
        m_pChannelCfgDlg->EnableWindow(TRUE);
}

void CUserInterfaceView::CreateChannelStatsDlg()
{
    m_pChannelStatsDlg->Create(CChannelStatsDlg::IDD, this);
}

void CUserInterfaceView::CreateDeviceCfgDlg()
{
    if (m_pDeviceCfgDlg->Create(CDeviceCfgDlg::IDD, this))
        m_pDeviceCfgDlg->EnableWindow(TRUE);
}

void CUserInterfaceView::CreateDeviceStatsDlg()
{
    m_pDeviceStatsDlg->Create(CDeviceStatsDlg::IDD, this);
}

void CUserInterfaceView::CreateDataBlockCfgDlg()
{
    if (m_pDataBlockCfgDlg->Create(CDataBlockCfgDlg::IDD, this))
        m_pDataBlockCfgDlg->EnableWindow(TRUE);
}

void CUserInterfaceView::CreateDataBlockStatsDlg()
{
    m_pDataBlockStatsDlg->Create(CDataBlockStatsDlg::IDD, this);
}

// Modify works on the selected channel, device or data block. Copy Device
// stays disabled: its dialog sends nothing to the driver, so it would make
// no device.
void CUserInterfaceView::SetMenuFlags(int nKind)
{
    CUserInterfaceDoc* pDoc = GetDocument();
    if (!pDoc->m_bConfigMode) {
        pDoc->m_bCanAddChannel = FALSE;
        pDoc->m_bCanAddDevice = FALSE;
        pDoc->m_bCanAddDataBlock = FALSE;
        pDoc->m_bCanDelete = FALSE;
        pDoc->m_bCanModify = FALSE;
        return;
    }
    if (nKind < KIND_ROOT || nKind > KIND_DATABLOCK)
        return;
    pDoc->m_bCanAddChannel = TRUE;
    pDoc->m_bCanAddDevice = nKind >= KIND_CHANNEL;
    pDoc->m_bCanAddDataBlock = nKind >= KIND_DEVICE;
    pDoc->m_bCanDelete = nKind >= KIND_CHANNEL;
    pDoc->m_bCanModify = nKind >= KIND_CHANNEL;
}

// ---------------------------------------------------------------------------
// Commands

void CUserInterfaceView::OnRButtonDown(UINT nFlags, CPoint point)
{
    CMenu menu;
    if (menu.LoadMenu(GetDocument()->m_bConfigMode ? IDR_CONFIG_POPUP : IDR_STATS_MENU)) {
        CPoint screen = point;
        ClientToScreen(&screen);
        if (CMenu* pPopup = menu.GetSubMenu(0))
            pPopup->TrackPopupMenu(TPM_RIGHTBUTTON, screen.x, screen.y, AfxGetMainWnd());
    }
    CFormView::OnRButtonDown(nFlags, point);
}

void CUserInterfaceView::OnUpdateResetCounters(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!GetDocument()->m_bConfigMode);
}

void CUserInterfaceView::OnResetCounters()
{
    switch (GetDocument()->m_nCurObjKind) {
    case KIND_ROOT:
        m_pSystemStatsDlg->ResetCounters();
        break;
    case KIND_CHANNEL:
        m_pChannelStatsDlg->ResetStats();
        break;
    case KIND_DEVICE:
        m_pDeviceStatsDlg->ResetStats();
        break;
    case KIND_DATABLOCK:
        m_pDataBlockStatsDlg->ResetStats();
        break;
    default:
        break;
    }
}

BOOL CUserInterfaceView::OnHelpInfo(HELPINFO* pHelpInfo)
{
    if (pHelpInfo->iContextType != HELPINFO_WINDOW)
        return CFormView::OnHelpInfo(pHelpInfo);
    HtmlHelpA(static_cast<HWND>(pHelpInfo->hItemHandle), AfxGetApp()->m_pszHelpFilePath, HH_HELP_CONTEXT,
              static_cast<DWORD_PTR>(pHelpInfo->iCtrlId));
    return TRUE;
}

void CUserInterfaceView::OnToggleServerWindow()
{
    IDriverServer* pDriver = GetDocument()->m_pDriver;
    if (!pDriver)
        return;
    VARIANT_BOOL bVisible = VARIANT_FALSE;
    HRESULT hr = pDriver->GetServerWindowVisible(&bVisible);
    if (FAILED(hr)) {
        ShowDrvError(hr);
        return;
    }
    hr = pDriver->PutServerWindowVisible(bVisible ? VARIANT_FALSE : VARIANT_TRUE);
    if (FAILED(hr))
        ShowDrvError(hr);
}

// The tree is refreshed only when it has the focus: the tree requests go to
// the focused window, which may be any control. Asked for while a fill
// runs, the refresh comes after it. What the user has open stays open.
void CUserInterfaceView::OnRefreshTree()
{
    CUserInterfaceDoc* pDoc = GetDocument();
    if (g_pDriverBrowser && g_pDriverBrowser->DeferRefreshDuringFill())
        return;
    VARIANT_BOOL bRunning = VARIANT_FALSE;
    if (pDoc->m_pDriver)
        pDoc->m_pDriver->GetRunning(&bRunning);
    pDoc->m_bDriverRunning = bRunning != VARIANT_FALSE;

    if (g_pDriverBrowser && g_pDriverBrowser->TreeHasFocus())
        g_pDriverBrowser->RefreshOpenLevels();
}

// The program is never active in place: there is nothing to leave.
void CUserInterfaceView::OnDeactivateInPlace()
{
}
