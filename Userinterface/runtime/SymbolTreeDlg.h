// CSymbolTreeDlg: what the device and the global symbol dialogs share: the
// tree-list of the configuration with the symbols under their blocks, the
// row under the last click, the row menus, the in-place edit of a symbol's
// name or address and the Delete button that follows the clicked row. Each
// dialog says which row kind is its symbols', whether a name is taken,
// what a typed address is resolved as and where a symbol goes.
#pragma once
#include "Afx.h"
#include "treelist/TreeListCtrl.h"

class CUserInterfaceDoc;

class CSymbolTreeDlg : public CDialog
{
public:
    CUserInterfaceDoc* m_pDoc;
    CTreeListCtrl m_tree;
    CImageList m_imageList;
    HTREEITEM m_hRootItem;
    HTREEITEM m_hUnresolvedItem;
    HTREEITEM m_hHitItem;
    CMenu m_menuDevice;
    CMenu m_menuSymbol;
    CString m_strEditText;

protected:
    // nSymbolKind: the kind of the rows the dialog edits.
    CSymbolTreeDlg(UINT nIDTemplate, DWORD nSymbolKind, CWnd* pParent);

    virtual void OnHelp();
    afx_msg void OnSelChangedTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);

    void EnableDelete(BOOL bEnable);

    // Whether a symbol row other than hExcept has that name.
    virtual BOOL IsNameTaken(const CString& strName, HTREEITEM hExcept) const = 0;
    // The address the driver resolves for one the user typed into a row.
    virtual CString ResolvedAs(const CString& strTyped) const { return strTyped; }
    // Puts a symbol under the row of nBlockId and deletes hOld once the new
    // row stands; FALSE, with hOld left as it is, when no row holds that
    // block.
    virtual BOOL PlaceSymbol(HTREEITEM hOld, long nBlockId, LPCSTR pszName, LPCSTR pszAddress) = 0;

private:
    DWORD m_nSymbolKind;
};
