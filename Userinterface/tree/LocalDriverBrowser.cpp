#include "LocalDriverBrowser.h"
#include "ChannelObj.h"
#include "DataBlockObj.h"
#include "DeviceObj.h"
#include "UserInterfaceDoc.h"
#include "resource.h"

namespace {

// The image and selected image of each kind, enabled and disabled.
const int kRootImage = 0;
const int kChannelImage = 1;
const int kChannelDisabledImage = 3;
const int kDeviceImage = 5;
const int kDataBlockImage = 11;

HTREEITEM InsertPosition(const CUserInterfaceDoc* pDoc)
{
    switch (pDoc->m_nChannelInsertMode) {
    case 0:
        return TVI_FIRST;
    case 2:
        return TVI_SORT;
    default:
        return TVI_LAST;
    }
}

// The object's "EnabledNum"; FALSE when it can't be read.
BOOL ReadEnabled(IDriverServer* pDriver, long nId, long& nEnabled)
{
    VARIANT name, value, code;
    VariantInit(&name);
    VariantInit(&value);
    VariantInit(&code);
    V_VT(&name) = VT_BSTR;
    V_BSTR(&name) = SysAllocString(L"EnabledNum");
    BOOL bRead = SUCCEEDED(pDriver->GetProperty(nId, name, &value, &code)) &&
                 SUCCEEDED(VariantChangeType(&value, &value, 0, VT_I2));
    if (bRead)
        nEnabled = V_I2(&value);
    VariantClear(&name);
    VariantClear(&value);
    VariantClear(&code);
    return bRead;
}

}

IMPLEMENT_DYNAMIC(CLocalDriverBrowser, CObject)

CLocalDriverBrowser::CLocalDriverBrowser(CTreeCtrl* pTree) : m_pTree(pTree), m_hRoot(nullptr)
{
}

HTREEITEM CLocalDriverBrowser::InsertItem(HTREEITEM hParent, const CString& strName, long nId, int nImage)
{
    CUserInterfaceDoc* pDoc = CUserInterfaceDoc::FromMainWnd();
    HTREEITEM hItem = m_pTree->InsertItem(strName, nImage, nImage + 1, hParent,
                                          pDoc ? InsertPosition(pDoc) : TVI_LAST);
    if (hItem)
        m_pTree->SetItemData(hItem, static_cast<DWORD_PTR>(nId));
    return hItem;
}

BOOL CLocalDriverBrowser::AddRoot()
{
    CString text;
    text.LoadString(IDS_DRIVER_CODE);
    m_hRoot = m_pTree->InsertItem(text, kRootImage, kRootImage, TVI_ROOT, TVI_LAST);
    if (!m_hRoot)
        return FALSE;
    m_pTree->SetItemData(m_hRoot, 0);
    m_pTree->SelectItem(m_hRoot);
    return TRUE;
}

BOOL CLocalDriverBrowser::AddChannel(CString strName, long nChannelId)
{
    CUserInterfaceDoc* pDoc = CUserInterfaceDoc::FromMainWnd();
    if (!pDoc)
        return FALSE;
    pDoc->m_pCurChannel->m_hItem = InsertItem(m_hRoot, strName, nChannelId, kChannelImage);
    return pDoc->m_pCurChannel->m_hItem != nullptr;
}

BOOL CLocalDriverBrowser::AddDevice(long, CString strName, long nDeviceId)
{
    CUserInterfaceDoc* pDoc = CUserInterfaceDoc::FromMainWnd();
    if (!pDoc)
        return FALSE;
    pDoc->m_pCurDevice->m_hItem = InsertItem(pDoc->m_pCurChannel->m_hItem, strName, nDeviceId, kDeviceImage);
    return pDoc->m_pCurDevice->m_hItem != nullptr;
}

