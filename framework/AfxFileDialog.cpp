#include "AfxFileDialog.h"
#include "AfxApp.h"
#include "AfxSeams.h"
#include <string.h>

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName, DWORD dwFlags,
                         LPCSTR lpszFilter, CWnd* pParentWnd)
    : CDialog(static_cast<LPCSTR>(nullptr), pParentWnd), m_ofn(), m_bOpenFileDialog(bOpenFileDialog),
      m_strDefExt(lpszDefExt), m_szFileName()
{
    if (lpszFileName)
        lstrcpynA(m_szFileName, lpszFileName, sizeof(m_szFileName));
    // "Name|*.x|Name|*.y|" becomes "Name\0*.x\0Name\0*.y\0\0".
    if (lpszFilter) {
        m_filter = lpszFilter;
        for (char& ch : m_filter) {
            if (ch == '|')
                ch = '\0';
        }
        m_filter.append(2, '\0');
    }

    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = sizeof(m_szFileName);
    m_ofn.lpstrDefExt = lpszDefExt ? static_cast<LPCSTR>(m_strDefExt) : nullptr;
    m_ofn.lpstrFilter = lpszFilter ? m_filter.c_str() : nullptr;
    m_ofn.nFilterIndex = lpszFilter ? 1 : 0;
    m_ofn.Flags = dwFlags;
}

INT_PTR CFileDialog::DoModal()
{
    // The system's dialog disables its owner itself.
    m_ofn.hwndOwner = AfxModalOwner(m_pParentWnd);
    m_ofn.hInstance = AfxGetInstanceHandle();
    m_ofn.Flags |= OFN_EXPLORER | OFN_ENABLEHOOK;
    m_ofn.lpfnHook = &CFileDialog::HookProc;
    m_ofn.lCustData = reinterpret_cast<LPARAM>(this);
    return AfxShowFileDialog(m_ofn, m_bOpenFileDialog) ? IDOK : IDCANCEL;
}

UINT_PTR CALLBACK CFileDialog::HookProc(HWND hWnd, UINT message, WPARAM, LPARAM lParam)
{
    if (message != WM_INITDIALOG)
        return 0;
    CFileDialog* pDialog = reinterpret_cast<CFileDialog*>(reinterpret_cast<OPENFILENAMEA*>(lParam)->lCustData);
    pDialog->SubclassWindow(hWnd);
    return TRUE;
}

BOOL CFileDialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const OFNOTIFYA* pNotify = reinterpret_cast<OFNOTIFYA*>(lParam);
    if (pNotify->hdr.code == CDN_TYPECHANGE) {
        // The dialog has written the new type into its copy of the request.
        if (pNotify->lpOFN)
            m_ofn.nFilterIndex = pNotify->lpOFN->nFilterIndex;
        OnTypeChange();
        *pResult = 0;
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, pResult);
}

void CFileDialog::OnTypeChange()
{
}
