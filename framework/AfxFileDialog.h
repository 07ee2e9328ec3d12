// CFileDialog: the system's open and save dialogs, shown through the file
// dialog seam. A derived class learns of the user's change of file type
// (OnTypeChange) while the dialog stands, and may then work its controls:
// the file type list (cmb1) and the file name field (edt1) of GetParent().
#pragma once
#include "AfxDialog.h"
#include <vector>

class CFileDialog : public CDialog {
    DECLARE_DYNAMIC(CFileDialog)
public:
    // lpszDefExt: the extension a typed name without one gets; lpszFilter:
    // pairs of a type's name and pattern, each followed by '|'
    // ("Text Files (*.txt)|*.txt|"). The caller may set m_ofn's
    // lpstrInitialDir and lpstrTitle before DoModal.
    explicit CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt = nullptr, LPCSTR lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR lpszFilter = nullptr,
                         CWnd* pParentWnd = nullptr);

    OPENFILENAMEA m_ofn;

    // IDOK with a chosen file, IDCANCEL. A path of MAX_PATH characters or
    // more, which the program's calls cannot take, is refused with "The
    // path is too long.": in the system's dialog before the dialog takes
    // it (under Wine the dialog itself fails on such a path), else by
    // showing the dialog again.
    INT_PTR DoModal() override;
    CString GetPathName() const { return m_fileName.data(); }

protected:
    // The user chose another file type (m_ofn.nFilterIndex).
    virtual void OnTypeChange();
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    // The dialog's hook binds its child window to the object, which then
    // receives the dialog's notifications.
    static UINT_PTR CALLBACK HookProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    // The system's dialog: its OK is looked at before the dialog takes the name.
    static LRESULT CALLBACK SystemDialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam,
                                             UINT_PTR uIdSubclass, DWORD_PTR dwRefData);

    BOOL m_bOpenFileDialog;
    CString m_strDefExt;
    std::string m_filter;  // the pairs separated by '\0', ending in two
    CString m_strInitialName;
    std::vector<char> m_fileName;  // room for any path the user can type
};
