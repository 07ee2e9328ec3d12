/*
 * Keeps a tree control in step with the driver's channels, devices and data blocks. An object's
 * item carries the object's id as its item data, and a child with id 0 is a placeholder that gives
 * an unread level its expand button until real items replace it. The add methods hang a new item
 * below the document's current parent object and make it the document's current item, so the
 * parent must be current before its children are added. The refresh methods walk the items, query
 * the server by id and choose images from the answers. Deletions raise m_nGeneration, which the
 * walks note at their start, because messages can run while a query waits and change the tree.
 */
#include "tree/LocalDriverBrowser.h"
#include "tree/ConfigTree.h"
#include "tree/IODrvTreeCtrl.h"
#include "model/ChannelObj.h"
#include "model/DataBlockObj.h"
#include "model/DeviceObj.h"
#include "server/ServerCall.h"
#include "server/ServerLoss.h"
#include "core/UserInterfaceDoc.h"
#include "resource.h"

namespace {

// The icon of each image pair, in the order of the images.
const UINT s_pairIcons[] = {
    IDI_CHANNEL, IDI_CHANNEL_DISABLED, IDI_DEVICE, IDI_DEVICE_DISABLED, IDI_DEVICE_CONN_ERROR,
    IDI_DATABLOCK, IDI_DATABLOCK_DISABLED, IDI_DATABLOCK_ERROR, IDI_CHANNEL_ALARM, IDI_DEVICE_ALARM,
    IDI_DATABLOCK_BAD_QUALITY,
};

// What a data block's "Quality" reads when it is good.
const long kQualityGood = 0xC0;

const char kEnableFailure[] = "Error getting object's enable property";

// The placeholder child's image: none, which gives it no kind.
const int kNoImage = IMG_COUNT;

// The document's insert mode decides where real items go among their siblings: 0 puts a new one
// first, 2 sorts it in by its text, and any other value appends it.
HTREEITEM InsertPosition(const CUserInterfaceDoc& doc)
{
    switch (doc.m_nChannelInsertMode) {
    case 0:
        return TVI_FIRST;
    case 2:
        return TVI_SORT;
    default:
        return TVI_LAST;
    }
}

// The image of an object of that kind, enabled or not; the root has one.
int EnableImage(TreeKind kind, BOOL bEnabled)
{
    switch (kind) {
    case KIND_CHANNEL:
        return bEnabled ? IMG_CHANNEL : IMG_CHANNEL_DISABLED;
    case KIND_DEVICE:
        return bEnabled ? IMG_DEVICE : IMG_DEVICE_DISABLED;
    case KIND_DATABLOCK:
        return bEnabled ? IMG_DATABLOCK : IMG_DATABLOCK_DISABLED;
    default:
        return IMG_ROOT;
    }
}

// The current object's item of the document's selection kind; none for the root.
HTREEITEM SelectedItem(const CUserInterfaceDoc& doc)
{
    switch (doc.m_nCurObjKind) {
    case KIND_CHANNEL:
        return doc.m_pCurChannel->m_hItem;
    case KIND_DEVICE:
        return doc.m_pCurDevice->m_hItem;
    case KIND_DATABLOCK:
        return doc.m_pCurDataBlock->m_hItem;
    default:
        return nullptr;
    }
}

// Null without a document, or when the document holds no driver; the queries below treat both as a
// failed query and show no message for it.
IDriverServer* Driver()
{
    CUserInterfaceDoc* pDoc = CUserInterfaceDoc::FromMainWnd();
    return pDoc ? pDoc->m_pDriver : nullptr;
}

// A value the driver answered as the integer type vt (VT_I2 or VT_I4); the
// 16-bit form is sign-extended.
BOOL TakeNumber(const VARIANT& value, VARTYPE vt, long* pnValue)
{
    // A separate target leaves the caller's variant unchanged, which is why the const_cast does no
    // harm. A converted VT_I2 or VT_I4 owns no memory, so the target needs no VariantClear. A
    // value that does not convert or fit leaves *pnValue untouched.
    VARIANT number;
    VariantInit(&number);
    if (FAILED(VariantChangeType(&number, const_cast<VARIANT*>(&value), 0, vt)))
        return FALSE;
    *pnValue = vt == VT_I2 ? V_I2(&number) : V_I4(&number);
    return TRUE;
}

// A query that could not read what it asked for: its message, none when
// the call's answer hrCall says the server is gone, which its own path says.
void ShowQueryFailure(HRESULT hrCall, LPCSTR pszFailure, BOOL& bFailed)
{
    // Set before the message box opens, because the box runs its own message loop and other code
    // may look at the flag meanwhile.
    bFailed = TRUE;
    if (!TakeServerLoss(hrCall))
        AfxMessageBox(pszFailure, MB_OK);
}

// One property of an object as an integer of type vt; bFailed is set when
// it could not be read.
BOOL QueryOne(long nId, LPCSTR pszName, VARTYPE vt, long* pnValue, LPCSTR pszFailure, BOOL& bFailed)
{
    IDriverServer* pDriver = Driver();
    CCallVariant name, value, result;
    if (!pDriver || !name.SetText(pszName)) {
        bFailed = TRUE;
        return FALSE;
    }
    // A single name goes as a plain text variant, not as an array as in QueryTwo. *pnValue is
    // written only when the value converts, so on a failure the default that the caller stored
    // there stands.
    HRESULT hr = GetMany(pDriver, nId, name.v, &value.v, &result.v);
    if (SUCCEEDED(hr) && TakeNumber(value.v, vt, pnValue))
        return TRUE;
    ShowQueryFailure(hr, pszFailure, bFailed);
    return FALSE;
}

// Element nIndex of an answer as an integer of type vt, when its result
// says the server read it.
BOOL TakeAnswered(const VARIANT& values, const VARIANT& results, LONG nIndex, VARTYPE vt, long* pnValue)
{
    // Starts as a failure, so a result that cannot be read never passes for S_OK. The value itself
    // is fetched only after its own result code has been accepted, and *pnValue changes only if
    // every step succeeds.
    HRESULT hrCode = E_FAIL;
    CCallVariant value;
    return SUCCEEDED(ReadResultCode(results, nIndex, &hrCode)) && hrCode == S_OK
           && SUCCEEDED(TakeReplyElement(values, nIndex, &value.v)) && TakeNumber(value.v, vt, pnValue);
}

// A property and the integer type its answer is converted to. Its index in the array is also the
// index of its answer and of its output in QueryTwo.
struct StateName {
    LPCSTR pszName;
    VARTYPE vt;
};

// Two properties of an object in one call, each into its output; TRUE when
// at least one was stored. bFailed is set when either could not be read.
BOOL QueryTwo(long nId, const StateName (&names)[2], long* (&outputs)[2], LPCSTR pszFailure, BOOL& bFailed)
{
    IDriverServer* pDriver = Driver();
    const LPCSTR request[2] = { names[0].pszName, names[1].pszName };
    CCallVariant requestNames, values, results;
    if (!pDriver || !BuildNameArray(request, 2, &requestNames.v)) {
        bFailed = TRUE;
        return FALSE;
    }
    // One call answers both names, but each answer is judged on its own. With result codes 0 and
    // 5, for example, the first value is stored, the second raises a message and sets bFailed, and
    // the method still returns TRUE.
    HRESULT hr = GetMany(pDriver, nId, requestNames.v, &values.v, &results.v);
    if (FAILED(hr)) {
        ShowQueryFailure(hr, pszFailure, bFailed);
        return FALSE;
    }
    BOOL bStored = FALSE;
    CCallVariant code;
    // The walk has no count: it ends at the first index that yields no element. Elements past the
    // second have no output and are looked at only for their result code.
    for (LONG i = 0; SUCCEEDED(TakeReplyElement(results.v, i, &code.v)); ++i) {
        long nCode = 0;
        CCallVariant value;
        if (!TakeNumber(code.v, VT_I4, &nCode) || nCode != 0) {
            ShowQueryFailure(S_OK, "Error getting property", bFailed);
        } else if (i < 2) {
            if (SUCCEEDED(TakeReplyElement(values.v, i, &value.v)) && TakeNumber(value.v, names[i].vt, outputs[i]))
                bStored = TRUE;
            else
                ShowQueryFailure(S_OK, "Error getting property from safe array", bFailed);
        }
        // Empties the variant before the next element is taken into it, so that whatever it held
        // is released.
        VariantClear(&code.v);
    }
    // An answer with no result to walk is no answer.
    if (!bStored && FAILED(TakeReplyElement(results.v, 0, &code.v)))
        ShowQueryFailure(S_OK, pszFailure, bFailed);
    return bStored;
}

} // namespace

