/*
 * Starts the program and decides which window gets a key first. The order in InitInstance matters:
 * the switches must have set m_strPresetServer and the template must be registered before
 * ProcessShellCommand creates the document, frame and view. Only then can g_pDoc be set, and
 * OpenDocumentFile refuses to work until it is. From there on the framework's message loop passes
 * each message through PreTranslateMessage, which uses the key table and helpers at the top.
 */
#include "shell/UserInterfaceApp.h"
#include "shell/AboutDlg.h"
#include "shell/MainFrm.h"
#include "core/BaseDriverBrowser.h"
#include "core/ProgramFolder.h"
#include "shell/ProgramDoc.h"
#include "shell/UserInterfaceView.h"
#include "resource.h"
#include <algorithm>
#include <vector>

namespace {

// {1D7D3052-F448-11CF-88D0-00A024A34B1B}
const CLSID kDocumentClsid = { 0x1D7D3052, 0xF448, 0x11CF, { 0x88, 0xD0, 0x00, 0xA0, 0x24, 0xA3, 0x4B, 0x1B } };
const char kHelpFile[] = "KVB.CHM";
// Created, and removed again if it was new, to learn whether the program may write under
// HKEY_CLASSES_ROOT.
const char kProbeKey[] = "RARIRU.Document";
const char kLocalMachine[] = "LOCAL_MACHINE";
const UINT kRecentFiles = 4;

// The arguments of a command line, separated by blanks or tabs; a quoted
// part belongs to its argument, without its quotes.
std::vector<CString> SplitArguments(const CString& strLine)
{
    std::vector<CString> arguments;
    CString current;
    bool bQuoted = false;
    // For example, /N "MY PC" /L gives the three arguments /N, MY PC and /L. Runs of blanks and an
    // empty pair of quotes give no argument, so each one returned has a first character. A quote
    // left open extends to the end of the line.
    for (int i = 0; i < strLine.GetLength(); ++i) {
        const char ch = strLine[i];
        if (ch == '"') {
            bQuoted = !bQuoted;
        } else if ((ch == ' ' || ch == '\t') && !bQuoted) {
            if (!current.IsEmpty())
                arguments.push_back(current);
            current.Empty();
        } else {
            current += ch;
        }
    }
    if (!current.IsEmpty())
        arguments.push_back(current);
    return arguments;
}

// The version resource's strings in the order they are read.
struct VersionString {
    LPCSTR lpszName;
    CString CUserInterfaceApp::*pMember;
};
// ReadVersionInfo stops at the first string it can't get, so the members of the rows before it are
// already set by then.
const VersionString kVersionStrings[] = {
    { "ProductName", &CUserInterfaceApp::m_strProductName },
    { "ProductVersion", &CUserInterfaceApp::m_strProductVersion },
    { "PrivateBuild", &CUserInterfaceApp::m_strPrivateBuild },
    { "FileDescription", &CUserInterfaceApp::m_strFileDescription },
    { "LegalCopyright", &CUserInterfaceApp::m_strLegalCopyright },
    { "InternalName", &CUserInterfaceApp::m_strInternalName },
};

// Keys that an edit field uses itself, with the modifiers held down.
enum Modifier { kNone = 0, kShift = 1, kCtrl = 2, kAlt = 4, kAnyModifiers = 8 };
struct FieldKey {
    UINT nVirtKey;
    int nModifiers;
};
// Apart from Backspace, the modifiers must match exactly: Ctrl+C belongs to the field,
// Ctrl+Shift+C does not.
const FieldKey kEditKeys[] = {
    { VK_DELETE, kNone },   { VK_DELETE, kShift }, { VK_BACK, kAnyModifiers },
    { 'C', kCtrl },         { 'V', kCtrl },        { 'X', kCtrl },
    { 'Z', kCtrl },         { VK_INSERT, kCtrl },  { VK_INSERT, kShift },
};

// The high bit of the key state means the key is down. Ctrl and Shift together give 3; the highest
// sum is 7, so no held combination equals kAnyModifiers (8).
int HeldModifiers()
{
    int nModifiers = kNone;
    if (AfxGetKeyState(VK_SHIFT) & 0x8000)
        nModifiers |= kShift;
    if (AfxGetKeyState(VK_CONTROL) & 0x8000)
        nModifiers |= kCtrl;
    if (AfxGetKeyState(VK_MENU) & 0x8000)
        nModifiers |= kAlt;
    return nModifiers;
}

BOOL IsEditField(HWND hWnd)
{
    // A longer class name is cut to fit, which can't turn it into a match.
    char className[16] = {};
    ::GetClassNameA(hWnd, className, sizeof(className));
    return lstrcmpiA(className, "Edit") == 0;
}

// Expects a key-down message, whose wParam is the virtual key code; PreTranslateMessage checks
// that first.
BOOL FieldUsesKey(const MSG* pMsg)
{
    if (!IsEditField(pMsg->hwnd))
        return FALSE;
    int nModifiers = HeldModifiers();
    for (const FieldKey& key : kEditKeys) {
        if (key.nVirtKey == pMsg->wParam && (key.nModifiers == kAnyModifiers || key.nModifiers == nModifiers))
            return TRUE;
    }
    return FALSE;
}

} // namespace

