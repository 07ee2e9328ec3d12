// CSystemDlg: the system pane, a modeless child dialog that the form view
// shows in configuration mode with the root selected: the driver's name,
// program path and kind of process, and the button that opens the global
// symbol list. It reads the driver's properties on its own timer while
// shown and reports almost nothing when a refresh fails. The view stores
// the document after it has created the window, then names the properties
// and builds the request.
#pragma once
#include "runtime/StatsPane.h"
#include "resource.h"

class CSystemDlg : public CStatsPane
{
    DECLARE_DYNAMIC(CSystemDlg)
public:
    enum { IDD = IDD_SYSTEM };

    explicit CSystemDlg(CWnd* pParent = nullptr);

    // The names of the driver properties the pane reads; once, after creation.
    void InitPropertyTable();
    // The request for those properties; once, after InitPropertyTable.
    void ReadProperties();
    // The properties of the driver (object 0) into the pane's table.
    void StoreProperties();
    // The table's values into the fields.
    void UpdateDisplay();

    CString m_strName;
    CString m_strProgramPath;
    CString m_strRunningAs;       // "Service" or "User process"; empty when the server can't tell
    CString m_strChannelCount;    // the counts are not shown; the global symbol
    CString m_strDeviceCount;     // list sizes its rows from the last two
    CString m_strDataBlockCount;
    CButton m_btnGlobalSymbolList;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    long StatsObjectId() const override;
    void OnRefreshFailed(HRESULT hr) override;
    void ShowStats() override;
    void OnShowPane() override;

    afx_msg void OnGlobalSymbolList();
    DECLARE_MESSAGE_MAP()
};
