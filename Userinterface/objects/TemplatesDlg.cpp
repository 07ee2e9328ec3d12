/*
 * Edits the default values for channels, devices and data blocks on three tabs, each tab showing a
 * configuration pane that is a child of the dialog. OnInitDialog makes the panes, sizes the dialog
 * to the largest, sets the document's local-edit flag and loads the panes from the document's
 * template objects. OK copies the panes back into those objects and writes each to the registry;
 * Cancel skips both steps. The panes are deleted as the dialog closes, and DoModal clears the
 * local-edit flag after the window has gone.
 */
#include "objects/TemplatesDlg.h"
#include <algorithm>
#include <new>
#include "channel/ChannelCfgDlg.h"
#include "model/ChannelObj.h"
#include "device/DataBlockCfgDlg.h"
#include "model/DataBlockObj.h"
#include "device/DeviceCfgDlg.h"
#include "model/DeviceObj.h"
#include "model/Dictionary.h"
#include "core/Registry.h"
#include "core/TemplateStore.h"
#include "core/UserInterfaceDoc.h"

namespace {

// The values double as tab positions: the tabs are inserted at these indexes, so GetCurSel can be
// handed to ShowForm without conversion.
enum { TAB_CHANNEL, TAB_DEVICE, TAB_DATABLOCK };

// The normal size of a pane, as its placement gives it.
CSize PlacedSize(const CWnd& wnd)
{
    WINDOWPLACEMENT placement = { sizeof(placement) };
    wnd.GetWindowPlacement(&placement);
    const RECT& rc = placement.rcNormalPosition;
    return CSize(rc.right - rc.left, rc.bottom - rc.top);
}

CSize ClientSize(const CWnd& wnd)
{
    CRect rc;
    wnd.GetClientRect(&rc);
    return rc.Size();
}

// A pane without a control of this ID is left as it is, since GetDlgItem then gives null.
void DisableControl(CWnd& pane, UINT nID)
{
    if (CWnd* pControl = pane.GetDlgItem(nID))
        pControl->EnableWindow(FALSE);
}

} // namespace

BEGIN_MESSAGE_MAP(CTemplatesDlg, CDialog)
    ON_NOTIFY(TCN_SELCHANGE, IDC_TEMPLATES_TAB, OnSelchangeTab)
END_MESSAGE_MAP()

CTemplatesDlg::CTemplatesDlg(CWnd* pParent)
    : CDialog(IDD, pParent),
      m_pDoc(nullptr),
      m_pChannelForm(nullptr),
      m_pDeviceForm(nullptr),
      m_pDataBlockForm(nullptr),
      m_nChannelImage(-1),
      m_nDeviceImage(-1),
      m_nDataBlockImage(-1),
      m_pRegistry(nullptr),
      m_nShownDataType(-1),
      m_bShownOptimized(0)
{
}

// Covers a dialog that ends without OnOK or OnCancel; after either of them the pointers are null
// and this does nothing.
CTemplatesDlg::~CTemplatesDlg()
{
    DeleteForms();
}

void CTemplatesDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_btnOK);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_TEMPLATES_TAB, m_tabCtrl);
}

