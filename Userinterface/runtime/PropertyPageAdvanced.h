// CPropertyPageAdvanced: the "Advanced" page of the setup sheet: driver
// settings in the registry of the local machine, read when the page is
// shown and written when it is left.
#pragma once
#include "Afx.h"
#include "resource.h"

class CPropertyPageAdvanced : public CPropertyPage
{
    DECLARE_DYNCREATE(CPropertyPageAdvanced)
public:
    enum { IDD = IDD_PROPPAGE_ADVANCED };

    CPropertyPageAdvanced();
};