IMPLEMENT_DYNAMIC(CLocalDriverBrowser, CBaseDriverBrowser)

CLocalDriverBrowser::CLocalDriverBrowser(CTreeCtrl* pTree)
    : m_pTree(pTree), m_hRoot(nullptr), m_bRefreshing(FALSE), m_nGeneration(0), m_bQueryFailed(FALSE)
{
    // With a mask, so that an icon without an alpha channel (the root's)
    // is transparent round its picture too.
    m_imageList.Create(16, 16, ILC_COLOR32 | ILC_MASK, IMG_COUNT, 0);
    m_imageList.SetBkColor(::GetSysColor(COLOR_WINDOW));
    // A missing icon leaves its place empty, so that every image keeps its number.
    auto addIcon = [this](UINT nIcon, int nCopies, int nFirst) {
        // LoadIcon gives a shared icon, so it is not destroyed here, and the image list keeps its
        // own copy of the picture.
        HICON hIcon = ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIcon));
        for (int i = 0; i < nCopies; ++i) {
            int nIndex = hIcon ? m_imageList.Add(hIcon) : -1;
            // Items use the image numbers directly as positions in the list, so a failed load or
            // add still has to take up a position; otherwise every later icon would slide down by
            // one.
            if (nIndex < 0) {
                nIndex = m_imageList.GetImageCount();
                ::ImageList_SetImageCount(m_imageList, nIndex + 1);
            }
            m_nImageIndex[nFirst + i] = nIndex;
        }
    };
    addIcon(IDR_MAINFRAME, 1, IMG_ROOT);
    // Each icon is added twice, for the normal and the selected image. Pair i takes images 1 + 2 *
    // i and the next one: IDI_DEVICE, at i = 2, gets 5 and 6. This is why code that sets an
    // object's images passes nImage and nImage + 1.
    for (int i = 0; i < static_cast<int>(sizeof(s_pairIcons) / sizeof(s_pairIcons[0])); ++i)
        addIcon(s_pairIcons[i], 2, 1 + 2 * i);
    // The control only borrows the list and does not destroy it, so m_imageList must live as long
    // as the tree draws with it.
    m_pTree->SetImageList(&m_imageList, TVSIL_NORMAL);
}

