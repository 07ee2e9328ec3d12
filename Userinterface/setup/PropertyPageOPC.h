// CPropertyPageOPC: the "OPC" page of the setup sheet: the driver's OPC
// option "OPC10ONLY" in the driver's key on the local machine, read each
// time the page is shown and written each time it is left. It reports
// nothing.
#pragma once
#include "Afx.h"
#include "resource.h"

class CPropertyPageOPC : public CPropertyPage
{
    DECLARE_DYNCREATE(CPropertyPageOPC)
public:
    enum { IDD = IDD_PROPPAGE_OPC };

    CPropertyPageOPC();
    ~CPropertyPageOPC() override;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    // On the open key; each answers the system's error code. A failed read
    // leaves dwValue as it was.
    LONG QueryDwordValue(CString strName, DWORD& dwValue);
    LONG SetDwordValue(CString strName, DWORD dwValue);

    HKEY m_hKey;         // open from the page's activation to its deactivation
    int m_bOpc10Only;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    DECLARE_MESSAGE_MAP()
};
