/*
 * Supplies the document, view, side bar, frame and application that framework tests drive, each
 * noting what is asked of it. The command handlers on every level of the route append to one
 * shared log, so a test can read which object took a command and in what order. AddTestTemplate
 * must run before a document can be made through the template, which then creates the classes by
 * their runtime class. Creating the frame builds and docks its bars in OnCreate. The log and the
 * static members of CTestDoc outlast any one document, so a test has to reset what it changes.
 */
#include "TestDocView.h"
#include "DocViewResources.h"

namespace {

void Log(const char* who, UINT nID)
{
    TestLog().push_back(std::string(who) + " " + std::to_string(nID));
}

}

std::vector<std::string>& TestLog()
{
    // Built on the first call and handed out by reference, so a caller can clear it; entries
    // otherwise pile up from one test to the next.
    static std::vector<std::string> log;
    return log;
}

// ---------------------------------------------------------------------------
// CTestDoc

int CTestDoc::s_nLiving = 0;
// Holds for every document created afterwards, until it is set back to FALSE.
BOOL CTestDoc::s_bRefuseNew = FALSE;

IMPLEMENT_DYNCREATE(CTestDoc, CDocument)

BEGIN_MESSAGE_MAP(CTestDoc, CDocument)
    ON_COMMAND_RANGE(ID_CMD_DOC, ID_CMD_DOC, OnCommand)
    ON_COMMAND_RANGE(ID_CMD_BOTH, ID_CMD_CHECKED, OnCommand)
    ON_UPDATE_COMMAND_UI(ID_CMD_CHECKED, OnUpdateChecked)
    ON_UPDATE_COMMAND_UI(ID_CMD_DISABLED, OnUpdateDisabled)
    ON_COMMAND_RANGE(ID_CMD_DISABLED, ID_CMD_DISABLED, OnCommand)
END_MESSAGE_MAP()

CTestDoc::CTestDoc()
{
    ++s_nLiving;
}

CTestDoc::~CTestDoc()
{
    --s_nLiving;
}

BOOL CTestDoc::OnNewDocument()
{
    // Counted before the outcome is known, so a refused attempt counts too.
    ++m_nNewDocument;
    // The base class runs first even when the flag refuses, so the document is already initialised
    // when FALSE goes back.
    return CDocument::OnNewDocument() && !s_bRefuseNew;
}

BOOL CTestDoc::OnOpenDocument(LPCSTR lpszPathName)
{
    // Noted before the base class tries the file, so failed opens are listed as well. The path
    // must not be null, as a std::string is built from it.
    m_opened.push_back(lpszPathName);
    return CDocument::OnOpenDocument(lpszPathName);
}

BOOL CTestDoc::OnSaveDocument(LPCSTR lpszPathName)
{
    // Logged before the base class writes, so the entry shows that a save was asked for, not that
    // it succeeded.
    TestLog().push_back(std::string("save ") + lpszPathName);
    return CDocument::OnSaveDocument(lpszPathName);
}

void CTestDoc::OnCommand(UINT nID)
{
    Log("doc", nID);
}

void CTestDoc::OnUpdateChecked(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bChecked);
}

void CTestDoc::OnUpdateDisabled(CCmdUI* pCmdUI)
{
    // The command also has a handler in the map, so its disabled state comes from here and not
    // from a missing handler.
    pCmdUI->Enable(FALSE);
}

// ---------------------------------------------------------------------------
// CTestView

IMPLEMENT_DYNCREATE(CTestView, CFormView)

BEGIN_MESSAGE_MAP(CTestView, CFormView)
    ON_COMMAND_RANGE(ID_CMD_VIEW, ID_CMD_VIEW, OnCommand)
    ON_COMMAND_RANGE(ID_CMD_BOTH, ID_CMD_BOTH, OnCommand)
END_MESSAGE_MAP()

CTestView::CTestView() : CFormView(IDD_TESTFORM)
{
}