IMPLEMENT_DYNAMIC(CUserInterfaceApp, CClientApp)

BEGIN_MESSAGE_MAP(CUserInterfaceApp, CClientApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_FILE_NEW, OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
END_MESSAGE_MAP()

CUserInterfaceApp::CUserInterfaceApp() : m_strRemoteSwitch("/N"), m_strLocalSwitch("/L")
{
}

BOOL CUserInterfaceApp::InitInstance()
{
    if (!AfxOleInit()) {
        AfxMessageBox(IDS_OLE_INIT_FAILED);
        return FALSE;
    }
    // Always the file beside the program, whatever the program's file is
    // called: a bare name would be looked for in the current folder.
    free(const_cast<LPSTR>(m_pszHelpFilePath));
    // Allocated with _strdup because the framework releases this member with free, as the line
    // above does with the old value.
    m_pszHelpFilePath = _strdup(GetProgramFolderFile(kHelpFile));

    LoadStdProfileSettings(kRecentFiles);

    // The application owns the template once it is added, so it isn't deleted here.
    CSingleDocTemplate* pDocTemplate = new CSingleDocTemplate(
        IDR_MAINFRAME, RUNTIME_CLASS(CProgramDoc), RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CUserInterfaceView));
    AddDocTemplate(pDocTemplate);
    m_server.ConnectTemplate(kDocumentClsid, pDocTemplate, TRUE);

    // The command line is never parsed for the framework: the program
    // always runs stand-alone, never embedded or as an automation server.
    CCommandLineInfo cmdInfo;
    // Has to run before ProcessShellCommand, since the document created there may need the preset
    // server.
    ParseSwitches();

    RegisterDocumentType();

    // An untouched CCommandLineInfo stands for File New, so this creates the document with its
    // frame and view. A failure ends the start-up.
    if (!ProcessShellCommand(cmdInfo))
        return FALSE;
    CMainFrame* pMainFrame = static_cast<CMainFrame*>(m_pMainWnd);
    g_pDoc = static_cast<CUserInterfaceDoc*>(pMainFrame->GetActiveDocument());
    pMainFrame->CreateLogSink();
    // The user starts in the tree of the active main window: the panes,
    // created hidden, took the focus with them, and the connection's status
    // window the activation.
    pMainFrame->SetForegroundWindow();
    if (g_pDriverBrowser)
        g_pDriverBrowser->FocusTree();
    // A missing version string makes InitInstance fail, and the program then ends without entering
    // its message loop.
    return ReadVersionInfo();
}

void CUserInterfaceApp::RegisterDocumentType()
{
    HKEY hKey = nullptr;
    DWORD dwDisposition = 0;
    if (::RegCreateKeyExA(HKEY_CLASSES_ROOT, kProbeKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                          &hKey, &dwDisposition)
        != ERROR_SUCCESS)
        return;
    ::RegCloseKey(hKey);
    // Only a key that this call created is removed; one that was there before stays.
    if (dwDisposition == REG_CREATED_NEW_KEY)
        ::RegDeleteKeyA(HKEY_CLASSES_ROOT, kProbeKey);
    m_server.UpdateRegistry(OAT_INPLACE_SERVER);
}

