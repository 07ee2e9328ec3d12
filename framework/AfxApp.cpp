/*
 * Holds the program's single application object and drives its life: the constructor publishes it
 * in g_pApp, and AfxWinMain then runs InitInstance, Run and ExitInstance on it. Run alternates
 * idle passes with PumpMessage, which offers each message to PreTranslateMessage before
 * dispatching it. Document commands go to the first registered template, and recent files to a
 * list that exists only after LoadStdProfileSettings. The free functions at the end read the same
 * g_pApp and mostly fall back to a module-based default when there is no application object. OLE
 * and the wait cursor keep their state in file-level variables.
 */
#include "AfxApp.h"
#include "AfxCharGuard.h"
#include "AfxOleFilter.h"
#include "AfxDoc.h"
#include "AfxFileDialog.h"
#include "AfxGdi.h"
#include "AfxMenu.h"
#include "AfxRecentFileList.h"
#include "AfxSeams.h"
#include <ole2.h>
#include <stdlib.h>
#include <string.h>

namespace {

CWinApp* g_pApp;
HINSTANCE g_hResource;
BOOL g_bOleInitialized;
int g_nWaitCursorCount;

// The program's file: its full path and its name without extension.
CString ModulePath()
{
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    return path;
}

CString BaseName(const CString& path)
{
    // Without a backslash ReverseFind gives -1, so Mid starts at 0 and keeps the whole string. For
    // "C:\Bin\tool.exe" the backslash is at 6, Mid(7) gives "tool.exe", and the dot at 4 leaves
    // "tool".
    CString name = path.Mid(path.ReverseFind('\\') + 1);
    int nDot = name.ReverseFind('.');
    return nDot < 0 ? name : name.Left(nDot);
}

// The title from the string table, else the program's file name.
CString DefaultAppName()
{
    CString title;
    return title.LoadString(AFX_IDS_APP_TITLE) ? title : BaseName(ModulePath());
}

// Copies with malloc, because the destructor releases these strings with free and the program may
// swap in its own malloc copy.
LPCSTR Duplicate(LPCSTR psz)
{
    return _strdup(psz);
}

}

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
    ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
    ON_COMMAND_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, OnOpenRecentFile)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCSTR lpszAppName) : m_hInstance(::GetModuleHandleA(nullptr))
{
    if (g_pApp)
        TRACE("CWinApp: a second application object replaces the first\n");
    g_pApp = this;
    AfxInstallCharGuard();

    CString path = ModulePath();
    CString exeName = BaseName(path);
    m_pszAppName = Duplicate(lpszAppName ? CString(lpszAppName) : DefaultAppName());
    m_pszExeName = Duplicate(exeName);
    int nDot = path.ReverseFind('.');
    // A dot counts as the extension's start only after the last backslash. In "C:\v1.2\tool" the
    // dot is at 5 and the backslash at 7, so the path stays whole and becomes "C:\v1.2\tool.CHM".
    m_pszHelpFilePath = Duplicate((nDot > path.ReverseFind('\\') ? path.Left(nDot) : path) + ".CHM");
    m_pszProfileName = Duplicate(exeName + ".INI");
}