// Every channel, device and data block item is created here. A null parent yields null, so an add
// without a current parent item inserts nothing. With bChildren the new item gets a placeholder,
// so that it can be expanded before its children have been read.
HTREEITEM CLocalDriverBrowser::InsertItem(HTREEITEM hParent, const CString& strName, long nId, int nImage,
                                           BOOL bChildren)
{
    CUserInterfaceDoc* pDoc = CUserInterfaceDoc::FromMainWnd();
    if (!pDoc || !hParent)
        return nullptr;
    // The first real child replaces the placeholder; the two must not stand side by side, since
    // HoldsPlaceholder would take the level for an unread one or miss the placeholder, depending
    // on the order.
    if (HoldsPlaceholder(hParent))
        DeleteChildren(hParent);
    HTREEITEM hItem = m_pTree->InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, strName, nImage,
                                          nImage + 1, 0, 0, static_cast<LPARAM>(nId), hParent, InsertPosition(*pDoc));
    if (hItem && bChildren)
        AddPlaceholder(hItem);
    return hItem;
}

// The control draws an expand button only for an item with a child, so an empty child stands there
// until the level is read. Its item data of 0 is what HoldsPlaceholder and the refresh walks
// recognise it by.
void CLocalDriverBrowser::AddPlaceholder(HTREEITEM hParent)
{
    m_pTree->InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, "", kNoImage, kNoImage, 0, 0, 0,
                        hParent, TVI_LAST);
}

// Looking at the first child is enough, because a placeholder is an only child. This relies on no
// object of the driver having the id 0.
BOOL CLocalDriverBrowser::HoldsPlaceholder(HTREEITEM hItem) const
{
    HTREEITEM hChild = m_pTree->GetChildItem(hItem);
    return hChild && ItemId(hChild) == 0;
}

void CLocalDriverBrowser::DeleteChildren(HTREEITEM hItem)
{
    // Raised before the first deletion, so that a walk further up the call stack can tell that its
    // item handles may no longer be valid.
    ++m_nGeneration;
    // Asks for the first child anew each time, since a deleted item can no longer name its
    // sibling.
    while (HTREEITEM hChild = m_pTree->GetChildItem(hItem))
        m_pTree->DeleteItem(hChild);
}

// A fill adds whole levels; only a new object comes outside one.
BOOL CLocalDriverBrowser::NeedsLevelRead(HTREEITEM hParent) const
{
    // TRUE only for an add to a level the user has not opened once the tree is loaded. Inserting
    // just the new item there would remove the placeholder and make the level look complete with
    // one child, so the callers read the whole level instead.
    const CUserInterfaceDoc* pDoc = CUserInterfaceDoc::FromMainWnd();
    return pDoc && pDoc->m_bTreeLoaded == TRUE && hParent && HoldsPlaceholder(hParent);
}

BOOL CLocalDriverBrowser::ReadLevel(HTREEITEM hParent, long nId, HTREEITEM& hCursor, const std::function<BOOL()>& fill)
{
    // The placeholder has to go first: without it NeedsLevelRead is FALSE for this parent, so an
    // add made by the fill inserts its item and does not start another read.
    DeleteChildren(hParent);
    const BOOL bFilled = fill();
    // Set only after the fill, because each add moves the document's current item and the last one
    // added need not be nId. The cursor becomes null, and the result FALSE, when the level read
    // does not contain that id.
    hCursor = ChildOf(hParent, nId);
    return bFilled && hCursor;
}

HTREEITEM CLocalDriverBrowser::ChildOf(HTREEITEM hParent, long nId) const
{
    for (HTREEITEM hChild = m_pTree->GetChildItem(hParent); hChild; hChild = m_pTree->GetNextSiblingItem(hChild)) {
        if (ItemId(hChild) == nId)
            return hChild;
    }
    return nullptr;
}

void CLocalDriverBrowser::SetImages(HTREEITEM hItem, int nImage)
{
    m_pTree->SetItemImage(hItem, nImage, nImage + 1);
}

