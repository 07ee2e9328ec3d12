// CVariableAddDlg: the watch-variable dialog of the data monitor. The user
// types an address of the device and has the driver check it; OK is
// available only right after a validation of the text as it stands. The
// opener sets m_pDoc and m_strDevice before DoModal and reads the address,
// the block id and the two words after IDOK.
#pragma once
#include "Afx.h"
#include "runtime/ImageButton.h"
#include "resource.h"

class CUserInterfaceDoc;

class CVariableAddDlg : public CDialog
{
public:
    enum { IDD = IDD_VARIABLE_ADD };

    explicit CVariableAddDlg(CWnd* pParent = nullptr);

    CUserInterfaceDoc* m_pDoc;
    CString m_strDevice;
    CString m_strAddress;
    long m_nBlockId;   // -1: in no data block
    long m_nAddress;
    long m_nType;
    CImageButton m_btnValidate;
    CButton m_btnOK;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    virtual void OnHelp();

    afx_msg void OnChangePhysAddr();
    afx_msg void OnSymValidate();
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    DECLARE_MESSAGE_MAP()

private:
    // The whole address selected and focused, for another try.
    void RetypeAddress();
};
