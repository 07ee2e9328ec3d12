// CPropertyPageDebug: the "Logging && Debug" page of the setup sheet: the
// driver's background logging settings, its block scans per second and its
// debug flags, all properties of the driver object in the server. They are
// read when the page is shown and the changed ones sent when it is left;
// the block scans value also when its edit loses the focus. Each group of
// flag boxes opens only after a login with the debug access code, until the
// page is left. The Setup command gives the page the server interface.
#pragma once
#include "Afx.h"
#include "server/CallVariant.h"
#include "DriverServer.h"
#include "resource.h"

class CPropertyPageDebug : public CPropertyPage
{
    DECLARE_DYNCREATE(CPropertyPageDebug)
public:
    enum { IDD = IDD_PROPPAGE_DEBUG };
    enum { FLAG_COUNT = 13 };

    CPropertyPageDebug();

    // Locks the flag boxes and reads the settings from the server.
    BOOL OnSetActive() override;
    // Takes the controls and sends what changed; a field that can't be
    // taken keeps the page in front with nothing sent.
    BOOL OnKillActive() override;
    // Sends each value that differs from its previous one; a refused value
    // comes back in the page and the others go on.
    void ApplyToServer();

    IDriverServer* m_pDriver;          // not owned
    DWORD m_nDebugFlags;               // the word as last read or sent
    BOOL m_bHasDebugFlags;             // read at this activation; without it the flags stay locked
    int m_bFlags[FLAG_COUNT];          // the boxes, in the order of the flag table
    CString m_strBlockScans;
    int m_nLogToFile;                  // 0 off, 1 on
    int m_nLogFilePeriode;             // 0 hour, 1 day
    CString m_strLogFilePath;
    int m_nRingBufferSize;
    int m_nUserDataLen;

    // The previous values, from which the changes are told and a refused
    // value restored.
    int m_bPrevFlags[FLAG_COUNT];
    CString m_strPrevBlockScans;
    int m_nPrevLogToFile;
    int m_nPrevLogFilePeriode;
    CString m_strPrevLogFilePath;
    int m_nPrevRingBufferSize;
    int m_nPrevUserDataLen;

    CButton m_ctlFlags[FLAG_COUNT];
    CEdit m_ctlBlockScans;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnLoginDud();
    afx_msg void OnLoginDrv();
    afx_msg void OnKillFocusBlockScans();
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    DECLARE_MESSAGE_MAP()

private:
    struct ShownValues;
    ShownValues Fields() const;
    // Into the fields, or into their previous values.
    void PutValues(const ShownValues& values, BOOL bPrevious);

    void ReadFromServer();
    // One property of the driver object, converted to vt; FALSE when the
    // call failed or its value has no such form.
    BOOL ReadProperty(LPCSTR pszName, VARTYPE vt, CCallVariant& value);
    HRESULT SendProperty(const CCallVariant& name, const CCallVariant& value);
    void SendDebugFlags();
    void Login(int nGroup);
    void EnableFlagGroup(int nGroup, BOOL bEnable);
};
