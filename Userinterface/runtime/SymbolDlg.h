// CSymbolDlg: the modal dialog that edits the symbol list of the document's
// current device. The device's data blocks stand in a tree-list under the
// device's row, each symbol under the block that holds its address; the
// list goes back to the driver whole with "Save && Exit". The opener sets
// m_pDoc before DoModal.
#pragma once
#include "Afx.h"
#include "DriverServer.h"
#include "runtime/SymbolTreeDlg.h"
#include "resource.h"
#include <vector>

class CSymbolDlg : public CSymbolTreeDlg
{
public:
    enum { IDD = IDD_SYMBOL };
    // The first word of every row's user data.
    enum Kind { ROW_DEVICE = 2, ROW_BLOCK = 3, ROW_SYMBOL = 4, ROW_UNRESOLVED = 6 };

    explicit CSymbolDlg(CWnd* pParent = nullptr);

    // Whether a symbol row under the device's blocks (or control tags) has
    // exactly that name; hExcept, the row being edited, is left out. Rows
    // of "Unresolved Symbols" are not looked at.
    BOOL IsSymbolInUse(LPCSTR pszName, HTREEITEM hExcept = nullptr) const;

    HTREEITEM m_hControlTagItem;
    std::vector<HTREEITEM> m_pBlockItems;
    CButton m_btnHelp;
    CStatic m_bmpGlobal;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // A symbol's name carries the device's, and so does an address typed
    // without a device of its own.
    BOOL IsNameTaken(const CString& strName, HTREEITEM hExcept) const override;
    CString ResolvedAs(const CString& strTyped) const override;
    BOOL PlaceSymbol(HTREEITEM hOld, long nBlockId, LPCSTR pszName, LPCSTR pszAddress) override;

    afx_msg void OnAddSymbol();
    afx_msg void OnDeleteSymbol();
    afx_msg void OnEditSymbol();
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    DECLARE_MESSAGE_MAP()

private:
    void BuildTree();
    void LoadSymbols(IDriverServer* pDriver);
    // The row that holds symbols of block id nBlockId: "Unresolved Symbols"
    // for -1, else the first child of the root with that item data.
    HTREEITEM ParentForBlock(long nBlockId) const;
    // A symbol row as the last child of hParent, with the symbols' colour.
    HTREEITEM InsertSymbol(HTREEITEM hParent, LPCSTR pszName, LPCSTR pszAddress);
    // The device's name that the symbols' names and addresses carry.
    CString DeviceText() const;

    // The list was read: only then may it be written back.
    BOOL m_bListRead;
    // Entries that no row shows (a name the driver can't resolve, a block no
    // row carries): written back unchanged after the rows.
    std::vector<CString> m_keptEntries;
};
