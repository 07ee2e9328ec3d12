// The recent-file list: the paths last opened or saved, newest first, kept
// in a section of the application's profile and shown as the File menu's
// entries from ID_FILE_MRU_FILE1 on.
#pragma once
#include "AfxString.h"

class CCmdUI;

class CRecentFileList {
public:
    // nSize entries under lpszSection, each named by lpszEntryFormat with
    // its number from 1 ("File%d"); nMaxDispLen shortens long paths in the menu.
    CRecentFileList(UINT nStart, LPCSTR lpszSection, LPCSTR lpszEntryFormat, int nSize, int nMaxDispLen = 30);

    // Puts the path in front; an entry of the same path (in any letter case)
    // goes, and the oldest falls off a full list. An empty path is ignored.
    void Add(LPCSTR lpszPathName);
    int GetSize() const { return m_nSize; }
    // The entry, empty when unused.
    const CString& operator[](int nIndex) const { return m_names.GetAt(nIndex); }

    void ReadList();
    // Writes the entries in use and removes the others from the profile.
    void WriteList() const;

    // Replaces the menu item of the first entry's command, and those of the
    // entries that follow it, with "&1 path", "&2 path", ...; an empty list
    // leaves the first item greyed with its own text.
    void UpdateMenu(CCmdUI* pCmdUI);
    // The menu text of a path: whole when it is short enough, else its root,
    // "..." and as many of its last parts as fit, at least the file name.
    CString GetDisplayName(int nIndex) const;

private:
    CString EntryName(int nIndex) const;

    UINT m_nStart;
    CString m_strSectionName;
    CString m_strEntryFormat;
    int m_nSize;
    int m_nMaxDisplayLength;
    CStringArray m_names;
    CString m_strOriginal;  // the first item's text in the menu resource
};