BOOL CTemplatesDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches the two buttons and the tab control to
    // their members; the code below relies on that.
    CDialog::OnInitDialog();

    // The channel pane reads the document while it initialises: it gets it
    // before its window is made. The other two take it afterwards.
    m_pChannelForm = new CChannelCfgDlg(this);
    m_pChannelForm->m_pDoc = m_pDoc;
    m_pChannelForm->Create(CChannelCfgDlg::IDD, this);
    CSize channelSize = PlacedSize(*m_pChannelForm);
    m_pChannelForm->ShowWindow(SW_HIDE);

    // With no channel in the server (none configured, or the last current
    // one gone with a New or an Open) the device and data-block panes lay
    // out from the channel template: there is nothing to reload.
    m_pDeviceForm = new CDeviceCfgDlg(this);
    m_pDataBlockForm = new CDataBlockCfgDlg(this);
    if (m_pDoc && !m_pDoc->IsServerChannel(m_pDoc->m_pCurChannel->GetId())) {
        m_pDeviceForm->m_channelRead.LayOutFrom(*m_pDoc->m_pChannelTemplate);
        m_pDataBlockForm->m_channelRead.LayOutFrom(*m_pDoc->m_pChannelTemplate);
    }
    m_pDeviceForm->Create(CDeviceCfgDlg::IDD, this);
    m_pDeviceForm->m_pDoc = m_pDoc;
    m_pDeviceForm->m_spinPrimaryRetries.SetRange(0, 9);
    m_pDeviceForm->m_spinBackupRetries.SetRange(0, 9);
    CSize deviceSize = PlacedSize(*m_pDeviceForm);
    m_pDeviceForm->ShowWindow(SW_HIDE);

    m_pDataBlockForm->Create(CDataBlockCfgDlg::IDD, this);
    m_pDataBlockForm->m_pDoc = m_pDoc;
    CSize blockSize = PlacedSize(*m_pDataBlockForm);
    m_pDataBlockForm->ShowWindow(SW_HIDE);

    // These open windows on the object selected in the tree, which is no
    // template: here they have nothing to act on.
    DisableControl(*m_pChannelForm, IDC_SYMBOL_LIST);
    DisableControl(*m_pDeviceForm, IDC_DEV_SYMBOL_LIST);
    DisableControl(*m_pDeviceForm, IDC_DEV_DATA_MONITOR);
    DisableControl(*m_pDataBlockForm, IDC_DB_MONITOR);

    // The panes share one place, so the dialog takes the largest width and the largest height,
    // which may come from different panes. Panes of 400 by 300 and 380 by 320 give 400 by 320.
    int nWidth = std::max({ channelSize.cx, deviceSize.cx, blockSize.cx });
    int nHeight = std::max({ channelSize.cy, deviceSize.cy, blockSize.cy });
    WINDOWPLACEMENT placement = { sizeof(placement) };
    GetWindowPlacement(&placement);
    // The additions leave room for the tab frame, the caption and the buttons. They belong
    // together with the offsets in PlaceControls: a wider frame there needs more room here.
    placement.rcNormalPosition.right = placement.rcNormalPosition.left + nWidth + 50;
    placement.rcNormalPosition.bottom = placement.rcNormalPosition.top + nHeight + 135;
    // The dialog shows when the dialog manager shows it, not before.
    placement.showCmd = IsWindowVisible() ? SW_SHOWNORMAL : SW_HIDE;
    SetWindowPlacement(&placement);
    CenterWindow();

    if (!CreateTabImages())
        return FALSE;
    // The tab control draws from this list without owning it, so the list is a member and lives as
    // long as the dialog.
    m_tabCtrl.SetImageList(&m_imageList);
    m_tabCtrl.InsertItem(TCIF_TEXT | TCIF_IMAGE, TAB_CHANNEL, " Channel ", m_nChannelImage, 0);
    m_tabCtrl.InsertItem(TCIF_TEXT | TCIF_IMAGE, TAB_DEVICE, " Device ", m_nDeviceImage, 0);
    m_tabCtrl.InsertItem(TCIF_TEXT | TCIF_IMAGE, TAB_DATABLOCK, " Data Block ", m_nDataBlockImage, 0);

    PlaceControls(nWidth, nHeight);
    m_tabCtrl.SetCurSel(TAB_CHANNEL);
    // SetCurSel sends no TCN_SELCHANGE, so the first pane has to be shown explicitly.
    ShowForm(TAB_CHANNEL);

    if (m_pDoc)
        m_pDoc->m_bLocalEdit = 1;
    // The loaders run after the local-edit flag is set, so that filling the panes and later edits
    // in them count as local and are not sent to the driver.
    LoadChannelTemplate();
    LoadDeviceTemplate();
    LoadDataBlockTemplate();
    return TRUE;
}

