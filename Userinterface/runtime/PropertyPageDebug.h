// CPropertyPageDebug: the "Logging && Debug" page of the setup sheet: the
// driver's logging and debug settings, read from the server when the page is
// shown and sent when it is left. The Setup command gives it the server
// interface before the sheet opens.
#pragma once
#include "Afx.h"
#include "DriverServer.h"
#include "resource.h"

class CPropertyPageDebug : public CPropertyPage
{
    DECLARE_DYNCREATE(CPropertyPageDebug)
public:
    enum { IDD = IDD_PROPPAGE_DEBUG };

    CPropertyPageDebug();

    IDriverServer* m_pDriver;    // not owned
};