void CTestView::DoDataExchange(CDataExchange* pDX)
{
    // One line serves both directions: pDX decides whether the text goes from m_strName to the
    // control or back.
    DDX_Text(pDX, IDC_FORM_NAME, m_strName);
}

void CTestView::OnInitialUpdate()
{
    ++m_nInitialUpdates;
    CFormView::OnInitialUpdate();
}

void CTestView::OnUpdate(CView*, LPARAM lHint, CObject*)
{
    // The base class is not called; hints stay in order of arrival, while sender and object are
    // dropped.
    m_hints.push_back(lHint);
}

void CTestView::OnCommand(UINT nID)
{
    // ID_CMD_BOTH is in the maps of view and document. MFC asks the view first, so the log gets a
    // "view" entry and the document never sees the command.
    Log("view", nID);
}

// ---------------------------------------------------------------------------
// CTestSideBar

BEGIN_MESSAGE_MAP(CTestSideBar, CDialogBar)
    ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL CTestSideBar::Create(CWnd* pParentWnd)
{
    if (!CDialogBar::Create(pParentWnd, IDD_SIDEBAR, CBRS_LEFT | CBRS_SIZE_DYNAMIC, 0))
        return FALSE;
    SetWindowText("Side Bar");
    // m_sizeDefault is known only once the base class has loaded the dialog template, so both
    // copies must follow Create.
    m_sizeDocked = m_sizeDefault;
    m_sizeFloating = m_sizeDefault;
    return TRUE;
}

CSize CTestSideBar::CalcDynamicLayout(int nLength, DWORD dwMode)
{
    // Recorded before any branch returns, so docked and floating requests both appear.
    m_requests.push_back({ nLength, dwMode });
    // Docked, it is as long as its side.
    if (dwMode & (LM_HORZDOCK | LM_VERTDOCK))
        return (dwMode & LM_HORZ) ? CSize(32767, m_sizeDocked.cy) : CSize(m_sizeDocked.cx, 32767);
    // Asks for the last floating size, so nLength must not change it. A size set by an earlier
    // drag comes back here: from 150 x 200, LM_LENGTHY with 300 stores 150 x 300, and the next
    // LM_MRUWIDTH returns that.
    if (dwMode & LM_MRUWIDTH)
        return m_sizeFloating;
    if (dwMode & LM_LENGTHY)
        m_sizeFloating.cy = nLength;
    else
        m_sizeFloating.cx = nLength;
    return m_sizeFloating;
}

void CTestSideBar::OnSize(UINT nType, int cx, int cy)
{
    CDialogBar::OnSize(nType, cx, cy);
    CWnd* pList = GetDlgItem(IDC_SIDEBAR_LIST);
    // The list may not exist yet when a size message arrives. It keeps a margin of 5 on each side;
    // a bar 8 wide would give -2, which is raised to 0.
    if (pList)
        pList->MoveWindow(5, 5, std::max(0, cx - 10), std::max(0, cy - 10));
}

// ---------------------------------------------------------------------------
// CTestFrame

