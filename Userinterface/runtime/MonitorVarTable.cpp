// The data monitor's watch-list files (".dmt"): saving the variables of the
// blocks, loading them back through the driver's address resolution.
#include "runtime/MonitorDlg.h"
#include "core/ClientFileDialog.h"
#include "Markup.h"
#include "runtime/MonitorCalls.h"
#include "runtime/MonitorText.h"
#include "core/UserInterfaceDoc.h"
#include "server/ServerLoss.h"
#include <algorithm>
#include <cstring>
#include <vector>

namespace {

const char kUnreadable[] = "Unable to read content of XML file!";
const DWORD kSaveFlags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_FILEMUSTEXIST;
const DWORD kLoadFlags = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST;

BOOL ChooseWatchFile(BOOL bOpen, const CString& strInitialDir, CString& strPath)
{
    CClientFileDialog dialog(bOpen, "DMT", "", bOpen ? kLoadFlags : kSaveFlags,
                       "Data Monitor Var TableFiles (*.dmt)|*.dmt||", nullptr);
    dialog.m_ofn.lpstrInitialDir = strInitialDir.IsEmpty() ? nullptr : strInitialDir.GetString();
    dialog.m_ofn.lpstrTitle = "Select Data Monitor Var Table File Dialog";
    if (dialog.DoModal() != IDOK)
        return FALSE;
    strPath = dialog.GetPathName();
    return TRUE;
}

// Writes the bytes to a new file beside the target and puts it in the
// target's place only once it is complete, so that a failure leaves the old
// file whole.
BOOL ReplaceFileWith(const CString& strPath, const CString& strBytes)
{
    const int nSlash = std::max(strPath.ReverseFind('\\'), strPath.ReverseFind('/'));
    const CString strFolder = nSlash < 0 ? CString(".") : nSlash == 0 ? strPath.Left(1) : strPath.Left(nSlash);
    char szTemp[MAX_PATH];
    if (!::GetTempFileNameA(strFolder, "dmt", 0, szTemp))
        return FALSE;
    HANDLE hFile = ::CreateFileA(szTemp, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    BOOL bDone = hFile != INVALID_HANDLE_VALUE;
    if (bDone) {
        DWORD nWritten = 0;
        bDone = ::WriteFile(hFile, strBytes.GetString(), static_cast<DWORD>(strBytes.GetLength()), &nWritten, nullptr)
                && nWritten == static_cast<DWORD>(strBytes.GetLength()) && ::FlushFileBuffers(hFile);
        bDone = ::CloseHandle(hFile) && bDone;
    }
    if (bDone)
        bDone = ::MoveFileExA(szTemp, strPath, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!bDone)
        ::DeleteFileA(szTemp);
    return bDone;
}

// The bytes of a watch-list file: the text in UTF-8 after a declaration
// that says so, so that any XML reader takes letters beyond ASCII as the
// program meant them. The program's text is in the ANSI code page.
CString WatchFileBytes(const CString& strText)
{
    CString strBytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
    const int nWide = ::MultiByteToWideChar(CP_ACP, 0, strText, strText.GetLength(), nullptr, 0);
    if (nWide <= 0)
        return strBytes + strText;
    std::vector<WCHAR> wide(static_cast<size_t>(nWide));
    ::MultiByteToWideChar(CP_ACP, 0, strText, strText.GetLength(), wide.data(), nWide);
    const int nBytes = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), nWide, nullptr, 0, nullptr, nullptr);
    std::vector<char> utf8(static_cast<size_t>(nBytes) + 1, '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), nWide, utf8.data(), nBytes, nullptr, nullptr);
    return strBytes + utf8.data();
}

// A watch list is a few KB; a file chosen by mistake may be huge.
const LONGLONG kMaxWatchListBytes = 16 * 1024 * 1024;

enum class FileRead { Done, Failed, TooLarge };

// The file's bytes; others may read it meanwhile, not write it.
FileRead ReadWholeFile(const CString& strPath, std::vector<char>& bytes, DWORD& nRead)
{
    HANDLE hFile = ::CreateFileA(strPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return FileRead::Failed;
    LARGE_INTEGER size = {};
    FileRead result = ::GetFileSizeEx(hFile, &size) ? FileRead::Done : FileRead::Failed;
    if (result == FileRead::Done && size.QuadPart > kMaxWatchListBytes)
        result = FileRead::TooLarge;
    nRead = 0;
    if (result == FileRead::Done) {
        // Two zero bytes after the content end a text of either width.
        bytes.assign(static_cast<size_t>(size.QuadPart) + 2, '\0');
        if (!::ReadFile(hFile, bytes.data(), static_cast<DWORD>(size.QuadPart), &nRead, nullptr))
            result = FileRead::Failed;
    }
    ::CloseHandle(hFile);
    return result;
}

bool StartsWith(const char* pszText, const char* pszStart)
{
    return strncmp(pszText, pszStart, strlen(pszStart)) == 0;
}

// Whether the text's XML declaration names UTF-8 as its encoding.
bool DeclaresUtf8(const char* pszText)
{
    if (!StartsWith(pszText, "<?xml"))
        return false;
    const char* pszEnd = strstr(pszText, "?>");
    const char* pszName = strstr(pszText, "encoding");
    if (!pszEnd || !pszName || pszName > pszEnd)
        return false;
    const char* p = pszName + strlen("encoding");
    while (*p == ' ' || *p == '=' || *p == '\t')
        ++p;
    if (*p != '"' && *p != '\'')
        return false;
    return _strnicmp(p + 1, "UTF-8", 5) == 0 && p[6] == p[0];
}

// The text of a watch-list file, up to its first zero: UTF-16LE after
// FF FE; UTF-8 after EF BB BF or when its XML declaration names UTF-8;
// else the system's ANSI code page. FALSE when the text ends well before
// the file does, as UTF-16 without its mark would.
BOOL DecodeWatchText(const std::vector<char>& bytes, DWORD nRead, CString& strText)
{
    const long nShortest = static_cast<long>(nRead / 2) - 20;
    if (nRead >= 2 && StartsWith(bytes.data(), "\xFF\xFE")) {
        std::vector<WCHAR> wide((nRead - 2) / 2 + 1, L'\0');
        memcpy(wide.data(), bytes.data() + 2, (wide.size() - 1) * sizeof(WCHAR));
        strText = CString(wide.data());
        return static_cast<long>(wcslen(wide.data())) >= nShortest;
    }
    const bool bMarked = StartsWith(bytes.data(), "\xEF\xBB\xBF");
    const char* pszText = bytes.data() + (bMarked ? 3 : 0);
    const int nLength = static_cast<int>(strlen(pszText));
    if (nLength < nShortest)
        return FALSE;
    if (!bMarked && !DeclaresUtf8(pszText)) {
        strText = pszText;
        return TRUE;
    }
    const int nWide = ::MultiByteToWideChar(CP_UTF8, 0, pszText, nLength, nullptr, 0);
    std::vector<WCHAR> wide(static_cast<size_t>(nWide) + 1, L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, pszText, nLength, wide.data(), nWide);
    strText = CString(wide.data());
    return TRUE;
}

}

void CMonitorDlg::ShowFileInCaption()
{
    CString strTitle;
    strTitle.LoadString(IDS_DATA_MONITOR);
    SetWindowText(m_strFileName + " - " + strTitle);
}

CString CMonitorDlg::WatchListText() const
{
    CMarkup xml;
    if (!xml.AddElem("DEVICE") || !xml.SetAttrib("name", m_strDeviceName) || !xml.IntoElem())
        return CString();
    // The variables kept under "Unresolved adresses" are written too, so
    // that the file loads them again.
    for (HTREEITEM hParent = m_tree.GetChildItem(m_hRootItem); hParent;
         hParent = m_tree.GetNextSiblingItem(hParent)) {
        const DWORD nKind = RecordOf(hParent)->nKind;
        if (nKind != ROW_BLOCK && nKind != ROW_UNRESOLVED)
            continue;
        for (HTREEITEM hItem = m_tree.GetChildItem(hParent); hItem; hItem = m_tree.GetNextSiblingItem(hItem)) {
            if (RecordOf(hItem)->nKind != ROW_VARIABLE)
                continue;
            LPCSTR pszAddress = m_tree.GetItemText(hItem, 0);
            if (!xml.AddElem("VARIABLE") || !xml.IntoElem()
                || !xml.AddElem("OP_ADDRESS", pszAddress ? pszAddress : "")
                || !xml.AddElem("ENABLED", IsChecked(hItem) ? "YES" : "NO") || !xml.OutOfElem())
                return CString();
        }
    }
    xml.OutOfElem();
    return xml.GetDoc();
}

BOOL CMonitorDlg::SaveToFile()
{
    const CString strText = WatchListText();
    if (strText.IsEmpty() || !ReplaceFileWith(m_strFileName, WatchFileBytes(strText))) {
        AfxMessageBox("Unable to save the Variable Table to " + m_strFileName + "!", MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    m_bModified = FALSE;
    ShowFileInCaption();
    GetDlgItem(IDC_MONITOR_SAVE_VT)->EnableWindow(TRUE);
    return TRUE;
}

// The name stays the earlier one when the chosen file could not be written.
BOOL CMonitorDlg::ChooseFileAndSave()
{
    CString strPath;
    if (!ChooseWatchFile(FALSE, m_strInitialDir, strPath))
        return FALSE;
    const CString strEarlier = m_strFileName;
    m_strFileName = strPath;
    if (SaveToFile())
        return TRUE;
    m_strFileName = strEarlier;
    return FALSE;
}

void CMonitorDlg::SaveVarTable()
{
    if (!m_strFileName.IsEmpty())
        SaveToFile();
}

void CMonitorDlg::SaveVarTableAs()
{
    ChooseFileAndSave();
}

BOOL CMonitorDlg::ReadWatchList(const CString& strPath, CMarkup& xml)
{
    std::vector<char> bytes;
    DWORD nRead = 0;
    switch (ReadWholeFile(strPath, bytes, nRead)) {
    case FileRead::Failed:
        return FALSE;
    case FileRead::TooLarge:
        AfxMessageBox("The file " + strPath + " is larger than 16 MB: it is no Variable Table!", MB_OK);
        return FALSE;
    case FileRead::Done:
        break;
    }
    CString strText;
    if (!DecodeWatchText(bytes, nRead, strText) || !xml.SetDoc(strText)) {
        AfxMessageBox(kUnreadable, MB_OK);
        return FALSE;
    }
    xml.ResetPos();
    if (!xml.FindElem("DEVICE")) {
        AfxMessageBox(kUnreadable, MB_OK);
        return FALSE;
    }
    // Files saved while the device was disabled carry the suffix the root
    // row then showed.
    const CString strDevice = xml.GetAttrib("name");
    if (strDevice != m_strDeviceName && strDevice != m_strDeviceName + kDeviceDisabledSuffix) {
        AfxMessageBox("The Variable Table belongs to the device " + strDevice + ", not to " + m_strDeviceName + "!",
                      MB_OK);
        return FALSE;
    }
    return TRUE;
}

void CMonitorDlg::AddListedVariables(CMarkup& xml)
{
    while (xml.FindChildElem("VARIABLE")) {
        xml.IntoElem();
        const CString strAddress = xml.FindChildElem("OP_ADDRESS") ? xml.GetChildData() : CString();
        const BOOL bChecked = xml.FindChildElem("ENABLED") && xml.GetChildData() == "YES";
        xml.OutOfElem();

        ResolvedWords resolved;
        const HRESULT hr =
            ResolveDriverAddress(m_pDoc->m_pDriver, AddressToResolve(m_strDeviceName, strAddress), resolved);
        // A lost server has its own one message: no entry is asked about.
        if (TakeServerLoss(hr))
            break;
        if (hr != S_OK) {
            if (AfxMessageBox(kNoDataBlockQuestion, MB_YESNO | MB_ICONQUESTION)
                != IDYES)
                continue;
        } else if (IsControlTagEntry(static_cast<DWORD>(resolved.nTypeWord))) {
            continue;
        }
        HTREEITEM hItem = AddVariable(strAddress, resolved.nBlockId, static_cast<DWORD>(resolved.nAddressWord),
                                      static_cast<DWORD>(resolved.nTypeWord));
        if (hItem && bChecked)
            m_tree.SetItemStateMask(hItem, STATE_CHECKED, STATE_IMAGE_MASK);
    }
}

// A changed list is saved or dropped first, as the user answers. The whole
// file is checked before anything changes; a refused file leaves the list,
// the file name and the caption as they were. A loaded list is the file's,
// unchanged.
void CMonitorDlg::LoadVarTable()
{
    if (!m_pDoc || !m_pDoc->m_pDriver || !MayLeaveList())
        return;
    CString strPath;
    if (!ChooseWatchFile(TRUE, m_strInitialDir, strPath))
        return;
    CMarkup xml;
    if (!ReadWatchList(strPath, xml))
        return;
    m_strFileName = strPath;
    ShowFileInCaption();
    GetDlgItem(IDC_MONITOR_SAVE_VT)->EnableWindow(TRUE);
    RemoveAllVariables();
    AddListedVariables(xml);
    m_bModified = FALSE;
}