BOOL CLocalDriverBrowser::AddDataBlock(long, CString strName, long nDataBlockId)
{
    CUserInterfaceDoc* pDoc = CUserInterfaceDoc::FromMainWnd();
    if (!pDoc)
        return FALSE;
    pDoc->m_pCurDataBlock->m_hItem =
        InsertItem(pDoc->m_pCurDevice->m_hItem, strName, nDataBlockId, kDataBlockImage);
    return pDoc->m_pCurDataBlock->m_hItem != nullptr;
}

BOOL CLocalDriverBrowser::DeleteSelected(long)
{
    CUserInterfaceDoc* pDoc = CUserInterfaceDoc::FromMainWnd();
    if (!pDoc)
        return TRUE;
    HTREEITEM hItem = nullptr;
    switch (pDoc->m_nCurObjKind) {
    case 1:
        hItem = pDoc->m_pCurChannel->m_hItem;
        break;
    case 2:
        hItem = pDoc->m_pCurDevice->m_hItem;
        break;
    case 3:
        hItem = pDoc->m_pCurDataBlock->m_hItem;
        break;
    default:
        return TRUE;
    }
    HTREEITEM hNext = pDoc->m_nCurObjKind == 1 ? m_hRoot : m_pTree->GetParentItem(hItem);
    m_pTree->DeleteItem(hItem);
    if (hNext) {
        m_pTree->EnsureVisible(hNext);
        m_pTree->SelectItem(hNext);
        m_pTree->SetFocus();
    }
    return TRUE;
}

BOOL CLocalDriverBrowser::SetTreeStyle(DWORD dwStyleBit, BOOL bOn)
{
    return m_pTree->ModifyStyle(dwStyleBit, bOn ? dwStyleBit : 0,
                                SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
}

BOOL CLocalDriverBrowser::ClearTree()
{
    if (m_pTree->GetRootItem())
        m_pTree->SelectItem(m_pTree->GetRootItem());
    return m_pTree->DeleteAllItems();
}

BOOL CLocalDriverBrowser::RenameChannel(CString strNewName, long)
{
    CUserInterfaceDoc* pDoc = CUserInterfaceDoc::FromMainWnd();
    return pDoc && m_pTree->SetItemText(pDoc->m_pCurChannel->m_hItem, strNewName);
}

BOOL CLocalDriverBrowser::RenameDevice(CString strNewName, long)
{
    CUserInterfaceDoc* pDoc = CUserInterfaceDoc::FromMainWnd();
    return pDoc && m_pTree->SetItemText(pDoc->m_pCurDevice->m_hItem, strNewName);
}

BOOL CLocalDriverBrowser::RenameDataBlock(CString strNewName, long)
{
    CUserInterfaceDoc* pDoc = CUserInterfaceDoc::FromMainWnd();
    return pDoc && m_pTree->SetItemText(pDoc->m_pCurDataBlock->m_hItem, strNewName);
}

void CLocalDriverBrowser::RefreshChannelImages()
{
    CUserInterfaceDoc* pDoc = CUserInterfaceDoc::FromMainWnd();
    if (!pDoc || !pDoc->m_pDriver || !m_hRoot)
        return;
    CWaitCursor wait;
    for (HTREEITEM hChannel = m_pTree->GetChildItem(m_hRoot); hChannel;
         hChannel = m_pTree->GetNextSiblingItem(hChannel)) {
        long nEnabled = 0;
        long nId = static_cast<long>(m_pTree->GetItemData(hChannel));
        int nImage = ReadEnabled(pDoc->m_pDriver, nId, nEnabled) && nEnabled == 1 ? kChannelImage
                                                                                 : kChannelDisabledImage;
        m_pTree->SetItemImage(hChannel, nImage, nImage + 1);
    }
}

int CLocalDriverBrowser::RefreshStateImages()
{
    RefreshChannelImages();
    return 0;
}

int CLocalDriverBrowser::RefreshEnableImages()
{
    RefreshChannelImages();
    return 0;
}
