#include "objects/GenericAddDlg.h"
#include "channel/ChannelCfgDlg.h"
#include "model/ChannelObj.h"
#include "channel/ChannelPaneFill.h"
#include "device/CommWay.h"
#include "device/DataBlockCfgDlg.h"
#include "model/DataBlockObj.h"
#include "device/DeviceCfgDlg.h"
#include "model/DeviceObj.h"
#include "model/Dictionary.h"
#include "device/DataBlockPaneFill.h"
#include "device/DevicePaneFill.h"
#include "core/TreeImages.h"
#include "core/UserInterfaceDoc.h"

namespace {

// The client area is the form's height and this room for the buttons.
const int kButtonRoom = 60;
const int kButtonRightMargin = 15;
const int kButtonBottomMargin = 10;
const int kButtonGap = 15;

// The outcome of a save that sends what differs, by whether anything did
// and what the server took of it.
template <class Save>
CGenericAddDlg::SaveOutcome SavedOutcome(BOOL bChanged, Save save)
{
    BOOL bAccepted = FALSE;
    if (save(&bAccepted))
        return bChanged ? CGenericAddDlg::SAVE_SENT : CGenericAddDlg::SAVE_NOTHING;
    return bAccepted ? CGenericAddDlg::SAVE_REFUSED_IN_PART : CGenericAddDlg::SAVE_REFUSED;
}

template <class TForm>
void DeleteForm(TForm*& pForm)
{
    if (pForm && pForm->m_hWnd)
        pForm->DestroyWindow();
    delete pForm;
    pForm = nullptr;
}

} // namespace

BEGIN_MESSAGE_MAP(CGenericAddDlg, CDialog)
END_MESSAGE_MAP()

CGenericAddDlg::CGenericAddDlg(CWnd* pParent)
    : CDialog(IDD, pParent),
      m_pDoc(nullptr),
      m_pChannelForm(nullptr),
      m_pDeviceForm(nullptr),
      m_pDataBlockForm(nullptr),
      m_nMode(0)
{
}

CGenericAddDlg::~CGenericAddDlg()
{
    DeleteForm(m_pChannelForm);
    DeleteForm(m_pDeviceForm);
    DeleteForm(m_pDataBlockForm);
}

void CGenericAddDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_btnOK);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
}

