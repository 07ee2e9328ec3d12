// The document's configuration files, kept by the server: New, Open, Save
// and Save As, the question whether unsaved changes are to be saved, and the
// server's file name as the document's path and title.
#include "core/UserInterfaceDocInternal.h"
#include "server/CallBstr.h"
#include "core/ClientFileDialog.h"
#include "core/BaseDriverBrowser.h"
#include "core/OwnChange.h"
#include "server/DrvError.h"
#include "resource.h"
#include <string>

namespace {

CString UntitledTitle()
{
    CString title;
    return title.LoadString(AFX_IDS_UNTITLED) ? title : CString("Untitled");
}

// The filter of configuration files: both patterns of the first type name
// the driver's own extension.
CString ConfigFileFilter()
{
    CString filter = LoadText(IDS_CONFIG_FILTER);
    CString code = LoadText(IDS_DRIVER_CODE).Left(3);
    std::string text = static_cast<LPCSTR>(filter);
    size_t nPos = 0;
    for (int i = 0; i < 2; ++i) {
        nPos = text.find("###", nPos);
        if (nPos == std::string::npos)
            break;
        text.replace(nPos, code.GetLength(), static_cast<LPCSTR>(code));
        nPos += 3;
    }
    return text.c_str();
}

}

BOOL CUserInterfaceDoc::OnOpenDocument(LPCSTR lpszPathName)
{
    // Already in configuration mode, the views are updated by the rebuild
    // only: the root's selection in the new tree shows its pane.
    if (!m_bConfigMode)
        OnConfigMode();
    if (!m_pDriver)
        return FALSE;

    COwnChange change(*this, TRUE);
    HRESULT hr;
    {
        CWaitCursor wait;
        CCallBstr path(lpszPathName);
        hr = m_pDriver->OpenConfiguration(path);
    }
    if (FAILED(hr)) {
        ShowDrvError(hr);
        return FALSE;
    }
    CString strName;
    if (!AskConfigFileName(strName))
        return FALSE;
    TakeConfigFileName(strName);
    RebuildTree();
    change.TreeRebuilt();

    VARIANT_BOOL bRunning = VARIANT_FALSE;
    if (m_pDriver && m_pDriver->GetRunning(&bRunning) == S_OK)
        m_bDriverRunning = bRunning != VARIANT_FALSE;
    return TRUE;
}

// Without a server (a reconnection that found none) nothing is asked.
BOOL CUserInterfaceDoc::SaveModified()
{
    return QuerySaveConfiguration(TRUE);
}

BOOL CUserInterfaceDoc::QuerySaveConfiguration(BOOL bGoOnWhenUnknown)
{
    if (!m_pDriver)
        return bGoOnWhenUnknown;
    VARIANT_BOOL bSaved = VARIANT_TRUE;
    HRESULT hr;
    {
        CWaitCursor wait;
        hr = m_pDriver->GetSaved(&bSaved);
    }
    if (FAILED(hr)) {
        ShowDrvError(hr);
        return bGoOnWhenUnknown;
    }
    if (bSaved != VARIANT_FALSE)
        return TRUE;

    switch (AfxMessageBox(IDS_SAVE_CHANGES, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDCANCEL:
        return FALSE;
    case IDNO:
        return TRUE;
    default:
        break;
    }
    OnFileSave();
    // A save that failed or was cancelled leaves the changes unsaved: the
    // command that asked must not discard them.
    if (!m_pDriver)
        return FALSE;
    {
        CWaitCursor wait;
        hr = m_pDriver->GetSaved(&bSaved);
    }
    if (FAILED(hr)) {
        ShowDrvError(hr);
        return FALSE;
    }
    return bSaved != VARIANT_FALSE;
}

BOOL CUserInterfaceDoc::AskConfigFileName(CString& strName)
{
    BSTR bstrName = nullptr;
    HRESULT hr;
    {
        CWaitCursor wait;
        hr = m_pDriver->GetConfigFileName(&bstrName);
    }
    strName = TakeBstr(bstrName);
    if (FAILED(hr)) {
        ShowDrvError(hr);
        return FALSE;
    }
    return TRUE;
}

void CUserInterfaceDoc::TakeConfigFileName(const CString& strName)
{
    if (strName.IsEmpty()) {
        m_strPathName.Empty();
        SetTitle(UntitledTitle());
    } else {
        SetPathName(strName);
    }
}

void CUserInterfaceDoc::OnFileNew()
{
    if (!m_pDriver || !QuerySaveConfiguration(FALSE))
        return;
    OnConfigMode();
    if (g_pDriverBrowser)
        g_pDriverBrowser->SelectRoot(FALSE);

    COwnChange change(*this, TRUE);
    HRESULT hr;
    {
        CWaitCursor wait;
        hr = m_pDriver->NewConfiguration();
    }
    if (FAILED(hr)) {
        ShowDrvError(hr);
        return;
    }
    m_strPathName.Empty();
    CString strName;
    if (!AskConfigFileName(strName))
        return;
    TakeConfigFileName(strName);
    RebuildTree();
    change.TreeRebuilt();
}

void CUserInterfaceDoc::OnUpdateFileNew(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bConfigLocked != 1);
}

BOOL CUserInterfaceDoc::ChooseConfigFile(BOOL bOpen, CString& strPath)
{
    DWORD dwFlags = bOpen ? OFN_FILEMUSTEXIST | OFN_HIDEREADONLY : OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    CClientFileDialog dialog(bOpen, LoadText(IDS_DRIVER_CODE),
                             m_strDefaultConfigFileName.IsEmpty() ? nullptr : static_cast<LPCSTR>(m_strDefaultConfigFileName),
                             dwFlags, ConfigFileFilter(), nullptr);
    if (!m_strDefaultConfigPath.IsEmpty())
        dialog.m_ofn.lpstrInitialDir = m_strDefaultConfigPath;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    strPath = dialog.GetPathName();
    return TRUE;
}

void CUserInterfaceDoc::OnFileOpen()
{
    if (!m_pDriver || !QuerySaveConfiguration(FALSE))
        return;
    CString strPath;
    if (ChooseConfigFile(TRUE, strPath))
        OnOpenDocument(strPath);
}

void CUserInterfaceDoc::OnUpdateFileOpen(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bConfigLocked != 1);
}

void CUserInterfaceDoc::OnFileSave()
{
    if (!m_pDriver)
        return;
    // A local configuration without a file of its own is saved under a
    // name the user chooses; a remote server's path lies on its machine.
    if (!m_bUseRemote) {
        DWORD dwAttributes = m_strPathName.IsEmpty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesA(m_strPathName);
        if (dwAttributes == INVALID_FILE_ATTRIBUTES || (dwAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            OnFileSaveAs();
            return;
        }
    }
    HRESULT hr;
    {
        CWaitCursor wait;
        COwnChange change(*this);
        hr = m_pDriver->SaveConfiguration();
    }
    if (FAILED(hr))
        ShowDrvError(hr);
}

void CUserInterfaceDoc::OnFileSaveAs()
{
    if (!m_pDriver)
        return;
    CString strPath;
    if (!ChooseConfigFile(FALSE, strPath))
        return;
    HRESULT hr;
    {
        CWaitCursor wait;
        COwnChange change(*this);
        CCallBstr path(strPath);
        hr = m_pDriver->SaveConfigurationAs(path);
    }
    if (FAILED(hr)) {
        ShowDrvError(hr);
        return;
    }
    CString strName;
    if (!AskConfigFileName(strName))
        return;
    if (strName.IsEmpty())
        SetTitle(UntitledTitle());
    else
        SetPathName(strName);
}

