/*
 * Keeps an INI file under a name made of the process id and a running number, so that several
 * profiles can stand side by side.
 */
#include "TempProfile.h"
#include <stdlib.h>
#include <string.h>
#include "AfxApp.h"

TempProfile::TempProfile()
{
    static int s_nCount = 0;
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    m_path = std::string(folder) + "ostrel_profile_" + std::to_string(GetCurrentProcessId()) + "_" +
             std::to_string(++s_nCount) + ".ini";
    DeleteFileA(m_path.c_str());
}

TempProfile::~TempProfile()
{
    DeleteFileA(m_path.c_str());
}

void TempProfile::Use(CWinApp& app) const
{
    // The old name must come from the C heap. The copy keeps that so for the next call, and lets
    // the application's name outlive this object.
    free(const_cast<LPSTR>(app.m_pszProfileName));
    app.m_pszProfileName = _strdup(m_path.c_str());
}

std::string TempProfile::Read(const char* pszSection, const char* pszEntry) const
{
    char value[1024] = {};
    GetPrivateProfileStringA(pszSection, pszEntry, "", value, sizeof(value), m_path.c_str());
    return value;
}

void TempProfile::Write(const char* pszSection, const char* pszEntry, const char* pszValue) const
{
    WritePrivateProfileStringA(pszSection, pszEntry, pszValue, m_path.c_str());
}