void CUserInterfaceApp::ParseSwitches()
{
    CString line = m_lpCmdLine;
    if (line.IsEmpty())
        return;
    // Makes the switches independent of case, and upper-cases the server name with them: /n myhost
    // presets MYHOST.
    line.MakeUpper();
    const std::vector<CString> arguments = SplitArguments(line);
    // The local switch wins wherever it stands: /N HOST /L presets LOCAL_MACHINE. With neither
    // switch, the preset becomes empty.
    if (std::find(arguments.begin(), arguments.end(), m_strLocalSwitch) != arguments.end())
        m_strPresetServer = kLocalMachine;
    else
        m_strPresetServer = GetSwitchValue(line);
}

// The switch is a whole argument: "/N name", "/N:name", "/N=name" or
// "/Nname". Letters that merely occur inside another argument are no switch.
CString CUserInterfaceApp::GetSwitchValue(CString strCmdLine)
{
    const std::vector<CString> arguments = SplitArguments(strCmdLine);
    const int nSwitch = m_strRemoteSwitch.GetLength();
    for (size_t i = 0; i < arguments.size(); ++i) {
        const CString& argument = arguments[i];
        // The first argument with this prefix decides; later ones are not looked at.
        if (argument.Left(nSwitch) != m_strRemoteSwitch)
            continue;
        if (argument.GetLength() > nSwitch) {
            const char chNext = argument[nSwitch];
            // With a two-character switch, /N:HOST is cut from position 3 and /NHOST from position
            // 2; both give HOST.
            return chNext == ':' || chNext == '=' ? argument.Mid(nSwitch + 1) : argument.Mid(nSwitch);
        }
        // A following switch is no name.
        if (i + 1 < arguments.size() && arguments[i + 1][0] != '/')
            return arguments[i + 1];
        return CString();
    }
    return CString();
}

BOOL CUserInterfaceApp::ReadVersionInfo()
{
    char path[MAX_PATH] = {};
    if (!::GetModuleFileNameA(m_hInstance, path, MAX_PATH))
        return FALSE;
    DWORD dwHandle = 0;
    DWORD dwSize = ::GetFileVersionInfoSizeA(path, &dwHandle);
    if (dwSize == 0)
        return FALSE;
    std::vector<BYTE> buffer(dwSize);
    if (!::GetFileVersionInfoA(path, 0, dwSize, buffer.data()))
        return FALSE;
    for (const VersionString& entry : kVersionStrings) {
        // Only this language and code page block is searched; strings stored under another count
        // as missing.
        CString query = CString("\\StringFileInfo\\040904b0\\") + entry.lpszName;
        LPSTR lpszValue = nullptr;
        UINT nLength = 0;
        if (!::VerQueryValueA(buffer.data(), query, reinterpret_cast<void**>(&lpszValue), &nLength) || nLength == 0
            || !lpszValue || lpszValue[0] == '\0')
            return FALSE;
        // The value points into buffer, so it is copied into the member while buffer still exists.
        this->*entry.pMember = lpszValue;
    }
    return TRUE;
}

// Loads the file into the one existing document instead of going through the template. A save
// question that the user cancels returns null before anything is opened, just as a failed open
// does.
CDocument* CUserInterfaceApp::OpenDocumentFile(LPCSTR lpszFileName)
{
    if (!g_pDoc || !g_pDoc->SaveModified())
        return nullptr;
    return g_pDoc->OnOpenDocument(lpszFileName) ? g_pDoc : nullptr;
}

void CUserInterfaceApp::OnAppAbout()
{
    CAboutDlg dialog;
    dialog.DoModal();
}

BOOL CUserInterfaceApp::PreTranslateMessage(MSG* pMsg)
{
    // A modal dialog disables the main window, so its accelerators stay out of play while one is
    // open.
    if ((pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN) && pMsg->hwnd && m_pMainWnd
        && m_pMainWnd->m_hWnd && ::IsWindowEnabled(m_pMainWnd->m_hWnd)) {
        HWND hRoot = ::GetAncestor(pMsg->hwnd, GA_ROOT);
        // A floating toolbar or tree bar is a top-level window of its own, owned by the frame, so
        // the owner is checked as well as the root.
        BOOL bInMainFrame = hRoot == m_pMainWnd->m_hWnd || ::GetWindow(hRoot, GW_OWNER) == m_pMainWnd->m_hWnd;
        // The field is asked first; otherwise an accelerator on Delete, for instance, would act on
        // the selected object while the user is editing text.
        if (bInMainFrame && !FieldUsesKey(pMsg) && m_pMainWnd->PreTranslateMessage(pMsg))
            return TRUE;
    }
    return CWinApp::PreTranslateMessage(pMsg);
}
