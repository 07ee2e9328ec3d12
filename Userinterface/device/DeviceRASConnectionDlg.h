// CDeviceRASConnectionDlg: the modal dial-up settings of the document's
// current device, which the driver reaches over a remote-access connection:
// the modem that dials, the account's user ID and password, the phone
// number and the country code. The opener sets m_pDoc before DoModal.
//
// Opening reads the six settings and the device's modem list from the
// driver; "&Exit" writes the six settings in one call and closes once the
// driver took them all; "&Cancel" closes without writing.
#pragma once
#include "Afx.h"
#include <ras.h>
#include "model/DataObj.h"
#include "resource.h"

class CUserInterfaceDoc;
struct IDriverServer;

class CDeviceRASConnectionDlg : public CDialog
{
public:
    enum { IDD = IDD_DEVICE_RAS_CONNECTION };
    // The settings, in the order of the arrays sent and received.
    enum { PROP_DEVICE_NAME, PROP_DEVICE_TYPE, PROP_USER_ID, PROP_PASSWORD, PROP_COUNTRY_CODE, PROP_PHONE_NUMBER,
           PROP_COUNT };

    explicit CDeviceRASConnectionDlg(CWnd* pParent = nullptr);

    CUserInterfaceDoc* m_pDoc;

    CComboBox m_cbModem;
    CString m_strUserId;
    CString m_strPassword;
    CString m_strPhoneNumber;
    CString m_strCountryCode;
    // The modems of the device's list in the order the driver gave them; a
    // list item's data is its entry's index here.
    CArray<RASDEVINFOA> m_devices;
    CDataObj m_props[PROP_COUNT];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void BuildPropNames();
    void SetPropName(CString strName, int nIndex, VARTYPE vt);

    afx_msg void OnClickedExit();
    afx_msg void OnPaint();
    afx_msg HCURSOR OnQueryDragIcon();
    DECLARE_MESSAGE_MAP()

private:
    HICON m_hIcon;

    IDriverServer* Driver() const;
    long DeviceId() const;
    // The six settings into the records; FALSE after its failure message.
    BOOL ReadSettings();
    // The device's modems into m_devices and the list; FALSE after its
    // failure message.
    BOOL ReadModemList();
    void AddModem(const CString& strEntry);
    void SelectModem(const CString& strName);
    // The records' names (bValues FALSE) or values as one array request;
    // FALSE after its failure message.
    BOOL BuildRequest(BOOL bValues, VARIANT* pRequest) const;
};
