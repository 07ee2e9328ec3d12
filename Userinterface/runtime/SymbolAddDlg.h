// CSymbolAddDlg: the dialog in which the user enters or changes one symbol,
// its name and its physical address; OK becomes available only once the
// driver has placed the address (or the user keeps an unplaced one). The
// opener sets m_pDoc, m_strDevice, the name check and, as needed, the scope,
// name and address before DoModal, and reads the name, address and block id
// after IDOK.
#pragma once
#include "Afx.h"
#include "runtime/ImageButton.h"
#include "resource.h"
#include <functional>

class CUserInterfaceDoc;

class CSymbolAddDlg : public CDialog
{
public:
    enum { IDD = IDD_SYMBOL_ADD };
    // m_nScope: how the typed address is sent to the driver.
    enum { SCOPE_DEVICE_PREFIX = -1, SCOPE_GLOBAL = 0, SCOPE_DEVICE_RELATED = 1 };

    CSymbolAddDlg(CWnd* pParent = nullptr, int bEditMode = 0);

    CUserInterfaceDoc* m_pDoc;
    int m_bEditMode;
    int m_nScope;
    CString m_strDevice;
    CString m_strSymbol;
    CString m_strAddress;
    long m_nBlockId;  // -1: the address lies in no data block
    CButton m_btnOK;
    CImageButton m_btnValidate;
    // The owner's answer whether a name is taken already; without one every
    // name is free.
    std::function<BOOL(const CString& strName)> m_isNameUsed;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnChangeSymbolName();
    afx_msg void OnChangePhysAddr();
    afx_msg void OnSymValidate();
    afx_msg void OnScopeClicked();
    DECLARE_MESSAGE_MAP()

private:
    // Validate is available while both texts are there; OK waits for the
    // next validation.
    void TextsChanged();
    // The whole text of an edit selected and focused, for another try.
    void Retype(UINT nID);
};