BOOL CTemplatesDlg::CreateTabImages()
{
    m_imageList.Create(32, 32, ILC_COLOR32 | ILC_MASK, 3, 0);
    m_imageList.SetBkColor(GetSysColor(COLOR_BTNFACE));
    HINSTANCE hResources = AfxGetResourceHandle();
    // Adds one icon and returns its index in the list, or -1 when it did not load. The list keeps
    // its own copy of the image and the icon is not loaded as shared, so the handle is destroyed
    // at once.
    auto addIcon = [&](UINT nIcon) {
        HICON hIcon = static_cast<HICON>(LoadImageA(hResources, MAKEINTRESOURCEA(nIcon), IMAGE_ICON, 32, 32, 0));
        int nImage = hIcon ? m_imageList.Add(hIcon) : -1;
        if (hIcon)
            DestroyIcon(hIcon);
        return nImage;
    };
    m_nChannelImage = addIcon(IDI_CHANNEL);
    m_nDeviceImage = addIcon(IDI_DEVICE);
    m_nDataBlockImage = addIcon(IDI_DATABLOCK);
    // Three images are reached only when each of the three icons was loaded and added.
    return m_imageList.GetImageCount() >= 3;
}

// The tab control round the panes, the panes in its display area, the
// buttons in the lower right corner; all in the dialog's client pixels.
void CTemplatesDlg::PlaceControls(int nPaneWidth, int nPaneHeight)
{
    // For panes of 400 by 300 the tab control spans 10 to 430 across and 10 to 355 down. A pane
    // placed at 20, 52 then ends at 420, 352, inside that frame and below the tab labels.
    m_tabCtrl.MoveWindow(10, 10, nPaneWidth + 20, nPaneHeight + 45);
    // Above the tab control, so that it does not paint over them, and in
    // the colours of its body.
    for (CWnd* pForm : { static_cast<CWnd*>(m_pChannelForm), static_cast<CWnd*>(m_pDeviceForm),
                         static_cast<CWnd*>(m_pDataBlockForm) }) {
        CSize size = ClientSize(*pForm);
        ::SetWindowPos(pForm->m_hWnd, HWND_TOP, 20, 52, size.cx, size.cy, SWP_NOACTIVATE);
        pForm->EnableThemeDialogTexture(ETDT_ENABLETAB);
    }
    CSize client = ClientSize(*this);
    CSize ok = ClientSize(m_btnOK);
    CSize cancel = ClientSize(m_btnCancel);
    int y = client.cy - (cancel.cy + 10);
    // Both buttons are measured from the right edge. In a client area 500 wide with buttons of 75,
    // Cancel spans 410 to 485 and OK 320 to 395, which leaves 15 at the edge and 15 between them.
    m_btnCancel.MoveWindow(client.cx - (cancel.cx + 15), y, cancel.cx, cancel.cy);
    m_btnOK.MoveWindow(client.cx - (ok.cx + cancel.cx + 30), y, ok.cx, ok.cy);
}

void CTemplatesDlg::ShowForm(int nTab)
{
    // All panes are hidden first, so at most one is visible afterwards; an index of -1, when no
    // tab is selected, shows none.
    m_pChannelForm->ShowWindow(SW_HIDE);
    m_pDeviceForm->ShowWindow(SW_HIDE);
    m_pDataBlockForm->ShowWindow(SW_HIDE);
    switch (nTab) {
    case TAB_CHANNEL:
        m_pChannelForm->ShowWindow(SW_SHOW);
        break;
    case TAB_DEVICE:
        m_pDeviceForm->ShowWindow(SW_SHOW);
        break;
    case TAB_DATABLOCK:
        m_pDataBlockForm->ShowWindow(SW_SHOW);
        break;
    default:
        break;
    }
}

void CTemplatesDlg::OnSelchangeTab(NMHDR* /*pNMHDR*/, LRESULT* pResult)
{
    ShowForm(m_tabCtrl.GetCurSel());
    *pResult = 0;
}

void CTemplatesDlg::OnOK()
{
    // The savers read the panes, so they must run before DeleteForms; with the pointers null they
    // would return without saving.
    SaveChannelTemplate();
    SaveDeviceTemplate();
    SaveDataBlockTemplate();
    CDialog::OnOK();
    DeleteForms();
}

void CTemplatesDlg::OnCancel()
{
    CDialog::OnCancel();
    DeleteForms();
}

INT_PTR CTemplatesDlg::DoModal()
{
    INT_PTR nResult = CDialog::DoModal();
    // Cleared only after the modal loop has ended and the window is gone. A field that has the
    // focus may lose it as late as that, and its edit must still count as local.
    if (m_pDoc)
        m_pDoc->m_bLocalEdit = 0;
    return nResult;
}