CWinApp::~CWinApp()
{
    for (CDocTemplate* pTemplate : m_templates)
        delete pTemplate;
    delete m_pRecentFileList;
    free(const_cast<LPSTR>(m_pszAppName));
    free(const_cast<LPSTR>(m_pszExeName));
    free(const_cast<LPSTR>(m_pszHelpFilePath));
    free(const_cast<LPSTR>(m_pszProfileName));
    // An object that a later one has replaced must not clear the pointer or remove the character
    // guard still in use by its successor.
    if (g_pApp != this)
        return;
    g_pApp = nullptr;
    AfxRemoveCharGuard();
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

// Idle passes run while the queue is empty, until OnIdle answers FALSE; then PumpMessage blocks in
// GetMessage. The inner loop drains the queue before idle time is considered again. Only a message
// that AfxIsIdleMessage accepts restarts the passes at 0, so a lone WM_PAINT leads straight back
// to waiting. The peeks use PM_NOREMOVE, which leaves the message for PumpMessage to take.
int CWinApp::Run()
{
    BOOL bIdle = TRUE;
    LONG lIdleCount = 0;
    MSG msg;
    for (;;) {
        while (bIdle && !::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            if (!OnIdle(lIdleCount++))
                bIdle = FALSE;
        }
        do {
            if (!PumpMessage())
                return ExitInstance();
            if (AfxIsIdleMessage(&m_msgCur)) {
                bIdle = TRUE;
                lIdleCount = 0;
            }
        } while (::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
    }
}

BOOL CWinApp::PumpMessage()
{
    // The message is kept in a member because Run tests it after the dispatch and ExitInstance
    // takes the exit code from WM_QUIT's wParam.
    if (!::GetMessageA(&m_msgCur, nullptr, 0, 0))
        return FALSE;
    if (!PreTranslateMessage(&m_msgCur)) {
        ::TranslateMessage(&m_msgCur);
        ::DispatchMessageA(&m_msgCur);
    }
    return TRUE;
}

int CWinApp::ExitInstance()
{
    SaveStdProfileSettings();
    // When InitInstance failed before any message was pumped, m_msgCur is still zeroed and the
    // code is 0.
    return static_cast<int>(m_msgCur.wParam);
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    if (lCount == 0) {
        if (m_pMainWnd && m_pMainWnd->m_hWnd && m_pMainWnd->IsWindowVisible()) {
            m_pMainWnd->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
            // Some 600 windows under the program's frame: a message to each
            // after every input would cost more than the input's own work.
            m_pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
        }
        // Asks for pass 1 so that the temporary objects are freed after the update messages, whose
        // handlers may have created some.
        return TRUE;
    }
    AfxDeleteTempMaps();
    return FALSE;
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg)
{
    // A message posted to the thread has no window, so there is no parent chain to walk.
    if (!pMsg->hwnd)
        return FALSE;
    if (AfxTellRefusedChar(pMsg))
        return TRUE;
    HWND hWndMain = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
    if (CWnd::WalkPreTranslateTree(hWndMain, pMsg))
        return TRUE;
    // The main window's accelerators also serve the program's other
    // top-level windows, but not while a modal dialog has disabled it.
    if (hWndMain && ::GetAncestor(pMsg->hwnd, GA_ROOT) != hWndMain && ::IsWindowEnabled(hWndMain))
        return m_pMainWnd->PreTranslateMessage(pMsg);
    return FALSE;
}

void CWinApp::WinHelp(DWORD_PTR, UINT)
{
}

CString CWinApp::GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault)
{
    // The call cuts a value at the buffer's end without telling; a value
    // that fills the buffer is read again with more room.
    CString value;
    // With 256 bytes, a returned length of 255 may be a value of exactly 255 characters or the
    // start of a longer one, so it is read again with 512. A length of 254 or less is complete.
    for (DWORD nSize = 256;; nSize *= 2) {
        DWORD nLength = ::GetPrivateProfileStringA(lpszSection, lpszEntry, lpszDefault ? lpszDefault : "",
                                                   value.GetBufferSetLength(nSize), nSize, m_pszProfileName);
        value.ReleaseBuffer(nLength);
        if (nLength < nSize - 1)
            return value;
    }
}

UINT CWinApp::GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault)
{
    return ::GetPrivateProfileIntA(lpszSection, lpszEntry, nDefault, m_pszProfileName);
}

BOOL CWinApp::WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue)
{
    return ::WritePrivateProfileStringA(lpszSection, lpszEntry, lpszValue, m_pszProfileName);
}

BOOL CWinApp::WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue)
{
    CString value;
    value.Format("%d", nValue);
    return WriteProfileString(lpszSection, lpszEntry, value);
}

// ---------------------------------------------------------------------------
// Documents and the recent-file list

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    m_templates.push_back(pTemplate);
}

CDocument* CWinApp::OpenDocumentFile(LPCSTR lpszFileName)
{
    return m_templates.empty() ? nullptr : m_templates.front()->OpenDocumentFile(lpszFileName);
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    if (rCmdInfo.m_nShellCommand == CCommandLineInfo::FileNothing)
        return TRUE;
    // The application's own handler of New, if its map has one.
    if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr))
        OnFileNew();
    // Success is judged by the main window, not by the handler's result, so a New that creates no
    // window answers FALSE.
    return m_pMainWnd != nullptr;
}

