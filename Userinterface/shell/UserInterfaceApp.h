// CUserInterfaceApp: the application. Its start-up initialises OLE, sets
// the help file beside the program, the recent-file list and the document
// template, reads the command-line switches that preset the server, enters
// the document type in the system registry when it may, and creates the
// document, whose connection dialog decides whether the program runs. It
// keeps the version strings for the About box, opens the recent files, and
// gives the main frame's keys precedence over the fields of its panes.
#pragma once
#include "Afx.h"
#include "core/ClientApp.h"

class CUserInterfaceApp : public CClientApp
{
    DECLARE_DYNAMIC(CUserInterfaceApp)
public:
    CUserInterfaceApp();

    BOOL InitInstance() override;
    // A recent file: the document asks to save, then the server opens it.
    CDocument* OpenDocumentFile(LPCSTR lpszFileName) override;
    // The main frame's accelerators come before the dialog keys of the
    // window that has the focus, unless that window is a field that uses
    // the key itself (Delete, Backspace, Copy, Paste, Cut, Undo in an edit).
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The command line (without the program's name) into the preset server:
    // the argument "/L" presets the local server, else the name given with
    // "/N". Switches are whole arguments, in either case.
    void ParseSwitches();
    // The node name given with the first argument that begins with "/N", in
    // an upper-cased command line: "/N name", "/N:name", "/N=name" or
    // "/Nname"; empty when none.
    CString GetSwitchValue(CString strCmdLine);
    // The six version strings of the program's version resource; FALSE
    // when one is missing or empty.
    BOOL ReadVersionInfo();

    CString m_strProductName;
    CString m_strProductVersion;
    CString m_strPrivateBuild;
    CString m_strFileDescription;
    CString m_strLegalCopyright;
    CString m_strInternalName;

protected:
    afx_msg void OnAppAbout();
    DECLARE_MESSAGE_MAP()

private:
    // Enters the document type as an in-place server, when the program may
    // write the system registry.
    void RegisterDocumentType();

    COleTemplateServer m_server;
    CString m_strRemoteSwitch;
    CString m_strLocalSwitch;
};

// The one application object, defined by the program.
extern CUserInterfaceApp theApp;
