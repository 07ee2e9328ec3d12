// CClientApp: the application as the document's connection dialog sees it:
// the driver server that its command line named, which the first
// connection takes without asking.
#pragma once
#include "Afx.h"

class CClientApp : public CWinApp
{
    DECLARE_DYNAMIC(CClientApp)
public:
    // Empty, "LOCAL_MACHINE" or a machine name.
    CString GetPresetServer() const { return m_strPresetServer; }

protected:
    CString m_strPresetServer;
};
