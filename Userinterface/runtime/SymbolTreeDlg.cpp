#include "runtime/SymbolTreeDlg.h"
#include "runtime/MonitorCalls.h"
#include "runtime/SymbolTree.h"
#include "core/UserInterfaceDoc.h"
#include "resource.h"

CSymbolTreeDlg::CSymbolTreeDlg(UINT nIDTemplate, DWORD nSymbolKind, CWnd* pParent)
    : CDialog(nIDTemplate, pParent), m_pDoc(nullptr), m_hRootItem(nullptr), m_hUnresolvedItem(nullptr),
      m_hHitItem(nullptr), m_nSymbolKind(nSymbolKind)
{
    m_menuDevice.LoadMenu(IDR_SYMBOL_DEVICE_MENU);
    m_menuSymbol.LoadMenu(IDR_SYMBOL_MENU);
}

void CSymbolTreeDlg::EnableDelete(BOOL bEnable)
{
    GetDlgItem(IDC_SYMBOL_DELETE)->EnableWindow(bEnable);
}

void CSymbolTreeDlg::OnHelp()
{
    ShowHelpTopic(m_hWnd, IDC_SYMBOL_HELP);
}

// Only the dialog's own symbols are edited in place.
void CSymbolTreeDlg::OnSelChangedTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    StartSymbolEdit(m_tree, pNMHDR, m_nSymbolKind, m_strEditText);
}

// A new address moves the symbol to the block that holds it, or, when the
// user keeps an address in no block, to "Unresolved Symbols".
void CSymbolTreeDlg::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    SymbolCellEdit edit;
    if (!TakeSymbolCellEdit(pNMHDR, m_strEditText, edit))
        return;
    if (edit.nColumn == 0) {
        EndSymbolNameEdit(m_tree, edit, IsNameTaken(edit.strNew, edit.hItem), m_strEditText, pResult);
    } else if (edit.nColumn == 1) {
        EndSymbolAddressEdit(m_tree, edit, m_pDoc ? m_pDoc->m_pDriver : nullptr, ResolvedAs(edit.strNew),
                             m_strEditText,
                             [this, &edit](long nBlockId) {
                                 return PlaceSymbol(edit.hItem, nBlockId, RowText(m_tree, edit.hItem), edit.strNew);
                             },
                             pResult);
    }
}
