// CPropertyPageOPC: the "OPC" page of the setup sheet: the driver's OPC
// option in the registry of the local machine, read when the page is shown
// and written when it is left.
#pragma once
#include "Afx.h"
#include "resource.h"

class CPropertyPageOPC : public CPropertyPage
{
    DECLARE_DYNCREATE(CPropertyPageOPC)
public:
    enum { IDD = IDD_PROPPAGE_OPC };

    CPropertyPageOPC();
};
