/*
 * Registers a document type in the system registry with the running program as its local server.
 * ConnectTemplate has to come first, because UpdateRegistry works from the class id and template
 * stored there and returns FALSE without a template. The keys are collected in one list and
 * written in order; the first failure ends the work and leaves the keys already written in place.
 */
#include "AfxOleServer.h"
#include "AfxApp.h"

IMPLEMENT_DYNAMIC(COleServerDoc, CDocument)

void COleTemplateServer::ConnectTemplate(REFCLSID clsid, CDocTemplate* pDocTemplate, BOOL)
{
    m_clsid = clsid;
    m_pDocTemplate = pDocTemplate;
}

BOOL COleTemplateServer::UpdateRegistry(OLE_APPTYPE nAppType)
{
    CString progId;
    CString typeName;
    if (!m_pDocTemplate || !m_pDocTemplate->GetDocString(progId, CDocTemplate::regFileTypeId))
        return FALSE;
    m_pDocTemplate->GetDocString(typeName, CDocTemplate::regFileTypeName);

    LPOLESTR pszClsid = nullptr;
    // COM allocates this text, so it is copied into a CString and then released with
    // CoTaskMemFree.
    if (FAILED(::StringFromCLSID(m_clsid, &pszClsid)))
        return FALSE;
    CString clsid(pszClsid);
    ::CoTaskMemFree(pszClsid);
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    // Quoted, so that a folder with blanks does not split the command.
    CString server = CString("\"") + path + "\"";
    CString classKey = "CLSID\\" + clsid;

    struct Entry {
        CString key;
        CString value;
    };
    std::vector<Entry> entries = {
        { progId, typeName },
        { progId + "\\CLSID", clsid },
        { classKey, typeName },
        { classKey + "\\ProgID", progId },
        { classKey + "\\LocalServer32", server },
        { classKey + "\\InprocHandler32", "ole32.dll" },
    };
    if (nAppType == OAT_INPLACE_SERVER) {
        entries.push_back({ progId + "\\Insertable", "" });
        entries.push_back({ classKey + "\\Insertable", "" });
    }
    // RegSetValueA sets a key's default value and creates the key if it is missing.
    for (const Entry& entry : entries) {
        if (::RegSetValueA(HKEY_CLASSES_ROOT, entry.key, REG_SZ, entry.value, entry.value.GetLength())
            != ERROR_SUCCESS)
            return FALSE;
    }
    return TRUE;
}
