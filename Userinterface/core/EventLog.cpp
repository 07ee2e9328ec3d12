#include "core/EventLog.h"
#include "AfxString.h"
#include "core/ProgramFolder.h"
#include "core/Registry.h"
#include <string.h>

namespace {

const char kDriversKey[] = "Software\\Mervane\\Drivers\\";
const char kDefaultErrorLibrary[] = "KVBErr.dll";

bool IsFullPath(LPCSTR lpszPath)
{
    return lpszPath[0] == '\\' || lpszPath[0] == '/' || (lpszPath[0] != '\0' && lpszPath[1] == ':');
}

// A full path stays as it is; any other name lies in the program's folder,
// so that no folder of the search path (the current one among them) can
// slip another library in.
CString LibraryPath(LPCSTR lpszName)
{
    if (IsFullPath(lpszName))
        return lpszName;
    return GetProgramFolderFile(lpszName);
}

// Only the message table is read: the library's code never runs.
HMODULE LoadErrorLibrary(LPCSTR lpszName)
{
    CString path = LibraryPath(lpszName);
    if (path.IsEmpty())
        return nullptr;
    return ::LoadLibraryExA(path, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
}

}

CEventLog::CEventLog(LPCTSTR lpszSourceName)
    : m_hEventSource(::RegisterEventSourceA(nullptr, lpszSourceName)), m_hErrorLibrary(nullptr)
{
    // Opening creates the key on a fresh machine, so that the default
    // library is found there; a key that cannot be had means no library.
    CRegistry registry;
    if (registry.OpenKey(CString(kDriversKey) + lpszSourceName, "", KEY_READ) != ERROR_SUCCESS)
        return;
    char name[MAX_PATH] = {};
    DWORD dwSize = sizeof(name);
    if (registry.ReadValue("ErrorDll", name, &dwSize) != ERROR_SUCCESS)
        strcpy(name, kDefaultErrorLibrary);
    registry.CloseKey();
    m_hErrorLibrary = LoadErrorLibrary(name);
}

CEventLog::~CEventLog()
{
    Close();
}

void CEventLog::Close()
{
    if (m_hEventSource) {
        ::DeregisterEventSource(m_hEventSource);
        m_hEventSource = nullptr;
    }
    if (m_hErrorLibrary) {
        ::FreeLibrary(m_hErrorLibrary);
        m_hErrorLibrary = nullptr;
    }
}

DWORD CEventLog::GetMessageText(DWORD dwCode, LPTSTR lpszBuffer, UINT nMaxChars)
{
    DWORD dwFlags = FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_FROM_SYSTEM;
    if (m_hErrorLibrary)
        dwFlags |= FORMAT_MESSAGE_FROM_HMODULE;
    LPSTR pszText = nullptr;
    DWORD dwLength = ::FormatMessageA(dwFlags, m_hErrorLibrary, dwCode, 0, reinterpret_cast<LPSTR>(&pszText), 0,
                                      nullptr);
    if (dwLength == 0)
        return ::GetLastError();
    if (dwLength >= 2 && pszText[dwLength - 2] == '\r' && pszText[dwLength - 1] == '\n')
        dwLength -= 2;
    if (dwLength > nMaxChars)
        dwLength = nMaxChars;
    memcpy(lpszBuffer, pszText, dwLength);
    lpszBuffer[dwLength] = '\0';
    ::LocalFree(pszText);
    return 0;
}
