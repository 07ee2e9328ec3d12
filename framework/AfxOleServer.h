// The OLE server side of a document type, as far as a program reaches it
// that is never started embedded: the document's base class and the
// template server that enters the type in the system registry.
#pragma once
#include "AfxDoc.h"

// A document that could be served to other programs' containers.
class COleServerDoc : public CDocument {
    DECLARE_DYNAMIC(COleServerDoc)
};

enum OLE_APPTYPE { OAT_INPLACE_SERVER = 0, OAT_SERVER = 1 };

class COleTemplateServer {
public:
    // Ties the document type to its class id. No class object is
    // registered: the program never serves its documents while it runs.
    void ConnectTemplate(REFCLSID clsid, CDocTemplate* pDocTemplate, BOOL bMultiInstance);
    // Enters the type under HKEY_CLASSES_ROOT: its registry name and
    // readable name from the template's document string, its class id, the
    // program as its local server and, for an in-place server, Insertable.
    // FALSE when a key cannot be written.
    BOOL UpdateRegistry(OLE_APPTYPE nAppType = OAT_INPLACE_SERVER);

private:
    CLSID m_clsid = {};
    CDocTemplate* m_pDocTemplate = nullptr;
};
