/*
 * Reads a control by its window class: combo boxes and buttons have their own branches, other
 * classes give their window text.
 */
#include "FieldText.h"
#include <commctrl.h>

std::string FieldText(CWnd& dialog, UINT nID)
{
    CWnd* pField = dialog.GetDlgItem(nID);
    if (!pField)
        return "(no field)";
    char className[32] = {};
    ::GetClassNameA(pField->m_hWnd, className, sizeof(className));
    if (lstrcmpiA(className, WC_COMBOBOXA) == 0) {
        int nRow = static_cast<int>(pField->SendMessage(CB_GETCURSEL));
        CString text;
        // CB_ERR (-1), no selection, leaves the text empty.
        if (nRow >= 0)
            static_cast<CComboBox*>(pField)->GetLBText(nRow, text);
        return static_cast<LPCSTR>(text);
    }
    // BST_INDETERMINATE also counts as "unchecked".
    if (lstrcmpiA(className, WC_BUTTONA) == 0)
        return pField->SendMessage(BM_GETCHECK) == BST_CHECKED ? "checked" : "unchecked";
    CString text;
    pField->GetWindowText(text);
    return static_cast<LPCSTR>(text);
}
