// CClientFileDialog: the open and save dialogs of the program's files. When
// the user picks another file type, the name typed so far takes that type's
// extension: the first type the driver's configuration extension, the
// second "csv", any other "log".
#pragma once
#include "Afx.h"

class CClientFileDialog : public CFileDialog
{
    DECLARE_DYNAMIC(CClientFileDialog)
public:
    explicit CClientFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt = nullptr, LPCSTR lpszFileName = nullptr,
                               DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR lpszFilter = nullptr,
                               CWnd* pParentWnd = nullptr);

protected:
    void OnTypeChange() override;

private:
    // The file name with the extension of the file type nTypeIndex (0 the
    // first): only the name after the last '\' or '/' changes; everything
    // after its first '.' becomes the extension, in lower case, or a name
    // without one gets '.' and the extension. A result longer than a path
    // may be leaves the name as it was.
    static CString NameForType(const CString& strName, int nTypeIndex);
};
