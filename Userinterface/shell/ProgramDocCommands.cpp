// CProgramDoc: the commands on the objects of the tree (add, copy, delete
// and modify), the templates and the setup sheet.
#include "shell/ProgramDoc.h"
#include "core/BaseDriverBrowser.h"
#include "core/DriverList.h"
#include "core/OwnChange.h"
#include "core/TreeImages.h"
#include "model/ChannelObj.h"
#include "model/DataBlockObj.h"
#include "model/DeviceObj.h"
#include "objects/GenericAddDlg.h"
#include "objects/TemplatesDlg.h"
#include "server/DrvError.h"
#include "setup/PropertyPageAdvanced.h"
#include "setup/PropertyPageBrowser.h"
#include "setup/PropertyPageDebug.h"
#include "setup/PropertyPageOPC.h"
#include "setup/PropertyPagePath.h"
#include "resource.h"

namespace {

// One of the Add commands: the server's add under the current parent, the
// list it is then found in, and the tree item and current object it takes.
struct AddOperation {
    // Becomes the document's current kind before the server call, and stays so only when the add
    // succeeds.
    int nKind;
    // The codes are an output of the server that RunAdd clears without reading; nNewId is what
    // RunAdd looks for in the list.
    HRESULT (*add)(CUserInterfaceDoc& doc, VARIANT& codes, long& nNewId);
    HRESULT (*list)(CUserInterfaceDoc& doc, VARIANT& ids, VARIANT& names, long& nCount);
    void (*take)(CUserInterfaceDoc& doc, const CString& strName, long nId);
};

// No property values go with an add: the server gives the new object its defaults.
VARIANT NoValues()
{
    // An empty VARIANT owns nothing, so the copies passed by value need no VariantClear.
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
        // The tree gets its item first, then the current object takes the id. Both must be done
        // before RunAdd calls SelectCurrent, which is given no id.
        g_pDriverBrowser->AddChannel(strName, nId);
        doc.m_pCurChannel->SetId(nId);
    },
};

const AddOperation kAddDevice = {
    KIND_DEVICE,
    [](CUserInterfaceDoc& doc, VARIANT& codes, long& nNewId) {
        // The parent is the current channel, whatever kind is selected: RunAdd changes the current
        // kind but leaves the ids of the parents alone.
        return doc.m_pDriver->AddDevice(doc.m_pCurChannel->GetId(), NoValues(), NoValues(), &codes, &nNewId);
    },
    [](CUserInterfaceDoc& doc, VARIANT& ids, VARIANT& names, long& nCount) {
        return doc.m_pDriver->GetDevices(doc.m_pCurChannel->GetId(), &ids, &names, &nCount);
    },
    [](CUserInterfaceDoc& doc, const CString& strName, long nId) {
        g_pDriverBrowser->AddDevice(doc.m_pCurChannel->GetId(), strName, nId);
        doc.m_pCurDevice->SetId(nId);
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
    },
};

// Runs one add from the server call to the selected tree item. The server returns only an id, so
// the name for the tree comes from a second call that lists the objects under the same parent.
// Each failure after the kind was switched puts the old kind back.
void RunAdd(CUserInterfaceDoc& doc, const AddOperation& operation)
{
    if (!doc.m_pDriver || !g_pDriverBrowser)
        return;
    // Lives until the function returns, so it spans the server's add, the listing and the changes
    // to the tree.
    COwnChange change(doc);
    const int nSavedKind = doc.m_nCurObjKind;
    doc.m_nCurObjKind = operation.nKind;
    doc.m_bTreeLoaded = FALSE;

    VARIANT codes;
    VariantInit(&codes);
    long nNewId = 0;
    HRESULT hr;
    {
        // The inner block ends the wait cursor before ShowDrvError can put up a message.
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
    // Stops at the new id, otherwise runs to the end. With ids 3, 7, 9 and nNewId 7 it stops at
    // the second entry; with nNewId 8 it ends holding 9. An entry that can't be read is passed
    // over and leaves the last good one in place.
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
    // Without a readable entry there is no name or id for the tree, so the tree stays as it was
    // and the old kind returns.
    if (!bAny) {
        doc.m_nCurObjKind = nSavedKind;
        return;
    }

    operation.take(doc, strName, nId);
    g_pDriverBrowser->SelectCurrent();
}

// Delete, by the kind of the selected object: the question, the server's
// delete, and the id of the object.
struct DeleteOperation {
    UINT nQuestion;
    HRESULT (*remove)(CUserInterfaceDoc& doc);
    // Tells the tree which item to drop once the server has deleted the object.
    long (*id)(CUserInterfaceDoc& doc);
};

// Indexed by the kind minus KIND_CHANNEL, so the rows must keep the order channel, device, data
// block. A new kind needs a row here and a wider range check in OnDelete.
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
          // The server takes the device as the parent here; the channel is not passed.
          return doc.m_pDriver->DeleteDataBlock(doc.m_pCurDevice->GetId(), doc.m_pCurDataBlock->GetId());
      },
      [](CUserInterfaceDoc& doc) { return doc.m_pCurDataBlock->GetId(); } },
};

}

void CProgramDoc::OnTemplates()
{
    CTemplatesDlg dialog(nullptr);
    dialog.m_pDoc = this;
    dialog.DoModal();
}

void CProgramDoc::OnAddChannel()
{
    RunAdd(*this, kAddChannel);
}