void CWinApp::OnFileNew()
{
    if (!m_templates.empty())
        m_templates.front()->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen()
{
    CString filter;
    CString filterName;
    CString filterExt;
    // Both strings are needed for the template's entry: "Text" and ".txt" give "Text|*.txt|All
    // Files (*.*)|*.*|". If either is missing, only the last pair is offered.
    if (!m_templates.empty() && m_templates.front()->GetDocString(filterName, CDocTemplate::filterName)
        && m_templates.front()->GetDocString(filterExt, CDocTemplate::filterExt))
        filter = filterName + "|*" + filterExt + "|";
    filter += "All Files (*.*)|*.*|";
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, filter);
    if (dialog.DoModal() == IDOK)
        OpenDocumentFile(dialog.GetPathName());
}

void CWinApp::OnAppExit()
{
    // Sent as a close request, so the main window's own WM_CLOSE handling decides whether the
    // program ends.
    if (m_pMainWnd)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    // The old list goes first and the pointer is cleared, so a repeated call does not leak and a
    // count of 0 leaves no list, which the other methods test for.
    delete m_pRecentFileList;
    m_pRecentFileList = nullptr;
    if (nMaxMRU == 0)
        return;
    m_pRecentFileList = new CRecentFileList(ID_FILE_MRU_FILE1, "Recent File List", "File%d", nMaxMRU);
    m_pRecentFileList->ReadList();
}

void CWinApp::SaveStdProfileSettings()
{
    if (m_pRecentFileList)
        m_pRecentFileList->WriteList();
}

void CWinApp::AddToRecentFileList(LPCSTR lpszPathName)
{
    if (m_pRecentFileList)
        m_pRecentFileList->Add(lpszPathName);
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    if (m_pRecentFileList)
        m_pRecentFileList->UpdateMenu(pCmdUI);
    else
        pCmdUI->Enable(FALSE);
}

void CWinApp::OnOpenRecentFile(UINT nID)
{
    // The command range covers 16 entries but the list may be shorter or have gaps, hence the
    // checks on size and empty text. ID_FILE_MRU_FILE1 + 2 gives index 2.
    int nIndex = static_cast<int>(nID - ID_FILE_MRU_FILE1);
    if (!m_pRecentFileList || nIndex >= m_pRecentFileList->GetSize() || (*m_pRecentFileList)[nIndex].IsEmpty())
        return;
    // A copy: a successful open moves the entries.
    CString path = (*m_pRecentFileList)[nIndex];
    OpenDocumentFile(path);
}

// ---------------------------------------------------------------------------

CWinApp* AfxGetApp()
{
    return g_pApp;
}

CWnd* AfxGetMainWnd()
{
    return g_pApp ? g_pApp->m_pMainWnd : nullptr;
}

HINSTANCE AfxGetInstanceHandle()
{
    return g_pApp ? g_pApp->m_hInstance : ::GetModuleHandleA(nullptr);
}

HINSTANCE AfxGetResourceHandle()
{
    // Setting a null handle returns resource lookups to the program's own module.
    return g_hResource ? g_hResource : AfxGetInstanceHandle();
}

void AfxSetResourceHandle(HINSTANCE hInstResource)
{
    g_hResource = hInstResource;
}

LPCSTR AfxGetAppName()
{
    if (g_pApp)
        return g_pApp->m_pszAppName;
    // Static, so the returned pointer stays valid after the call; the name is worked out once, on
    // the first call without an application object.
    static const CString appName = DefaultAppName();
    return appName;
}

// The application object must already exist, or the result is -1. Its start-up fields are filled
// before InitInstance, which may read them. ExitInstance runs on both paths, and OLE is closed
// only after it.
int AfxWinMain(HINSTANCE hInstance, HINSTANCE, LPSTR lpCmdLine, int nCmdShow)
{
    CWinApp* pApp = AfxGetApp();
    if (!pApp)
        return -1;
    pApp->m_hInstance = hInstance;
    pApp->m_lpCmdLine = lpCmdLine;
    pApp->m_nCmdShow = nCmdShow;
    AfxInitCommonControls();

    int nResult;
    if (pApp->InitInstance()) {
        nResult = pApp->Run();
    } else {
        if (pApp->m_pMainWnd)
            pApp->m_pMainWnd->DestroyWindow();
        nResult = pApp->ExitInstance();
    }
    if (g_bOleInitialized) {
        ::OleUninitialize();
        g_bOleInitialized = FALSE;
    }
    return nResult;
}

BOOL AfxPreTranslateMessage(MSG* pMsg)
{
    if (g_pApp)
        return g_pApp->PreTranslateMessage(pMsg);
    return CWnd::WalkPreTranslateTree(nullptr, pMsg);
}