void CTemplatesDlg::DeleteForms()
{
    // The pointer is taken by reference so that the member itself becomes null, which makes a
    // second call harmless. The window is destroyed before its C++ object is deleted.
    auto deleteForm = [](auto*& pForm) {
        if (!pForm)
            return;
        pForm->DestroyWindow();
        delete pForm;
        pForm = nullptr;
    };
    deleteForm(m_pChannelForm);
    deleteForm(m_pDeviceForm);
    deleteForm(m_pDataBlockForm);
}

// ---------------------------------------------------------------------------
// Loaders

void CTemplatesDlg::LoadChannelTemplate()
{
    if (!m_pDoc || !m_pChannelForm)
        return;
    const CChannelObj& channel = *m_pDoc->m_pChannelTemplate;
    CChannelCfgDlg& pane = *m_pChannelForm;
    pane.m_strName = channel.GetName();
    pane.m_strDescription = channel.GetDescription();
    pane.m_dUDAddrSyntax = channel.GetIOAddrSyntax();
    pane.m_nRegOffset = channel.IsRegOffsetAsc();
    pane.SetCommWay(channel.GetCommWay(FALSE), FALSE);
    pane.SetCommWay(channel.GetCommWay(TRUE), TRUE);
    pane.LoadTemplateWays(channel);
    DisableControl(pane, IDC_CHANNEL_ENABLE);
    // A template is kept disabled: the box is cleared and locked here, and SaveChannelTemplate
    // sets the flag to FALSE again whatever the pane holds.
    pane.m_bEnabled = 0;
    pane.UpdateData(FALSE);
}

void CTemplatesDlg::LoadDeviceTemplate()
{
    if (!m_pDoc || !m_pDeviceForm)
        return;
    const CDeviceObj& device = *m_pDoc->m_pDeviceTemplate;
    CDeviceCfgDlg& pane = *m_pDeviceForm;
    pane.LoadTemplate(device);
    DisableControl(pane, IDC_DEV_ENABLE);
    pane.m_bEnabled = 0;
    pane.UpdateData(FALSE);
}

void CTemplatesDlg::LoadDataBlockTemplate()
{
    if (!m_pDoc || !m_pDataBlockForm)
        return;
    const CDataBlockObj& block = *m_pDoc->m_pDataBlockTemplate;
    CDataBlockCfgDlg& pane = *m_pDataBlockForm;
    DisableControl(pane, IDC_DB_ENABLE);
    pane.m_bEnable = 0;
    DisableControl(pane, IDC_DB_LOG_READS);
    DisableControl(pane, IDC_DB_LOG_WRITES);
    pane.SetLog2File(0);
    for (UINT nAddress : { IDC_DB_START_ADDRESS, IDC_DB_END_ADDRESS, IDC_DB_LENGTH })
        DisableControl(pane, nAddress);
    // Addresses and length belong to a particular block, so the template has them fixed at 0 with
    // their fields locked; SaveDataBlockTemplate writes the same zeros.
    pane.m_strStartAddress = "0";
    pane.m_strEndAddress = "0";
    pane.m_strLength = "0";

    pane.LoadTemplate(block);
    pane.m_nMemArea = pane.MemAreaCodeToIndex(block.GetNumber(DataBlockSlot::MemArea));
    // The data type and "Optimized" follow the template's own area, not
    // that of the block selected in the tree.
    pane.FillMemAreaCombo(block.GetNumber(DataBlockSlot::MemArea));
    pane.UpdateData(FALSE);
    // Taken after the lists are filled, so these two record what the pane shows, which may differ
    // from what the template holds. SaveDataBlockTemplate compares with them to tell a user's
    // change from a value the lists forced.
    m_nShownDataType = pane.GetDataTypeCode();
    m_bShownOptimized = pane.m_bOptimized;
}

// ---------------------------------------------------------------------------
// Savers