void CProgramDoc::OnAddDevice()
{
    RunAdd(*this, kAddDevice);
}

void CProgramDoc::OnAddDataBlock()
{
    RunAdd(*this, kAddDataBlock);
}

// The kind is switched to device before the dialog opens, so that the dialog finds it in the
// document. OK keeps it and refreshes the views; any other way out restores the old one.
void CProgramDoc::OnCopyDevice()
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

void CProgramDoc::OnDelete()
{
    // Refuses the root as well, which has no row in kDeletes.
    if (!m_pDriver || m_nCurObjKind < KIND_CHANNEL || m_nCurObjKind > KIND_DATABLOCK)
        return;
    const DeleteOperation& operation = kDeletes[m_nCurObjKind - KIND_CHANNEL];
    if (AfxMessageBox(operation.nQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // Made only after the user has said yes, so a declined question opens no change.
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

// The views are refreshed however the dialog ended. CUserInterfaceView ignores the hint value and
// simply refills the pane of the current object.
void CProgramDoc::OnModify()
{
    CGenericAddDlg dialog(nullptr);
    dialog.m_pDoc = this;
    dialog.m_nMode = 1;
    dialog.DoModal();
    UpdateAllViews(nullptr, 1);
}

// Copies the document's settings into the pages, runs the sheet, and takes the browser and path
// values back only on OK. Each group is then passed on in its own way: the refresh rate is
// written, the styles go to the tree, the paths to the server.
void CProgramDoc::OnSetup()
{
    CPropertySheet sheet(AFX_IDS_APP_TITLE);
    // Without an Apply button, OK is the one point at which the values below are taken back.
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.m_psh.dwFlags &= ~PSH_HASHELP;
    CPropertyPageBrowser browserPage;
    CPropertyPagePath pathPage;
    CPropertyPageAdvanced advancedPage;
    CPropertyPageOPC opcPage;
    CPropertyPageDebug debugPage;

    browserPage.m_bHasButtons = m_bTreeHasButtons;
    browserPage.m_bHasLines = m_bTreeHasLines;
    browserPage.m_bLinesAtRoot = m_bTreeLinesAtRoot;
    browserPage.m_nRefreshRate = m_nRefreshRate;
    // Must come before the three copies below, so that the page shows the paths as this call
    // leaves them.
    GetServerDefaultPaths();
    pathPage.m_strConfigPath = m_strDefaultConfigPath;
    pathPage.m_strConfigFileName = m_strDefaultConfigFileName;
    pathPage.m_strSymbolFileName = m_strDefaultSymbolFileName;
    debugPage.m_pDriver = m_pDriver;

    CPropertyPage* pages[] = { &browserPage, &pathPage, &advancedPage, &opcPage, &debugPage };
    // The array's order is the order of the tabs. The sheet keeps only pointers, so the pages must
    // outlive DoModal, as these locals do.
    for (CPropertyPage* pPage : pages) {
        pPage->m_psp.dwFlags &= ~PSP_HASHELP;
        sheet.AddPage(pPage);
    }
    if (sheet.DoModal() != IDOK)
        return;

    // An unchanged rate is neither flagged nor written.
    if (browserPage.m_nRefreshRate != m_nRefreshRate) {
        m_nRefreshRate = browserPage.m_nRefreshRate;
        m_bRefreshRateChanged = TRUE;
        WriteStatisticsRefreshRate();
    }

    const struct {
        DWORD dwStyle;
        BOOL bOn;
        BOOL CUserInterfaceDoc::*flag;
    } styles[] = {
        { TVS_HASBUTTONS, browserPage.m_bHasButtons, &CUserInterfaceDoc::m_bTreeHasButtons },
        { TVS_HASLINES, browserPage.m_bHasLines, &CUserInterfaceDoc::m_bTreeHasLines },
        { TVS_LINESATROOT, browserPage.m_bLinesAtRoot, &CUserInterfaceDoc::m_bTreeLinesAtRoot },
    };
    // The document's flag is set even when there is no tree. The comparison with 0 reduces each
    // BOOL to 0 or 1, so a value of 2 from a page would be stored as 1.
    for (const auto& style : styles) {
        if (g_pDriverBrowser)
            g_pDriverBrowser->SetTreeStyle(style.dwStyle, style.bOn != 0);
        this->*style.flag = style.bOn != 0;
    }

    // The page strings are held by reference, which works because pathPage lives to the end of the
    // function.
    const struct {
        const CString& page;
        CString CUserInterfaceDoc::*field;
    } paths[] = {
        { pathPage.m_strConfigPath, &CUserInterfaceDoc::m_strDefaultConfigPath },
        { pathPage.m_strConfigFileName, &CUserInterfaceDoc::m_strDefaultConfigFileName },
        { pathPage.m_strSymbolFileName, &CUserInterfaceDoc::m_strDefaultSymbolFileName },
    };
    BOOL bPathChanged = FALSE;
    // The members are assigned first because SetServerDefaultPaths takes no arguments. If the
    // folder and the symbol file both change, two members are updated but the server is called
    // once. The comparison is case-sensitive, so a change of case alone counts.
    for (const auto& path : paths) {
        if (this->*path.field == path.page)
            continue;
        this->*path.field = path.page;
        bPathChanged = TRUE;
    }
    if (bPathChanged)
        SetServerDefaultPaths();
}