// Repeated moves are recognised by message and position together: a second WM_MOUSEMOVE at (50,
// 80) answers FALSE, while a WM_NCMOUSEMOVE at the same point answers TRUE. The statics change
// only on an accepted move.
BOOL AfxIsIdleMessage(const MSG* pMsg)
{
    // A mouse move to where the pointer already was comes from the system, not the user.
    static POINT ptLastMove = { -1, -1 };
    static UINT nLastMoveMessage;
    switch (pMsg->message) {
    case WM_PAINT:
    case 0x0118:  // the caret's blink timer
        return FALSE;
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
        if (pMsg->message == nLastMoveMessage && pMsg->pt.x == ptLastMove.x && pMsg->pt.y == ptLastMove.y)
            return FALSE;
        ptLastMove = pMsg->pt;
        nLastMoveMessage = pMsg->message;
        return TRUE;
    default:
        return TRUE;
    }
}

// Runs in the second idle pass, so a pointer to a temporary object must not be kept beyond the
// handling of the current message.
void AfxDeleteTempMaps()
{
    CWnd::DeleteTempMap();
    CMenu::DeleteTempMap();
    CDC::DeleteTempMap();
    CGdiObject::DeleteTempMap();
    CImageList::DeleteTempMap();
}

void AfxInitCommonControls()
{
    static BOOL bInitialized = FALSE;
    if (bInitialized)
        return;
    INITCOMMONCONTROLSEX icc = { sizeof(icc), ICC_WIN95_CLASSES | ICC_INTERNET_CLASSES | ICC_STANDARD_CLASSES };
    // Stores the call's result, so a failed registration is tried again next time.
    bInitialized = ::InitCommonControlsEx(&icc);
}

int AfxMessageBox(LPCSTR lpszText, UINT nType)
{
    HWND hWndOwner = ::GetActiveWindow();
    if (!hWndOwner && AfxGetMainWnd())
        hWndOwner = AfxGetMainWnd()->m_hWnd;
    // Starting from the top-level window, its last active popup becomes the owner, so the box
    // appears over an open dialog instead of behind it.
    if (hWndOwner)
        hWndOwner = ::GetLastActivePopup(::GetAncestor(hWndOwner, GA_ROOT));
    return AfxShowMessageBox(hWndOwner, lpszText, AfxGetAppName(), nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType)
{
    CString text;
    text.LoadString(nIDPrompt);
    return AfxMessageBox(text, nType);
}

BOOL AfxOleInit()
{
    if (g_bOleInitialized)
        return TRUE;
    // SUCCEEDED also accepts S_FALSE, which OleInitialize gives when OLE is already initialised on
    // this thread; that call needs its OleUninitialize too. The flag keeps the pair to one call
    // each, the closing one in AfxWinMain.
    g_bOleInitialized = SUCCEEDED(::OleInitialize(nullptr));
    if (g_bOleInitialized)
        AfxOleGetMessageFilter()->Register();
    return g_bOleInitialized;
}

CWaitCursor::CWaitCursor()
{
    ++g_nWaitCursorCount;
    Restore();
}

CWaitCursor::~CWaitCursor()
{
    // Wait cursors nest: with two alive, destroying the inner one takes the count from 2 to 1 and
    // the cursor stays.
    if (--g_nWaitCursorCount > 0)
        return;
    // The window under the pointer sets its own cursor again.
    POINT pt;
    ::GetCursorPos(&pt);
    HWND hWnd = ::WindowFromPoint(pt);
    // Only a window of this thread is asked, since sending to another thread's window would wait
    // for that thread. Otherwise the arrow is set.
    if (hWnd && ::GetWindowThreadProcessId(hWnd, nullptr) == ::GetCurrentThreadId()) {
        // WM_SETCURSOR carries the hit-test code in its low word, so the window is asked for it
        // first.
        LRESULT nHitTest = ::SendMessageA(hWnd, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y));
        ::SendMessageA(hWnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hWnd), MAKELPARAM(nHitTest, WM_MOUSEMOVE));
    } else {
        ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    }
}

void CWaitCursor::Restore()
{
    ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
}

BOOL AfxWaitCursorShown()
{
    return g_nWaitCursorCount > 0;
}

void AfxTrace(LPCSTR lpszFormat, ...)
{
    CString text;
    va_list args;
    va_start(args, lpszFormat);
    text.FormatV(lpszFormat, args);
    va_end(args);
    ::OutputDebugStringA(text);
}
