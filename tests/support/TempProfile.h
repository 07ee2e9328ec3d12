// A profile (the program's INI file) of the test's own in the temporary
// folder: empty at the start, gone at the end. The application objects the
// test points at it read and write it instead of their own.
//
//   TempProfile profile;
//   profile.Use(app);                                    // app.m_pszProfileName
//   profile.Write("OLEServerInfo", "RemoteLocal", "1");  // as a user's earlier run left it
//   profile.Read("OLEServerInfo", "ShowOnStartup")       // "" when missing
#pragma once
#include <string>

class CWinApp;

class TempProfile {
public:
    TempProfile();
    ~TempProfile();
    TempProfile(const TempProfile&) = delete;
    TempProfile& operator=(const TempProfile&) = delete;

    void Use(CWinApp& app) const;
    const std::string& Path() const { return m_path; }
    std::string Read(const char* pszSection, const char* pszEntry) const;
    void Write(const char* pszSection, const char* pszEntry, const char* pszValue) const;

private:
    std::string m_path;
};
