// A dialog that uses the tree-list the way the program's symbol dialogs and
// data monitor do: two automatic columns, cell selection and grid lines,
// 256 bytes of user data per row, an in-place edit started on the clicked
// cell from TVN_SELCHANGED, rows deleted and inserted again from inside
// TVN_ENDLABELEDIT, check boxes, and a context menu whose Delete removes the
// row under the mouse.
#pragma once
#include "Afx.h"
#include <functional>
#include <string>
#include <vector>
#include "treelist/TreeListCtrl.h"

class CTreeListHarnessDlg : public CDialog {
public:
    enum Kind : DWORD { kRoot = 2, kSymbol = 4 };
    struct Record {
        DWORD kind;
        DWORD checkedChanges;
        BYTE rest[248];
    };
    static const UINT kTreeId = 124;

    explicit CTreeListHarnessDlg(BOOL bCheckBoxes);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    HTREEITEM AddSymbol(LPCSTR lpszName, LPCSTR lpszAddress);
    HTREEITEM FindSymbol(LPCSTR lpszName) const;
    Record* RecordOf(HTREEITEM hItem) const;

    CTreeListCtrl m_tree;
    HTREEITEM m_hRoot = nullptr;
    HTREEITEM m_hHitItem = nullptr;
    std::string m_strEditText;
    std::vector<std::string> m_log;
    // Shows the context menu and answers the command chosen (0: none).
    std::function<UINT(CMenu& menu, CPoint point)> m_chooseCommand;

protected:
    afx_msg void OnSelChangedTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnEndLabelEditTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnCheckChangedTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnReturnTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnRClickTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDeleteSymbol();
    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bCheckBoxes;
};
