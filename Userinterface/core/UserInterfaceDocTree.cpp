// The document's fills of the configuration tree from the server's lists.
//
// This version fills whole levels and leaves RefreshSubtree out (it
// refills nothing).
#include "UserInterfaceDoc.h"
#include "BaseDriverBrowser.h"
#include "ChannelObj.h"
#include "ConfigTree.h"
#include "DataBlockObj.h"
#include "DeviceObj.h"
#include "DriverList.h"
#include "DrvError.h"

namespace {

enum Level { CHANNELS, DEVICES, DATABLOCKS };

HRESULT ListLevel(CUserInterfaceDoc& doc, Level level, long nParent, VARIANT& ids, VARIANT& names, long& nCount)
{
    switch (level) {
    case CHANNELS:
        return doc.m_pDriver->GetChannels(&ids, &names, &nCount);
    case DEVICES:
        return doc.m_pDriver->GetDevices(nParent, &ids, &names, &nCount);
    default:
        return doc.m_pDriver->GetDataBlocks(nParent, &ids, &names, &nCount);
    }
}

// Adds every object of the level under the current object of the level
// above, and each one's children; FALSE after a failure, shown.
BOOL FillLevel(CUserInterfaceDoc& doc, Level level, long nParent)
{
    VARIANT ids, names;
    VariantInit(&ids);
    VariantInit(&names);
    long nCount = 0;
    HRESULT hr = ListLevel(doc, level, nParent, ids, names, nCount);
    BOOL bFilled = SUCCEEDED(hr);
    for (long i = 0; bFilled && i < nCount; ++i) {
        long nId = 0;
        CString strName;
        hr = ReadListEntry(ids, names, i, nId, strName);
        if (FAILED(hr)) {
            bFilled = FALSE;
            break;
        }
        switch (level) {
        case CHANNELS:
            g_pDriverBrowser->AddChannel(strName, nId);
            doc.m_pCurChannel->SetId(nId);
            bFilled = FillLevel(doc, DEVICES, nId);
            break;
        case DEVICES:
            g_pDriverBrowser->AddDevice(nParent, strName, nId);
            doc.m_pCurDevice->SetId(nId);
            bFilled = FillLevel(doc, DATABLOCKS, nId);
            break;
        case DATABLOCKS:
            g_pDriverBrowser->AddDataBlock(nParent, strName, nId);
            doc.m_pCurDataBlock->SetId(nId);
            break;
        }
    }
    VariantClear(&ids);
    VariantClear(&names);
    if (FAILED(hr))
        ShowDrvError(hr);
    return bFilled;
}

// The fill of one level with the fill flag around it.
BOOL Fill(CUserInterfaceDoc& doc, Level level, long nParent)
{
    if (!doc.m_pDriver || !g_pDriverBrowser)
        return FALSE;
    doc.m_bTreeLoaded = FALSE;
    if (!FillLevel(doc, level, nParent))
        return FALSE;
    doc.m_bTreeLoaded = TRUE;
    return TRUE;
}

}

BOOL CUserInterfaceDoc::ReloadTree()
{
    if (!m_pDriver || !g_pDriverBrowser)
        return FALSE;
    m_bTreeLoaded = FALSE;
    g_pDriverBrowser->AddRoot();
    return Fill(*this, CHANNELS, 0);
}

BOOL CUserInterfaceDoc::FillTreeSelectRoot()
{
    BOOL bFilled = Fill(*this, CHANNELS, 0);
    SelectTreeRoot();
    return bFilled;
}

BOOL CUserInterfaceDoc::FillChannelSubtree(long nChannelId)
{
    return Fill(*this, DEVICES, nChannelId);
}

BOOL CUserInterfaceDoc::FillDeviceSubtree(long nDeviceId)
{
    return Fill(*this, DATABLOCKS, nDeviceId);
}

BOOL CUserInterfaceDoc::RefreshSubtree(long, HWND, HTREEITEM)
{
    return FALSE;
}
