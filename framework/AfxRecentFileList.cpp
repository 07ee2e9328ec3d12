/*
 * Holds the recent paths in an array of fixed size, index 0 being the newest and an empty string
 * an unused place. Add changes only the array; ReadList and WriteList exchange it with the
 * application's profile, and UpdateMenu shows it through GetDisplayName, stopping at the first
 * empty entry.
 */
#include "AfxRecentFileList.h"
#include "AfxApp.h"
#include "AfxMenu.h"

CRecentFileList::CRecentFileList(UINT nStart, LPCSTR lpszSection, LPCSTR lpszEntryFormat, int nSize,
                                 int nMaxDispLen)
    : m_nStart(nStart), m_strSectionName(lpszSection), m_strEntryFormat(lpszEntryFormat), m_nSize(nSize),
      m_nMaxDisplayLength(nMaxDispLen)
{
    m_names.SetSize(nSize);
}

void CRecentFileList::Add(LPCSTR lpszPathName)
{
    // A copy of its own lets the caller pass an entry of this same list, which the shift below
    // overwrites.
    CString path(lpszPathName);
    if (path.IsEmpty())
        return;
    // The entry moves to the front; the entries before it move down one place.
    int nFound = m_nSize - 1;
    // Without a match nFound stays at the last index, so the shift drops the oldest entry. With A,
    // B, C and C added again, nFound is 2 and the list becomes C, A, B.
    for (int i = 0; i < m_nSize; ++i) {
        if (m_names[i].CompareNoCase(path) == 0) {
            nFound = i;
            break;
        }
    }
    for (int i = nFound; i > 0; --i)
        m_names[i] = m_names[i - 1];
    m_names[0] = path;
}

CString CRecentFileList::EntryName(int nIndex) const
{
    CString entry;
    entry.Format(m_strEntryFormat, nIndex + 1);
    return entry;
}

void CRecentFileList::ReadList()
{
    CWinApp* pApp = AfxGetApp();
    for (int i = 0; i < m_nSize; ++i)
        m_names[i] = pApp->GetProfileString(m_strSectionName, EntryName(i));
}

void CRecentFileList::WriteList() const
{
    CWinApp* pApp = AfxGetApp();
    // A null entry name removes the whole section, so places that are now empty keep no old path.
    pApp->WriteProfileString(m_strSectionName, nullptr, nullptr);
    for (int i = 0; i < m_nSize; ++i) {
        if (!m_names[i].IsEmpty())
            pApp->WriteProfileString(m_strSectionName, EntryName(i), m_names[i]);
    }
}

CString CRecentFileList::GetDisplayName(int nIndex) const
{
    const CString& path = m_names[nIndex];
    if (path.GetLength() <= m_nMaxDisplayLength)
        return path;
    // The root ("C:\" or "\\server\share\"), "...", then whole parts from the end.
    int nRootEnd = path.Find('\\') + 1;
    if (path.Left(2) == "\\\\") {
        // For "\\srv\share\dir\a.txt" nShare is 5 and the next backslash is at 11, so the root is
        // the first 12 characters.
        int nShare = path.Find('\\', 2);
        nRootEnd = nShare < 0 ? path.GetLength() : path.Find('\\', nShare + 1) + 1;
    }
    CString root = nRootEnd > 0 ? path.Left(nRootEnd) : CString();
    int nNameStart = path.ReverseFind('\\') + 1;
    CString tail = path.Mid(nNameStart);
    // The 4 counts "...\". With a limit of 30, "C:\projects\reports\archive\june.txt" first tries
    // "archive\june.txt" (3 + 4 + 16 = 23, kept), then "reports\archive\june.txt" (3 + 4 + 24 =
    // 31, too long), and gives "C:\...\archive\june.txt".
    for (int nStart = nNameStart - 1; nStart > nRootEnd;) {
        int nPrevious = path.Left(nStart).ReverseFind('\\');
        CString longer = path.Mid(nPrevious + 1);
        if (root.GetLength() + 4 + longer.GetLength() > m_nMaxDisplayLength)
            break;
        tail = longer;
        nStart = nPrevious;
    }
    return root + "...\\" + tail;
}

void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI)
{
    CMenu* pMenu = pCmdUI->m_pMenu;
    if (!pMenu)
        return;
    // Must be read before the first ModifyMenu below replaces the text; it is put back when the
    // list is empty.
    if (m_strOriginal.IsEmpty())
        pMenu->GetMenuString(pCmdUI->m_nID, m_strOriginal, MF_BYCOMMAND);

    // The entries shown before go; the first one's item stays as the place holder.
    for (int i = 1; i < m_nSize; ++i) {
        // DeleteMenu fails for an id that is not in the menu, so the count drops only for items
        // really removed.
        if (pMenu->DeleteMenu(m_nStart + i, MF_BYCOMMAND))
            --pCmdUI->m_nIndexMax;
    }

    if (m_names[0].IsEmpty()) {
        pMenu->ModifyMenu(pCmdUI->m_nIndex, MF_BYPOSITION | MF_STRING | MF_GRAYED, m_nStart, m_strOriginal);
        return;
    }
    int nShown = 0;
    for (int i = 0; i < m_nSize && !m_names[i].IsEmpty(); ++i) {
        CString text;
        text.Format("&%d ", i + 1);
        CString name = GetDisplayName(i);
        // A single ampersand in a menu text would underline the next character instead of being
        // shown.
        name.Replace("&", "&&");
        text += name;
        UINT nFlags = MF_BYPOSITION | MF_STRING | MF_ENABLED;
        if (i == 0)
            pMenu->ModifyMenu(pCmdUI->m_nIndex, nFlags, m_nStart, text);
        else
            pMenu->InsertMenu(pCmdUI->m_nIndex + i, nFlags, m_nStart + i, text);
        ++nShown;
    }
    // The loop that asked goes on after the items added.
    pCmdUI->m_nIndex += nShown - 1;
    // The first entry reuses an existing item, so three entries shown add only two to the index
    // and the count.
    pCmdUI->m_nIndexMax += nShown - 1;
    pCmdUI->m_bEnableChanged = TRUE;
}
