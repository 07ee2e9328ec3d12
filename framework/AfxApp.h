// CWinApp: the program's one application object, its start-up, message
// loop and idle time, and its profile; the program-wide helpers.
#pragma once
#include "AfxWnd.h"
#include "AfxRes.h"
#include <vector>

class CDocTemplate;
class CDocument;
class CRecentFileList;

// What the start-up asks the application to do with its documents.
class CCommandLineInfo {
public:
    enum { FileNew, FileNothing } m_nShellCommand = FileNew;
};

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    // The object becomes the one AfxGetApp answers. lpszAppName null: the
    // title from the string table, else the program's file name.
    explicit CWinApp(LPCSTR lpszAppName = nullptr);
    // Deletes the document templates and the recent-file list.
    ~CWinApp() override;

    HINSTANCE m_hInstance;
    LPSTR m_lpCmdLine = nullptr;
    int m_nCmdShow = SW_SHOWNORMAL;
    CWnd* m_pMainWnd = nullptr;
    // Allocated with malloc; the program may free one and put its own copy.
    LPCSTR m_pszAppName = nullptr;
    LPCSTR m_pszExeName = nullptr;   // the program's file name without extension
    LPCSTR m_pszHelpFilePath = nullptr;  // beside the program, the file name with ".CHM"
    LPCSTR m_pszProfileName = nullptr;   // the file name with ".INI", so in the Windows folder

    // Start-up: FALSE ends the program.
    virtual BOOL InitInstance();
    // The message loop, until WM_QUIT; answers ExitInstance's code.
    virtual int Run();
    // Writes the recent-file list; answers the program's exit code, by default WM_QUIT's.
    virtual int ExitInstance();
    // Idle time between messages. Pass 0 sends WM_IDLEUPDATECMDUI to the
    // main window and those of its descendants that have their CWnd, so
    // that bars bring their command-update state up to date; later passes
    // free temporary objects.
    // TRUE asks for another pass.
    virtual BOOL OnIdle(LONG lCount);
    // Gives the message to PreTranslateMessage of its window and each parent
    // (a dialog's keys, accelerators), then to the main window.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Takes one message from the queue and dispatches it; FALSE on WM_QUIT.
    BOOL PumpMessage();

    // The old help engine's entry. The program's help is HTML Help, and no
    // WinHelp file goes with it: the call does nothing.
    virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);

    CString GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault = nullptr);
    UINT GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault);
    // A null value removes the entry; a null entry the whole section.
    BOOL WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue);
    BOOL WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue);

    // Documents. The application owns the templates it is given.
    void AddDocTemplate(CDocTemplate* pTemplate);
    // Opens the file through the first template; null when that fails or
    // the user cancels.
    virtual CDocument* OpenDocumentFile(LPCSTR lpszFileName);
    // FileNew: a new document through the first template (ID_FILE_NEW);
    // FALSE when there is no main window after it.
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);

    // The recent-file list of nMaxMRU entries in the profile's "Recent File
    // List" section, read now and written by ExitInstance.
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void SaveStdProfileSettings();
    virtual void AddToRecentFileList(LPCSTR lpszPathName);
    CRecentFileList* m_pRecentFileList = nullptr;

    MSG m_msgCur = {};

protected:
    // The framework's command handlers: the program's map names New and
    // Open, the base map Exit and the recent files.
    afx_msg void OnFileNew();
    // The open dialog with the first template's file type, then OpenDocumentFile.
    afx_msg void OnFileOpen();
    afx_msg void OnAppExit();
    afx_msg void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);
    // Opens the entry; the entry stays where it is when the open does not
    // happen (the user cancelled the save question, or the open failed).
    afx_msg void OnOpenRecentFile(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    std::vector<CDocTemplate*> m_templates;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE hInstResource);
LPCSTR AfxGetAppName();

// The program's entry: drives the application object's InitInstance, Run
// and ExitInstance.
int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
// The application's PreTranslateMessage, or the window walk without one.
BOOL AfxPreTranslateMessage(MSG* pMsg);
// FALSE for messages that come on their own (paint, the caret's timer), which
// do not start a new idle time.
BOOL AfxIsIdleMessage(const MSG* pMsg);
// Frees the temporary objects of windows, menus, DCs and drawing objects.
void AfxDeleteTempMaps();
// Registers the common control classes once.
void AfxInitCommonControls();

// A message box through the message box seam, owned by the active window,
// captioned with the application's name.
int AfxMessageBox(LPCSTR lpszText, UINT nType = MB_OK);
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK);

// OLE for the rest of the run, with the program's message filter
// (AfxOleGetMessageFilter) registered; FALSE when it cannot be initialised.
BOOL AfxOleInit();

// Shows the wait cursor from construction to destruction.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    // Shows it again, after something else set the cursor.
    void Restore();
};
BOOL AfxWaitCursorShown();

// Traces go to the debugger's output only.
void AfxTrace(LPCSTR lpszFormat, ...) __attribute__((format(__MINGW_PRINTF_FORMAT, 1, 2)));
#define TRACE(...) AfxTrace(__VA_ARGS__)