BOOL CGenericAddDlg::OnInitDialog()
{
    const int nKind = m_pDoc ? m_pDoc->m_nCurObjKind : KIND_ROOT;
    if (nKind < KIND_CHANNEL || nKind > KIND_DATABLOCK) {
        // The root has no form to modify: the dialog ends at once and
        // touches nothing.
        CDialog::OnInitDialog();
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // A copy changes nothing in the driver: its form keeps every edit.
    if (m_nMode == MODE_COPY)
        m_pDoc->m_bLocalEdit = TRUE;

    WINDOWPLACEMENT placement = { sizeof(placement) };
    GetWindowPlacement(&placement);
    CString strCaption;
    strCaption.LoadString(m_nMode == MODE_COPY ? IDS_COPY_DEVICE : IDS_MODIFY_CHANNEL + nKind - KIND_CHANNEL);
    SetWindowText(strCaption);
    CDialog* pForm = CreateForm(nKind);

    WINDOWPLACEMENT formPlacement = { sizeof(formPlacement) };
    pForm->GetWindowPlacement(&formPlacement);
    const CRect form(formPlacement.rcNormalPosition);
    // The client area, inside the caption and borders, holds the form and
    // the buttons' room under it.
    CRect window, client;
    GetWindowRect(&window);
    GetClientRect(&client);
    const CSize frame(window.Width() - client.Width(), window.Height() - client.Height());
    CRect dialog(placement.rcNormalPosition);
    dialog.right = dialog.left + form.Width() + frame.cx;
    dialog.top = dialog.bottom - (form.Height() + kButtonRoom + frame.cy);
    placement.rcNormalPosition = dialog;
    SetWindowPlacement(&placement);

    CDialog::OnInitDialog();
    CenterWindow();
    PlaceButtons();
    return TRUE;
}

CDialog* CGenericAddDlg::CreateForm(int nKind)
{
    switch (nKind) {
    case KIND_CHANNEL:
        CreateChannelForm();
        return m_pChannelForm;
    case KIND_DEVICE:
        CreateDeviceForm();
        return m_pDeviceForm;
    default:
        CreateDataBlockForm();
        return m_pDataBlockForm;
    }
}

// The channel as the view shows it, its own way and pages included; the
// form's initialisation sets local editing, so it sends nothing until OK.
void CGenericAddDlg::CreateChannelForm()
{
    m_pChannelForm = new CChannelCfgDlg(this);
    m_pChannelForm->m_pDoc = m_pDoc;
    m_pChannelForm->Create(CChannelCfgDlg::IDD, this);
    FillChannelForm(*m_pChannelForm, *m_pDoc->m_pCurChannel);
    m_pChannelForm->UpdateData(FALSE);
    m_pChannelForm->ShowWindow(SW_SHOW);
}

void CGenericAddDlg::CreateDeviceForm()
{
    m_pDeviceForm = new CDeviceCfgDlg(this);
    m_pDeviceForm->m_pDoc = m_pDoc;
    m_pDeviceForm->Create(CDeviceCfgDlg::IDD, this);
    m_pDeviceForm->m_spinPrimaryRetries.SetRange(0, 9);
    m_pDeviceForm->m_spinBackupRetries.SetRange(0, 9);
    FillDeviceForm(*m_pDeviceForm, *m_pDoc->m_pCurDevice);
    m_pDeviceForm->UpdateData(FALSE);
    m_pDeviceForm->ShowWindow(SW_SHOW);
}

void CGenericAddDlg::CreateDataBlockForm()
{
    m_pDataBlockForm = new CDataBlockCfgDlg(this);
    m_pDataBlockForm->m_pDoc = m_pDoc;
    m_pDataBlockForm->Create(CDataBlockCfgDlg::IDD, this);
    FillDataBlockForm(*m_pDataBlockForm, *m_pDoc->m_pCurDataBlock);
    m_pDataBlockForm->UpdateData(FALSE);
    m_pDataBlockForm->ShowWindow(SW_SHOW);
}

// Under the form, each button keeping its size: "Cancel" at the right,
// "OK" left of it.
void CGenericAddDlg::PlaceButtons()
{
    CRect client;
    GetClientRect(&client);
    CRect cancel, ok;
    m_btnCancel.GetWindowRect(&cancel);
    m_btnOK.GetWindowRect(&ok);
    const int nBottom = client.bottom - kButtonBottomMargin;
    const int nCancelRight = client.right - kButtonRightMargin;
    const int nCancelLeft = nCancelRight - cancel.Width();
    m_btnCancel.MoveWindow(nCancelLeft, nBottom - cancel.Height(), cancel.Width(), cancel.Height());
    m_btnOK.MoveWindow(nCancelLeft - kButtonGap - ok.Width(), nBottom - ok.Height(), ok.Width(), ok.Height());
}

void CGenericAddDlg::OnOK()
{
    SaveOutcome outcome = SAVE_REFUSED;
    {
        // The wait cursor ends with the save, whatever its outcome.
        CWaitCursor wait;
        if (m_pChannelForm)
            outcome = SaveChannel();
        else if (m_pDeviceForm)
            outcome = SaveDevice();
        else if (m_pDataBlockForm)
            outcome = SaveDataBlock();
        // What the server took changed the configuration, also when it
        // refused the rest.
        if (outcome == SAVE_SENT || outcome == SAVE_REFUSED_IN_PART)
            m_pDoc->SetModifiedFlag(TRUE);
    }
    // A refused save has reported its refusals: the form stays as the user left it.
    if (outcome == SAVE_REFUSED || outcome == SAVE_REFUSED_IN_PART)
        return;
    EndDialog(IDOK);
}

INT_PTR CGenericAddDlg::DoModal()
{
    INT_PTR nResult = CDialog::DoModal();
    if (m_pDoc)
        m_pDoc->m_bLocalEdit = FALSE;
    return nResult;
}

CGenericAddDlg::SaveOutcome CGenericAddDlg::SaveChannel()
{
    CChannelCfgDlg& form = *m_pChannelForm;
    if (!form.UpdateData(TRUE))
        return SAVE_REFUSED;
    CChannelObj& channel = *m_pDoc->m_pCurChannel;
    channel.SetName(form.m_strName);
    channel.SetDescription(form.m_strDescription);
    channel.SetEnabled(form.m_bEnabled);
    channel.SetIOAddrSyntax(form.m_dUDAddrSyntax);
    channel.SetRegOffsetAsc(form.m_nRegOffset);
    form.SaveWays(channel);
    return SavedOutcome(channel.HasChanges(), [&](BOOL* pbAccepted) { return channel.SaveChanges(pbAccepted); });
}

// Only the fields the form keeps for its owner: the IP addresses, TSAPs,
// resource id and dial-up flag have reached the driver through the form's
// own writes in a modification. The device object keeps no values to
// compare against, so the save compares with the device as it stood
// before OK: what the user left as it was is not sent again.
CGenericAddDlg::SaveOutcome CGenericAddDlg::SaveDevice()
{
    CDeviceCfgDlg& form = *m_pDeviceForm;
    if (!form.UpdateData(TRUE))
        return SAVE_REFUSED;
    CDeviceObj& device = *m_pDoc->m_pCurDevice;
    CDataObj before[DEVICE_PROP_COUNT];
    device.CopyValuesTo(before);
    form.SaveInto(device);
    if (m_nMode == MODE_COPY)
        return SAVE_NOTHING;
    return SavedOutcome(device.DiffersFrom(before),
                        [&](BOOL* pbAccepted) { return device.SaveChangesSince(before, pbAccepted); });
}

CGenericAddDlg::SaveOutcome CGenericAddDlg::SaveDataBlock()
{
    CDataBlockCfgDlg& form = *m_pDataBlockForm;
    if (!form.UpdateData(TRUE))
        return SAVE_REFUSED;
    CDataBlockObj& block = *m_pDoc->m_pCurDataBlock;
    form.SaveInto(block);
    return SavedOutcome(block.HasChanges(), [&](BOOL* pbAccepted) { return block.SaveChanges(pbAccepted); });
}