template <class TObj>
void CTemplatesDlg::WriteTemplate(LPCSTR lpszSubKey, void (*pfnWrite)(CRegistry&, const TObj&), const TObj& obj)
{
    // The registry object exists only for this one write. The caller has already updated the
    // template object, so a failure here leaves the new values in the document although they were
    // not stored. TObj is deduced from both the writer and the object, so a writer paired with
    // another kind's object does not compile.
    m_pRegistry = new (std::nothrow) CRegistry;
    if (!m_pRegistry) {
        AfxMessageBox("Memory allocation failure", MB_OK);
        return;
    }
    // Without the key every write fails and says so itself.
    if (OpenServerMachineKey(*m_pRegistry, *m_pDoc, lpszSubKey) != ERROR_SUCCESS)
        AfxMessageBox("Open registry failed", MB_OK);
    pfnWrite(*m_pRegistry, obj);
    delete m_pRegistry;
    m_pRegistry = nullptr;
}

void CTemplatesDlg::SaveChannelTemplate()
{
    if (!m_pDoc || !m_pChannelForm)
        return;
    CChannelCfgDlg& pane = *m_pChannelForm;
    CChannelObj& channel = *m_pDoc->m_pChannelTemplate;
    pane.UpdateData(TRUE);
    channel.SetName(pane.m_strName);
    channel.SetDescription(pane.m_strDescription);
    channel.SetCommWay(pane.GetCommWay(FALSE), FALSE);
    channel.SetCommWay(pane.GetCommWay(TRUE), TRUE);
    channel.SetIOAddrSyntax(pane.m_dUDAddrSyntax);
    channel.SetRegOffsetAsc(pane.m_nRegOffset);
    pane.SaveTemplateWays(channel);
    // Set after the pane's values are copied and before the write, so the stored template is
    // disabled as well.
    channel.SetEnabled(FALSE);
    WriteTemplate(kChannelDefaultsKey, &WriteChannelTemplate, channel);
}

void CTemplatesDlg::SaveDeviceTemplate()
{
    if (!m_pDoc || !m_pDeviceForm)
        return;
    CDeviceCfgDlg& pane = *m_pDeviceForm;
    CDeviceObj& device = *m_pDoc->m_pDeviceTemplate;
    pane.UpdateData(TRUE);
    pane.SaveTemplate(device);
    device.SetEnabled(FALSE);
    // Comes after SaveTemplate so that this flag ends up FALSE in the template whatever the pane
    // put there.
    device.SetFlag(DeviceSlot::RASConnectionNum, FALSE);
    WriteTemplate(kDeviceDefaultsKey, &WriteDeviceTemplate, device);
}

void CTemplatesDlg::SaveDataBlockTemplate()
{
    if (!m_pDoc || !m_pDataBlockForm)
        return;
    CDataBlockCfgDlg& pane = *m_pDataBlockForm;
    CDataBlockObj& block = *m_pDoc->m_pDataBlockTemplate;
    pane.UpdateData(TRUE);
    pane.SaveTemplate(block);
    block.SetEnabled(FALSE);
    for (DataBlockSlot slot : { DataBlockSlot::StartAddress, DataBlockSlot::EndAddress, DataBlockSlot::Length })
        block.SetText(slot, "0");
    block.SetNumber(DataBlockSlot::Log2FileNum, 0);

    // An area that the current channel's list does not hold stays as the
    // template has it. The lists of the current channel force a data type
    // or clear "Optimized" for some areas: the template keeps its own
    // unless the user changed them.
    int nDataType = pane.GetDataTypeCode();
    // If the pane showed type 3 on loading while the template holds 5, a pane still at 3 skips
    // this write, and choosing 4 writes 4. A code of -1 means there is no type to take.
    if (nDataType != -1 && nDataType != m_nShownDataType)
        block.SetNumber(DataBlockSlot::DataTypeNum, nDataType);
    int nMemArea = pane.MemAreaIndexToCode();
    if (nMemArea != -1)
        block.SetNumber(DataBlockSlot::MemArea, nMemArea);
    // Compared with the state shown on loading, not with the template's own flag, so a box the
    // lists cleared does not count as the user's choice.
    if (pane.m_bOptimized != m_bShownOptimized)
        block.SetFlag(DataBlockSlot::OptimizedNum, pane.m_bOptimized);
    WriteTemplate(kDataBlockDefaultsKey, &WriteDataBlockTemplate, block);
}
