/*
 * Form view that owns up to eight dialogs and sets the document's menu flags from the kind of
 * object selected. The dialog pointers start null and are deleted with the view. SetMenuFlags
 * reads the document's configuration mode and writes six flags there, so the result lives in the
 * document and not in the view; it has to be called again when the selection or the mode changes.
 */
#include "UserInterfaceView.h"
#include "ChannelCfgDlg.h"
#include "ChannelStatsDlg.h"
#include "DataBlockCfgDlg.h"
#include "DataBlockStatsDlg.h"
#include "DeviceCfgDlg.h"
#include "DeviceStatsDlg.h"
#include "SystemDlg.h"
#include "SystemStatsDlg.h"
#include "UserInterfaceDoc.h"

IMPLEMENT_DYNCREATE(CUserInterfaceView, CFormView)

BEGIN_MESSAGE_MAP(CUserInterfaceView, CFormView)
    ON_WM_RBUTTONDOWN()
    ON_UPDATE_COMMAND_UI(ID_RESET_COUNTERS, OnUpdateResetCounters)
    ON_COMMAND(ID_RESET_COUNTERS, OnResetCounters)
    ON_WM_HELPINFO()
    ON_COMMAND(ID_TOGGLE_SERVER_WINDOW, OnToggleServerWindow)
    ON_COMMAND(ID_REFRESH_TREE, OnRefreshTree)
    ON_COMMAND(ID_DEACTIVATE_INPLACE, OnDeactivateInPlace)
END_MESSAGE_MAP()

CUserInterfaceView::CUserInterfaceView()
    : CFormView(IDD),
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

// Some or all of the pointers may still be null here; delete ignores those. A dialog put into one
// of them must come from new and have no other owner.
CUserInterfaceView::~CUserInterfaceView()
{
    delete m_pSystemDlg;
    delete m_pChannelCfgDlg;
    delete m_pDeviceCfgDlg;
    delete m_pDataBlockCfgDlg;
    delete m_pSystemStatsDlg;
    delete m_pChannelStatsDlg;
    delete m_pDeviceStatsDlg;
    delete m_pDataBlockStatsDlg;
}

CUserInterfaceDoc* CUserInterfaceView::GetDocument() const
{
    // The cast is unchecked, so the view must be attached to a CUserInterfaceDoc; before it is
    // attached the result is null.
    return static_cast<CUserInterfaceDoc*>(m_pDocument);
}

void CUserInterfaceView::OnInitialUpdate()
{
    CFormView::OnInitialUpdate();
}

void CUserInterfaceView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
}

void CUserInterfaceView::CreateSystemDlg()
{
}

void CUserInterfaceView::CreateSystemStatsDlg()
{
}

void CUserInterfaceView::CreateChannelCfgDlg()
{
}

void CUserInterfaceView::CreateChannelStatsDlg()
{
}

void CUserInterfaceView::CreateDeviceCfgDlg()
{
}

void CUserInterfaceView::CreateDeviceStatsDlg()
{
}

void CUserInterfaceView::CreateDataBlockCfgDlg()
{
}

void CUserInterfaceView::CreateDataBlockStatsDlg()
{
}

// Modify works on the selected channel, device or data block; Copy Device
// on the selected device or the device of the selected data block.
void CUserInterfaceView::SetMenuFlags(int nKind)
{
    CUserInterfaceDoc* pDoc = GetDocument();
    // Tested before the kind, so outside configuration mode all six flags go off even for a kind
    // that is out of range.
    if (!pDoc->m_bConfigMode) {
        pDoc->m_bCanAddChannel = FALSE;
        pDoc->m_bCanAddDevice = FALSE;
        pDoc->m_bCanAddDataBlock = FALSE;
        pDoc->m_bCanDelete = FALSE;
        pDoc->m_bCanModify = FALSE;
        pDoc->m_bCanCopyDevice = FALSE;
        return;
    }
    // An unknown kind leaves the flags as the last call set them.
    if (nKind < 0 || nKind > 3)
        return;
    // The kind is the depth in the tree: 1 a channel, 2 a device, 3 a data block, 0 none of these.
    // Kind 1 thus allows adding a channel or a device, deleting and modifying, but not adding a
    // data block or copying a device.
    pDoc->m_bCanAddChannel = TRUE;
    pDoc->m_bCanAddDevice = nKind >= 1;
    pDoc->m_bCanAddDataBlock = nKind >= 2;
    pDoc->m_bCanDelete = nKind >= 1;
    pDoc->m_bCanModify = nKind >= 1;
    pDoc->m_bCanCopyDevice = nKind >= 2;
}

void CUserInterfaceView::OnRButtonDown(UINT nFlags, CPoint point)
{
    CFormView::OnRButtonDown(nFlags, point);
}

void CUserInterfaceView::OnUpdateResetCounters(CCmdUI* pCmdUI)
{
}

void CUserInterfaceView::OnResetCounters()
{
}

BOOL CUserInterfaceView::OnHelpInfo(HELPINFO* pHelpInfo)
{
    return CFormView::OnHelpInfo(pHelpInfo);
}

void CUserInterfaceView::OnToggleServerWindow()
{
}

void CUserInterfaceView::OnRefreshTree()
{
}

void CUserInterfaceView::OnDeactivateInPlace()
{
}
