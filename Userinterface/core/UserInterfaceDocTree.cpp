// The document's fills of the configuration tree from the server's channel,
// device and data-block lists, through the tree maintainer, a level at a
// time: a level is read when it comes into sight (the root's channels when
// the root is expanded, a channel's devices when the channel is), and the
// maintainer reads for each object its state and whether it has children.
// The current objects are the maintainer's cursor: each added channel or
// device becomes the current one, so that its children go under its item.
// A fill that keeps what the user opened (F5, the server watch's reload)
// reads and shows again the level of each object whose item showed its
// children.
//
// The fill flag m_bTreeLoaded is 0 only while a fill runs, so that the tree
// control refills nothing from inside a fill; a fill that failed sets it
// back as well, so that the user can always rebuild the tree.
//
// As the host of the current objects the document hands them the server
// and gives their renamed items to the maintainer.
#include "core/UserInterfaceDoc.h"
#include "core/BaseDriverBrowser.h"
#include "model/ChannelObj.h"
#include "model/DataBlockObj.h"
#include "model/DeviceObj.h"
#include "core/DriverList.h"
#include "server/DrvError.h"

namespace {

enum Level { CHANNELS, DEVICES, DATABLOCKS };

// A list answer: the ids and the names, freed with it.
struct DriverList {
    VARIANT ids;
    VARIANT names;
    long nCount = 0;
    DriverList()
    {
        VariantInit(&ids);
        VariantInit(&names);
    }
    ~DriverList()
    {
        VariantClear(&ids);
        VariantClear(&names);
    }
    DriverList(const DriverList&) = delete;
    DriverList& operator=(const DriverList&) = delete;
};

HRESULT AskList(IDriverServer* pDriver, Level level, long nParent, DriverList& list)
{
    switch (level) {
    case CHANNELS:
        return pDriver->GetChannels(&list.ids, &list.names, &list.nCount);
    case DEVICES:
        return pDriver->GetDevices(nParent, &list.ids, &list.names, &list.nCount);
    default:
        return pDriver->GetDataBlocks(nParent, &list.ids, &list.names, &list.nCount);
    }
}

BOOL FillLevel(CUserInterfaceDoc& doc, Level level, long nParent, const TreeIdSet& expanded);

// The level below an item just added, which showed its children before.
BOOL ShowLevel(CUserInterfaceDoc& doc, Level level, long nParent, HTREEITEM hItem, const TreeIdSet& expanded)
{
    if (!FillLevel(doc, level, nParent, expanded))
        return FALSE;
    g_pDriverBrowser->Expand(hItem);
    return TRUE;
}

// Adds every object of the level below nParent, and the levels below the
// objects in `expanded`; FALSE at the first failure, which is shown once (a
// state read by the maintainer): the objects left are not asked about, each
// for a message. A device is not loaded: the tree needs only its id.
BOOL FillLevel(CUserInterfaceDoc& doc, Level level, long nParent, const TreeIdSet& expanded)
{
    DriverList list;
    HRESULT hr = AskList(doc.m_pDriver, level, nParent, list);
    for (long i = 0; SUCCEEDED(hr) && i < list.nCount; ++i) {
        CString strName;
        long nId = 0;
        hr = ReadListEntry(list.ids, list.names, i, nId, strName);
        if (FAILED(hr))
            break;
        const BOOL bShown = expanded.count(nId) != 0;
        switch (level) {
        case CHANNELS:
            if (!g_pDriverBrowser->AddChannel(strName, nId))
                return FALSE;
            doc.m_pCurChannel->SetId(nId);
            if (bShown && !ShowLevel(doc, DEVICES, nId, doc.m_pCurChannel->m_hItem, expanded))
                return FALSE;
            break;
        case DEVICES:
            if (!g_pDriverBrowser->AddDevice(nParent, strName, nId))
                return FALSE;
            doc.m_pCurDevice->SetIdWithoutLoad(nId);
            if (bShown && !ShowLevel(doc, DATABLOCKS, nId, doc.m_pCurDevice->m_hItem, expanded))
                return FALSE;
            break;
        case DATABLOCKS:
            if (!g_pDriverBrowser->AddDataBlock(nParent, strName, nId))
                return FALSE;
            doc.m_pCurDataBlock->SetId(nId);
            break;
        }
    }
    if (FAILED(hr)) {
        ShowDrvError(hr);
        return FALSE;
    }
    return TRUE;
}

// One fill, with the fill flag 0 while it runs; the tree is drawn once,
// when it is filled.
BOOL Fill(CUserInterfaceDoc& doc, Level level, long nParent, const TreeIdSet& expanded)
{
    if (!doc.m_pDriver || !g_pDriverBrowser)
        return FALSE;
    CBaseDriverBrowser* pBrowser = g_pDriverBrowser;
    pBrowser->BeginFill();
    doc.m_bTreeLoaded = FALSE;
    BOOL bFilled = FillLevel(doc, level, nParent, expanded);
    doc.m_bTreeLoaded = TRUE;
    pBrowser->EndFill();
    return bFilled;
}

// Whether the id names an object of the kind the probe asks for: S_OK yes,
// E_INVALIDARG no, anything else a failure.
HRESULT Probe(IDriverServer* pDriver, Level level, long nId)
{
    DriverList list;
    return AskList(pDriver, level, nId, list);
}

} // namespace

