/*
 * Keeps the typed file name in step with the chosen file type: OnTypeChange reads the name and the
 * type's index from the dialog's controls, lets NameForType build the new name and writes it back.
 */
#include "core/ClientFileDialog.h"
#include "resource.h"
#include <dlgs.h>
#include <string>

IMPLEMENT_DYNAMIC(CClientFileDialog, CFileDialog)

CClientFileDialog::CClientFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName, DWORD dwFlags,
                                     LPCSTR lpszFilter, CWnd* pParentWnd)
    : CFileDialog(bOpenFileDialog, lpszDefExt, lpszFileName, dwFlags, lpszFilter, pParentWnd)
{
}

CString CClientFileDialog::NameForType(const CString& strName, int nTypeIndex)
{
    CString extension;
    if (nTypeIndex == 0)
        extension.LoadString(IDS_DRIVER_CODE);
    else
        extension = nTypeIndex == 1 ? "CSV" : "LOG";
    extension.MakeLower();

    std::string name = static_cast<LPCSTR>(strName);
    size_t nNameStart = name.find_last_of("\\/");
    nNameStart = nNameStart == std::string::npos ? 0 : nNameStart + 1;
    // Searching from the start of the name leaves dots in folder names alone: with index 1,
    // "C:\a.b\plc.old.txt" becomes "C:\a.b\plc.csv", and "plc" becomes "plc.csv".
    size_t nDot = name.find('.', nNameStart);
    if (nDot == std::string::npos)
        name += '.';
    else
        name.erase(nDot + 1);
    name += static_cast<LPCSTR>(extension);
    // MAX_PATH counts the terminating null, so 259 characters is the longest result taken.
    if (name.size() >= MAX_PATH)
        return strName;
    return name.c_str();
}

void CClientFileDialog::OnTypeChange()
{
    CWnd* pDialog = GetParent();
    if (!pDialog)
        return;
    int nTypeIndex = static_cast<int>(::SendDlgItemMessageA(pDialog->m_hWnd, cmb1, CB_GETCURSEL, 0, 0));
    char szName[MAX_PATH] = {};
    ::GetDlgItemTextA(pDialog->m_hWnd, edt1, szName, MAX_PATH);
    ::SetDlgItemTextA(pDialog->m_hWnd, edt1, NameForType(szName, nTypeIndex));
}
