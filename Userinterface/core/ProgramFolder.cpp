/*
 * Cuts the module's path after its last backslash; a path that fills MAX_PATH may be truncated, so
 * it counts as unreadable and gives an empty result.
 */
#include "core/ProgramFolder.h"

CString GetProgramFolder()
{
    char modulePath[MAX_PATH];
    DWORD dwLength = ::GetModuleFileNameA(nullptr, modulePath, MAX_PATH);
    if (dwLength == 0 || dwLength >= MAX_PATH)
        return CString();
    CString path(modulePath, static_cast<int>(dwLength));
    return path.Left(path.ReverseFind('\\') + 1);
}

CString GetProgramFolderFile(LPCSTR lpszName)
{
    CString folder = GetProgramFolder();
    return folder.IsEmpty() ? folder : folder + lpszName;
}