BOOL CUserInterfaceDoc::ReloadTree()
{
    if (!m_pDriver || !g_pDriverBrowser)
        return FALSE;
    // The root shows only whether there are channels: they are read when
    // it is expanded.
    m_bTreeLoaded = FALSE;
    DriverList channels;
    HRESULT hr = AskList(m_pDriver, CHANNELS, 0, channels);
    g_pDriverBrowser->AddRoot(SUCCEEDED(hr) && channels.nCount > 0);
    m_bTreeLoaded = TRUE;
    if (FAILED(hr)) {
        ShowDrvError(hr);
        return FALSE;
    }
    return TRUE;
}

BOOL CUserInterfaceDoc::FillChannels(const TreeIdSet& expanded)
{
    return Fill(*this, CHANNELS, 0, expanded);
}

BOOL CUserInterfaceDoc::FillTreeSelectRoot(const TreeIdSet& expanded)
{
    BOOL bFilled = FillChannels(expanded);
    SelectTreeRoot();
    return bFilled;
}

BOOL CUserInterfaceDoc::FillChannelSubtree(long nChannelId)
{
    return Fill(*this, DEVICES, nChannelId, TreeIdSet());
}

BOOL CUserInterfaceDoc::FillDeviceSubtree(long nDeviceId)
{
    return Fill(*this, DATABLOCKS, nDeviceId, TreeIdSet());
}

BOOL CUserInterfaceDoc::RefreshSubtree(long nId, HWND hTree, HTREEITEM hItem, const TreeIdSet& expanded)
{
    if (!m_pDriver)
        return FALSE;
    m_bTreeLoaded = FALSE;
    if (hItem == TreeView_GetRoot(hTree)) {
        FillTreeSelectRoot(expanded);
        TreeView_SelectItem(hTree, hItem);
        return TRUE;
    }
    HRESULT hr = Probe(m_pDriver, DEVICES, nId);
    if (hr == S_OK) {
        FillChannelSubtree(nId);
        TreeView_SelectItem(hTree, hItem);
        return TRUE;
    }
    if (hr == E_INVALIDARG) {
        hr = Probe(m_pDriver, DATABLOCKS, nId);
        if (hr == S_OK) {
            FillDeviceSubtree(nId);
            TreeView_SelectItem(hTree, hItem);
            return TRUE;
        }
    }
    m_bTreeLoaded = TRUE;
    if (hr != E_INVALIDARG)
        ShowDrvError(hr);
    return FALSE;
}

BOOL CUserInterfaceDoc::IsServerChannel(long nId) const
{
    return m_pDriver && Probe(m_pDriver, DEVICES, nId) == S_OK;
}

IDriverServer* CUserInterfaceDoc::PropertyServer() const
{
    return g_pDriverBrowser && !m_bServerLost ? m_pDriver : nullptr;
}

long CUserInterfaceDoc::CurrentChannelId() const
{
    return m_pCurChannel->GetId();
}

long CUserInterfaceDoc::CurrentDeviceId() const
{
    return m_pCurDevice->GetId();
}

void CUserInterfaceDoc::RenameChannelItem(const CString& strName, long nId)
{
    g_pDriverBrowser->RenameChannel(strName, nId);
}

void CUserInterfaceDoc::RenameDeviceItem(const CString& strName, long nId)
{
    g_pDriverBrowser->RenameDevice(strName, nId);
}

void CUserInterfaceDoc::RenameDataBlockItem(const CString& strName, long nId)
{
    g_pDriverBrowser->RenameDataBlock(strName, nId);
}
