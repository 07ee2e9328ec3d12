#include "AfxFileDialog.h"
#include "AfxApp.h"
#include "AfxSeams.h"
#include <commctrl.h>
#include <dlgs.h>
#include <string.h>

namespace {

const char kPathTooLong[] = "The path is too long.";
// The longest path Windows knows, and so the most a user can type.
const size_t kFileNameRoom = 32768;

// The length of the path the system's dialog would make of the name in its
// name field: the name itself when it names a drive or begins with a
// backslash, else the name in the dialog's folder.
size_t ChosenPathLength(HWND hDialog)
{
    HWND hName = ::GetDlgItem(hDialog, cmb13);
    if (!hName)
        hName = ::GetDlgItem(hDialog, edt1);
    if (!hName)
        return 0;
    std::vector<char> name(static_cast<size_t>(::GetWindowTextLengthA(hName)) + 1);
    ::GetWindowTextA(hName, name.data(), static_cast<int>(name.size()));
    const size_t nName = strlen(name.data());
    if (name[0] == '\\' || (nName > 1 && name[1] == ':'))
        return nName;
    const LRESULT nFolder = ::SendMessageA(hDialog, CDM_GETFOLDERPATH, 0, 0);
    return nFolder > 0 ? static_cast<size_t>(nFolder) + nName : nName;
}

} // namespace

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName, DWORD dwFlags,
                         LPCSTR lpszFilter, CWnd* pParentWnd)
    : CDialog(static_cast<LPCSTR>(nullptr), pParentWnd), m_ofn(), m_bOpenFileDialog(bOpenFileDialog),
      m_strDefExt(lpszDefExt), m_strInitialName(lpszFileName), m_fileName(kFileNameRoom)
{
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
    m_ofn.lpstrFile = m_fileName.data();
    m_ofn.nMaxFile = static_cast<DWORD>(m_fileName.size());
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
    for (;;) {
        lstrcpynA(m_fileName.data(), m_strInitialName, static_cast<int>(m_fileName.size()));
        if (!AfxShowFileDialog(m_ofn, m_bOpenFileDialog))
            return IDCANCEL;
        if (strlen(m_fileName.data()) < MAX_PATH)
            return IDOK;
        AfxMessageBox(kPathTooLong, MB_OK);
    }
}

UINT_PTR CALLBACK CFileDialog::HookProc(HWND hWnd, UINT message, WPARAM, LPARAM lParam)
{
    if (message != WM_INITDIALOG)
        return 0;
    CFileDialog* pDialog = reinterpret_cast<CFileDialog*>(reinterpret_cast<OPENFILENAMEA*>(lParam)->lCustData);
    pDialog->SubclassWindow(hWnd);
    ::SetWindowSubclass(::GetParent(hWnd), SystemDialogProc, 0, 0);
    return TRUE;
}

LRESULT CALLBACK CFileDialog::SystemDialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                               DWORD_PTR)
{
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK && ChosenPathLength(hWnd) >= MAX_PATH) {
        AfxMessageBox(kPathTooLong, MB_OK);
        return 0;
    }
    if (message == WM_NCDESTROY)
        ::RemoveWindowSubclass(hWnd, SystemDialogProc, 0);
    return ::DefSubclassProc(hWnd, message, wParam, lParam);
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