IMPLEMENT_DYNCREATE(CTestFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CTestFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND_RANGE(ID_CMD_FRAME, ID_CMD_FRAME, OnCommand)
    ON_COMMAND_RANGE(ID_VIEW_SIDEBAR, ID_VIEW_RUNTIME, OnViewBar)
    ON_UPDATE_COMMAND_UI_RANGE(ID_VIEW_SIDEBAR, ID_VIEW_RUNTIME, OnUpdateViewBar)
END_MESSAGE_MAP()

int CTestFrame::OnCreate(LPCREATESTRUCTA lpCreateStruct)
{
    static const UINT indicators[] = { ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL };
    // Returning -1 from OnCreate makes the creation of the window fail, here and for each bar
    // below.
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Three toolbars with the same id: the toolbar toggle finds the first.
    if (!m_wndToolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR)
        || !m_wndToolBar.LoadToolBar(IDR_TESTFRAME))
        return -1;
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(indicators, ARRAYSIZE(indicators)))
        return -1;
    if (!m_wndRunTimeBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR)
        || !m_wndRunTimeBar.LoadToolBar(IDR_RUNTIME))
        return -1;
    if (!m_wndConfigBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR)
        || !m_wndConfigBar.LoadToolBar(IDR_CONFIG))
        return -1;

    const DWORD dwAdded = CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | dwAdded | CBRS_GRIPPER);
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    // Creates the frame's dock bars, so it has to precede the first DockControlBar.
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);

    m_wndRunTimeBar.SetBarStyle(m_wndRunTimeBar.GetBarStyle() | dwAdded | CBRS_GRIPPER);
    m_wndRunTimeBar.EnableDocking(CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM);
    DockControlBarLeftOf(&m_wndRunTimeBar, &m_wndToolBar);

    m_wndConfigBar.SetBarStyle(m_wndConfigBar.GetBarStyle() | dwAdded | CBRS_GRIPPER);
    m_wndConfigBar.EnableDocking(CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM);
    DockControlBar(&m_wndConfigBar, AFX_IDW_DOCKBAR_BOTTOM);

    if (!m_wndSideBar.Create(this))
        return -1;
    m_wndSideBar.EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
    // With no dock bar named, the side follows from the bar's own style, CBRS_LEFT in its Create.
    DockControlBar(&m_wndSideBar);
    return 0;
}

void CTestFrame::DockControlBarLeftOf(CControlBar* pBar, CControlBar* pLeftOf)
{
    // A bar docked a moment ago has no final rectangle until the layout has run.
    RecalcLayout();
    CRect rect;
    pLeftOf->GetWindowRect(&rect);
    // One pixel to the right puts the new bar's left edge within pLeftOf, so it lands in the same
    // row behind it: a bar at 0 to 300 gives a target of 1 to 301.
    rect.OffsetRect(1, 0);
    for (const AfxDockSide& side : afxDockSides) {
        if (pLeftOf->GetBarStyle() & side.dwAlign) {
            DockControlBar(pBar, side.nID, &rect);
            return;
        }
    }
}

void CTestFrame::OnCommand(UINT nID)
{
    Log("frame", nID);
}

CControlBar* CTestFrame::BarOfCommand(UINT nID)
{
    // Any id but ID_VIEW_SIDEBAR yields the run-time bar; the message map lets only the two ends'
    // range through. The cast is needed because the two bar types have no implicit conversion to
    // each other.
    return nID == ID_VIEW_SIDEBAR ? static_cast<CControlBar*>(&m_wndSideBar) : &m_wndRunTimeBar;
}

void CTestFrame::OnViewBar(UINT nID)
{
    CControlBar* pBar = BarOfCommand(nID);
    // IsWindowVisible is also false while the frame itself is hidden, so a toggle then shows the
    // bar. The last FALSE asks for no delay.
    ShowControlBar(pBar, !pBar->IsWindowVisible(), FALSE);
}

void CTestFrame::OnUpdateViewBar(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(BarOfCommand(pCmdUI->m_nID)->IsWindowVisible());
}

// ---------------------------------------------------------------------------
// CTestApp

BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
    ON_COMMAND_RANGE(ID_CMD_APP, ID_CMD_APP, OnCommand)
    ON_COMMAND(ID_FILE_NEW, OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
END_MESSAGE_MAP()

void CTestApp::AddTestTemplate()
{
    // The application takes ownership of the template, so nothing here deletes it.
    AddDocTemplate(new CSingleDocTemplate(IDR_TESTFRAME, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CTestFrame),
                                          RUNTIME_CLASS(CTestView)));
}

CDocument* CTestApp::OpenDocumentFile(LPCSTR lpszFileName)
{
    // An empty function is false and leaves the open to the base class. Once set, its answer
    // stands, even a null document.
    return m_openDocumentFile ? m_openDocumentFile(lpszFileName) : CWinApp::OpenDocumentFile(lpszFileName);
}

void CTestApp::OnCommand(UINT nID)
{
    Log("app", nID);
}