long CLocalDriverBrowser::ItemId(HTREEITEM hItem) const
{
    return static_cast<long>(m_pTree->GetItemData(hItem));
}

BOOL CLocalDriverBrowser::IsExpanded(HTREEITEM hItem) const
{
    return (m_pTree->GetItemState(hItem, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
}

// The root has one image, used for both states, and item data 0, since it stands for no object
// with an id. The placeholder below it is added only when there are channels to read.
BOOL CLocalDriverBrowser::AddRoot(BOOL bChannels)
{
    CString strText;
    strText.LoadString(IDS_DRIVER_CODE);
    m_hRoot = m_pTree->InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, strText, IMG_ROOT,
                                  IMG_ROOT, 0, 0, 0, TVI_ROOT, TVI_LAST);
    if (!m_hRoot)
        return FALSE;
    if (bChannels)
        AddPlaceholder(m_hRoot);
    m_pTree->SelectItem(m_hRoot);
    return TRUE;
}

// FALSE does not always mean that nothing was added: when only the enable query fails, the item is
// in the tree, shown as disabled, and is the current channel.
BOOL CLocalDriverBrowser::AddChannel(CString strName, long nChannelId)
{
    CUserInterfaceDoc* pDoc = CUserInterfaceDoc::FromMainWnd();
    if (!pDoc)
        return FALSE;
    if (NeedsLevelRead(m_hRoot))
        return ReadLevel(m_hRoot, nChannelId, pDoc->m_pCurChannel->m_hItem, [pDoc] { return pDoc->FillChannels(); });
    long nEnabled = 0;
    BOOL bDevices = TRUE;
    BOOL bRead = GetEnabledAndChildren(nChannelId, "DeviceCount", &nEnabled, &bDevices);
    HTREEITEM hItem =
        InsertItem(m_hRoot, strName, nChannelId, nEnabled != 0 ? IMG_CHANNEL : IMG_CHANNEL_DISABLED, bDevices);
    if (!hItem)
        return FALSE;
    pDoc->m_pCurChannel->m_hItem = hItem;
    return bRead;
}

// A device shows its own enable state, whatever its channel's.
BOOL CLocalDriverBrowser::AddDevice(long nChannelId, CString strName, long nDeviceId)
{
    CUserInterfaceDoc* pDoc = CUserInterfaceDoc::FromMainWnd();
    if (!pDoc)
        return FALSE;
    // The parent is the document's current channel; nChannelId serves only to read the level. The
    // caller must therefore have made that channel current before adding its devices.
    const HTREEITEM hChannel = pDoc->m_pCurChannel->m_hItem;
    if (NeedsLevelRead(hChannel))
        return ReadLevel(hChannel, nDeviceId, pDoc->m_pCurDevice->m_hItem,
                         [pDoc, nChannelId] { return pDoc->FillChannelSubtree(nChannelId); });
    long nEnabled = 1;
    BOOL bBlocks = TRUE;
    BOOL bRead = GetEnabledAndChildren(nDeviceId, "DataBlockCount", &nEnabled, &bBlocks);
    // An unreadable state shows the device as enabled, unlike a channel. The test of bRead is
    // needed because the query resets nEnabled to 0 before it asks, so the 1 it starts with does
    // not survive a failure.
    const int nImage = bRead && nEnabled == 0 ? IMG_DEVICE_DISABLED : IMG_DEVICE;
    HTREEITEM hItem = InsertItem(hChannel, strName, nDeviceId, nImage, bBlocks);
    if (!hItem)
        return FALSE;
    pDoc->m_pCurDevice->m_hItem = hItem;
    return bRead;
}

// Works like AddDevice one level down, below the current device. A data block has no children, so
// only its enable state is queried and it gets no placeholder.
BOOL CLocalDriverBrowser::AddDataBlock(long nDeviceId, CString strName, long nDataBlockId)
{
    CUserInterfaceDoc* pDoc = CUserInterfaceDoc::FromMainWnd();
    if (!pDoc)
        return FALSE;
    const HTREEITEM hDevice = pDoc->m_pCurDevice->m_hItem;
    if (NeedsLevelRead(hDevice))
        return ReadLevel(hDevice, nDataBlockId, pDoc->m_pCurDataBlock->m_hItem,
                         [pDoc, nDeviceId] { return pDoc->FillDeviceSubtree(nDeviceId); });
    long nEnabled = 0;
    BOOL bRead = GetEnabled(nDataBlockId, &nEnabled);
    HTREEITEM hItem = InsertItem(hDevice, strName, nDataBlockId,
                                 nEnabled != 0 ? IMG_DATABLOCK : IMG_DATABLOCK_DISABLED, FALSE);
    if (!hItem)
        return FALSE;
    pDoc->m_pCurDataBlock->m_hItem = hItem;
    return bRead;
}

// Goes by the document's current kind and object, not by the id passed in. For the root there is
// no item to delete, so nothing happens, and the result is TRUE either way.
BOOL CLocalDriverBrowser::DeleteSelected(long)
{
    CUserInterfaceDoc* pDoc = CUserInterfaceDoc::FromMainWnd();
    if (!pDoc)
        return TRUE;
    HTREEITEM hItem = SelectedItem(*pDoc);
    if (!hItem)
        return TRUE;
    // Fetched before the deletion, since a deleted item cannot be asked for its parent.
    HTREEITEM hNext = pDoc->m_nCurObjKind == KIND_CHANNEL ? m_hRoot : m_pTree->GetParentItem(hItem);
    ++m_nGeneration;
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
    // The bit is always in the mask to remove and, for bOn, also in the mask to add, which is
    // applied second. The SWP flags make ModifyStyle call SetWindowPos, so the control takes up
    // the new style without moving, resizing or changing its order.
    m_pTree->ModifyStyle(dwStyleBit, bOn ? dwStyleBit : 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    return TRUE;
}

BOOL CLocalDriverBrowser::ClearTree()
{
    HTREEITEM hRoot = m_pTree->GetRootItem();
    // Moves the selection off the objects before their items go; deleting a selected item makes
    // the control choose another one by itself.
    if (hRoot)
        m_pTree->SelectItem(hRoot);
    ++m_nGeneration;
    m_pTree->DeleteAllItems();
    // With no root the refreshes return at once and InsertItem refuses to add channels, until
    // AddRoot is called again.
    m_hRoot = nullptr;
    return TRUE;
}

// For an unread level this only removes the placeholder; TRUE then means that the level is empty
// and ready to be filled, not that it is open. Once it has children, a further call really expands
// it.
BOOL CLocalDriverBrowser::Expand(HTREEITEM hItem)
{
    if (!hItem)
        return FALSE;
    if (HoldsPlaceholder(hItem)) {
        DeleteChildren(hItem);
        return TRUE;
    }
    return m_pTree->Expand(hItem, TVE_EXPAND);
}

// Collects only what is visibly open: below a collapsed item nothing is looked at, even if a child
// there still has its expanded state. With channel 5 open and its device 7 collapsed, the set is
// {5}. The root's own state is not included.
TreeIdSet CLocalDriverBrowser::ExpandedIds() const
{
    TreeIdSet ids;
    // A std::function, so that the lambda can call itself by name.
    std::function<void(HTREEITEM)> walk = [&](HTREEITEM hParent) {
        for (HTREEITEM hItem = m_pTree->GetChildItem(hParent); hItem; hItem = m_pTree->GetNextSiblingItem(hItem)) {
            if (!IsExpanded(hItem))
                continue;
            ids.insert(ItemId(hItem));
            walk(hItem);
        }
    };
    if (m_hRoot)
        walk(m_hRoot);
    return ids;
}

// The item is the current channel's; the id argument is not used. Only the text in the tree
// changes here, and without a document or a current item the result is FALSE. The two renames
// below follow the same pattern for their kinds.
BOOL CLocalDriverBrowser::RenameChannel(CString strNewName, long)
{
    CUserInterfaceDoc* pDoc = CUserInterfaceDoc::FromMainWnd();
    return pDoc && pDoc->m_pCurChannel->m_hItem && m_pTree->SetItemText(pDoc->m_pCurChannel->m_hItem, strNewName);
}

BOOL CLocalDriverBrowser::RenameDevice(CString strNewName, long)
{
    CUserInterfaceDoc* pDoc = CUserInterfaceDoc::FromMainWnd();
    return pDoc && pDoc->m_pCurDevice->m_hItem && m_pTree->SetItemText(pDoc->m_pCurDevice->m_hItem, strNewName);
}

BOOL CLocalDriverBrowser::RenameDataBlock(CString strNewName, long)
{
    CUserInterfaceDoc* pDoc = CUserInterfaceDoc::FromMainWnd();
    return pDoc && pDoc->m_pCurDataBlock->m_hItem
           && m_pTree->SetItemText(pDoc->m_pCurDataBlock->m_hItem, strNewName);
}

// Null also when the tree object exists but has no window, since the control's methods need one.
// The methods from here down to the state queries work on this shared tree and not on m_pTree.
CTreeCtrl* CLocalDriverBrowser::ShownTree()
{
    CTreeCtrl* pTree = CConfigTree::Get();
    return pTree && pTree->m_hWnd ? pTree : nullptr;
}

void CLocalDriverBrowser::BeginFill()
{
    CTreeCtrl* pTree = ShownTree();
    // Pushes an entry even without a tree, a null one, so that each BeginFill has something for
    // its EndFill to pop. Fills may nest; the innermost redraw object is destroyed first.
    m_fills.push_back(pTree ? std::make_unique<CFillRedraw>(*pTree) : nullptr);
}

void CLocalDriverBrowser::EndFill()
{
    if (!m_fills.empty())
        m_fills.pop_back();
}

void CLocalDriverBrowser::SelectRoot(BOOL bShowChannels)
{
    CTreeCtrl* pTree = ShownTree();
    HTREEITEM hRoot = pTree ? pTree->GetRootItem() : nullptr;
    if (!hRoot)
        return;
    pTree->SelectItem(hRoot);
    if (!bShowChannels)
        return;
    if (HTREEITEM hFirstChild = pTree->GetChildItem(hRoot)) {
        // Bringing the first child into view makes the control expand the root. The root is then
        // selected again, so that it is the selection once the branch is open.
        pTree->EnsureVisible(hFirstChild);
        pTree->SelectItem(hRoot);
    }
}

void CLocalDriverBrowser::SelectCurrent()
{
    CUserInterfaceDoc* pDoc = CUserInterfaceDoc::FromMainWnd();
    CTreeCtrl* pTree = ShownTree();
    if (!pDoc || !pTree)
        return;
    HTREEITEM hItem = SelectedItem(*pDoc);
    if (!hItem)
        return;
    // Expands any collapsed parents first, so the item is on view by the time it is selected.
    pTree->EnsureVisible(hItem);
    pTree->SelectItem(hItem);
}

// A null name keeps the text and TREE_IMAGE_KEPT keeps the images, so either can be changed alone.
// A changed image is the plain enabled or disabled one; an alarm or error image is replaced until
// the next state refresh.
void CLocalDriverBrowser::UpdateItem(TreeKind kind, HTREEITEM hItem, LPCSTR pszName, TreeEnabled enabled)
{
    CTreeCtrl* pTree = CConfigTree::Get();
    if (!pTree || !hItem)
        return;
    if (pszName)
        pTree->SetItemText(hItem, pszName);
    if (enabled == TREE_IMAGE_KEPT)
        return;
    const int nImage = EnableImage(kind, enabled == TREE_ENABLED);
    pTree->SetItemImage(hItem, nImage, nImage + 1);
}

CString CLocalDriverBrowser::ItemText(HTREEITEM hItem) const
{
    CTreeCtrl* pTree = CConfigTree::Get();
    return pTree && hItem ? pTree->GetItemText(hItem) : CString();
}

// The keys go on to a window the user sees.
BOOL CLocalDriverBrowser::FocusTree()
{
    CTreeCtrl* pTree = ShownTree();
    if (!pTree || !pTree->IsWindowVisible())
        return FALSE;
    pTree->SetFocus();
    return TRUE;
}

BOOL CLocalDriverBrowser::TreeHasFocus() const
{
    CTreeCtrl* pTree = CConfigTree::Get();
    HWND hFocus = ::GetFocus();
    // Without the test of hFocus, a tree with no window would seem to have the focus whenever no
    // window has it, as both handles would be null.
    return pTree && hFocus && hFocus == pTree->m_hWnd;
}

void CLocalDriverBrowser::RefreshOpenLevels()
{
    CTreeCtrl* pTree = ShownTree();
    if (!pTree)
        return;
    // A temporary object with no window of its own is enough, because RefreshTree works on the
    // window handle it is given. The selected item is passed because the refresh goes ahead only
    // for an item of that tree.
    CIODrvTreeCtrl refresher;
    NMHDR header = {};
    LRESULT lResult = 0;
    refresher.RefreshTree(&header, &lResult, pTree->m_hWnd, pTree->GetSelectedItem());
}

// TRUE means that the refresh has been noted and will follow the running fill, so the caller must
// not refresh now. FALSE means that nothing was noted. The class check comes before the cast
// because the shared tree need not be of that class.
BOOL CLocalDriverBrowser::DeferRefreshDuringFill()
{
    CTreeCtrl* pTree = CConfigTree::Get();
    if (!pTree || !pTree->IsKindOf(RUNTIME_CLASS(CIODrvTreeCtrl)))
        return FALSE;
    CIODrvTreeCtrl* pConfigTree = static_cast<CIODrvTreeCtrl*>(pTree);
    if (!pConfigTree->IsFillRunning())
        return FALSE;
    pConfigTree->DeferRefresh();
    return TRUE;
}

// ---------------------------------------------------------------------------
// State queries

BOOL CLocalDriverBrowser::GetEnabled(long nId, long* pnEnabled)
{
    *pnEnabled = 0;
    // On a failure the 0 stored above remains, so an object whose state cannot be read counts as
    // disabled.
    return QueryOne(nId, "EnabledNum", VT_I2, pnEnabled, kEnableFailure, m_bQueryFailed);
}

// Fetches both values in one server call. The return value speaks only for the enable state: a
// count that cannot be read raises no message and leaves *pbChildren TRUE, so the item keeps an
// expand button and the user can still try to open it. A count of 0 removes the button.
BOOL CLocalDriverBrowser::GetEnabledAndChildren(long nId, LPCSTR pszCount, long* pnEnabled, BOOL* pbChildren)
{
    *pnEnabled = 0;
    *pbChildren = TRUE;
    IDriverServer* pDriver = Driver();
    const LPCSTR request[2] = { "EnabledNum", pszCount };
    CCallVariant names, values, results;
    if (!pDriver || !BuildNameArray(request, 2, &names.v)) {
        m_bQueryFailed = TRUE;
        return FALSE;
    }
    HRESULT hr = GetMany(pDriver, nId, names.v, &values.v, &results.v);
    long nChildren = 0;
    if (SUCCEEDED(hr) && TakeAnswered(values.v, results.v, 1, VT_I4, &nChildren))
        *pbChildren = nChildren > 0;
    if (SUCCEEDED(hr) && TakeAnswered(values.v, results.v, 0, VT_I2, pnEnabled))
        return TRUE;
    ShowQueryFailure(hr, kEnableFailure, m_bQueryFailed);
    return FALSE;
}

// Assumes an alarm until the server says otherwise, so a failed query shows as an alarm and not as
// a healthy channel.
BOOL CLocalDriverBrowser::GetDevSumAlarm(long nChannelId, long* pnAlarm)
{
    *pnAlarm = 1;
    return QueryOne(nChannelId, "DevSumAlarm", VT_I2, pnAlarm, "Error getting channel's device summary alarm",
                    m_bQueryFailed);
}

BOOL CLocalDriverBrowser::GetDeviceState(long nDeviceId, long* pnConState, long* pnDataBlockSumAlarm)
{
    // The defaults set below are the bad case: a connection state of -1 is not 0, so an unreadable
    // device gets the connection error image.
    static const StateName names[2] = { { "ConStateNum", VT_I4 }, { "DataBlockSumAlm", VT_I2 } };
    *pnConState = -1;
    *pnDataBlockSumAlarm = 1;
    long* outputs[2] = { pnConState, pnDataBlockSumAlarm };
    return QueryTwo(nDeviceId, names, outputs, "Error getting device's conn state and Db sum alarm", m_bQueryFailed);
}

BOOL CLocalDriverBrowser::GetDataBlockState(long nDataBlockId, long* pnLastError, long* pnQuality)
{
    // As with devices, the default is the bad case: a last error of -1 leads to the error image
    // when the server gives no answer.
    static const StateName names[2] = { { "LastError", VT_I4 }, { "Quality", VT_I2 } };
    *pnLastError = -1;
    *pnQuality = 0;
    long* outputs[2] = { pnLastError, pnQuality };
    return QueryTwo(nDataBlockId, names, outputs, "Error getting data block's last error", m_bQueryFailed);
}

// ---------------------------------------------------------------------------
// Refreshes

int CLocalDriverBrowser::RefreshStateImages()
{
    // A query can let messages run that ask for another refresh; the flag turns such a nested call
    // away. The flag must be cleared again on the way out, or no later refresh would run.
    if (m_bRefreshing || !m_hRoot)
        return 0;
    m_bRefreshing = TRUE;
    m_bQueryFailed = FALSE;
    CWaitCursor wait;
    const unsigned nGeneration = m_nGeneration;
    for (HTREEITEM hChannel = m_pTree->GetChildItem(m_hRoot); hChannel && !WalkEnded(nGeneration);
         hChannel = m_pTree->GetNextSiblingItem(hChannel)) {
        // The placeholder of an unopened root stands for no channel.
        long nId = ItemId(hChannel);
        if (nId == 0)
            continue;
        long nEnabled = 0;
        GetEnabled(nId, &nEnabled);
        // Checked after the queries and before the item is touched, since the handle may have been
        // deleted while they waited.
        if (TreeChangedSince(nGeneration))
            break;
        if (nEnabled != 1) {
            SetImages(hChannel, IMG_CHANNEL_DISABLED);
            continue;
        }
        long nSumAlarm = 1;
        GetDevSumAlarm(nId, &nSumAlarm);
        // An open channel takes its alarm from the devices just refreshed below it, so its image
        // agrees with what the user sees there. A closed one, or one reached after a failed query,
        // relies on the server's summary. If the summary is 1 but no enabled device of an open
        // channel is in alarm, the channel gets its plain image.
        BOOL bAlarm = IsExpanded(hChannel) && !m_bQueryFailed ? RefreshDeviceImages(m_pTree->GetChildItem(hChannel))
                                                              : nSumAlarm == 1;
        if (TreeChangedSince(nGeneration))
            break;
        SetImages(hChannel, bAlarm ? IMG_CHANNEL_ALARM : IMG_CHANNEL);
    }
    m_bRefreshing = FALSE;
    return 0;
}

// Returns whether any enabled device is in alarm, which decides the channel's image. Disabled
// devices are greyed and do not count.
BOOL CLocalDriverBrowser::RefreshDeviceImages(HTREEITEM hFirstDevice)
{
    const unsigned nGeneration = m_nGeneration;
    BOOL bAnyAlarm = FALSE;
    for (HTREEITEM hDevice = hFirstDevice; hDevice && !WalkEnded(nGeneration);
         hDevice = m_pTree->GetNextSiblingItem(hDevice)) {
        long nId = ItemId(hDevice);
        if (nId == 0)
            continue;
        long nEnabled = 0;
        GetEnabled(nId, &nEnabled);
        if (TreeChangedSince(nGeneration))
            break;
        if (nEnabled != 1) {
            SetImages(hDevice, IMG_DEVICE_DISABLED);
            continue;
        }
        long nConState = -1, nSumAlarm = 1;
        GetDeviceState(nId, &nConState, &nSumAlarm);
        BOOL bAlarm = TRUE;
        int nImage = IMG_DEVICE_CONN_ERROR;
        // Blocks matter only while the connection state is 0. A state of 2, for example, gives the
        // connection error image, counts as an alarm for the channel and leaves the blocks
        // unvisited. State 0 on a collapsed device with a summary of 1 gives IMG_DEVICE_ALARM.
        if (nConState == 0) {
            bAlarm = IsExpanded(hDevice) && !m_bQueryFailed ? RefreshDataBlockImages(m_pTree->GetChildItem(hDevice))
                                                            : nSumAlarm == 1;
            nImage = bAlarm ? IMG_DEVICE_ALARM : IMG_DEVICE;
        }
        if (TreeChangedSince(nGeneration))
            break;
        SetImages(hDevice, nImage);
        bAnyAlarm = bAnyAlarm || bAlarm;
    }
    return bAnyAlarm;
}

BOOL CLocalDriverBrowser::RefreshDataBlockImages(HTREEITEM hFirstDataBlock)
{
    const unsigned nGeneration = m_nGeneration;
    BOOL bAnyError = FALSE;
    for (HTREEITEM hBlock = hFirstDataBlock; hBlock && !WalkEnded(nGeneration);
         hBlock = m_pTree->GetNextSiblingItem(hBlock)) {
        long nId = ItemId(hBlock);
        if (nId == 0)
            continue;
        long nEnabled = 0;
        GetEnabled(nId, &nEnabled);
        int nImage = IMG_DATABLOCK_DISABLED;
        if (nEnabled == 1) {
            long nLastError = -1, nQuality = 0;
            GetDataBlockState(nId, &nLastError, &nQuality);
            if (nLastError != 0) {
                nImage = IMG_DATABLOCK_ERROR;
                bAnyError = TRUE;
            } else {
                // Bad quality changes only the block's own image; it is not reported upward, so
                // the device and channel do not go into alarm for it. Quality 0xC0 with last error
                // 0 gives the plain image, quality 0 the bad quality one.
                nImage = nQuality == kQualityGood ? IMG_DATABLOCK : IMG_DATABLOCK_BAD_QUALITY;
            }
        }
        // One check after both queries is enough, because they use only the id and not the item
        // handle.
        if (TreeChangedSince(nGeneration))
            break;
        SetImages(hBlock, nImage);
    }
    return bAnyError;
}

// Sets images from the enable states alone, so alarm and error images of enabled objects give way
// to plain ones. It goes into collapsed branches too; where a level was never read, it finds only
// the placeholder and skips it.
int CLocalDriverBrowser::RefreshEnableImages()
{
    if (m_bRefreshing || !m_hRoot)
        return 0;
    m_bRefreshing = TRUE;
    m_bQueryFailed = FALSE;
    CWaitCursor wait;
    const unsigned nGeneration = m_nGeneration;
    for (HTREEITEM hChannel = m_pTree->GetChildItem(m_hRoot); hChannel && !WalkEnded(nGeneration);
         hChannel = m_pTree->GetNextSiblingItem(hChannel)) {
        const long nId = ItemId(hChannel);
        if (nId == 0)
            continue;
        long nEnabled = 0;
        GetEnabled(nId, &nEnabled);
        if (TreeChangedSince(nGeneration))
            break;
        if (nEnabled != 1) {
            SetImages(hChannel, IMG_CHANNEL_DISABLED);
            continue;
        }
        SetImages(hChannel, IMG_CHANNEL);
        RefreshEnableImagesBelow(m_pTree->GetChildItem(hChannel), IMG_DEVICE);
    }
    m_bRefreshing = FALSE;
    return 0;
}

// Enabled devices (nEnabledImage IMG_DEVICE) and their enabled blocks get
// their plain image; the others keep theirs and are not descended into.
void CLocalDriverBrowser::RefreshEnableImagesBelow(HTREEITEM hFirst, int nEnabledImage)
{
    const unsigned nGeneration = m_nGeneration;
    for (HTREEITEM hItem = hFirst; hItem && !WalkEnded(nGeneration);
         hItem = m_pTree->GetNextSiblingItem(hItem)) {
        const long nId = ItemId(hItem);
        if (nId == 0)
            continue;
        long nEnabled = 0;
        GetEnabled(nId, &nEnabled);
        if (TreeChangedSince(nGeneration) || nEnabled != 1)
            continue;
        SetImages(hItem, nEnabledImage);
        // The recursion is one level deep: the call for the blocks passes IMG_DATABLOCK, which
        // does not match here.
        if (nEnabledImage == IMG_DEVICE)
            RefreshEnableImagesBelow(m_pTree->GetChildItem(hItem), IMG_DATABLOCK);
    }
}
